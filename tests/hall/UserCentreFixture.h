#pragma once
// The hall's dialog world plus a native core without its local world: the
// tests set the user record, the item prototypes and the switches directly
// and read what was sent from the native operation log.
#include <memory>
#include <string>

#include "HallUiFixture.h"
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
    }
    void TearDown() override {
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

    std::unique_ptr<native::NativeContext> native_;
};

}  // namespace halltest
