/*
 * Plays the platform's part for the screens: requests are noted on theNativeControl, and answers
 * that should come later are queued with postNative and then delivered through the callback table.
 * That table, slots_, is keyed by event kind and connection name; set() and removeConnection()
 * change it, and the fire functions all read it through fire(). The global objects used here can
 * be null, so each use is guarded.
 */
#include "native/AppDelegateBase.h"

#include "engine/Log.h"
#include "native/NativeControl.h"
#include "native/NativeGlobals.h"
#include "native/NativeTask.h"
#include "native/PlazaController.h"
#include "native/LocalWorld.h"
#include "native/Myself.h"

namespace native {

namespace {

void note(const std::string& op, std::vector<std::string> args = {}) {
    if (theNativeControl) theNativeControl->record("AppDelegateBase::" + op, std::move(args));
}

// The search resumes behind the inserted text, so a replacement that itself contains the pattern
// is not expanded again. The pattern must not be empty, since an empty one matches everywhere and
// the loop would not end.
std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos + to.size()))
        text.replace(pos, from.size(), to);
    return text;
}

}  // namespace

AppDelegateBase* AppDelegateBase::getInstance() { return theAppDelegateBase; }

void AppDelegateBase::openWebDlg(const std::string& url, int kind) {
    note("openWebDlg", {url, std::to_string(kind)});
}

// With nobody logged in, "$UserId$" becomes "0" and "$SessionKey$" becomes an empty string.
std::string AppDelegateBase::replaceUrl(const std::string& url) const {
    std::string id = theMyself ? std::to_string(theMyself->GetId()) : "0";
    std::string key = theMyself ? theMyself->GetSessionKey() : "";
    return replaceAll(replaceAll(url, "$UserId$", id), "$SessionKey$", key);
}

std::string AppDelegateBase::loadFace(const std::string& customFaceId, int faceId) {
    note("loadFace", {customFaceId, std::to_string(faceId)});
    // A negative id would keep its sign through the % below and name a file such as face_-3.png.
    // After the clamp, id 23 gives face_3.png.
    if (faceId < 0) faceId = 0;
    // insert().second is true just for the first request of an id, which ends the cycle of load,
    // announcement and reload.
    if (!customFaceId.empty() && fetchedFaces_.insert(customFaceId).second) {
        // The local world has no picture store: the custom face "arrives"
        // on a later step and the built-in face stands in for it.
        postNative([this, customFaceId] { fireCustomFaceDownloaded(customFaceId); });
    }
    return "images/face/face_" + std::to_string(faceId % 10) + ".png";
}

void AppDelegateBase::loadGameReplay(std::int64_t gameId, const std::string& key) {
    note("loadGameReplay", {std::to_string(gameId), key});
    // No replay store in the local world: the download fails ("" path).
    postNative([this] { fireGameReplayDownloaded(""); });
}

bool AppDelegateBase::copyToClipboard(const std::string& text) {
    clipboard_ = text;
    return true;
}

void AppDelegateBase::login() { note("login"); }
void AppDelegateBase::thirdPlatformLogin() { note("thirdPlatformLogin"); }
void AppDelegateBase::logout() {
    note("logout");
    if (theLocalWorld) theLocalWorld->logout();
}
void AppDelegateBase::addNewScheme() { note("addNewScheme"); }

void AppDelegateBase::tryClose() {
    note("tryClose");
    // The controller is tested when the task runs, not when it is queued, because it may be gone
    // by then.
    postNative([] {
        if (thePlazaController) thePlazaController->fireEvent(PlazaController::EventType::EVENT_ADD_CLOSE_LAYER);
    });
}

// A slot without a callback erases the entry, so passing nullptr to a setter unregisters that kind
// under that name and leaves the name's other kinds in place.
void AppDelegateBase::set(Kind kind, const std::string& connection, Slot slot) {
    auto key = std::make_pair(static_cast<int>(kind), connection);
    if (!slot.onVoid && !slot.onText)
        slots_.erase(key);
    else
        slots_[key] = std::move(slot);
}

void AppDelegateBase::setAppWillCloseCallback(VoidCallback cb, const std::string& c) { set(kWillClose, c, {std::move(cb), {}}); }
void AppDelegateBase::setCustomFaceDownloadedCallback(TextCallback cb, const std::string& c) { set(kFaceDownloaded, c, {{}, std::move(cb)}); }
void AppDelegateBase::setAppDidEnterBackgroundCallback(VoidCallback cb, const std::string& c) { set(kBackground, c, {std::move(cb), {}}); }
void AppDelegateBase::setAppWillEnterForegroundCallback(VoidCallback cb, const std::string& c) { set(kForeground, c, {std::move(cb), {}}); }
void AppDelegateBase::setGameReplayDownloadedCallback(TextCallback cb, const std::string& c) { set(kReplayDownloaded, c, {{}, std::move(cb)}); }
void AppDelegateBase::setAppResetCallback(VoidCallback cb, const std::string& c) { set(kReset, c, {std::move(cb), {}}); }

void AppDelegateBase::removeConnection(const std::string& connection) {
    std::erase_if(slots_, [&](const auto& kv) { return kv.first.second == connection; });
}

std::size_t AppDelegateBase::connectionCount() const { return slots_.size(); }

// Works on copies of the matching slots because a callback may register or remove connections,
// which would disturb a loop over the map itself. As a result, a slot removed by an earlier
// callback still runs in this round. Callbacks run in order of connection name, the unnamed one
// first.
void AppDelegateBase::fire(Kind kind, const std::string& text) {
    std::vector<Slot> snapshot;
    for (const auto& [key, slot] : slots_)
        if (key.first == kind) snapshot.push_back(slot);
    for (const auto& slot : snapshot) {
        if (slot.onVoid) slot.onVoid();
        if (slot.onText) slot.onText(text);
    }
}

void AppDelegateBase::fireAppWillClose() { fire(kWillClose, ""); }
void AppDelegateBase::fireCustomFaceDownloaded(const std::string& faceId) { fire(kFaceDownloaded, faceId); }
void AppDelegateBase::fireAppDidEnterBackground() { fire(kBackground, ""); }
void AppDelegateBase::fireAppWillEnterForeground() { fire(kForeground, ""); }
void AppDelegateBase::fireGameReplayDownloaded(const std::string& path) { fire(kReplayDownloaded, path); }
void AppDelegateBase::fireAppReset() { fire(kReset, ""); }

}  // namespace native
