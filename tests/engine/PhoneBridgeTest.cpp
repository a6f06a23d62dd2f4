#include "engine/PhoneBridge.h"

#include "engine/Log.h"
#include "engine/Platform.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using engine::BridgeResult;
using engine::PhoneBridge;
using engine::Platform;
using engine::TargetPlatform;
using nlohmann::json;

const std::string kJavaClass = "zoz/evezevud/eruvodivoreza3/DevOdidav";

class PhoneBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::reset();
        PhoneBridge::reset();
        engine::Log::clear();
    }
    void TearDown() override {
        Platform::reset();
        PhoneBridge::reset();
    }
    PhoneBridge& bridge_ = PhoneBridge::instance();
};

TEST_F(PhoneBridgeTest, JavaHandlersAnswerOnAndroidWithTheirArguments) {
    Platform::instance().setTargetPlatform(TargetPlatform::Android);
    bridge_.setJavaHandler(kJavaClass, "isInstallApp", [](const std::vector<json>& args, const std::string&) {
        return BridgeResult{true, args.at(0) == "com.tencent.mm"};
    });
    bridge_.setJavaResult(kJavaClass, "getAppChannel", "tazu_channel");

    auto r = bridge_.callStaticMethod(kJavaClass, "isInstallApp", {"com.tencent.mm"}, "(Ljava/lang/String;)Z");
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.value, true);
    r = bridge_.callStaticMethod(kJavaClass, "getAppChannel", {}, "()Ljava/lang/String;");
    EXPECT_EQ(r.value, "tazu_channel");

    auto calls = bridge_.callsOf("isInstallApp");
    ASSERT_EQ(calls.size(), 1u);
    const auto& call = calls[0];
    EXPECT_EQ(call.className, kJavaClass);
    EXPECT_EQ(call.args, json::array({"com.tencent.mm"}));
    EXPECT_EQ(call.signature, "(Ljava/lang/String;)Z");
    EXPECT_TRUE(call.ok);
}

TEST_F(PhoneBridgeTest, ObjcHandlersAnswerOnIphoneIpadAndMacWithTheRecord) {
    bridge_.setObjcHandler("IosAppHelper", "joinQQGroup",
                           [](const json& args) { return BridgeResult{true, args.value("groupNum", "")}; });
    for (auto p : {TargetPlatform::IPhone, TargetPlatform::IPad, TargetPlatform::Mac}) {
        Platform::instance().setTargetPlatform(p);
        auto r = bridge_.callClassMethod("IosAppHelper", "joinQQGroup", {{"key", "k"}, {"groupNum", "123"}});
        EXPECT_TRUE(r.ok);
        EXPECT_EQ(r.value, "123");
    }
    EXPECT_EQ(bridge_.calls().size(), 3u);
}

TEST_F(PhoneBridgeTest, FailuresAnswerFalseWithALogLineAndAreRecorded) {
    bridge_.setJavaResult(kJavaClass, "getLatitude", 31.2);
    bridge_.setJavaHandler(kJavaClass, "boom", [](const auto&, const auto&) -> BridgeResult {
        throw std::runtime_error("broken");
    });
    bridge_.setJavaHandler(kJavaClass, "refuse",
                           [](const auto&, const auto&) { return BridgeResult{false, -3}; });
    bridge_.setObjcResult("IosAppHelper", "getLatitude", 31.2);

    struct Case {
        TargetPlatform platform;
        bool java;
        std::string method;
        std::vector<json> args;
        std::string signature;
        const char* logged;
    };
    const Case cases[] = {
        {TargetPlatform::Windows, true, "getLatitude", {}, "()F", "no Java side"},
        {TargetPlatform::IPhone, true, "getLatitude", {}, "()F", "no Java side"},
        {TargetPlatform::Android, false, "getLatitude", {}, "", "no Objective-C side"},
        {TargetPlatform::Android, true, "getLatitude", {"x"}, "()F", "does not fit 1 arguments"},
        {TargetPlatform::Android, true, "getLatitude", {}, "F", "invalid signature"},
        {TargetPlatform::Android, true, "nothing", {}, "()V", "method not found"},
        {TargetPlatform::Android, true, "boom", {}, "()V", "handler threw: broken"},
        {TargetPlatform::Android, true, "refuse", {}, "()V", "answered failure -3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.logged);
        engine::Log::clear();
        Platform::instance().setTargetPlatform(c.platform);
        auto r = c.java ? bridge_.callStaticMethod(kJavaClass, c.method, c.args, c.signature)
                        : bridge_.callClassMethod("IosAppHelper", c.method);
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(engine::Log::contains(c.logged));
        ASSERT_FALSE(bridge_.calls().empty());
        EXPECT_FALSE(bridge_.calls().back().ok);
    }
    EXPECT_EQ(bridge_.calls().size(), std::size(cases));
}

TEST_F(PhoneBridgeTest, SignatureParameterCounts) {
    struct Case {
        const char* signature;
        int count;
    };
    const Case cases[] = {
        {"()V", 0},
        {"()Ljava/lang/String;", 0},
        {"(Ljava/lang/String;)Z", 1},
        {"(Ljava/lang/String;IF)Z", 3},
        {"([I[[Ljava/lang/String;J)V", 3},
        {"", -1},
        {"Z", -1},
        {"(Ljava/lang/String)Z", -1},
        {"(Q)V", -1},
        {"(I)", -1},
        {"([)V", -1},
    };
    for (const auto& c : cases) EXPECT_EQ(PhoneBridge::signatureParameterCount(c.signature), c.count) << c.signature;
}

TEST_F(PhoneBridgeTest, AHandlerMayReplaceItselfWhileAnswering) {
    Platform::instance().setTargetPlatform(TargetPlatform::Android);
    bridge_.setJavaHandler(kJavaClass, "once", [this](const auto&, const auto&) {
        bridge_.setJavaResult(kJavaClass, "once", "second");
        return BridgeResult{true, "first"};
    });
    EXPECT_EQ(bridge_.callStaticMethod(kJavaClass, "once", {}, "()V").value, "first");
    EXPECT_EQ(bridge_.callStaticMethod(kJavaClass, "once", {}, "()V").value, "second");
}

}  // namespace
