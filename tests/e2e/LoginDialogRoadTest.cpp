// The whole app driven through the login dialog as a player would, with the
// console driver's taps and typing: an account login with name and password,
// and a mobile login by SMS code. The web API of the code road is a loopback
// server here, answering as the servers do.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <thread>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "app/AppOptions.h"
#include "app/Application.h"
#include "app/ConsoleDriver.h"
#include "engine/Base64.h"
#include "engine/Director.h"
#include "engine/HttpRequestTestServer.h"
#include "engine/JpegWriter.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "hall/HallGlobals.h"
#include "hall/ScreenRegistry.h"
#include "hall/core/TazuApiRequest.h"
#include "hall/ui/LoginLayer.h"
#include "hall/ui/LoginMobileSlots.h"
#include "native/Myself.h"
#include "native/NativeGlobals.h"

namespace {

using json = nlohmann::json;

class LoginDialogRoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::setEcho(false);
        options_.writable = (std::filesystem::temp_directory_path() / ("tazu-e2e-login-" + std::to_string(::getpid()))).string();
        options_.fresh = true;
        ASSERT_TRUE(app_.start(options_));
        ASSERT_EQ(runningSceneName(), "LoginScene");
    }
    void TearDown() override {
        app_.stop();
        std::filesystem::remove_all(options_.writable);
        engine::Log::setEcho(true);
    }
    std::string runningSceneName() const {
        auto scene = engine::Director::getInstance()->getRunningScene();
        return scene ? scene->getName() : "";
    }
    // What the login scene's account button does.
    void openDialog() {
        auto dialog = hall::ScreenRegistry::instance().create(hall::LoginLayer::kModulePath);
        ASSERT_TRUE(dialog);
        engine::Director::getInstance()->getRunningScene()->addChild(dialog);
        run("step 0.3");
    }
    void run(const std::string& line) { ASSERT_TRUE(driver_.runLine(line)) << line << "\n" << out_.str(); }
    // Lets real time pass for the loopback server while the clock runs.
    void settle(const std::function<bool()>& done) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(8);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            engine::Director::getInstance()->step(1.0 / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        for (int i = 0; i < 30; ++i) engine::Director::getInstance()->step(1.0 / 60);
    }
    std::size_t hits(const std::string& path) const {
        std::size_t n = 0;
        for (const auto& h : server_.hits()) n += h.path == path ? 1 : 0;
        return n;
    }

    app::AppOptions options_;
    app::Application app_;
    std::ostringstream out_;
    app::ConsoleDriver driver_{out_};
    testsupport::HttpRequestTestServer server_;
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
    server_.answer("GET", "/v2/Login/ArithmeticValidateCode",
                   {200, json{{"IsSuccess", true},
                              {"Base64Str", engine::Base64::encode(engine::JpegWriter::encodeFlat(60, 24, 0))}}
                             .dump()});
    server_.answer("POST", "/v2/Login/CheckArithmeticValidateCode", {200, json{{"IsSuccess", true}}.dump()});
    server_.answer("POST", "/v2/Login/SmsValidateCode",
                   {200, json{{"IsSuccess", true},
                              {"Token", "tok-10002-local"},
                              {"UserInfos", json::array({{{"UserId", 10002}, {"NickName", "手机玩家"}, {"LoginRight", 1}}})}}
                             .dump()});
    hall::resetTazuApi();
    hall::TazuApiRequest::Sources sources;
    const std::string base = server_.base();
    sources.url = [base](int slot) { return slot == hall::TazuApiRequest::kApiDomainSlot ? base : std::string(); };
    hall::createTazuApiRequest(sources);

    openDialog();
    run("tap right_login_btn");
    run("type mobile_textfield 13800000002");
    run("tap login_btn");
    run("tap get_sms_verify_code_btn");
    run("step 0.3");
    settle([&] { return hits("/v2/Login/ArithmeticValidateCode") == 1; });
    run("type verify_code_textfield 7");
    run("tap submit_btn");
    settle([&] { return hits("/v2/Login/CheckArithmeticValidateCode") == 1; });
    run("expect 90");
    run("type sms_verify_textfield 246810");
    run("tap login_btn");
    settle([&] { return runningSceneName() == "HallScene"; });
    EXPECT_EQ(runningSceneName(), "HallScene") << driver_.describeScreen();
    EXPECT_EQ(native::theMyself->GetId(), 10002);
    EXPECT_EQ(hall::LoginMobileSlots::number(1), "13800000002");
}

}  // namespace
