/*
 * Logs the text, passes it to theNativeControl when there is one, then shows the OK box; with no
 * running scene only the box is skipped.
 */
#include "native/CoreMessage.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "native/MessageBoxLayer.h"
#include "native/NativeControl.h"
#include "native/NativeDefine.h"
#include "native/NativeGlobals.h"

namespace native {

void showCoreMessage(const std::string& text) {
    engine::Log::line("native: message box: " + text);
    if (theNativeControl) theNativeControl->noteCoreMessage(text);
    if (engine::Director::getInstance()->getRunningScene()) MessageBoxLayer::show(text, MSGBOX_TYPE_OK);
}

}  // namespace native
