/*
 * Exercises the services around the core: app lifecycle callbacks, face downloads, URL filling,
 * plugins and the switches for optional members. Most requests here return first and answer during
 * settle(), so the tests look at the result both before and after it. The lifecycle callbacks
 * differ, as the fire calls run them at once. Plugins are reached through AgentManager and report
 * through a callback that receives a code.
 */
#include "native/AgentManager.h"
#include "native/AppDelegateBase.h"
#include "native/Capabilities.h"
#include "native/NativeControl.h"
#include "native/PluginResult.h"

#include "LobbyTestBase.h"

namespace {

using PC = native::PlazaController::EventType;

class AppDelegateTest : public nativetest::NativeTest {};

TEST_F(AppDelegateTest, NamedConnectionsCoexistWithTheUnnamedSlotWhichALaterSetReplaces) {
    auto* app = native::AppDelegateBase::getInstance();
    ASSERT_EQ(app, native::theAppDelegateBase);
    std::vector<std::string> calls;
    app->setAppDidEnterBackgroundCallback([&] { calls.push_back("hall"); }, "Hall:AppDidEnterBackground");
    app->setAppDidEnterBackgroundCallback([&] { calls.push_back("game-1"); });
    // Takes the unnamed slot from game-1, while the named hall callback stays. One fire therefore
    // makes two calls, hall and game-2.
    app->setAppDidEnterBackgroundCallback([&] { calls.push_back("game-2"); });
    app->fireAppDidEnterBackground();
    EXPECT_EQ(calls.size(), 2u);
    // The two callbacks may run in either order, so each is looked up instead of comparing the
    // whole list.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "hall"), calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "game-2"), calls.end());

    calls.clear();
    app->setAppWillEnterForegroundCallback([&] { calls.push_back("fg"); }, "Hall:AppWillEnterForeground");
    // Removal needs only the name, whichever event it was registered for. The unnamed callback
    // can't be reached this way and is the one that still fires below.
    app->removeConnection("Hall:AppDidEnterBackground");
    app->removeConnection("Hall:AppWillEnterForeground");
    app->fireAppDidEnterBackground();
    app->fireAppWillEnterForeground();
    EXPECT_EQ(calls, std::vector<std::string>{"game-2"});

    std::string face;
    app->setCustomFaceDownloadedCallback([&](const std::string& id) { face = id; }, "Hall:CustomFaceDownloaded");
    // loadFace returns a value at once, while the announcement with the face id waits for
    // settle().
    EXPECT_FALSE(app->loadFace("cf-42", 3).empty());
    EXPECT_TRUE(face.empty());
    settle();
    EXPECT_EQ(face, "cf-42");

    // A face already fetched is not announced again.
    face.clear();
    EXPECT_FALSE(app->loadFace("cf-42", 3).empty());
    settle();
    EXPECT_TRUE(face.empty());
}

TEST_F(AppDelegateTest, TryCloseIsAnsweredByTheControllerAndUrlsAreFilled) {
    nativetest::EventRecorder rec;
    rec.listen(*native::thePlazaController, {PC::EVENT_ADD_CLOSE_LAYER});
    native::theAppDelegateBase->tryClose();
    // The request only queues the event; the layer must not be asked for inside tryClose() itself.
    EXPECT_EQ(rec.count(PC::EVENT_ADD_CLOSE_LAYER), 0);
    settle();
    EXPECT_EQ(rec.count(PC::EVENT_ADD_CLOSE_LAYER), 1);

    native::theMyself->SetId(77);
    native::theMyself->SetSessionKey("k");
    // The id placeholder appears twice to show that each occurrence is replaced, not just the
    // first.
    EXPECT_EQ(native::theAppDelegateBase->replaceUrl("u?id=$UserId$&key=$SessionKey$&id2=$UserId$"),
              "u?id=77&key=k&id2=77");
    EXPECT_TRUE(native::theAppDelegateBase->copyToClipboard("123456"));
    EXPECT_EQ(native::theAppDelegateBase->clipboard(), "123456");
}

TEST_F(AppDelegateTest, PluginsAnswerLaterWithTheirCodes) {
    auto* agent = native::AgentManager::getInstance();
    ASSERT_TRUE(agent);
    auto pays = agent->getIAPPlugin();
    ASSERT_FALSE(pays.empty());
    // Takes the first plugin in the map, whatever its key is.
    auto pay = pays.begin()->second;
    std::vector<int> codes;
    pay->resetPayState();
    pay->setCallback([&](int code, const std::string&) { codes.push_back(code); });
    native::StrStrMap order;
    order.insert(native::StrStrMap::StrStrMapValue("orderId", "o-1"));
    pay->payForProduct(order);
    EXPECT_TRUE(codes.empty());
    // The first payment has to be answered before the code is forced, or the cancel could land on
    // it. The codes then come as success followed by cancel.
    settle();
    native::theNativeControl->setAnswerCode("PayPlugin::payForProduct", native::kPayCancel, true);
    pay->payForProduct(order);
    settle();
    EXPECT_EQ(codes, (std::vector<int>{native::kPaySuccess, native::kPayCancel}));

    int shareCode = -1;
    agent->getSharePlugin()->setCallback([&](int code, const std::string&) { shareCode = code; });
    agent->getSharePlugin()->share(nlohmann::json{{"title", "t"}, {"platform", "1"}});
    settle();
    EXPECT_EQ(shareCode, native::kShareSuccess);

    std::vector<int> voice;
    auto v = agent->getVoicePlugin();
    v->setResultCallback([&](int id, const std::string&) { voice.push_back(id); });
    // Stopping with no recording under way is answered with an error. The start and stop that
    // follow produce one upload, so three calls give two results, and startRecord reports nothing
    // of its own.
    v->stopRecord();
    v->startRecord();
    v->stopRecord();
    settle();
    EXPECT_EQ(voice, (std::vector<int>{native::kVoiceRecordError, native::kVoiceUploadSuccess}));
    EXPECT_FALSE(v->getVoiceUrl().empty());
}

TEST_F(AppDelegateTest, TheLoginPluginLogsInThroughTheThirdPlatform) {
    nativetest::EventRecorder rec;
    rec.listen(*native::thePlazaSession, {native::PlazaSession::EventType::EVENT_LOGIN_SUCCESS});
    auto user = native::AgentManager::getInstance()->getUserPlugin();
    EXPECT_TRUE(user->callBoolFuncWithParam("isThirdLogin"));
    user->login();
    settle();
    // One plugin login has to show in both places: the plugin's own state and the core's session,
    // which ends up with the third platform user.
    EXPECT_TRUE(user->isLoggedIn());
    EXPECT_EQ(rec.count(native::PlazaSession::EventType::EVENT_LOGIN_SUCCESS), 1);
    EXPECT_EQ(native::theMyself->GetId(), 10003);
}

TEST_F(AppDelegateTest, TheLoginPluginOffersThirdPlatformLoginAsTheBuildSays) {
    auto user = native::AgentManager::getInstance()->getUserPlugin();
    struct Case {
        bool known, offered, supported, answer;
    };
    // Support follows known alone, while the answer needs both known and offered. In the last row
    // the login is offered but not known, so both come out false.
    for (const Case& c : {Case{true, true, true, true}, Case{true, false, true, false}, Case{false, true, false, false}}) {
        user->setThirdLoginKnown(c.known);
        user->setThirdLoginOffered(c.offered);
        EXPECT_EQ(user->isFunctionSupported("isThirdLogin"), c.supported);
        EXPECT_EQ(user->callBoolFuncWithParam("isThirdLogin"), c.answer);
        // A function name the plugin doesn't know answers false in each of the three setups.
        EXPECT_FALSE(user->callBoolFuncWithParam("somethingElse"));
    }
}

TEST_F(AppDelegateTest, OptionalMembersCanBeSwitchedOff) {
    EXPECT_TRUE(native::Capabilities::has("getReconnectTimes"));
    native::Capabilities::setPresent("getReconnectTimes", false);
    EXPECT_FALSE(native::Capabilities::has("getReconnectTimes"));
    // A second member is switched off so that the check after start() covers a global object as
    // well as a method.
    native::Capabilities::setPresent("theAnalyticsMgr", false);
    start();
    EXPECT_TRUE(native::Capabilities::has("getReconnectTimes")) << "a fresh core has every member";
    EXPECT_NE(native::theAnalyticsMgr, nullptr);
}

}  // namespace
