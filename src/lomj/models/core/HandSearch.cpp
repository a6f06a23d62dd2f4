/*
 * Decides whether a hand splits into sets of three and one pair, with wild tiles filling gaps, and
 * records the split it finds. build turns a tile list into a State; search walks it from the
 * highest code down, asking feasible before each descent, and finish spends the wild tiles once no
 * real tile is left. trySet and tryPair change the shared State in place and undo the change when
 * their branch fails. searchPlain makes the same trials in the same order on a HuData record,
 * without the table, so a new order of trials has to go into both.
 */
#include "lomj/models/core/HandSearch.h"

#include <algorithm>

#include "lomj/models/core/SuitNeedTable.h"

namespace lomj {

namespace {

// These codes can form pairs and sets of equal tiles but no runs, so feasible counts them code by
// code instead of through a suit key.
constexpr std::uint8_t kHonourLike[] = {0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0x47, GameLogic::PROBE_CARD};

}  // namespace

// extraWild counts towards the length limit as well as the wild tiles. When the result is false
// the state may be partly filled and must not be used.
bool HandSearch::build(const CardList& list, const GameLogic& logic, int extraWild, State& state) {
    state = State{};
    if (static_cast<int>(list.size()) + extraWild > kMaxTiles) return false;
    state.wild = extraWild;
    for (std::uint8_t c : list) {
        if (logic.IsBaiDaCard(c)) {
            ++state.wild;
        } else if (placeable(c)) {
            state.add(c);
        } else {
            return false;
        }
    }
    return true;
}

bool HandSearch::feasible(const State& s) {
    static const SuitNeedTable& table = SuitNeedTable::get();
    // Only the groups touched since the last call are worked out again. put sets their bits, so
    // counts changed without put would leave stale figures here.
    if (s.dirty) {
        for (int suit = 0; suit < 3; ++suit) {
            if (!(s.dirty >> suit & 1)) continue;
            const int sets = table.sets(s.keys[suit]);
            s.groupSets[suit] = static_cast<std::int8_t>(sets);
            s.groupPair[suit] = static_cast<std::int8_t>(table.withPair(s.keys[suit]) - sets);
        }
        if (s.dirty & 8u) {
            // The honour-like group needs the sum of its codes' set costs, while the pair goes to
            // the one code where it adds least.
            int sets = 0, bestDelta = 2;  // 2: a pair of wild tiles
            for (std::uint8_t code : kHonourLike) {
                if (s.honourLike == 0) break;
                const int c = s.cnt[code];
                if (!c) continue;
                const int cs = SuitNeedTable::honourSets(c);
                sets += cs;
                bestDelta = std::min(bestDelta, SuitNeedTable::honourWithPair(c) - cs);
            }
            s.groupSets[3] = static_cast<std::int8_t>(std::min(sets, 127));
            s.groupPair[3] = static_cast<std::int8_t>(bestDelta);
        }
        s.dirty = 0;
    }
    int need = s.groupSets[0] + s.groupSets[1] + s.groupSets[2] + s.groupSets[3];
    // The pair is charged to a single group, the one where holding it costs the fewest extra wild
    // tiles.
    if (!s.pairPlaced)
        need += std::min(std::min(s.groupPair[0], s.groupPair[1]), std::min(s.groupPair[2], s.groupPair[3]));
    // Wild tiles beyond the need must form whole sets of their own. With need 2, five wild tiles
    // pass because three are left over, while four fail with two left over.
    return need <= s.wild && (s.wild - need) % 3 == 0;
}

// A state that is not tabled gives false without any search; such a hand has to go through
// searchPlain. topCode is a safe start because take does not lower it.
bool HandSearch::search(State& state) {
    if (!state.tabled || !feasible(state)) return false;
    return searchFrom(state, state.topCode);
}

bool HandSearch::standardWins(const State& state) {
    if (state.tabled) return feasible(state);
    GameLogic::HuData record;
    // toRecord fills just the entries the record already has, so the counts must be sized first.
    record.remainCardIndexs.assign(state.cnt.size(), 0);
    toRecord(state, record);
    return searchPlain(record);
}

// Runs when no real tile is left. Five wild tiles without a pair give a wild pair and one wild
// set; four give a pair and a remainder of two, which fails. s.wild is written only on success, so
// failure has to restore just the pair flag and the set length.
bool HandSearch::finish(State& s) {
    int w = s.wild;
    bool pairHere = false;
    const int setLenBefore = s.setLen;
    auto pushWildSet = [&] {
        s.sets[s.setLen++] = 0;
        s.sets[s.setLen++] = 0;
        s.sets[s.setLen++] = 0;
    };
    if (!s.pairPlaced && w >= 2) {
        s.head = {0, 0};
        s.pairPlaced = pairHere = true;
        w -= 2;
    } else if (s.pairPlaced && w >= 3) {
        pushWildSet();
        w -= 3;
    }
    if (!s.pairPlaced || w % 3 != 0) {
        if (pairHere) s.pairPlaced = false;
        s.setLen = setLenBefore;
        return false;
    }
    for (int k = 0; k < w / 3; ++k) pushWildSet();
    s.wild = 0;
    return true;
}

// real is 1 or 2, and wild tiles make up the rest of the pair. A head entry of 0 marks the wild
// half.
bool HandSearch::tryPair(State& s, int i, int real) {
    const auto code = static_cast<std::uint8_t>(i);
    s.take(code, real);
    s.wild -= 2 - real;
    s.pairPlaced = true;
    s.head = {code, real == 2 ? code : std::uint8_t{0}};
    if (feasible(s) && searchFrom(s, i)) return true;
    s.pairPlaced = false;
    s.wild += 2 - real;
    s.put(code, real);
    return false;
}

// A 0 in b or c spends a wild tile instead of a real one.
bool HandSearch::trySet(State& s, int i, std::uint8_t b, std::uint8_t c, int top) {
    const auto a = static_cast<std::uint8_t>(i);
    s.take(a, 1);
    if (b) s.take(b, 1); else --s.wild;
    if (c) s.take(c, 1); else --s.wild;
    if (feasible(s) && searchFrom(s, top)) {
        // The set is stored after the deeper search succeeds, so sets appear in reverse order: the
        // wild sets from finish come first and the set of the highest tile last.
        s.sets[s.setLen++] = a;
        s.sets[s.setLen++] = b;
        s.sets[s.setLen++] = c;
        return true;
    }
    if (c) s.put(c, 1); else ++s.wild;
    if (b) s.put(b, 1); else ++s.wild;
    s.put(a, 1);
    return false;
}

bool HandSearch::searchFrom(State& s, int top) {
    // This test also protects the scan below, which has no lower bound and relies on some count at
    // or below top being non-zero.
    if (s.real == 0) return finish(s);
    int i = top;
    while (s.cnt[i] == 0) --i;
    const int ci = s.cnt[i];
    const auto code = static_cast<std::uint8_t>(i);
    // The pair is tried before any set, and with two or more copies held no wild tile is spent on
    // it.
    if (!s.pairPlaced) {
        if (ci >= 2) {
            if (tryPair(s, i, 2)) return true;
        } else if (s.wild >= 1) {
            if (tryPair(s, i, 1)) return true;
        }
    }
    if (ci >= 3) {
        if (trySet(s, i, code, code, i)) return true;
    } else if (ci + s.wild >= 3) {
        // With two copies one wild tile completes the set; with one copy two wild tiles do.
        if (trySet(s, i, ci == 2 ? code : std::uint8_t{0}, 0, i)) return true;
    }
    // Codes from 0x40 up form no runs.
    if (i >= 0x40) return false;
    // No run can cross suits, because the codes between them are not placeable: below 0x21 lie
    // 0x20 and 0x1F, whose counts stay zero.
    const auto down1 = static_cast<std::uint8_t>(i - 1), down2 = static_cast<std::uint8_t>(i - 2);
    if (s.cnt[down1] > 0 && s.cnt[down2] > 0) {
        if (trySet(s, i, down1, down2, i)) return true;
    }
    if (s.wild >= 1) {
        // The wild tile fills the middle of the run when i - 2 is held. The run with i - 1 and a
        // wild tile is tried only when i - 2 is not held.
        if (s.cnt[down2] > 0) {
            if (trySet(s, i, 0, down2, i)) return true;
        } else if (s.cnt[down1] > 0) {
            if (trySet(s, i, down1, 0, i)) return true;
        }
    }
    return false;
}

// ---- the literal search on an analysis record ----

bool HandSearch::searchPlain(GameLogic::HuData& r) {
    std::vector<int>& C = r.remainCardIndexs;
    CardList& P = r.headCards;
    CardList& S = r.pitchCardDatas;
    if (r.cbRemainCount == 0) {
        int w = r.cbBaidaCount;
        bool pairHere = false;
        const std::size_t before = S.size();
        if (P.empty() && w >= 2) {
            P = {0, 0};
            pairHere = true;
            w -= 2;
        } else if (P.size() == 2 && w >= 3) {
            S.insert(S.end(), {0, 0, 0});
            w -= 3;
        }
        if (P.size() != 2 || w % 3 != 0) {
            if (pairHere) P.clear();
            S.resize(before);
            return false;
        }
        for (int k = 0; k < w / 3; ++k) S.insert(S.end(), {0, 0, 0});
        r.cbBaidaCount = 0;
        return true;
    }
    int i = static_cast<int>(C.size()) - 1;
    while (i >= 0 && C[i] <= 0) --i;
    // Reached when cbRemainCount claims tiles that the counts do not hold.
    if (i < 0) return false;

    // Code 0 means a wild tile, and a delta of -1 gives the tile back.
    auto setTrial = [&](int b, int c) {
        auto take = [&](int code, int delta) {
            if (code) {
                C[code] -= delta;
                r.cbRemainCount -= delta;
            } else {
                r.cbBaidaCount -= delta;
            }
        };
        take(i, 1);
        take(b, 1);
        take(c, 1);
        if (searchPlain(r)) {
            S.insert(S.end(), {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(b), static_cast<std::uint8_t>(c)});
            return true;
        }
        take(c, -1);
        take(b, -1);
        take(i, -1);
        return false;
    };

    if (P.empty()) {
        const int real = C[i] >= 2 ? 2 : (r.cbBaidaCount >= 1 ? 1 : 0);
        if (real) {
            C[i] -= real;
            r.cbRemainCount -= real;
            r.cbBaidaCount -= 2 - real;
            P = {static_cast<std::uint8_t>(i), real == 2 ? static_cast<std::uint8_t>(i) : std::uint8_t{0}};
            if (searchPlain(r)) return true;
            P.clear();
            r.cbBaidaCount += 2 - real;
            r.cbRemainCount += real;
            C[i] += real;
        }
    }
    if (C[i] >= 3) {
        if (setTrial(i, i)) return true;
    } else if (C[i] + r.cbBaidaCount >= 3) {
        if (setTrial(C[i] == 2 ? i : 0, 0)) return true;
    }
    if (i >= 0x40) return false;
    // The lower limits keep the index in range and keep i - 2 from being 0, which setTrial would
    // read as a wild tile.
    if (i > 2 && C[i - 1] > 0 && C[i - 2] > 0) {
        if (setTrial(i - 1, i - 2)) return true;
    }
    if (r.cbBaidaCount >= 1) {
        if (i > 2 && C[i - 2] > 0) {
            if (setTrial(0, i - 2)) return true;
        } else if (i > 1 && C[i - 1] > 0) {
            if (setTrial(i - 1, 0)) return true;
        }
    }
    return false;
}

void HandSearch::toRecord(const State& s, GameLogic::HuData& r) {
    r.cbBaidaCount = s.wild;
    r.cbRemainCount = s.real;
    for (std::size_t code = 0; code < r.remainCardIndexs.size(); ++code)
        r.remainCardIndexs[code] = code < s.cnt.size() ? s.cnt[code] : 0;
    r.headCards.clear();
    if (s.pairPlaced) r.headCards.assign(s.head.begin(), s.head.end());
    r.pitchCardDatas.assign(s.sets.begin(), s.sets.begin() + s.setLen);
}

bool HandSearch::fromRecord(const GameLogic::HuData& r, State& s) {
    s = State{};
    if (r.cbBaidaCount < 0 || r.cbRemainCount < 0) return false;
    if (!r.headCards.empty() && r.headCards.size() != 2) return false;
    if (r.pitchCardDatas.size() % 3 != 0) return false;
    int sum = 0;
    for (std::size_t code = 0; code < r.remainCardIndexs.size(); ++code) {
        const int c = r.remainCardIndexs[code];
        if (c == 0) continue;
        // The range test comes before the cast to a byte, since 0x111 would otherwise turn into
        // 0x11. The limit on c bounds the loop below.
        if (c < 0 || code > 255 || !placeable(static_cast<std::uint8_t>(code)) || c > kMaxTiles) return false;
        sum += c;
        for (int k = 0; k < c; ++k) s.add(static_cast<std::uint8_t>(code));
    }
    if (sum != r.cbRemainCount) return false;
    // Tiles still to be placed may all end up in sets, so they must fit the fixed buffer together
    // with the sets already there.
    const std::size_t room = r.pitchCardDatas.size() + static_cast<std::size_t>(sum + r.cbBaidaCount);
    if (room > s.sets.size()) return false;
    s.wild = r.cbBaidaCount;
    s.pairPlaced = !r.headCards.empty();
    if (s.pairPlaced) s.head = {r.headCards[0], r.headCards[1]};
    for (std::uint8_t c : r.pitchCardDatas) s.sets[s.setLen++] = c;
    return true;
}

}  // namespace lomj
