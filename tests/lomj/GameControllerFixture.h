/*
 * Drives a GameController from its frame side and watches what comes out on the event bus. Packets
 * and native events go in through TableLoopback, and the test class then drains the main-thread
 * queue, so queued work has run before a helper returns. Bus posts collect in Recorder and hook
 * calls in StandInScene, which tests compare with what they expect. The Director, queue, log,
 * clock and game logic are process-wide, so they are reset around each test. The own user sits at
 * chair 0 and the recorder listens before the controller's init.
 */
#pragma once
// A running engine scene with a stand-in game scene (its hooks add a result
// layer subscribed to the hand end), a recorder subscribed to every bus
// name, and a controller whose client plays against the loopback frame.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "engine/Scene.h"
#include "engine/WallClock.h"
#include "lomj/GameApp.h"
#include "lomj/common/GameEventBus.h"
#include "lomj/common/GameEvents.h"
#include "lomj/controller/GameController.h"
#include "lomj/models/core/GameDefine.h"
#include "lomj/models/core/GameLogic.h"
#include "lomj/models/core/GamePacketCodec.h"
#include "native/GameFrame.h"
#include "native/GameFrameLoopback.h"
#include "native/GameTable.h"
#include "native/MessageBoxLayer.h"
#include "native/RoomUser.h"
#include "PacketTiles.h"

namespace game_controller_test {

using namespace lomj;

struct Heard {
    std::string name;
    std::any data;
};

// Subscribes to every name and keeps what it hears.
class Recorder : public engine::Node {
public:
    // Kept in arrival order, so names() can be compared with a whole expected sequence. Tests
    // clear it to look at a single step.
    std::vector<Heard> heard;
    void subscribeAll() {
        for (const auto& [sym, text] : GameEvents::all()) {
            std::string name(text);
            // The name is captured by copy because the loop's string is gone when the event fires.
            GameEventBus::addEvent(name, this, [this, name](const std::any& d) { heard.push_back({name, d}); });
        }
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& h : heard) out.push_back(h.name);
        return out;
    }
    // Searches from the back, so the latest post of a name wins. Null means the name was not
    // heard, whereas a pointer to an empty any means it was heard without a payload. The pointer
    // goes into heard and must not be used after the next push or clear.
    const std::any* last(const std::string& name) const {
        for (auto it = heard.rbegin(); it != heard.rend(); ++it)
            if (it->name == name) return &it->data;
        return nullptr;
    }
};

// The loopback frame with a table of four users, the own user among them,
// and native frame events pushed as the table would raise them.
class TableLoopback : public native::GameFrameLoopback {
public:
    // Chairs 0 to 3 get users 100 to 103, already in the sitting state. The own user stays null
    // until sitAt picks one of them.
    TableLoopback() {
        desk->tableId = 7;
        for (int c = 0; c < 4; ++c) {
            auto u = std::make_shared<native::RoomUser>();
            u->id = 100 + c;
            u->chairId = c;
            u->tableId = 7;
            u->state = native::RoomUser::STATE_SIT;
            desk->chairs[c] = u;
        }
    }
    // Keeps a copy of the link for pushEvent; the base class still needs it to deliver packets.
    void attach(const native::GameFrameLink& link) override {
        events_ = link;
        GameFrameLoopback::attach(link);
    }
    std::shared_ptr<native::RoomUser> myself() const override { return me; }
    std::shared_ptr<native::GameTable> table() const override { return seated ? desk : nullptr; }
    int currentRound() const override { return round; }
    // Takes a chair from 0 to 3. The own user is the same object as the one in the desk, so a
    // change made through me is also seen through desk->chairs.
    void sitAt(std::uint16_t chair) {
        me = desk->chairs[chair];
        seated = true;
        setMyChairId(chair);
    }
    // The own user leaves the table (the frame keeps knowing him).
    void standUp() {
        // From here table() returns null while myself() still answers. The desk keeps the user in
        // his old chair slot, so tests can still name him in a later "user left" event.
        seated = false;
        setMyChairId(65535);
        me->chairId = 65535;
        me->state = native::RoomUser::STATE_FREE;
    }
    // Counts the request and changes no seat; a test pushes the answer itself with
    // EVENT_SAFE_STAND_UP.
    void sendSafeStandUp() override { ++safeStandUps; }
    void pushEvent(native::GameFrame::EventType type, native::EventArgs args) const {
        events_.deliverEvent(static_cast<int>(type), std::move(args));
    }

    std::shared_ptr<native::GameTable> desk = std::make_shared<native::GameTable>();
    std::shared_ptr<native::RoomUser> me;
    bool seated = false;
    int safeStandUps = 0;
    int round = 0;

private:
    native::GameFrameLink events_;
};

// The game scene's stand-in: its result layer subscribes to the hand end
// when the controller has it added.
class StandInScene : public engine::Layer, public GameSceneHooks {
public:
    std::vector<std::string> hooks;
    std::shared_ptr<Recorder> resultLayer;
    void addGameResultLayer() override {
        hooks.push_back("result");
        // The call is recorded each time but the layer is made once, so a second hand end adds no
        // second subscription.
        if (resultLayer) return;
        resultLayer = std::make_shared<Recorder>();
        addChild(resultLayer);
        // As the hand result does: it marks the result as showing.
        GameEventBus::addEvent(GameEvents::E_GAME_END, resultLayer.get(), [this, r = resultLayer.get()](const std::any& d) {
            r->heard.push_back({"end", d});
            if (auto c = GameController::getInstance()) c->getClient()->_onGameResult = true;
        });
    }
    void addBoxResultLayer() override { hooks.push_back("box"); }
    void addDismissDialogLayer() override { hooks.push_back("dismiss"); }
    engine::Node* rootNode() override { return this; }
};

class GameControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::reset();
        engine::MainThreadQueue::instance().clear();
        engine::Log::clear();
        engine::Log::setEcho(false);
        // A fixed clock makes elapsed times exact: setting it to 1'000'040 later gives a scene
        // time of 40.
        engine::WallClock::instance().set(1'000'000);
        GameLogic::resetInstance();
        tazu().gameInstance = std::make_shared<GameApp>();
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        root = std::make_shared<StandInScene>();
        scene->addChild(root);
        recorder = std::make_shared<Recorder>();
        scene->addChild(recorder);
        // Subscribed before init, so a post made during init would be recorded too.
        recorder->subscribeAll();
        transport->sitAt(0);
        beforeInit();
        controller = GameController::getInstance();
        controller->init(root, transport);
    }
    // Runs before the controller's init (a runtime, a room session).
    virtual void beforeInit() {}
    void TearDown() override {
        // The controller is let go first, while the scene it was initialised with still exists.
        controller.reset();
        GameDefine::resetGameConf();
        tazu().gameInstance.reset();
        recorder.reset();
        root.reset();
        scene.reset();
        engine::Director::reset();
        engine::MainThreadQueue::instance().clear();
        engine::WallClock::reset();
        GameLogic::resetInstance();
        engine::Log::setEcho(true);
    }

    // Goes through the real codec, so the controller gets encoded bytes as it would from the
    // frame, not the message struct.
    void deliver(const ServerMessage& m) {
        transport->pushGamePacket(GamePacketCodec::encode(m));
        engine::MainThreadQueue::instance().drain();
    }
    void deliverScene(const SceneMessage& s) {
        // The state byte is derived from the message itself, so the two cannot disagree.
        transport->pushScenePacket(static_cast<std::uint8_t>(GamePacketCodec::sceneStateOf(s)),
                                   GamePacketCodec::encodeScene(s));
        engine::MainThreadQueue::instance().drain();
    }
    void initComplete() {
        transport->pushInitComplete();
        engine::MainThreadQueue::instance().drain();
    }
    // Sets the table rules that the hand tests need before startHand. With baoTing set, the start
    // of a hand and a changed hand no longer trigger the ready check.
    void sitAtFreeTable(bool baoTing = false) {
        SceneFreePacket s;
        s.head.playWithZi = true;
        s.head.playWithBaiDa = true;
        s.head.baoTing = baoTing;
        s.gamePlayer = 4;
        deliverScene(s);
    }
    // Deals the own chair 13 tiles that are one short of a win. 1w to 9w make three runs; then 1d
    // completes 1d 1d + 2d 3d 4d, and 4d completes 1d 2d 3d + 4d 4d.
    void startHand(std::uint16_t banker = 0) {
        deliver(GameStartPacket{{3, 4}, banker, packet_tiles::tiles("5z"),
                                packet_tiles::tiles("1w 2w 3w 4w 5w 6w 7w 8w 9w 1d 2d 3d 4d"),
                                packet_tiles::tile("4z")});
    }
    void event(native::GameFrame::EventType type, native::EventArgs args = {}) {
        transport->pushEvent(type, std::move(args));
        engine::MainThreadQueue::instance().drain();
    }
    // The message box on the running scene, or null.
    std::shared_ptr<native::MessageBoxLayer> messageBox(engine::Node* under = nullptr) const {
        if (!under) under = engine::Director::getInstance()->getRunningScene().get();
        for (const auto& child : under->getChildren())
            if (auto box = std::dynamic_pointer_cast<native::MessageBoxLayer>(child)) return box;
        return nullptr;
    }
    void step(double seconds) { engine::Director::getInstance()->step(seconds); }

    std::shared_ptr<engine::Scene> scene;
    std::shared_ptr<StandInScene> root;
    std::shared_ptr<Recorder> recorder;
    // Built with the fixture object, so it is already there, and seated, when beforeInit runs.
    std::shared_ptr<TableLoopback> transport = std::make_shared<TableLoopback>();
    std::shared_ptr<GameController> controller;
};

}  // namespace game_controller_test
