/*
 * Fills in what the shared captcha base leaves open: which request fetches the picture, which
 * event carries the answer and what a submit does.
 */
#include "hall/ui/VerifyLayer.h"

#include "hall/HallGlobals.h"
#include "hall/ScreenRegistry.h"
#include "hall/core/TazuApiRequest.h"
#include "hall/mgrs/HallEventMgr.h"

namespace hall {

std::shared_ptr<VerifyLayer> VerifyLayer::create() { return DialogBase::create<VerifyLayer>(std::nullopt); }

void VerifyLayer::registerScreen() {
    ScreenRegistry::instance().add(kModulePath,
                                   [](const HubArgs&) -> std::shared_ptr<engine::Node> { return create(); });
}

void VerifyLayer::onCreate() { loadUI(kLayout); }

HallEventId VerifyLayer::pictureEvent() const { return HallEventType::EVENT_GET_VERIFY_CODE; }

void VerifyLayer::requestPicture() {
    if (theTazuApiRequest) theTazuApiRequest->requestGetVerifyImg();
}

void VerifyLayer::onSubmitBtnClickEvent() {
    playClick();
    // The code is sent before onClose starts; an empty field goes out as an empty string, since
    // nothing here checks it.
    if (theHallEventMgr) theHallEventMgr->sendUiHandler(HallEventType::EVENT_VERIFY_CODE_CALL_BACK, code());
    onClose();
}

}  // namespace hall
