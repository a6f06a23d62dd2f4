/*
 * These tests run TazuAppHelper against a scripted PhoneBridge, so what it would ask of a phone is
 * recorded instead of done. A test picks the target platform, registers results or failing
 * handlers under the Java or Objective-C class name, calls the helper, then reads the answer and
 * the recorded calls back. Platform, bridge, stored defaults and log are process-wide singletons,
 * so the fixture resets them around each test. Together the tests fix the fallback for a failed
 * call, what is remembered between calls and between runs, and that desktop targets never reach
 * the bridge.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/PhoneBridge.h"
#include "engine/Platform.h"
#include "engine/UserDefault.h"
#include "hall/core/TazuAppHelper.h"

using engine::BridgeResult;
using engine::PhoneBridge;
using engine::TargetPlatform;
using hall::TazuAppHelper;

namespace {

constexpr const char* kJava = TazuAppHelper::kAndroidClass;
constexpr const char* kObjc = TazuAppHelper::kIosClass;

class TazuAppHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        static int counter = 0;
        // The process id keeps parallel test processes apart and the static counter keeps tests
        // within one process apart, so no test reads defaults that another one stored.
        dir_ = std::filesystem::temp_directory_path() /
               ("tazu-apphelper-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(dir_);
        // The reset comes first because the writable path is set on the fresh instance; the other
        // way round the path would go with the old one.
        engine::FileUtils::reset();
        engine::FileUtils::instance().setWritablePath(dir_.string());
        engine::UserDefault::reset();
        engine::Platform::reset();
        PhoneBridge::reset();
        engine::Log::clear();
    }
    void TearDown() override {
        engine::Platform::reset();
        PhoneBridge::reset();
        engine::UserDefault::reset();
        std::filesystem::remove_all(dir_);
    }
    // Installs a handler that reports failure with the text "broken". This differs from having no
    // handler at all, which the getDeviceName check covers.
    static void failJava(const std::string& method) {
        PhoneBridge::instance().setJavaHandler(kJava, method, [](const auto&, const auto&) {
            return BridgeResult{false, "broken"};
        });
    }
    std::filesystem::path dir_;
};

TEST_F(TazuAppHelperTest, AndroidCallsUseClassMethodAndSignature) {
    engine::Platform::instance().setTargetPlatform(TargetPlatform::Android);
    auto& bridge = PhoneBridge::instance();
    bridge.setJavaResult(kJava, "getAppChannel", "huawei");
    bridge.setJavaResult(kJava, "getLatitude", 31.5);
    bridge.setJavaResult(kJava, "isInstallApp", true);
    bridge.setJavaResult(kJava, "statrDownloadApk", true);
    TazuAppHelper helper;
    EXPECT_EQ(helper.getAppChannel(), "huawei");
    EXPECT_DOUBLE_EQ(helper.getLatitude(), 31.5);
    EXPECT_EQ(helper.openWechat(), std::optional<bool>(true));
    EXPECT_TRUE(helper.statrDownloadApk("http://h/app.apk"));

    auto wechat = bridge.callsOf("isInstallApp");
    ASSERT_EQ(wechat.size(), 1u);
    EXPECT_EQ(wechat[0].className, kJava);
    // The signature is part of how a Java method is found: one String in, boolean out. The
    // argument list is compared whole, so an extra argument would fail as well.
    EXPECT_EQ(wechat[0].signature, "(Ljava/lang/String;)Z");
    EXPECT_EQ(wechat[0].args, nlohmann::json::array({"com.tencent.mm"}));
    EXPECT_TRUE(bridge.callsOf("openWechat").empty());  // Android only reports installation
    auto download = bridge.callsOf("statrDownloadApk");
    ASSERT_EQ(download.size(), 1u);
    EXPECT_EQ(download[0].args, nlohmann::json::array({"http://h/app.apk"}));
    EXPECT_EQ(bridge.callsOf("getLatitude")[0].signature, "()F");
}

TEST_F(TazuAppHelperTest, FailedCallsGiveDefaultsAndALogLine) {
    engine::Platform::instance().setTargetPlatform(TargetPlatform::Android);
    for (const char* m : {"getAppChannel", "getMacAddress", "getStringFromClipboard", "getLatitude", "getAppSpm"}) failJava(m);
    // A call that succeeds with a null value must end in the same placeholder address as the
    // failed getMacAddress call.
    PhoneBridge::instance().setJavaResult(kJava, "getMacAddress2", nullptr);  // success without a value
    TazuAppHelper helper;
    EXPECT_EQ(helper.getAppChannel(), "release");
    EXPECT_EQ(helper.getMacAddress(), "02:00:00:00:00:00");
    EXPECT_EQ(helper.getMacAddress2(), "02:00:00:00:00:00");
    EXPECT_EQ(helper.getStringFromClipboard(), "");
    EXPECT_DOUBLE_EQ(helper.getLatitude(), 0.0);
    EXPECT_EQ(helper.getSpm(), "");
    // A failed fetch must leave no appSpm key behind, since a stored code stops later runs from
    // asking the bridge again.
    EXPECT_FALSE(engine::UserDefault::getInstance()->hasKey("appSpm"));
    EXPECT_FALSE(helper.getDeviceName().has_value());  // no handler: failed, absent
    EXPECT_TRUE(engine::Log::contains("getAppChannel failed"));

    // The channel is fetched once per run, even after a failure.
    PhoneBridge::instance().setJavaResult(kJava, "getAppChannel", "later");
    EXPECT_EQ(helper.getAppChannel(), "release");
}

TEST_F(TazuAppHelperTest, PromotionCodeIsStoredOnceFetched) {
    engine::Platform::instance().setTargetPlatform(TargetPlatform::Android);
    PhoneBridge::instance().setJavaResult(kJava, "getAppSpm", "spm-7");
    {
        // The inner scope ends this helper before the second one is made, so the second answer
        // cannot come from a value held in the first object.
        TazuAppHelper helper;
        EXPECT_EQ(helper.getSpm(), "spm-7");
    }
    engine::UserDefault::reset();  // a new run reads the stored code
    // Clearing the recorded calls lets the last check see only the second helper; an empty list
    // then proves the code came from storage, as the bridge could still have answered.
    PhoneBridge::instance().clearCalls();
    TazuAppHelper helper;
    EXPECT_EQ(helper.getSpm(), "spm-7");
    EXPECT_TRUE(PhoneBridge::instance().callsOf("getAppSpm").empty());
}

TEST_F(TazuAppHelperTest, IosCallsAndRecordArguments) {
    engine::Platform::instance().setTargetPlatform(TargetPlatform::IPhone);
    auto& bridge = PhoneBridge::instance();
    bridge.setObjcResult(kObjc, "getAppChannel", "appstore");
    bridge.setObjcResult(kObjc, "joinQQGroup", true);
    bridge.setObjcResult(kObjc, "openStoreRating", true);
    TazuAppHelper helper;
    EXPECT_EQ(helper.getAppChannel(), "appstore");
    EXPECT_EQ(helper.joinQQGroup(), std::optional<bool>(true));
    EXPECT_EQ(helper.openStoreRating(), std::optional<bool>(true));
    // On iOS the promotion code is empty without a bridge call and without a stored key, as the
    // last two checks confirm.
    EXPECT_EQ(helper.getSpm(), "");
    EXPECT_EQ(helper.getMacAddress(), "02:00:00:00:00:00");
    EXPECT_FALSE(helper.isInstalApp("com.x"));
    auto join = bridge.callsOf("joinQQGroup");
    ASSERT_EQ(join.size(), 1u);
    EXPECT_TRUE(join[0].args.contains("key"));
    EXPECT_TRUE(join[0].args.contains("groupNum"));
    EXPECT_FALSE(engine::UserDefault::getInstance()->hasKey("appSpm"));
    EXPECT_TRUE(bridge.callsOf("getAppSpm").empty());
}

TEST_F(TazuAppHelperTest, DesktopPlatformsCallNothing) {
    struct Case {
        TargetPlatform platform;
        std::optional<std::string> deviceName;
    };
    // Linux takes the same path as Windows and also reports "windows" as its device name. Optional
    // results stay absent here, while plain ones fall back to 0.0 or false.
    for (const Case& c : {Case{TargetPlatform::Windows, "windows"}, Case{TargetPlatform::Linux, "windows"}}) {
        engine::Platform::instance().setTargetPlatform(c.platform);
        PhoneBridge::instance().clearCalls();
        TazuAppHelper helper;
        EXPECT_EQ(helper.getAppChannel(), "release");  // no app delegate channel here
        EXPECT_EQ(helper.getDeviceName(), c.deviceName);
        EXPECT_DOUBLE_EQ(helper.getLongitude(), 0.0);
        EXPECT_FALSE(helper.openWechat().has_value());
        EXPECT_FALSE(helper.uploadFace().has_value());
        EXPECT_FALSE(helper.statrDownloadApk("u"));
        EXPECT_TRUE(PhoneBridge::instance().calls().empty());
    }
}

}  // namespace
