/*
 * Carries a message through the real path in one call: it is encoded, handed to the loopback
 * transport, queued and drained, so the client has handled it when the call returns. Handlers put
 * in place by the fixture copy what the client raises into one list, which tests read next to the
 * client's getters. A test normally sends a scene first, which sets table size and room rules,
 * then a hand start, then single packets. The queue, the log and the GameLogic instance are shared
 * by the whole process, so the fixture resets them around each test.
 */
#pragma once
// A GameClient on the loopback frame, playing the server side in tests:
// packets are encoded with the shared codec, pushed, and delivered by
// draining the main-thread queue. The spy answers the claim hooks and
// records when the client asks for them.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "lomj/models/core/GameClient.h"
#include "lomj/models/core/GameLogic.h"
#include "lomj/models/core/GamePacketCodec.h"
#include "native/GameFrameLoopback.h"
#include "PacketTiles.h"

namespace game_client_test {

using namespace lomj;

class SpyClient : public GameClient {
public:
    using GameClient::GameClient;
    std::vector<std::string> hooks;
    // Returned by the next CheckAction calls until a test changes it, so set it before delivering
    // the packet that should ask.
    std::uint8_t nextMask = 0;

    // Records which kind of claim was asked for and gives a canned answer, so tests check when the
    // client asks and not how claims are worked out.
    std::uint8_t CheckAction(bool selfDraw) override {
        hooks.push_back(selfDraw ? "self" : "claim");
        return nextMask;
    }
    void CheckCanHuCards() override { hooks.push_back("hu"); }
    void CheckTingAfterCanGangCards() override { hooks.push_back("gang"); }
    std::uint16_t myChair() const { return _myChairId; }
};

// Keeps its own copy of the arguments, so they can be read after the handler has returned.
struct Raised {
    int id;
    GameEventArgs args;
};

// Every getter of the table state in one text, to show that a refused
// packet changed nothing.
inline std::string describe(const GameClient& c) {
    std::ostringstream o;
    auto list = [&](const CardList& l) {
        // The casts print tile numbers, where a byte-sized value would be streamed as a character.
        o << '[';
        for (auto t : l) o << int(t) << ' ';
        o << ']';
    };
    for (int chair = 0; chair < 4; ++chair) {
        o << "chair " << chair << ": hand ";
        list(c.GetHandCards(chair));
        o << " out ";
        list(c.GetOutCards(chair));
        o << " melds";
        for (const auto& m : c.GetPitchCards(chair)) {
            o << ' ' << int(m.pitchType) << '/' << m.chairId << '/' << int(m.eatType) << '/' << m.ting;
            list(m.pitchCards);
        }
        o << " n " << c.GetHandCardCount(chair) << " times " << c.GetOutCardTimes(chair) << " ting "
          << c.GetTing(chair) << " tg " << c.GetTuoGuan(chair) << " 9zx " << c.GetMask9ZiXi(chair)
          << " total " << c.GetTotalScore(chair) << '\n';
    }
    o << "dice " << int(c.GetDice()[0]) << int(c.GetDice()[1]) << " banker " << c.GetBankerChairId() << " cur "
      << c.GetCurChairId() << " lastOut " << int(c.GetLastOutCard()) << " lastCatch " << int(c.GetLastCatchCard())
      << " qgh " << int(c.GetQiangGangHuCard()) << " wildValue " << int(c.GetBaiDaCardValue()) << " left "
      << c.GetLeftCardCount() << " head " << c.GetCatchStartCount() << " tail " << c.GetCatchEndCount()
      << " players " << c.GetGamePlayer() << " mask " << int(c.GetMaskAction()) << " chipeng "
      << c.GetChiPengAfterOutCard() << " gangkai " << c.GetIsGangKai() << " gsh " << c.GetGuoShouHu()
      << " base " << c.GetBaseScore() << " times " << c.GetReadyTime() << c.GetOutCardTime()
      << c.GetActionTime() << " zi " << c.GetPlayWithZi() << " scene " << c.GetGameScene() << " wilds ";
    list(c.GetBaiDaCardList());
    o << " chating ";
    list(c.GetChaTingCards());
    o << " gsp ";
    list(c.GetGuoShouPengCards());
    return o.str();
}

class GameClientTest : public ::testing::Test {
protected:
    // Clears process-wide state before the client exists, so no packet, log line or wild tile list
    // from an earlier test reaches it.
    void SetUp() override {
        engine::MainThreadQueue::instance().clear();
        engine::Log::clear();
        engine::Log::setEcho(false);
        GameLogic::resetInstance();
        transport->setMyChairId(0);
        client = std::make_unique<SpyClient>(transport);
        // An event holds one handler, so a test that registers its own for an id replaces this
        // recorder and must push to raised itself if it needs the event.
        for (int id = 1; id <= 10; ++id)
            client->registerGameEventHandler(id, [this, id](const GameEventArgs& a) { raised.push_back({id, a}); });
    }
    // The client goes first, while the transport and the list its handlers write to are still
    // alive.
    void TearDown() override {
        client.reset();
        engine::MainThreadQueue::instance().clear();
        GameLogic::resetInstance();
        engine::Log::setEcho(true);
    }

    void deliver(const ServerMessage& message) {
        transport->pushGamePacket(GamePacketCodec::encode(message));
        engine::MainThreadQueue::instance().drain();
    }
    // Takes the body as given, without the codec's encoder, so a test can send bytes that no valid
    // message would produce.
    void deliverRaw(std::uint16_t subOpcode, std::vector<std::uint8_t> body) {
        transport->pushGamePacket(native::ServerPacket(subOpcode, std::move(body)));
        engine::MainThreadQueue::instance().drain();
    }
    void deliverScene(const SceneMessage& scene) {
        transport->pushScenePacket(static_cast<std::uint8_t>(GamePacketCodec::sceneStateOf(scene)),
                                   GamePacketCodec::encodeScene(scene));
        engine::MainThreadQueue::instance().drain();
    }
    // A free table of the given size with honours and one wild tile in play.
    void sitAtFreeTable(std::uint16_t players = 4, bool honours = true) {
        // The totals 5 and -5 are uneven on purpose: later checks can tell kept totals from zeroed
        // ones.
        SceneFreePacket scene;
        scene.head.playWithZi = honours;
        scene.head.playWithBaiDa = true;
        scene.head.gangKai = true;
        scene.head.canQiangGangHu = true;
        scene.head.canDianPao = true;
        scene.head.totalScore = {5, -5, 0, 0};
        scene.gamePlayer = players;
        deliverScene(scene);
    }
    // Needs a scene before it, since the number of seats dealt to comes from there. The last tile
    // is 4z whatever wilds is passed.
    void startHand(std::uint16_t banker, std::string_view ownHand, std::string_view wilds = "5z") {
        deliver(GameStartPacket{{3, 4}, banker, packet_tiles::tiles(wilds), packet_tiles::tiles(ownHand),
                                packet_tiles::tile("4z")});
    }
    // Needs at least one recorded event, because back() on an empty vector is undefined.
    const Raised& lastEvent() const { return raised.back(); }

    // Declared before the client and shared with it, so a test can still query the frame after the
    // client is released.
    std::shared_ptr<native::GameFrameLoopback> transport = std::make_shared<native::GameFrameLoopback>();
    std::unique_ptr<SpyClient> client;
    std::vector<Raised> raised;
};

}  // namespace game_client_test
