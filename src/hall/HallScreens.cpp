/*
 * Fills the screen registry in one go by letting each screen class listed here register its own
 * factory. Nothing is built at this point; a screen comes into being when its path is later passed
 * to ScreenRegistry::create. The run therefore has to finish before HallMain asks for the login
 * scene.
 */
#include "hall/HallScreens.h"

#include "hall/ui/AccountListLayer.h"
#include "hall/ui/AgreementLayer.h"
#include "hall/ui/BindMobileLayer.h"
#include "hall/ui/GuestGuideLayer.h"
#include "hall/ui/HallScene.h"
#include "hall/ui/LoadingScene.h"
#include "hall/ui/LoginLayer.h"
#include "hall/ui/LoginScene.h"
#include "hall/ui/LoginVerifyLayer.h"
#include "hall/ui/ReceiveRewardsLayer.h"
#include "hall/ui/VerifyLayer.h"
#include "hall/ui/WebLayer2.h"
#include "hall/ui/WebViewLayer.h"
#include "hall/ui/UserFaceLayer.h"
#include "hall/ui/ModifyPwdLayer.h"
#include "hall/ui/RenameLayer.h"
#include "hall/ui/UpGradeAccountLayer.h"
#include "hall/ui/UserInfoLayer.h"
#include "hall/ui/RechargeLayer.h"
#include "hall/ui/TaskLayer.h"

namespace hall {

// A screen left out here still compiles and links, but opening it by path logs a line and yields
// null. Order matters only if two modules use the same path, where the later one replaces the
// earlier.
void HallScreens::registerAll() {
    LoginScene::registerScreen();
    HallScene::registerScreen();
    WebViewLayer::registerScreen();
    WebLayer2::registerScreen();
    ReceiveRewardsLayer::registerScreen();
    AccountListLayer::registerScreen();
    AgreementLayer::registerScreen();
    LoadingScene::registerScreen();
    GuestGuideLayer::registerScreen();
    UserFaceLayer::registerScreen();
    BindMobileLayer::registerScreen();
    ModifyPwdLayer::registerScreen();
    RenameLayer::registerScreen();
    UpGradeAccountLayer::registerScreen();
    UserInfoLayer::registerScreen();
    LoginLayer::registerScreen();
    LoginVerifyLayer::registerScreen();
    VerifyLayer::registerScreen();
    RechargeLayer::registerScreen();
    TaskLayer::registerScreen();
}

}  // namespace hall
