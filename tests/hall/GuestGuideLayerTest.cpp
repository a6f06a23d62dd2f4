/*
 * Exercises the guest guide screen through simulated taps and reads the result from the scene
 * tree. A test builds the screen through the screen registry, attaches it to the fixture's scene
 * and lets time run after a tap before checking the parent. A screen counts as closed once it has
 * no parent.
 */
#include "hall/ui/GuestGuideLayer.h"

#include <gtest/gtest.h>

#include "AccountsUiFixture.h"
#include "engine/InputInjector.h"
#include "engine/Layer.h"
#include "hall/ScreenRegistry.h"
#include "hall/common/GameClientLibUtil.h"

using hall::GuestGuideLayer;

namespace {

class GuestGuideLayerTest : public halltest::AccountsUiFixture {
protected:
    std::shared_ptr<GuestGuideLayer> open() {
        GuestGuideLayer::registerScreen();
        auto layer = std::dynamic_pointer_cast<GuestGuideLayer>(
            hall::ScreenRegistry::instance().create(GuestGuideLayer::kModulePath));
        EXPECT_TRUE(layer);
        scene->addChild(layer);
        run(0.3);
        return layer;
    }
    static std::shared_ptr<engine::Node> child(const std::shared_ptr<GuestGuideLayer>& layer, const char* name) {
        return hall::GameClientLibUtil::seekChildByName(layer, name);
    }
};

TEST_F(GuestGuideLayerTest, OkOpensTheUpgradeOnTheRunningSceneAndCloses) {
    std::shared_ptr<engine::Node> upgrade;
    hall::ScreenRegistry::instance().add(GuestGuideLayer::kUpgradePath, [&](const hall::HubArgs&) {
        upgrade = engine::Layer::create();
        return upgrade;
    });
    auto layer = open();
    ASSERT_TRUE(engine::InputInjector::tapNode(*child(layer, "ok_btn")));
    ASSERT_TRUE(upgrade);
    EXPECT_EQ(upgrade->getParent(), scene.get());
    run(0.3);
    EXPECT_EQ(layer->getParent(), nullptr);
}

TEST_F(GuestGuideLayerTest, CloseButtonOrATouchOutsideThePanelCloseWithAClick) {
    auto viaButton = open();
    ASSERT_TRUE(engine::InputInjector::tapNode(*child(viaButton, "close_btn")));
    run(0.3);
    EXPECT_EQ(viaButton->getParent(), nullptr);
    EXPECT_EQ(clicks(), 1u);

    auto viaTouch = open();
    engine::InputInjector::tap(engine::InputInjector::centreOf(*child(viaTouch, "bg_img")));
    run(0.3);
    EXPECT_EQ(viaTouch->getParent(), scene.get());  // inside the panel: stays
    // With the button's click counted as 1, the final total of 2 shows that the earlier touch
    // inside the panel added none.
    engine::InputInjector::tap({5, 5});
    run(0.3);
    EXPECT_EQ(viaTouch->getParent(), nullptr);
    EXPECT_EQ(clicks(), 2u);
}

}  // namespace
