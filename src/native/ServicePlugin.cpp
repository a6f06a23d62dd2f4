/*
 * Counts each start and records the call when theNativeControl is there.
 */
#include "native/ServicePlugin.h"

#include "native/NativeControl.h"
#include "native/NativeGlobals.h"

namespace native {

void ServicePlugin::start() {
    ++starts_;
    if (theNativeControl) theNativeControl->record("ServicePlugin::start");
}

}  // namespace native
