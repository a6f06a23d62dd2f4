#include "hall/ui/UserPackageTab.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "UserCentreFixture.h"
#include "engine/FileUtils.h"
#include "engine/ImageView.h"
#include "engine/TextAtlas.h"
#include "engine/WallClock.h"
#include "hall/config/AnalyticsEventIds.h"
#include "hall/config/ClientString.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/mgrs/HallEventType.h"
#include "hall/ui/ToastLayer.h"
#include "hall/ui/UserInfoLayer.h"
#include "native/AnalyticsMgr.h"
#include "native/ObjectMgr.h"
#include "native/WaitingLayer.h"

using hall::ClientString;
using hall::UserInfoLayer;
using hall::UserPackageTab;
using json = nlohmann::json;

namespace {

constexpr const char* kPrizeDetail = "hall.uibehave_3.ui.PrizeDetailLayer";
constexpr const char* kAddressee = "hall.uibehave_3.ui.AddresseeInfoLayer";
constexpr const char* kBindTip = "hall.uibehave_3.ui.BindTipLayer";
constexpr const char* kBind = "hall.uibehave_3.ui.BindMobileLayer";
constexpr const char* kHorn = "hall.uibehave_3.ui.PlazaMeaasgeLayer";
constexpr const char* kRename = "hall.uibehave_3.ui.RenameLayer";
constexpr const char* kList = "/v2/Prize/MyPrizeList";
constexpr const char* kDetail = "/v2/Prize/PrizeDetail";
constexpr const char* kExchange = "/v2/Prize/PrizeExchange";
constexpr std::int64_t kNow = 1'700'000'000;

// Page `page` of a player's `total` prizes, 20 to a page.
std::string page(int total, int page, int type = 3, int templateId = 1) {
    json items = json::array();
    for (int k = (page - 1) * 20; k < std::min(total, page * 20); ++k)
        items.push_back({{"PrizeId", 1000 + k}, {"PrizeTemplateId", templateId}, {"PrizeNum", 1}, {"PrizeType", type}});
    return json{{"IsSuccess", true}, {"TotalNum", total}, {"CurrentPageIndex", page}, {"Items", items}}.dump();
}

class UserPackageTabTest : public halltest::UserCentreFixture {
protected:
    void SetUp() override {
        UserCentreFixture::SetUp();
        engine::WallClock::instance().set(static_cast<double>(kNow));
        stubScreens({kPrizeDetail, kAddressee, kBindTip, kBind, kHorn, kRename});
        useWebApi();
        server.answer("POST", kDetail,
                      {200, json{{"IsSuccess", true}, {"PrizeName", "Cup"}, {"PrizeNum", 2}, {"PrizeDetail", "A cup"},
                                 {"ExpireTime", kNow + 86400}}.dump()});
    }
    void TearDown() override {
        engine::WallClock::reset();
        UserCentreFixture::TearDown();
    }

    // Opens the user centre on its package tab and waits for prize page 1.
    UserPackageTab& openPackage(const std::string& firstPage) {
        mark_ = server.hits().size();
        server.answer("POST", kList, {200, firstPage});
        layer = UserInfoLayer::create();
        scene->addChild(layer);
        run(0.3);
        layer->showPackagePage();
        settle([&] { return hall::theHallDataMgr->CurPageIndex.has_value(); });
        return layer->packageTab();
    }
    UserPackageTab& tab() { return layer->packageTab(); }
    std::size_t cells() { return tab().list()->getChildren().size(); }
    std::shared_ptr<engine::Node> cell(std::size_t i) { return tab().list()->getChildren().at(i); }
    bool marked(std::size_t i) { return find(cell(i), "item_select")->isVisible(); }
    std::shared_ptr<engine::Node> details(const char* name) { return find(find(layer, "details_panel"), name); }
    std::string detailText(const char* name) {
        auto node = details(name);
        if (auto atlas = std::dynamic_pointer_cast<engine::TextAtlas>(node)) return atlas->getString();
        return textOf(find(layer, "details_panel"), name);
    }
    // The list reports that it was scrolled to the bottom; waits for any page asked.
    void scrollToBottom() {
        tab().onListEvent(engine::ScrollView::EventType::ScrollToBottom);
        settle([&] { return !tab().fetchingPage(); });
    }
    // Hits of this path since the last opening.
    std::vector<testsupport::HttpRequestTestServer::Hit> hitsSince(const std::string& path) const {
        auto all = server.hits();
        std::vector<testsupport::HttpRequestTestServer::Hit> out;
        for (std::size_t i = mark_; i < all.size(); ++i)
            if (all[i].path == path) out.push_back(all[i]);
        return out;
    }
    std::vector<std::string> pagesAsked() const {
        std::vector<std::string> pages;
        for (const auto& hit : hitsSince(kList)) pages.push_back(hit.body.substr(hit.body.find("PageIndex="), 23));
        return pages;
    }
    bool toasted(const std::string& text) const {
        for (const auto& child : scene->getChildren())
            if (auto toast = std::dynamic_pointer_cast<hall::ToastLayer>(child); toast && toast->text() == text) return true;
        return false;
    }
    void addItem(int id, const char* name, bool canUse, std::int64_t count, std::int64_t expires = 0) {
        native::ItemPrototype proto;
        proto.itemId = id;
        proto.imageId = id;
        proto.name = name;
        proto.intro = std::string(name) + " intro";
        proto.canUse = canUse;
        native::theObjectMgr->AddItemPrototype(proto);
        me().SetItem({id, count, expires});
    }

    std::shared_ptr<UserInfoLayer> layer;
    std::size_t mark_ = 0;
};

TEST_F(UserPackageTabTest, PrizesComeTwentyToAPageAndNoPageBeyondTheTotalIsAsked) {
    struct Case {
        int total;
        std::vector<std::string> pages;
    } cases[] = {
        {0, {"PageIndex=1&PageSize=20"}},
        {20, {"PageIndex=1&PageSize=20"}},
        {21, {"PageIndex=1&PageSize=20", "PageIndex=2&PageSize=20"}},
        {45, {"PageIndex=1&PageSize=20", "PageIndex=2&PageSize=20", "PageIndex=3&PageSize=20"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.total);
        TearDown();
        SetUp();
        openPackage(page(c.total, 1));
        EXPECT_EQ(cells(), static_cast<std::size_t>(std::min(c.total, 20)));
        EXPECT_EQ(hall::theHallDataMgr->TotalPageIndex, (c.total + 19) / 20);
        for (int p = 2; p <= 4; ++p) {
            server.answer("POST", kList, {200, page(c.total, p)});
            scrollToBottom();
        }
        EXPECT_EQ(pagesAsked(), c.pages);
        EXPECT_EQ(cells(), static_cast<std::size_t>(c.total));
        EXPECT_EQ(find(layer, "tip_text")->isVisible(), c.total == 0);
        EXPECT_EQ(tab().list()->isVisible(), c.total > 0);
        if (c.total > 0) {
            // No owned item: the first prize of each page that came is selected, unmarked.
            EXPECT_EQ(tab().prizeItem().value("PrizeId", 0), 1000 + 20 * static_cast<int>(c.pages.size() - 1));
            settle([&] { return detailText("name_text") == "Cup"; });
            EXPECT_EQ(detailText("name_text"), "Cup");
            EXPECT_FALSE(marked(0));
        }
        layer->removeFromParent();
    }
}

TEST_F(UserPackageTabTest, AFailedFurtherPageIsAskedForAgainOnTheNextScroll) {
    openPackage(page(45, 1));
    server.answer("POST", kList, {500, ""});
    scrollToBottom();
    EXPECT_EQ(cells(), 20u);
    EXPECT_EQ(hall::theHallDataMgr->CurPageIndex, 1);

    server.answer("POST", kList, {200, R"({"IsSuccess":false,"Message":"busy"})"});
    scrollToBottom();
    EXPECT_EQ(cells(), 20u);

    server.answer("POST", kList, {200, page(45, 2)});
    scrollToBottom();
    EXPECT_EQ(cells(), 40u);
    EXPECT_EQ(hall::theHallDataMgr->BefPageIndex, 1);
    EXPECT_EQ(hall::theHallDataMgr->CurPageIndex, 2);
    EXPECT_EQ(pagesAsked().size(), 4u);
}

TEST_F(UserPackageTabTest, DraggingTheListToItsBottomFetchesTheNextPage) {
    openPackage(page(45, 1));
    server.answer("POST", kList, {200, page(45, 2)});
    auto from = engine::InputInjector::centreOf(*tab().list());
    engine::InputInjector::drag(from, {from.x, from.y + 300});
    settle([&] { return cells() == 40u; });
    EXPECT_EQ(cells(), 40u);
}

TEST_F(UserPackageTabTest, OwnedItemsComeFirstWithTheFirstSelectedAndMarked) {
    addItem(27, "Rename card", true, 2);
    addItem(2, "Big horn", true, 5);
    addItem(5, "Lucky charm", false, 9, kNow + 3 * 86400 + 3600);
    openPackage(page(1, 1));
    settle([&] { return cells() == 4u; });
    ASSERT_EQ(cells(), 4u);
    EXPECT_EQ(tab().itemCount(), 3);
    // Prototype order by id: horn, charm, rename card; then the prize.
    EXPECT_EQ(find<engine::TextAtlas>(cell(0), "item_number")->getString(), "/5");
    EXPECT_EQ(find<engine::TextAtlas>(cell(1), "item_number")->getString(), "/1");  // time-limited
    EXPECT_EQ(find<engine::TextAtlas>(cell(2), "item_number")->getString(), "/2");
    EXPECT_TRUE(marked(0));
    EXPECT_FALSE(marked(3));
    EXPECT_EQ(detailText("name_text"), "Big horn");
    EXPECT_TRUE(hitsSince(kDetail).empty());  // the prize is not selected

    ASSERT_TRUE(engine::InputInjector::tapNode(*cell(1)));
    EXPECT_TRUE(marked(1));
    EXPECT_FALSE(marked(0));
    EXPECT_EQ(detailText("name_text"), "Lucky charm");
    EXPECT_EQ(detailText("item_desc"), "Lucky charm intro");
    EXPECT_EQ(detailText("number_image"), "1");
    EXPECT_TRUE(details("item_time")->isVisible());
    EXPECT_EQ(detailText("item_time"), "4天后过期");
    EXPECT_FALSE(details("use_btn")->isVisible());
    ASSERT_EQ(tab().packageInfoList().size(), 3u);
    EXPECT_EQ(tab().packageInfoList()[1].itemTimeExpired, kNow + 3 * 86400 + 3600);
}

TEST_F(UserPackageTabTest, UsingAnItemOpensItsScreenAndClosesTheUserCentre) {
    struct Case {
        int id;
        const char* opens;
    } cases[] = {{2, kHorn}, {27, kRename}, {9, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        TearDown();
        SetUp();
        addItem(c.id, "Thing", true, 1);
        openPackage(page(0, 1));
        ASSERT_TRUE(details("use_btn")->isVisible());
        ASSERT_TRUE(engine::InputInjector::tapNode(*details("use_btn")));
        run(0.5);
        EXPECT_EQ(layer->getParent(), nullptr);
        if (c.opens) {
            ASSERT_NE(lastOpened(c.opens), nullptr);
            EXPECT_EQ(lastOpened(c.opens)->node.lock()->getParent(), scene.get());
        } else {
            EXPECT_TRUE(opened.empty());
        }
        EXPECT_EQ(native::theAnalyticsMgr->logged(hall::ANALYTICS_EVENT_ID_RENAME_BTN_CLICKED), c.id == 27);
    }
}

TEST_F(UserPackageTabTest, ClaimsGoByPrizeTypeWithTheBindingFirstForGoodsAndPhoneCredit) {
    struct Case {
        int type;
        bool bound;
        const char* opens;  // as a child of the user centre
        const char* mode;
    } cases[] = {
        {0, true, kAddressee, "showWithPrize"},
        {0, false, kAddressee, "showWithPrize"},
        {5, true, kBindTip, "showConfirmPanel"},
        {5, false, kBindTip, "showConfirmPanel"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + (c.bound ? " bound" : " unbound"));
        TearDown();
        SetUp();
        me().SetBindMobile(c.bound);
        openPackage(page(1, 1, c.type));
        settle([&] { return tab().awardType().has_value(); });
        // What the prize's details dialog keeps before its exchange button.
        hall::theHallDataMgr->PrizeId = 1000;
        hall::theHallDataMgr->PrizeDetail = {{"PrizeName", "Cup"}, {"PrizeNum", 2}};
        hall::theHallEventMgr->sendUiHandler(hall::HallEventType::EVENT_EXCHANGE_PRIZE_DETAIL_EXCHANGE_BTN_CLICKED,
                                             hall::HubArgs{});
        if (!c.bound) {
            ASSERT_NE(lastOpened(kBind), nullptr);
            EXPECT_TRUE(lastOpened(kBind)->args[0].toBool());  // exchange mode
            EXPECT_EQ(lastOpened(kBind)->node.lock()->getParent(), scene.get());
            EXPECT_EQ(lastOpened(c.opens), nullptr);
            EXPECT_TRUE(tab().claimWaitsForBinding());
            hall::theHallEventMgr->sendUiHandler(hall::HallEventType::EVENT_BINGD_MOBILE_SUCCESS, hall::HubArgs{});
            EXPECT_FALSE(hall::theHallEventMgr->isRegistered(layer->getLifetimeToken(),
                                                             hall::HallEventType::EVENT_BINGD_MOBILE_SUCCESS));
        } else {
            EXPECT_EQ(lastOpened(kBind), nullptr);
        }
        const auto* claim = lastOpened(c.opens);
        ASSERT_NE(claim, nullptr);
        EXPECT_EQ(claim->node.lock()->getParent(), layer.get());
        EXPECT_EQ(claim->args[claim->args.size() - 1].toString(), c.mode);
        EXPECT_EQ(claim->args[claim->args.size() - 2].toJson(), json(1000));
        if (c.type == 5) {
            EXPECT_EQ(claim->args[0].toJson().value("PrizeName", ""), "Cup");
        }
        EXPECT_TRUE(hitsSince(kExchange).empty());
    }
}

TEST_F(UserPackageTabTest, OtherPrizesAreExchangedAtOnceAndOnlyOnceUntilTheAnswer) {
    for (bool refused : {true, false}) {
        SCOPED_TRACE(refused ? "refused" : "granted");
        TearDown();
        SetUp();
        openPackage(page(1, 1, 7));
        settle([&] { return tab().awardType().has_value(); });
        hall::theHallDataMgr->PrizeId = 1000;
        hall::theHallDataMgr->PrizeDetail = {{"PrizeName", "Cup"}};
        server.answer("POST", kExchange, {200, refused ? R"({"IsSuccess":false})" : R"({"IsSuccess":true})"});
        auto clicked = [] {
            hall::theHallEventMgr->sendUiHandler(hall::HallEventType::EVENT_EXCHANGE_PRIZE_DETAIL_EXCHANGE_BTN_CLICKED,
                                                 hall::HubArgs{});
        };
        clicked();
        clicked();
        settle([&] { return layer->getParent() == nullptr; });
        auto exchanges = hitsSince(kExchange);
        ASSERT_EQ(exchanges.size(), 1u);
        EXPECT_NE(exchanges[0].body.find("PrizeId=1000"), std::string::npos);
        EXPECT_EQ(layer->getParent(), nullptr);
        if (refused) {
            EXPECT_TRUE(toasted(ClientString::STRING_REQUEST_AWARD_FAID));
            EXPECT_EQ(lastOpened(kBindTip), nullptr);
        } else {
            EXPECT_TRUE(toasted(ClientString::STRING_EXCHANGE_SUCCEED));
            ASSERT_NE(lastOpened(kBindTip), nullptr);
            EXPECT_EQ(lastOpened(kBindTip)->args[2].toString(), "showSuccessPanel");
            EXPECT_EQ(lastOpened(kBindTip)->node.lock()->getParent(), scene.get());
        }
    }
}

TEST_F(UserPackageTabTest, PrizeIconsAreConfiguredRelativeResourcesOrTheDefault) {
    const std::string resources = folder_.root() + "/res";
    std::filesystem::create_directories(resources + "/prize/res");
    std::ofstream(resources + "/prize/res/prize_2.png") << "png";
    engine::FileUtils::instance().addSearchPath(resources, true);
    hall::theConfigMgr->_prizeJson = json::array({{{"prizeId", 1}, {"img", "../../etc/passwd"}},
                                                  {{"prizeId", 2}, {"img", "prize/res/prize_2.png"}},
                                                  {{"prizeId", 4}, {"img", "prize/res/missing.png"}}});
    struct Case {
        int templateId;
        const char* icon;
    } cases[] = {{1, UserPackageTab::kDefaultIcon},
                 {2, "prize/res/prize_2.png"},
                 {3, UserPackageTab::kDefaultIcon},
                 {4, UserPackageTab::kDefaultIcon}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.templateId);
        engine::Log::clear();
        openPackage(page(1, 1, 3, c.templateId));
        ASSERT_EQ(cells(), 1u);
        EXPECT_EQ(find<engine::ImageView>(cell(0), "icon_img")->getRenderFile(), c.icon);
        EXPECT_EQ(engine::Log::contains("icon path refused"), c.templateId == 1);
        layer->removeFromParent();
    }
}

TEST_F(UserPackageTabTest, APrizesDetailsFillThePanelAndItsButtonOpensTheDetailsDialog) {
    openPackage(page(2, 1));
    settle([&] { return details("use_btn")->isVisible(); });
    EXPECT_FALSE(native::WaitingLayer::isShowing());
    EXPECT_EQ(detailText("name_text"), "Cup");
    EXPECT_EQ(detailText("number_image"), "2");
    EXPECT_EQ(detailText("item_desc"), "A cup");
    EXPECT_EQ(detailText("item_time"), "1天后过期");
    EXPECT_EQ(tab().awardType(), 3);

    ASSERT_TRUE(engine::InputInjector::tapNode(*details("use_btn")));
    const auto* dialog = lastOpened(kPrizeDetail);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->node.lock()->getParent(), layer.get());
    EXPECT_EQ(dialog->args[0].toInt(), 1000);
    EXPECT_EQ(dialog->args[1].toJson(), json(1));

    // A refused detail leaves the panel as it was.
    server.answer("POST", kDetail, {200, R"({"IsSuccess":false})"});
    ASSERT_TRUE(engine::InputInjector::tapNode(*cell(1)));
    EXPECT_TRUE(marked(1));
    settle([&] { return !native::WaitingLayer::isShowing(); });
    EXPECT_EQ(detailText("name_text"), "Cup");
}

TEST_F(UserPackageTabTest, LeavingWhileAPrizesDetailsLoadTakesTheBusyOverlayDown) {
    server.answer("POST", kDetail, {200, R"({"IsSuccess":true,"PrizeName":"Cup"})", "application/json", 400});
    openPackage(page(1, 1));
    EXPECT_TRUE(native::WaitingLayer::isShowing());
    layer->removeFromParent();
    EXPECT_FALSE(native::WaitingLayer::isShowing());
}

TEST_F(UserPackageTabTest, APageAnsweredTwiceAddsItsPrizesOnce) {
    openPackage(page(3, 1));
    ASSERT_EQ(cells(), 3u);
    hall::theHallEventMgr->sendUiHandler(hall::HallEventType::EVENT_PRIZE_LIST, hall::HubArgs{true, json::parse(page(3, 1))});
    hall::theHallEventMgr->sendUiHandler(hall::HallEventType::EVENT_PRIZE_LIST_NEXT_LIST,
                                         hall::HubArgs{true, json::parse(page(45, 2))});
    EXPECT_EQ(cells(), 3u);
}

}  // namespace
