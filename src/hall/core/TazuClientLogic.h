#pragma once
// The hall's small decisions that several screens share and no screen owns:
// running "zuduvovo://" app URLs, whether a game module can start now (and
// starting its download when not), the room of a fast start by wealth, the
// module path of a plug-in button, guest login, the timed system-message
// ticker and the paid-coin pack that covers a shortfall.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "hall/mgrs/HallEventAdapters.h"

namespace native {
class GameTreeNode;
class RoomInfo;
}  // namespace native

namespace hall {

class TazuClientLogic : public HallEventAdapters::ClientLogic {
public:
    static constexpr const char* kScheme = "zuduvovo://";
    static constexpr const char* kShareImage = "share/share_img.png";
    static constexpr const char* kShareTitle = "Tazu游戏中心";
    static constexpr double kToastSeconds = 2.0;

    TazuClientLogic() = default;
    ~TazuClientLogic() override;
    TazuClientLogic(const TazuClientLogic&) = delete;
    TazuClientLogic& operator=(const TazuClientLogic&) = delete;

    // --- app URLs -------------------------------------------------------
    // False when the URL is not run (hook installed, no URL, no scheme, no
    // query) or when goto_game finds the game not ready; true otherwise.
    bool processAppUrl(const std::string& url);
    void setGameProcessAppUrlCallFunc(std::function<void(const std::string&)> hook) { hook_ = std::move(hook); }

    // --- game modules and rooms -----------------------------------------
    bool checkUpdateGame(int gameId) override;
    bool checkUpdateGame(std::int64_t gameId);
    std::shared_ptr<native::RoomInfo> fastStartGame(const std::shared_ptr<native::GameTreeNode>& gameNode) const;
    std::string getPluginEntryByJson(const nlohmann::json& entry) const;
    void guestLoginPlaza(const std::string& serial, bool dontStore);

    // --- system-message ticker ------------------------------------------
    void startPlazaSysMsgTimer() override;
    void stopPlazaSysMsgTimer() override;
    bool isPlazaSysMsgTimerRunning() const { return running_; }
    // One tick (the timer's callback).
    void sendOutPlazaSysMsg();

    // --- top-up pack choice ---------------------------------------------
    // The paid-coin pack to buy for a price of `amount` (or, with isAbsolute,
    // for a need of `amount`); null when nothing is lacking or no pack exists.
    std::optional<nlohmann::json> checkRightTqRechargePay(std::int64_t amount, bool isAbsolute) const;
    static std::optional<nlohmann::json> chooseTqPack(const nlohmann::json& packs, std::int64_t need);

    // Query pairs "k=v&k2=v2", read by the utility library's key=value
    // reader: pairs with an empty key or value are dropped, a later pair
    // wins, the value of "url" is form-decoded.
    static std::map<std::string, std::string> parseQuery(const std::string& query);

private:
    void enterGameBox(const std::map<std::string, std::string>& query);
    void gotoRoom(const std::map<std::string, std::string>& query);
    bool gotoGame(const std::map<std::string, std::string>& query);
    void shareApp(const std::map<std::string, std::string>& query);
    static void showToast(const std::string& text);

    // The next entry of the queue to play, or the end when none is ready.
    int getReadyPlazyPlazaSysMsg();
    int spacing() const;

    std::function<void(const std::string&)> hook_;
    bool running_ = false;
    int time_ = 0;
    int playingMsgID_ = 0;  // 1-based position of the entry tried last
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace hall
