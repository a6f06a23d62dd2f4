#include <gtest/gtest.h>

#include "HallUiFixture.h"
#include "engine/AudioEngine.h"
#include "engine/InputInjector.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "engine/TextAtlas.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/mgrs/HallEventType.h"
#include "hall/ui/ReceiveRewardsLayer.h"

using hall::GameClientLibUtil;
using hall::ReceiveRewardsLayer;
using nlohmann::json;

namespace {

// Effects started from a file since the last clearCalls.
int played(const std::string& path) {
    int n = 0;
    for (const auto& call : engine::AudioEngine::getInstance()->callsOf("playEffect")) n += call.path == path ? 1 : 0;
    return n;
}

class ReceiveRewardsLayerTest : public halltest::HallUiFixture {
protected:
    void SetUp() override {
        HallUiFixture::SetUp();
        hall::theHallEventMgr->registerUiHandler(hall::HallEventType::EVENT_RECEIVE_REWARD_BTN_CLICK, owner,
                                                 [this](const hall::HubArgs&) { ++closedEvents; });
    }
    static json rewards(int n) {
        json list = json::array();
        for (int i = 0; i < n; ++i)
            GameClientLibUtil::rewardConfig(list, 10 * (i + 1), std::nullopt, "r" + std::to_string(i), false);
        return list;
    }
    std::shared_ptr<ReceiveRewardsLayer> open(const json& list) {
        auto layer = ReceiveRewardsLayer::create(list);
        scene->addChild(layer);
        return layer;
    }
    static std::vector<float> xs(const ReceiveRewardsLayer& layer) {
        std::vector<float> out;
        for (const auto& cell : layer.scrollView()->getChildren()) out.push_back(cell->getPositionX());
        return out;
    }
    std::shared_ptr<int> owner = std::make_shared<int>(0);
    int closedEvents = 0;
};

TEST_F(ReceiveRewardsLayerTest, PagesOfThreeThenClosesOnce) {
    struct Case {
        int rewards;
        std::vector<std::size_t> pages;
    };
    for (const Case& c : {Case{1, {1}}, Case{3, {3}}, Case{4, {3, 1}}, Case{7, {3, 3, 1}}}) {
        closedEvents = 0;
        auto layer = open(rewards(c.rewards));
        ASSERT_NE(layer->scrollView(), nullptr);
        for (std::size_t page : c.pages) {
            EXPECT_EQ(layer->scrollView()->getChildren().size(), page) << c.rewards;
            EXPECT_EQ(closedEvents, 0);
            run(ReceiveRewardsLayer::kPageSeconds + 0.02);
        }
        EXPECT_EQ(layer->getParent(), nullptr) << c.rewards;
        EXPECT_EQ(closedEvents, 1) << c.rewards;
        run(3);
        EXPECT_EQ(closedEvents, 1);
    }
}

TEST_F(ReceiveRewardsLayerTest, CellsAreCentredFiftyPointsApart) {
    // The scroll view is 800 wide and a cell 200.
    struct Case {
        int rewards;
        std::vector<float> x;
    };
    for (const Case& c : {Case{1, {300}}, Case{2, {175, 425}}, Case{3, {50, 300, 550}}}) {
        auto layer = open(rewards(c.rewards));
        EXPECT_EQ(xs(*layer), c.x) << c.rewards;
        layer->removeFromParent();
    }
}

TEST_F(ReceiveRewardsLayerTest, CellTextsAndMissingFields) {
    json list = json::array();
    GameClientLibUtil::rewardConfig(list, json(), std::nullopt, std::nullopt, false);
    GameClientLibUtil::rewardConfig(list, "25", std::nullopt, std::string("gold"), false);
    auto layer = open(list);
    const auto& cells = layer->scrollView()->getChildren();
    ASSERT_EQ(cells.size(), 2u);
    auto atlas0 = GameClientLibUtil::seekChildByName(cells[0], "wealth_atlas");
    auto name0 = GameClientLibUtil::seekChildByName(cells[0], "rewards_name");
    auto atlas1 = GameClientLibUtil::seekChildByName(cells[1], "wealth_atlas");
    auto name1 = GameClientLibUtil::seekChildByName(cells[1], "rewards_name");
    EXPECT_EQ(std::dynamic_pointer_cast<engine::TextAtlas>(atlas0)->getString(), "/0");
    EXPECT_EQ(std::dynamic_pointer_cast<engine::Text>(name0)->getString(), "奖励");  // the template's text
    EXPECT_EQ(std::dynamic_pointer_cast<engine::TextAtlas>(atlas1)->getString(), "/25");
    EXPECT_EQ(std::dynamic_pointer_cast<engine::Text>(name1)->getString(), "gold");
}

TEST_F(ReceiveRewardsLayerTest, TouchOutsideOrBackKeyMovesOnAndEmptyListCloses) {
    auto layer = open(rewards(4));
    run(0.02);
    engine::InputInjector::tap({682, 384});  // inside the panel: nothing
    EXPECT_EQ(layer->nextIndex(), 3u);
    engine::InputInjector::tap({5, 5});
    EXPECT_EQ(layer->scrollView()->getChildren().size(), 1u);
    engine::InputInjector::pressBack();
    EXPECT_EQ(layer->getParent(), nullptr);
    EXPECT_EQ(closedEvents, 1);

    auto empty = open(json::array());
    run(0.02);
    EXPECT_NE(empty->getParent(), nullptr);
    run(ReceiveRewardsLayer::kPageSeconds);
    EXPECT_EQ(empty->getParent(), nullptr);
    EXPECT_EQ(closedEvents, 2);
}

TEST_F(ReceiveRewardsLayerTest, CellsBurstInThreeTenthsOfASecondApart) {
    auto layer = open(rewards(3));
    const auto& cells = layer->scrollView()->getChildren();
    ASSERT_EQ(cells.size(), 3u);
    auto burst = cells[0]->getChildByName("rewards_burst");
    ASSERT_TRUE(burst);
    EXPECT_EQ(burst->getLocalZOrder(), -255);
    EXPECT_FLOAT_EQ(burst->getPositionX(), cells[0]->getContentSize().width / 2);
    EXPECT_FLOAT_EQ(burst->getPositionY(), cells[0]->getContentSize().height * 2 / 3);

    auto scales = [&] {
        std::vector<bool> grown;
        for (const auto& cell : cells) grown.push_back(cell->getScale() > 0);
        return grown;
    };
    EXPECT_EQ(scales(), (std::vector<bool>{false, false, false}));
    run(0.15);
    EXPECT_EQ(scales(), (std::vector<bool>{true, false, false}));
    EXPECT_GT(cells[0]->getScale(), 1.0f);  // overshoots on its way to 1.3
    run(0.3);
    EXPECT_EQ(scales(), (std::vector<bool>{true, true, false}));
    run(0.3);
    EXPECT_EQ(scales(), (std::vector<bool>{true, true, true}));
    run(0.25);  // the last cell settles 0.986 s after the start
    for (const auto& cell : cells) EXPECT_FLOAT_EQ(cell->getScale(), 1.0f);
}

TEST_F(ReceiveRewardsLayerTest, PlaysTheRewardsSoundOnceWhenEffectsAreOn) {
    engine::AudioEngine::reset();
    hall::createAudioMgr();
    auto& audio = *engine::AudioEngine::getInstance();
    auto layer = open(rewards(4));
    run(ReceiveRewardsLayer::kPageSeconds + 0.02);  // the second page plays nothing more
    EXPECT_EQ(played(hall::AudioMgr::Sound::REWARDS), 1);

    audio.clearCalls();
    hall::theAudioMgr->setEffectSwitch(false);
    open(rewards(1));
    EXPECT_EQ(played(hall::AudioMgr::Sound::REWARDS), 0);
    engine::AudioEngine::reset();
}

}  // namespace
