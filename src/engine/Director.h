#pragma once
// The one running app: the scene stack, the window and design sizes, and the
// virtual clock. Time moves only through step(dt), which (in this order)
// applies a pending scene change, drains the main-thread queue, runs the
// scheduler, the actions and the timelines, then applies a scene change asked
// for during the frame. Scene changes are always deferred to those points,
// so a scene that replaces itself inside a callback stays alive until the
// callback has returned.
#include "engine/Geometry.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class ActionManager;
class EventDispatcher;
class Node;
class Scene;
class Scheduler;
class TimelineManager;

class Director {
public:
    static Director* getInstance();
    // A fresh engine for tests: scenes dropped, clock at 0, timers, actions
    // and listeners gone, the window 1364 x 768, frame interval 1/60, the
    // main-thread queue emptied.
    static void reset();

    Scheduler* getScheduler() const { return scheduler_.get(); }
    ActionManager* getActionManager() const { return actionManager_.get(); }
    EventDispatcher* getEventDispatcher() const { return eventDispatcher_.get(); }
    TimelineManager* getTimelineManager() const { return timelineManager_.get(); }

    // --- scenes ----------------------------------------------------------
    // With no scene yet the scene starts at once; otherwise like replaceScene.
    void runWithScene(const std::shared_ptr<Scene>& scene);
    void replaceScene(const std::shared_ptr<Scene>& scene);
    void pushScene(const std::shared_ptr<Scene>& scene);
    void popScene();
    std::shared_ptr<Scene> getRunningScene() const;
    std::size_t getSceneCount() const { return stack_.size(); }
    bool hasPendingSceneChange() const { return !pending_.empty(); }
    // Applies queued scene changes now (the step does this by itself).
    void applyPendingSceneChanges();

    // --- window ----------------------------------------------------------
    static constexpr float kDesignWidth = 1364;
    static constexpr float kDesignHeight = 768;
    // The device window in pixels; the visible design area keeps the height
    // 768 and takes its width from the aspect ratio (4:3 gives 1024 x 768).
    void setFrameSize(float width, float height);
    Size getFrameSize() const { return frame_; }
    Size getWinSize() const { return visible_; }
    Size getVisibleSize() const { return visible_; }
    Vec2 getVisibleOrigin() const { return {}; }
    Size getDesignResolutionSize() const { return {kDesignWidth, kDesignHeight}; }

    // --- clock -----------------------------------------------------------
    void setAnimationInterval(double seconds);
    double getAnimationInterval() const { return interval_; }
    void step(double dt);
    // Steps whole frames of the animation interval until `seconds` have passed.
    void advance(double seconds);
    double getTotalTime() const { return clock_; }
    std::uint64_t getTotalFrames() const { return frames_; }

    // Frame-rate display (nothing is drawn; kept for the start-up settings).
    void setDisplayStats(bool on) { displayStats_ = on; }
    bool isDisplayStats() const { return displayStats_; }

    // --- app notices -----------------------------------------------------
    static constexpr const char* kEventComeToBackground = "event_come_to_background";
    static constexpr const char* kEventComeToForeground = "event_come_to_foreground";
    void applicationDidEnterBackground();
    void applicationWillEnterForeground();

    // Called by nodes: a destroyed node leaves every manager; a cleaned-up
    // one drops its listeners.
    void forgetNode(const Node* node);
    void cleanupNodeListeners(Node* node);

private:
    Director();
    void resetState();
    enum class Op { Replace, Push, Pop };
    struct Change {
        Op op;
        std::shared_ptr<Scene> scene;
    };
    void startScene(const std::shared_ptr<Scene>& scene);
    void endScene(const std::shared_ptr<Scene>& scene, bool cleanup);

    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actionManager_;
    std::unique_ptr<EventDispatcher> eventDispatcher_;
    std::unique_ptr<TimelineManager> timelineManager_;
    std::vector<std::shared_ptr<Scene>> stack_;
    std::vector<Change> pending_;
    bool applying_ = false;
    Size frame_{kDesignWidth, kDesignHeight};
    Size visible_{kDesignWidth, kDesignHeight};
    double interval_ = 1.0 / 60;
    double clock_ = 0;
    std::uint64_t frames_ = 0;
    bool displayStats_ = false;
};

}  // namespace engine
