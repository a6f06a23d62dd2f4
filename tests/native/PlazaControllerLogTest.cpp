/*
 * These tests compare the control's recorded calls with the setters a login makes, in exact order
 * and with secrets replaced by a marker. They then read the values back through the controller,
 * since masking must affect the log alone. Each test clears the record before acting, so calls
 * made while the core started do not count.
 */
#include "native/NativeControl.h"
#include "native/NativeDefine.h"
#include "native/PlazaController.h"

#include "NativeFixture.h"

namespace {

class PlazaControllerLogTest : public nativetest::NativeTest {};

// Screens that log in are tested by the order of the controller calls they
// make; the log must keep that order and never show a credential.
TEST_F(PlazaControllerLogTest, LoginSettersAreLoggedInOrderWithSecretsRedacted) {
    auto* pc = native::thePlazaController;
    native::theNativeControl->clearCalls();
    pc->setUserId(42);
    pc->setAccessToken("tok-secret");
    pc->setLoginMobilephoneNum("13800000000");
    pc->setUserPwd("digest-secret");
    pc->setGuestSerialId("serial-secret");
    pc->setUserName("alice");
    pc->setLoginType(native::GlobalDef::LOGIN_T_MOBILE);

    std::vector<std::pair<std::string, std::string>> seen;
    // Only the first argument is compared; the empty check avoids indexing a call that has none.
    for (const auto& call : native::theNativeControl->calls())
        seen.emplace_back(call.name, call.args.empty() ? "" : call.args[0]);
    const std::string r = native::NativeControl::kRedacted;
    const std::vector<std::pair<std::string, std::string>> want{
        {"PlazaController::setUserId", "42"},
        {"PlazaController::setAccessToken", r},
        {"PlazaController::setLoginMobilephoneNum", "13800000000"},
        {"PlazaController::setUserPwd", r},
        {"PlazaController::setGuestSerialId", r},
        {"PlazaController::setUserName", "alice"},
        {"PlazaController::setLoginType", std::to_string(native::GlobalDef::LOGIN_T_MOBILE)},
    };
    EXPECT_EQ(seen, want);
    // The values themselves are kept.
    EXPECT_EQ(pc->getAccessToken(), "tok-secret");
    // A getter returning the marker here would mean that the stored value had been masked too.
    EXPECT_EQ(pc->getGuestSerialId(), "serial-secret");
    EXPECT_EQ(pc->getUserId(), 42);
}

TEST_F(PlazaControllerLogTest, ThirdPlatformCredentialsAreLoggedWithTheTokenRedacted) {
    auto* pc = native::thePlazaController;
    native::theNativeControl->clearCalls();
    pc->setThirdPlatform(10003, "wx-local-0001", "wx-token-secret", true);
    auto call = native::theNativeControl->lastCall("PlazaController::setThirdPlatform");
    // Stops the test before an empty result is dereferenced.
    ASSERT_TRUE(call);
    // Arguments are recorded as text, so the number becomes "10003" and the flag "true"; only the
    // third is masked.
    EXPECT_EQ(call->args, (std::vector<std::string>{"10003", "wx-local-0001", native::NativeControl::kRedacted, "true"}));
    // The third-party token is read back through the same getter as one given to setAccessToken.
    EXPECT_EQ(pc->getAccessToken(), "wx-token-secret");
}

}  // namespace
