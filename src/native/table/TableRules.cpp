/*
 * Turns a table's settings into the wall size and the scene head sent to clients, with no state
 * beyond the settings themselves.
 */
#include "native/table/TableRules.h"

#include "lomj/models/core/GameShare.h"

namespace native {

int TableRules::wallSize() const {
    return playWithZi ? lomj::GameShare::TOTAL_CARD_COUNT : lomj::GameShare::TOTAL_CARD_COUNT_NO_ZI;
}

lomj::SceneHead TableRules::sceneHead(const lomj::SeatArray<std::int32_t>& totals) const {
    // players, rounds and voteTime have no line here, so a client cannot learn them from this
    // head; a new client-visible switch needs its own line.
    lomj::SceneHead h;
    h.baseScore = baseScore;
    h.readyTime = readyTime;
    h.outCardTime = outCardTime;
    h.actionTime = actionTime;
    h.playWithBaiDa = playWithBaiDa;
    h.canEatCard = canEatCard;
    h.canDianPao = canDianPao;
    h.playWithZi = playWithZi;
    h.baoTing = baoTing;
    h.canQiangGangHu = canQiangGangHu;
    h.gangKai = gangKai;
    h.play7DuiHu = play7DuiHu;
    h.boxMode = privateRoom;
    h.emptyBoxLifeTime = emptyBoxLifeTime;
    h.payRule = payRule;
    h.playWithAnGangFanKai = anGangFanKai;
    h.playWithHunYiSe = hunYiSe;
    h.playWithHaiDiLao = haiDiLao;
    h.totalScore = totals;
    return h;
}

}  // namespace native
