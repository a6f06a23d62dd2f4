// The login scene on a fresh app: the whole hall start-up over the native
// core's local world, a real loopback web server for the guest registration,
// and stand-ins for the dialogs the scene opens by module path.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "../engine/HttpRequestTestServer.h"
#include "../engine/TempWritableFolder.h"
#include "engine/Button.h"
#include "engine/Director.h"
#include "engine/InputInjector.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "engine/Platform.h"
#include "engine/Scene.h"
#include "engine/Timeline.h"
#include "engine/UserDefault.h"
#include "engine/WallClock.h"
#include "hall/HallGlobals.h"
#include "hall/HallInit.h"
#include "hall/HallScreens.h"
#include "hall/ScreenRegistry.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/HallConstants.h"
#include "hall/config/UserDefaultKeys.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/mgrs/HallEventType.h"
#include "hall/ui/LoginScene.h"
#include "hall/ui/ToastLayer.h"
#include "native/AccountInfo.h"
#include "native/AgentManager.h"
#include "native/AnalyticsMgr.h"
#include "native/AppDelegateBase.h"
#include "native/Capabilities.h"
#include "native/ConfigMgr.h"
#include "native/MessageBoxLayer.h"
#include "native/NativeContext.h"
#include "native/NativeControl.h"
#include "native/NativeDefine.h"
#include "native/NativeGlobals.h"
#include "native/PlazaController.h"
#include "native/WaitingLayer.h"

namespace {

namespace GD = native::GlobalDef;
using hall::HallConstants;
using hall::HallEventType;
using hall::LoginScene;
using json = nlohmann::json;
using Calls = std::vector<std::string>;

// SetUp pins the wall clock to this value, so expiry comparisons do not depend on when the test
// runs. The decision table uses kNow itself and kNow - 1 as the two sides of the expiry boundary.
constexpr std::int64_t kNow = 1798675200;  // a fixed "now" for token expiry

// Fixture that rebuilds the engine, native and hall state around a login scene. Tests prepare
// settings and saved accounts, put the scene on with enter(), drive it by taps, events or frames,
// and then compare the recorded native calls, the running scene and its direct children with what
// they expect. Two table tests call TearDown() and SetUp() themselves inside a loop, so both must
// stay repeatable on one fixture object.
class LoginSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::setEcho(false);
        engine::Director::reset();
        engine::Platform::reset();
        native::Capabilities::reset();
        engine::MainThreadQueue::instance().clear();
        engine::WallClock::instance().set(static_cast<double>(kNow));
        // Each case starts on an empty writable folder: no saved account, no key.
        std::filesystem::remove_all(folder_.writable());
        // remove_all deletes the folder itself as well as its contents, so it has to be made again
        // before anything is saved into it.
        std::filesystem::create_directories(folder_.writable());
        engine::UserDefault::reset();
        // Built before the lines below that go through native::theConfigMgr.
        native_ = std::make_unique<native::NativeContext>();
        server_ = std::make_unique<testsupport::HttpRequestTestServer>();
        // Points the API domain at the loopback server before the hall starts, so that guest
        // registrations end up in server_->hits().
        native::theConfigMgr->SetUrl(native::CONFIG_URL_API_DOMAIN, server_->base());
        hall::HallInit::run();
        hall::HallScreens::registerAll();
        registerStandIns();
        // An empty scene runs first, so the director has something to replace when a test brings
        // in the login scene. The 0.02 seconds after it make two frames, since one frame of 1/60
        // leaves about 0.0033 over.
        engine::Director::getInstance()->runWithScene(engine::Scene::create());
        run(0.02);
        // With this setting off, entering the scene may log in by itself, which the decision table
        // relies on. Tests about buttons turn it on to keep the automatic login away.
        config(native::CONFIG_BOOL_SHOW_LOGIN, false);
    }
    // Takes things down from the top: the scene and director first, then the hall globals, then
    // the native context and the server. The main-thread queue is cleared after the server has
    // gone, so work queued up to that point does not reach the next case.
    void TearDown() override {
        scene_.reset();
        engine::Director::reset();
        hall::resetHallGlobals();
        hall::resetTazuApi();
        native_.reset();
        server_.reset();
        engine::MainThreadQueue::instance().clear();
        engine::WallClock::reset();
        native::Capabilities::reset();
        engine::Platform::reset();
        // An empty function drops the handler that DesktopEditions installs. That handler refers
        // to a local variable of the test, which no longer exists once the test body returns.
        LoginScene::setProcessExit({});
        engine::Log::setEcho(true);
    }

    // Dialogs of other screens stand in as named nodes; the halls as scenes.
    void registerStandIns() {
        auto& registry = hall::ScreenRegistry::instance();
        for (const char* path : {LoginScene::kAgreementLayer, LoginScene::kAccountListLayer, LoginScene::kLoginLayer}) {
            registry.add(path, [this, path](const hall::HubArgs&) -> std::shared_ptr<engine::Node> {
                opened_.push_back(path);
                auto node = engine::Node::create();
                node->setName(path);
                return node;
            });
        }
        // This one returns a scene, not a plain node, because a successful login makes it the
        // running scene. Its name is what the last test compares.
        registry.add("hall.uibehave_3.ui.GameBoxHallScene", [](const hall::HubArgs&) -> std::shared_ptr<engine::Node> {
            auto scene = engine::Scene::create();
            scene->setName("GameBoxHallScene");
            return scene;
        });
    }

    // Advances the director in fixed frames of 1/60 second, so run(0.1) is six frames. The 1e-9
    // limit swallows the rounding left by repeated subtraction, which could otherwise add one more
    // frame.
    static void run(double seconds) {
        for (; seconds > 1e-9; seconds -= 1.0 / 60) engine::Director::getInstance()->step(1.0 / 60);
    }
    // Runs frames until done() holds, for answers that come over HTTP.
    static void runUntil(const std::function<bool()>& done) {
        // The limit is real time from the steady clock, because the engine's wall clock is pinned.
        // Reaching it is not reported here, so callers must check the outcome themselves.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(8);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            run(1.0 / 60);
            // Gives the server thread time to answer. With at least 2 ms per pass, eight seconds
            // allow at most about 4000 frames, or 67 seconds of scene time, so scene timers run
            // far ahead of real time.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // Six more frames let whatever the awaited change set off take effect before the caller
        // looks.
        run(0.1);
    }

    static void config(int id, bool on) { native::theConfigMgr->SetBoolConfig(id, on); }
    static void switches(std::uint64_t word) { native::theConfigMgr->SetSwitchOptions(word); }
    // Writes the stored agreement, not the box of a scene already built, so call it before the
    // scene is created.
    static void tick(bool on) { engine::UserDefault::getInstance()->setBoolForKey(hall::UserDefaultKeys::IS_AGREED, on); }
    static engine::UserDefault& store() { return *engine::UserDefault::getInstance(); }

    // Saves an account through the native config manager. The platform id is filled in for the
    // third-platform type alone and comes back as an argument of the expected setThirdPlatform
    // call. The default expiry of 0 lies far before kNow.
    static native::AccountInfo saveAccount(std::int64_t uid, int type, const std::string& token = "",
                                           std::int64_t expiry = 0) {
        native::AccountInfo a;
        a.userId = uid;
        a.userName = "user" + std::to_string(uid);
        a.loginType = type;
        a.accessToken = token;
        a.tokenExpireTime = expiry;
        if (type == GD::LOGIN_T_THIRD_PLATFORM) a.thirdPlatformId = "wx-local-0001";
        native::theConfigMgr->SaveAccount(a);
        return a;
    }
    // Writes the slot number as both the count and the last slot used, so slot 1 means one saved
    // number, kept under "mobile-1" and "mobile-token-1". The automatic mobile login is expected
    // when this token equals the one in the saved account.
    static void saveMobileSlot(int slot, const std::string& number, const std::string& token) {
        store().setIntegerForKey(hall::UserDefaultKeys::MOBILE_COUNT, slot);
        store().setIntegerForKey(hall::UserDefaultKeys::LAST_MOBILE_LOGIN, slot);
        store().setStringForKey("mobile-" + std::to_string(slot), number);
        store().setStringForKey("mobile-token-" + std::to_string(slot), token);
    }

    // Builds the scene and runs it; its entry runs at once, before any native
    // answer can arrive.
    void enter(bool switchAccount = false) {
        // The log is emptied before the scene is built, so calls() afterwards covers both
        // construction and entry. Calls made while a test prepares its case are left out.
        native::theNativeControl->clearCalls();
        scene_ = LoginScene::create(switchAccount);
        engine::Director::getInstance()->replaceScene(scene_);
        engine::Director::getInstance()->applyPendingSceneChanges();
    }

    // The native calls so far, as "Object::operation(arg,arg)".
    static Calls calls() {
        // Commas go between arguments, so a call without arguments reads "login()" and an empty
        // first argument leaves a leading comma. The *** in expected lines is already in the
        // recorded arguments; nothing is masked here.
        Calls out;
        for (const auto& call : native::theNativeControl->calls()) {
            std::string line = call.name + "(";
            for (std::size_t i = 0; i < call.args.size(); ++i) line += (i ? "," : "") + call.args[i];
            out.push_back(line + ")");
        }
        return out;
    }

    template <class T>
    std::shared_ptr<T> widget(const std::string& name) const {
        // Gives null both when no node has the name and when the node is of another type. The
        // search starts at scene_, not at the running scene, so it still looks in the login scene
        // after a hall has replaced it.
        return std::dynamic_pointer_cast<T>(hall::GameClientLibUtil::seekChildByName(scene_, name));
    }
    static std::shared_ptr<engine::Scene> running() {
        // Scene replacement is deferred by the director. Applying it first means callers see the
        // scene that a tap or event has just asked for.
        engine::Director::getInstance()->applyPendingSceneChanges();
        return engine::Director::getInstance()->getRunningScene();
    }
    static std::string toastText() {
        // Looks at direct children of the running scene and returns the first toast found. An
        // empty string stands for no toast.
        for (const auto& child : running()->getChildren())
            if (auto toast = std::dynamic_pointer_cast<hall::ToastLayer>(child)) return toast->text();
        return "";
    }
    static std::shared_ptr<native::MessageBoxLayer> messageBox() {
        // Null means no box is up, which tests use both to prove absence and to guard the calls
        // they then make on the box.
        for (const auto& child : running()->getChildren())
            if (auto box = std::dynamic_pointer_cast<native::MessageBoxLayer>(child)) return box;
        return nullptr;
    }
    bool onScene(const char* path) const {
        for (const auto& child : running()->getChildren())
            if (child->getName() == path) return true;
        return false;
    }
    // A missing node counts as a failed tap, so a test that asserts on the result stops there
    // instead of dereferencing null.
    static bool tap(const std::shared_ptr<engine::Node>& node) { return node && engine::InputInjector::tapNode(*node); }
    // Keeps the requests for guest registration and leaves out whatever else reached the server.
    std::vector<testsupport::HttpRequestTestServer::Hit> registrations() const {
        std::vector<testsupport::HttpRequestTestServer::Hit> found;
        for (const auto& hit : server_->hits())
            if (hit.path == "/v2/User/Guest2") found.push_back(hit);
        return found;
    }
    // Ids of the events recorded under the login page's label, in the order they were recorded, so
    // other pages' events cannot disturb the comparison.
    static std::vector<std::string> analytics() {
        std::vector<std::string> ids;
        for (const auto& e : native::theAnalyticsMgr->events())
            if (e.pageLabel == LoginScene::kPageLabel) ids.push_back(e.id);
        return ids;
    }

    // Declared first and therefore destroyed last, after the members that may still use the
    // folder.
    enginetest::TempWritableFolder folder_;
    std::unique_ptr<testsupport::HttpRequestTestServer> server_;
    std::unique_ptr<native::NativeContext> native_;
    std::shared_ptr<LoginScene> scene_;
    std::vector<std::string> opened_;
};

// --- automatic login --------------------------------------------------------------

TEST_F(LoginSceneTest, AutomaticLoginDecisionTable) {
    // These are the log lines the table shares. Connecting is logged with the login type, so the
    // type shows which route was taken. setUserInfoForPlugin closes the saved-account route and
    // also runs when no automatic login starts, but is absent from the mobile-token,
    // third-platform and channel routes.
    const std::string connectGuest = "PlazaController::connectPlaza(" + std::to_string(GD::LOGIN_T_GUEST) + ")";
    const std::string connectMobile = "PlazaController::connectPlaza(" + std::to_string(GD::LOGIN_T_MOBILE) + ")";
    const std::string connectThird = "PlazaController::connectPlaza(" + std::to_string(GD::LOGIN_T_THIRD_PLATFORM) + ")";
    const std::string thirdType = "PlazaController::setLoginType(" + std::to_string(GD::LOGIN_T_THIRD_PLATFORM) + ")";
    const std::string loginSaved = "PlazaController::loginPlaza(false)";
    const std::string plugin = "PlazaController::setUserInfoForPlugin()";
    // One row: given prepares accounts, plug-in and platform, the three flags set the stored tick,
    // the scene's mode and the login setting, and want is the exact call list in order.
    struct Case {
        const char* what;
        std::function<void()> given;
        bool ticked;
        bool switchAccount;
        bool showLogin;
        Calls want;
    };
    // The expiry rows fix the boundary. A token expiring at kNow still counts and goes to
    // setThirdPlatform and a connect, while one that ended at kNow - 1 sends the player to the
    // plug-in's own login. An unticked agreement or switch-account mode gives an empty list,
    // without even the plug-in call.
    const Case cases[] = {
        {"agreement unticked", [] { saveAccount(10001, GD::LOGIN_T_GUEST); }, false, false, false, {}},
        {"switch-account mode", [] { saveAccount(10001, GD::LOGIN_T_GUEST); }, true, true, false, {}},
        {"the player logs in himself", [] { saveAccount(10001, GD::LOGIN_T_GUEST); }, true, false, true, {plugin}},
        {"no saved account", [] {}, true, false, false, {plugin}},
        {"a saved account", [] { saveAccount(10001, GD::LOGIN_T_GUEST); }, true, false, false,
         {loginSaved, connectGuest, plugin}},
        {"mobile token of the last slot",
         [] {
             // Account and slot hold the same token, so the scene takes user id, token and phone
             // number from them before it logs in and connects.
             saveAccount(10002, GD::LOGIN_T_MOBILE, "tok-m");
             saveMobileSlot(1, "13800000002", "tok-m");
         },
         true, false, false,
         {"PlazaController::setLoginType(" + std::to_string(GD::LOGIN_T_MOBILE) + ")", "PlazaController::setUserId(10002)",
          "PlazaController::setAccessToken(***)", "PlazaController::setLoginMobilephoneNum(13800000002)", loginSaved,
          connectMobile}},
        {"mobile token differs from the slot's",
         [] {
             // Tokens that differ rule out the mobile-token route. The saved account is still used
             // through the general one, which ends with the plug-in call.
             saveAccount(10002, GD::LOGIN_T_MOBILE, "tok-m");
             saveMobileSlot(1, "13800000002", "tok-other");
         },
         true, false, false, {loginSaved, connectMobile, plugin}},
        {"mobile token without a saved slot", [] { saveAccount(10002, GD::LOGIN_T_MOBILE, "tok-m"); }, true, false,
         false, {loginSaved, connectMobile, plugin}},
        {"third-platform token expiring this second",
         [] { saveAccount(10003, GD::LOGIN_T_THIRD_PLATFORM, "wx-tok", kNow); }, true, false, false,
         {thirdType, "PlazaController::setThirdPlatform(10003,wx-local-0001,***,false)", connectThird}},
        {"third-platform token expired a second ago",
         [] { saveAccount(10003, GD::LOGIN_T_THIRD_PLATFORM, "wx-tok", kNow - 1); }, true, false, false,
         {thirdType, "UserPlugin::login()"}},
        {"third-platform account, the plug-in offers no third-platform login",
         [] {
             // The token is still good here, so the change of route comes from the plug-in's offer
             // alone.
             native::theAgentManager->getUserPlugin()->setThirdLoginOffered(false);
             saveAccount(10003, GD::LOGIN_T_THIRD_PLATFORM, "wx-tok", kNow);
         },
         true, false, false, {loginSaved, connectThird, plugin}},
        {"channel login on Android",
         [] {
             // Android together with a plug-in whose third-platform login is not known makes this
             // a channel login. Entry then makes no native call, although a guest account is saved
             // and the agreement is ticked.
             engine::Platform::instance().setTargetPlatform(engine::TargetPlatform::Android);
             native::theAgentManager->getUserPlugin()->setThirdLoginKnown(false);
             saveAccount(10001, GD::LOGIN_T_GUEST);
         },
         true, false, false, {}},
        {"third-platform account without a login plug-in",
         [] {
             // Without a plug-in object the third-platform account falls back to the general
             // saved-account route.
             native::theAgentManager->setUserPlugin(nullptr);
             saveAccount(10003, GD::LOGIN_T_THIRD_PLATFORM, "wx-tok", kNow);
         },
         true, false, false, {loginSaved, connectThird, plugin}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The test framework has already run SetUp once, so each pass first takes down what stands
        // and then builds anew. The framework's own TearDown closes the last case.
        TearDown();
        SetUp();
        // Must follow SetUp, which empties the folder and replaces the native objects that given
        // writes to.
        c.given();
        tick(c.ticked);
        config(native::CONFIG_BOOL_SHOW_LOGIN, c.showLogin);
        enter(c.switchAccount);
        // The whole list is compared, so an extra call or a changed order fails as well as a
        // missing one.
        EXPECT_EQ(calls(), c.want);
    }
}

TEST_F(LoginSceneTest, AnUntickedAgreementStopsTheAutomaticLoginWithAToastAndTheAgreement) {
    saveAccount(10001, GD::LOGIN_T_GUEST);
    tick(true);  // stored earlier, but the tick was taken away before entering
    // enter() is not used because the tick has to change between creating the scene and entering
    // it.
    scene_ = LoginScene::create();
    ASSERT_TRUE(scene_->isAgreementTicked());
    // Takes the tick away in the scene while the store still says true. The check on entry must go
    // by the box, not by the stored value.
    scene_->onAgreedLabelClicked();
    native::theNativeControl->clearCalls();
    engine::Director::getInstance()->replaceScene(scene_);
    // A step of zero seconds brings the scene in and runs a frame without moving time on.
    engine::Director::getInstance()->step(0);

    EXPECT_EQ(toastText(), hall::ClientString::STRING_MUST_CHECK_AGREEMENT_FIST);
    EXPECT_TRUE(onScene(LoginScene::kAgreementLayer));
    // The default of true makes this prove that false was really written; a missing key would read
    // as true and fail.
    EXPECT_FALSE(store().getBoolForKey(hall::UserDefaultKeys::IS_AGREED, true));
    EXPECT_TRUE(calls().empty());

    // Closing the agreement ticks the box; the next check passes and is stored.
    hall::theHallEventMgr->sendUiHandler(HallEventType::EVENT_USER_AGREED_AGREEMENT, hall::HubArgs{});
    // The event alone restores the tick. Storing it is left to checkUserAgreed(), as the next two
    // lines show.
    EXPECT_TRUE(scene_->isAgreementTicked());
    EXPECT_TRUE(scene_->checkUserAgreed());
    EXPECT_TRUE(store().getBoolForKey(hall::UserDefaultKeys::IS_AGREED, false));
}

TEST_F(LoginSceneTest, AgreementBarTogglesTheTickAndIsNotAskedForUnderTheChannelSwitch) {
    // Keeps the automatic login out of the way, so entry does not ask for the agreement. The store
    // is empty, so the box starts unticked.
    config(native::CONFIG_BOOL_SHOW_LOGIN, true);
    enter();
    ASSERT_FALSE(scene_->isAgreementTicked());
    // tip_1 and check_img both flip the box, here on and then off again, while tip_2 opens the
    // agreement text.
    EXPECT_TRUE(tap(widget<engine::Node>("tip_1")));
    EXPECT_TRUE(scene_->isAgreementTicked());
    EXPECT_TRUE(tap(widget<engine::Node>("check_img")));
    EXPECT_FALSE(scene_->isAgreementTicked());
    EXPECT_FALSE(store().getBoolForKey(hall::UserDefaultKeys::IS_AGREED, false)) << "nothing stored until a check";
    EXPECT_TRUE(tap(widget<engine::Node>("tip_2")));
    // An exact match also shows that entering the scene and flipping the box opened no dialog.
    EXPECT_EQ(opened_, (std::vector<std::string>{LoginScene::kAgreementLayer}));

    // With this switch the bar is hidden and the check passes although the box was left unticked
    // and nothing is stored.
    switches(HallConstants::SWITCH_OPT_CHANNEL_HIDE);
    enter();
    EXPECT_FALSE(widget<engine::Node>("bottom_bg")->isVisible());
    EXPECT_TRUE(scene_->checkUserAgreed());
    EXPECT_TRUE(toastText().empty());
}

// --- button layout ------------------------------------------------------------------------

TEST_F(LoginSceneTest, ButtonsTakeTheCentresOfEqualColumnsByCount) {
    // One row: the settings that decide which buttons count, and the x expected for the three
    // buttons. The value -1 doubles as the sign for a hidden button, so visibility is tested as x
    // >= 0.
    struct Case {
        const char* what;
        bool guest, govExamine, account, wechat, plugin;
        std::uint64_t switchWord;
        // Expected x of guest, account and third-platform buttons; -1 = hidden.
        float guestX, accountX, thirdX;
    };
    // Also the centre for a single button. Two buttons stand 341 to either side of it, at 341 and
    // 1023. Three use columns of 454: 227, 227 + 454 = 681 and 681 + 454 = 1135.
    const float layoutX = 682;
    // Counting and showing are separate. In the first row nothing counts, yet the account button
    // still appears at the centre. In the last row the account button is hidden but keeps its
    // column, so the other two stay at 227 and 1135 with a gap between them. Without a plug-in the
    // third-platform button does not count, and the layout is that of two.
    const Case cases[] = {
        {"no button counted", true, true, false, false, true, 0, -1, layoutX, -1},
        {"account only", false, false, true, false, true, 0, -1, 682, -1},
        {"guest only", true, false, false, false, true, 0, 682, -1, -1},
        {"guest and account", true, false, true, false, true, 0, 341, 1023, -1},
        {"all three", true, false, true, true, true, 0, 227, 681, 1135},
        {"weixin set but no plug-in", true, false, true, true, false, 0, 341, 1023, -1},
        {"both dialog pages hidden", true, false, true, true, true,
         HallConstants::SWITCH_OPT_ACCOUNT_LOGIN_HIDE | HallConstants::SWITCH_OPT_MOBILE_LOGIN_HIDE, 227, -1, 1135},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The fixture is not rebuilt between rows, so a pass must set every setting the row
        // depends on, the plug-in included, or the previous row's value would carry over.
        config(native::CONFIG_BOOL_SHOW_LOGIN, true);
        config(native::CONFIG_BOOL_SHOW_GUEST, c.guest);
        config(native::CONFIG_BOOL_GOVEXAMINE, c.govExamine);
        config(native::CONFIG_BOOL_SHOW_LOGIN_BTN, c.account);
        config(native::CONFIG_BOOL_SHOW_WECHAT, c.wechat);
        native::theAgentManager->setUserPlugin(c.plugin ? std::make_shared<native::UserPlugin>() : nullptr);
        switches(c.switchWord);
        enter();
        const std::pair<const char*, float> want[] = {
            {"guest_login_btn", c.guestX}, {"account_login_btn", c.accountX}, {"3rd_login_btn", c.thirdX}};
        for (const auto& [name, x] : want) {
            auto button = widget<engine::Button>(name);
            ASSERT_TRUE(button) << name;
            EXPECT_EQ(button->isVisible(), x >= 0) << name;
            if (x >= 0) {
                EXPECT_FLOAT_EQ(button->getPositionX(), x) << name;
                EXPECT_FLOAT_EQ(button->getPositionY(), 200) << name;
            }
        }
    }
}

TEST_F(LoginSceneTest, ChannelLoginCentresTheAccountButtonWhichLogsInThroughThePlugin) {
    engine::Platform::instance().setTargetPlatform(engine::TargetPlatform::Android);
    auto user = native::theAgentManager->getUserPlugin();
    // Together with the Android target above, this is what makes isChannelLogin() true.
    user->setThirdLoginKnown(false);
    tick(true);
    config(native::CONFIG_BOOL_SHOW_LOGIN, true);
    native::theNativeControl->clearCalls();
    scene_ = LoginScene::create();
    // Moved off its place before entry, so the 682 expected below must come from the scene's own
    // centring and not from the position it was loaded with.
    widget<engine::Node>("account_login_btn")->setPositionX(100);
    engine::Director::getInstance()->replaceScene(scene_);
    engine::Director::getInstance()->applyPendingSceneChanges();
    EXPECT_TRUE(scene_->isChannelLogin());
    EXPECT_TRUE(calls().empty()) << "no automatic login and nothing handed to the plug-in";
    EXPECT_FLOAT_EQ(widget<engine::Node>("account_login_btn")->getPositionX(), 682);
    EXPECT_TRUE(widget<engine::Node>("account_login_btn")->isVisible());
    EXPECT_FALSE(widget<engine::Node>("guest_login_btn")->isVisible());
    EXPECT_FALSE(widget<engine::Node>("3rd_login_btn")->isVisible());

    // The plug-in has no user yet, so the tap starts its login and puts up the waiting layer
    // instead of opening the login dialog.
    ASSERT_TRUE(tap(widget<engine::Node>("account_login_btn")));
    EXPECT_EQ(calls(), (Calls{"UserPlugin::login()"}));
    EXPECT_TRUE(native::WaitingLayer::isShowing());
    EXPECT_FALSE(onScene(LoginScene::kLoginLayer));
    native::WaitingLayer::show(false);
    // With a user already logged in at the plug-in, the same button skips the plug-in's login and
    // goes straight to the platform login.
    user->setLoggedIn(true);
    native::theNativeControl->clearCalls();
    ASSERT_TRUE(tap(widget<engine::Node>("account_login_btn")));
    EXPECT_EQ(calls(), (Calls{"AppDelegateBase::thirdPlatformLogin()"}));
}

TEST_F(LoginSceneTest, BackgroundIsTheHalfSpeedAnimationOrTheStillImage) {
    config(native::CONFIG_BOOL_SHOW_LOGIN, true);
    config(native::CONFIG_BOOL_SHOW_ANIMATION, true);
    enter();
    auto animated = widget<engine::Node>("bg_ani");
    ASSERT_TRUE(animated);
    // The animation is looked up as the action whose tag equals the node's own tag.
    auto timeline = std::dynamic_pointer_cast<engine::Timeline>(animated->getActionByTag(animated->getTag()));
    ASSERT_TRUE(timeline);
    EXPECT_TRUE(timeline->isPlaying());
    EXPECT_FLOAT_EQ(timeline->getTimeSpeed(), 0.5f);
    EXPECT_FALSE(widget<engine::Node>("bg_img")->isVisible());

    config(native::CONFIG_BOOL_SHOW_ANIMATION, false);
    // A new scene is built so that the changed setting is read again. The animation and the still
    // image swap their visibility.
    enter();
    EXPECT_FALSE(widget<engine::Node>("bg_ani")->isVisible());
    EXPECT_TRUE(widget<engine::Node>("bg_img")->isVisible());
}

TEST_F(LoginSceneTest, VersionsServiceButtonAndPresentBadge) {
    // Both versions are set before entry so that the labels the scene shows can contain them.
    native::theAppDelegateBase->setVersion("2.5.1");
    native::thePlazaController->getPlazaAppInfo()->appVersion = "7.0.3";
    switches(HallConstants::SWITCH_OPT_3RD_LOGIN_PRESENT);
    config(native::CONFIG_BOOL_SHOW_LOGIN, true);
    enter();
    EXPECT_EQ(widget<engine::Node>("app_version_text")->getDisplayText(), "App v2.5.1");
    EXPECT_EQ(widget<engine::Node>("res_version_text")->getDisplayText(), "Res v7.0.3");
    EXPECT_TRUE(widget<engine::Node>("service_btn")->isVisible());
    auto badge = widget<engine::Node>("register_present_img");
    ASSERT_TRUE(badge);
    // After 18 frames the badge should be tilted by about 10 degrees. The half-degree tolerance
    // allows for frame timing.
    run(0.3);
    EXPECT_NEAR(badge->getRotation(), 10, 0.5);

    // The call sets the whole word, so the present switch is repeated here. The badge is therefore
    // missing for another reason than its own switch being off.
    switches(HallConstants::SWITCH_OPT_LOGIN_SCENCE_SERVICE_HIDE | HallConstants::SWITCH_OPT_DIAMOND_HIDE |
             HallConstants::SWITCH_OPT_3RD_LOGIN_PRESENT);
    engine::Platform::instance().setTargetPlatform(engine::TargetPlatform::Windows);
    enter();
    // On Windows the label is a fixed text, and the "2.5.1" set above does not appear.
    EXPECT_EQ(widget<engine::Node>("app_version_text")->getDisplayText(), LoginScene::kWindowsAppVersion);
    EXPECT_FALSE(widget<engine::Node>("service_btn")->isVisible());
    EXPECT_FALSE(widget<engine::Node>("register_present_img"));
}

// --- guest ---------------------------------------------------------------------------------

TEST_F(LoginSceneTest, GuestWithAStoredSerialLogsInWithItAndAsksTheServerNothing) {
    store().setStringForKey(HallConstants::KEY_GUEST_SERIAL, "serial-kept");
    tick(true);
    config(native::CONFIG_BOOL_SHOW_LOGIN, true);
    enter();
    // Drops what entry itself logged, so the list below belongs to the tap.
    native::theNativeControl->clearCalls();
    ASSERT_TRUE(tap(widget<engine::Node>("guest_login_btn")));
    EXPECT_FALSE(messageBox()) << "the tip shows only while no serial is stored";
    EXPECT_EQ(calls(), (Calls{"PlazaController::setLoginType(" + std::to_string(GD::LOGIN_T_GUEST) + ")",
                              "PlazaController::setGuestSerialId(***)",
                              "PlazaController::connectPlaza(" + std::to_string(GD::LOGIN_T_GUEST) + ")"}));
    EXPECT_EQ(analytics(), (std::vector<std::string>{"guest_btn_clicked"}));
    // Thirty frames give the local world time to answer the connect and the scene time to change
    // to the hall.
    run(0.5);
    EXPECT_EQ(running()->getName(), "HallScene");
    EXPECT_TRUE(registrations().empty());
    // The call log masks the serial, so its value is checked on the controller instead.
    EXPECT_EQ(native::thePlazaController->getGuestSerialId(), "serial-kept");
}

TEST_F(LoginSceneTest, FirstGuestLoginRegistersTheDeviceAndFollowsTheAnswer) {
    // Read once before the loop and compared after later rebuilds, so the test counts on the
    // device id staying the same across them.
    const std::string device = native::theAppDelegateBase->getDeviceId();
    // One row: the server's answer and what should follow from it. An empty storedSerial means
    // that the login scene stays and no serial is saved. An empty toast skips the toast check and
    // does not assert that there was none.
    struct Case {
        const char* what;
        int status;
        std::string body;
        std::string storedSerial;  // "" = no login
        std::string toast;
        bool choice;
    };
    // One account with a serial logs in with that serial, and several open the choice list. A bare
    // user id makes the device id the serial: 20002 itself is not stored. Wrongly typed fields end
    // like a server error, so the numeric Message 7 is not shown, and a null serial counts as a
    // failure too.
    const Case cases[] = {
        {"one account", 200,
         R"({"IsSuccess":true,"UserInfos":[{"UserId":20001,"NickName":"a","LoginRight":1,"SerialId":"srv-serial"}]})",
         "srv-serial", "", false},
        {"several accounts", 200,
         R"({"IsSuccess":true,"UserInfos":[{"UserId":1,"SerialId":"s1"},{"UserId":2,"SerialId":"s2"}]})", "", "", true},
        {"a new user id only", 200, R"({"IsSuccess":true,"UserId":20002,"UserInfos":[]})", device, "", false},
        {"success without accounts", 200, R"({"IsSuccess":true})", "", hall::ClientString::STRING_GET_ACCOUNT_LIST_FAILED,
         false},
        {"refused with a message", 200, R"({"IsSuccess":false,"Message":"设备已停用"})", "", "设备已停用", false},
        {"server error", 500, "oops", "", hall::ClientString::STRING_GET_ACCOUNT_LIST_FAILED, false},
        {"mistyped answer", 200, R"({"IsSuccess":"yes","UserInfos":"many","Message":7})", "",
         hall::ClientString::STRING_GET_ACCOUNT_LIST_FAILED, false},
        {"the only account has no serial", 200, R"({"IsSuccess":true,"UserInfos":[{"UserId":5,"SerialId":null}]})", "",
         hall::ClientString::STRING_GET_ACCOUNT_LIST_FAILED, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        // The answer is set after SetUp because the rebuild replaces the server object.
        server_->answer("POST", "/v2/User/Guest2", {c.status, c.body});
        tick(true);
        config(native::CONFIG_BOOL_SHOW_LOGIN, true);
        enter();
        ASSERT_TRUE(tap(widget<engine::Node>("guest_login_btn")));
        auto box = messageBox();
        ASSERT_TRUE(box);
        EXPECT_EQ(box->getText(), hall::ClientString::STRING_FIRST_GUEST_LOGIN_TIP);
        EXPECT_TRUE(registrations().empty()) << "nothing is asked before the tip is confirmed";
        // Confirming the tip is what sends the request. The waiting layer must be up right after
        // it, or the wait below would end at once.
        box->close(HallConstants::MSGBOX_RESULT_OK);
        EXPECT_TRUE(native::WaitingLayer::isShowing());
        // The waiting layer going away marks the answer as handled, whether it succeeded or
        // failed.
        runUntil([&] { return !native::WaitingLayer::isShowing(); });
        // Leaves time for the login that follows a good answer to reach the hall.
        run(0.5);
        const auto sent = registrations();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].method, "POST");
        EXPECT_NE(sent[0].body.find("ClientKey=" + device), std::string::npos);
        EXPECT_FALSE(native::WaitingLayer::isShowing());
        EXPECT_EQ(store().getStringForKey(HallConstants::KEY_GUEST_SERIAL, ""), c.storedSerial);
        // The stored serial decides the scene: with one the hall is running, without one the
        // player is still at the login.
        EXPECT_EQ(running()->getName(), c.storedSerial.empty() ? "LoginScene" : "HallScene");
        if (!c.toast.empty()) {
            EXPECT_EQ(toastText(), c.toast);
        }
        EXPECT_EQ(onScene(LoginScene::kAccountListLayer), c.choice);
        if (c.choice) {
            EXPECT_EQ(hall::theHallDataMgr->accountList.size(), 2u);
        }
    }
}

TEST_F(LoginSceneTest, GuestOffersAListAlreadyHeldWithoutAskingTheServer) {
    // Each inner list of string-and-value pairs becomes a JSON object, so this is an array of two
    // accounts. Two entries call for a choice, as in the case above with several accounts.
    hall::theHallDataMgr->accountList = json::array({{{"UserId", 1}, {"SerialId", "s1"}}, {{"UserId", 2}, {"SerialId", "s2"}}});
    // Without the first-login tip the tap leads straight on, and no box has to be confirmed.
    switches(HallConstants::SWITCH_OPT_FIRST_GUEST_LOGIN_TIP_HIDE);
    tick(true);
    config(native::CONFIG_BOOL_SHOW_LOGIN, true);
    enter();
    ASSERT_TRUE(tap(widget<engine::Node>("guest_login_btn")));
    EXPECT_FALSE(messageBox());
    EXPECT_TRUE(onScene(LoginScene::kAccountListLayer));
    // Twelve frames give a request the chance to go out before its absence is checked.
    run(0.2);
    EXPECT_TRUE(registrations().empty());
}

TEST_F(LoginSceneTest, GuestTipCancelledOrAgreementMissingDoesNothing) {
    config(native::CONFIG_BOOL_SHOW_LOGIN, true);
    enter();
    native::theNativeControl->clearCalls();
    // The agreement check comes before everything else the button does: no tip, no analytics
    // event, just the toast.
    ASSERT_TRUE(tap(widget<engine::Node>("guest_login_btn")));
    EXPECT_FALSE(messageBox()) << "unticked agreement";
    EXPECT_EQ(toastText(), hall::ClientString::STRING_MUST_CHECK_AGREEMENT_FIST);
    EXPECT_TRUE(analytics().empty());

    ASSERT_TRUE(tap(widget<engine::Node>("tip_1")));
    ASSERT_TRUE(tap(widget<engine::Node>("guest_login_btn")));
    ASSERT_TRUE(messageBox());
    // The test gives up its own reference and replaces the scene, so the tip goes away with it,
    // unanswered. No OK was given, so no native call may follow.
    scene_.reset();
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    engine::Director::getInstance()->step(0);
    EXPECT_TRUE(calls().empty());
}

// --- account, outside platform, service, back key ----------------------------------------

TEST_F(LoginSceneTest, ButtonsReachTheirDialogsAndPlugins) {
    tick(true);
    config(native::CONFIG_BOOL_SHOW_LOGIN, true);
    config(native::CONFIG_BOOL_SHOW_LOGIN_BTN, true);
    config(native::CONFIG_BOOL_SHOW_WECHAT, true);
    enter();
    native::theNativeControl->clearCalls();
    ASSERT_TRUE(tap(widget<engine::Node>("account_login_btn")));
    EXPECT_TRUE(onScene(LoginScene::kLoginLayer));

    // Makes the third-platform button go directly to the platform login instead of the plug-in's
    // own.
    native::theAgentManager->getUserPlugin()->setLoggedIn(true);
    ASSERT_TRUE(tap(widget<engine::Node>("3rd_login_btn")));
    ASSERT_TRUE(tap(widget<engine::Node>("service_btn")));
    // The account tap made no native call, so the list starts with the third-platform button.
    // Unlike the channel login, this button sets the login type first.
    EXPECT_EQ(calls(), (Calls{"PlazaController::setLoginType(" + std::to_string(GD::LOGIN_T_THIRD_PLATFORM) + ")",
                              "AppDelegateBase::thirdPlatformLogin()", "ServicePlugin::start()"}));
    EXPECT_EQ(analytics(), (std::vector<std::string>{"account_btn_clicked", "wechat_btn_clicked", "service_btn_clicked"}));

    native::theNativeControl->clearCalls();
    engine::InputInjector::pressBack();
    EXPECT_EQ(calls(), (Calls{"AppDelegateBase::tryClose()"}));
    EXPECT_EQ(analytics().size(), 3u) << "no close event off Android and Windows";
}

TEST_F(LoginSceneTest, DesktopEditions) {
    // Replaces just the source of the application type and hands the other sources back as they
    // were. The type is captured by value because the new function outlives this call.
    auto edition = [](int type) {
        auto sources = hall::theConfigMgr->sources();
        sources.appType = [type]() -> std::optional<int> { return type; };
        hall::theConfigMgr->setSources(sources);
    };
    engine::Platform::instance().setTargetPlatform(engine::TargetPlatform::Windows);
    tick(true);
    config(native::CONFIG_BOOL_SHOW_LOGIN_BTN, true);

    // Velk: the account button opens the native login page; service is a web page.
    edition(HallConstants::APP_CLIENT_VELK);
    enter();
    // Nobody is saved and the login setting is off, so entry makes nothing but the plug-in call.
    EXPECT_EQ(calls(), (Calls{"PlazaController::setUserInfoForPlugin()"}));
    native::theNativeControl->clearCalls();
    ASSERT_TRUE(tap(widget<engine::Node>("account_login_btn")));
    ASSERT_TRUE(tap(widget<engine::Node>("service_btn")));
    // The login page is opened with an empty address, which leaves the comma right after the
    // bracket.
    EXPECT_EQ(calls(), (Calls{"AppDelegateBase::openWebDlg(," + std::to_string(native::WUIWEBDLG_TYPE_LOGIN) + ")",
                              "AppDelegateBase::openWebDlg(" +
                                  native::theConfigMgr->GetUrl(native::CONFIG_URL_CUSTOMER_SERVICE, true) + "," +
                                  std::to_string(native::WUIWEBDLG_TYPE_NONE) + ")"}));
    native::theNativeControl->clearCalls();
    engine::InputInjector::pressBack();
    EXPECT_EQ(analytics().back(), "close");

    // Jiv with a user from the desktop lobby: logs in with it, nothing else.
    edition(HallConstants::APP_CLIENT_JIV);
    // Set before enter(), which empties the log, so this call does not show in the list below.
    native::thePlazaController->setUserId(10001);
    enter();
    EXPECT_EQ(calls(), (Calls{"AppDelegateBase::login()", "PlazaController::connectPlaza(0)"}));
    EXPECT_TRUE(native::WaitingLayer::isShowing());

    // Jiv started by itself: a box, and OK ends the process with 0.
    int exitCode = -1;
    // Takes the place of ending the process, which would stop the whole test run. The starting
    // value of -1 keeps "not called" apart from an exit code of 0.
    LoginScene::setProcessExit([&](int code) { exitCode = code; });
    // An id of 0 stands for no user handed over by the desktop lobby.
    native::thePlazaController->setUserId(0);
    // The run before left the waiting layer showing, so it is put away before the scene is entered
    // again.
    native::WaitingLayer::show(false);
    enter();
    EXPECT_EQ(calls(), (Calls{}));
    auto box = messageBox();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->getText(), hall::ClientString::STRING_START_FROM_PLAZA);
    box->close(HallConstants::MSGBOX_RESULT_OK);
    EXPECT_EQ(exitCode, 0);
}

// --- after login ---------------------------------------------------------------------------

TEST_F(LoginSceneTest, LoginSuccessReplacesTheSceneWithTheHallTheBehaviourNames) {
    // One row: the behaviour number, the last hall, and the name of the scene that should be
    // running after the login event.
    struct Case {
        std::uint32_t behave;
        int lastHall;
        const char* scene;
    };
    // Behaviour 0 leads to HallScene although the last hall is 1, and 1 leads to the game box
    // although it is 0. Behaviour 2 follows the last hall, so 1 gives the game box and 0
    // HallScene. An unknown number such as 7 leaves the login scene in place.
    const Case cases[] = {{0, 1, "HallScene"},        {1, 0, "GameBoxHallScene"}, {2, 1, "GameBoxHallScene"},
                          {2, 0, "HallScene"},        {7, 1, "LoginScene"}};
    for (const auto& c : cases) {
        // Puts both inputs in one number: behaviour 2 with last hall 1 is traced as 21.
        SCOPED_TRACE(c.behave * 10 + c.lastHall);
        native::theConfigMgr->SetUInt32Config(native::CONFIG_UINT32_UI_BEHAVE, c.behave);
        hall::theConfigMgr->_lastHallScene = c.lastHall;
        config(native::CONFIG_BOOL_SHOW_LOGIN, true);
        enter();
        // The event is sent by hand, so the choice of scene is tested without a real login.
        hall::theHallEventMgr->sendUiHandler(HallEventType::EVENT_LOGIN_SUCCESS, hall::HubArgs{});
        EXPECT_EQ(running()->getName(), c.scene);
    }
    // Once the scene has left, its subscriptions are gone.
    native::theConfigMgr->SetUInt32Config(native::CONFIG_UINT32_UI_BEHAVE, 0);
    enter();
    // Keeps the old scene alive after it has been replaced. The second event can then go
    // unanswered only because leaving the stage ended the subscriptions, not because the scene was
    // destroyed.
    auto left = scene_;
    hall::theHallEventMgr->sendUiHandler(HallEventType::EVENT_LOGIN_SUCCESS, hall::HubArgs{});
    ASSERT_EQ(running()->getName(), "HallScene");
    auto hall = running();
    hall::theHallEventMgr->sendUiHandler(HallEventType::EVENT_LOGIN_SUCCESS, hall::HubArgs{});
    // Compares the scene objects, not their names, since a second HallScene would carry the same
    // name.
    EXPECT_EQ(running(), hall);
}

}  // namespace
