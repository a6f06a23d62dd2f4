#pragma once
// The phone's vibration motor. Nothing moves here; each request's duration is
// recorded so tests can see that (and how long) the phone would vibrate.
#include <vector>

namespace engine {

class Vibrator {
public:
    static Vibrator& instance();
    static void reset() { instance().requests_.clear(); }

    void vibrate(float seconds) { requests_.push_back(seconds); }
    const std::vector<float>& requests() const { return requests_; }

private:
    Vibrator() = default;
    std::vector<float> requests_;
};

}  // namespace engine
