// The game's entry: search paths, frame interval, the per-run slot and the
// version comparison.
#include <gtest/gtest.h>

#include "engine/AnimationCache.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/TempWritableFolder.h"

#include <filesystem>
#include "lomj/GameApp.h"
#include "lomj/common/Functions.h"
#include "lomj/controller/GameController.h"
#include "lomj/models/core/GameDefine.h"
#include "lomj/utils/GameAudio.h"
#include "lomj/views/chat/ChatConfig.h"
#include "native/GameFrameLoopback.h"

namespace {

using namespace lomj;

// Checks the version comparison and the list copy as plain functions, then starts the game with
// lomj::main() and looks at what a start leaves behind. The start tests share the process-wide run
// slot tazu().gameInstance, the file search paths and the Director, which the fixture puts back
// afterwards. Two starts in a row show that controller, audio and settings belong to a run, and
// files planted in two folders show the search order.
TEST(GameAppVersion, ComparesPartByPartAsNumbers) {
    struct Case {
        const char* a;
        const char* b;
        bool lower;
    };
    // The expected flag says whether a is lower than b. "3.2.0" is below "3.10" because 2 < 10 as
    // numbers, though as text it would sort after. A missing part counts as 0, so "3.2.0" is not
    // below "3.2", and "x.1" is below "0.2" as if its first part were 0.
    for (const Case& c : {Case{"3.2.0", "3.2.0", false}, Case{"3.2.0", "3.10", true}, Case{"3.2.0", "3.2", false},
                          Case{"3.2", "3.2.1", true}, Case{"3.3", "3.2.9", false}, Case{"3.2.1", "3.2.0", false},
                          Case{"", "1", true}, Case{"x.1", "0.2", true}})
        EXPECT_EQ(compareVersion(c.a, c.b), c.lower) << c.a << " < " << c.b;
}

TEST(GameAppVersion, SimpleCloneIsANewListSharingItsElements) {
    std::vector<std::shared_ptr<int>> src{std::make_shared<int>(1), std::make_shared<int>(2)};
    auto copy = simpleClone(src);
    copy.pop_back();
    // Shortening the copy leaves the source at two elements, yet copy[0] is the same pointer as
    // src[0].
    EXPECT_EQ(src.size(), 2u);
    EXPECT_EQ(copy[0], src[0]);
    EXPECT_TRUE(simpleClone(std::vector<int>{}).empty());
}

class GameAppTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::reset();
        engine::Log::clear();
        engine::Director::getInstance()->runWithScene(engine::Scene::create());
        savedPaths = engine::FileUtils::instance().searchPaths();
    }
    // main() changes the search paths and fills the run slot, and both outlive a test, so they are
    // restored here.
    void TearDown() override {
        engine::FileUtils::instance().setSearchPaths(savedPaths);
        tazu().gameInstance.reset();
        engine::Director::reset();
    }
    std::vector<std::string> savedPaths;
};

TEST_F(GameAppTest, EachStartBuildsAFreshRunOnTheGameFrameRate) {
    lomj::main();
    auto first = tazu().gameInstance;
    ASSERT_NE(first, nullptr);
    EXPECT_DOUBLE_EQ(engine::Director::getInstance()->getAnimationInterval(), 1.0 / 30.0);
    EXPECT_FALSE(engine::FileUtils::instance().isPopupNotify());  // a missing file raises no notice

    auto controller = GameController::getInstance();
    EXPECT_EQ(GameController::getInstance(), controller);  // one per run
    // Gives the first run a client, a timer and changed settings, so anything carried into the
    // second run would be noticed.
    controller->init(nullptr, std::make_shared<native::GameFrameLoopback>());
    controller->addTimerTask(1, [](const std::any&) {});
    first->isInBox = true;
    GameDefine::gameConf().ShowOwner = true;  // as a private room's run leaves them
    GameAudio::getInstance()->setIsLocalLangugage(true);
    auto oldAudio = GameAudio::getInstance();
    std::weak_ptr<GameController> oldController = controller;
    // The test's own reference must go, or the weak pointer could not expire below.
    controller.reset();

    lomj::main();
    auto second = tazu().gameInstance;
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_FALSE(second->isInBox.has_value());
    EXPECT_FALSE(GameDefine::gameConf().ShowOwner);
    EXPECT_TRUE(ChatConfig::CommonStr().empty());
    EXPECT_NE(GameAudio::getInstance(), oldAudio);
    // The second start has replaced the slot, so this was the last reference keeping the old run,
    // and its controller goes with it.
    first.reset();
    EXPECT_TRUE(oldController.expired());
    auto fresh = GameController::getInstance();
    EXPECT_EQ(fresh->getClient(), nullptr);
    EXPECT_EQ(fresh->timerTaskCount(), 0u);
}

TEST_F(GameAppTest, TheWritableCopyOfTheGameComesBeforeThePackagedOne) {
    enginetest::TempWritableFolder temp;
    auto& files = engine::FileUtils::instance();
    files.setResourceRoot(temp.root() + "/pkg");
    // Creates the missing folders first, then writes a one-letter file; the tests below look at
    // the path found, not at the content.
    auto put = [&](const std::string& full) {
        std::filesystem::create_directories(std::filesystem::path(full).parent_path());
        ASSERT_TRUE(files.writeStringToFile("x", full));
    };
    put(temp.writable() + "lomj-script/res/table.png");
    put(temp.root() + "/pkg/lomj-script/res/table.png");
    put(temp.root() + "/pkg/lomj-script/res/only.png");
    put(temp.root() + "/pkg/lomj-script/src/GameScene.layout");
    lomj::main();
    // table.png exists in both places and the writable copy wins; only.png exists in the package
    // alone and is still found. The layout shows that src is searched as well as res.
    EXPECT_EQ(files.fullPathForFilename("table.png"), temp.writable() + "lomj-script/res/table.png");
    EXPECT_EQ(files.fullPathForFilename("only.png"), temp.root() + "/pkg/lomj-script/res/only.png");
    EXPECT_EQ(files.fullPathForFilename("GameScene.layout"), temp.root() + "/pkg/lomj-script/src/GameScene.layout");
}

}  // namespace
