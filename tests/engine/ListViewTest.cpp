#include "engine/ListView.h"

#include "engine/Button.h"
#include "engine/InputInjector.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::ListView;
using engine::Node;
using engine::ScrollView;
using engine::Size;
using engine::Vec2;
using Event = ScrollView::EventType;

std::shared_ptr<Node> row(const std::string& name, float w, float h, Vec2 anchor = {0, 0}) {
    auto n = Node::create();
    n->setName(name);
    n->setContentSize({w, h});
    n->setAnchorPoint(anchor);
    return n;
}

class ListViewTest : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        list = ListView::create();
        list->setName("win_list");
        list->setContentSize({100, 200});
        list->setPosition(100, 100);
        scene->addChild(list);
        list->addEventListener([this](ScrollView*, Event e) { events.push_back(e); });
    }
    int count(Event e) const { return static_cast<int>(std::count(events.begin(), events.end(), e)); }
    void fill(int n) {
        for (int i = 0; i < n; ++i) list->pushBackCustomItem(row("row" + std::to_string(i), 100, 50));
    }
    // A real drag through the dispatcher, in steps of `step` points.
    void drag(Vec2 from, float dy, float step = 25) {
        auto* d = director()->getEventDispatcher();
        d->dispatchTouch(engine::EventTouch::EventCode::BEGAN, 1, from);
        Vec2 at = from;
        for (float done = 0; std::abs(done) < std::abs(dy); done += (dy > 0 ? step : -step)) {
            at.y += dy > 0 ? step : -step;
            d->dispatchTouch(engine::EventTouch::EventCode::MOVED, 1, at);
        }
        d->dispatchTouch(engine::EventTouch::EventCode::ENDED, 1, at);
    }
    std::shared_ptr<ListView> list;
    std::vector<Event> events;
};

TEST_F(ListViewTest, ItemsAreLaidOutFromTheTopWithMarginAndGravity) {
    list->pushBackCustomItem(row("a", 60, 50));
    list->pushBackCustomItem(row("c", 80, 30, {0.5f, 0.5f}));
    list->insertCustomItem(row("b", 100, 40), 1);
    list->setItemsMargin(10);
    // 50 + 40 + 30 + two margins = 140, less than the view: the inner
    // container keeps the view's height.
    EXPECT_EQ(list->getInnerContainerSize(), Size(100, 200));
    EXPECT_EQ(list->getItem(0)->getPosition(), Vec2(0, 150));
    EXPECT_EQ(list->getItem(1)->getName(), "b");
    EXPECT_EQ(list->getItem(1)->getPosition(), Vec2(0, 100));
    EXPECT_EQ(list->getItem(2)->getPosition(), Vec2(40, 75));

    list->setGravity(ListView::Gravity::Right);
    EXPECT_EQ(list->getItem(0)->getPositionX(), 40);
    EXPECT_EQ(list->getItem(2)->getPositionX(), 60);
    list->setGravity(ListView::Gravity::CenterHorizontal);
    EXPECT_EQ(list->getItem(0)->getPositionX(), 20);

    list->removeItem(0);
    EXPECT_EQ(list->getItem(0)->getName(), "b");
    EXPECT_EQ(list->getItem(0)->getPositionY(), 160);
    EXPECT_EQ(list->getIndex(list->getItem(1).get()), 1);
    list->removeItem(7);  // out of range: nothing
    EXPECT_EQ(list->getItemCount(), 2u);
    list->removeAllItems();
    EXPECT_EQ(list->getItemCount(), 0u);
    EXPECT_TRUE(list->getInnerContainer()->getChildren().empty());
}

TEST_F(ListViewTest, AHorizontalListRunsLeftToRight) {
    list->setDirection(ScrollView::Direction::Horizontal);
    list->setGravity(ListView::Gravity::Bottom);
    list->setItemsMargin(5);
    for (int i = 0; i < 3; ++i) list->pushBackCustomItem(row("b" + std::to_string(i), 40, 20));
    EXPECT_EQ(list->getInnerContainerSize(), Size(130, 200));
    EXPECT_EQ(list->getItem(2)->getPosition(), Vec2(90, 0));
    list->jumpToRight();
    EXPECT_EQ(list->getInnerContainerPosition(), Vec2(-30, 0));
    EXPECT_FLOAT_EQ(list->getScrolledPercentHorizontal(), 100);
}

TEST_F(ListViewTest, JumpsPlaceTheInnerContainer) {
    fill(10);  // 500 high in a 200 view
    EXPECT_EQ(list->getInnerContainerPosition(), Vec2(0, -300));  // top shown
    list->jumpToBottom();
    EXPECT_EQ(list->getInnerContainerPosition().y, 0);
    list->jumpToPercentVertical(50);
    EXPECT_EQ(list->getInnerContainerPosition().y, -150);
    EXPECT_FLOAT_EQ(list->getScrolledPercentVertical(), 50);
    list->jumpToPercentVertical(250);
    EXPECT_EQ(list->getInnerContainerPosition().y, 0);
    list->jumpToTop();
    EXPECT_EQ(list->getInnerContainerPosition().y, -300);

    // Row 6's lower-left corner (y 150 in the container) at the list's lower left.
    list->jumpToItem(6, {0, 0}, {0, 0});
    EXPECT_EQ(list->getInnerContainerPosition().y, -150);
    // The last row cannot go higher than the bottom bound allows.
    list->jumpToItem(9, {0, 1}, {0, 1});
    EXPECT_EQ(list->getInnerContainerPosition().y, 0);
    // Jumps move without reporting edges.
    EXPECT_EQ(count(Event::ScrollToBottom), 0);
    EXPECT_GT(count(Event::ContainerMoved), 0);
}

TEST_F(ListViewTest, ScrolledToBottomIsReportedOncePerArrival) {
    fill(10);
    const Vec2 inside{150, 200};
    drag(inside, 400);  // up past the bottom bound, in many moves
    EXPECT_EQ(list->getInnerContainerPosition().y, 0);
    EXPECT_EQ(count(Event::ScrollToBottom), 1);
    EXPECT_EQ(count(Event::ScrollingBegan), 1);
    EXPECT_EQ(count(Event::ScrollingEnded), 1);

    drag(inside, 100);  // pushing on at the bottom: the same arrival
    EXPECT_EQ(count(Event::ScrollToBottom), 1);

    drag(inside, -50);  // leave the bottom, come back
    drag(inside, 50);
    EXPECT_EQ(count(Event::ScrollToBottom), 2);

    // More rows (a next page): the list shows the top again; reaching the
    // new bottom is a new arrival.
    fill(4);
    drag(inside, 700);
    EXPECT_EQ(count(Event::ScrollToBottom), 3);
    EXPECT_EQ(count(Event::ScrollToTop), 0);
    drag(inside, -1000);  // all the way back up: the top is reported once
    EXPECT_EQ(count(Event::ScrollToTop), 1);
    EXPECT_EQ(count(Event::ScrollToBottom), 3);
}

TEST_F(ListViewTest, TouchesOutsideOrWithTouchOffDoNotScroll) {
    fill(10);
    drag({50, 50}, 300);  // left of the list
    list->setTouchEnabled(false);
    drag({150, 200}, 300);
    list->setTouchEnabled(true);
    list->setVisible(false);
    drag({150, 200}, 300);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(list->getInnerContainerPosition().y, -300);
}

TEST_F(ListViewTest, ATouchOnARowSelectsIt) {
    fill(10);
    std::vector<std::pair<ListView::ItemEvent, long>> seen;
    list->addItemEventListener(
        [&](ListView* l, ListView::ItemEvent e) { seen.push_back({e, l->getCurSelectedIndex()}); });
    // The list shows rows 0-3 from the top; row 0 spans world y 250-300.
    drag({150, 260}, 0);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], std::make_pair(ListView::ItemEvent::SelectedItemStart, 0L));
    EXPECT_EQ(seen[1], std::make_pair(ListView::ItemEvent::SelectedItemEnd, 0L));
    drag({150, 110}, 0);  // bottom of the view: row 3
    EXPECT_EQ(seen.back().second, 3L);
}

TEST_F(ListViewTest, DefaultItemsAreCopiesOfTheModel) {
    list->pushBackDefaultItem();
    EXPECT_EQ(list->getItemCount(), 0u);
    EXPECT_TRUE(engine::Log::contains("has no item model"));

    auto model = row("example", 100, 60);
    model->addChild(row("name_text", 50, 20));
    list->setItemModel(model);
    list->pushBackDefaultItem();
    list->insertDefaultItem(0);
    list->getItem(0)->setTag(7);
    ASSERT_EQ(list->getItemCount(), 2u);
    EXPECT_NE(list->getItem(0), model);
    EXPECT_NE(list->getItem(0), list->getItem(1));
    EXPECT_EQ(list->getItem(1)->getChildByName("name_text")->getContentSize(), Size(50, 20));
    EXPECT_EQ(model->getTag(), Node::kInvalidTag);
    EXPECT_EQ(model->getParent(), nullptr);
}

TEST_F(ListViewTest, ACopyHasItsOwnContainerAndCopiedItems) {
    fill(6);
    list->setItemsMargin(4);
    list->jumpToBottom();
    auto copy = list->cloneAs<ListView>();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->getItemCount(), 6u);
    EXPECT_NE(copy->getItem(0), list->getItem(0));
    EXPECT_EQ(copy->getItem(5)->getName(), "row5");
    EXPECT_EQ(copy->getItemsMargin(), 4);
    EXPECT_EQ(copy->getInnerContainerSize(), list->getInnerContainerSize());
    EXPECT_EQ(copy->getInnerContainerPosition(), list->getInnerContainerPosition());
    // Only one inner container, holding the items.
    EXPECT_EQ(copy->Node::getChildrenCount(), 1u);
    EXPECT_EQ(copy->getInnerContainer()->getChildrenCount(), 6u);
}

TEST_F(ListViewTest, ChildrenGivenAsPlainNodesBecomeItems) {
    auto fresh = ListView::create();
    fresh->setContentSize({100, 200});
    fresh->Node::addChild(row("first", 100, 50));
    fresh->Node::addChild(row("second", 100, 50));
    scene->addChild(fresh);  // entering the scene adopts them
    ASSERT_EQ(fresh->getItemCount(), 2u);
    EXPECT_EQ(fresh->getItem(1)->getName(), "second");
    EXPECT_EQ(fresh->getItem(1)->getPositionY(), 100);
}

TEST_F(ListViewTest, ButtonsInsideTakeTapsButADragScrollsInstead) {
    int clicks = 0;
    for (int i = 0; i < 10; ++i) {
        auto b = engine::Button::create();
        b->setContentSize({100, 50});
        b->setAnchorPoint({0, 0});
        b->addClickEventListener([&](engine::Widget*) { ++clicks; });
        list->pushBackCustomItem(b);
    }
    engine::InputInjector::tap({150, 275});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(list->getInnerContainerPosition().y, -300);

    engine::InputInjector::drag({150, 275}, {150, 375}, 10);
    EXPECT_EQ(clicks, 1);  // no tap: the drag went to the list
    EXPECT_EQ(list->getInnerContainerPosition().y, -200);

    // A row moved under the view's lower edge is clipped: no tap there.
    engine::InputInjector::tap({150, 90});
    EXPECT_EQ(clicks, 1);

    list->setTouchEnabled(false);  // buttons still tap, nothing scrolls
    engine::InputInjector::drag({150, 275}, {150, 375}, 10);
    EXPECT_EQ(list->getInnerContainerPosition().y, -200);
    engine::InputInjector::tap({150, 275});
    EXPECT_EQ(clicks, 2);
}

}  // namespace
