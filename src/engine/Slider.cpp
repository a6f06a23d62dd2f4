/*
 * Maps a touch's position along the bar to a whole percent and tells the listener when that value
 * changes. Press and move share slideTo, whose result says whether the slider survived the
 * callback.
 */
#include "engine/Slider.h"

#include "engine/Touch.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::shared_ptr<Slider> Slider::create() { return std::make_shared<Slider>(); }

Slider::Slider() { setTouchEnabled(true); }

void Slider::setPercent(int percent) { percent_ = std::clamp(percent, 0, max_); }

void Slider::setMaxPercent(int max) {
    // A maximum of at least 1 keeps the range 0..max_ valid for the clamps.
    max_ = std::max(1, max);
    percent_ = std::min(percent_, max_);
}

bool Slider::slideTo(const Vec2& worldPoint) {
    float width = getContentSize().width;
    if (width <= 0) return true;
    float x = convertToNodeSpace(worldPoint).x;
    // On a bar 200 wide with a maximum of 100, x = 50 gives 25, while x = 230 gives 115 and is
    // clamped to 100.
    int p = std::clamp(static_cast<int>(std::lround(x / width * max_)), 0, max_);
    if (p == percent_) return true;
    // Stored before the callback, so the listener reads the new percent.
    percent_ = p;
    std::weak_ptr<void> token = getLifetimeToken();
    if (callback_) {
        auto cb = callback_;
        cb(this, EventType::ON_PERCENTAGE_CHANGED);
    }
    return !token.expired();
}

bool Slider::onTouchBegan(Touch* touch, Event* event) {
    std::weak_ptr<void> token = getLifetimeToken();
    bool claimed = Widget::onTouchBegan(touch, event);
    if (claimed && !token.expired()) slideTo(touch->getLocation());
    return claimed;
}

void Slider::onTouchMoved(Touch* touch, Event* event) {
    // The base handler must not run on a slider its own listener has destroyed.
    if (!slideTo(touch->getLocation())) return;
    Widget::onTouchMoved(touch, event);
}

void Slider::copyProperties(const Node& from) {
    Widget::copyProperties(from);
    if (auto* s = dynamic_cast<const Slider*>(&from)) {
        percent_ = s->percent_;
        max_ = s->max_;
        callback_ = s->callback_;
        bar_ = s->bar_;
        progress_ = s->progress_;
        ball_ = s->ball_;
    }
}

}  // namespace engine
