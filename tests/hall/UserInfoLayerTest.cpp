#include "hall/ui/UserInfoLayer.h"

#include <gtest/gtest.h>

#include "UserCentreFixture.h"
#include "engine/CheckBox.h"
#include "engine/ImageView.h"
#include "engine/Platform.h"
#include "hall/HallScreens.h"
#include "hall/config/AnalyticsEventIds.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigEnums.h"
#include "hall/config/HallConstants.h"
#include "hall/config/ServiceString.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/mgrs/HallEventType.h"
#include "hall/ui/ToastLayer.h"
#include "hall/ui/UserFaceLayer.h"
#include "hall/ui/WebViewLayer.h"
#include "native/AgentManager.h"
#include "native/AnalyticsMgr.h"
#include "native/AppDelegateBase.h"
#include "native/ConfigMgr.h"
#include "native/PlazaController.h"
#include "native/UserPlugin.h"

using hall::ClientString;
using hall::HallConstants;
using hall::UserInfoLayer;
using UD = hall::ServiceString::UserDefine;

namespace {

// Module paths under which the dialog asks the registry for other screens. A stub's node takes the
// part after the last dot as its name, so this one becomes "BindMobileLayer".
constexpr const char* kBind = "hall.uibehave_3.ui.BindMobileLayer";
constexpr const char* kUpgrade = "hall.uibehave_3.ui.UpGradeAccountLayer";
constexpr const char* kModifyPwd = "hall.uibehave_3.ui.ModifyPwdLayer";
constexpr const char* kRename = "hall.uibehave_3.ui.RenameLayer";
constexpr const char* kRecharge = "hall.uibehave_3.ui.RechargeScene";
constexpr const char* kExchange = "hall.uibehave_3.ui.ExchangeLayer";

class UserInfoLayerTest : public halltest::UserCentreFixture {
protected:
    void SetUp() override {
        UserCentreFixture::SetUp();
        stubScreens({kBind, kUpgrade, kModifyPwd, kRename, kRecharge, kExchange});
    }
    // Replaces the member that the lookup helpers search, so pointers fetched from an earlier
    // dialog do not belong to the new one.
    std::shared_ptr<UserInfoLayer> open() {
        layer = UserInfoLayer::create();
        scene->addChild(layer);
        run(0.3);
        return layer;
    }
    std::shared_ptr<engine::Node> w(const std::string& name) const { return find(layer, name); }
    std::shared_ptr<engine::Widget> widget(const std::string& name) const { return find<engine::Widget>(layer, name); }
    // Counts profile changes of any kind, without looking at the attribute; it stands for gender
    // changes because the tests using it alter nothing else.
    std::size_t genderChanges() const {
        std::size_t n = 0;
        for (const auto& call : native::theNativeControl->calls())
            if (call.name == "PlazaSession::SendModifyProfile") ++n;
        return n;
    }
    // Gives an empty string when nothing was sent, so a comparison with an expected argument fails
    // rather than reading a missing call.
    std::string lastProfileChange() const {
        auto call = native::theNativeControl->lastCall("PlazaSession::SendModifyProfile");
        return call && !call->args.empty() ? call->args[0] : "";
    }
    // Builds the "attribute=value" form in which the operation log keeps a profile change.
    static std::string genderArg(int gender) {
        return std::to_string(hall::ServiceString::UserAttr::USER_ATTR_GENDER) + "=" + std::to_string(gender);
    }
    // Looks among the scene's direct children, so a toast is found even after the dialog that
    // raised it has been removed.
    bool toasted(const std::string& text) const {
        for (const auto& child : scene->getChildren())
            if (auto toast = std::dynamic_pointer_cast<hall::ToastLayer>(child); toast && toast->text() == text) return true;
        return false;
    }
    // Sets the whole option word: bits from an earlier call do not remain, which lets a loop test
    // one bit at a time.
    void switchOptions(std::uint64_t bits) { native::theConfigMgr->SetSwitchOptions(bits); }

    // Holding the dialog here keeps it alive after it leaves the scene, so a test can still ask
    // for its parent and expect null.
    std::shared_ptr<UserInfoLayer> layer;
};

// The two boxes act as a pair: the selected one refuses touches, so it cannot be switched off by
// tapping it. A switch changes the local record at once, but sending waits for the exit. Unknown
// to female to male therefore gives a single message carrying male, and it is still sent although
// male was shown from the start, because the record began as unknown.
TEST_F(UserInfoLayerTest, AnUnsetGenderShowsMaleAndTwoSwitchesSendOneChangeAtExit) {
    me().SetGender(UD::GENDER_UNKNOWN);
    open();
    auto male = find<engine::CheckBox>(layer, "male_checkbox");
    auto female = find<engine::CheckBox>(layer, "female_checkbox");
    EXPECT_TRUE(male->isSelected());
    EXPECT_FALSE(male->isTouchEnabled());
    EXPECT_FALSE(female->isSelected());
    EXPECT_TRUE(female->isTouchEnabled());

    ASSERT_TRUE(engine::InputInjector::tapNode(*female));
    EXPECT_TRUE(female->isSelected());
    EXPECT_FALSE(female->isTouchEnabled());
    EXPECT_FALSE(male->isSelected());
    EXPECT_TRUE(male->isTouchEnabled());
    EXPECT_EQ(me().GetGenderType(), UD::GENDER_FEMALE);
    ASSERT_TRUE(engine::InputInjector::tapNode(*male));
    EXPECT_EQ(me().GetGenderType(), UD::GENDER_MALE);
    EXPECT_EQ(genderChanges(), 0u);  // nothing sent while the dialog is open

    ASSERT_TRUE(tap(layer, "close_btn"));
    run(0.5);
    EXPECT_EQ(layer->getParent(), nullptr);
    EXPECT_EQ(genderChanges(), 1u);
    EXPECT_EQ(lastProfileChange(), genderArg(UD::GENDER_MALE));
}

TEST_F(UserInfoLayerTest, LeavingThroughTheShopAlsoSendsTheGenderAndNothingWhenUnchanged) {
    me().SetGender(UD::GENDER_MALE);
    // The add buttons are hidden without this switch, and the test leaves through one of them.
    native::theConfigMgr->SetBoolConfig(hall::CONFIG_BOOL_SHOW_RECHARGE, true);
    open();
    ASSERT_TRUE(tap(layer, "female_checkbox"));
    ASSERT_TRUE(tap(layer, "add_diamond_btn"));
    EXPECT_EQ(layer->getParent(), nullptr);  // removed at once
    ASSERT_NE(lastOpened(kRecharge), nullptr);
    EXPECT_EQ(lastOpened(kRecharge)->args[0].toString(), "showDiamondPanel");
    // The shop hangs on the scene, not on the dialog, so it survives the dialog's removal. The
    // fixture keeps just a weak pointer to it, which makes the parent the one keeping the node
    // alive.
    EXPECT_EQ(lastOpened(kRecharge)->node.lock()->getParent(), scene.get());
    EXPECT_EQ(lastProfileChange(), genderArg(UD::GENDER_FEMALE));

    // The first half left the record at female and one change in the log. With the log emptied,
    // reopening and leaving without a switch must add nothing.
    native::theNativeControl->clearCalls();
    open();
    engine::InputInjector::pressBack();
    run(0.5);
    EXPECT_EQ(layer->getParent(), nullptr);
    EXPECT_EQ(genderChanges(), 0u);
}

// The user type picks the caption and the target screen; the edition affects visibility alone, and
// just for the normal user. The caption is checked on the hidden button too, while a null target
// skips the tap.
TEST_F(UserInfoLayerTest, AccountButtonFollowsTheUserTypeAndTheEdition) {
    struct Case {
        int userType;
        bool jiv;
        bool visible;
        const char* caption;
        const char* opens;
        const char* logged;
    } cases[] = {
        {UD::UT_GUEST, false, true, UserInfoLayer::kGuestCaption, kUpgrade, hall::ANALYTICS_EVENT_ID_UPGRADE_ACCOUNT},
        {UD::UT_NORMAL, false, true, UserInfoLayer::kAccountCaption, kModifyPwd, hall::ANALYTICS_EVENT_ID_MODIFY_PWD},
        {UD::UT_GUEST, true, true, UserInfoLayer::kGuestCaption, kUpgrade, hall::ANALYTICS_EVENT_ID_UPGRADE_ACCOUNT},
        {UD::UT_NORMAL, true, false, UserInfoLayer::kAccountCaption, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.userType) + (c.jiv ? " jiv" : ""));
        // Starts from a copy of the current sources so that replacing the app type leaves the
        // others in place.
        auto sources = hall::theConfigMgr->sources();
        sources.appType = [jiv = c.jiv]() -> std::optional<int> { return jiv ? HallConstants::APP_CLIENT_JIV : 0; };
        hall::theConfigMgr->setSources(sources);
        me().SetUserType(c.userType);
        open();
        auto button = w("update_account_btn");
        EXPECT_EQ(button->isVisible(), c.visible);
        EXPECT_EQ(find<engine::ImageView>(button, "label_img")->getRenderFile(), c.caption);
        if (c.opens) {
            // Two cases open the upgrade screen, so an entry left from the first could satisfy the
            // later one.
            opened.clear();
            ASSERT_TRUE(engine::InputInjector::tapNode(*button));
            ASSERT_NE(lastOpened(c.opens), nullptr);
            EXPECT_EQ(lastOpened(c.opens)->node.lock()->getParent(), layer.get());
            EXPECT_TRUE(native::theAnalyticsMgr->logged(c.logged));
        }
        layer->removeFromParent();
    }
}

TEST_F(UserInfoLayerTest, AGuestWhoUpgradedSeesThePasswordChangeAfterTheNextUpdate) {
    me().SetUserType(UD::UT_GUEST);
    open();
    // The record changes while the dialog is open; the event that follows makes the dialog read it
    // again. The caption and name are checked without stepping the clock, so the refresh has to
    // happen during the dispatch.
    me().SetUserType(UD::UT_NORMAL);
    me().SetNickname("Renamed");
    hall::theHallEventMgr->sendUiHandler(hall::HallEventType::EVENT_USER_UPDATE, hall::HubArgs{});
    EXPECT_EQ(find<engine::ImageView>(layer, "label_img")->getRenderFile(), UserInfoLayer::kAccountCaption);
    EXPECT_EQ(textOf(layer, "name_text"), "Renamed");
    ASSERT_TRUE(tap(layer, "update_account_btn"));
    EXPECT_NE(lastOpened(kModifyPwd), nullptr);
    EXPECT_EQ(lastOpened(kUpgrade), nullptr);
}

// Each case sets one bit and checks the full widget list, so a bit that hides too much fails as
// well as one that hides too little. The phone binding bit, for example, must hide both its button
// and the phone row and leave the other five visible.
TEST_F(UserInfoLayerTest, SwitchBitsHideTheirWidgets) {
    struct Case {
        unsigned bit;
        std::vector<const char*> hidden;
    } cases[] = {
        {HallConstants::SWITCH_OPT_DIAMOND_HIDE, {"diamond_bg"}},
        {HallConstants::SWITCH_OPT_TICKET_HIDE, {"ticket_bg"}},
        {HallConstants::SWITCH_OPT_ANTI_ADDITION_HIDE, {"anti_addiction_btn"}},
        {HallConstants::SWITCH_OPT_BIND_PHONE_HIDE, {"bind_mobile_btn", "phone_bg"}},
        {HallConstants::SWITCH_OPT_MDF_PW_UPGRADE_ACC_HIDE, {"update_account_btn"}},
        {HallConstants::SWITCH_OPT_RENAMW_HIDE, {"rename_btn"}},
    };
    const char* all[] = {"diamond_bg", "ticket_bg", "anti_addiction_btn", "bind_mobile_btn", "phone_bg",
                         "update_account_btn", "rename_btn"};
    native::theConfigMgr->SetBoolConfig(hall::CONFIG_BOOL_SHOW_RECHARGE, false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bit);
        switchOptions(c.bit);
        open();
        for (const char* name : all) {
            // Compares the names as text, since comparing the character pointers would depend on
            // how the literals are stored.
            bool hidden = std::find_if(c.hidden.begin(), c.hidden.end(), [&](const char* h) { return std::string(h) == name; }) !=
                          c.hidden.end();
            EXPECT_EQ(w(name)->isVisible(), !hidden) << name;
        }
        // Without the recharge switch the three add buttons stay hidden.
        EXPECT_FALSE(w("add_wealth_btn")->isVisible());
        layer->removeFromParent();
    }
}

TEST_F(UserInfoLayerTest, TheBindingButtonTakesTheIdentityButtonsPlaceWhenThatIsHidden) {
    open();
    // Measured while both buttons are shown; the second dialog is compared with this position once
    // the identity button is hidden.
    auto identityAt = w("anti_addiction_btn")->getPosition();
    EXPECT_NE(w("bind_mobile_btn")->getPosition(), identityAt);
    layer->removeFromParent();
    switchOptions(HallConstants::SWITCH_OPT_ANTI_ADDITION_HIDE);
    open();
    EXPECT_EQ(w("bind_mobile_btn")->getPosition(), identityAt);
    EXPECT_TRUE(w("bind_mobile_btn")->isVisible());
}

TEST_F(UserInfoLayerTest, IdentityButtonOnlyForUnauthorisedAndWeChatLoginLocksTheProfile) {
    me().SetGuardianType(UD::GUARDIAN_TYPE_ADULT);
    me().SetFirstLogin(true);
    open();
    EXPECT_FALSE(widget("anti_addiction_btn")->isEnabled());
    EXPECT_TRUE(widget("rename_btn")->isEnabled());
    EXPECT_TRUE(w("setting_icon")->isVisible());
    EXPECT_TRUE(widget("head_img")->isTouchEnabled());
    EXPECT_TRUE(w("new_img")->isVisible());
    layer->removeFromParent();

    // The WeChat case is set up from the platform, a user plugin and the login type together. The
    // last part of the test changes the platform alone, which is enough to unlock renaming again.
    engine::Platform::instance().setTargetPlatform(engine::TargetPlatform::Android);
    native::theAgentManager->setUserPlugin(std::make_shared<native::UserPlugin>());
    native::thePlazaController->setLoginType(hall::ServiceString::GlobalDef::LOGIN_T_THIRD_PLATFORM);
    me().SetGuardianType(UD::GUARDIAN_TYPE_NOT_AUTHORIZED);
    open();
    EXPECT_TRUE(widget("anti_addiction_btn")->isEnabled());
    EXPECT_FALSE(widget("rename_btn")->isEnabled());
    EXPECT_FALSE(w("setting_icon")->isVisible());
    EXPECT_FALSE(widget("head_img")->isTouchEnabled());
    layer->removeFromParent();

    // The same login on Windows is no WeChat login.
    engine::Platform::instance().setTargetPlatform(engine::TargetPlatform::Windows);
    open();
    EXPECT_TRUE(widget("rename_btn")->isEnabled());
}

TEST_F(UserInfoLayerTest, PhoneTextShowsUnboundBoundOrTheNumberFetchedOnce) {
    useWebApi();
    me().SetBindMobile(false);
    open();
    EXPECT_EQ(textOf(layer, "phone_text"), ClientString::STRING_UNBOUND);
    layer->removeFromParent();
    EXPECT_EQ(hitsOf("/v2/User/UserBindMobile"), 0u);

    // Bound, number not known yet: a failed request keeps the bound text.
    me().SetBindMobile(true);
    server.answer("GET", "/v2/User/UserBindMobile", {500, ""});
    open();
    EXPECT_EQ(textOf(layer, "phone_text"), ClientString::STRING_BINDED);
    // Waiting for the hit shows merely that the request arrived. The extra 0.2 seconds give the
    // failed answer time to be delivered, so the text is checked after it could have done harm.
    settle([&] { return hitsOf("/v2/User/UserBindMobile") == 1; });
    run(0.2);
    EXPECT_EQ(textOf(layer, "phone_text"), ClientString::STRING_BINDED);
    layer->removeFromParent();

    server.answer("GET", "/v2/User/UserBindMobile", {200, R"({"IsSuccess":true,"MobileNum":"13800001111"})"});
    // Built by hand because open() steps the clock, and the answer might then arrive before the
    // bound text could be seen.
    layer = UserInfoLayer::create();
    scene->addChild(layer);
    EXPECT_EQ(textOf(layer, "phone_text"), ClientString::STRING_BINDED);
    settle([&] { return textOf(layer, "phone_text") == "13800001111"; });
    EXPECT_EQ(textOf(layer, "phone_text"), "13800001111");
    EXPECT_EQ(hall::theHallDataMgr->mobilePhone, "13800001111");
    layer->removeFromParent();

    // Stored: shown at once, not asked again.
    open();
    EXPECT_EQ(textOf(layer, "phone_text"), "13800001111");
    run(0.5);
    // One failed request and one successful one make two; the last opening used the stored number
    // and added none.
    EXPECT_EQ(hitsOf("/v2/User/UserBindMobile"), 2u);
}

TEST_F(UserInfoLayerTest, ProfileTextsAndButtonsLeadWhereTheyShould) {
    me().SetWealth(123456789);
    me().SetDiamond(42);
    me().SetAwardTicket(7);
    me().SetBindMobile(true);
    // With the number already stored, the bound user needs no request, and this test sets up no
    // web API.
    hall::theHallDataMgr->mobilePhone = "13900002222";
    native::theConfigMgr->SetBoolConfig(hall::CONFIG_BOOL_SHOW_RECHARGE, true);
    open();
    EXPECT_EQ(textOf(layer, "id_text"), "80017");
    EXPECT_EQ(textOf(layer, "wealth_text"), "123456789");
    EXPECT_EQ(textOf(layer, "diamond_text"), "42");
    EXPECT_EQ(textOf(layer, "ticket_text"), "7");
    EXPECT_EQ(textOf(layer, "name_text"), "Lucky");

    ASSERT_TRUE(tap(layer, "copy_id_btn"));
    EXPECT_EQ(native::theAppDelegateBase->clipboard(), "80017");
    EXPECT_TRUE(toasted(ClientString::STRING_COPY_RIGHT));

    ASSERT_TRUE(tap(layer, "bind_mobile_btn"));
    EXPECT_TRUE(toasted(ClientString::STRING_BINDED_MOBILE));
    EXPECT_EQ(lastOpened(kBind), nullptr);
    // No update event follows, so the button has to read the binding state from the record at the
    // moment of the tap.
    me().SetBindMobile(false);
    ASSERT_TRUE(tap(layer, "bind_mobile_btn"));
    ASSERT_NE(lastOpened(kBind), nullptr);
    EXPECT_EQ(lastOpened(kBind)->node.lock()->getParent(), layer.get());
    EXPECT_TRUE(lastOpened(kBind)->args.empty());

    ASSERT_TRUE(tap(layer, "rename_btn"));
    // Renaming opens on the scene, whereas the binding screen above was added to the dialog
    // itself.
    EXPECT_EQ(lastOpened(kRename)->node.lock()->getParent(), scene.get());
    EXPECT_TRUE(native::theAnalyticsMgr->logged(hall::ANALYTICS_EVENT_ID_RENAME_BTN_CLICKED));

    ASSERT_TRUE(tap(layer, "head_img"));
    bool faces = false;
    // The avatar picker is a child of this dialog, so both are open when the back key is pressed
    // below.
    for (const auto& child : layer->getChildren()) faces = faces || std::dynamic_pointer_cast<hall::UserFaceLayer>(child);
    EXPECT_TRUE(faces);
    run(0.3);
    engine::InputInjector::pressBack();  // the back key reaches the avatar dialog only
    run(0.5);
    EXPECT_EQ(layer->getParent(), scene.get());

    // This button leaves the dialog for the exchange screen, so it comes last; the removal is
    // checked without stepping the clock.
    ASSERT_TRUE(tap(layer, "add_ticket_btn"));
    ASSERT_NE(lastOpened(kExchange), nullptr);
    EXPECT_EQ(lastOpened(kExchange)->args[0].toString(), "showWithAward");
    EXPECT_EQ(layer->getParent(), nullptr);
}

TEST_F(UserInfoLayerTest, IdentityPageOpensInTheAppOrTheDesktopDialogWithTheSessionFilledIn) {
    me().SetSessionKey("K3y");
    engine::Platform::instance().setTargetPlatform(engine::TargetPlatform::Android);
    open();
    ASSERT_TRUE(tap(layer, "anti_addiction_btn"));
    std::shared_ptr<hall::WebViewLayer> web;
    for (const auto& child : layer->getChildren())
        if (auto page = std::dynamic_pointer_cast<hall::WebViewLayer>(child)) web = page;
    ASSERT_TRUE(web);
    ASSERT_TRUE(web->url());
    // Searching for part of the address leaves the host open and pins the path, the user id and
    // the session key.
    EXPECT_NE(web->url()->find("/user/IdCardBind/mobile?Uid=80017&Key=K3y"), std::string::npos);
    EXPECT_TRUE(native::theAnalyticsMgr->logged(hall::ANALYTICS_EVENT_ID_ANTI_ADDICTION));
    layer->removeFromParent();

    engine::Platform::instance().setTargetPlatform(engine::TargetPlatform::Windows);
    open();
    ASSERT_TRUE(tap(layer, "anti_addiction_btn"));
    // On Windows the page goes to a native dialog instead of a child layer, so the address is read
    // from the operation log.
    auto call = native::theNativeControl->lastCall("AppDelegateBase::openWebDlg");
    ASSERT_TRUE(call);
    EXPECT_NE(call->args[0].find("/user/IdCardBind/mobile?Uid=80017&Key=K3y"), std::string::npos);
    EXPECT_EQ(call->args[1], std::to_string(native::WUIWEBDLG_TYPE_NONE));
}

TEST_F(UserInfoLayerTest, OnlyThePlayersOwnCustomFaceReloadsTheHead) {
    me().SetCustomFace("cf-1");
    open();
    auto loads = [] { return native::theNativeControl->callCount("AppDelegateBase::loadFace"); };
    // Taken after opening, because building the dialog may load the head itself; the checks then
    // count just what the events add.
    const auto before = loads();
    hall::theHallEventMgr->sendUiHandler(hall::HallEventType::EVENT_CUSTOM_FACE_DOWNLOADED, hall::HubArgs{"cf-other"});
    EXPECT_EQ(loads(), before);
    hall::theHallEventMgr->sendUiHandler(hall::HallEventType::EVENT_CUSTOM_FACE_DOWNLOADED, hall::HubArgs{"cf-1"});
    EXPECT_EQ(loads(), before + 1);
}

TEST_F(UserInfoLayerTest, RegisteredUnderItsModulePath) {
    // The fixture's SetUp registered stubs under the same paths, and they would otherwise make the
    // path checks at the end pass by themselves.
    hall::ScreenRegistry::instance().clear();  // no stand-ins: the real screens only
    hall::HallScreens::registerAll();
    auto screen = std::dynamic_pointer_cast<UserInfoLayer>(hall::ScreenRegistry::instance().create(UserInfoLayer::kModulePath));
    ASSERT_TRUE(screen);
    EXPECT_FALSE(screen->packageShown());
    // The same path with this argument opens on the package panel and hides the profile panel, so
    // one registration serves both views.
    auto package = std::dynamic_pointer_cast<UserInfoLayer>(
        hall::ScreenRegistry::instance().create(UserInfoLayer::kModulePath, {"showPackagePage"}));
    ASSERT_TRUE(package);
    EXPECT_TRUE(package->packageShown());
    EXPECT_TRUE(find(package, "packet_panel")->isVisible());
    EXPECT_FALSE(find(package, "userinfo_panel")->isVisible());
    EXPECT_TRUE(std::dynamic_pointer_cast<hall::UserFaceLayer>(hall::ScreenRegistry::instance().create(hall::UserFaceLayer::kModulePath)));
    // The account screens this dialog opens answer to the paths it uses.
    for (const char* path : {kBind, kUpgrade, kModifyPwd, kRename}) EXPECT_TRUE(hall::ScreenRegistry::instance().has(path)) << path;
}

}  // namespace
