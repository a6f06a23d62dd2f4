#include "engine/PageView.h"

#include "engine/EventDispatcher.h"
#include "EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::Node;
using engine::PageView;
using engine::Vec2;

class PageViewTest : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        pager = PageView::create();
        pager->setContentSize({400, 200});
        scene->addChild(pager);
        pager->addPageEventListener([this](PageView* p, PageView::EventType) { turns.push_back(p->getCurrentPageIndex()); });
        for (int i = 0; i < 3; ++i) {
            auto page = Node::create();
            page->setName("ad" + std::to_string(i));
            pager->addPage(page);
        }
    }
    void swipe(float dx) {
        auto* d = director()->getEventDispatcher();
        Vec2 at{200, 100};
        d->dispatchTouch(engine::EventTouch::EventCode::BEGAN, 1, at);
        at.x += dx;
        d->dispatchTouch(engine::EventTouch::EventCode::MOVED, 1, at);
        d->dispatchTouch(engine::EventTouch::EventCode::ENDED, 1, at);
    }
    std::shared_ptr<PageView> pager;
    std::vector<long> turns;
};

TEST_F(PageViewTest, PagesSitSideBySideAndTurnByCodeWithAnEvent) {
    EXPECT_EQ(pager->getCurrentPageIndex(), 0);
    EXPECT_EQ(pager->getPages()[2]->getContentSize(), engine::Size(400, 200));
    EXPECT_EQ(pager->getPages()[2]->getPositionX(), 800);
    pager->scrollToPage(2);
    EXPECT_EQ(pager->getInnerContainerPosition().x, -800);
    pager->scrollToPage(7);  // clamped
    pager->setCurrentPageIndex(0);  // no event
    EXPECT_EQ(turns, (std::vector<long>{2, 2}));
    EXPECT_EQ(pager->getInnerContainerPosition().x, 0);
}

TEST_F(PageViewTest, SwipesTurnOnePageOrSpringBack) {
    swipe(-150);  // more than a fifth of 400: next page
    swipe(-50);   // too short: back to the same page, still reported
    swipe(-300);
    swipe(-300);  // no page after the last: nothing moves, nothing is reported
    swipe(200);
    EXPECT_EQ(turns, (std::vector<long>{1, 1, 2, 1}));
    EXPECT_EQ(pager->getInnerContainerPosition().x, -400);
}

TEST_F(PageViewTest, RemovingPagesKeepsTheCurrentPageInRange) {
    pager->scrollToPage(2);
    pager->removePageAtIndex(2);
    EXPECT_EQ(pager->getCurrentPageIndex(), 1);
    pager->removePageAtIndex(0);
    EXPECT_EQ(pager->getCurrentPageIndex(), 0);
    EXPECT_EQ(pager->getPages()[0]->getName(), "ad1");
    EXPECT_EQ(pager->getPages()[0]->getPositionX(), 0);
    pager->insertPage(Node::create(), 0);
    EXPECT_EQ(pager->getCurrentPageIndex(), 1);  // still on "ad1"
    pager->removeAllPages();
    EXPECT_EQ(pager->getCurrentPageIndex(), -1);
    pager->scrollToPage(0);  // nothing to turn to
    EXPECT_EQ(turns.size(), 1u);
}

}  // namespace
