/*
 * Holds one login's shared data and manages its match-room daemons. addMatchRoomDaemon fills a
 * list and a map that refer to the same daemon objects, and loadMatchRoomSigned walks the list to
 * connect those whose room id is in matchRoomsSigned, so daemons must be added before it runs.
 * clean drops the daemons and returns the login's fields to their empty values.
 */
#include "hall/mgrs/HallDataMgr.h"

#include "engine/Log.h"
#include "native/GameTreeNode.h"
#include "native/RoomInfo.h"
#include "native/ScoreType.h"

namespace hall {

HallDataMgr::HallDataMgr() = default;

void HallDataMgr::clean() {
    // A dropped daemon with an open room session would keep raising room
    // events next to the daemon the new login creates for the same room.
    const auto dropped = std::move(matchRoomDaemonList);
    // Both containers are emptied before the resets run, so a reset that reaches back into this
    // object finds no old daemon. The local list keeps the daemons alive until the loop is done.
    matchRoomDaemonList.clear();
    matchRoomDaemonMap.clear();
    for (const auto& daemon : dropped) {
        if (daemon) daemon->reset();
    }

    inviteCodeInfo = nullptr;
    signInInfo = nlohmann::json::object();
    lastRoom.clear();
    mobilePhone.reset();
    gameBoxRecordList = nlohmann::json::array();
    rankActiveList = nlohmann::json::object();
    rankWinnerList = nlohmann::json::object();
    plazaMessageLog = nlohmann::json::array();
    lotteryId = nullptr;
    collectionLotteryId = nullptr;
    awards = nlohmann::json::array();
    bindedInviteCode = nullptr;
    originalWealth.reset();
    plazaSysMessage.clear();
    toastMsg.reset();
    lastRoundLog = nullptr;
    accountList = nullptr;
    extra = nlohmann::json::object();
    matchRoomsSigned.clear();
    reliefWealthInfo = nlohmann::json::object();
    BankWealth = 0;
    CustomScene.reset();
    QuestCount = 0;
    IsRecharged.reset();
    taskInfo.clear();
    activeTaskInfo = nlohmann::json::object();
    cleanTree();
}

void HallDataMgr::cleanTree() {
    hallMainGame.clear();
    hallSubGame.clear();
}

void HallDataMgr::addMatchRoomDaemon(const std::shared_ptr<native::RoomInfo>& room,
                                     const std::shared_ptr<native::GameTreeNode>& category) {
    if (!room || room->GetScoreType() != native::ScoreType::MATCH) return;
    const auto roomId = room->GetId();
    // A repeat call for a known room leaves its daemon untouched, even when the call now brings a
    // category.
    if (matchRoomDaemonMap.count(roomId)) return;
    if (!daemonFactory_) {
        engine::Log::line("HallDataMgr: no match module wired; no daemon for match room " + std::to_string(roomId));
        return;
    }
    auto daemon = daemonFactory_(room);
    if (!daemon) return;
    matchRoomDaemonList.push_back(daemon);
    matchRoomDaemonMap[roomId] = daemon;
    if (category) {
        daemon->setMatchName(category->GetName());
        daemon->setSort(category->GetSort());
    } else {
        daemon->setSort(-1);
    }
}

void HallDataMgr::loadMatchRoomSigned() {
    // Copies: a daemon's connect may change the lists.
    const auto signedRooms = matchRoomsSigned;
    const auto daemons = matchRoomDaemonList;
    for (const auto roomId : signedRooms) {
        for (const auto& daemon : daemons) {
            if (!daemon || daemon->roomId() != roomId) continue;
            // Both flags are set before connect so that the daemon can already read them while
            // connecting.
            daemon->_isReConnect = true;
            daemon->_isRestartApp = true;
            daemon->connect();
        }
    }
    matchRoomsSigned.clear();
}

void HallDataMgr::checkMatchRoomTimerLayer() {
    const auto daemons = matchRoomDaemonList;
    for (const auto& daemon : daemons) {
        // The returned optional is tested for presence, so a daemon without a countdown bubble is
        // passed over.
        if (daemon && daemon->getMatchTimer()) daemon->addMatchTimer();
    }
}

}  // namespace hall
