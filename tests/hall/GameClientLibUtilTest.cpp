/*
 * Checks the hall's shared helpers with fixed inputs: amounts shortened to units, display names,
 * URL text, reward records, node layout and round pictures. Most are pure functions and are tested
 * by tables of input and expected output. The drawing test is different, as it depends on the
 * global texture cache, which it fills with tiny picture headers and resets before and after.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Log.h"
#include "engine/RenderTexture.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "hall/common/GameClientLibUtil.h"

using hall::GameClientLibUtil;
using nlohmann::json;
using Wealth = GameClientLibUtil::Wealth;

TEST(GameClientLibUtilWealth, FormatsAtUnitBoundaries) {
    struct Case {
        std::int64_t amount;
        Wealth expected;
    };
    // Unit -1 means a plain number, 0 means 万 (10,000) and 1 means 亿 (100,000,000). Two decimals
    // are used while the whole part has one or two digits, one decimal beyond that. So 123456 is
    // 12.3456 and becomes 12.35, while 1234567 is 123.4567 and becomes 123.5. Past 亿 there is no
    // larger unit, which is why 10000.0 may appear there. Negative amounts are rounded by size,
    // with the sign kept.
    const std::vector<Case> cases = {
        {0, {"0", -1}},
        {9999, {"9999", -1}},
        {10000, {"1.00", 0}},
        {12345, {"1.23", 0}},
        {15000, {"1.50", 0}},
        {10050, {"1.01", 0}},  // half up on integers, no binary artefact
        {123456, {"12.35", 0}},
        {999949, {"99.99", 0}},
        {999950, {"100.00", 0}},  // decimals chosen by the digits before rounding
        {1234567, {"123.5", 0}},
        {99995000, {"9999.5", 0}},
        {99999499, {"9999.9", 0}},
        {99999500, {"1.00", 1}},  // would be 10000.0 万
        {99999999, {"1.00", 1}},
        {100000000, {"1.00", 1}},
        {123456789012, {"1234.6", 1}},
        {999999999999, {"10000.0", 1}},
        {-1, {"-1", -1}},
        {-9999, {"-9999", -1}},
        {-12345, {"-1.23", 0}},
        {-100000000, {"-1.00", 1}},
    };
    for (const auto& c : cases) {
        auto got = GameClientLibUtil::wealthConvertion(c.amount);
        EXPECT_EQ(got.text, c.expected.text) << c.amount;
        EXPECT_EQ(got.unit, c.expected.unit) << c.amount;
    }
    EXPECT_EQ(GameClientLibUtil::wealthText(12345), "1.23万");
    EXPECT_EQ(GameClientLibUtil::wealthText(99999999), "1.00亿");
    // This variant keeps one decimal where the other keeps two: 1.2345 becomes 1.2.
    EXPECT_EQ(GameClientLibUtil::wealthConvertion2(12345), (Wealth{"1.2", 0}));
}

TEST(GameClientLibUtilText, ShortNameByDisplayWidth) {
    const std::string zh = "\xE4\xB8\xAD";  // one Chinese character, width 2
    std::string sevenZh;
    for (int i = 0; i < 7; ++i) sevenZh += zh;
    struct Case {
        std::string text;
        int maxWidth;
        int kept;
        std::string expected;
    };
    // A name is cut only when its width exceeds maxWidth. Characters are then taken until the
    // width reaches kept, so a wide one may overshoot: four Chinese characters give 8, below 9,
    // and the fifth makes 10. The string literals are split after the byte escapes because a hex
    // escape would otherwise swallow following letters such as a to f.
    const std::vector<Case> cases = {
        {"abcdefghijklm", 12, 9, "abcdefghi.."},
        {"abcdefghijkl", 12, 9, "abcdefghijkl"},  // width equals the maximum
        {sevenZh, 12, 9, zh + zh + zh + zh + zh + ".."},
        {"\xDF\xBF\xEF\xBF\xBF" "abcdefghij", 12, 9, "\xDF\xBF\xEF\xBF\xBF" "abcde.."},  // last lead bytes
        // stray continuation bytes and a truncated sequence count for nothing
        // and never leave half a character in the cut text
        {"\x80\x80" "abcdefghijklm", 12, 9, "abcdefghi.."},
        {"abcdefgh" "\xE4\xB8" "xyzuvw", 12, 9, "abcdefghx.."},
        {"abcdefg" + zh + "\xE4", 8, 8, "abcdefg" + zh + ".."},
        {"abcdefghijk" "\xF0\x9F", 12, 9, "abcdefghijk" "\xF0\x9F"},  // fits: unchanged
    };
    for (const auto& c : cases) {
        auto got = GameClientLibUtil::getShortName(c.text, c.maxWidth, c.kept);
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(*got, c.expected) << c.text;
    }
    // Without limits the result matches the first row of the table, which uses 12 and 9.
    EXPECT_EQ(GameClientLibUtil::getShortName(std::string("abcdefghijklm")), "abcdefghi..");
    EXPECT_FALSE(GameClientLibUtil::getShortName(std::nullopt).has_value());
}

TEST(GameClientLibUtilText, UrlCodingPairsAndSplitting) {
    EXPECT_EQ(GameClientLibUtil::encodeUrl("a b&c"), "a+b%26c");
    EXPECT_EQ(GameClientLibUtil::encodeUrl("x.y_z-*\xE4"), "x.y_z-*%E4");
    // A plus turns back into a space, and a percent sign without two hex digits after it stays as
    // it is.
    EXPECT_EQ(GameClientLibUtil::decodeUrl("a+b%26c%2"), "a b&c%2");

    // The empty part between the two ampersands is skipped, and b is left out because its value is
    // empty.
    auto pairs = GameClientLibUtil::parseKeyValueString("a=1&&b=&c=3");
    EXPECT_EQ(pairs, (std::map<std::string, std::string>{{"a", "1"}, {"c", "3"}}));
    // A repeated key keeps its last value. Values are decoded after the split, so an encoded
    // equals sign inside one does not break the pair apart.
    pairs = GameClientLibUtil::parseKeyValueString("k=1&k=2&url=http%3A%2F%2Fx%2F%3Fq%3D1+2");
    EXPECT_EQ(pairs["k"], "2");
    EXPECT_EQ(pairs["url"], "http://x/?q=1 2");

    using V = std::vector<std::string>;
    // By default empty pieces are dropped. The third argument keeps them, including the one after
    // a trailing separator, and the fourth puts the separators themselves into the result.
    EXPECT_EQ(GameClientLibUtil::StringSplit("a,,b,", ","), (V{"a", "b"}));
    EXPECT_EQ(GameClientLibUtil::StringSplit("a,,b,", ",", true), (V{"a", "", "b", ""}));
    EXPECT_EQ(GameClientLibUtil::StringSplit("a::b", "::", false, true), (V{"a", "::", "b"}));

    // Digits come lowest first, without sign or fraction, so -305.9 gives 5, 0, 3. The count is 4
    // here, so it must not be used as the length of the digit list.
    auto digits = GameClientLibUtil::resolveNumber(-305.9);
    EXPECT_EQ(digits.digits, (std::vector<int>{5, 0, 3}));
    EXPECT_EQ(digits.count, 4);
}

TEST(GameClientLibUtilRewards, BuildsAndMergesRewardRecords) {
    json list = json::array();
    GameClientLibUtil::rewardConfig(list, 5, std::string("a.png"), std::nullopt, true);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]["wealth"], 5);
    EXPECT_EQ(list[0]["img"], "a.png");
    // An absent name leaves the key out of the record altogether, so readers must test for it.
    EXPECT_FALSE(list[0].contains("name"));
    EXPECT_TRUE(list[0]["ignoreImg"].get<bool>());

    json mail = json::array();
    // Records merge when their last two arguments match: the second and third calls share 2 and 8,
    // so their amounts add up to 5 under the first name, B. When the first of the two is 0, the
    // other is ignored, so 100 and the text "50" become one record of 150. Five calls thus leave
    // three records.
    GameClientLibUtil::mailRewardConfig(mail, 1, std::string("A"), std::string("A"), false, 2, 7);
    GameClientLibUtil::mailRewardConfig(mail, 2, std::string("B"), std::string("B"), false, 2, 8);
    GameClientLibUtil::mailRewardConfig(mail, 3, std::string("B2"), std::string("B2"), false, 2, 8);
    GameClientLibUtil::mailRewardConfig(mail, 100, std::string("w"), std::string("wealth"), false, 0, 0);
    GameClientLibUtil::mailRewardConfig(mail, "50", std::string("w2"), std::string("other"), false, 0, 1);
    ASSERT_EQ(mail.size(), 3u);
    EXPECT_EQ(mail[1]["wealth"], 5);
    EXPECT_EQ(mail[1]["name"], "B");
    EXPECT_EQ(mail[2]["wealth"], 150);
    EXPECT_EQ(mail[2]["img"], "w");

    // An unknown pair still gives something to show: the default icon and a general name.
    auto [icon, name] = GameClientLibUtil::getRewardIconPathAndName(2, 999, std::nullopt);
    EXPECT_EQ(icon, GameClientLibUtil::kDefaultIcon);
    EXPECT_EQ(name, "奖励");
    EXPECT_EQ(GameClientLibUtil::getRewardIconPathAndName(11, 0, std::nullopt).first, "images/Task3/diamond.png");
    EXPECT_EQ(GameClientLibUtil::getRewardIconPathAndName(13, 0, std::string("points")).second, "points");
}

TEST(GameClientLibUtilLayout, SeeksPreOrderAndLaysOutGrids) {
    auto root = engine::Node::create();
    root->setName("x");
    auto a = engine::Node::create();
    a->setName("a");
    auto deep = engine::Node::create();
    deep->setName("x");
    a->addChild(deep);
    root->addChild(a);
    // The search tests the start node before its children, so the root wins over the deeper node
    // of the same name. Starting from a finds the deeper one.
    EXPECT_EQ(GameClientLibUtil::seekChildByName(root, "x"), root);
    EXPECT_EQ(GameClientLibUtil::seekChildByName(a, "x"), deep);
    EXPECT_EQ(GameClientLibUtil::seekChildByName(root, "none"), nullptr);

    auto view = engine::ScrollView::create();
    view->setContentSize({300, 100});
    auto templ = engine::Node::create();
    templ->setContentSize({100, 50});
    for (int i = 0; i < 3; ++i) {
        auto cell = engine::Node::create();
        cell->setContentSize({100, 50});
        view->addChild(cell);
    }
    // Two per column, columns edge to edge with a gap of 0.
    GameClientLibUtil::alignItemsWithAverage(view.get(), templ.get(), "Vertically", 2, 0.0f);
    const auto& cells = view->getChildren();
    EXPECT_FLOAT_EQ(cells[0]->getPositionX(), 0);
    EXPECT_FLOAT_EQ(cells[0]->getPositionY(), 0);
    EXPECT_FLOAT_EQ(cells[1]->getPositionY(), 50);
    EXPECT_FLOAT_EQ(cells[2]->getPositionX(), 100);
    EXPECT_FLOAT_EQ(view->getInnerContainerSize().width, 300);
    // Absent gap: the item's width / 11 between columns.
    GameClientLibUtil::alignItemsWithAverage(view.get(), templ.get(), "Vertically", 2);
    // With the default gap the second column starts at 100 + 9.09, about 109.09. The same cells
    // are laid out again, so positions must be set afresh and not added to the old ones.
    EXPECT_FLOAT_EQ(cells[2]->getPositionX(), 100 + 100.0f / 11);
    // Rows of three, gap 10, scale 1: inner height max(100, 60 * 1).
    GameClientLibUtil::alignItemsWithAverage(view.get(), templ.get(), "Horizontally", 3, 10.0f, 1.0f);
    EXPECT_FLOAT_EQ(cells[0]->getPositionX(), 0);
    // This comes to 45. The row needs only 60 of height, so the view's own 100 is the base from
    // which the position is measured.
    EXPECT_FLOAT_EQ(cells[0]->getPositionY(), 100 + 5 - 10 - 50);
    EXPECT_FLOAT_EQ(cells[2]->getPositionX(), 200);
}

namespace {
// A picture header of the given size, cached under `path` as if it were packaged.
void cachePicture(const std::string& path, int w, int h) {
    // A GIF signature followed by width and height as 16-bit numbers, low byte first: 200 becomes
    // 0xC8, 0x00. There is no pixel data, only enough for the cache to learn the size, and each
    // side must fit in 16 bits.
    std::vector<std::uint8_t> gif = {'G', 'I', 'F', '8', '9', 'a', static_cast<std::uint8_t>(w & 0xFF),
                                     static_cast<std::uint8_t>(w >> 8), static_cast<std::uint8_t>(h & 0xFF),
                                     static_cast<std::uint8_t>(h >> 8)};
    // A failing ASSERT leaves only this helper, not the test that called it, and it needs the
    // helper to return void.
    ASSERT_TRUE(engine::TextureCache::getInstance().addImageData(gif, path));
}
}  // namespace

TEST(GameClientLibUtilDrawing, CircleSpriteCutsTheImageToTheMask) {
    // The cache is global, so pictures left by another test could otherwise answer for these
    // paths.
    engine::TextureCache::reset();
    cachePicture("images/Face/mask.png", 96, 96);
    cachePicture("faces/me.png", 200, 100);

    auto target = GameClientLibUtil::drawCircleTarget("faces/me.png", "images/Face/mask.png");
    // The target takes the mask's size, not the 200 by 100 of the picture.
    EXPECT_EQ(target->width(), 96);
    EXPECT_EQ(target->height(), 96);
    EXPECT_EQ(target->format(), engine::PixelFormat::RGBA8888);
    using F = engine::BlendFactor;
    // The order of the two draws matters. The mask goes first with One and Zero, replacing what
    // the target held and leaving its alpha there. The picture follows with DstAlpha and Zero, so
    // each pixel is multiplied by the mask's alpha: 0 removes it and 1 keeps it unchanged. This
    // needs a target format with an alpha channel.
    ASSERT_EQ(target->draws().size(), 2u);
    EXPECT_EQ(target->draws()[0].what, "images/Face/mask.png");
    EXPECT_EQ(target->draws()[0].blend, (engine::BlendFunc{F::One, F::Zero}));
    EXPECT_EQ(target->draws()[1].what, "faces/me.png");
    EXPECT_EQ(target->draws()[1].blend, (engine::BlendFunc{F::DstAlpha, F::Zero}));
    EXPECT_FALSE(target->isDrawing());

    auto sprite = GameClientLibUtil::createCircleSprite("faces/me.png", "images/Face/mask.png");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->getContentSize().width, 96);
    EXPECT_TRUE(sprite->isFlippedY());

    // A missing mask gives an empty picture and a log line, not a crash.
    engine::Log::clear();
    auto none = GameClientLibUtil::createCircleSprite("faces/me.png", "images/Face/none.png");
    // Callers always get a sprite in this case too, so they should look at its size, not test for
    // null, to notice the missing mask.
    ASSERT_TRUE(none);
    EXPECT_EQ(none->getContentSize().width, 0);
    EXPECT_TRUE(engine::Log::contains("createCircleSprite: mask images/Face/none.png has no size"));
    // Removes the header-only pictures so that later tests do not pick them up.
    engine::TextureCache::reset();
}
