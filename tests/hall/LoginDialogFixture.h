#pragma once
// A login scene's world for the login and captcha dialogs: the hall UI
// fixture, a fresh native core over the local service world, and the web
// API on a real loopback server whose answers each test sets. Screens the
// dialogs open by module path that are not theirs are recorded.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "HallUiFixture.h"
#include "engine/Base64.h"
#include "engine/Button.h"
#include "engine/EditBox.h"
#include "engine/HttpRequestTestServer.h"
#include "engine/InputInjector.h"
#include "engine/JpegWriter.h"
#include "engine/MainThreadQueue.h"
#include "hall/HallGlobals.h"
#include "hall/ScreenRegistry.h"
#include "hall/TazuApiTestSupport.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/core/TazuApiRequest.h"
#include "hall/ui/LoginLayer.h"
#include "hall/ui/LoginVerifyLayer.h"
#include "hall/ui/ToastLayer.h"
#include "hall/ui/VerifyLayer.h"
#include "native/NativeContext.h"
#include "native/NativeControl.h"
#include "native/NativeGlobals.h"

namespace halltest {

class LoginDialogFixture : public HallUiFixture {
protected:
    using json = nlohmann::json;
    using Server = testsupport::HttpRequestTestServer;

    void SetUp() override {
        HallUiFixture::SetUp();
        engine::Log::setEcho(false);
        engine::MainThreadQueue::instance().clear();
        native_ = std::make_unique<native::NativeContext>();
        hall::createTazuApiRequest(sources());
        hall::LoginLayer::registerScreen();
        hall::LoginVerifyLayer::registerScreen();
        hall::VerifyLayer::registerScreen();
        hall::ScreenRegistry::instance().add(hall::LoginLayer::kAccountListLayer,
                                             [this](const hall::HubArgs& args) -> std::shared_ptr<engine::Node> {
                                                 choiceArgs = args;
                                                 auto node = engine::Node::create();
                                                 node->setName("AccountListLayer");
                                                 return node;
                                             });
    }
    void TearDown() override {
        hall::resetTazuApi();
        HallUiFixture::TearDown();
        native_.reset();
        engine::MainThreadQueue::instance().clear();
        engine::Log::setEcho(true);
    }

    hall::TazuApiRequest::Sources sources() {
        hall::TazuApiRequest::Sources s;
        std::string base = server.base();
        s.url = [base](int slot) { return slot == hall::TazuApiRequest::kApiDomainSlot ? base : std::string(); };
        s.appId = [] { return 8; };
        s.gameId = [] { return 301; };
        return s;
    }

    void answer(const std::string& method, const std::string& path, const json& body, int status = 200) {
        server.answer(method, path, {status, body.dump()});
    }
    static std::string picture(int width = 60, int height = 24) {
        return engine::Base64::encode(engine::JpegWriter::encodeFlat(width, height, 0));
    }
    std::vector<Server::Hit> hitsOf(const std::string& path) const {
        std::vector<Server::Hit> out;
        for (const auto& h : server.hits())
            if (h.path == path) out.push_back(h);
        return out;
    }
    // Runs the main-thread queue until the server has seen `count` requests
    // to the path and their answers have had time to arrive.
    void waitForHits(const std::string& path, std::size_t count) {
        testsupport::drainUntil([&] { return hitsOf(path).size() >= count; });
        testsupport::drainUntil([] { return false; }, 0);
    }

    template <class T = engine::Node>
    std::shared_ptr<T> widget(const std::shared_ptr<engine::Node>& root, const std::string& name) const {
        return std::dynamic_pointer_cast<T>(hall::GameClientLibUtil::seekChildByName(root, name));
    }
    // A player's tap on the widget's centre.
    static void tap(const std::shared_ptr<engine::Node>& node) {
        ASSERT_TRUE(node);
        ASSERT_TRUE(engine::InputInjector::tapNode(*node)) << node->getName();
    }
    static void type(const std::shared_ptr<engine::Node>& node, const std::string& text) {
        auto box = std::dynamic_pointer_cast<engine::EditBox>(node);
        ASSERT_TRUE(box);
        ASSERT_TRUE(box->type(text));
    }
    // The texts of the toasts on the running scene, oldest first.
    std::vector<std::string> toasts() const {
        std::vector<std::string> out;
        for (const auto& child : scene->getChildren())
            if (auto t = std::dynamic_pointer_cast<hall::ToastLayer>(child)) out.push_back(t->text());
        return out;
    }
    void clearToasts() {
        std::vector<std::shared_ptr<engine::Node>> gone;
        for (const auto& child : scene->getChildren())
            if (std::dynamic_pointer_cast<hall::ToastLayer>(child)) gone.push_back(child);
        for (const auto& t : gone) t->removeFromParent();
    }
    bool toasted(const std::string& text) const {
        for (const auto& t : toasts())
            if (t == text) return true;
        return false;
    }

    Server server;
    std::unique_ptr<native::NativeContext> native_;
    hall::HubArgs choiceArgs;
};

}  // namespace halltest
