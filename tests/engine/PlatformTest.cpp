#include "engine/Platform.h"

#include <gtest/gtest.h>

namespace {

using engine::Platform;
using engine::TargetPlatform;

class PlatformTest : public ::testing::Test {
protected:
    void SetUp() override { Platform::reset(); }
    void TearDown() override { Platform::reset(); }
};

TEST_F(PlatformTest, NamesChooseThePlatformAndIosCoversIphoneIpadAndMac) {
    struct Case {
        const char* name;
        TargetPlatform platform;
        bool ios;
        const char* os;
    };
    const Case cases[] = {
        {"android", TargetPlatform::Android, false, "android"},
        {"iOS", TargetPlatform::IPhone, true, "ios"},
        {"iphone", TargetPlatform::IPhone, true, "ios"},
        {"ipad", TargetPlatform::IPad, true, "ios"},
        {"mac", TargetPlatform::Mac, true, "mac"},
        {"Windows", TargetPlatform::Windows, false, "windows"},
        {"linux", TargetPlatform::Linux, false, "linux"},
    };
    auto& p = Platform::instance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(p.setTargetPlatformByName(c.name));
        EXPECT_EQ(p.getTargetPlatform(), c.platform);
        EXPECT_EQ(p.isIos(), c.ios);
        EXPECT_EQ(p.osName(), c.os);
    }
    EXPECT_FALSE(p.setTargetPlatformByName("symbian"));
    EXPECT_EQ(p.getTargetPlatform(), TargetPlatform::Linux);
}

TEST_F(PlatformTest, DeviceAnswersComeFromSettingsAndResetRestoresThem) {
    auto& p = Platform::instance();
    std::string defaultId = p.getDeviceId();
    EXPECT_FALSE(defaultId.empty());
    p.setDeviceId("dev-42");
    p.setDeviceModel("Phone X");
    p.setNetworkKind(engine::NetworkKind::Mobile);
    p.setAppVersion("3.3.8");
    p.requestExit(0);
    EXPECT_EQ(p.getDeviceId(), "dev-42");
    EXPECT_EQ(p.getDeviceModel(), "Phone X");
    EXPECT_EQ(p.getNetworkKind(), engine::NetworkKind::Mobile);
    EXPECT_EQ(p.getAppVersion(), "3.3.8");
    EXPECT_EQ(p.exitRequested(), 0);
    Platform::reset();
    EXPECT_EQ(p.getDeviceId(), defaultId);
    EXPECT_FALSE(p.exitRequested().has_value());
}

}  // namespace
