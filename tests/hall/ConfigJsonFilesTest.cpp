#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/TempWritableFolder.h"
#include "hall/config/ChannelFilter.h"
#include "hall/config/ConfigMgr.h"

namespace {

using hall::ChannelFilter;
using hall::ConfigMgr;
using nlohmann::json;

// Names of the entries of a list, in order.
std::vector<std::string> names(const json& list, const char* key = "name") {
    std::vector<std::string> out;
    for (const auto& e : list) out.push_back(e.value(key, std::string("?")));
    return out;
}

TEST(ConfigChannelFilterTest, PatternsAreFoundWithinTheChannel) {
    struct Case {
        const char* pattern;
        const char* channel;
        bool match;
    };
    const Case cases[] = {
        {"abc", "abc", true},        {"abc", "abc_2", true},     {"abc_2", "abc", false},
        {"abc", "xx_abc", true},     {"vivo", "oppo", false},    {"^abc$", "abc_2", false},
        {"^abc", "abc_2", true},     {"_2$", "abc_2", true},     {"abc_%d", "abc_2", true},
        {"abc_%d", "abc_x", false},  {"a.c", "abc", true},       {"hua%-wei", "hua-wei_1", true},
        {"[xy]iaomi", "yiaomi", true}, {"[^x]iaomi", "xiaomi", false}, {"ab*c", "ac", true},
        {"ab+c", "ac", false},       {"ab?c", "abc", true},      {"a.-c", "abbbc", true},
        {"[", "abc", false},         {"abc%", "abc", false},     {"", "abc", true},
    };
    engine::Log::setEcho(false);
    for (const auto& c : cases)
        EXPECT_EQ(ChannelFilter::matches(c.pattern, c.channel), c.match) << c.pattern << " in " << c.channel;
    engine::Log::setEcho(true);
}

TEST(ConfigChannelFilterTest, LenientKeepsUnlistedEntriesStrictDropsThem) {
    const json list = json::parse(R"([
        {"name": "unlisted"},
        {"name": "all", "channels": "all"},
        {"name": "mine", "channels": ["zzz", "abc"]},
        {"name": "other", "channels": ["abc_3", "vivo"]},
        {"name": "empty", "channels": []},
        {"name": "wrongKind", "channels": 42},
        {"name": "single", "channels": "abc_"},
        {"name": "nonText", "channels": [7]}
    ])");
    EXPECT_EQ(names(ChannelFilter::lenient(list, "abc_2")),
              (std::vector<std::string>{"unlisted", "all", "mine", "wrongKind", "single"}));
    EXPECT_EQ(names(ChannelFilter::strict(list, "abc_2")), (std::vector<std::string>{"all", "mine", "single"}));
}

// A resource tree of the test's own, a fixed wall clock and a chosen channel.
class ConfigJsonFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::setEcho(false);
        resources_ = folder_.root() + "/res";
        std::filesystem::create_directories(resources_);
        engine::FileUtils::instance().setResourceRoot(resources_);
    }
    void TearDown() override { engine::Log::setEcho(true); }

    std::unique_ptr<ConfigMgr> configFor(std::string channel, int gameId = 0) {
        ConfigMgr::Sources s;
        s.appChannel = [channel] { return channel; };
        s.gameId = [gameId] { return gameId; };
        s.now = [this] { return now_; };
        s.gameName = [](int id) -> std::optional<std::string> {
            if (id == 301) return std::string("Tazu麻将");
            return std::nullopt;
        };
        // Ranges written "start-end" in Unix seconds, for the test only.
        s.timeRangeHolds = [](const std::string& range, std::int64_t now) {
            auto dash = range.find('-');
            if (dash == std::string::npos) return false;
            try {
                return std::stoll(range.substr(0, dash)) <= now && now <= std::stoll(range.substr(dash + 1));
            } catch (...) {
                return false;
            }
        };
        return std::make_unique<ConfigMgr>(s);
    }
    void put(const std::string& relative, const std::string& text) {
        std::filesystem::path p = resources_ + "/" + relative;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p) << text;
    }

    static constexpr std::int64_t kNow = 1'800'000'000;
    std::int64_t now_ = kNow;
    enginetest::TempWritableFolder folder_;
    std::string resources_;
};

TEST_F(ConfigJsonFilesTest, ReleaseChannelNeverReadsTheExPackFiles) {
    put("recharge/rechargeEx.json", "{ not json");
    put("recharge/tqEx.json", "{ not json");
    put("recharge/recharge.json", R"({"recharges": [{"name": "plain6"}, {"name": "vivoOnly", "channels": ["vivo"]}]})");
    put("recharge/tq.json", R"({"recharges": [{"name": "tq6"}], "firstrecharge": {"id": 9}})");
    auto cfg = configFor("release");
    engine::Log::clear();
    EXPECT_EQ(names(cfg->getRechargeJson()), std::vector<std::string>{"plain6"});
    EXPECT_EQ(names(cfg->getTQJson()), std::vector<std::string>{"tq6"});
    EXPECT_EQ((*cfg->_firstRechargeJson3)["id"], 9);
    EXPECT_FALSE(engine::Log::contains("Ex.json"));
}

TEST_F(ConfigJsonFilesTest, ExPackFileWinsUnlessItsListIsEmpty) {
    put("recharge/rechargeEx.json", R"({"recharges": []})");
    put("recharge/recharge.json", R"({"recharges": [{"name": "plain6"}]})");
    put("recharge/tqEx.json",
        R"({"recharges": [{"name": "ex6", "channels": ["abc"]}, {"name": "exVivo", "channels": ["vivo"]}],
            "firstrecharge": {"id": 2}})");
    put("recharge/tq.json", R"({"recharges": [{"name": "tq6"}], "firstrecharge": {"id": 1}})");
    auto cfg = configFor("abc");
    EXPECT_EQ(names(cfg->getRechargeJson()), std::vector<std::string>{"plain6"});
    EXPECT_EQ(names(cfg->getTQJson()), std::vector<std::string>{"ex6"});
    EXPECT_EQ((*cfg->_firstRechargeJson3)["id"], 2);

    // An Ex list that the filter empties does not fall back to the plain file.
    auto vivo = configFor("oppo");
    EXPECT_TRUE(vivo->getTQJson().empty());
}

TEST_F(ConfigJsonFilesTest, AdsOutsideTheirShowTimeVanishForTheRestOfTheRun) {
    const std::string now = std::to_string(kNow);
    put("hallAds/ads.json", R"({"ads": [
        {"imgName": "later.png", "sortId": 4, "channels": "all", "showTimeRange": ")" +
                                 std::to_string(kNow + 100) + "-" + std::to_string(kNow + 1000) + R"("},
        {"imgName": "always.png", "sortId": 1, "channels": "all"},
        {"imgName": "blank.png", "sortId": 2, "channels": ["abc"], "showTimeRange": ""},
        {"imgName": "now.png", "sortId": 3, "channels": "all", "showTimeRange": ")" +
                                 std::to_string(kNow - 10) + "-" + std::to_string(kNow + 50) + R"("},
        {"imgName": "garbled.png", "sortId": 5, "channels": "all", "showTimeRange": "soon"},
        {"imgName": "noChannels.png", "sortId": 0}
    ]})");
    auto cfg = configFor("abc");
    EXPECT_EQ(names(cfg->getAdsJson(), "imgName"),
              (std::vector<std::string>{"always.png", "blank.png", "now.png"}));

    now_ += 200;  // "later" has started, "now" has ended
    EXPECT_EQ(names(cfg->getAdsJson(), "imgName"), (std::vector<std::string>{"always.png", "blank.png"}));
}

TEST_F(ConfigJsonFilesTest, ActivitiesAreSortedThenStrictlyFiltered) {
    put("activities/uibehave_3/activities.json", R"({"activities": [
        {"itemName": "c", "sortId": 3, "channels": "all"},
        {"itemName": "a", "sortId": 1, "channels": ["abc"]},
        {"itemName": "none", "sortId": 0},
        {"itemName": "b", "sortId": 2, "channels": ["vivo", "abc"]},
        {"itemName": "unsorted", "channels": "all"}
    ]})");
    auto cfg = configFor("abc_2");
    EXPECT_EQ(names(cfg->getActivityJson(), "itemName"), (std::vector<std::string>{"a", "b", "c", "unsorted"}));
}

TEST_F(ConfigJsonFilesTest, EachFileIsReadOnceAndKeptEvenWhenEmpty) {
    put("config/popup.json", R"({"popups": [{"event": "task", "sortId": 3}, {"event": "signIn", "sortId": 1}]})");
    auto cfg = configFor("release");
    EXPECT_EQ(names(cfg->getPopupJson(), "event"), (std::vector<std::string>{"signIn", "task"}));
    EXPECT_EQ(names(cfg->getAwardJson(), "id"), std::vector<std::string>{});  // missing file

    put("config/popup.json", R"({"popups": [{"event": "lottery", "sortId": 1}]})");
    put("award/award.json", R"({"awards": [{"id": 1}]})");
    EXPECT_EQ(names(cfg->getPopupJson(), "event"), (std::vector<std::string>{"signIn", "task"}));
    EXPECT_TRUE(cfg->getAwardJson().empty());

    // Callers that change the returned list change the kept one.
    cfg->getPopupJson().erase(0);
    EXPECT_EQ(names(cfg->getPopupJson(), "event"), std::vector<std::string>{"task"});
}

TEST_F(ConfigJsonFilesTest, BadFilesGiveEmptyResultsWithALine) {
    put("prize/prizes.json", "{\"prizes\": [");
    put("recharge/diamond.json", R"({"diamonds": {"name": "not a list"}})");
    put("config/face.json", R"({"face": "twelve"})");
    put("plugin/pluginlist.json", R"({"top": 3, "bottomCount": "7"})");
    put("signin/signin.json", "");
    put("recharge/payment.json", "[1, 2]");
    auto cfg = configFor("release");
    engine::Log::clear();
    EXPECT_TRUE(cfg->getPrizeJson().empty());
    EXPECT_TRUE(engine::Log::contains("prize/prizes.json is not valid JSON"));
    EXPECT_TRUE(cfg->getDiamondJson().empty());
    EXPECT_TRUE(engine::Log::contains("diamonds is not a list"));
    EXPECT_EQ(cfg->getFaceJson(), 0);
    EXPECT_TRUE(cfg->getTopBtnsJson().empty());
    EXPECT_EQ(cfg->getBottomBtnsCount(), 8);
    EXPECT_EQ(cfg->getSignInJson(), json::object());
    EXPECT_TRUE(engine::Log::contains("signin/signin.jsonopen field"));
    EXPECT_TRUE(cfg->getPaymentJson().empty());
    EXPECT_EQ(cfg->getLotteryJson(), json::object());
}

TEST_F(ConfigJsonFilesTest, ExtraActivityTakesTheFirstEntryForTheChannel) {
    put("images/addin/hall/extra_activity/extra_activity.json", R"({"extraActivity": [
        {"channel": "vivo", "imgPath": "v.png", "url": "http://v"},
        {"channel": "all", "imgPath": "all.png", "url": "http://all"},
        {"channel": "abc", "imgPath": "abc.png", "url": "http://abc"}
    ]})");
    EXPECT_EQ(configFor("abc")->getExtraActivityJson()["imgPath"], "all.png");
    EXPECT_EQ(configFor("vivo_9")->getExtraActivityJson()["imgPath"], "v.png");

    put("images/addin/hall/extra_activity/extra_activity.json", R"({"extraActivity": [
        {"channel": "abc", "imgPath": "abc.png"},
        {"channel": "all", "imgPath": "all.png", "url": "http://all"}
    ]})");
    EXPECT_EQ(configFor("abc")->getExtraActivityJson(), json::object());  // taken entry lacks its url
    EXPECT_EQ(configFor("release")->getExtraActivityJson()["url"], "http://all");
}

TEST_F(ConfigJsonFilesTest, ShareInfoGetsFullImagePathAndTheGameName) {
    put("images/addin/game/logo/icon.png", "png");
    put("images/share/box.png", "png");
    put("config/ShareInfo.json", R"({"title": "$GameName$", "text": "来玩$GameName$！$GameName$等你", "url": "http://x"})");
    auto hall = configFor("release");
    const json& info = hall->getShareInfo();
    EXPECT_EQ(info["imagePath"], resources_ + "/images/addin/game/logo/icon.png");
    EXPECT_EQ(info["text"], "来玩Tazu游戏中心！Tazu游戏中心等你");
    EXPECT_EQ(info["title"], "$GameName$");  // only the text is filled

    put("config/ShareInfo.json", R"({"text": "来玩$GameName$", "imagePath": "images/share/box.png"})");
    auto game = configFor("release", 301);
    EXPECT_EQ(game->getShareInfo()["text"], "来玩Tazu麻将");
    EXPECT_EQ(game->getShareInfo()["imagePath"], resources_ + "/images/share/box.png");
    EXPECT_EQ(configFor("release", 999)->getShareInfo()["text"], "来玩Tazu游戏中心");
}

TEST_F(ConfigJsonFilesTest, PluginBarsAreSortedAndEveryNameCountsAsDeployed) {
    put("plugin/pluginlist.json", R"({
        "top": [{"pluginName": "Task", "pluginPositionId": 2, "pluginScene": 2},
                {"pluginName": "Activity", "pluginPositionId": 1, "pluginScene": 0}],
        "bottom": [{"pluginName": "Bank", "pluginPositionId": 3, "pluginScene": 2},
                   {"pluginName": "Auction", "pluginPositionId": 1, "pluginScene": 1}],
        "bottomCount": 4})");
    auto cfg = configFor("release");
    std::vector<std::string> all;
    for (const auto& n : cfg->getAllBtnNameJson()) all.push_back(n.get<std::string>());
    EXPECT_EQ(all, (std::vector<std::string>{"Activity", "Task", "Auction", "Bank"}));
    EXPECT_EQ(names(cfg->getTopBtnsJson(), "pluginName"), (std::vector<std::string>{"Activity", "Task"}));
    EXPECT_EQ(cfg->getBottomBtnsCount(), 5);
    EXPECT_TRUE(cfg->isPluginBtnDeploy("Auction"));
    EXPECT_FALSE(cfg->isPluginBtnDeploy("Shop"));
}

TEST_F(ConfigJsonFilesTest, TaskCategoriesSortedAndTheGiftKept) {
    put("task/taskCfg.json", R"({"taskCfg": [{"CategoryId": 2, "sortId": 2}, {"CategoryId": 1, "sortId": 1}],
                                 "gift": [{"taskId": 88, "taskImg": "task/gift.png"}, {"taskId": 89}]})");
    auto cfg = configFor("release");
    EXPECT_EQ(cfg->getTaskCfg()[0]["CategoryId"], 1);
    ASSERT_TRUE(cfg->_taskCfgGitJson.has_value());
    EXPECT_EQ((*cfg->_taskCfgGitJson)["taskId"], 88);

    put("task/taskCfg.json", R"({"taskCfg": [], "gift": []})");
    auto noGift = configFor("release");
    noGift->getTaskCfg();
    EXPECT_FALSE(noGift->_taskCfgGitJson.has_value());
}

}  // namespace
