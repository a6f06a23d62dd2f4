// The whole app driven through the login dialog as a player would, with the
// console driver's taps and typing: an account login with name and password,
// and a mobile login by SMS code through the local service world's web API.
#include <gtest/gtest.h>

#include "AppFixture.h"

#include <filesystem>
#include <sstream>
#include <unistd.h>

#include "app/AppOptions.h"
#include "app/Application.h"
#include "app/ConsoleDriver.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "hall/ui/LoginMobileSlots.h"
#include "native/Myself.h"
#include "native/NativeGlobals.h"

namespace {

class LoginDialogRoadTest : public e2etest::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        ASSERT_TRUE(app_.start(options_));
        ASSERT_EQ(runningSceneName(), "LoginScene");
    }
    // Ticks the user agreement and taps the login scene's account button.
    void openDialog() {
        run("tap tip_1");
        run("tap account_login_btn");
        run("step 0.3");
        ASSERT_TRUE(driver_.findVisible("login_btn")) << driver_.describeScreen();
    }
    void run(const std::string& line) { ASSERT_TRUE(driver_.runLine(line)) << line << "\n" << out_.str(); }
};

TEST_F(LoginDialogRoadTest, AnAccountAndPasswordTypedIntoTheDialogReachTheHall) {
    openDialog();
    run("type account_textfield tester");
    run("type pwd_textfield tazu123");
    run("tap login_btn");
    run("step 1");
    EXPECT_EQ(runningSceneName(), "HallScene") << driver_.describeScreen();
    EXPECT_EQ(native::theMyself->GetId(), 10001);
    EXPECT_FALSE(engine::Log::contains("tazu123"));
}

TEST_F(LoginDialogRoadTest, AMobileNumberLogsInByTheCodeSentAfterTheCaptcha) {
    // The local service world's web API: captcha answer "7", SMS code "123456".
    openDialog();
    run("tap right_login_btn");
    run("type mobile_textfield 13800000002");
    run("tap login_btn");
    run("tap get_sms_verify_code_btn");
    run("step 1");
    run("type verify_code_textfield 7");
    run("tap submit_btn");
    run("wait 90 5");
    run("step 0.3");  // the captcha's pop-out
    run("type sms_verify_textfield 123456");
    run("tap login_btn");
    for (int i = 0; i < 10 && runningSceneName() != "HallScene"; ++i) run("step 1");
    EXPECT_EQ(runningSceneName(), "HallScene") << driver_.describeScreen();
    EXPECT_EQ(native::theMyself->GetId(), 10002);
    EXPECT_EQ(hall::LoginMobileSlots::number(1), "13800000002");
    EXPECT_FALSE(hall::LoginMobileSlots::token(1).empty());
    EXPECT_FALSE(engine::Log::contains(hall::LoginMobileSlots::token(1)));
}

}  // namespace
