/*
 * Answers capability queries from two flags and carries out the login on a posted task. That task
 * marks the plug-in logged in, then passes the platform account to thePlazaController and
 * connects.
 */
#include "native/UserPlugin.h"

#include "native/AppDelegateBase.h"
#include "native/NativeControl.h"
#include "native/NativeDefine.h"
#include "native/NativeGlobals.h"
#include "native/NativeTask.h"
#include "native/PlazaController.h"

namespace native {

bool UserPlugin::isFunctionSupported(const std::string& name) const { return name == "isThirdLogin" && thirdLoginKnown_; }

// True needs both flags: a function that is not known is never reported as offered.
bool UserPlugin::callBoolFuncWithParam(const std::string& name, const void*) const {
    return name == "isThirdLogin" && thirdLoginKnown_ && thirdLoginOffered_;
}

void UserPlugin::setPlatformAccount(const std::string& id, const std::string& token) {
    platformUserId_ = id;
    platformToken_ = token;
}

void UserPlugin::login() {
    if (theNativeControl) theNativeControl->record("UserPlugin::login");
    postNative([this] {
        if (theNativeControl) {
            // A forced non-zero code ends the login before any state changes.
            if (auto code = theNativeControl->takeAnswerCode("UserPlugin::login"); code && *code != 0) return;
        }
        loggedIn_ = true;
        if (!thePlazaController) return;
        thePlazaController->setLoginType(GlobalDef::LOGIN_T_THIRD_PLATFORM);
        // The login type and account are set before connectPlaza, so they are in place when the
        // connection starts.
        thePlazaController->setThirdPlatform(0, platformUserId_, platformToken_, false);
        if (theAppDelegateBase) theAppDelegateBase->thirdPlatformLogin();
        thePlazaController->connectPlaza();
    });
}

}  // namespace native
