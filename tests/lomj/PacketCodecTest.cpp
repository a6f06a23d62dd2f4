/*
 * Checks that the codec turns typed requests, server messages and table scenes into packet bodies
 * and back without loss, and that it refuses bodies that break the protocol. Builder functions
 * fill the larger records, which the round-trip, truncation and random tests then share. Literal
 * byte tables pin the wire layout separately, because a round trip alone would not notice an
 * encoder and decoder that agree on the same wrong order. Refusals are checked through the
 * returned empty optional and often through the log, which the fixture clears before each test.
 */
#include "lomj/models/core/GamePacketCodec.h"

#include <gtest/gtest.h>

#include <random>

#include "engine/Log.h"
#include "lomj/models/core/GameOpcode.h"
#include "PacketTiles.h"

namespace {

using namespace lomj;
using packet_tiles::tile;
using packet_tiles::tiles;
using Bytes = std::vector<std::uint8_t>;

// The log is static state shared by all tests, so it is emptied before each one; otherwise a line
// from an earlier test could satisfy a contains check. Echo is off while a test runs, since
// refusals here are expected, and is turned on again afterwards.
class PacketCodec : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::clear();
        engine::Log::setEcho(false);
    }
    void TearDown() override { engine::Log::setEcho(true); }
};

// Takes the kind and eat type as raw numbers and casts them, so the tables can use the values that
// travel on the wire. The casts check nothing, which also allows values the decoder has to refuse.
MeldRecord meld(std::uint8_t kind, std::uint16_t chair, std::string_view cards, std::uint8_t eat = 0,
                bool ting = false) {
    MeldRecord m;
    m.pitchType = static_cast<GameLogic::_actionType>(kind);
    m.chairId = chair;
    m.pitchCards = tiles(cards);
    m.eatType = static_cast<GameLogic::_eatType>(eat);
    m.ting = ting;
    return m;
}

// Gives the seats different values and mixes full with empty lists, so that a seat shift or a
// miscounted list shows up in the comparison. Tests that need a broken packet change one field of
// this sound one.
GameEndPacket fullGameEnd() {
    GameEndPacket p;
    p.reason = 0;
    p.chairId = 2;
    p.score = {-8, -8, 24, -8};
    p.jiuZiXiScore = {0, 3, -1, -2};
    p.handCards = {{tiles("1w 1w 2d 3d 4d 7b 8b 9b 1z 1z"), tiles("5w 6w 7w 8w 9w 2b 3b 4b 5b 6b 7z 7z 7z"),
                    tiles("2w 3w 4w 5d 5d"), {}}};
    p.huCards = {{{}, {}, tiles("5d"), {}}};
    // 65535 is the largest 16-bit chair number and is accepted in this list, whereas a discard by
    // chair 65535 is refused further down.
    p.endGameChairVec = {2, 65535};
    p.pitchDatas = {{std::vector<MeldRecord>{meld(2, 3, "9d 9d 9d")}, {},
                     std::vector<MeldRecord>{meld(1, 1, "3b 4b 5b", 2), meld(5, 2, "6z 6z 6z 6z", 0, true),
                                             meld(4, 0, "7d 7d 7d 7d")},
                     {}}};
    // The flags for seat 2 add up to 65539, which would lose its top bit in a 16-bit field.
    p.huType = {0, 0, 1 | 2 | 65536, 0};
    // Covers both ends of the signed 32-bit range. The minimum is written as a subtraction because
    // 2147483648 does not fit in an int literal.
    p.totalResult = {-100, 50, 2147483647, -2147483647 - 1};
    p.zimoCount = {0, 1, 2, 3};
    p.anGangCount = {4, 5, 6, 7};
    p.mingGangCount = {8, 9, 10, 11};
    p.dianPaoCount = {12, 13, 14, 15};
    // 255 is the largest value the one-byte counters can carry.
    p.jiePaoCount = {16, 17, 18, 255};
    p.card = tile("5d");
    return p;
}

// Shared by the free and the playing scene, which both begin with this head. The switches are a
// mix of true and false, so many slips in their order change the decoded value.
SceneHead fullHead() {
    SceneHead h;
    h.baseScore = 500;
    h.readyTime = 15;
    h.outCardTime = 20;
    h.actionTime = 8;
    h.playWithBaiDa = true;
    h.canEatCard = false;
    h.canDianPao = true;
    h.playWithZi = true;
    h.baoTing = true;
    h.forceHu = false;
    h.yiPaoDuoXiang = true;
    h.canQiangGangHu = true;
    h.queYiMen = false;
    h.canTingAfterGang = true;
    h.gangKai = true;
    h.dianGangBaoPei = false;
    h.bigHu = true;
    h.play7DuiHu = true;
    h.boxMode = false;
    h.emptyBoxLifeTime = 30;
    h.dianPaoJiaFan = true;
    h.payRule = 7;
    h.playWithGuoShouHu = true;
    h.playWithGuoShouPeng = false;
    h.playWithBuHuXiaoHu = true;
    h.playWithAnGangFanKai = false;
    h.playWithHunYiSe = true;
    h.playWithHaiDiLao = true;
    h.totalScore = {10, -20, 30, -20};
    return h;
}

// The seat data agrees with itself: seat 1 has a meld of three and so 10 tiles in hand instead of
// 13, and outCardTimes matches the lengths of the four outCards lists.
ScenePlayingPacket fullPlaying() {
    ScenePlayingPacket p;
    p.head = fullHead();
    p.dice = {3, 6};
    p.baiDaCards = tiles("5z");
    p.bankerChairId = 1;
    p.curChairId = 3;
    p.lastOutCard = tile("4b");
    // 0 means no tile, and this field must accept it.
    p.lastCatchCard = 0;
    p.qiangGangHuCard = tile("9w");
    p.leftCardCount = 61;
    p.catchStartCount = 70;
    p.catchEndCount = 4;
    p.handCards = tiles("5z 1w 2w 3w 4d 5d 6d 7b 7b 8b 9b 2z 2z");
    p.chaTingCards = tiles("6b 9b");
    p.tingAfterGangCards = tiles("2z");
    p.outCards = {{tiles("1z 9w"), tiles("3z"), {}, tiles("4b 4z 1d")}};
    p.tuoGuan = {false, true, false, false};
    p.ting = {true, false, false, true};
    p.handCardsCount = {13, 10, 13, 13};
    p.pitchDatas = {{{}, std::vector<MeldRecord>{meld(2, 0, "8d 8d 8d")}, {}, {}}};
    p.isWaitOutCard = true;
    p.leftTime = 12;
    p.chiPengAfterOutCard = true;
    p.guoShouHu = true;
    p.guoShouPengCards = tiles("2z 3z");
    p.lastOutCardChairId = 3;
    p.outCardTimes = {2, 1, 0, 3};
    p.isMyGangKai = true;
    p.baiDaCardValue = tile("4z");
    p.mask9ZiXi = {false, false, true, false};
    p.gamePlayer = 4;
    return p;
}

// ---- round trips ------------------------------------------------------

TEST_F(PacketCodec, EveryRequestRoundTrips) {
    // Includes both values of the switches, an empty list and a list of fifteen entries.
    // ChaTingRequest has no fields, so its body is empty and the sub-opcode alone identifies it.
    const std::vector<ClientMessage> requests = {
        OutCardRequest{13, true},
        OutCardRequest{0, false},
        ActionRequest{2, {3, 4, 13}, 0},
        ActionRequest{0, {}, 0},
        ActionRequest{6, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, 0},
        TuoGuanRequest{true},
        TuoGuanRequest{false},
        ShortMsgRequest{9},
        ChaTingRequest{},
        InitRequest{1},
    };
    for (const auto& request : requests) {
        const native::ClientPacket packet = GamePacketCodec::encode(request);
        const auto back = GamePacketCodec::decodeClient(packet);
        // Ends the test on a refusal, because the next line dereferences the optional.
        ASSERT_TRUE(back.has_value()) << "sub-opcode " << packet.GetSubOpcode();
        EXPECT_EQ(*back, request) << "sub-opcode " << packet.GetSubOpcode();
        // The codec sets just the sub-opcode and the body; the frame opcode and flags stay at
        // zero.
        EXPECT_EQ(packet.GetFrameOpcode(), 0);
        EXPECT_EQ(packet.GetFlags(), 0);
    }
}

TEST_F(PacketCodec, EveryServerPacketRoundTrips) {
    // Pairs filled packets with empty or default ones, since zero-length lists and absent tiles
    // must survive as well. A draw may carry tile 0, as for chair 2 here, while a discard of tile
    // 0 is refused in the malformed table.
    const std::vector<ServerMessage> packets = {
        GameStartPacket{{2, 5}, 3, tiles("5z 6z"), tiles("1w 2w 3w 4w 5w 6w 7w 8w 9w 1d 2d 3d 5z"), tile("4z")},
        GameStartPacket{{1, 1}, 0, {}, {}, 0},
        OutCardPacket{1, tile("7b"), true},
        OutCardPacket{3, tile("7z"), false},
        ActionPacket{2, 1, 3, tiles("3d 4d 5d"), 65535, 255},
        ActionPacket{0, 4, 0, tiles("9b"), 0, 0},
        ActionPacket{1, 0, 0, {}, 0, 0},
        TuoGuanPacket{3, true},
        ShortMsgPacket{1, 200},
        TingPacket{2},
        ChaTingPacket{tiles("1w 4w 7w")},
        ChaTingPacket{},
        fullGameEnd(),
        GameEndPacket{},
        SendOneCardPacket{0, tile("1z"), true},
        SendOneCardPacket{2, 0, false},
        JiuZiXiPacket{3},
    };
    for (const auto& message : packets) {
        const native::ServerPacket packet = GamePacketCodec::encode(message);
        const auto back = GamePacketCodec::decodeServer(packet);
        ASSERT_TRUE(back.has_value()) << "sub-opcode " << packet.GetSubOpcode();
        EXPECT_EQ(*back, message) << "sub-opcode " << packet.GetSubOpcode();
    }
}

TEST_F(PacketCodec, BothSceneFormsRoundTripInTheFormTheTableStateSelects) {
    // Declared as SceneMessage and not with auto, because the braced list in the loop below needs
    // a single element type.
    const SceneMessage free = SceneFreePacket{fullHead(), 3};
    const SceneMessage playing = fullPlaying();
    EXPECT_EQ(GamePacketCodec::sceneStateOf(free), 0);
    EXPECT_EQ(GamePacketCodec::sceneStateOf(playing), 100);
    for (const auto& scene : {free, playing}) {
        const auto packet = GamePacketCodec::encodeScene(scene);
        // The reader is told which form to expect by the table state, 0 for free and 100 for
        // playing, so state and packet have to be passed as a matching pair.
        const auto back = GamePacketCodec::decodeScene(GamePacketCodec::sceneStateOf(scene), packet);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, scene);
    }
    // Read in the other form, each body is refused (short, or too long).
    EXPECT_FALSE(GamePacketCodec::decodeScene(100, GamePacketCodec::encodeScene(free)));
    EXPECT_FALSE(GamePacketCodec::decodeScene(0, GamePacketCodec::encodeScene(playing)));
}

// ---- exact wire bytes (field order and types as the protocol fixes) ----

TEST_F(PacketCodec, RequestsHaveTheProtocolsExactBytes) {
    struct Case {
        ClientMessage message;
        std::uint16_t subOpcode;
        Bytes body;
    };
    // List counts take two bytes, low byte first. The second action reads as kind 2, count 3,0,
    // entries 3,4,13, then eat type 0.
    const std::vector<Case> cases = {
        {OutCardRequest{5, true}, 1, {5, 1}},
        {ActionRequest{0, {}, 0}, 2, {0, 0, 0, 0}},  // a pass: kind 0, empty list, eat type 0
        {ActionRequest{2, {3, 4, 13}, 0}, 2, {2, 3, 0, 3, 4, 13, 0}},
        {TuoGuanRequest{true}, 3, {1}},
        {ShortMsgRequest{7}, 4, {7}},
        {ChaTingRequest{}, 5, {}},
        {InitRequest{1}, 1000, {1}},
    };
    for (const auto& c : cases) {
        const auto packet = GamePacketCodec::encode(c.message);
        EXPECT_EQ(packet.GetSubOpcode(), c.subOpcode);
        EXPECT_EQ(packet.body(), c.body) << "sub-opcode " << c.subOpcode;
    }
}

TEST_F(PacketCodec, ServerPacketsHaveTheProtocolsFieldOrder) {
    struct Case {
        ServerMessage message;
        std::uint16_t subOpcode;
        Bytes body;
    };
    // Chair numbers are 16 bits with the low byte first, so 0x0102 appears as 2, 1. In the start
    // packet the bytes are two dice, banker 3,0, one wild 0x45 after its count 1,0, two hand tiles
    // after 2,0, and the last tile 0x44.
    const std::vector<Case> cases = {
        {GameStartPacket{{2, 5}, 3, tiles("5z"), tiles("1w 9b"), tile("4z")}, 201,
         {2, 5, 3, 0, 1, 0, 0x45, 2, 0, 0x11, 0x39, 0x44}},
        {OutCardPacket{1, tile("7b"), true}, 202, {1, 0, 0x37, 1}},
        {ActionPacket{2, 2, 0, tiles("3d 3d 3d"), 0x0102, 9}, 203, {2, 0, 2, 0, 3, 0, 0x23, 0x23, 0x23, 2, 1, 9}},
        {TuoGuanPacket{3, false}, 204, {3, 0, 0}},
        {ShortMsgPacket{1, 4}, 205, {1, 0, 4}},
        {TingPacket{2}, 206, {2, 0}},
        {ChaTingPacket{tiles("1w")}, 207, {1, 0, 0x11}},
        {SendOneCardPacket{0, tile("1z"), false}, 209, {0, 0, 0x41, 0}},
        {JiuZiXiPacket{1}, 210, {1, 0}},
    };
    for (const auto& c : cases) {
        const auto packet = GamePacketCodec::encode(c.message);
        EXPECT_EQ(packet.GetSubOpcode(), c.subOpcode);
        EXPECT_EQ(packet.body(), c.body) << "sub-opcode " << c.subOpcode;
    }
}

TEST_F(PacketCodec, GameEndSeatArraysHaveFourEntriesAndMeldsTheirRecordOrder) {
    GameEndPacket p;
    p.chairId = 65535;
    p.pitchDatas[1] = {meld(1, 0, "1w 2w 3w", 1, true)};
    const auto body = GamePacketCodec::encode(p).body();
    // reason, chair, 2 x 4 s32, 4 + 4 empty lists, empty chair list, melds
    // (chair 0 empty, chair 1 one record), 4 u32, 4 s32, 5 x 4 u8, tile.
    const std::size_t meldsAt = 1 + 2 + 32 + 16 + 2;
    const std::size_t meldRecord = 1 + 2 + 2 + 3 + 1 + 1;
    // Must hold before the slice below is taken, since that slice builds iterators from these
    // offsets.
    ASSERT_EQ(body.size(), meldsAt + 4 * 2 + meldRecord + 16 + 16 + 20 + 1);
    EXPECT_EQ(body[1], 0xFF);
    EXPECT_EQ(body[2], 0xFF);
    const Bytes chair1 = {1, 0, 1, 0, 0, 3, 0, 0x11, 0x12, 0x13, 1, 1};
    // Skips the two-byte zero count of chair 0. What follows is count 1,0, then kind 1, chair 0,0,
    // three tiles after their count 3,0, eat type 1 and the ting flag.
    EXPECT_EQ(Bytes(body.begin() + meldsAt + 2, body.begin() + meldsAt + 2 + chair1.size()), chair1);
}

// ---- refusals -----------------------------------------------------------

TEST_F(PacketCodec, MalformedServerPacketsAreRefusedWithALogLine) {
    struct Case {
        const char* what;
        std::uint16_t subOpcode;
        Bytes body;
        const char* logged;
    };
    // Counts are checked against a limit before the tiles are read: a hand count of 15 with no
    // tiles behind it is reported as count 15, not as a short packet. Tile codes need a known suit
    // and a rank within it, so 0x1A, 0x30 and 0x48 all fail.
    const std::vector<Case> cases = {
        {"empty discard", 202, {}, "short packet"},
        {"discard cut in the tile", 202, {1, 0}, "short packet"},
        {"discard with a trailing byte", 202, {1, 0, 0x37, 1, 0}, "too long"},
        {"discard by chair 4", 202, {4, 0, 0x37, 1}, "chair 4"},
        {"discard by no chair", 202, {0xFF, 0xFF, 0x37, 1}, "chair 65535"},
        {"discard of code 0x1A", 202, {1, 0, 0x1A, 1}, "not a tile"},
        {"discard of no tile", 202, {1, 0, 0, 1}, "not a tile"},
        {"discard of a flower", 202, {1, 0, 0x51, 1}, "not a tile"},
        {"honour 8", 207, {1, 0, 0x48}, "not a tile"},
        {"winning tiles beyond 34", 207, {35, 0}, "count 35"},
        {"list count far beyond its body", 207, {0xFF, 0xFF, 0x11}, "count 65535"},
        {"hand of 15 tiles", 201, {1, 1, 0, 0, 0, 0, 15, 0}, "count 15"},
        {"banker outside the table", 201, {1, 1, 9, 0, 0, 0, 0, 0, 0}, "chair 9"},
        {"action kind 7", 203, {0, 0, 7, 0, 0, 0, 0, 0, 0}, "action kind 7"},
        {"eat type 4", 203, {0, 0, 1, 4, 0, 0, 0, 0, 0}, "eat type 4"},
        {"ting by chair 5", 206, {5, 0}, "chair 5"},
        {"draw of a non-tile", 209, {0, 0, 0x30, 1}, "not a tile"},
    };
    for (const auto& c : cases) {
        // Cleared for every case, so that a message left by the previous one cannot make this
        // check pass.
        engine::Log::clear();
        EXPECT_FALSE(GamePacketCodec::decodeServer(native::ServerPacket(c.subOpcode, c.body))) << c.what;
        EXPECT_TRUE(engine::Log::contains(c.logged)) << c.what;
        // A refusal logs the specific reason and also the sub-opcode of the packet concerned.
        EXPECT_TRUE(engine::Log::contains("packet " + std::to_string(c.subOpcode) + " refused")) << c.what;
    }
}

TEST_F(PacketCodec, GameEndRefusesAMeldBeyondFourTilesOrOfAnUnknownKind) {
    // The encoder writes the oversized meld without complaint, so the limit is enforced on
    // decoding. Each step starts again from a sound packet, which leaves one cause for each
    // refusal.
    auto bad = fullGameEnd();
    bad.pitchDatas[0][0].pitchCards = tiles("9d 9d 9d 9d 9d");
    EXPECT_FALSE(GamePacketCodec::decodeServer(GamePacketCodec::encode(bad)));
    EXPECT_TRUE(engine::Log::contains("count 5"));
    bad = fullGameEnd();
    bad.pitchDatas[2][0].pitchType = GameLogic::Action_Hu;  // a win is no meld
    EXPECT_FALSE(GamePacketCodec::decodeServer(GamePacketCodec::encode(bad)));
    bad = fullGameEnd();
    // Every meld here is valid by itself; having five of them on one seat is what gets refused.
    bad.pitchDatas[3] = std::vector<MeldRecord>(5, meld(2, 0, "1w 1w 1w"));
    EXPECT_FALSE(GamePacketCodec::decodeServer(GamePacketCodec::encode(bad)));
}

TEST_F(PacketCodec, UnknownServerSubOpcodesGiveNothingQuietly) {
    // 200 and 211 lie just outside the server range 201 to 210, and 1000 is a request sub-opcode.
    // Unlike a malformed packet, an unknown one leaves no log line.
    for (std::uint16_t op : {0, 200, 211, 1000}) {
        engine::Log::clear();
        EXPECT_FALSE(GamePacketCodec::decodeServer(native::ServerPacket(op, {1, 0})));
        EXPECT_TRUE(engine::Log::recent().empty()) << op;
    }
}

TEST_F(PacketCodec, MalformedRequestsAreRefusedForTheTableService) {
    EXPECT_FALSE(GamePacketCodec::decodeClient(native::ClientPacket(0, 0, 1)));  // empty discard
    native::ClientPacket longPass(0, 0, 2);
    // Four zero bytes are a valid pass, so the fifth is what makes this body too long.
    longPass.body() = {0, 0, 0, 0, 0};
    EXPECT_FALSE(GamePacketCodec::decodeClient(longPass));
    EXPECT_FALSE(GamePacketCodec::decodeClient(native::ClientPacket(0, 0, 6)));
    // An unknown request is logged, in contrast to an unknown server sub-opcode.
    EXPECT_TRUE(engine::Log::contains("request 6 unknown"));
}

// ---- fuzz-style: truncations and random bodies ----------------------------

TEST_F(PacketCodec, EveryTruncationOfEveryPacketIsRefused) {
    std::vector<native::ServerPacket> packets = {
        GamePacketCodec::encode(ServerMessage(fullGameEnd())),
        GamePacketCodec::encode(ServerMessage(GameStartPacket{{2, 5}, 3, tiles("5z"), tiles("1w 9b"), 0})),
        GamePacketCodec::encode(ServerMessage(ActionPacket{2, 2, 0, tiles("3d 3d 3d"), 1, 2})),
    };
    for (const auto& full : packets) {
        // Runs from the empty body to one byte short of the full one and leaves out the full
        // length, which is valid. No prefix may decode, so the reader has to treat even the last
        // field as required.
        for (std::size_t n = 0; n < full.body().size(); ++n) {
            native::ServerPacket cut(full.GetSubOpcode(), Bytes(full.body().begin(), full.body().begin() + n));
            EXPECT_FALSE(GamePacketCodec::decodeServer(cut)) << full.GetSubOpcode() << " cut to " << n;
        }
    }
    // Scenes go through their own decoder, so they are cut separately, with state 100 to match the
    // playing form.
    const auto scene = GamePacketCodec::encodeScene(fullPlaying());
    for (std::size_t n = 0; n < scene.body().size(); ++n) {
        native::ServerPacket cut(0, Bytes(scene.body().begin(), scene.body().begin() + n));
        EXPECT_FALSE(GamePacketCodec::decodeScene(100, cut)) << "scene cut to " << n;
    }
}

TEST_F(PacketCodec, RandomBodiesNeverCrashAndWhatIsAcceptedIsSound) {
    // A fixed seed gives the same number sequence on every run, so a failing round can be
    // reproduced.
    std::mt19937 rng(20261231);
    const std::vector<Bytes> seeds = {
        GamePacketCodec::encode(ServerMessage(fullGameEnd())).body(),
        GamePacketCodec::encodeScene(fullPlaying()).body(),
        GamePacketCodec::encode(ServerMessage(ActionPacket{2, 2, 0, tiles("3d 3d 3d"), 1, 2})).body(),
    };
    // A refused body passes at once; an accepted one must survive another encode and decode.
    // Values are compared, not bytes. The ASSERT leaves just this lambda, so the remaining rounds
    // still run after a failure.
    auto check = [](const std::optional<auto>& decoded, auto reencode, auto redecode) {
        if (!decoded) return;
        // Accepted input re-encodes to a body that decodes to the same value.
        const auto again = redecode(reencode(*decoded));
        ASSERT_TRUE(again.has_value());
        EXPECT_EQ(*again, *decoded);
    };
    for (int round = 0; round < 20000; ++round) {
        Bytes body;
        // Even rounds use pure noise of 0 to 63 bytes. Odd rounds start from a sound body, which
        // gets past the early length and count checks far more often and so reaches deeper fields.
        if (round % 2 == 0) {
            body.resize(rng() % 64);
            for (auto& b : body) b = static_cast<std::uint8_t>(rng());
        } else {  // mutate a sound packet in a few places
            body = seeds[rng() % seeds.size()];
            // Overwrites one to four bytes. This comes before the possible cut below, because a
            // body cut to zero would make the modulo divide by zero.
            for (int k = 0, flips = 1 + rng() % 4; k < flips; ++k)
                body[rng() % body.size()] = static_cast<std::uint8_t>(rng());
            // About one mutated body in four is also resized to between zero and its full length,
            // so it can shrink but not grow.
            if (rng() % 4 == 0) body.resize(rng() % (body.size() + 1));
        }
        // Drawn from 201 to 210 without regard to the seed, so a sound body is often read as a
        // different packet type.
        const std::uint16_t op = static_cast<std::uint16_t>(201 + rng() % 10);
        check(GamePacketCodec::decodeServer(native::ServerPacket(op, body)),
              [](const ServerMessage& m) { return GamePacketCodec::encode(m); },
              [](const native::ServerPacket& p) { return GamePacketCodec::decodeServer(p); });
        // The same bytes are then tried as a scene, in either form at random.
        const int scene = (rng() % 2) ? 0 : 100;
        check(GamePacketCodec::decodeScene(scene, native::ServerPacket(0, body)),
              [](const SceneMessage& m) { return GamePacketCodec::encodeScene(m); },
              [scene](const native::ServerPacket& p) { return GamePacketCodec::decodeScene(scene, p); });
    }
}

}  // namespace
