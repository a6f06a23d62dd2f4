#include <gtest/gtest.h>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/TempWritableFolder.h"
#include "hall/config/ConfigMgr.h"

namespace {

using hall::ConfigMgr;
using nlohmann::json;

// The files packaged under res/ hold what the screens read.
class ConfigPackagedFilesTest : public ::testing::Test {
protected:
    std::unique_ptr<ConfigMgr> configFor(std::string channel) {
        ConfigMgr::Sources s;
        s.appChannel = [channel] { return channel; };
        s.timeRangeHolds = [](const std::string&, std::int64_t) { return true; };
        return std::make_unique<ConfigMgr>(s);
    }
    static void expectFields(const json& list, std::initializer_list<const char*> fields, const char* what) {
        ASSERT_TRUE(list.is_array()) << what;
        EXPECT_FALSE(list.empty()) << what;
        for (const auto& entry : list)
            for (const char* f : fields) EXPECT_TRUE(entry.contains(f)) << what << " lacks " << f << ": " << entry;
    }
    static std::vector<int> ids(const json& list) {
        std::vector<int> out;
        for (const auto& e : list) out.push_back(e.value("id", 0));
        return out;
    }
    enginetest::TempWritableFolder folder_;  // resource root back at the packaged res/
};

TEST_F(ConfigPackagedFilesTest, EveryGetterFindsItsPackagedContent) {
    engine::Log::clear();
    auto cfg = configFor("release");
    expectFields(cfg->getRechargeJson(), {"name", "image", "price", "tq", "extraCount2", "hot"}, "recharges");
    expectFields(cfg->getDiamondJson(), {"name", "image", "price", "tq", "extraCount2", "hot"}, "diamonds");
    expectFields(cfg->getTQJson(), {"name", "image", "price", "count", "extraCount2", "hot"}, "tq packs");
    EXPECT_TRUE(cfg->_firstRechargeJson3->contains("price"));
    expectFields(cfg->getAwardJson(), {"id", "imagePath", "hot"}, "awards");
    expectFields(cfg->getPopupJson(), {"event", "src", "sortId"}, "popups");
    expectFields(cfg->getApproachJson(), {"approachId", "way", "detail", "showBtn"}, "approaches");
    expectFields(cfg->getPrizeJson(), {"prizeId", "img"}, "prizes");
    expectFields(cfg->getActivityJson(), {"activityId", "itemName", "sortId"}, "activities");
    expectFields(cfg->getAdsJson(), {"imgName", "urlEvent", "event"}, "ads");
    expectFields(cfg->getTaskCfg(), {"CategoryId", "taskType"}, "task categories");
    EXPECT_TRUE(cfg->_taskCfgGitJson && cfg->_taskCfgGitJson->contains("taskId"));
    expectFields(cfg->getTopBtnsJson(), {"pluginName", "pluginPositionId", "pluginScene"}, "top bar");
    expectFields(cfg->getBottomBtnsJson(), {"pluginName", "pluginPositionId", "pluginScene"}, "bottom bar");
    expectFields(cfg->getPaymentJson(), {"name"}, "payments");
    expectFields(cfg->getGeographyJson()[0]["Provinces"], {"Name", "Cities"}, "provinces");
    expectFields(cfg->getSignInJson()["SignInDisplayInfo"], {"day", "reward", "image"}, "sign-in strip");
    expectFields(cfg->getLotteryJson()["LotteryItems"],
                 {"ItemId", "LotteryItemId", "ImagePath", "ItemName", "ItemCount", "ItemType"}, "lottery items");
    expectFields(cfg->getCollectionLotteryJson()["LotteryItems"], {"ItemId", "SortId", "LotteryItemId"},
                 "collection lottery items");
    EXPECT_TRUE(cfg->getBlackPayChannelJson()["BlackPayChannel"].is_array());
    EXPECT_TRUE(cfg->getFirstRechargeJson().contains("payBtnMode"));
    EXPECT_TRUE(cfg->getExtraActivityJson().contains("url"));
    EXPECT_TRUE(cfg->getShareInfo()["text"].get<std::string>().find("Tazu游戏中心") != std::string::npos);
    EXPECT_GT(cfg->getFaceJson(), 0);
    EXPECT_EQ(cfg->getBottomBtnsCount(), 8);
    EXPECT_TRUE(cfg->isPluginBtnDeploy("Auction"));
    EXPECT_FALSE(engine::Log::contains("open field"));
    EXPECT_FALSE(engine::Log::contains("not valid JSON"));

    // A partner channel gets the Ex packs meant for it and its extra activity.
    auto partner = configFor("huawei_store");
    EXPECT_EQ(ids(partner->getRechargeJson()), (std::vector<int>{201, 202, 203}));
    EXPECT_EQ(ids(configFor("local")->getRechargeJson()), (std::vector<int>{201, 202}));
    EXPECT_EQ(partner->getExtraActivityJson()["url"], "http://127.0.0.1:18080/activity/huawei");
    for (const auto& pack : cfg->getRechargeJson()) EXPECT_NE(pack["id"], 104) << "a partner-only pack on release";
}

TEST_F(ConfigPackagedFilesTest, PackagedShowTimesAreReadByTheNativeTimeRange) {
    // No time-range source: the native reader decides.
    auto at = [](std::int64_t now) {
        ConfigMgr::Sources s;
        s.appChannel = [] { return std::string("release"); };
        s.now = [now] { return now; };
        return std::make_unique<ConfigMgr>(s);
    };
    EXPECT_EQ(at(1'830'000'000)->getAdsJson().size(), 3u);  // 2027
    EXPECT_EQ(at(1'940'000'000)->getAdsJson().size(), 2u);  // 2031: the ranged ad is over
}

TEST_F(ConfigPackagedFilesTest, PackagedSettingsFileHoldsEveryPublicKey) {
    auto cfg = configFor("release");
    cfg->loadConfig();
    EXPECT_FALSE(cfg->androidQQGroupKey().empty());
    EXPECT_FALSE(cfg->iOSQQGroupKey().empty());
    EXPECT_FALSE(cfg->QQGroupNum().empty());
    EXPECT_FALSE(cfg->wechatPublicNum().empty());
    EXPECT_EQ(cfg->getDefaultBankPassword(), ConfigMgr::kDefaultBankPassword);
    EXPECT_EQ(cfg->getReliefWealthSalt(), ConfigMgr::kDefaultReliefWealthSalt);
}

}  // namespace
