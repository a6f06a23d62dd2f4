/*
 * Keeps a touch's first, previous and current points, so both the latest movement and the starting
 * point can be read.
 */
#pragma once
// One finger on the screen, in world (window) points.
#include "engine/Geometry.h"

namespace engine {

class Touch {
public:
    Touch(int id, const Vec2& at) : id_(id), start_(at), previous_(at), location_(at) {}
    int getId() const { return id_; }
    Vec2 getLocation() const { return location_; }
    Vec2 getPreviousLocation() const { return previous_; }
    Vec2 getStartLocation() const { return start_; }
    Vec2 getDelta() const { return location_ - previous_; }
    // Going from (10, 10) to (13, 14) makes getDelta() return (3, 4).
    void moveTo(const Vec2& at) {
        previous_ = location_;
        location_ = at;
    }

private:
    int id_;
    Vec2 start_, previous_, location_;
};

}  // namespace engine
