/*
 * Builds view trees from JSON layout text and checks that each kind of view takes its own
 * properties and children. One test looks up a list, a scroll view, a pager and an edit box by
 * name in a single tree, and adds the tree to the scene only before typing into the edit box. The
 * other gives a property a value it does not accept and expects no tree at all, plus a log entry
 * naming the property.
 */
#include "engine/ViewKinds.h"

#include "engine/EditBox.h"
#include "engine/LayoutLoader.h"
#include "engine/ListView.h"
#include "engine/PageView.h"
#include "EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::LayoutLoader;
using nlohmann::json;

class ViewKindsTest : public enginetest::EngineFixture {};

TEST_F(ViewKindsTest, LayoutFilesBuildViewsWithTheirContent) {
    auto root = LayoutLoader::createNodeFromJson(json::parse(R"({"root": {"kind": "Panel", "name": "root",
        "size": [1364, 768], "children": [
          {"kind": "ListView", "name": "pay_listview", "size": [300, 100], "itemsMargin": 10,
           "direction": "horizontal", "gravity": "bottom", "scrollBar": false, "children": [
             {"kind": "Button", "name": "example", "size": [80, 60], "anchor": [0, 0]},
             {"kind": "Button", "name": "second", "size": [80, 60], "anchor": [0, 0]}]},
          {"kind": "ScrollView", "name": "room_scrollView", "size": [400, 300], "innerSize": [400, 900],
           "children": [{"kind": "Node", "name": "cell"}]},
          {"kind": "PageView", "name": "ad_pageview", "size": [200, 100],
           "children": [{"kind": "Panel", "name": "p1"}, {"kind": "Panel", "name": "p2"}]},
          {"kind": "EditBox", "name": "edit", "size": [200, 40], "placeholder": "昵称", "maxLength": 14,
           "inputMode": "singleLine", "inputFlag": "capsWord", "fontSize": 24}]}})"),
                                                 "test");
    ASSERT_TRUE(root);
    // Looked up before the screen enters the scene, as screens do.
    auto list = root->findDescendantAs<engine::ListView>("pay_listview");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->getItemCount(), 2u);
    EXPECT_EQ(list->getItem(0)->getName(), "example");
    // The second item starts after the first one's width of 80 plus the itemsMargin of 10, so x is
    // 90.
    EXPECT_EQ(list->getItem(1)->getPosition(), engine::Vec2(90, 0));
    EXPECT_FALSE(list->isScrollBarEnabled());
    // The model is one of the list's own items, so it has to stay usable after removeAllItems for
    // pushBackDefaultItem to build from it.
    list->setItemModel(list->getItem(0));
    list->removeAllItems();
    list->pushBackDefaultItem();
    EXPECT_EQ(list->getItemCount(), 1u);

    auto scroll = root->findDescendantAs<engine::ScrollView>("room_scrollView");
    ASSERT_TRUE(scroll);
    EXPECT_EQ(scroll->getInnerContainerSize(), engine::Size(400, 900));
    EXPECT_TRUE(scroll->getChildByName("cell"));
    // The inner area is 900 high in a view of 300 and starts with its top showing, so its lower
    // edge sits at 300 - 900 = -600.
    EXPECT_EQ(scroll->getInnerContainerPosition().y, -600);

    auto pager = root->findDescendantAs<engine::PageView>("ad_pageview");
    ASSERT_TRUE(pager);
    EXPECT_EQ(pager->getPageCount(), 2u);

    auto edit = root->findDescendantAs<engine::EditBox>("edit");
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->getMaxLength(), 14);
    EXPECT_EQ(edit->getPlaceHolder(), "昵称");
    scene->addChild(root);
    // The capsWord flag raises the first letter of each word as it is typed; eight characters stay
    // under the limit of 14.
    edit->type("big fish");
    EXPECT_EQ(edit->getText(), "Big Fish");
}

TEST_F(ViewKindsTest, ABadViewPropertyFailsTheLayout) {
    auto root = LayoutLoader::createNodeFromJson(
        json::parse(R"({"root": {"kind": "ListView", "name": "l", "gravity": "sideways"}})"), "bad");
    EXPECT_FALSE(root);
    EXPECT_TRUE(engine::Log::contains("gravity"));
}

}  // namespace
