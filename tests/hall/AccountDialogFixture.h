#pragma once
// The account dialogs' world: a fresh engine with a running scene, the
// native core over the local service world (res/world/), the hall's hub wired
// to the native events, the session store, the configuration and the utility
// library. Tests log in on the world and drive the dialogs by widget names.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/FileUtils.h"
#include "engine/InputInjector.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "engine/Platform.h"
#include "engine/Scene.h"
#include "engine/Widget.h"
#include "hall/HallGlobals.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/ui/ToastLayer.h"
#include "native/AnalyticsMgr.h"
#include "native/NativeContext.h"
#include "native/NativeControl.h"
#include "native/NativeDefine.h"
#include "native/NativeGlobals.h"
#include "native/Myself.h"
#include "native/PlazaController.h"

namespace halltest {

class AccountDialogFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::setEcho(false);
        engine::Log::clear();
        engine::FileUtils::reset();
        engine::Platform::reset();
        engine::MainThreadQueue::instance().clear();
        dir_ = std::filesystem::temp_directory_path() /
               ("tazu-account-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++));
        std::filesystem::remove_all(dir_);
        engine::FileUtils::instance().setWritablePath(dir_.string());
        engine::Director::reset();
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        engine::Director::getInstance()->step(0);
        native_ = std::make_unique<native::NativeContext>();
        hall::resetTazuApi();
        hall::resetHallGlobals();
        hall::createHallEventMgr();
        hall::createHallDataMgr();
        hall::createConfigMgr();
        hall::createGameClientLibUtil();
        hall::theHallEventMgr->registPlazaHandler();
    }

    void TearDown() override {
        scene.reset();
        hall::resetTazuApi();
        hall::resetHallGlobals();
        engine::Director::reset();
        native_.reset();
        engine::MainThreadQueue::instance().clear();
        engine::Platform::reset();
        std::filesystem::remove_all(dir_);
        engine::Log::setEcho(true);
    }

    static void run(double seconds, double frame = 1.0 / 60) {
        while (seconds > 1e-9) {
            double dt = seconds < frame ? seconds : frame;
            engine::Director::getInstance()->step(dt);
            seconds -= dt;
        }
    }
    // Enough frames for native answers to arrive and a dialog to pop in.
    static void settle() { run(0.4); }

    void loginAs(const std::string& name, const std::string& password) {
        auto* pc = native::thePlazaController;
        pc->setLoginType(native::GlobalDef::LOGIN_T_USER_NAME);
        pc->setUserName(name);
        pc->setUserPwd(pc->getUserPassword(password));
        pc->connectPlaza();
        settle();
        ASSERT_NE(native::theMyself->GetId(), 0) << "login as " << name;
    }
    void loginAsGuest(const std::string& serial) {
        auto* pc = native::thePlazaController;
        pc->setLoginType(native::GlobalDef::LOGIN_T_GUEST);
        pc->setGuestSerialId(serial);
        pc->connectPlaza();
        settle();
        ASSERT_NE(native::theMyself->GetId(), 0) << "guest login";
    }

    // Texts of the toasts on the scene, oldest first.
    std::vector<std::string> toasts() const {
        std::vector<std::string> out;
        for (const auto& child : scene->getChildren())
            if (auto toast = std::dynamic_pointer_cast<hall::ToastLayer>(child)) out.push_back(toast->text());
        return out;
    }
    std::string lastToast() const {
        auto all = toasts();
        return all.empty() ? std::string() : all.back();
    }
    void clearToasts() {
        std::vector<std::shared_ptr<engine::Node>> gone;
        for (const auto& child : scene->getChildren())
            if (std::dynamic_pointer_cast<hall::ToastLayer>(child)) gone.push_back(child);
        for (const auto& node : gone) node->removeFromParent();
        if (hall::theHallDataMgr) hall::theHallDataMgr->toastMsg.reset();
    }

    template <class T>
    static std::shared_ptr<T> find(const std::shared_ptr<engine::Node>& root, const std::string& name) {
        return std::dynamic_pointer_cast<T>(hall::GameClientLibUtil::seekChildByName(root, name));
    }
    static bool tap(const std::shared_ptr<engine::Node>& root, const std::string& name) {
        auto node = hall::GameClientLibUtil::seekChildByName(root, name);
        return node && engine::InputInjector::tapNode(*node);
    }
    // Taps a point near the window's corner, outside every dialog panel.
    static void tapOutside() { engine::InputInjector::tap({5, 5}); }

    static std::size_t calls(const std::string& operation) {
        return native::theNativeControl->callCount("PlazaSession::" + operation);
    }
    static bool logged(const std::string& id) { return native::theAnalyticsMgr && native::theAnalyticsMgr->logged(id); }

    std::shared_ptr<engine::Scene> scene;
    std::unique_ptr<native::NativeContext> native_;
    std::filesystem::path dir_;

private:
    static int& counter() {
        static int n = 0;
        return n;
    }
};

}  // namespace halltest
