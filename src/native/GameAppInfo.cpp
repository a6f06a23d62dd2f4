/*
 * Passes false for ownership, so the runtime's Exit leaves the session open; without a runtime
 * nothing starts.
 */
#include "native/GameAppInfo.h"

#include "native/GameAppRuntime.h"
#include "native/NativeGlobals.h"

namespace native {

void GameAppInfo::StartAppFromScript(const std::shared_ptr<RoomSession>& session) {
    if (theGameAppRuntime) theGameAppRuntime->StartGame(session, false);
}

}  // namespace native
