/*
 * Builds the hand-type bits first and derives the fan from them. Shape tests come before the
 * plain-win fallback, and the bits for how the win came about follow it. The order matters because
 * the fallback looks for an empty bit set.
 */
#include "native/table/HandScorer.h"

#include <algorithm>
#include <vector>

#include "lomj/models/core/GameShare.h"

namespace native {

using namespace lomj::GameShare;

WinScore HandScorer::score(const lomj::GameLogic& logic, const Options& options, const WinContext& win) {
    WinScore s;
    lomj::CardList scratch;
    const bool noWild = logic.FindBaiCardCards(win.hand, scratch) == 0;
    // The tests share one scratch list, so it is emptied before each of them.
    const auto has = [&](auto test) {
        scratch.clear();
        return test();
    };
    if (logic.Is7Dui(win.hand, win.meldTiles)) s.huType |= HU_TYPE_7_DUI;
    if (logic.IsQingYiSe(win.hand, win.meldTiles)) s.huType |= HU_TYPE_QING_YI_SE;
    if (logic.IsZiQing(win.hand, win.meldTiles)) s.huType |= HU_TYPE_ZI_QING;
    if (options.hunYiSe && logic.IsHunYiSe(win.hand, win.meldTiles)) s.huType |= HU_TYPE_HU_YI_SE;
    if (noWild && has([&] { return logic.Check7ZiQuan(win.hand, scratch); })) s.huType |= HU_TYPE_7_ZI_QUAN;
    if (noWild && has([&] { return logic.Check13YaoHu(win.hand, scratch); })) s.huType |= HU_TYPE_13_YAO;
    if (noWild && has([&] { return logic.Check13DuanHu(win.hand, scratch); })) s.huType |= HU_TYPE_13_DUAN;
    // Must stay above the bits below: a plain hand won on a kong replacement carries both the
    // plain bit and the kong bit.
    if (s.huType == 0) s.huType |= HU_TYPE_PING_HU;
    if (options.gangKai && win.kongReplacement) s.huType |= HU_TYPE_GANG_KAI;
    if (options.haiDiLao && win.lastTile) s.huType |= HU_TYPE_HAI_DI_LAO;
    if (win.heavenly) s.huType |= HU_TYPE_TIAN_HU;
    if (win.earthly) s.huType |= HU_TYPE_DI_HU;
    if (options.wildTiles && noWild) s.huType |= HU_TYPE_NO_BAIDA;

    std::vector<bool> singleWait;
    // For example, an engine count of 2 with self-draw, last tile and mixed one suit gives 2 + 1 +
    // 5 + 5 = 13.
    s.fan = std::max(1, logic.GetHuTypeTimes(win.hand, win.winTile, win.meldTiles, singleWait));
    if (win.selfDraw) s.fan += 1;
    if (s.huType & HU_TYPE_GANG_KAI) s.fan += 2;
    if (s.huType & HU_TYPE_HAI_DI_LAO) s.fan += 5;
    if (s.huType & HU_TYPE_HU_YI_SE) s.fan += 5;
    // The two bits share one bonus, so having both still adds 5.
    if (s.huType & (HU_TYPE_TIAN_HU | HU_TYPE_DI_HU)) s.fan += 5;
    return s;
}

}  // namespace native
