#pragma once
// The hall's publish-and-subscribe hub. Screens, request functions and the
// native adapters publish numbered events; owners (screens, daemons) subscribe
// one handler per id. Owners are held weakly: a screen that is gone, or that
// unsubscribed while an event was being delivered, is never called again.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "hall/common/HubArg.h"
#include "hall/mgrs/HallEventType.h"

namespace hall {

class HallEventAdapters;
class HallLoginHandler;
class HallPopUpChain;

class HallEventMgr {
public:
    using Handler = std::function<void(const HubArgs&)>;

    // Who subscribes: any object owned by a shared_ptr (a screen, a daemon, or
    // a lifetime token that dies with its node), compared by identity. A
    // screen removes with the same owner it registered with.
    class Owner {
    public:
        template <typename T>
        Owner(const std::shared_ptr<T>& owner) : token_(std::static_pointer_cast<const void>(owner)), name_(nameOf(owner.get())) {}
        template <typename T>
        Owner(const std::weak_ptr<T>& owner) : Owner(weakToken(owner)) {}

        const std::weak_ptr<const void>& token() const { return token_; }
        const std::string& name() const { return name_; }

    private:
        struct Weak {
            std::weak_ptr<const void> token;
            std::string name;
        };
        Owner(Weak weak) : token_(std::move(weak.token)), name_(std::move(weak.name)) {}

        template <typename T>
        static Weak weakToken(const std::weak_ptr<T>& owner) {
            auto alive = owner.lock();
            return {std::weak_ptr<const void>(owner), alive ? nameOf(alive.get()) : std::string()};
        }
        template <typename T>
        static std::string nameOf(const T* object) {
            if (!object) return {};
            if constexpr (std::is_polymorphic_v<T>) return className(typeid(*object));
            else if constexpr (std::is_void_v<T>) return {};
            else return className(typeid(T));
        }
        static std::string className(const std::type_info& type);

        std::weak_ptr<const void> token_;
        std::string name_;
    };

    HallEventMgr();
    ~HallEventMgr();
    HallEventMgr(const HallEventMgr&) = delete;
    HallEventMgr& operator=(const HallEventMgr&) = delete;

    // Subscribes; an owner that already holds a handler for the id keeps its first one.
    void registerUiHandler(HallEventId eventId, const Owner& owner, Handler handler);

    // Drops every subscription of the owner.
    void removeUiHandler(const Owner& owner);
    // Drops only the owner's handler for the id.
    void removeUiHandler(const Owner& owner, HallEventId eventId);
    // Drops every subscription of every owner.
    void removeUIAllMess();

    // Publishes synchronously. Handlers are gathered first and then called
    // with the arguments only; one whose owner is gone or unsubscribed by an
    // earlier handler of this dispatch is skipped.
    void sendUiHandler(HallEventId eventId, const HubArgs& args);
    template <typename... A>
        requires(!(sizeof...(A) == 1 && (std::is_same_v<std::remove_cvref_t<A>, HubArgs> && ...)))
    void sendUiHandler(HallEventId eventId, A&&... args) {
        sendUiHandler(eventId, HubArgs{HubArg(std::forward<A>(args))...});
    }

    // True while the owner holds a live handler for the id.
    bool isRegistered(const Owner& owner, HallEventId eventId) const;

    // --- listeners of the native lobby objects ---
    // Registers every native adapter (once, by start-up).
    void registPlazaHandler();
    // Unregisters every adapter but the app delegate's close callback.
    void removePlazaHandler();
    // The close callback: unregisters and stops the system-message ticker.
    void onClose();
    // Rebuilds the hall after a game.
    void onSwitchToHallScene();
    // Back to the login scene in switch-account mode.
    void onSwitchToLoginScene();
    // Where start-up wires the audio manager and the client logic.
    HallEventAdapters& adapters() { return *adapters_; }

    // --- login handling and the daily pop-up chain ---
    // The plaza session's login: store emptied, settings loaded, login announced, data requested.
    void onLoginSuccess();
    void cleanAllPopUpHandler();
    void registerPopUpHandler();
    // Called by the hall scenes each time a hall is shown.
    void PopUpEvent();
    // Called by a chain dialog when it closes, with its entry's name.
    void removePopUpHandler(const std::string& eventName = "");
    void checkGuestGuide();
    void checkStoreRating();
    HallPopUpChain& popUpChain() { return *popUps_; }

private:
    struct Subscription {
        std::uint64_t serial = 0;
        std::shared_ptr<const Handler> handler;
    };
    struct OwnerEntry {
        std::string name;
        std::map<HallEventId, Subscription> handlers;
    };
    struct Gathered {
        std::weak_ptr<const void> owner;
        std::uint64_t serial = 0;
        std::shared_ptr<const Handler> handler;
    };

    std::vector<Gathered> gather(HallEventId eventId);
    bool stillSubscribed(const Gathered& entry, HallEventId eventId) const;

    std::map<std::weak_ptr<const void>, OwnerEntry, std::owner_less<std::weak_ptr<const void>>> owners_;
    std::uint64_t nextSerial_ = 1;
    std::unique_ptr<HallEventAdapters> adapters_;
    std::unique_ptr<HallPopUpChain> popUps_;
    std::unique_ptr<HallLoginHandler> login_;
};

}  // namespace hall
