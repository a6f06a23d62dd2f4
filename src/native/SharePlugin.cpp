/*
 * Keeps each shared record and answers through a posted task, so the callback runs after share()
 * has queued it.
 */
#include "native/SharePlugin.h"

#include "native/NativeControl.h"
#include "native/NativeGlobals.h"
#include "native/NativeTask.h"
#include "native/PluginResult.h"

namespace native {

void SharePlugin::share(const nlohmann::json& record) {
    shared_.push_back(record);
    if (theNativeControl) theNativeControl->record("SharePlugin::share", {record.dump()});
    postNative([this] {
        int code = kShareSuccess;
        // A forced code is taken when the task runs, not when share() was called.
        if (theNativeControl)
            if (auto forced = theNativeControl->takeAnswerCode("SharePlugin::share")) code = *forced;
        if (callback_) callback_(code, code == kShareSuccess ? "share success" : "share failed");
    });
}

}  // namespace native
