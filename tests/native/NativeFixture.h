#pragma once
// A fresh native core per test: a private temp writable folder, an empty
// main-thread queue and log, and a NativeContext over res/world/.
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "native/NativeContext.h"
#include "native/NativeGlobals.h"
#include "native/ScriptEventSource.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace nativetest {

// Records (event id, args) of every registered event of a source.
struct EventRecorder {
    std::vector<std::pair<int, native::EventArgs>> seen;
    void listen(native::ScriptEventSource& source, std::initializer_list<int> ids) {
        for (int id : ids)
            source.RegisterScriptHandler(id, [this, id](const native::EventArgs& a) { seen.emplace_back(id, a); }, this);
    }
    std::vector<int> ids() const {
        std::vector<int> out;
        for (const auto& e : seen) out.push_back(e.first);
        return out;
    }
    int count(int id) const {
        int n = 0;
        for (const auto& e : seen) n += e.first == id;
        return n;
    }
    const native::EventArgs* last(int id) const {
        for (auto it = seen.rbegin(); it != seen.rend(); ++it)
            if (it->first == id) return &it->second;
        return nullptr;
    }
};

class NativeTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FileUtils::reset();
        engine::Log::clear();
        engine::Log::setEcho(false);
        engine::MainThreadQueue::instance().clear();
        dir_ = std::filesystem::temp_directory_path() /
               ("tazu-native-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++));
        std::filesystem::remove_all(dir_);
        engine::FileUtils::instance().setWritablePath(dir_.string());
        start();
    }
    void TearDown() override {
        ctx_.reset();
        engine::MainThreadQueue::instance().clear();
        std::filesystem::remove_all(dir_);
        engine::Log::setEcho(true);
    }
    // (Re)starts the core over the same writable folder, as an app restart.
    void start() {
        ctx_.reset();
        ctx_ = std::make_unique<native::NativeContext>();
    }
    // Runs the main loop for a number of steps.
    static void step(int steps = 1) {
        for (int i = 0; i < steps; ++i) engine::MainThreadQueue::instance().drain();
    }
    static void settle() { step(20); }
    std::string writable() const { return engine::FileUtils::instance().getWritablePath(); }

    std::unique_ptr<native::NativeContext> ctx_;
    std::filesystem::path dir_;

private:
    static int& counter() {
        static int n = 0;
        return n;
    }
};

}  // namespace nativetest
