/*
 * startWithTarget records the target's current value, and update computes the new value from that
 * record and t, not from the previous frame. Skipped frames therefore add no drift, but update
 * needs a start before it.
 */
#include "engine/IntervalActions.h"

#include "engine/Node.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Returns b itself at t = 1, so no rounding error is left at the end. Other values of t are not
// clamped: 10 to 20 gives 12.5 at 0.25 and 21 at 1.1.
float lerp(float a, float b, double t) { return t == 1.0 ? b : static_cast<float>(a + (double(b) - a) * t); }
Vec2 lerp(const Vec2& a, const Vec2& b, double t) { return {lerp(a.x, b.x, t), lerp(a.y, b.y, t)}; }
// Clamps before narrowing, since the cast alone would wrap: 260 becomes 255, not 4.
std::uint8_t channel(double v) { return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }
}  // namespace

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void MoveBy::update(double t) {
    if (target_) target_->setPosition(lerp(start_, start_ + delta_, t));
}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    delta_ = end_ - start_;
}

void MoveTo::update(double t) {
    // Aims at end_ itself, because start_ + (end_ - start_) can differ from it by float rounding.
    if (target_) target_->setPosition(lerp(start_, end_, t));
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(double t) {
    if (target_) target_->setScale(lerp(startX_, endX_, t), lerp(startY_, endY_, t));
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // Worked out anew on each start, so repeats compound: scale 2 by 1.5 ends at 3, and the next
    // run at 4.5.
    endX_ = startX_ * byX_;
    endY_ = startY_ * byY_;
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}

void RotateBy::update(double t) {
    if (target_) target_->setRotation(lerp(start_, start_ + delta_, t));
}

void RotateTo::startWithTarget(Node* target) {
    RotateBy::startWithTarget(target);
    delta_ = end_ - start_;
}

void RotateTo::update(double t) {
    // No shorter way round is sought: 350 to 10 passes through 180 at the halfway point.
    if (target_) target_->setRotation(lerp(start_, end_, t));
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getOpacity();
}

void FadeTo::update(double t) {
    if (target_) target_->setOpacity(t == 1.0 ? end_ : channel(start_ + (double(end_) - start_) * t));
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getColor();
}

void TintTo::update(double t) {
    if (!target_) return;
    if (t == 1.0) {
        target_->setColor(end_);
        return;
    }
    target_->setColor({channel(start_.r + (double(end_.r) - start_.r) * t),
                       channel(start_.g + (double(end_.g) - start_.g) * t),
                       channel(start_.b + (double(end_.b) - start_.b) * t)});
}

void TintBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getColor();
}

void TintBy::update(double t) {
    if (!target_) return;
    // Values of t above 1 add no more than the full amounts. Clamping loses the excess: 200 plus
    // 100 ends at 255, and a later -100 gives 155.
    double k = std::min(t, 1.0);
    target_->setColor({channel(start_.r + dr_ * k), channel(start_.g + dg_ * k), channel(start_.b + db_ * k)});
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void JumpBy::update(double t) {
    if (!target_) return;
    if (t == 1.0) {
        target_->setPosition(start_ + delta_);
        return;
    }
    double frac = std::fmod(t * jumps_, 1.0);
    // The parabola is 0 at both ends of a hop and reaches height_ at its middle. With 2 jumps of
    // height 40, t = 0.125 gives frac 0.25 and a lift of 30.
    double y = height_ * 4 * frac * (1 - frac) + delta_.y * t;
    target_->setPosition(static_cast<float>(start_.x + delta_.x * t), static_cast<float>(start_.y + y));
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    delta_ = end_ - start_;
}

void BezierBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void BezierBy::update(double t) {
    if (!target_) return;
    // Only the control and end points shift with the origin; the curve begins at start_ in both
    // modes.
    Vec2 origin = absolute_ ? Vec2{} : start_;
    Vec2 p0 = start_, p1 = origin + config_.controlPoint1, p2 = origin + config_.controlPoint2,
         p3 = origin + config_.endPosition;
    if (t == 1.0) {
        target_->setPosition(p3);
        return;
    }
    double u = 1 - t;
    // The four weights add up to 1; at t = 0.5 they are 0.125, 0.375, 0.375 and 0.125.
    double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
    target_->setPosition(static_cast<float>(a * p0.x + b * p1.x + c * p2.x + d * p3.x),
                         static_cast<float>(a * p0.y + b * p1.y + c * p2.y + d * p3.y));
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    originalVisible_ = target->isVisible();
}

void Blink::update(double t) {
    if (!target_) return;
    if (t == 1.0) {
        target_->setVisible(originalVisible_);
        return;
    }
    double slice = 1.0 / times_;
    double m = std::fmod(t, slice);
    // Each slice is hidden first, then shown. With times_ = 2 a slice is 0.5, so the target is
    // hidden up to t = 0.25 and shown until just before 0.5.
    target_->setVisible(m > slice / 2);
}

void Blink::stop() {
    // Done before the base stop, so it does not depend on what that does to target_.
    if (target_) target_->setVisible(originalVisible_);
    ActionInterval::stop();
}

}  // namespace engine
