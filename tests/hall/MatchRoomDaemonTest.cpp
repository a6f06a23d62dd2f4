// A match room's daemon on a fresh native core: its own room session, the
// room login that fits the lobby login, the hub ids it raises, the login
// error boxes, the cancelled wait and the app reset.
#include "hall/controller/MatchRoomDaemon.h"

#include "HallUiFixture.h"
#include "hall/config/ClientString.h"
#include "hall/config/HallConstants.h"
#include "hall/mgrs/HallEventMgr.h"
#include "native/MessageBoxLayer.h"
#include "native/Myself.h"
#include "native/NativeContext.h"
#include "native/NativeControl.h"
#include "native/NativeDefine.h"
#include "native/NativeGlobals.h"
#include "native/PlazaController.h"
#include "native/RoomInfo.h"
#include "native/RoomSession.h"
#include "native/ScoreType.h"
#include "native/SessionMgr.h"
#include "native/WaitingLayer.h"

namespace {

using hall::HallEventType;
using hall::MatchRoomDaemon;
using Session = native::RoomSession::EventType;

class MatchRoomDaemonTest : public halltest::HallUiFixture {
protected:
    void SetUp() override {
        HallUiFixture::SetUp();
        native_ = std::make_unique<native::NativeContext>();
        hall::createConfigMgr();
        room_ = std::make_shared<native::RoomInfo>();
        room_->id = 7001;
        room_->gameId = 301;
        room_->scoreType = native::ScoreType::MATCH;
        for (int id : {3001, 3002, 3003, 3004, 3005, 3006, 58, 37})
            hall::theHallEventMgr->registerUiHandler(id, listener_, [this, id](const hall::HubArgs& args) {
                heard_.push_back(id);
                if (!args.empty()) lastRoomArg_ = args[args.size() - 1].toInt(-1);
            });
    }
    void TearDown() override {
        HallUiFixture::TearDown();
        native_.reset();
    }
    std::shared_ptr<native::MessageBoxLayer> box() {
        for (const auto& child : scene->getChildren())
            if (auto b = std::dynamic_pointer_cast<native::MessageBoxLayer>(child)) return b;
        return nullptr;
    }
    std::shared_ptr<MatchRoomDaemon> connected() {
        auto daemon = MatchRoomDaemon::create(room_);
        daemon->connect();
        daemon->getRoomSession()->fireEvent(Session::EVENT_CONNECT_SUCCESS);
        return daemon;
    }

    std::unique_ptr<native::NativeContext> native_;
    std::shared_ptr<native::RoomInfo> room_;
    std::shared_ptr<int> listener_ = std::make_shared<int>(0);
    std::vector<int> heard_;
    std::int64_t lastRoomArg_ = -1;
};

TEST_F(MatchRoomDaemonTest, ItsOwnSessionCarriesTheClientIdentityAndIsNotConnectedYet) {
    auto daemon = MatchRoomDaemon::create(room_);
    auto session = daemon->getRoomSession();
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(native::theSessionMgr->GetRoomSession(7001), session);
    EXPECT_FALSE(session->IsConnected());
    EXPECT_FALSE(native::theNativeControl->wasCalled("RoomSession::Connect"));
}

TEST_F(MatchRoomDaemonTest, TheRoomLoginFollowsTheLobbyLogin) {
    struct Case {
        int loginType;
        std::string passwd;
        int userType;
        const char* request;
    };
    const Case cases[] = {
        {native::GlobalDef::LOGIN_T_USER_NAME, "digest", 0, "RoomSession::SendLogin"},
        {native::GlobalDef::LOGIN_T_USER_NAME, hall::HallConstants::EMPTY_MD5_STRING, 0, "RoomSession::SendGuestLogin"},
        {native::GlobalDef::LOGIN_T_USER_NAME, "digest", native::UserDefine::UT_GUEST, "RoomSession::SendGuestLogin"},
        {native::GlobalDef::LOGIN_T_GUEST, "digest", 0, "RoomSession::SendGuestLogin"},
        {native::GlobalDef::LOGIN_T_MOBILE, "digest", 0, "RoomSession::SendLoginWithToken"},
        {native::GlobalDef::LOGIN_T_THIRD_PLATFORM, "digest", 0, "RoomSession::SendThirdPlatformLogin"},
    };
    for (const auto& c : cases) {
        native::thePlazaController->setLoginType(c.loginType);
        native::theMyself->SetPasswd(c.passwd);
        native::theMyself->SetUserType(c.userType);
        native::theNativeControl->clearCalls();
        heard_.clear();
        auto daemon = connected();
        EXPECT_TRUE(native::theNativeControl->wasCalled(c.request)) << c.request;
        EXPECT_EQ(native::theNativeControl->callCount("RoomSession::SendLogin") +
                      native::theNativeControl->callCount("RoomSession::SendGuestLogin") +
                      native::theNativeControl->callCount("RoomSession::SendLoginWithToken") +
                      native::theNativeControl->callCount("RoomSession::SendThirdPlatformLogin"),
                  1u);
        EXPECT_TRUE(daemon->isConnect());
        EXPECT_EQ(heard_, std::vector<int>{3001});
        daemon->reset();
    }
}

TEST_F(MatchRoomDaemonTest, TheRoomDataEndsTheWaitAndIsAnnounced) {
    auto daemon = connected();
    ASSERT_TRUE(native::WaitingLayer::isShowing());
    daemon->getRoomSession()->fireEvent(Session::EVENT_LOGIN_SUCCESS);
    daemon->getRoomSession()->fireEvent(Session::EVENT_INFO_INIT_FINISHED);
    EXPECT_EQ(heard_, (std::vector<int>{3001, 3004, 3006}));
    EXPECT_EQ(lastRoomArg_, 7001);
    EXPECT_FALSE(native::WaitingLayer::isShowing());
}

TEST_F(MatchRoomDaemonTest, ALoginErrorShowsTheServerTextOrTheCodesMessage) {
    struct Case {
        native::EventArgs args;
        std::string shown;  // empty: no box
        std::vector<int> heard;
    };
    const std::string unknown = [] {
        std::string text = hall::ClientString::STRING_ROOM_LOGIN_ERROR;
        return text.replace(text.find("$ErrorId$"), 9, "99");
    }();
    const Case cases[] = {
        {{native::LoginResult::LOGIN_ERR_FULL, "房间维护中", 0}, "房间维护中", {3001, 3005}},
        {{native::LoginResult::LOGIN_ERR_FULL, "", 0}, hall::ClientString::STRING_ROOM_FULL, {3001, 3005}},
        {{99, "", 0}, unknown, {3001, 3005}},
        {{native::LoginResult::LOGIN_ERR_SUCCESS, "", 0}, "", {3001, 3005, 3004}},
    };
    for (const auto& c : cases) {
        heard_.clear();
        auto daemon = connected();
        daemon->getRoomSession()->fireEvent(Session::EVENT_LOGIN_ERROR, c.args);
        EXPECT_EQ(heard_, c.heard);
        EXPECT_FALSE(daemon->isConnect());
        EXPECT_FALSE(native::WaitingLayer::isShowing());
        auto shown = box();
        EXPECT_EQ(shown ? shown->getText() : std::string(), c.shown);
        if (shown) shown->close(native::MSGBOX_RESULT_OK);
        daemon->reset();
    }
}

TEST_F(MatchRoomDaemonTest, CancellingTheWaitRenewsTheSessionWithoutALogin) {
    auto daemon = MatchRoomDaemon::create(room_);
    auto first = daemon->getRoomSession();
    daemon->connect();
    native::WaitingLayer::current()->finish(native::WAITINGLAYER_RESULT_CANCEL);
    auto renewed = daemon->getRoomSession();
    ASSERT_NE(renewed, nullptr);
    EXPECT_NE(renewed, first);
    EXPECT_TRUE(first->IsClosed());
    EXPECT_FALSE(renewed->IsConnected());
    first->fireEvent(Session::EVENT_CONNECT_SUCCESS);  // a late answer of the old session
    EXPECT_FALSE(native::theNativeControl->wasCalled("RoomSession::SendLogin"));
    EXPECT_TRUE(heard_.empty());
}

TEST_F(MatchRoomDaemonTest, TheAppResetClosesTheSessionAndTheDaemonHearsNoMore) {
    auto daemon = connected();
    auto session = daemon->getRoomSession();
    hall::theHallEventMgr->sendUiHandler(HallEventType::EVENT_APP_RESET);
    EXPECT_EQ(daemon->getRoomSession(), nullptr);
    EXPECT_TRUE(session->IsClosed());
    EXPECT_EQ(native::theSessionMgr->GetRoomSession(7001), nullptr);
    heard_.clear();
    session->fireEvent(Session::EVENT_CONNECT_CLOSED);
    EXPECT_TRUE(heard_.empty());
}

TEST_F(MatchRoomDaemonTest, AClosedConnectionIsAnnouncedTwice) {
    auto daemon = connected();
    heard_.clear();
    daemon->getRoomSession()->fireEvent(Session::EVENT_CONNECT_CLOSED);
    EXPECT_EQ(heard_, (std::vector<int>{3002, 58}));
    EXPECT_FALSE(daemon->isConnect());
    EXPECT_EQ(box(), nullptr) << "no game runs on this room";
}

}  // namespace
