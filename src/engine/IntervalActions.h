/*
 * Each action takes its duration and goal at construction and fills its start fields in
 * startWithTarget, so one object can be started again from wherever the target then is. Related
 * forms share code by inheritance: MoveTo, RotateTo and JumpTo turn their end point into the delta
 * of their "By" base at start, while ScaleBy turns its factors into the end scale of ScaleTo.
 * BezierTo only sets a flag.
 */
#pragma once
// Actions that change a property of the target over a duration, linearly in
// t: move, scale, rotate, fade, tint, jump, Bezier flight, blink, delay.
// "To" forms read the start value when they start; "By" forms add to it.
#include "engine/Action.h"
#include "engine/Geometry.h"

#include <cstdint>

namespace engine {

// Overrides neither start nor update, so it adds no change to the target and serves to fill time.
class DelayTime : public ActionInterval {
public:
    explicit DelayTime(double d) : ActionInterval(d) {}
    static std::shared_ptr<DelayTime> create(double d) { return std::make_shared<DelayTime>(d); }
};

// Writes a whole position on each update, so position changes made by other code during the run
// are overwritten, and two moves on one target do not add up.
class MoveBy : public ActionInterval {
public:
    MoveBy(double d, const Vec2& delta) : ActionInterval(d), delta_(delta) {}
    static std::shared_ptr<MoveBy> create(double d, const Vec2& delta) { return std::make_shared<MoveBy>(d, delta); }
    void startWithTarget(Node* target) override;
    void update(double t) override;

protected:
    Vec2 delta_;
    Vec2 start_;
};

// The base gets an empty delta, which startWithTarget replaces once the start position is known.
class MoveTo : public MoveBy {
public:
    MoveTo(double d, const Vec2& end) : MoveBy(d, {}), end_(end) {}
    static std::shared_ptr<MoveTo> create(double d, const Vec2& end) { return std::make_shared<MoveTo>(d, end); }
    void startWithTarget(Node* target) override;
    void update(double t) override;

private:
    Vec2 end_;
};

// The x and y scales run independently, each from its own start value.
class ScaleTo : public ActionInterval {
public:
    ScaleTo(double d, float sx, float sy) : ActionInterval(d), endX_(sx), endY_(sy) {}
    static std::shared_ptr<ScaleTo> create(double d, float s) { return std::make_shared<ScaleTo>(d, s, s); }
    static std::shared_ptr<ScaleTo> create(double d, float sx, float sy) { return std::make_shared<ScaleTo>(d, sx, sy); }
    void startWithTarget(Node* target) override;
    void update(double t) override;

protected:
    // Not fixed at construction: ScaleBy rewrites these on each start.
    float endX_, endY_;
    float startX_ = 1, startY_ = 1;
};

// Multiplies the scale the target has when it starts.
class ScaleBy : public ScaleTo {
public:
    // The factors given to ScaleTo are only placeholders until the start computes the real end
    // scale.
    ScaleBy(double d, float sx, float sy) : ScaleTo(d, sx, sy), byX_(sx), byY_(sy) {}
    static std::shared_ptr<ScaleBy> create(double d, float s) { return std::make_shared<ScaleBy>(d, s, s); }
    static std::shared_ptr<ScaleBy> create(double d, float sx, float sy) { return std::make_shared<ScaleBy>(d, sx, sy); }
    void startWithTarget(Node* target) override;

private:
    // Kept apart from endX_ and endY_, which the start overwrites. From scale 3 by 2 the end is 6;
    // if that 6 served as the next factor, a second run would end at 36 instead of 12.
    float byX_, byY_;
};

// Degrees, clockwise; the angle accumulates (never wrapped to 0..360).
class RotateBy : public ActionInterval {
public:
    RotateBy(double d, float deg) : ActionInterval(d), delta_(deg) {}
    static std::shared_ptr<RotateBy> create(double d, float deg) { return std::make_shared<RotateBy>(d, deg); }
    void startWithTarget(Node* target) override;
    void update(double t) override;

protected:
    // Signed: a negative value turns the other way, and 720 makes two full turns.
    float delta_;
    float start_ = 0;
};

// Turns straight from the current angle to the given one.
class RotateTo : public RotateBy {
public:
    // The zero delta stands only until startWithTarget sets it from the current angle.
    RotateTo(double d, float deg) : RotateBy(d, 0), end_(deg) {}
    static std::shared_ptr<RotateTo> create(double d, float deg) { return std::make_shared<RotateTo>(d, deg); }
    void startWithTarget(Node* target) override;
    void update(double t) override;

private:
    float end_;
};

// Starts from the target's current opacity, so a fade begun halfway through another continues
// without a jump.
class FadeTo : public ActionInterval {
public:
    FadeTo(double d, std::uint8_t opacity) : ActionInterval(d), end_(opacity) {}
    static std::shared_ptr<FadeTo> create(double d, std::uint8_t opacity) { return std::make_shared<FadeTo>(d, opacity); }
    void startWithTarget(Node* target) override;
    void update(double t) override;

private:
    std::uint8_t end_;
    std::uint8_t start_ = 255;
};

// Does not set the opacity to 0 first: a target already at 255 shows no change, so one that should
// appear gradually must be made transparent beforehand.
class FadeIn : public FadeTo {
public:
    explicit FadeIn(double d) : FadeTo(d, 255) {}
    static std::shared_ptr<FadeIn> create(double d) { return std::make_shared<FadeIn>(d); }
};

// Changes opacity alone; the target keeps its visible flag and its parent. Follow it with Hide or
// RemoveSelf where the node should really go.
class FadeOut : public FadeTo {
public:
    explicit FadeOut(double d) : FadeTo(d, 0) {}
    static std::shared_ptr<FadeOut> create(double d) { return std::make_shared<FadeOut>(d); }
};

// Moves the three channels separately, all reaching the end colour together at t = 1.
class TintTo : public ActionInterval {
public:
    TintTo(double d, std::uint8_t r, std::uint8_t g, std::uint8_t b) : ActionInterval(d), end_(r, g, b) {}
    static std::shared_ptr<TintTo> create(double d, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        return std::make_shared<TintTo>(d, r, g, b);
    }
    void startWithTarget(Node* target) override;
    void update(double t) override;

private:
    Color3B end_;
    Color3B start_;
};

// Adds signed amounts to each channel (the result is clamped to 0..255).
class TintBy : public ActionInterval {
public:
    TintBy(double d, int dr, int dg, int db) : ActionInterval(d), dr_(dr), dg_(dg), db_(db) {}
    static std::shared_ptr<TintBy> create(double d, int dr, int dg, int db) {
        return std::make_shared<TintBy>(d, dr, dg, db);
    }
    void startWithTarget(Node* target) override;
    void update(double t) override;

private:
    // Plain ints, since amounts may be negative or larger than a channel can hold.
    int dr_, dg_, db_;
    Color3B start_;
};

// `jumps` hops of the given height while moving by delta.
class JumpBy : public ActionInterval {
public:
    // A count below 1 becomes 1, so there is at least one hop.
    JumpBy(double d, const Vec2& delta, float height, int jumps)
        : ActionInterval(d), delta_(delta), height_(height), jumps_(jumps < 1 ? 1 : jumps) {}
    static std::shared_ptr<JumpBy> create(double d, const Vec2& delta, float height, int jumps) {
        return std::make_shared<JumpBy>(d, delta, height, jumps);
    }
    void startWithTarget(Node* target) override;
    void update(double t) override;

protected:
    Vec2 delta_;
    float height_;
    // The hops share the duration equally: 3 jumps in 1.5 seconds take half a second each.
    int jumps_;
    Vec2 start_;
};

// Needs no update of its own: once the start has set delta_, JumpBy's path leads to the end point.
// The hop height is added on top of the straight line between the two.
class JumpTo : public JumpBy {
public:
    JumpTo(double d, const Vec2& end, float height, int jumps) : JumpBy(d, {}, height, jumps), end_(end) {}
    static std::shared_ptr<JumpTo> create(double d, const Vec2& end, float height, int jumps) {
        return std::make_shared<JumpTo>(d, end, height, jumps);
    }
    void startWithTarget(Node* target) override;

private:
    Vec2 end_;
};

// Cubic Bezier flight; BezierBy's points are relative to the start.
struct BezierConfig {
    // The control points pull the curve towards them, but it generally does not pass through them;
    // only endPosition is reached.
    Vec2 controlPoint1;
    Vec2 controlPoint2;
    Vec2 endPosition;
};

// Equal steps of t are not equal distances along the curve, so the speed varies with the spacing
// of the points.
class BezierBy : public ActionInterval {
public:
    BezierBy(double d, const BezierConfig& c) : ActionInterval(d), config_(c) {}
    static std::shared_ptr<BezierBy> create(double d, const BezierConfig& c) { return std::make_shared<BezierBy>(d, c); }
    void startWithTarget(Node* target) override;
    void update(double t) override;

protected:
    BezierConfig config_;
    Vec2 start_;
    // False adds the start position to the configured points; true takes them as they are.
    bool absolute_ = false;
};

// The points are positions in the same space as the target's own position. The flight still begins
// where the target is at the start.
class BezierTo : public BezierBy {
public:
    BezierTo(double d, const BezierConfig& c) : BezierBy(d, c) { absolute_ = true; }
    static std::shared_ptr<BezierTo> create(double d, const BezierConfig& c) { return std::make_shared<BezierTo>(d, c); }
};

// Toggles visibility `times` times over the duration; restores it on stop.
class Blink : public ActionInterval {
public:
    // At least 1, because update divides by it.
    Blink(double d, int times) : ActionInterval(d), times_(times < 1 ? 1 : times) {}
    static std::shared_ptr<Blink> create(double d, int times) { return std::make_shared<Blink>(d, times); }
    void startWithTarget(Node* target) override;
    void update(double t) override;
    // Needed for a run cut short, which never reaches t = 1 and might otherwise leave the target
    // hidden.
    void stop() override;

private:
    int times_;
    // Read at the start, so a target that was hidden then is hidden again at the end.
    bool originalVisible_ = true;
};

}  // namespace engine
