/*
 * Tracks whether a clip is being recorded and reports outcomes through report(), which posts the
 * callback for a later step. startRecord and cancelRecord only change state and are recorded, with
 * no callback.
 */
#include "native/VoicePlugin.h"

#include "native/NativeControl.h"
#include "native/NativeGlobals.h"
#include "native/NativeTask.h"
#include "native/PluginResult.h"

namespace native {

void VoicePlugin::report(int code, const std::string& operation) {
    if (theNativeControl) {
        theNativeControl->record(operation);
        // A forced code replaces the result now, at the call, and the task carries the final
        // value.
        if (auto forced = theNativeControl->takeAnswerCode(operation)) code = *forced;
    }
    postNative([this, code] {
        if (callback_) callback_(code, "");
    });
}

void VoicePlugin::start() { report(kVoiceInitSuccess, "VoicePlugin::start"); }

void VoicePlugin::startRecord() {
    recording_ = true;
    if (theNativeControl) theNativeControl->record("VoicePlugin::startRecord");
}

void VoicePlugin::stopRecord() {
    if (!recording_) {
        report(kVoiceRecordError, "VoicePlugin::stopRecord");
        return;
    }
    recording_ = false;
    // The address is set before the report, so the callback can already read it. The first clip
    // ends in 1; cancelled recordings use no number.
    lastUrl_ = "local-voice://clip/" + std::to_string(++uploads_);
    report(kVoiceUploadSuccess, "VoicePlugin::stopRecord");
}

void VoicePlugin::cancelRecord() {
    recording_ = false;
    if (theNativeControl) theNativeControl->record("VoicePlugin::cancelRecord");
}

void VoicePlugin::playVoice(const std::string& url) {
    report(url.empty() ? kVoicePlayFail : kVoicePlaySuccess, "VoicePlugin::playVoice");
}

}  // namespace native
