#pragma once
// What the web API requests keep of their answers in the session data store,
// in one place: each function reads the answer defensively (wrong-typed or
// missing fields leave what is stored alone, or store the empty value the
// store starts with) and does nothing when the store does not exist.
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace hall {

class TazuApiRequestStore {
public:
    using Answer = std::optional<nlohmann::json>;

    // The category's task list; an absent answer drops the entry.
    static void setTaskInfo(std::int64_t categoryId, const Answer& answer);
    // Remembers, once per run, the last task of a list whose action is the
    // share address.
    static void noteShareTask(const Answer& answer);
    static void setActiveTaskInfo(const Answer& answer);
    static void setGiftTaskInfo(const Answer& answer);
    static void lowerQuestCount();
    static void setSignInInfo(const nlohmann::json& answer);

    // The time stamp of the last private-room record answer, as sent ("0" when unset).
    static std::string lastRoundLog();
    // New time stamp, and the answer's records appended last one first.
    static void addRoundLogs(const nlohmann::json& answer);

    static void setAwards(const nlohmann::json& answer);
    static void setMobilePhone(const nlohmann::json& answer);
    // The fee lottery's id as text, absent while unknown.
    static std::optional<std::string> collectionLotteryId();
    static void setReliefWealthInfo(const nlohmann::json& answer);
    static void setIsRecharged(const nlohmann::json& answer);

    // The text that marks a task whose action is sharing the app.
    static constexpr const char* kShareUrlMark = "zuduvovo://share";
};

}  // namespace hall
