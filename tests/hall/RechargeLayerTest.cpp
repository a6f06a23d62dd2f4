// The shop dialog opened by module path: the tab the opener asks for, the
// balances, and the ways it closes.
#include "hall/ui/RechargeLayer.h"

#include "HallUiFixture.h"
#include "engine/InputInjector.h"
#include "engine/Text.h"
#include "hall/ScreenRegistry.h"
#include "hall/common/GameClientLibUtil.h"
#include "native/Myself.h"
#include "native/NativeContext.h"
#include "native/NativeGlobals.h"

namespace {

using hall::RechargeLayer;

class RechargeLayerTest : public halltest::HallUiFixture {
protected:
    // The native context and the configuration manager exist before the screen is registered, so
    // whatever a test opens afterwards finds them in place.
    void SetUp() override {
        HallUiFixture::SetUp();
        native_ = std::make_unique<native::NativeContext>();
        hall::createConfigMgr();
        RechargeLayer::registerScreen();
    }
    // The base fixture is taken down first, while the native objects still exist, and the native
    // context is released after it.
    void TearDown() override {
        HallUiFixture::TearDown();
        native_.reset();
    }
    // Goes through the registry as an opener would, so a missing registration or a screen of
    // another type comes back as null. Callers have to check for null before using the dialog.
    std::shared_ptr<RechargeLayer> open(hall::HubArgs args) {
        auto dialog = std::dynamic_pointer_cast<RechargeLayer>(hall::ScreenRegistry::instance().create(RechargeLayer::kModulePath, args));
        if (dialog) scene->addChild(dialog);
        run(0.02);
        return dialog;
    }
    // A node that isn't found counts as not shown, so false alone does not tell a hidden panel
    // from a misspelt name. The tab table makes up for this: both panel names are expected to be
    // shown in some row.
    static bool shown(RechargeLayer& dialog, const char* name) {
        auto node = hall::GameClientLibUtil::seekChildByName(dialog.shared_from_this(), name);
        return node && node->isVisible();
    }

    std::unique_ptr<native::NativeContext> native_;
};

TEST_F(RechargeLayerTest, TheOpenerChoosesTheTab) {
    struct Case {
        hall::HubArgs args;
        RechargeLayer::Tab tab;
        const char* panel;
        const char* hidden;
    };
    // An opener that passes no argument gets the wealth tab, the same as one that passes
    // showWithRecharge.
    const Case cases[] = {{{}, RechargeLayer::Tab::Wealth, "recharge_panel", "recharge_panel_diamond"},
                          {{"showWithRecharge"}, RechargeLayer::Tab::Wealth, "recharge_panel", "recharge_panel_diamond"},
                          {{"showWithDiamond"}, RechargeLayer::Tab::Diamond, "recharge_panel_diamond", "recharge_panel"}};
    for (const auto& c : cases) {
        auto dialog = open(c.args);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->currentTab(), c.tab);
        EXPECT_TRUE(shown(*dialog, c.panel));
        EXPECT_FALSE(shown(*dialog, c.hidden));
        dialog->removeFromParent();
    }
}

TEST_F(RechargeLayerTest, ShowsTheBalancesAndAnotherTabOnATap) {
    native::theMyself->SetWealth(12345);
    auto dialog = open({});
    auto wealth = std::dynamic_pointer_cast<engine::Text>(hall::GameClientLibUtil::seekChildByName(dialog, "wealth_count"));
    ASSERT_NE(wealth, nullptr);
    EXPECT_EQ(wealth->getString(), "12345");
    auto diamondTab = hall::GameClientLibUtil::seekChildByName(dialog, "diamond_mall_label");
    ASSERT_TRUE(engine::InputInjector::tapNode(*diamondTab));
    EXPECT_EQ(dialog->currentTab(), RechargeLayer::Tab::Diamond);
}

TEST_F(RechargeLayerTest, ClosesByItsButtonTheBackKeyOrATouchOutsideItsPanel) {
    const std::function<void(RechargeLayer&)> closers[] = {
        [](RechargeLayer& d) { engine::InputInjector::tapNode(*hall::GameClientLibUtil::seekChildByName(d.shared_from_this(), "close_btn")); },
        [](RechargeLayer&) { engine::InputInjector::pressBack(); },
        [](RechargeLayer&) { engine::InputInjector::tap({5, 5}); },
    };
    // A fresh dialog is opened for each way of closing. The local shared pointer keeps it alive
    // after it leaves the scene, so its parent can still be asked for.
    for (const auto& close : closers) {
        auto dialog = open({});
        // Without this check, a dialog that closed on any touch at all would also pass the
        // outside-tap case.
        engine::InputInjector::tap({682, 384});  // inside the panel: stays
        run(0.5);
        ASSERT_NE(dialog->getParent(), nullptr);
        close(*dialog);
        run(0.5);
        EXPECT_EQ(dialog->getParent(), nullptr);
    }
}

}  // namespace
