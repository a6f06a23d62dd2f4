/*
 * Builds short action sequences and starts them on nodes that are passed in, loaded from a layout
 * or created here. The popup helpers set the starting scale or position, start the action and then
 * attach the node at a common depth, falling back to the running scene when there is no parent.
 * The layout and dice helpers attach only to a given parent, and the ready marker is returned for
 * the caller to attach. Callbacks that touch child nodes hold them weakly and skip those that are
 * gone.
 */
#include "lomj/utils/AniUI.h"

#include <string>
#include <vector>

#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/CompositeActions.h"
#include "engine/Director.h"
#include "engine/EaseActions.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/LayoutComponent.h"
#include "engine/LayoutLoader.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/TextureCache.h"
#include "engine/Timeline.h"

namespace lomj::AniUI {
namespace {

constexpr int kPopupDepth = 99;
constexpr float kDieSide = 80;

// The result is a borrowed pointer, and null when there is neither a parent nor a running scene.
engine::Node* parentOrScene(engine::Node* parent) {
    if (parent) return parent;
    return engine::Director::getInstance()->getRunningScene().get();
}

// Without any target the node is not attached, and only the references held elsewhere keep it
// alive.
void addAtPopupDepth(const std::shared_ptr<engine::Node>& node, engine::Node* parent) {
    if (auto* to = parentOrScene(parent)) to->addChild(node, kPopupDepth);
}

// The fade and the growth run side by side and the longer one sets the pace, so settling starts at
// 0.25 s and ends at 0.35 s. With a pause of 0.5 the whole takes 0.85 s, with 2.0 it takes 2.35 s.
std::shared_ptr<engine::FiniteTimeAction> popIn(double pause) {
    return engine::Sequence::create(
        engine::Spawn::create(engine::FadeIn::create(0.25),
                              engine::EaseCubicActionOut::create(engine::ScaleTo::create(0.2, 1.05f))),
        engine::EaseCubicActionOut::create(engine::ScaleTo::create(0.1, 1.0f)), engine::DelayTime::create(pause));
}

engine::Vec2 screenCentre() {
    const auto size = engine::Director::getInstance()->getVisibleSize();
    return {size.width / 2, size.height / 2};
}

// The 80 x 80 square at the origin of each of the eight tumbling images.
std::shared_ptr<engine::Animation> tumbleAnimation() {
    std::vector<std::shared_ptr<engine::SpriteFrame>> frames;
    for (int i = 1; i <= 8; ++i) {
        const std::string path = "lomj/images/shaizi/" + std::to_string(i) + ".png";
        auto texture = engine::TextureCache::getInstance().addImage(path);
        frames.push_back(std::make_shared<engine::SpriteFrame>(path, texture, engine::SpriteFrame::Box{0, 0, kDieSide, kDieSide},
                                                               false, 0.f, 0.f, kDieSide, kDieSide));
    }
    // Eight frames of 0.08 s make a cycle of 0.64 s, so a roll of 0.8 s shows one and a quarter
    // cycles.
    return engine::Animation::create(std::move(frames), 0.08f);
}

}  // namespace

// The node is neither placed nor attached here, which is left to the caller. A null node gives a
// null action, and the callback is then not called.
std::shared_ptr<engine::Action> playPopAnim(const std::shared_ptr<engine::Node>& node, std::function<void()> callback) {
    if (!node) return nullptr;
    node->setScale(0.01f);
    return node->runAction(engine::Sequence::create(popIn(0.5), engine::CallFunc::create([callback] {
                                                        // Calling an empty std::function would throw, and
                                                        // the callback is optional.
                                                        if (callback) callback();
                                                    })));
}

void popupUI(const std::shared_ptr<engine::Node>& node, engine::Node* parent, std::optional<engine::Vec2> position) {
    if (!node) return;
    node->setScale(0.01f);
    node->runAction(popIn(2.0));
    // Without a position the node goes to the parent's origin, not to the screen's centre.
    node->setPosition(position.value_or(engine::Vec2{0, 0}));
    addAtPopupDepth(node, parent);
}

// Grows from nothing past full size, dips below it and settles: 0.06 + 0.08 + 0.08 = 0.22 s. The
// position is fixed, and the node stays attached afterwards.
void scaleUI(const std::shared_ptr<engine::Node>& node, engine::Node* parent) {
    if (!node) return;
    node->setPosition(engine::Vec2{500, 500});
    node->setScale(0.f);
    node->runAction(engine::Sequence::create(engine::ScaleTo::create(0.06, 1.05f), engine::ScaleTo::create(0.08, 0.95f),
                                             engine::ScaleTo::create(0.08, 1.0f)));
    addAtPopupDepth(node, parent);
}

void moveUI(const std::shared_ptr<engine::Node>& node, engine::Node* parent) {
    if (!node) return;
    const engine::Vec2 out{-100, 500};
    node->setPosition(out);
    // The slide in, the stay and the slide out add up to 2.4 s. RemoveSelf must come last: it
    // detaches the node, which then lives on only if the caller still holds it.
    node->runAction(engine::Sequence::create(engine::EaseBackOut::create(engine::MoveTo::create(0.2, {500, 500})),
                                             engine::DelayTime::create(2.0),
                                             engine::EaseBackIn::create(engine::MoveTo::create(0.2, out)),
                                             engine::RemoveSelf::create()));
    addAtPopupDepth(node, parent);
}

std::shared_ptr<engine::Node> playLayoutAnim(const std::string& path, const std::string& animation,
                                             engine::Node* parent, std::optional<float> x, std::optional<float> y,
                                             int z, bool loop) {
    // A parent is required here; there is no fallback to the running scene as in the popup
    // helpers.
    if (path.empty() || animation.empty() || !parent) {
        engine::Log::line("AniUI.playLayoutAnim invalidate params");
        return nullptr;
    }
    auto node = engine::LayoutLoader::createNode(path);
    auto timeline = node ? engine::LayoutLoader::createTimeline(path) : nullptr;
    if (!node || !timeline) {
        engine::Log::line("AniUI.playLayoutAnim: no animation in " + path);
        return nullptr;
    }
    const auto centre = screenCentre();
    node->setAnchorPoint({0.5f, 0.5f});
    // Each coordinate falls back by itself, so giving only x still centres the node vertically.
    node->setPosition(engine::Vec2{x.value_or(centre.x), y.value_or(centre.y)});
    parent->addChild(node, z);
    // The timeline is itself an action: it is run on the node first, and play then selects the
    // clip. The node is not removed when the clip ends, so that is up to the caller.
    node->runAction(timeline);
    timeline->play(animation, loop);
    return node;
}

std::shared_ptr<engine::Node> createTingEffect(const engine::Size& size, const std::string& path) {
    auto node = engine::LayoutLoader::createNode(path);
    if (!node) return nullptr;
    auto background = node->getChildByName("sp_ting_bg");
    auto centre = background ? background->getChildByName("node_center") : nullptr;
    // The size has to be set before doLayout below, which arranges the children for it.
    if (background) background->setContentSize(size);
    std::vector<std::shared_ptr<engine::Node>> dots;
    for (int k = 1; k <= 3; ++k) {
        auto dot = centre ? centre->getChildByName("sp_ting_dot_" + std::to_string(k)) : nullptr;
        if (dot) dot->setVisible(false);
        // A missing dot is stored as null to keep the index in step with the dot's number.
        dots.push_back(dot);
    }
    engine::LayoutComponent::doLayout(*node);
    // Shared, because the callback needs a count that lasts from one run to the next.
    auto counter = std::make_shared<int>(1);
    // The dots are children of the marker: the action ends with it.
    std::vector<std::weak_ptr<engine::Node>> weakDots(dots.begin(), dots.end());
    node->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::DelayTime::create(0.2), engine::CallFunc::create([counter, weakDots] {
                                     // All dots start hidden. The counter runs 1, 2, 3, 0: at 0.2
                                     // s only dot 1 shows, at 0.6 s all three, and at 0.8 s the
                                     // counter is 0 and none does.
                                     for (std::size_t k = 0; k < weakDots.size(); ++k)
                                         if (auto dot = weakDots[k].lock())
                                             dot->setVisible(*counter >= static_cast<int>(k) + 1);
                                     *counter = *counter >= 3 ? 0 : *counter + 1;
                                 }))));
    return node;
}

// The chair is not used. Without a parent the node is still returned, and its actions wait until
// it is on a scene.
std::shared_ptr<engine::Node> playShaiZiAction(int, const std::array<std::uint8_t, 2>& dice, engine::Node* parent,
                                               std::function<void(engine::Node*)> callback) {
    auto node = engine::Node::create();
    node->setPosition(screenCentre());
    if (parent) parent->addChild(node);
    auto animation = tumbleAnimation();
    std::array<std::shared_ptr<engine::Sprite>, 2> dies;
    const std::array<engine::Vec2, 2> at{engine::Vec2{40, -40}, engine::Vec2{-40, 40}};
    for (std::size_t i = 0; i < 2; ++i) {
        dies[i] = engine::Sprite::createWithSpriteFrame(animation->frames().front());
        dies[i]->setName("dice_" + std::to_string(i + 1));
        dies[i]->setPosition(at[i]);
        // The two dice share the frames, but each needs an Animate action of its own.
        dies[i]->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
        node->addChild(dies[i]);
    }
    std::array<std::weak_ptr<engine::Sprite>, 2> weakDies{dies[0], dies[1]};
    node->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.8), engine::CallFunc::create([weakDies, dice] {
            for (std::size_t i = 0; i < 2; ++i)
                if (auto die = weakDies[i].lock()) {
                    // The tumbling has to stop first, or its next frame would replace the face set
                    // below.
                    die->stopAllActions();
                    // The value becomes part of the file name, 5 giving dice_5.png, so each value
                    // needs an image of that name.
                    die->setTexture("lomj/images/shaizi/dice_" + std::to_string(int(dice[i])) + ".png");
                }
        }),
        engine::DelayTime::create(0.1), engine::CallFuncN::create([callback](engine::Node* n) {
            // This comes 0.9 s after the start. The node is still attached, and removing it is
            // left to the callback or the caller.
            if (callback) callback(n);
        })));
    return node;
}

}  // namespace lomj::AniUI
