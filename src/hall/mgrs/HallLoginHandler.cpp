/*
 * Clears what the last session left and reloads settings before the login is announced, and only
 * then sends the first requests. Global managers are tested before use, so an absent one skips its
 * own step while the rest still run.
 */
#include "hall/mgrs/HallLoginHandler.h"

#include "hall/HallGlobals.h"
#include "hall/config/ConfigMgr.h"
#include "hall/core/TazuApiRequest.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/mgrs/HallEventAdapters.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/mgrs/HallPopUpChain.h"
#include "native/Myself.h"
#include "native/NativeGlobals.h"
#include "native/PlazaSession.h"

namespace hall {

void HallLoginHandler::onLoginSuccess() {
    if (theHallDataMgr) theHallDataMgr->clean();
    if (auto logic = hub_.adapters().clientLogic()) logic->stopPlazaSysMsgTimer();
    // Registering appends to the queue, so it is emptied first; otherwise a second login would
    // queue the leftover dialogs again.
    popUps_.cleanAllPopUpHandler();
    popUps_.registerPopUpHandler();
    if (theConfigMgr) {
        theConfigMgr->loadUserConfigValue();
        theConfigMgr->loadConfig();
    }
    hub_.sendUiHandler(HallEventType::EVENT_LOGIN_SUCCESS);
    requestLoginData();
}

void HallLoginHandler::requestLoginData() {
    if (theTazuApiRequest) {
        theTazuApiRequest->requestActiveTaskInfo();
        theTazuApiRequest->requestGetReliefWealthInfo();
        theTazuApiRequest->requestIsRecharged();
    }
    if (native::thePlazaSession && native::theMyself)
        native::thePlazaSession->SendGetUserBankWealth(native::theMyself->GetId());
}

}  // namespace hall
