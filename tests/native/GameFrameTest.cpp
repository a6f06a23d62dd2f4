/*
 * Checks how GameFrame passes packets between a game and its transport, with GameFrameLoopback in
 * the transport's place. Outgoing packets reach the loopback at once and can be read from sent().
 * Incoming ones are pushed into the loopback, wait in the main thread queue, and reach the
 * registered handler when the test calls drain(). Between push and drain the frame may be purged
 * or destroyed, and a packet still waiting must then go nowhere.
 */
#include "native/GameFrame.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "native/ByteArchive.h"
#include "native/GameFrameLoopback.h"

namespace {

using native::GameFrame;
using native::GameFrameLoopback;
using native::ServerPacket;
using Event = GameFrame::EventType;

class GameFrameTest : public ::testing::Test {
protected:
    // The queue and the log are shared by the whole process, so whatever an earlier test left in
    // them would show up here.
    void SetUp() override {
        engine::MainThreadQueue::instance().clear();
        engine::Log::clear();
        engine::Log::setEcho(false);
    }
    void TearDown() override {
        // Drops deliveries that were never drained, so they can't run during a later test.
        engine::MainThreadQueue::instance().clear();
        engine::Log::setEcho(true);
    }
    // The test keeps its own share of the transport, so it can push packets and read sent() even
    // after the frame is gone.
    std::shared_ptr<GameFrameLoopback> transport = std::make_shared<GameFrameLoopback>();
};

TEST_F(GameFrameTest, SendsRequestsThroughTheTransport) {
    GameFrame frame(transport);
    native::ClientPacket request(0, 0, 1);
    // The temporary archive writes straight into the request's body, which is why the body is the
    // single byte 4 when it arrives.
    native::ByteArchive(request, native::ByteArchive::ENCODE_GB2312).WriteUInt8(4);
    EXPECT_TRUE(frame.SendGamePacket(request));
    EXPECT_TRUE(frame.SendFrameInit(false, native::ClientPacket(0, 0, 1000)));
    ASSERT_EQ(transport->sent().size(), 2u);
    EXPECT_FALSE(transport->sent()[0].init);
    EXPECT_EQ(transport->sent()[0].packet.body(), std::vector<std::uint8_t>{4});
    EXPECT_TRUE(transport->sent()[1].init);
    EXPECT_EQ(transport->sent()[1].packet.GetSubOpcode(), 1000);
}

TEST_F(GameFrameTest, PacketsArriveOnALaterStepNeverInsideThePush) {
    GameFrame frame(transport);
    std::vector<std::uint16_t> seen;
    frame.RegisterScriptHandler(Event::EVENT_GAME_OPCODE,
                                [&](const ServerPacket& p) { seen.push_back(p.GetSubOpcode()); });
    transport->pushGamePacket(ServerPacket(201));
    transport->pushGamePacket(ServerPacket(209));
    EXPECT_TRUE(seen.empty());
    engine::MainThreadQueue::instance().drain();
    // Both packets come out of one drain in the order they were pushed.
    EXPECT_EQ(seen, (std::vector<std::uint16_t>{201, 209}));
}

TEST_F(GameFrameTest, ScenePacketSetsTheTableStateBeforeItsEventThenInitCompleteFollows) {
    GameFrame frame(transport);
    std::vector<std::string> order;
    frame.RegisterScriptHandler(Event::EVENT_GAME_SCENE_OPCODE, [&](const ServerPacket&) {
        // Reads the scene from the frame while the handler runs. If the state were set after the
        // event, the text would show the old scene.
        order.push_back("scene " + std::to_string(frame.GetGameScene()));
    });
    frame.RegisterScriptHandler(Event::FRAME_INIT_COMPLETE, [&] { order.push_back("init"); });
    // The packet itself has no body, so the 100 expected below can only come from the scene
    // argument.
    transport->pushScenePacket(GameFrame::GAME_SCENE_PLAYING, ServerPacket(0));
    transport->pushInitComplete();
    engine::MainThreadQueue::instance().drain();
    EXPECT_EQ(order, (std::vector<std::string>{"scene 100", "init"}));
}

TEST_F(GameFrameTest, OneHandlerPerEventAndAnEmptyOneRemovesIt) {
    GameFrame frame(transport);
    int first = 0, second = 0;
    frame.RegisterScriptHandler(Event::EVENT_GAME_OPCODE, [&](const ServerPacket&) { ++first; });
    frame.RegisterScriptHandler(Event::EVENT_GAME_OPCODE, [&](const ServerPacket&) { ++second; });
    transport->pushGamePacket(ServerPacket(201));
    engine::MainThreadQueue::instance().drain();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // The type is spelled out because handlers with and without a packet argument are both
    // accepted, and a bare empty value would not say which is meant.
    frame.RegisterScriptHandler(Event::EVENT_GAME_OPCODE, GameFrame::PacketHandler{});
    transport->pushGamePacket(ServerPacket(201));
    engine::MainThreadQueue::instance().drain();
    // The packet is still pushed and drained, but with no handler the count stays where it was.
    EXPECT_EQ(second, 1);
}

TEST_F(GameFrameTest, AFailingHandlerIsLoggedAndLaterPacketsStillArrive) {
    GameFrame frame(transport);
    int calls = 0;
    frame.RegisterScriptHandler(Event::EVENT_GAME_OPCODE, [&](const ServerPacket&) {
        // Only the first call throws. For the second packet to arrive, the exception has to be
        // caught around each delivery and not escape from drain().
        if (++calls == 1) throw std::runtime_error("boom");
    });
    transport->pushGamePacket(ServerPacket(201));
    transport->pushGamePacket(ServerPacket(202));
    engine::MainThreadQueue::instance().drain();
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(engine::Log::contains("boom"));
}

TEST_F(GameFrameTest, NothingIsDeliveredToAFrameThatIsGoneOrPurged) {
    int calls = 0;
    {
        // The block ends the frame's life before the drain, so the queued delivery must notice
        // that its frame is gone instead of calling into it.
        GameFrame frame(transport);
        frame.RegisterScriptHandler(Event::EVENT_GAME_OPCODE, [&](const ServerPacket&) { ++calls; });
        transport->pushGamePacket(ServerPacket(201));
    }
    engine::MainThreadQueue::instance().drain();  // the frame died with a packet queued
    EXPECT_EQ(calls, 0);

    // A new transport keeps the second half apart from the first, so the checks on detached() and
    // sent() concern this frame alone.
    auto other = std::make_shared<GameFrameLoopback>();
    GameFrame frame(other);
    frame.RegisterScriptHandler(Event::EVENT_GAME_OPCODE, [&](const ServerPacket&) { ++calls; });
    other->pushGamePacket(ServerPacket(201));
    // Comes between push and drain, so Purge() has to stop a packet that is already queued as well
    // as later ones.
    frame.Purge();
    engine::MainThreadQueue::instance().drain();
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(other->detached());
    // A purged frame refuses to send and returns false, and nothing reaches the transport.
    EXPECT_FALSE(frame.SendGamePacket(native::ClientPacket(0, 0, 1)));
    EXPECT_TRUE(other->sent().empty());
}

TEST_F(GameFrameTest, OwnChairComesFromTheTransport) {
    GameFrame frame(transport);
    EXPECT_EQ(frame.GetMyChairId(), GameFrame::INVALID_CHAIR_ID);
    transport->setMyChairId(2);
    // The chair was set after the frame was built, so the frame has to ask the transport each time
    // and not keep a value from its construction.
    EXPECT_EQ(frame.GetMyChairId(), 2);
}

}  // namespace
