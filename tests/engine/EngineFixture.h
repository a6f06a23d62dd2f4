#pragma once
// A fresh engine with one running scene for each test.
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"

#include <gtest/gtest.h>

namespace enginetest {

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::reset();
        engine::Log::clear();
        scene = engine::Scene::create();
        director()->runWithScene(scene);
    }
    void TearDown() override {
        scene.reset();
        engine::Director::reset();
    }
    static engine::Director* director() { return engine::Director::getInstance(); }
    // Steps the clock in frames of `frame` seconds until `seconds` have passed.
    static void run(double seconds, double frame = 1.0 / 60) {
        while (seconds > 1e-9) {
            double dt = seconds < frame ? seconds : frame;
            director()->step(dt);
            seconds -= dt;
        }
    }

    std::shared_ptr<engine::Scene> scene;
};

}  // namespace enginetest
