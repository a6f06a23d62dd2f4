// What the app wires together at start: the local web API behind the
// configured addresses, and the game's host over the hall.
#include <gtest/gtest.h>

#include "AppFixture.h"
#include "hall/TazuApiTestSupport.h"

#include <filesystem>
#include <unistd.h>

#include "app/AppOptions.h"
#include "app/Application.h"
#include "engine/HttpRequest.h"
#include "engine/Log.h"
#include "hall/HallGlobals.h"
#include "hall/mgrs/AudioMgr.h"
#include "lomj/common/GameHost.h"
#include "native/ConfigMgr.h"
#include "native/NativeGlobals.h"

namespace {

class AppServicesTest : public e2etest::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs against an app
        // that did not start.
        ASSERT_TRUE(app_.start(options_));
    }
};

TEST_F(AppServicesTest, TheWebApiAddressReachesTheLocalWorld) {
    const std::string base = native::theConfigMgr->GetUrl(native::CONFIG_URL_API_DOMAIN, false);
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    ASSERT_EQ(base.rfind("http://127.0.0.1:", 0), 0u) << base;
    EXPECT_EQ(base.find(":18080"), std::string::npos) << "moved to the server's own port";

    // Zero means no answer yet: the drain below ends once the callback stores a status, and if the
    // wait runs out the zero fails the check for 200.
    int status = 0;
    std::string body;
    auto request = engine::HttpRequest::create();
    request->open(engine::HttpRequest::Method::Post, base + "/v2/User/Guest2");
    request->setOnComplete([&](engine::HttpRequest& r) {
        status = r.status();
        body = r.body();
    });
    request->send("ProductKey=0&ClientKey=device-e2e&Spm=&AppId=41002");
    testsupport::drainUntil([&] { return status != 0; }, 5);
    EXPECT_EQ(status, 200);
    EXPECT_NE(body.find("\"IsSuccess\":true"), std::string::npos) << body;
}

TEST_F(AppServicesTest, TheGameSharesTheHallsSoundSwitches) {
    ASSERT_NE(hall::theAudioMgr, nullptr);
    // One switch is set through the game's host and read in the hall, the other the opposite way,
    // so both directions are covered.
    lomj::GameHost::instance().setBGMSwitch(false);
    EXPECT_FALSE(hall::theAudioMgr->getBGMSwitch());
    hall::theAudioMgr->setEffectSwitch(false);
    EXPECT_FALSE(lomj::GameHost::instance().getEffectSwitch());

    // Stops the app ahead of TearDown, which calls stop again. The music switch was turned off
    // above, so reading it as on shows that another host now answers.
    app_.stop();
    EXPECT_TRUE(lomj::GameHost::instance().getBGMSwitch()) << "after the app the stand-in is back";
}

}  // namespace
