#pragma once
// The hall's state of one login: web answers several screens share, message
// queues and logs, the last room, the game lists, the match-room daemons, the
// bank balance and counters. A plain record of public fields that any module
// reads and writes; the login handling empties it at every lobby login.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "hall/common/HubArg.h"

namespace native {
class RoomInfo;
class GameTreeNode;
class TimeRange;
}  // namespace native

namespace hall {

class HallDataMgr {
public:
    // One entry of the timed system-message queue that the ticker plays.
    struct SysMessage {
        std::string content;
        int repeatTimes = 1;                                  // 0 or less: no limit
        std::shared_ptr<const native::TimeRange> validTimeRange;  // absent: always
        int playedTimes = 0;
        std::optional<int> msgFlag;  // absent: the scroller flag
        std::optional<int> msgType;  // absent: the system type
    };

    // What the store needs of a match-room daemon (the lobby's match module
    // provides the daemons through setMatchRoomDaemonFactory).
    class MatchDaemon {
    public:
        virtual ~MatchDaemon() = default;
        virtual std::int64_t roomId() const = 0;
        virtual void setMatchName(const std::string& name) = 0;
        virtual void setSort(int sort) = 0;
        virtual void connect() = 0;
        // Name of its countdown bubble, absent when it has none.
        virtual std::optional<std::string> getMatchTimer() const = 0;
        virtual void addMatchTimer() = 0;
        // Closes its room session and drops its hub subscriptions: a daemon the
        // store lets go of must not keep delivering room events.
        virtual void reset() = 0;

        bool _isReConnect = false;
        bool _isRestartApp = false;
    };
    using MatchDaemonFactory = std::function<std::shared_ptr<MatchDaemon>(const std::shared_ptr<native::RoomInfo>& room)>;

    HallDataMgr();

    // --- declared fields (reset by clean, except autoEnterGameBox) ---
    nlohmann::json inviteCodeInfo;                            // absent: null
    nlohmann::json signInInfo = nlohmann::json::object();
    std::vector<HubArg> hallMainGame;
    std::vector<HubArg> hallSubGame;
    std::vector<HubArg> lastRoom;                             // game id, then its tree node
    std::optional<std::string> mobilePhone;
    nlohmann::json gameBoxRecordList = nlohmann::json::array();
    nlohmann::json rankActiveList = nlohmann::json::object();
    nlohmann::json rankWinnerList = nlohmann::json::object();
    nlohmann::json plazaMessageLog = nlohmann::json::array();  // {context, msgType}
    nlohmann::json lotteryId;                                 // absent: null
    nlohmann::json collectionLotteryId;                       // absent: null
    nlohmann::json awards = nlohmann::json::array();
    nlohmann::json bindedInviteCode;                          // absent: null
    std::optional<std::int64_t> originalWealth;
    std::vector<SysMessage> plazaSysMessage;
    std::optional<std::string> toastMsg;
    nlohmann::json lastRoundLog;                              // absent: null
    nlohmann::json accountList;                               // absent: null
    nlohmann::json extra = nlohmann::json::object();
    std::vector<std::shared_ptr<MatchDaemon>> matchRoomDaemonList;
    std::map<std::int64_t, std::shared_ptr<MatchDaemon>> matchRoomDaemonMap;
    std::vector<std::int64_t> matchRoomsSigned;
    nlohmann::json reliefWealthInfo = nlohmann::json::object();
    std::int64_t BankWealth = 0;
    std::optional<std::string> CustomScene;                   // module path of a scene
    std::int64_t QuestCount = 0;
    std::optional<bool> IsRecharged;
    std::map<std::int64_t, nlohmann::json> taskInfo;          // by task category id
    nlohmann::json activeTaskInfo = nlohmann::json::object();
    std::optional<bool> autoEnterGameBox;

    // --- fields other modules add at run time: they survive every login ---
    nlohmann::json shareTeskId;                               // absent: null
    nlohmann::json giftTaskInfo;                              // absent: null
    std::optional<bool> replaceOrder;
    std::optional<int> CurPageIndex;
    std::optional<int> BefPageIndex;
    std::optional<int> TotalPageIndex;
    nlohmann::json PrizeDetail;                               // absent: null
    nlohmann::json PrizeId;                                   // absent: null
    nlohmann::json PrizeTempId;                               // absent: null
    nlohmann::json updateJson;                                // absent: null

    // Resets every declared field but autoEnterGameBox; the daemons it drops
    // are reset first. The run-time fields keep their values.
    void clean();
    // Empties the two game lists only.
    void cleanTree();

    // Creates the daemon of a match room once per room id; with a category
    // node the daemon takes its name and sort key, without one sort key -1.
    void addMatchRoomDaemon(const std::shared_ptr<native::RoomInfo>& room,
                            const std::shared_ptr<native::GameTreeNode>& category = nullptr);
    // Reconnects the daemons of the signed rooms, then empties matchRoomsSigned.
    void loadMatchRoomSigned();
    // Shows again the countdown bubble of every daemon that has one.
    void checkMatchRoomTimerLayer();

    // The maker of match-room daemons (set by the match module at start-up).
    void setMatchRoomDaemonFactory(MatchDaemonFactory factory) { daemonFactory_ = std::move(factory); }

private:
    MatchDaemonFactory daemonFactory_;
};

}  // namespace hall
