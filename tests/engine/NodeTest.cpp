#include "EngineFixture.h"

#include "engine/Node.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using engine::Node;
using engine::Vec2;
using enginetest::EngineFixture;

namespace {

std::vector<std::string> namesOf(const std::vector<Node::Ptr>& nodes) {
    std::vector<std::string> out;
    for (auto& n : nodes) out.push_back(n->getName());
    return out;
}

Node::Ptr named(const std::string& name) {
    auto n = Node::create();
    n->setName(name);
    return n;
}

// Records its lifecycle into a shared journal.
class Probe : public Node {
public:
    explicit Probe(std::vector<std::string>* journal) : journal_(journal) {}
    void onEnter() override { journal_->push_back(getName() + ":enter"); }
    void onExit() override { journal_->push_back(getName() + ":exit"); }
    void onEnterTransitionDidFinish() override { journal_->push_back(getName() + ":ready"); }
    void onCleanup() override { journal_->push_back(getName() + ":cleanup"); }

private:
    std::vector<std::string>* journal_;
};

class NodeTree : public EngineFixture {};

TEST_F(NodeTree, ChildrenSortByZThenArrivalAndReorderGoesAboveEqualZ) {
    auto root = Node::create();
    root->addChild(named("a"), 1);
    root->addChild(named("b"), 0);
    root->addChild(named("c"), 1);
    root->addChild(named("d"), -2);
    EXPECT_THAT(namesOf(root->getChildren()), testing::ElementsAre("d", "b", "a", "c"));

    root->getChildByName("a")->setLocalZOrder(1);  // same z: moves above its equals
    EXPECT_THAT(namesOf(root->getChildren()), testing::ElementsAre("d", "b", "c", "a"));
    root->getChildByName("d")->setLocalZOrder(5);
    EXPECT_THAT(namesOf(root->getChildren()), testing::ElementsAre("b", "c", "a", "d"));

    std::vector<std::string> drawn;
    auto under = named("under");
    root->getChildByName("b")->addChild(under, -1);
    root->visitInDrawOrder([&](Node* n) { drawn.push_back(n->getName()); });
    EXPECT_THAT(drawn, testing::ElementsAre("", "under", "b", "c", "a", "d"));
}

TEST_F(NodeTree, RefusesASecondParentAndCycles) {
    auto p1 = named("p1"), p2 = named("p2"), child = named("child");
    p1->addChild(child);
    p2->addChild(child);
    EXPECT_EQ(child->getParent(), p1.get());
    EXPECT_EQ(p2->getChildrenCount(), 0u);
    child->addChild(p1);
    EXPECT_EQ(p1->getParent(), nullptr);
    EXPECT_TRUE(engine::Log::contains("already has a parent") || engine::Log::contains("ancestor"));
}

TEST_F(NodeTree, FindsByNameDirectlyAndDepthFirstPreOrder) {
    auto root = Node::create();
    auto a = named("a"), b = named("b"), deepX = named("x"), laterX = named("x");
    root->addChild(a);
    root->addChild(b);
    a->addChild(named("a1"));
    a->getChildByName("a1")->addChild(deepX);
    b->addChild(laterX);
    root->addChild(named("y"), 0, 7);

    EXPECT_EQ(root->getChildByName("x"), nullptr);
    EXPECT_EQ(root->findDescendantByName("x"), deepX);
    EXPECT_EQ(root->getChildByTag(7)->getName(), "y");
    EXPECT_EQ(root->findDescendantByName("missing"), nullptr);
    EXPECT_EQ(deepX->getRoot(), root.get());
}

TEST_F(NodeTree, TransformsComposeAnchorScaleAndClockwiseRotation) {
    auto parent = Node::create();
    parent->setContentSize({200, 100});
    parent->setAnchorPoint({0.5f, 0.5f});
    parent->setPosition(300, 200);
    parent->setScale(2);
    auto child = Node::create();
    child->setPosition(100, 50);  // the parent's centre
    parent->addChild(child);

    Vec2 w = child->convertToWorldSpace({10, 0});
    EXPECT_FLOAT_EQ(w.x, 320);
    EXPECT_FLOAT_EQ(w.y, 200);

    parent->setRotation(90);  // clockwise: +x turns to -y
    w = child->convertToWorldSpace({10, 0});
    EXPECT_NEAR(w.x, 300, 1e-3);
    EXPECT_NEAR(w.y, 180, 1e-3);
    Vec2 back = child->convertToNodeSpace(w);
    EXPECT_NEAR(back.x, 10, 1e-3);
    EXPECT_NEAR(back.y, 0, 1e-3);

    parent->setRotation(0);
    engine::Rect box = parent->getWorldBoundingBox();
    EXPECT_FLOAT_EQ(box.getMinX(), 100);
    EXPECT_FLOAT_EQ(box.getMaxX(), 500);
    EXPECT_FLOAT_EQ(box.getMinY(), 100);
    EXPECT_FLOAT_EQ(box.getMaxY(), 300);

    parent->setScaleX(-1);  // mirrored: the box stays positive
    box = parent->getBoundingBox();
    EXPECT_FLOAT_EQ(box.size.width, 200);
}

TEST_F(NodeTree, VisibilityAndCascadingOpacityAreInherited) {
    auto parent = Node::create(), child = Node::create();
    parent->addChild(child);
    parent->setOpacity(128);
    child->setOpacity(255);
    EXPECT_EQ(child->getDisplayedOpacity(), 255);
    parent->setCascadeOpacityEnabled(true);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);

    EXPECT_TRUE(child->isVisibleInTree());
    parent->setVisible(false);
    EXPECT_TRUE(child->isVisible());
    EXPECT_FALSE(child->isVisibleInTree());
}

TEST_F(NodeTree, LifecycleHooksFollowTheRunningScene) {
    std::vector<std::string> journal;
    auto parent = std::make_shared<Probe>(&journal);
    parent->setName("p");
    auto child = std::make_shared<Probe>(&journal);
    child->setName("c");
    parent->addChild(child);
    EXPECT_TRUE(journal.empty()) << "nothing runs off the scene";

    scene->addChild(parent);
    EXPECT_THAT(journal, testing::ElementsAre("p:enter", "c:enter", "p:ready", "c:ready"));
    EXPECT_TRUE(child->isRunning());

    journal.clear();
    parent->removeFromParent();
    EXPECT_THAT(journal, testing::ElementsAre("p:exit", "c:exit", "p:cleanup", "c:cleanup"));
    EXPECT_FALSE(child->isRunning());
}

TEST_F(NodeTree, LifetimeTokenAndGuardDieWithTheNode) {
    int calls = 0;
    std::function<void()> later;
    std::weak_ptr<void> token;
    {
        auto n = Node::create();
        token = n->getLifetimeToken();
        later = n->guard([&] { ++calls; });
        later();
        EXPECT_FALSE(token.expired());
    }
    later();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(token.expired());
}

TEST_F(NodeTree, ExitHookThatRemovesASiblingIsSafe) {
    auto a = Node::create(), b = Node::create();
    scene->addChild(a);
    scene->addChild(b);
    a->setOnExitCallback([w = std::weak_ptr<Node>(b)] {
        if (auto s = w.lock()) s->removeFromParent();
    });
    std::weak_ptr<Node> weakB = b;
    b.reset();
    scene->removeAllChildren();
    EXPECT_TRUE(weakB.expired());
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

}  // namespace
