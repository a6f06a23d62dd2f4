#pragma once
// The hall's dialog world plus a native core without its local world: the
// tests set the user record, the item prototypes and the switches directly
// and read what was sent from the native operation log.
#include <memory>
#include <string>
#include <vector>

#include "HallUiFixture.h"
#include "engine/HttpRequestTestServer.h"
#include "hall/ScreenRegistry.h"
#include "hall/TazuApiTestSupport.h"
#include "hall/core/TazuApiRequest.h"
#include "engine/InputInjector.h"
#include "engine/Text.h"
#include "hall/HallGlobals.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ConfigMgr.h"
#include "native/Myself.h"
#include "native/NativeContext.h"
#include "native/NativeControl.h"
#include "native/NativeGlobals.h"

namespace halltest {

class UserCentreFixture : public HallUiFixture {
protected:
    void SetUp() override {
        HallUiFixture::SetUp();
        native::NativeContext::Options options;
        options.loadWorld = false;
        native_ = std::make_unique<native::NativeContext>(options);
        hall::createConfigMgr();
        hall::createAudioMgr();
        hall::createTazuAppHelper();
        me().SetId(80017);
        me().SetNickname("Lucky");
        opened.clear();
    }
    void TearDown() override {
        hall::resetTazuApi();
        hall::resetHallGlobals();
        native_.reset();
        HallUiFixture::TearDown();
    }

    static native::Myself& me() { return *native::theMyself; }
    static std::size_t sent(const std::string& operation) { return native::theNativeControl->callCount(operation); }

    // The node named `name` below `root`, as type T (null when absent or of another kind).
    template <class T = engine::Node>
    static std::shared_ptr<T> find(const std::shared_ptr<engine::Node>& root, const std::string& name) {
        return std::dynamic_pointer_cast<T>(hall::GameClientLibUtil::seekChildByName(root, name));
    }
    static std::string textOf(const std::shared_ptr<engine::Node>& root, const std::string& name) {
        auto text = find<engine::Text>(root, name);
        return text ? text->getString() : "<none>";
    }
    static bool tap(const std::shared_ptr<engine::Node>& root, const std::string& name) {
        auto node = find(root, name);
        return node && engine::InputInjector::tapNode(*node);
    }

    // A screen of another module, stood in for by a plain node named after
    // the last part of its module path; what it was opened with is kept.
    struct Opened {
        std::string path;
        hall::HubArgs args;
        std::weak_ptr<engine::Node> node;
    };
    void stubScreens(std::initializer_list<const char*> paths) {
        for (const char* path : paths) {
            std::string full = path;
            hall::ScreenRegistry::instance().add(full, [this, full](const hall::HubArgs& args) {
                auto node = engine::Node::create();
                node->setName(full.substr(full.rfind('.') + 1));
                opened.push_back({full, args, node});
                return node;
            });
        }
    }
    const Opened* lastOpened(const std::string& path) const {
        for (auto it = opened.rbegin(); it != opened.rend(); ++it)
            if (it->path == path) return &*it;
        return nullptr;
    }

    // The web API over a loopback server.
    void useWebApi() {
        hall::TazuApiRequest::Sources s;
        std::string base = server.base();
        s.url = [base](int slot) { return slot == hall::TazuApiRequest::kApiDomainSlot ? base : std::string(); };
        s.appId = [] { return 8; };
        s.userId = [] { return native::theMyself ? native::theMyself->GetId() : 0; };
        s.sessionKey = [] { return std::string("sk"); };
        hall::createTazuApiRequest(std::move(s));
    }
    std::size_t hitsOf(const std::string& path) const {
        std::size_t n = 0;
        for (const auto& hit : server.hits()) n += hit.path == path ? 1 : 0;
        return n;
    }
    // Steps the clock and delivers web answers until done() holds.
    void settle(const std::function<bool()>& done) {
        testsupport::drainUntil([&] {
            run(0.02);
            return done();
        });
    }

    testsupport::HttpRequestTestServer server;
    std::vector<Opened> opened;
    std::unique_ptr<native::NativeContext> native_;
};

}  // namespace halltest
