#pragma once
// A fresh engine with a running scene, the packaged resources and the hall's
// hub and session store, for the hall's dialogs and display parts.
#include <gtest/gtest.h>

#include <memory>

#include "../engine/TempWritableFolder.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Scene.h"
#include "hall/HallGlobals.h"

namespace halltest {

class HallUiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::reset();
        engine::Platform::reset();
        engine::Log::clear();
        hall::resetHallGlobals();
        hall::createHallEventMgr();
        hall::createHallDataMgr();
        hall::createGameClientLibUtil();
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        run(0.02);
    }
    void TearDown() override {
        scene.reset();
        engine::Director::reset();
        hall::resetHallGlobals();
        engine::Platform::reset();
    }
    static void run(double seconds, double frame = 1.0 / 60) {
        while (seconds > 1e-9) {
            double dt = seconds < frame ? seconds : frame;
            engine::Director::getInstance()->step(dt);
            seconds -= dt;
        }
    }
    std::size_t countNamed(const std::string& name) const {
        std::size_t n = 0;
        for (const auto& child : scene->getChildren()) n += child->getName() == name ? 1 : 0;
        return n;
    }

    enginetest::TempWritableFolder folder_;
    std::shared_ptr<engine::Scene> scene;
};

}  // namespace halltest
