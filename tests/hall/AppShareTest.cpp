#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/MainThreadQueue.h"
#include "engine/Platform.h"
#include "hall/core/AppShare.h"
#include "native/AgentManager.h"
#include "native/NativeContext.h"
#include "native/NativeGlobals.h"

using hall::AppShare;

namespace {

class AppShareTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Platform::reset();
        engine::MainThreadQueue::instance().clear();
        native_ = std::make_unique<native::NativeContext>();
    }
    void TearDown() override {
        engine::MainThreadQueue::instance().clear();
        native_.reset();
        engine::Platform::reset();
    }
    static native::SharePlugin& plugin() { return *native::theAgentManager->getSharePlugin(); }
    std::unique_ptr<native::NativeContext> native_;
};

TEST_F(AppShareTest, DefaultRecordAndEarlierCallbackNeverCalledAgain) {
    std::vector<int> first;
    AppShare::share(nullptr, [&](int code, const std::string&) { first.push_back(code); });
    engine::MainThreadQueue::instance().drain();
    ASSERT_EQ(plugin().shared().size(), 1u);
    EXPECT_EQ(plugin().shared()[0]["title"], AppShare::kDefaultTitle);
    EXPECT_TRUE(plugin().shared()[0].contains("imagePath"));
    EXPECT_EQ(first, std::vector<int>{AppShare::kShareSuccess});

    // A later share without a callback must not reach the first screen's.
    AppShare::share(nlohmann::json{{"title", "t"}, {"type", "2"}}, nullptr);
    engine::MainThreadQueue::instance().drain();
    EXPECT_EQ(plugin().shared().size(), 2u);
    EXPECT_EQ(first.size(), 1u);
}

TEST_F(AppShareTest, WindowsHasNoSharing) {
    EXPECT_TRUE(AppShare::hasAppShare());
    engine::Platform::instance().setTargetPlatform(engine::TargetPlatform::Windows);
    EXPECT_FALSE(AppShare::hasAppShare());
    AppShare::share(nullptr, nullptr);
    EXPECT_TRUE(plugin().shared().empty());
}

}  // namespace
