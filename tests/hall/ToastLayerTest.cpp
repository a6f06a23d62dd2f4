/*
 * These tests check short pop-up messages and the scrolling announcement bar inside a running hall
 * scene. ToastLayer remembers the text on show in the hall data manager to drop repeats, while
 * TrumpetLayer listens for plaza message events, logs them and plays them one after another. The
 * fixture's run() moves engine time forward, so appearing, scrolling and vanishing are checked at
 * chosen moments.
 */
#include <gtest/gtest.h>

#include "HallUiFixture.h"
#include "engine/RichText.h"
#include "hall/config/ServiceString.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/mgrs/HallEventType.h"
#include "hall/ui/ToastLayer.h"
#include "hall/ui/TrumpetLayer.h"

using hall::HallEventType;
using hall::ToastLayer;
using hall::TrumpetLayer;

namespace {

class ToastLayerTest : public halltest::HallUiFixture {};

TEST_F(ToastLayerTest, RepeatedTextWhileShowingIsIgnoredAndShowsAgainLater) {
    ToastLayer::show(std::string("hello"));
    ToastLayer::show(std::string("hello"));
    EXPECT_EQ(countNamed("ToastLayer"), 1u);
    EXPECT_EQ(hall::theHallDataMgr->toastMsg, "hello");
    // Only the same text is held back; a different one gets its own layer beside the first.
    ToastLayer::show(std::string("other"), 1);
    EXPECT_EQ(countNamed("ToastLayer"), 2u);

    // After 4.2 s both toasts are gone and the remembered text is cleared, which is what allows
    // "hello" to show again.
    run(3 + 1.1 + 0.1);
    EXPECT_EQ(countNamed("ToastLayer"), 0u);
    EXPECT_FALSE(hall::theHallDataMgr->toastMsg.has_value());
    ToastLayer::show(std::string("hello"));
    EXPECT_EQ(countNamed("ToastLayer"), 1u);
}

TEST_F(ToastLayerTest, ToastGoneWithItsSceneDoesNotBlockItsText) {
    ToastLayer::show(std::string("bye"));
    auto next = engine::Scene::create();
    engine::Director::getInstance()->replaceScene(next);
    // The fixture's own reference has to go too, or the old scene would stay alive with its toast.
    // The toast thus disappears before its time is up, and its text must still not stay blocked.
    scene.reset();
    run(0.1);
    scene = next;
    ToastLayer::show(std::string("bye"));
    EXPECT_EQ(countNamed("ToastLayer"), 1u);
}

class TrumpetLayerTest : public halltest::HallUiFixture {
protected:
    void SetUp() override {
        HallUiFixture::SetUp();
        bar = TrumpetLayer::create();
        scene->addChild(bar);
        run(0.02);
    }
    // Sends type, flags and text in the order the bar expects. Flags of 0 leave out the scroller
    // bit, and such a message is neither logged nor played.
    void send(const std::string& text, int flags = kScroller) {
        hall::theHallEventMgr->sendUiHandler(HallEventType::EVENT_PLAZA_MESSAGE, 1, flags, text);
    }
    static constexpr int kScroller = hall::ServiceString::GameDefine::MSG_FLAG_SHOW_SCROLLER;
    std::shared_ptr<TrumpetLayer> bar;
};

TEST_F(TrumpetLayerTest, LogsScrollerMessagesOnlyAndKeepsTheLogBounded) {
    send("quiet", 0);
    EXPECT_TRUE(hall::theHallDataMgr->plazaMessageLog.empty());
    EXPECT_FALSE(bar->isPlaying());

    // Thirty messages more than the log holds. Numbering starts at 0, so the newest is limit + 29,
    // and finding it at the back shows that the oldest entries are the ones dropped.
    for (std::size_t i = 0; i < TrumpetLayer::kMessageLogLimit + 30; ++i) send("m" + std::to_string(i));
    const auto& log = hall::theHallDataMgr->plazaMessageLog;
    ASSERT_EQ(log.size(), TrumpetLayer::kMessageLogLimit);
    EXPECT_EQ(log.back()["context"], "m" + std::to_string(TrumpetLayer::kMessageLogLimit + 29));
    EXPECT_EQ(log.back()["msgType"], 1);
    EXPECT_TRUE(bar->isPlaying());
    EXPECT_LE(bar->queued(), TrumpetLayer::kQueueLimit);

    // Away from the hall scene the bar hears and logs nothing.
    bar->removeFromParent();
    send("late");
    EXPECT_NE(log.back()["context"], "late");
}

TEST_F(TrumpetLayerTest, MessagesPlayInTurnAndTheBarGoesIdle) {
    send("first");
    send("second");
    EXPECT_EQ(bar->queued(), 1u);  // the first plays, the second waits
    auto* panel = bar->showPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->getChildrenCount(), 1u);
    auto text = std::dynamic_pointer_cast<engine::RichText>(panel->getChildren()[0]->getChildren()[0]);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->getDisplayText(), " first ");

    // rise 0.6 s, pause 1.5 s, then out at 100 points per second
    float width = text->getContentSize().width;
    float x = text->getPositionX();
    // The text travels its width plus twice its start position. With x at 400 and a width of 80,
    // that is 880 points, or 8.8 s.
    double scroll = (2 * x + width) / 100;
    run(0.6 + 1.5 + scroll + 0.05);
    // Just after the scroll time the second message is already on the panel while the first node
    // is still there, hence two children and an empty queue.
    EXPECT_EQ(panel->getChildrenCount(), 2u);
    EXPECT_EQ(bar->queued(), 0u);
    run(60);
    EXPECT_FALSE(bar->isPlaying());
    EXPECT_EQ(panel->getChildrenCount(), 0u);
}

}  // namespace
