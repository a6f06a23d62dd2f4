// Switching rooms from inside a game: the room of the id, or else the game
// being played started afresh.
#include <gtest/gtest.h>

#include "AccountsUiFixture.h"
#include "hall/common/GameClientLibUtil.h"
#include "native/NativeDefine.h"
#include "native/ObjectMgr.h"
#include "native/PlazaController.h"
#include "native/RoomInfo.h"

namespace halltest {
namespace {

class ExchangeGameRoomTest : public AccountsUiFixture {
protected:
    void SetUp() override {
        AccountsUiFixture::SetUp();
        // The game tree and its rooms arrive with a login.
        native::thePlazaController->setLoginType(native::GlobalDef::LOGIN_T_GUEST);
        native::thePlazaController->setGuestSerialId("exchange-room-test");
        native::thePlazaController->connectPlaza();
        for (int i = 0; i < 20; ++i) engine::MainThreadQueue::instance().drain();
        native::theNativeControl->clearCalls();
    }
};

TEST_F(ExchangeGameRoomTest, EntersAKnownRoom) {
    ASSERT_TRUE(native::theObjectMgr->GetRoom(3011)) << "the packaged world has room 3011";
    EXPECT_TRUE(hall::GameClientLibUtil::ExchangeGameRoom(3011));
    bool entered = false;
    for (const auto& call : native::theNativeControl->calls()) entered = entered || call.name == "RoomController::EnterRoom";
    EXPECT_TRUE(entered);
}

TEST_F(ExchangeGameRoomTest, AnUnknownRoomWithNoGameBeingPlayedDoesNothing) {
    EXPECT_FALSE(hall::GameClientLibUtil::ExchangeGameRoom(987654));
    for (const auto& call : native::theNativeControl->calls()) {
        EXPECT_NE(call.name, "RoomController::EnterRoom");
        EXPECT_NE(call.name, "RoomController::FastStartGame");
    }
    EXPECT_TRUE(engine::Log::contains("no room 987654"));
}

}  // namespace
}  // namespace halltest
