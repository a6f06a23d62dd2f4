/*
 * Drives dialogs and full pages through the real scene, with injected keys and touches. A dialog
 * is created, added to the fixture's scene and given a short run before input is sent; its parent
 * pointer or a close counter then shows what happened. Later siblings lie on top, which decides
 * who gets the back key and who blocks touches. Closing can be immediate or animated, and the
 * animated way reports back only after the dialog has left the scene.
 */
#include <gtest/gtest.h>

#include "HallUiFixture.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "engine/InputInjector.h"
#include "engine/Layer.h"
#include "engine/RenderTexture.h"
#include "engine/ShaderProgram.h"
#include "hall/ui/DialogBase.h"
#include "hall/ui/SceneBase.h"

using engine::InputInjector;
using hall::DialogBase;
using hall::SceneBase;

namespace {

// Counts its closes through a pointer to the test's own integer, handed over as the extra argument
// of create. That integer must outlive the dialog, and onClose needs the pointer to be set.
struct ClosingDialog : DialogBase {
    using DialogBase::DialogBase;
    void onCreate(int* closes) { closes_ = closes; }
    void onClose() override {
        // The count comes first because removal may release the last reference, so nothing after
        // it may touch the object.
        ++*closes_;
        removeFromParent();
    }
    int* closes_ = nullptr;
};

class DialogBaseTest : public halltest::HallUiFixture {};

TEST_F(DialogBaseTest, DimsByDefaultAndIsNamedForTheHallScene) {
    auto dim = DialogBase::create<DialogBase>(std::nullopt);
    // Alpha 191 of 255 is about 75 percent black, used when no dim colour is given.
    EXPECT_EQ(dim->getColor4B(), (engine::Color4B{0, 0, 0, 191}));
    EXPECT_EQ(dim->getName(), "DialogBase");
    auto clear = DialogBase::create<DialogBase>(DialogBase::kNoDim);
    EXPECT_EQ(clear->getOpacity(), 0);
}

TEST_F(DialogBaseTest, BackKeyReachesOnlyTheTopMostDialog) {
    int lowerCloses = 0, upperCloses = 0;
    auto lower = DialogBase::create<ClosingDialog>(std::nullopt, &lowerCloses);
    auto upper = DialogBase::create<ClosingDialog>(std::nullopt, &upperCloses);
    scene->addChild(lower);
    scene->addChild(upper);
    // Gives the scene 20 ms to take in the new dialogs before the key is sent.
    run(0.02);

    // Both dialogs would react to this key. The one added last lies on top and must consume it, or
    // a single press would close the whole stack.
    InputInjector::pressBack();
    EXPECT_EQ(upperCloses, 1);
    EXPECT_EQ(lowerCloses, 0);
    EXPECT_EQ(upper->getParent(), nullptr);
    EXPECT_NE(lower->getParent(), nullptr);
    EXPECT_TRUE(engine::Log::contains("key back released"));

    InputInjector::pressBack();
    EXPECT_EQ(lowerCloses, 1);

    // With the top one's key listener off, the key goes on to the one beneath.
    int a = 0, b = 0;
    auto under = DialogBase::create<ClosingDialog>(std::nullopt, &a);
    auto over = DialogBase::create<ClosingDialog>(std::nullopt, &b);
    scene->addChild(under);
    scene->addChild(over);
    // Switching the listener off takes the dialog out of the key order without hiding or removing
    // it, so it must stay in the scene while the one beneath closes.
    over->setKeyboardEnabled(false);
    run(0.02);
    InputInjector::pressBack();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    EXPECT_NE(over->getParent(), nullptr);
}

TEST_F(DialogBaseTest, SwallowsEveryTouchEvenWhenTransparent) {
    int heard = 0;
    auto below = engine::Layer::create();
    auto listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](engine::Touch*, engine::Event*) {
        ++heard;
        return true;
    };
    // The listener takes its priority from the position of its node in the scene, so a shield
    // added later is asked first.
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, below.get());
    scene->addChild(below);
    auto shield = DialogBase::create<DialogBase>(DialogBase::kNoDim);
    scene->addChild(shield);
    run(0.02);
    // One tap near a corner and one far from it show that the shield covers more than its middle,
    // although its opacity is 0.
    InputInjector::tap({5, 5});
    InputInjector::tap({1300, 700});
    EXPECT_EQ(heard, 0);
    shield->removeFromParent();
    // The same tap is heard once the shield is gone. This proves that the listener worked, so the
    // zero above was due to the shield.
    InputInjector::tap({5, 5});
    EXPECT_EQ(heard, 1);
}

TEST_F(DialogBaseTest, DefaultCloseIsImmediateAndPopOutCallsBackAfterRemoval) {
    auto plain = DialogBase::create<DialogBase>(std::nullopt);
    scene->addChild(plain);
    run(0.02);
    InputInjector::pressBack();
    EXPECT_EQ(plain->getParent(), nullptr);

    auto dialog = DialogBase::create<DialogBase>(std::nullopt);
    auto content = engine::Node::create();
    dialog->addChild(content);
    scene->addChild(dialog);
    bool called = false;
    bool removedFirst = false;
    // A weak reference lets the callback inspect the dialog without keeping it alive. Both
    // outcomes count as removed: already destroyed, or alive without a parent.
    std::weak_ptr<engine::Node> weak = dialog;
    dialog->runCloseAnimationAndRemove(content.get(), [&] {
        called = true;
        auto alive = weak.lock();
        removedFirst = !alive || alive->getParent() == nullptr;
    });
    // Dropping the test's own reference checks that the closing animation does not depend on the
    // caller holding the dialog.
    dialog.reset();
    // The callback must still be waiting after 0.2 s and must have run by 0.3 s, which brackets
    // the length of the animation.
    run(0.2);
    EXPECT_FALSE(called);
    run(0.1);
    EXPECT_TRUE(called);
    EXPECT_TRUE(removedFirst);

    auto popIn = engine::Node::create();
    scene->addChild(popIn);
    DialogBase::showEnterAnimation(popIn.get());
    // The scale is 0 straight after the call, before any frame, so the node does not flash at full
    // size.
    EXPECT_FLOAT_EQ(popIn->getScale(), 0);
    run(0.3);
    EXPECT_FLOAT_EQ(popIn->getScale(), 1);
    EXPECT_FLOAT_EQ(popIn->getPositionX(), engine::Director::getInstance()->getWinSize().width / 2);
}

TEST_F(DialogBaseTest, PageDrawsABlurredBackgroundAndClosesAtOnce) {
    auto page = SceneBase::create<SceneBase>();
    EXPECT_EQ(page->getName(), "SceneBase");
    EXPECT_EQ(page->backgroundImage(), "images/Hall3/bg.png");
    // The page is not in a scene yet, so the blurred background is made during creation. The
    // assertions stop the test before a null target or program is used.
    ASSERT_TRUE(page->blurTarget());
    ASSERT_EQ(page->blurTarget()->draws().size(), 1u);
    ASSERT_TRUE(page->blurProgram());
    EXPECT_EQ(page->blurProgram()->uniform("blurRadius"), std::vector<float>{15});
    ASSERT_FALSE(page->getChildren().empty());
    // The background has to be the first child so that it is drawn beneath the rest of the page.
    EXPECT_EQ(page->getChildren().front()->getName(), "blur_background");

    scene->addChild(page);
    run(0.02);
    InputInjector::pressBack();
    EXPECT_EQ(page->getParent(), nullptr);
}

}  // namespace
