#pragma once
// A layout's timeline: named clips (time ranges), frame events and keyframe
// tracks on nodes below its target, played on the virtual clock as an
// action of the node it runs on (so it pauses off the scene and ends with the
// node). Played once it stops on its last frame; looping it wraps to the
// start of the range. Times are seconds; frame numbers count 60 a second.
#include "engine/Action.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Timeline : public Action {
public:
    static constexpr double kFramesPerSecond = 60;
    struct Clip {
        std::string name;
        double start = 0;
        double end = 0;
    };
    struct FrameEvent {
        double time = 0;
        std::string name;
    };
    struct Key {
        double time = 0;
        nlohmann::json value;
    };
    struct Track {
        std::string node;
        std::string property;
        std::vector<Key> keys;
    };

    Timeline(double duration, std::vector<Clip> clips, std::vector<FrameEvent> events, std::vector<Track> tracks);
    // A copy that shares nothing with this one (each node needs its own).
    std::shared_ptr<Timeline> cloneTimeline() const;

    double getDuration() const { return duration_; }
    const std::vector<Clip>& getClips() const { return clips_; }
    bool IsAnimationInfoExists(const std::string& name) const;

    // Plays a named clip; false (and a log line) for an unknown name.
    bool play(const std::string& clipName, bool loop);
    void gotoFrameAndPlay(int startFrame, bool loop);
    void gotoFrameAndPlay(int startFrame, int endFrame, bool loop);
    void gotoFrameAndPause(int frame);
    void pause() { playing_ = false; }
    void resume() { playing_ = true; }
    bool isPlaying() const { return playing_; }
    bool isLooping() const { return loop_; }
    const std::string& getCurrentClip() const { return clip_; }
    double getCurrentTime() const { return now_; }
    int getCurrentFrame() const;
    void setTimeSpeed(float speed) { speed_ = speed < 0 ? 0 : speed; }
    float getTimeSpeed() const { return speed_; }

    // Called each time the playing range reaches its end (every loop).
    void setLastFrameCallFunc(std::function<void()> fn) { lastFrame_ = std::move(fn); }
    // Called when the named clip reaches its end.
    void setAnimationEndCallFunc(const std::string& clip, std::function<void()> fn);
    void setFrameEventCallFunc(std::function<void(const std::string&)> fn) { frameEvent_ = std::move(fn); }

    void startWithTarget(Node* target) override;
    void step(double dt) override;
    bool isDone() const override { return false; }
    bool isTimeline() const override { return true; }

private:
    void startRange(double from, double to, bool loop, const std::string& clip);
    // Events in (from, to], then the tracks at `to`.
    void reach(double from, double to);
    void applyTracks(double at);

    double duration_;
    std::vector<Clip> clips_;
    std::vector<FrameEvent> events_;
    std::vector<Track> tracks_;
    double start_ = 0, end_ = 0, now_ = 0;
    bool loop_ = false, playing_ = false;
    std::string clip_;
    float speed_ = 1;
    std::function<void()> lastFrame_;
    std::vector<std::pair<std::string, std::function<void()>>> clipEnd_;
    std::function<void(const std::string&)> frameEvent_;
};

}  // namespace engine
