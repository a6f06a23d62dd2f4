/*
 * Checks who hears an event, and in what order, when touches, keys, mouse input and custom events
 * pass through the engine's dispatcher. Tests build nodes, bind listeners to them or to a fixed
 * priority, place nodes in the running scene and inject input. Callbacks append short strings to
 * the shared list heard, which is compared as an exact sequence, so a missing, extra or misplaced
 * call fails. Injected input must be handled by the time the injector returns, since no test steps
 * the clock before checking.
 */
#include "EngineFixture.h"

#include "engine/EventDispatcher.h"
#include "engine/InputInjector.h"
#include "engine/Layer.h"
#include "engine/Node.h"
#include "engine/Touch.h"

#include <gmock/gmock.h>

using namespace engine;
using enginetest::EngineFixture;

namespace {

class EventTest : public EngineFixture {
protected:
    // As a fixture member this outlives the nodes released in TearDown, so callbacks that captured
    // this can still write to it while the scene comes down.
    std::vector<std::string> heard;
    EventDispatcher& dispatcher() { return *director()->getEventDispatcher(); }

    // A 100 x 100 box at (x, y) that claims touches inside it.
    std::shared_ptr<Node> box(const std::string& name, float x, float y, bool swallow = true) {
        auto n = Node::create();
        n->setName(name);
        n->setContentSize({100, 100});
        n->setPosition(x, y);
        auto l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(swallow);
        // The callbacks capture a raw pointer because a shared_ptr would keep the node alive as
        // long as its listener. The price is that none of them may run once the node is destroyed.
        Node* raw = n.get();
        l->onTouchBegan = [this, raw](Touch* t, Event*) {
            // Returning false declines the touch: listeners further back are still asked, and this
            // node gets no move or end for it. The test uses world coordinates, so the position
            // and scale of every parent count.
            if (!raw->getWorldBoundingBox().containsPoint(t->getLocation())) return false;
            heard.push_back(raw->getName() + ":began");
            return true;
        };
        l->onTouchMoved = [this, raw](Touch*, Event*) { heard.push_back(raw->getName() + ":moved"); };
        l->onTouchEnded = [this, raw](Touch*, Event*) { heard.push_back(raw->getName() + ":ended"); };
        l->onTouchCancelled = [this, raw](Touch*, Event*) { heard.push_back(raw->getName() + ":cancelled"); };
        dispatcher().addEventListenerWithSceneGraphPriority(l, n.get());
        return n;
    }
};

TEST_F(EventTest, TouchGoesFrontMostFirstAndSwallowingStopsIt) {
    auto back = box("back", 0, 0);
    auto front = box("front", 50, 50);
    auto passThrough = box("glass", 0, 0, false);
    scene->addChild(back, 0);
    scene->addChild(front, 0);        // later sibling: above back
    scene->addChild(passThrough, 5);  // highest z: hears first, lets it through

    // The point lies in all three boxes, as front covers 50 to 150 on both axes. The glass claims
    // the touch without swallowing it, so front is asked next; front swallows it and back is never
    // asked. Both claimants then get the end, in the order they claimed.
    InputInjector::tap({75, 75});
    EXPECT_THAT(heard, testing::ElementsAre("glass:began", "front:began", "glass:ended", "front:ended"));

    heard.clear();
    InputInjector::tap({25, 25});  // outside front
    EXPECT_THAT(heard, testing::ElementsAre("glass:began", "back:began", "glass:ended", "back:ended"));

    heard.clear();
    // At -1 front sorts behind back, which stays at 0, so back now claims and swallows the touch
    // at (75, 75). The new order must take effect for a node that is already in the scene.
    front->setLocalZOrder(-1);
    InputInjector::tap({75, 75});
    EXPECT_THAT(heard, testing::ElementsAre("glass:began", "back:began", "glass:ended", "back:ended"));
}

TEST_F(EventTest, ChildrenAreInFrontOfTheirParentUnlessBelowZero) {
    auto parent = box("parent", 0, 0);
    auto above = box("above", 0, 0);
    auto below = box("below", 0, 0);
    above->setPosition(0, 0);
    parent->addChild(above, 0);
    // A negative z puts a child behind its own parent, so the order from the front is above,
    // parent, below.
    parent->addChild(below, -1);
    scene->addChild(parent);
    InputInjector::touchBegan({10, 10});
    EXPECT_THAT(heard, testing::ElementsAre("above:began"));
    above->setVisible(false);
    heard.clear();
    // The first touch was never ended, so this press uses id 1 to count as a separate touch. With
    // above hidden, the parent comes next and swallows the touch before below is asked.
    InputInjector::touchBegan({10, 10}, 1);
    EXPECT_THAT(heard, testing::ElementsAre("parent:began"));
}

TEST_F(EventTest, HiddenAncestorsAndNodesOffTheSceneHearNothing) {
    auto holder = Node::create();
    auto inner = box("inner", 0, 0);
    holder->addChild(inner);
    auto under = box("under", 0, 0);
    scene->addChild(under);
    scene->addChild(holder);
    // Hiding the holder must silence inner although inner itself is still visible. Otherwise inner
    // would claim the touch, since holder was added after under and lies in front of it.
    holder->setVisible(false);
    InputInjector::tap({10, 10});
    EXPECT_THAT(heard, testing::ElementsAre("under:began", "under:ended"));

    heard.clear();
    holder->setVisible(true);
    // The local pointer keeps holder and inner alive here, so this covers a node that is off the
    // scene but not destroyed.
    holder->removeFromParent();
    InputInjector::tap({10, 10});
    EXPECT_THAT(heard, testing::ElementsAre("under:began", "under:ended"));

    heard.clear();
    scene->addChild(holder);  // kept its listener through the removal
    InputInjector::tap({10, 10});
    EXPECT_THAT(heard, testing::ElementsAre("inner:began", "inner:ended"));
}

TEST_F(EventTest, MovesAndEndsGoToTheClaimantEvenOutsideIt) {
    auto a = box("a", 0, 0);
    scene->addChild(a);
    // Two steps give two moves, the last at (500, 500), far outside the 100 x 100 box. Only the
    // begin is tested against the box; after that the claim alone decides who hears the touch.
    InputInjector::drag({10, 10}, {500, 500}, 2);
    EXPECT_THAT(heard, testing::ElementsAre("a:began", "a:moved", "a:moved", "a:ended"));
    heard.clear();
    InputInjector::touchMoved({10, 10}, 3);  // never began
    InputInjector::touchEnded({10, 10}, 3);
    EXPECT_TRUE(heard.empty());
}

TEST_F(EventTest, NodeDestroyedInsideTouchBeganGetsNothingMore) {
    auto a = box("a", 0, 0, false);
    auto b = box("b", 0, 0);
    scene->addChild(b);
    scene->addChild(a);  // front
    auto killer = EventListenerTouchOneByOne::create();
    killer->onTouchBegan = [&](Touch*, Event*) {
        heard.push_back("killer");
        scene->removeAllChildren();
        return true;
    };
    // Priority -1 runs before the listeners bound to nodes, so the nodes are destroyed before
    // either box has been asked.
    dispatcher().addEventListenerWithFixedPriority(killer, -1);
    std::weak_ptr<Node> weakA = a, weakB = b;
    // The test's own references must go first. Only the scene then holds the nodes, and
    // removeAllChildren inside the callback really destroys them. The expired weak pointers also
    // prove that a listener does not keep its node alive.
    a.reset();
    b.reset();
    InputInjector::tap({10, 10});
    EXPECT_TRUE(weakA.expired());
    EXPECT_TRUE(weakB.expired());
    EXPECT_THAT(heard, testing::ElementsAre("killer"));
}

TEST_F(EventTest, CustomEventsReachBoundNodesFrontMostFirstOnlyWhileOnTheScene) {
    auto make = [&](const std::string& name, int z) {
        auto n = Node::create();
        n->setName(name);
        // The name is captured by value because the callback runs long after make has returned.
        // The any_cast needs a payload of exactly int and throws for another type, so the events
        // below pass plain ints.
        auto l = EventListenerCustom::create("bus", [this, name](EventCustom* e) {
            heard.push_back(name + "=" + std::to_string(std::any_cast<int>(e->getUserData())));
        });
        dispatcher().addEventListenerWithSceneGraphPriority(l, n.get());
        scene->addChild(n, z);
        return n;
    };
    auto low = make("low", 0);
    auto high = make("high", 3);
    // This node is bound but never added to the scene, so its callback must stay silent in all
    // three rounds while its listener stays registered.
    auto loose = Node::create();
    dispatcher().addEventListenerWithSceneGraphPriority(
        EventListenerCustom::create("bus", [this](EventCustom*) { heard.push_back("loose"); }), loose.get());

    InputInjector::customEvent("bus", 7);
    EXPECT_THAT(heard, testing::ElementsAre("high=7", "low=7"));

    heard.clear();
    high->removeFromParent(false);
    InputInjector::customEvent("bus", 8);
    EXPECT_THAT(heard, testing::ElementsAre("low=8"));

    heard.clear();
    // The node was already off the scene, so this was its last owner. The low node is still held
    // by the scene after its reset and dies with removeAllChildren two lines below. Both listeners
    // go with their nodes, which takes the count from three to one.
    high.reset();  // destroyed: gone for good
    low.reset();
    scene->removeAllChildren();
    InputInjector::customEvent("bus", 9);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(dispatcher().listenerCount(), 1u) << "only the loose node's listener is left";
}

TEST_F(EventTest, ListenerRemovedOrAddedDuringADispatchIsSkippedForIt) {
    // Declared before the first listener because that callback captures it by reference; it is
    // assigned before any event is sent.
    std::shared_ptr<EventListenerCustom> second;
    auto first = dispatcher().addCustomEventListener("e", [&](EventCustom*) {
        heard.push_back("first");
        dispatcher().removeEventListener(second);
        dispatcher().addCustomEventListener("e", [&](EventCustom*) { heard.push_back("added"); });
    });
    second = dispatcher().addCustomEventListener("e", [&](EventCustom*) { heard.push_back("second"); });
    // One dispatch covers both changes: second was registered when it began but is removed before
    // its turn, and the added listener joins too late to be called.
    InputInjector::customEvent("e");
    EXPECT_THAT(heard, testing::ElementsAre("first"));
    heard.clear();
    // With first gone, nothing adds another listener, so the second event reaches exactly the one
    // added during the first.
    dispatcher().removeEventListener(first);
    InputInjector::customEvent("e");
    EXPECT_THAT(heard, testing::ElementsAre("added"));
}

TEST_F(EventTest, ThrowingListenerIsLoggedAndOthersStillHear) {
    // Registered ahead of the recording listener, so the exception has to be caught per callback
    // for the next one to run. The text of the exception must end up in the log.
    dispatcher().addCustomEventListener("e", [](EventCustom*) { throw std::runtime_error("boom"); });
    dispatcher().addCustomEventListener("e", [&](EventCustom*) { heard.push_back("after"); });
    InputInjector::customEvent("e");
    EXPECT_THAT(heard, testing::ElementsAre("after"));
    EXPECT_TRUE(Log::contains("boom"));
}

TEST_F(EventTest, BackKeyReachesOnlyTheTopMostDialogThatStopsIt) {
    auto dialog = [&](const std::string& name, int z) {
        auto n = Node::create();
        auto l = EventListenerKeyboard::create();
        l->onKeyReleased = [this, name](EventKeyboard::KeyCode code, Event* e) {
            if (code != EventKeyboard::KeyCode::KEY_BACK) return;
            heard.push_back(name);
            // Without this the key would travel on to the dialog behind, and one press would be
            // recorded twice.
            e->stopPropagation();
        };
        dispatcher().addEventListenerWithSceneGraphPriority(l, n.get());
        scene->addChild(n, z);
        return std::make_pair(n, l);
    };
    auto [lower, lowerKeys] = dialog("lower", 1000);
    // Both dialogs share z 1000, so only the order of adding puts upper in front.
    auto [upper, upperKeys] = dialog("upper", 1000);
    InputInjector::pressBack();
    EXPECT_THAT(heard, testing::ElementsAre("upper"));
    // A disabled listener is passed over while its node stays in the scene. The list is not
    // cleared in between, so the last check holds the results of both presses.
    upperKeys->setEnabled(false);
    InputInjector::pressBack();
    EXPECT_THAT(heard, testing::ElementsAre("upper", "lower"));
}

TEST_F(EventTest, MouseAndAppNoticesAreDelivered) {
    auto row = Node::create();
    scene->addChild(row);
    auto m = EventListenerMouse::create();
    m->onMouseUp = [&](EventMouse* e) { heard.push_back("up" + std::to_string(e->getMouseButton())); };
    m->onMouseMove = [&](EventMouse* e) { heard.push_back("move" + std::to_string(int(e->getLocation().x))); };
    dispatcher().addEventListenerWithSceneGraphPriority(m, row.get());
    // The two application notices arrive as ordinary custom events, so they are heard without a
    // node and mix in sequence with the mouse events.
    dispatcher().addCustomEventListener(Director::kEventComeToBackground, [&](EventCustom*) { heard.push_back("bg"); });
    dispatcher().addCustomEventListener(Director::kEventComeToForeground, [&](EventCustom*) { heard.push_back("fg"); });
    InputInjector::mouse(EventMouse::MouseEventType::MOVE, {12, 0});
    InputInjector::mouse(EventMouse::MouseEventType::UP, {12, 0}, 0);
    director()->applicationDidEnterBackground();
    director()->applicationWillEnterForeground();
    EXPECT_THAT(heard, testing::ElementsAre("move12", "up0", "bg", "fg"));
}

TEST_F(EventTest, TapNodeTouchesTheCentreOfShownNodesOnly) {
    auto parent = Node::create();
    parent->setPosition(200, 100);
    parent->setScale(2);
    auto target = box("target", 10, 10);
    parent->addChild(target);
    scene->addChild(parent);
    // The centre of the box is (10 + 50, 10 + 50) = (60, 60) in the parent. Scaled by 2 that is
    // (120, 120), and the parent's position (200, 100) makes it (320, 220).
    EXPECT_EQ(InputInjector::centreOf(*target), Vec2(320, 220));
    EXPECT_TRUE(InputInjector::tapNode(*target));
    EXPECT_THAT(heard, testing::ElementsAre("target:began", "target:ended"));
    parent->setVisible(false);
    // The target itself is still visible; its hidden parent is enough for the tap to be refused
    // and reported as false.
    EXPECT_FALSE(InputInjector::tapNode(*target));
}

}  // namespace

namespace {

// A layer that records its name when the back key is released and then stops the key. It binds no
// listener itself and relies on setKeyboardEnabled of the base class to have its override called.
class KeyLayer : public engine::Layer {
public:
    KeyLayer(std::string n, std::vector<std::string>* log) : log_(log) { setName(std::move(n)); }

protected:
    void onKeyReleased(EventKeyboard::KeyCode code, Event* e) override {
        if (code != EventKeyboard::KeyCode::KEY_BACK) return;
        log_->push_back(getName());
        e->stopPropagation();
    }

private:
    // Not owned: the list must outlive the layer.
    std::vector<std::string>* log_;
};

TEST_F(EventTest, KeyboardEnabledLayersHearTheBackKeyTopMostFirst) {
    auto hall = std::make_shared<KeyLayer>("hall", &heard);
    auto dialog = std::make_shared<KeyLayer>("dialog", &heard);
    scene->addChild(hall);
    scene->addChild(dialog, 1000);
    hall->setKeyboardEnabled(true);
    dialog->setKeyboardEnabled(true);
    // The three presses go to dialog while it is enabled and on top, to hall while dialog is
    // disabled, and to hall again once dialog is enabled but off the scene.
    InputInjector::pressBack();
    dialog->setKeyboardEnabled(false);
    InputInjector::pressBack();
    dialog->setKeyboardEnabled(true);
    dialog->removeFromParent();
    InputInjector::pressBack();
    EXPECT_THAT(heard, testing::ElementsAre("dialog", "hall", "hall"));
}

TEST_F(EventTest, NodeDestroyedByAnEarlierListenerOfTheSameEventIsNotCalled) {
    auto front = Node::create(), back = Node::create();
    scene->addChild(back);
    scene->addChild(front);
    dispatcher().addEventListenerWithSceneGraphPriority(EventListenerCustom::create("bus", [&](EventCustom*) {
        heard.push_back("front");
        back->removeFromParent();
        // The scene's reference went on the line before, so this drops the last one while the
        // dispatch still has the back listener ahead of it.
        back.reset();  // destroyed inside the dispatch
    }), front.get());
    dispatcher().addEventListenerWithSceneGraphPriority(
        EventListenerCustom::create("bus", [&](EventCustom*) { heard.push_back("back"); }), back.get());
    InputInjector::customEvent("bus");
    EXPECT_THAT(heard, testing::ElementsAre("front"));
    // Only the listener of front is left, so destroying back also unregistered its listener, even
    // in the middle of a dispatch.
    EXPECT_EQ(dispatcher().listenerCount(), 1u);
}

}  // namespace

namespace {

TEST_F(EventTest, ListenerRemovedAndAddedAgainInOneDispatchIsHeardOnce) {
    auto other = EventListenerCustom::create("e", [&](EventCustom*) { heard.push_back("other"); });
    dispatcher().addEventListenerWithFixedPriority(other, 2);
    dispatcher().addCustomEventListener("e", [&](EventCustom*) {
        heard.push_back("first");
        // Here the same listener object is removed and put back before its turn at priority 2,
        // which must neither lose it nor leave it registered twice.
        dispatcher().removeEventListener(other);
        dispatcher().addEventListenerWithFixedPriority(other, 2);
    });
    InputInjector::customEvent("e");
    // The outcome of the first event is not checked. The second would show a duplicate left behind
    // by the first, and it repeats the removal and adding, so other must still be heard in that
    // same dispatch.
    heard.clear();
    InputInjector::customEvent("e");
    EXPECT_THAT(heard, testing::ElementsAre("first", "other"));
}

}  // namespace
