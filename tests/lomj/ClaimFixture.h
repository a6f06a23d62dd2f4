#pragma once
// A GameClientEx on the loopback frame, with the server side played by the
// test: a room's rules, a dealt hand, then the draw, discard or added kong
// whose claim options are under test. The frame's own user, table and
// round are answered by the test, and ready requests are counted.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "lomj/models/core/GameClientEx.h"
#include "lomj/models/core/GameLogic.h"
#include "lomj/models/core/GamePacketCodec.h"
#include "native/GameFrameLoopback.h"
#include "native/GameTable.h"
#include "native/RoomSession.h"
#include "native/RoomUser.h"
#include "PacketTiles.h"

namespace claim_test {

using namespace lomj;
using packet_tiles::tile;
using packet_tiles::tiles;
using Bytes = std::vector<std::uint8_t>;

// Also answers the frame's own user, table and round as the test sets them.
class CountingLoopback : public native::GameFrameLoopback {
public:
    void sendGetReady() override { ++readies; }
    std::shared_ptr<native::RoomUser> myself() const override { return me; }
    std::shared_ptr<native::GameTable> table() const override { return seats; }
    int currentRound() const override { return round; }

    int readies = 0;
    std::shared_ptr<native::RoomUser> me;
    std::shared_ptr<native::GameTable> seats;
    int round = 0;
};

using TestClient = GameClientEx;

// The rules a case turns on; everything else stays off.
struct Rules {
    bool dianPao = true;
    bool eat = false;
    bool baoTing = false;
    bool queYiMen = false;
    bool buHuXiaoHu = false;
    bool qiangGangHu = true;
    bool tingAfterGang = false;
    bool honours = true;
};

class ClaimTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::MainThreadQueue::instance().clear();
        engine::Log::clear();
        engine::Log::setEcho(false);
        fresh();
    }
    void TearDown() override {
        client.reset();
        engine::MainThreadQueue::instance().clear();
        GameLogic::resetInstance();
        engine::Log::setEcho(true);
    }

    // A new client at a new table: own chair 0 of the given player count.
    void fresh(std::uint16_t ownChair = 0, std::shared_ptr<native::RoomSession> session = nullptr) {
        client.reset();
        engine::MainThreadQueue::instance().clear();
        GameLogic::resetInstance();
        transport = std::make_shared<CountingLoopback>();
        transport->setMyChairId(ownChair);
        transport->me = std::make_shared<native::RoomUser>();
        transport->me->chairId = ownChair;
        client = std::make_unique<TestClient>(transport, std::move(session));
    }
    void deliver(const ServerMessage& message) {
        transport->pushGamePacket(GamePacketCodec::encode(message));
        engine::MainThreadQueue::instance().drain();
    }
    void sit(const Rules& r, std::uint16_t players = 4) {
        SceneFreePacket scene;
        scene.head.playWithZi = r.honours;
        scene.head.playWithBaiDa = true;
        scene.head.canDianPao = r.dianPao;
        scene.head.canEatCard = r.eat;
        scene.head.baoTing = r.baoTing;
        scene.head.queYiMen = r.queYiMen;
        scene.head.playWithBuHuXiaoHu = r.buHuXiaoHu;
        scene.head.canQiangGangHu = r.qiangGangHu;
        scene.head.canTingAfterGang = r.tingAfterGang;
        scene.gamePlayer = players;
        transport->pushScenePacket(0, GamePacketCodec::encodeScene(SceneMessage(scene)));
        engine::MainThreadQueue::instance().drain();
    }
    // Deals the own 13 tiles with chair 0 as dealer.
    void deal(std::string_view hand, std::string_view wilds) {
        deliver(GameStartPacket{{1, 2}, 0, tiles(wilds), tiles(hand), wilds.empty() ? std::uint8_t(0) : tile(wilds.substr(0, 2))});
    }
    // Draws and discards a tile the hand never needs, so the next draw is
    // not the first of the hand.
    void discardOnce() {
        deliver(SendOneCardPacket{0, tile("6z"), true});
        deliver(OutCardPacket{0, tile("6z"), false});
    }
    const native::ClientPacket& sent() const { return transport->sent().back().packet; }

    std::shared_ptr<CountingLoopback> transport;
    std::unique_ptr<TestClient> client;
};

}  // namespace claim_test
