/*
 * Drives the message box and the waiting overlay through a real scene, with injected taps and
 * hand-stepped frames in place of a user and a clock. Each test gets a fresh director and scene,
 * and the dialogs attach themselves to that scene when shown. Results come back through callbacks,
 * which the tests collect in lists so that a missing or repeated call shows up.
 */
#include "engine/Button.h"
#include "engine/Director.h"
#include "engine/InputInjector.h"
#include "engine/Scene.h"
#include "native/MessageBoxLayer.h"
#include "native/NativeDefine.h"
#include "native/WaitingLayer.h"

#include "LobbyTestBase.h"

namespace {

using native::MessageBoxLayer;
using native::WaitingLayer;

class NativeDialogTest : public nativetest::NativeTest {
protected:
    void SetUp() override {
        NativeTest::SetUp();
        engine::Director::reset();
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        frame();
    }
    // Undoes SetUp in reverse: the director goes first, then the core beneath it.
    void TearDown() override {
        engine::Director::reset();
        NativeTest::TearDown();
    }
    // Time moves only by the seconds passed in, so a test can cover a minute in one call.
    static void frame(double seconds = 1.0 / 60) { engine::Director::getInstance()->step(seconds); }
    // False means either that no descendant has this name or that the tap did not take effect.
    static bool tap(const engine::Node& parent, const std::string& name) {
        auto node = parent.findDescendantByName(name);
        return node && engine::InputInjector::tapNode(*node);
    }
    std::shared_ptr<engine::Scene> scene;
};

TEST_F(NativeDialogTest, MessageBoxReportsOkOrCancelToItsCallbackAndCloses) {
    struct Case {
        int style;
        const char* button;
        int result;
    };
    const Case cases[] = {
        {native::MSGBOX_TYPE_OK, "ok_btn", native::MSGBOX_RESULT_OK},
        {native::MSGBOX_TYPE_OK_CANCEL, "ok_btn", native::MSGBOX_RESULT_OK},
        {native::MSGBOX_TYPE_OK_CANCEL, "cancel_btn", native::MSGBOX_RESULT_CANCEL},
        {native::MSGBOX_TYPE_OK_CANCEL | native::MSGBOX_DEFBUTTON2, "cancel_btn", native::MSGBOX_RESULT_CANCEL},
    };
    for (const auto& c : cases) {
        std::vector<int> results;
        auto box = MessageBoxLayer::show("确定吗？", c.style, [&](MessageBoxLayer* b) { results.push_back(b->getResult()); });
        ASSERT_TRUE(box);
        EXPECT_EQ(box->getParent(), scene.get());
        EXPECT_EQ(box->getLocalZOrder(), MessageBoxLayer::kTopZOrder);
        EXPECT_EQ(box->findDescendantByName("cancel_btn") != nullptr,
                  (c.style & native::MSGBOX_TYPE_MASK) == native::MSGBOX_TYPE_OK_CANCEL);
        ASSERT_TRUE(tap(*box, c.button)) << c.button;
        // Comparing the whole list proves that the callback ran exactly once and that the result
        // was already set when it did.
        EXPECT_EQ(results, std::vector<int>{c.result});
        EXPECT_EQ(box->getParent(), nullptr);
        box->close(native::MSGBOX_RESULT_OK);  // a closed box stays closed
        EXPECT_EQ(results.size(), 1u);
    }
    // The two constants share one value, so code comparing a result with the OK type works as
    // well.
    EXPECT_EQ(native::MSGBOX_RESULT_OK, native::MSGBOX_TYPE_OK);
}

TEST_F(NativeDialogTest, MessageBoxSwallowsTouchesMeantForTheScreenBelow) {
    auto below = engine::Button::create();
    // Large enough for the tap at (10, 10) to land on it. The first tap proves that the button
    // reacts, so an unchanged count afterwards means the box took the touch.
    below->setContentSize({2000, 2000});
    int taps = 0;
    below->addClickEventListener([&](engine::Widget*) { ++taps; });
    scene->addChild(below, 1);
    EXPECT_TRUE(engine::InputInjector::tapNode(*below));
    EXPECT_EQ(taps, 1);
    MessageBoxLayer::show("hello");
    engine::InputInjector::tap({10, 10});
    EXPECT_EQ(taps, 1);
}

TEST_F(NativeDialogTest, RefusedLoginShowsTheCoresOwnMessageBox) {
    // The login steps are spelled out because loginAs() belongs to another fixture and asserts
    // success, while this login has to fail.
    auto* pc = native::thePlazaController;
    pc->setLoginType(native::GlobalDef::LOGIN_T_USER_NAME);
    pc->setUserName("tester");
    pc->setUserPwd(pc->getUserPassword("bad"));
    pc->connectPlaza();
    settle();
    auto box = scene->getChildByName("MessageBoxLayer");
    ASSERT_TRUE(box);
    // The cast is unchecked and relies on the node's name to identify its type.
    EXPECT_EQ(std::static_pointer_cast<MessageBoxLayer>(box)->getText(), "密码错误");
}

TEST_F(NativeDialogTest, WaitingLayerShowsOnceHidesQuietlyAndReportsCancelAndTimeout) {
    WaitingLayer::show(true);
    WaitingLayer::show(true);
    EXPECT_TRUE(WaitingLayer::isShowing());
    int overlays = 0;
    for (const auto& child : scene->getChildren()) overlays += child->getName() == "WaitingLayer";
    EXPECT_EQ(overlays, 1);
    WaitingLayer::show(false);
    EXPECT_FALSE(WaitingLayer::isShowing());
    EXPECT_EQ(scene->getChildByName("WaitingLayer"), nullptr);

    std::vector<int> results;
    auto record = [&](WaitingLayer* l) { results.push_back(l->getResult()); };
    // The third argument is the time limit in seconds, and 0 means none, so a full minute passes
    // without a callback.
    WaitingLayer::show(true, true, 0, record);
    auto layer = WaitingLayer::current();
    ASSERT_TRUE(layer);
    frame(60);
    EXPECT_TRUE(results.empty()) << "no time limit";
    ASSERT_TRUE(tap(*layer, "cancel_btn"));
    EXPECT_EQ(results, std::vector<int>{native::WAITINGLAYER_RESULT_CANCEL});
    EXPECT_FALSE(WaitingLayer::isShowing());

    WaitingLayer::show(true, true, 10, record);
    // 9 seconds stay under the limit of 10, and the next step brings the total to 10.5, which ends
    // the wait. The cancel before it already left one result, so the timeout makes two.
    frame(9);
    EXPECT_EQ(results.size(), 1u);
    frame(1.5);
    EXPECT_EQ(results.back(), native::WAITINGLAYER_RESULT_TIMEOUT);
    EXPECT_FALSE(WaitingLayer::isShowing());

    WaitingLayer::show(true, true, 10, record);
    WaitingLayer::show(false);
    // Runs well past the old limit to show that hiding the layer also ended its countdown.
    frame(20);
    EXPECT_EQ(results.size(), 2u) << "hidden by the caller: no callback";

    // Creating a layer neither attaches it nor makes it the one showing; only show() does that.
    auto node = WaitingLayer::create();
    EXPECT_EQ(node->getParent(), nullptr);
    EXPECT_FALSE(WaitingLayer::isShowing());
}

}  // namespace
