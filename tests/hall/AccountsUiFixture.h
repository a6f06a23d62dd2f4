#pragma once
// The hall's dialog world plus a native core over the local service world,
// the configuration, the client logic and the audio manager: what the login
// and account dialogs talk to.
#include <memory>

#include "HallUiFixture.h"
#include "engine/AudioEngine.h"
#include "engine/MainThreadQueue.h"
#include "hall/HallGlobals.h"
#include "native/NativeContext.h"
#include "native/NativeControl.h"
#include "native/NativeGlobals.h"

namespace halltest {

class AccountsUiFixture : public HallUiFixture {
protected:
    void SetUp() override {
        HallUiFixture::SetUp();
        engine::MainThreadQueue::instance().clear();
        native_ = std::make_unique<native::NativeContext>();
        hall::createConfigMgr();
        hall::createTazuClientLogic();
        hall::createAudioMgr();
        native::theNativeControl->clearCalls();
        engine::AudioEngine::getInstance()->clearCalls();
    }
    void TearDown() override {
        hall::resetHallGlobals();
        native_.reset();
        engine::MainThreadQueue::instance().clear();
        HallUiFixture::TearDown();
    }
    // (name, first argument) of every native call made since the last clear.
    static std::vector<std::pair<std::string, std::string>> nativeCalls() {
        std::vector<std::pair<std::string, std::string>> out;
        for (const auto& call : native::theNativeControl->calls())
            out.emplace_back(call.name, call.args.empty() ? "" : call.args[0]);
        return out;
    }
    static std::size_t clicks() {
        std::size_t n = 0;
        for (const auto& call : engine::AudioEngine::getInstance()->calls()) n += call.path == "sound/click.mp3";
        return n;
    }

    std::unique_ptr<native::NativeContext> native_;
};

}  // namespace halltest
