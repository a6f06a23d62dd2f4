// The bus names and the node-bound delivery of the game's event bus.
#include <gtest/gtest.h>

#include <any>
#include <set>
#include <string>

#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "lomj/common/GameEventBus.h"
#include "lomj/common/GameEvents.h"

namespace {

using namespace lomj;

// A symbol's text is its name in lower case, apart from the four listed here; E_GAME_SHOW_BOX is
// checked only for being distinct. Two symbols with one text would make subscribers of one hear
// the other.
TEST(GameEventsNames, EveryTextIsDistinctAndFollowsTheNamingRule) {
    const std::map<std::string_view, std::string_view> special = {{"E_GAME_INIT", "e_game_user_init"},
                                                                  {"E_GAME_USER_CHAT", "e_user_chat"},
                                                                  {"E_CHAT_BTN", "e_user_chat_btn"},
                                                                  {"E_CHAT_VOICE", "e_user_voice"}};
    std::set<std::string_view> texts;
    for (const auto& [sym, text] : GameEvents::all()) {
        // insert reports false in second when the text is already in the set, so a duplicate names
        // the later symbol.
        EXPECT_TRUE(texts.insert(text).second) << sym;
        if (auto it = special.find(sym); it != special.end()) {
            EXPECT_EQ(text, it->second);
        } else if (sym != "E_GAME_SHOW_BOX") {
            std::string lower(sym);
            // The cast is needed because tolower is undefined for negative values, which a plain
            // char may hold.
            for (auto& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
            EXPECT_EQ(text, lower);
        }
    }
    // The loop above checks only the names that exist, so one that had vanished from the list
    // would go unnoticed without this.
    for (std::string_view needed : {"E_GAME_END", "E_STAND_UP_REQ", "E_BOX_DISMISS", "E_TABLE_UPDATE",
                                    "E_START_PLAY_VOICE", "E_STOP_PLAY_VOICE", "E_GAME_SHOW_BOX", "E_TIMER_SHOW"}) {
        bool found = false;
        for (const auto& [sym, text] : GameEvents::all()) found = found || sym == needed;
        EXPECT_TRUE(found) << needed;
    }
}

class GameEventBusTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::reset();
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
    }
    void TearDown() override {
        scene.reset();
        engine::Director::reset();
    }
    // Makes a node that logs each start event as name:value, or name:none for a post without data.
    // The log is captured by reference and must exist for as long as events are posted; the name
    // is copied. The caller gets the owning pointer and decides whether the node joins the scene.
    std::shared_ptr<engine::Node> view(std::vector<std::string>& log, const std::string& name) {
        auto n = engine::Node::create();
        GameEventBus::addEvent(GameEvents::E_GAME_START, n.get(), [&log, name](const std::any& d) {
            log.push_back(name + ":" + (d.has_value() ? std::to_string(std::any_cast<int>(d)) : "none"));
        });
        return n;
    }
    std::shared_ptr<engine::Scene> scene;
};

// Being on the running scene decides who hears, not visibility: the hidden view is told, while the
// removed one and the one never added are silent although alive. A subscription outlasts removal,
// so putting the node back is enough to hear again.
TEST_F(GameEventBusTest, OnlyViewsOnTheRunningSceneHearAndDestroyedOnesAreGone) {
    std::vector<std::string> log;
    auto shown = view(log, "shown");
    auto hidden = view(log, "hidden");
    auto removed = view(log, "removed");
    auto destroyed = view(log, "destroyed");
    auto offScene = view(log, "off");
    for (auto& n : {shown, hidden, removed, destroyed}) scene->addChild(n);
    hidden->setVisible(false);
    scene->removeChild(removed);
    scene->removeChild(destroyed);
    // The scene has already let go of the node, so this drops its last owner and destroys it
    // before the post.
    destroyed.reset();

    GameEventBus::postEvent(GameEvents::E_GAME_START, 5);
    // Sorted because the test does not fix the order in which the views are told.
    std::sort(log.begin(), log.end());
    EXPECT_EQ(log, (std::vector<std::string>{"hidden:5", "shown:5"}));

    log.clear();
    scene->addChild(removed);  // back on the scene: heard again
    GameEventBus::postEvent(GameEvents::E_GAME_START);
    std::sort(log.begin(), log.end());
    EXPECT_EQ(log, (std::vector<std::string>{"hidden:none", "removed:none", "shown:none"}));
}

// Events are not kept for later subscribers: the second view misses the post made before it
// existed.
TEST_F(GameEventBusTest, AViewAddedBeforeThePostHearsItAndOneAddedAfterDoesNot) {
    std::vector<std::string> log;
    auto before = view(log, "before");
    scene->addChild(before);
    GameEventBus::postEvent(GameEvents::E_GAME_START, 1);
    auto after = view(log, "after");
    scene->addChild(after);
    EXPECT_EQ(log, (std::vector<std::string>{"before:1"}));
    GameEventBus::postEvent(GameEvents::E_GAME_END, 2);  // no subscribers: nothing
    EXPECT_EQ(log.size(), 1u);
}

}  // namespace
