#pragma once
// The hub's listeners of the native lobby objects. Most native events are
// republished unchanged under their hub id; the rest update the session data
// store, open a screen, switch scenes, reset audio or queue system messages
// before (or instead of) publishing. Screens are opened through the screen
// registry by module path, so a screen that is not built logs and does
// nothing; the audio manager and the client logic are reached through the
// small interfaces below, which start-up wires to the real objects.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "hall/common/HubArg.h"
#include "hall/mgrs/HallEventType.h"
#include "native/EventArg.h"

namespace engine {
class Node;
}

namespace hall {

class HallEventMgr;

class HallEventAdapters {
public:
    // What the adapters use of the hall's audio manager.
    class Audio {
    public:
        virtual ~Audio() = default;
        virtual bool isBGMStarted() = 0;
        virtual void playBGM() = 0;
        virtual void stopBGM() = 0;
        virtual void stopAllEffects() = 0;
        virtual void preloadAudio() = 0;
        virtual bool getBGMSwitch() = 0;
        virtual void setBGMSwitch(bool on) = 0;
        virtual void setBGMVolume(int volume) = 0;
        virtual bool getEffectSwitch() = 0;
        virtual void setEffectSwitch(bool on) = 0;
        virtual void setEffectVolume(int volume) = 0;
    };

    // What the adapters use of the hall's client logic.
    class ClientLogic {
    public:
        virtual ~ClientLogic() = default;
        virtual void startPlazaSysMsgTimer() = 0;
        virtual void stopPlazaSysMsgTimer() = 0;
        // True when the game module is present and up to date.
        virtual bool checkUpdateGame(int gameId) = 0;
    };

    // Native event arguments as hub arguments (at most `count` of them), the
    // way the adapters republish them; for room daemons too.
    static HubArgs hubArgsOf(const native::EventArgs& args, std::size_t count = static_cast<std::size_t>(-1));

    // Module paths of the screens the adapters open.
    static constexpr const char* kHallScene = "hall.uibehave_3.ui.HallScene";
    static constexpr const char* kGameBoxHallScene = "hall.uibehave_3.ui.GameBoxHallScene";
    static constexpr const char* kLoginScene = "hall.uibehave_3.ui.LoginScene";            // (switch-account flag)
    static constexpr const char* kLoginLayer = "hall.uibehave_3.ui.LoginLayer";
    static constexpr const char* kCloseLayer = "hall.uibehave_3.ui.CloseLayer";
    static constexpr const char* kRechargeLayer = "hall.uibehave_3.ui.RechargeLayer";      // ("showWithRecharge" | "showWithDiamond")
    static constexpr const char* kQuickRechargeLayer = "hall.uibehave_3.ui.QuickRechargeLayer";  // (minimum wealth)
    static constexpr const char* kToastLayer = "hall.uibehave_3.ui.ToastLayer";            // (text, seconds); shows itself
    static constexpr const char* kBankLayer = "hall.uibehave_3.ui.BankLayer";              // (bank balance)
    static constexpr const char* kBankLoginLayer = "hall.uibehave_3.ui.BankLoginLayer";
    static constexpr const char* kDownloadProgressLayer = "hall.uibehave_3.ui.DownloadProgressLayer";  // (r, g, b, a, game id)

    static constexpr int kCloseLayerZOrder = 10000;

    explicit HallEventAdapters(HallEventMgr& hub);
    ~HallEventAdapters();
    HallEventAdapters(const HallEventAdapters&) = delete;
    HallEventAdapters& operator=(const HallEventAdapters&) = delete;

    void setAudio(std::shared_ptr<Audio> audio) { audio_ = std::move(audio); }
    void setClientLogic(std::shared_ptr<ClientLogic> logic) { clientLogic_ = std::move(logic); }
    const std::shared_ptr<ClientLogic>& clientLogic() const { return clientLogic_; }
    // The login handling; without one the login event is only republished.
    void setLoginSuccessHandler(std::function<void()> handler) { loginSuccess_ = std::move(handler); }

    // Registers every adapter with the app delegate and the four native objects.
    void registPlazaHandler();
    // Unregisters everything but the app delegate's close connection.
    void removePlazaHandler();

    void onClose();
    void onSwitchToHallScene();
    void onSwitchToLoginScene();

private:
    void registAppDelegate();
    void registPlazaSession();
    void registPlazaController();
    void registRoomController();
    void registGameAppRuntime();

    void republish(HallEventId id, const HubArgs& args);
    void onLoginSuccess();
    void onPlazaInitFinished();
    void onReceiveGameTreeBefore();
    void onLoginBank(std::int64_t code, std::int64_t balance);
    void onPlazaMessage(int type, int flags, const std::string& text);
    void onPlazaSysMsgs();
    void onUserJoinBox(const HubArgs& args);
    void onMatchRoomSigned(const nlohmann::json& roomIds);
    void onNewLetter();
    void onUnreadLetterCount(std::int64_t a, std::int64_t b);
    void onQuestRewardCount(std::int64_t userId, std::int64_t count, bool isChange);
    void onAddCloseLayer();
    void onAddRechargeLayer(const char* page);
    void onAddQuickRechargeLayer(std::int64_t minimum);
    void onShowToastLayer(const std::string& text, double seconds);
    void onAddRechargeMessageLayer();
    void onExitApp();
    void onAppDidEnterBackground();
    void onAppWillEnterForeground();

    void startTicker();
    // Creates the screen of the path and adds it to the running scene.
    void openOnRunningScene(const char* modulePath, const HubArgs& args = {}, int zOrder = 0);

    HallEventMgr& hub_;
    std::shared_ptr<Audio> audio_;
    std::shared_ptr<ClientLogic> clientLogic_;
    std::function<void()> loginSuccess_;
    bool registered_ = false;
    // Cleared on destruction: callbacks posted by native dialogs skip a gone hub.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace hall
