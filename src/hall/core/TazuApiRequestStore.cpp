/*
 * Copies parts of web API answers into the session-wide hall data object and reads back the few
 * values that later requests need. Each function first checks that this object exists; without it,
 * setters do nothing and getters return a fallback. Loosely typed JSON fields pass through one
 * text conversion, so a number and its text form are accepted alike. The round-log pair forms a
 * loop: adding records saves the time stamp that the next read returns.
 */
#include "hall/core/TazuApiRequestStore.h"

#include "engine/Log.h"
#include "hall/HallGlobals.h"
#include "hall/mgrs/HallDataMgr.h"

namespace hall {

using json = nlohmann::json;

namespace {

// Text form of a number or text value; absent for anything else.
std::optional<std::string> textOf(const json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_integer()) return std::to_string(value.get<std::int64_t>());
    // The fraction is cut toward zero, so 12.9 becomes "12".
    if (value.is_number_float()) return std::to_string(static_cast<std::int64_t>(value.get<double>()));
    return std::nullopt;
}

}  // namespace

void TazuApiRequestStore::setTaskInfo(std::int64_t categoryId, const Answer& answer) {
    if (!theHallDataMgr) return;
    // An absent answer removes the category's entry, so an older list does not linger after a
    // failed request.
    if (answer) theHallDataMgr->taskInfo[categoryId] = *answer;
    else theHallDataMgr->taskInfo.erase(categoryId);
}

void TazuApiRequestStore::noteShareTask(const Answer& answer) {
    // Once an id is held, later task lists leave it alone.
    if (!theHallDataMgr || !theHallDataMgr->shareTeskId.is_null()) return;
    if (!answer || !answer->is_array() || answer->empty()) return;
    for (const auto& task : *answer) {
        if (!task.is_object()) continue;
        auto url = task.find("DoQuestUrl");
        if (url == task.end() || !url->is_string()) continue;
        if (url->get<std::string>().find(kShareUrlMark) == std::string::npos) continue;
        auto id = task.find("TaskId");
        // The loop runs on after a match, so with several matching tasks in one list the last
        // usable TaskId is kept.
        if (id != task.end() && !id->is_null()) theHallDataMgr->shareTeskId = *id;
    }
}

void TazuApiRequestStore::setActiveTaskInfo(const Answer& answer) {
    if (theHallDataMgr) theHallDataMgr->activeTaskInfo = answer ? *answer : json();
}

void TazuApiRequestStore::setGiftTaskInfo(const Answer& answer) {
    if (theHallDataMgr) theHallDataMgr->giftTaskInfo = answer ? *answer : json();
}

void TazuApiRequestStore::lowerQuestCount() {
    if (theHallDataMgr) theHallDataMgr->QuestCount -= 1;
}

void TazuApiRequestStore::setSignInInfo(const json& answer) {
    if (theHallDataMgr) theHallDataMgr->signInInfo = answer;
}

std::string TazuApiRequestStore::lastRoundLog() {
    if (!theHallDataMgr) return "0";
    return textOf(theHallDataMgr->lastRoundLog).value_or("0");
}

void TazuApiRequestStore::addRoundLogs(const json& answer) {
    if (!theHallDataMgr) return;
    auto stamp = answer.find("TimeStamp");
    if (stamp != answer.end()) {
        // The text conversion only tests the kind here; the stamp is stored as the JSON value that
        // came.
        if (textOf(*stamp)) theHallDataMgr->lastRoundLog = *stamp;
        else engine::Log::line("private-room records: time stamp of an unexpected kind ignored");
    }
    auto data = answer.find("Data");
    if (data == answer.end() || !data->is_array()) return;
    json& list = theHallDataMgr->gameBoxRecordList;
    if (!list.is_array()) list = json::array();
    // Appended back to front: a list [1] and Data [3, 2] give [1, 2, 3].
    for (auto it = data->rbegin(); it != data->rend(); ++it) list.push_back(*it);
}

void TazuApiRequestStore::setAwards(const json& answer) {
    if (!theHallDataMgr) return;
    auto items = answer.find("Items");
    theHallDataMgr->awards = items != answer.end() && items->is_array() ? *items : json::array();
}

void TazuApiRequestStore::setMobilePhone(const json& answer) {
    if (!theHallDataMgr) return;
    std::optional<std::string> number;
    if (answer.is_object()) {
        auto it = answer.find("MobileNum");
        if (it != answer.end()) number = textOf(*it);
    }
    // Empty text counts as no number, so readers need only test for presence.
    if (number && number->empty()) number.reset();
    theHallDataMgr->mobilePhone = number;
}

std::optional<std::string> TazuApiRequestStore::collectionLotteryId() {
    if (!theHallDataMgr) return std::nullopt;
    return textOf(theHallDataMgr->collectionLotteryId);
}

void TazuApiRequestStore::setReliefWealthInfo(const json& answer) {
    if (theHallDataMgr) theHallDataMgr->reliefWealthInfo = answer;
}

void TazuApiRequestStore::setIsRecharged(const json& answer) {
    if (!theHallDataMgr) return;
    auto it = answer.find("IsRecharged");
    // A missing field keeps the earlier value rather than resetting it to false.
    if (it == answer.end()) return;
    if (it->is_boolean()) theHallDataMgr->IsRecharged = it->get<bool>();
    else if (it->is_number()) theHallDataMgr->IsRecharged = it->get<double>() != 0;
    else engine::Log::line("recharge check: IsRecharged of an unexpected kind ignored");
}

}  // namespace hall
