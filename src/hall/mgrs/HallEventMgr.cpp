/*
 * Keeps a map from weakly held owners to their handlers by event id, and publishes by taking a
 * snapshot of the matching handlers, then calling them one by one. Handlers may therefore
 * subscribe, unsubscribe or publish again while a dispatch runs, because no iterator into the map
 * is held during a call. A serial number per subscription tells a snapshot entry whether it is
 * still current. The native listeners, the login handling and the pop-up chain live in three owned
 * helpers to which the hub only forwards.
 */
#include "hall/mgrs/HallEventMgr.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/Log.h"
#include "hall/mgrs/HallEventAdapters.h"
#include "hall/mgrs/HallLoginHandler.h"
#include "hall/mgrs/HallPopUpChain.h"

namespace hall {

// Members are initialised in the order the class declares them, so popUps_ has to stay declared
// before login_, which takes a reference to it. The subscription map is declared ahead of all
// three helpers and is ready when they receive the hub.
HallEventMgr::HallEventMgr()
    : adapters_(std::make_unique<HallEventAdapters>(*this)),
      popUps_(std::make_unique<HallPopUpChain>()),
      login_(std::make_unique<HallLoginHandler>(*this, *popUps_)) {
    adapters_->setLoginSuccessHandler([this] { onLoginSuccess(); });
}

// Defined here, where the helper classes are complete, since unique_ptr cannot delete a type that
// is only forward-declared.
HallEventMgr::~HallEventMgr() = default;

void HallEventMgr::registPlazaHandler() { adapters_->registPlazaHandler(); }
void HallEventMgr::removePlazaHandler() { adapters_->removePlazaHandler(); }
void HallEventMgr::onClose() { adapters_->onClose(); }
void HallEventMgr::onSwitchToHallScene() { adapters_->onSwitchToHallScene(); }
void HallEventMgr::onSwitchToLoginScene() { adapters_->onSwitchToLoginScene(); }

void HallEventMgr::onLoginSuccess() { login_->onLoginSuccess(); }
void HallEventMgr::cleanAllPopUpHandler() { popUps_->cleanAllPopUpHandler(); }
void HallEventMgr::registerPopUpHandler() { popUps_->registerPopUpHandler(); }
void HallEventMgr::PopUpEvent() { popUps_->PopUpEvent(); }
void HallEventMgr::removePopUpHandler(const std::string& eventName) { popUps_->removePopUpHandler(eventName); }
void HallEventMgr::checkGuestGuide() { popUps_->checkGuestGuide(); }
void HallEventMgr::checkStoreRating() { popUps_->checkStoreRating(); }

std::string HallEventMgr::Owner::className(const std::type_info& type) {
    int status = 0;
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = (status == 0 && readable) ? readable : type.name();
    // The demangler allocates its result with malloc, so it is released with free; a null result
    // is harmless here.
    std::free(readable);
    // The class's own name, without its namespaces.
    const auto templateStart = name.find('<');
    // The search stops at the first '<' so that scopes inside template arguments don't count:
    // "a::Box<b::C>" gives "Box<b::C>", not "C>". Without a '<' the limit is npos and the whole
    // name is searched.
    const auto lastScope = name.rfind("::", templateStart);
    return lastScope == std::string::npos ? name : name.substr(lastScope + 2);
}

void HallEventMgr::registerUiHandler(HallEventId eventId, const Owner& owner, Handler handler) {
    engine::Log::line("HallEventMgr.registerUiHandler : " + std::to_string(eventId));
    if (owner.token().expired() || !handler) return;
    auto& entry = owners_[owner.token()];
    if (entry.name.empty()) entry.name = owner.name();
    if (entry.handlers.count(eventId)) return;
    // Each subscription takes a fresh serial. The handler sits in a shared_ptr so that a snapshot
    // keeps it alive even if it unsubscribes itself while running.
    entry.handlers[eventId] = Subscription{nextSerial_++, std::make_shared<const Handler>(std::move(handler))};
}

void HallEventMgr::removeUiHandler(const Owner& owner) {
    engine::Log::line("HallEventMgr.removeUiHandler : " + owner.name());
    owners_.erase(owner.token());
}

void HallEventMgr::removeUiHandler(const Owner& owner, HallEventId eventId) {
    engine::Log::line("HallEventMgr.removeUiHandler : " + owner.name() + " " + std::to_string(eventId));
    auto it = owners_.find(owner.token());
    if (it == owners_.end()) return;
    it->second.handlers.erase(eventId);
    if (it->second.handlers.empty()) owners_.erase(it);
}

// The serial counter is not reset, so handlers registered again during a running dispatch can't be
// mistaken for the ones it gathered.
void HallEventMgr::removeUIAllMess() { owners_.clear(); }

void HallEventMgr::sendUiHandler(HallEventId eventId, const HubArgs& args) {
    engine::Log::line("HallEventMgr.sendUiHandler ui messange eventid is " + std::to_string(eventId));
    const auto gathered = gather(eventId);
    if (gathered.empty()) {
        engine::Log::line("HallEventMgr.sendUiHandler ui messange eventid is not register");
        return;
    }
    // Owners are called in the map's ownership order, not in the order they subscribed. A handler
    // added during this loop first hears the next publish.
    for (const auto& entry : gathered) {
        // The owner stays alive for the call, even if its handler drops it.
        auto alive = entry.owner.lock();
        if (!alive || !stillSubscribed(entry, eventId)) continue;
        (*entry.handler)(args);
    }
}

bool HallEventMgr::isRegistered(const Owner& owner, HallEventId eventId) const {
    if (owner.token().expired()) return false;
    auto it = owners_.find(owner.token());
    return it != owners_.end() && it->second.handlers.count(eventId) > 0;
}

std::vector<HallEventMgr::Gathered> HallEventMgr::gather(HallEventId eventId) {
    std::vector<Gathered> gathered;
    for (auto it = owners_.begin(); it != owners_.end();) {
        // Expired owners are dropped whatever id is being published, even if they never subscribed
        // to it.
        if (it->first.expired()) {
            // The owner is gone without unsubscribing: its handlers go with it.
            it = owners_.erase(it);
            continue;
        }
        auto found = it->second.handlers.find(eventId);
        if (found != it->second.handlers.end()) gathered.push_back({it->first, found->second.serial, found->second.handler});
        ++it;
    }
    return gathered;
}

// Comparing serials catches a handler that was removed and registered again since the snapshot:
// gathered with serial 5 and now holding 6, it is skipped for this dispatch.
bool HallEventMgr::stillSubscribed(const Gathered& entry, HallEventId eventId) const {
    auto it = owners_.find(entry.owner);
    if (it == owners_.end()) return false;
    auto found = it->second.handlers.find(eventId);
    return found != it->second.handlers.end() && found->second.serial == entry.serial;
}

}  // namespace hall
