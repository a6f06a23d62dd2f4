// The controller seated at the local table service with three bots: the
// frame's real events and packets carry it through a hand to its result.
#include "GameControllerFixture.h"
#include "engine/Scheduler.h"
#include "lomj/controller/GameEventPayloads.h"
#include "native/RoomInfo.h"
#include "native/RoomSession.h"
#include "native/table/LocalTableService.h"

namespace game_controller_test {
namespace {

using namespace GameEvents;

// Stands apart from the other controller fixtures because its transport comes from a local table
// service: stepping the Director moves the service, the frame and the controller together, and the
// recorder notes what reaches the bus.
class GameControllerTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::reset();
        // The queue, the Director and the rules engine are process-wide, so leftovers from an
        // earlier test are dropped before anything new is built.
        engine::MainThreadQueue::instance().clear();
        engine::Log::setEcho(false);
        GameLogic::resetInstance();
        tazu().gameInstance = std::make_shared<GameApp>();
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        root = std::make_shared<StandInScene>();
        scene->addChild(root);
        recorder = std::make_shared<Recorder>();
        scene->addChild(recorder);
        // The bus delivers only to nodes on the running scene, so the recorder is already a child
        // of it before the first event can come.
        recorder->subscribeAll();
        auto room = std::make_shared<native::RoomInfo>();
        room->id = 5;
        session = std::make_shared<native::RoomSession>(room);
        me = std::make_shared<native::RoomUser>();
        me->id = 42;
        // The own user is set on the session before the service builds the transport from it.
        session->setMyself(me);
        service = std::make_unique<native::LocalTableService>(11, engine::Director::getInstance()->getScheduler());
        controller = GameController::getInstance();
        controller->init(root, service->createFrameTransport(session));
    }
    void TearDown() override {
        // The controller and the game instance go first, and the service goes before the Director
        // is reset, since it was given that Director's scheduler.
        controller.reset();
        tazu().gameInstance.reset();
        service.reset();
        recorder.reset();
        root.reset();
        scene.reset();
        engine::Director::reset();
        engine::MainThreadQueue::instance().clear();
        GameLogic::resetInstance();
        engine::Log::setEcho(true);
    }
    // Tests the condition before each step, so a condition that already holds costs no time. The
    // limit turns a stalled table into a failed assertion instead of an endless loop: 20000 steps
    // of 0.5 s are 10000 s of simulated time.
    template <typename Pred>
    bool stepUntil(Pred done, int steps = 20000) {
        for (int i = 0; i < steps && !done(); ++i) engine::Director::getInstance()->step(0.5);
        return done();
    }
    // The recorder is not cleared during a test, so once an event has been heard this stays true.
    bool heard(const char* name) const { return recorder->last(name) != nullptr; }

    std::shared_ptr<engine::Scene> scene;
    std::shared_ptr<StandInScene> root;
    std::shared_ptr<Recorder> recorder;
    std::shared_ptr<native::RoomSession> session;
    std::shared_ptr<native::RoomUser> me;
    std::unique_ptr<native::LocalTableService> service;
    std::shared_ptr<GameController> controller;
};

TEST_F(GameControllerTableTest, ASeatAmongBotsPlaysAHandToItsResult) {
    // No fixed chair is asked for, which is why the chat check below compares with the chair that
    // the user holds by then.
    service->onSitDown(session, 0, native::GameTable::INVALID_CHAIR_ID, "");
    // The own arrival asks for the table state; its answer initialises the views.
    ASSERT_TRUE(stepUntil([&] { return heard(E_GAME_INIT); }));
    ASSERT_NE(recorder->last(E_USER_COME), nullptr);
    EXPECT_EQ(controller->getMySelf(), me);
    EXPECT_FALSE(controller->isDateInvalidate());

    controller->getClient()->SendUserChat(0, "你今天手气不错啊", 0);
    ASSERT_TRUE(stepUntil([&] { return heard(E_GAME_USER_CHAT); }));
    // The cast to a reference reads the payload in place and throws if the event carried another
    // type.
    const auto& line = std::any_cast<const ChatLinePayload&>(*recorder->last(E_GAME_USER_CHAT));
    EXPECT_EQ(line.text, "你今天手气不错啊");
    EXPECT_EQ(line.chair, me->GetChairId());

    // Ready, then trustee play (as the views would) until the hand ends.
    GameEventBus::addEvent(E_GAME_START, recorder.get(),
                           [this](const std::any&) { controller->getClient()->SendTuoGuan(true); });
    // Sent only after the start handler is subscribed; otherwise the hand could begin without
    // trustee play being switched on.
    controller->getClient()->SendGetReady();
    ASSERT_TRUE(stepUntil([&] { return heard(E_GAME_END); }));
    for (const char* name : {E_USER_READY, E_GAME_START, E_GAME_SEND_ONE_CARD, E_GAME_OUT_CARD, E_GAME_TRUSTEE})
        EXPECT_TRUE(heard(name)) << name;
    ASSERT_NE(root->resultLayer, nullptr);
    // The count must be exactly one: a result delivered twice would pass a mere check that it was
    // heard.
    EXPECT_EQ(root->resultLayer->heard.size(), 1u);
    EXPECT_TRUE(controller->getClient()->getGameEndResult().has_value());
}

}  // namespace
}  // namespace game_controller_test
