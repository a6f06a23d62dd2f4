#pragma once
// The whole app in one process over a fresh private folder, with a console
// driver to play it; the app is stopped and the folder removed after each test.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <unistd.h>

#include "app/AppOptions.h"
#include "app/Application.h"
#include "app/ConsoleDriver.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace e2etest {

class AppFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::setEcho(false);
        options_.writable =
            (std::filesystem::temp_directory_path() / ("tazu-e2e-" + std::to_string(::getpid()))).string();
        options_.fresh = true;
    }
    void TearDown() override {
        app_.stop();
        std::filesystem::remove_all(options_.writable);
        engine::Log::setEcho(true);
    }
    static std::string runningSceneName() {
        auto scene = engine::Director::getInstance()->getRunningScene();
        return scene ? scene->getName() : "";
    }

    app::AppOptions options_;
    app::Application app_;
    std::ostringstream out_;
    app::ConsoleDriver driver_{out_};
};

}  // namespace e2etest
