#pragma once
// A node showing a skeletal animation, and its player. The movements come
// from ArmatureDataManager (copied when the armature is made, so removing
// the data later does not disturb a running one). The player advances after
// the actions of each frame, only while the armature is on the running scene.
#include "engine/ArmatureDataManager.h"
#include "engine/Node.h"
#include "engine/TimelineManager.h"

#include <functional>

namespace engine {

class Armature;

class ArmatureAnimation : public TimelineManager::Player {
public:
    enum class MovementEventType { START, COMPLETE, LOOP_COMPLETE };
    using MovementCallback = std::function<void(Armature*, MovementEventType, const std::string& movementId)>;
    using FrameCallback = std::function<void(const std::string& eventName)>;

    explicit ArmatureAnimation(Armature* owner) : owner_(owner) {}

    // loop: -1 takes the movement's own flag, 0 once, 1 looping. False for
    // an unknown movement.
    bool play(const std::string& name, int loop = -1);
    bool playWithIndex(int index, int loop = -1);
    void stop() { playing_ = false; }
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPlaying() const { return playing_ && !paused_; }
    const std::string& getCurrentMovementID() const { return current_; }
    double getCurrentTime() const { return now_; }
    int getMovementCount() const;
    void setSpeedScale(float s) { speed_ = s < 0 ? 0 : s; }
    float getSpeedScale() const { return speed_; }
    void setMovementEventCallFunc(MovementCallback cb) { movementCb_ = std::move(cb); }
    void setFrameEventCallFunc(FrameCallback cb) { frameCb_ = std::move(cb); }

    void advance(double dt) override;
    bool isFinished() const override { return false; }

private:
    bool start(const ArmatureDataManager::Movement& m, int loop);

    Armature* owner_;
    ArmatureDataManager::Movement movement_;
    std::string current_;
    double now_ = 0;
    bool loop_ = false, playing_ = false, paused_ = false;
    float speed_ = 1;
    MovementCallback movementCb_;
    FrameCallback frameCb_;
};

class Armature : public Node {
public:
    // An armature of a loaded name; an unknown name gives an empty armature
    // (no movements) and a log line.
    static std::shared_ptr<Armature> create(const std::string& name);
    explicit Armature(std::string name);
    std::string getKind() const override { return "Armature"; }
    const std::string& getArmatureName() const { return name_; }
    const ArmatureDataManager::ArmatureData& getData() const { return data_; }
    ArmatureAnimation* getAnimation() const { return animation_.get(); }

private:
    std::string name_;
    ArmatureDataManager::ArmatureData data_;
    std::shared_ptr<ArmatureAnimation> animation_;
};

}  // namespace engine
