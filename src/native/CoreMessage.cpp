#include "native/CoreMessage.h"

#include "engine/Log.h"
#include "native/NativeControl.h"
#include "native/NativeGlobals.h"

namespace native {

void showCoreMessage(const std::string& text) {
    engine::Log::line("native: message box: " + text);
    if (theNativeControl) theNativeControl->noteCoreMessage(text);
}

}  // namespace native
