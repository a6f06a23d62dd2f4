#include "native/RoomController.h"

#include "engine/Log.h"
#include "native/GameAppRuntime.h"
#include "native/LocalWorld.h"
#include "native/Myself.h"
#include "native/NativeControl.h"
#include "native/NativeDefine.h"
#include "native/NativeGlobals.h"
#include "native/NativeTask.h"
#include "native/PlazaController.h"
#include "native/ScoreType.h"
#include "native/ScriptMgr.h"
#include "native/SessionMgr.h"

namespace native {

namespace {

void note(const std::string& op, std::vector<std::string> args = {}) {
    if (theNativeControl) theNativeControl->record("RoomController::" + op, std::move(args));
}

void askForRecharge(std::int64_t minimum) {
    postNative([minimum] {
        if (thePlazaController)
            thePlazaController->fireEvent(PlazaController::EventType::EVENT_ADD_QUICK_RECHARGE_LAYER, {minimum});
    });
}

}  // namespace

void RoomController::Reset() {
    note("Reset");
    entering_ = false;
}

void RoomController::EnterRoom(const std::shared_ptr<RoomInfo>& room) {
    note("EnterRoom", {room ? std::to_string(room->GetId()) : "nil"});
    if (!room || !theSessionMgr || !theGameAppRuntime) {
        engine::Log::line("RoomController: no room to enter");
        return;
    }
    std::int64_t wealth = theMyself ? theMyself->GetWealth() : 0;
    if (room->GetKind() == RoomInfo::KIND_NORMAL && room->GetScoreType() == ScoreType::WEALTH &&
        wealth < room->GetMinScore()) {
        askForRecharge(room->GetMinScore());
        return;
    }
    auto session = theSessionMgr->CreateRoomSession(room);
    if (!session) return;
    entering_ = true;
    session->Connect(0);
    session->LoginAsMyself();
    theGameAppRuntime->StartGame(session, true);
}

void RoomController::TryEnterRoom(const std::shared_ptr<GameTreeNode>& node) {
    note("TryEnterRoom", {node ? std::to_string(node->GetId()) : "nil"});
    if (!node || !theScriptMgr) return;
    auto room = theScriptMgr->GetRoomInfoPtr(node);
    if (!room) {
        engine::Log::line("RoomController: node " + std::to_string(node->GetId()) + " is not a room");
        return;
    }
    EnterRoom(room);
}

void RoomController::FastStartGame(const std::shared_ptr<GameTreeNode>& gameNode) {
    note("FastStartGame", {gameNode ? std::to_string(gameNode->GetData()) : "nil"});
    if (!gameNode || !theScriptMgr) return;
    std::int64_t wealth = theMyself ? theMyself->GetWealth() : 0;
    std::shared_ptr<RoomInfo> best, cheapest;
    for (int i = 0; i < gameNode->GetChildCount(); ++i) {
        auto room = theScriptMgr->GetRoomInfoPtr(gameNode->GetChild(i));
        if (!room || room->GetKind() != RoomInfo::KIND_NORMAL) continue;
        if (!cheapest || room->GetMinScore() < cheapest->GetMinScore()) cheapest = room;
        bool fits = wealth >= room->GetMinScore() && (room->GetMaxScore() <= 0 || wealth <= room->GetMaxScore());
        if (fits && (!best || room->GetMinScore() > best->GetMinScore())) best = room;
    }
    if (best) {
        EnterRoom(best);
    } else if (cheapest) {
        askForRecharge(cheapest->GetMinScore());
    } else {
        engine::Log::line("RoomController: game has no room to fast-start");
    }
}

}  // namespace native
