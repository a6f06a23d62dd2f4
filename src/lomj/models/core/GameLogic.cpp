/*
 * Answers the rule questions of the tile game: which claims a hand allows, whether a tile list
 * wins, which discards leave it ready, and how many fan a win counts. One shared object carries
 * the wild tiles and the rule switches, so these have to be set before any win test or count.
 * CheckHu turns a list into counts, tries the standard form of head and sets first and then the
 * special hands. GetHuTypeTimes reuses those tests on a hand already won, while ready-hand
 * questions go to a ReadyHandFinder. The list helpers work on exact tile codes, and many results
 * are appended to the caller's list, which therefore has to be cleared between uses.
 */
#include "lomj/models/core/GameLogic.h"

#include <algorithm>

#include "lomj/models/core/HandSearch.h"
#include "lomj/models/core/ReadyHandFinder.h"
#include "lomj/models/core/SpecialHands.h"
#include "lomj/models/core/SuitNeedTable.h"

namespace lomj {

const GameLogic::PitchData GameLogic::_pitchData{};
const GameLogic::TagPitchData GameLogic::_tagPitchData{};

namespace {

// Keeps the pointer behind a function so that getInstance and resetInstance change the same slot,
// and so that it exists whenever the first caller arrives.
GameLogic*& instanceSlot() {
    static GameLogic* instance = nullptr;
    return instance;
}

}  // namespace

GameLogic& GameLogic::getInstance() {
    GameLogic*& slot = instanceSlot();
    if (!slot) {
        slot = new GameLogic();
        SuitNeedTable::get();  // built now, at the game's start, not on the first turn
    }
    return *slot;
}

// References taken from getInstance dangle after this call. The next getInstance builds a new
// object, so the wild list set on the old one is gone. Calling it with no instance is harmless, as
// deleting null does nothing.
void GameLogic::resetInstance() {
    GameLogic*& slot = instanceSlot();
    delete slot;
    slot = nullptr;
}

// The list keeps the order in which fillWilds hands wild tiles out, and the mask holds the same
// codes as bits. Both have to change together, so set wild tiles through here; an empty list
// leaves no wild tile.
void GameLogic::SetBaiDaCardList(const CardList& list) {
    m_baiDaCardList = list;
    m_wildMask.reset();
    for (std::uint8_t c : list) m_wildMask.set(c);
}

// Without honours only the count shrinks, not the array, so the caller must stop at count. The
// pointer goes into this object and ends with it.
const std::uint8_t* GameLogic::tilesInPlay(int& count) const {
    count = m_playWithZi ? CARD_COUNT : CARD_COUNT_NO_ZI;
    return m_cbCards.data();
}

// ---- tile lists ----

int GameLogic::GetSortValue(std::uint8_t tile) const { return IsBaiDaCard(tile) ? 10 : tile; }

// Wild tiles come first, and each group is sorted by code: with 0x15 wild, {0x21, 0x15, 0x12}
// becomes {0x15, 0x12, 0x21}.
void GameLogic::SortCards(CardList& list) const {
    CardList wild, other;
    for (std::uint8_t c : list) (IsBaiDaCard(c) ? wild : other).push_back(c);
    std::sort(wild.begin(), wild.end());
    std::sort(other.begin(), other.end());
    list = std::move(wild);
    list.insert(list.end(), other.begin(), other.end());
}

void GameLogic::SortCardsValue(CardList& list) { std::sort(list.begin(), list.end()); }

// Takes out the first copy only, and leaves the list as it was when the tile is absent.
void GameLogic::RemoveCard(CardList& list, std::uint8_t tile) {
    auto it = std::find(list.begin(), list.end(), tile);
    if (it != list.end()) list.erase(it);
}

// Removes one copy per entry, so a tile named twice loses two. The two arguments must be different
// lists, because erasing would upset the loop over tiles.
void GameLogic::RemoveCardList(CardList& list, const CardList& tiles) {
    for (std::uint8_t c : tiles) RemoveCard(list, c);
}

bool GameLogic::CheckCardExit(const CardList& list, std::uint8_t tile) {
    return std::find(list.begin(), list.end(), tile) != list.end();
}

// Tests presence, not number: {0x11, 0x11} is found in a list with a single 0x11. An empty tiles
// list gives true.
bool GameLogic::CheckCardListExit(const CardList& list, const CardList& tiles) {
    return std::all_of(tiles.begin(), tiles.end(), [&](std::uint8_t c) { return CheckCardExit(list, c); });
}

int GameLogic::FindCardCount(const CardList& list, std::uint8_t tile) {
    return static_cast<int>(std::count(list.begin(), list.end(), tile));
}

int GameLogic::FindCardValueCount(const CardList& list, std::uint8_t value) {
    return static_cast<int>(
        std::count_if(list.begin(), list.end(), [&](std::uint8_t c) { return Card::value(c) == value; }));
}

// Appends to out and returns its whole size, so the result is the number of matches only if out
// came in empty. The two finders below behave the same way.
int GameLogic::FindCardList(const CardList& list, std::uint8_t tile, CardList& out) {
    for (std::uint8_t c : list)
        if (c == tile) out.push_back(c);
    return static_cast<int>(out.size());
}

int GameLogic::FindSameColorCards(const CardList& list, std::uint8_t colour, CardList& out) {
    for (std::uint8_t c : list)
        if (Card::color(c) == colour) out.push_back(c);
    return static_cast<int>(out.size());
}

int GameLogic::FindBaiCardCards(const CardList& list, CardList& out) const {
    for (std::uint8_t c : list)
        if (IsBaiDaCard(c)) out.push_back(c);
    return static_cast<int>(out.size());
}

// ---- claims ----

bool GameLogic::CanEat(const CardList& hand, std::uint8_t tile, std::vector<TagPitchData>& out) {
    if (!Card::isSuited(tile)) return false;
    const std::uint8_t v = Card::value(tile);
    // The range test keeps a run inside its suit: for a 9, offset 1 would otherwise look up a code
    // past the suit's last tile.
    auto has = [&](int offset) {
        const int value = v + offset;
        if (value < 1 || value > 9) return false;
        return CheckCardExit(hand, static_cast<std::uint8_t>(tile + offset));
    };
    // out may already hold choices from an earlier call, so success is measured by growth.
    const std::size_t before = out.size();
    // low is the distance from the claimed tile to the lowest tile of the run. For a claimed 5,
    // low -2 gives 3-4-5, -1 gives 4-5-6 and 0 gives 5-6-7; a hand with 3, 4, 6 and 7 gets all
    // three.
    auto add = [&](int low, _eatType type) {
        const auto t = static_cast<std::uint8_t>(tile + low);
        out.push_back(TagPitchData{{t, static_cast<std::uint8_t>(t + 1), static_cast<std::uint8_t>(t + 2)}, type});
    };
    if (has(-1) && has(-2)) add(-2, ET_RIGHT);
    if (has(1) && has(-1)) add(-1, ET_MID);
    if (has(1) && has(2)) add(0, ET_LEFT);
    return out.size() > before;
}

// The claimed tile is not in the hand yet, so two copies complete a triplet, and in CanGang three
// complete a kong. Wild tiles do not stand in for missing copies.
bool GameLogic::CanPeng(const CardList& hand, std::uint8_t tile) {
    return Card::isTile(tile) && FindCardCount(hand, tile) >= 2;
}

bool GameLogic::CanGang(const CardList& hand, std::uint8_t tile) {
    return Card::isTile(tile) && FindCardCount(hand, tile) >= 3;
}

// Here all four copies are in the hand already, the drawn one included.
bool GameLogic::CanAnGang(const CardList& hand, std::uint8_t tile) {
    return Card::isTile(tile) && FindCardCount(hand, tile) == 4;
}

bool GameLogic::CanAnGangList(const CardList& hand, CardList& out) {
    bool any = false;
    for (std::size_t i = 0; i < hand.size(); ++i) {
        const std::uint8_t c = hand[i];
        if (std::find(hand.begin(), hand.begin() + static_cast<std::ptrdiff_t>(i), c) !=
            hand.begin() + static_cast<std::ptrdiff_t>(i))
            continue;  // counted at its first occurrence
        if (CanAnGang(hand, c)) {
            out.push_back(c);
            any = true;
        }
    }
    return any;
}

// Only a triplet made by Action_Peng can grow, and its first tile speaks for all three.
bool GameLogic::CanBuGang(const std::vector<PitchData>& melds, std::uint8_t tile) {
    if (!Card::isTile(tile)) return false;
    return std::any_of(melds.begin(), melds.end(), [&](const PitchData& m) {
        return m.pitchType == Action_Peng && m.pitchCards.size() == 3 && m.pitchCards[0] == tile;
    });
}

bool GameLogic::CanBuGangList(const std::vector<PitchData>& melds, const CardList& hand, CardList& out) {
    bool any = false;
    for (std::uint8_t c : hand) {
        if (CanBuGang(melds, c)) {
            out.push_back(c);
            any = true;
        }
    }
    return any;
}

}  // namespace lomj

// ---- win test ----

namespace lomj {

// Uses the counted search when the record converts and its state is tabled, otherwise the plain
// search on the record itself. When the counted search fails, the record is not written back.
bool GameLogic::_Hu(HuData& record) const {
    HandSearch::State state;
    if (HandSearch::fromRecord(record, state) && state.tabled) {
        if (!HandSearch::search(state)) return false;
        HandSearch::toRecord(state, record);
        return true;
    }
    return HandSearch::searchPlain(record);
}

namespace {

// Each wild entry (0) of a raw arrangement becomes one of the list's own wild
// tiles, taken code by code in the order of the wild list.
void fillWilds(const GameLogic& logic, const CardList& tiles, CardList& out) {
    // Arrangements without a wild entry are complete already.
    if (std::find(out.begin(), out.end(), 0) == out.end()) return;
    std::size_t slot = 0;
    for (std::uint8_t wildCode : logic.GetBaiDaCardList()) {
        // slot only moves forward, so no entry is filled twice. With wild list {0x15, 0x16} and
        // one of each in tiles, the first 0 becomes 0x15 and the second 0x16.
        for (int n = GameLogic::FindCardCount(tiles, wildCode); n > 0; --n) {
            while (slot < out.size() && out[slot] != 0) ++slot;
            if (slot == out.size()) return;
            out[slot++] = wildCode;
        }
    }
}

// The standard analysis of a counted list; on success out is replaced by the
// arrangement.
bool standardOnState(const GameLogic& logic, HandSearch::State& state, const CardList& tiles, CardList& out) {
    // A failed search returns before out is touched, so the caller can go on to another test with
    // the same list.
    if (!HandSearch::search(state)) return false;
    out.assign(state.head.begin(), state.head.end());
    // Only the first setLen entries of the sets buffer belong to this result. The head goes in
    // front of them, as in standardOnRecord.
    out.insert(out.end(), state.sets.begin(), state.sets.begin() + state.setLen);
    fillWilds(logic, tiles, out);
    return true;
}

// The same on an analysis record, for lists the counted form cannot hold.
bool standardOnRecord(const GameLogic& logic, const CardList& tiles, CardList& out) {
    GameLogic::HuData record = GameLogic::CreateHuDataTable();
    for (std::uint8_t c : tiles) {
        // Wild tiles are only counted here. Indexing them by code as well would count them twice.
        if (logic.IsBaiDaCard(c)) {
            ++record.cbBaidaCount;
            continue;
        }
        if (!HandSearch::placeable(c)) return false;
        // The table is indexed by tile code, so it must reach c itself: code 0x37 needs 0x38
        // entries.
        if (c >= record.remainCardIndexs.size()) GameLogic::resizeTable(record.remainCardIndexs, c + 1u);
        ++record.remainCardIndexs[c];
        ++record.cbRemainCount;
    }
    if (!HandSearch::searchPlain(record)) return false;
    out = record.headCards;
    out.insert(out.end(), record.pitchCardDatas.begin(), record.pitchCardDatas.end());
    fillWilds(logic, tiles, out);
    return true;
}

}  // namespace

// The winning tile is not added here; tiles must hold it already. Special hands are not tried,
// which lets GetHuTypeTimes ask about the standard form alone.
bool GameLogic::CheckHu1(const CardList& tiles, std::uint8_t /*winTile*/, CardList& out) const {
    HandSearch::State state;
    if (HandSearch::build(tiles, *this, 0, state) && state.tabled) return standardOnState(*this, state, tiles, out);
    return standardOnRecord(*this, tiles, out);
}

// Counts the list once; the special hands are tested on the counts and only a
// success builds its arrangement from the list.
bool GameLogic::CheckHu(const CardList& tiles, std::uint8_t winTile, CardList& out) const {
    HandSearch::State state;
    if (!HandSearch::build(tiles, *this, 0, state)) {
        // A code that is not a tile never wins; a list too long to count is
        // no special hand either.
        return tiles.size() > static_cast<std::size_t>(HandSearch::kMaxTiles) && CheckHu1(tiles, winTile, out);
    }
    // The standard form is tried first, so a list that is also seven pairs gets the standard
    // arrangement. The tests below read the same state afterwards, so a failed search has to leave
    // its counts intact.
    if (state.tabled ? standardOnState(*this, state, tiles, out) : standardOnRecord(*this, tiles, out)) return true;
    if (m_play7DuiHu && SpecialHands::sevenPairs(state)) return Check7DuiHu(tiles, out);
    // Seven pairs was tested above this line because it may use wild tiles; the remaining special
    // hands may not.
    if (state.wild != 0) return false;
    if (m_play13YaoHu && SpecialHands::thirteenOrphans(state)) return Check13YaoHu(tiles, out);
    if (m_playWithZi && SpecialHands::sevenHonours(state)) return Check7ZiQuan(tiles, out);
    if (m_playWithZi && SpecialHands::thirteenKnitted(state)) return Check13DuanHu(tiles, out);
    return false;
}

bool GameLogic::Check7DuiHu(const CardList& tiles, CardList& out) const {
    return SpecialHands::sevenPairs(*this, tiles, out);
}

bool GameLogic::Check13YaoHu(const CardList& tiles, CardList& out) const {
    return SpecialHands::thirteenOrphans(*this, tiles, out);
}

// No rule object is passed on, here or in Check13DuanHu, so callers make sure first that the list
// has no wild tile.
bool GameLogic::Check7ZiQuan(const CardList& tiles, CardList& out) const {
    return SpecialHands::sevenHonours(tiles, out);
}

bool GameLogic::Check13DuanHu(const CardList& tiles, CardList& out) const {
    return SpecialHands::thirteenKnitted(tiles, out);
}

// ---- ready-hand finder ----

bool GameLogic::CheckJiaTing(const CardList& hand, CardList& discards, std::vector<CardList>& waits) const {
    // The finder lives for this call only, so no search state carries over to the next hand.
    return ReadyHandFinder(*this).find(hand, discards, waits);
}

bool GameLogic::CheckJiaTing7ZiQuan(const CardList& hand, CardList& discards, std::vector<CardList>& waits) const {
    return ReadyHandFinder(*this).sevenHonours(hand, discards, waits);
}

bool GameLogic::CheckJiaTing13Duan(const CardList& hand, CardList& discards, std::vector<CardList>& waits) const {
    return ReadyHandFinder(*this).thirteenKnitted(hand, discards, waits);
}

bool GameLogic::CheckJiaTing13Yao(const CardList& hand, CardList& discards, std::vector<CardList>& waits) const {
    return ReadyHandFinder(*this).thirteenOrphans(hand, discards, waits);
}

bool GameLogic::CheckJiaTing7Dui(const CardList& hand, CardList& discards, std::vector<CardList>& waits) const {
    return ReadyHandFinder(*this).sevenPairs(hand, discards, waits);
}

// ---- fan count ----

int GameLogic::GetHuTypeTimes(const CardList& hand, std::uint8_t winTile, const CardList& meldTiles,
                              std::vector<bool>& out) const {
    CardList scratch;
    const int wilds = FindBaiCardCards(hand, scratch);
    const bool winOnWild = IsBaiDaCard(winTile);
    CardList probeHand = hand;
    // hand must include the winning tile. One copy of it is swapped for PROBE_CARD, which keeps
    // the length; if the tile were missing, the probe hand would be one tile too long.
    RemoveCard(probeHand, winTile);
    probeHand.push_back(PROBE_CARD);
    scratch.clear();
    const bool singleWait = CheckHu1(probeHand, PROBE_CARD, scratch);
    // Only entry 0 is written; a list that came in filled keeps its size and its other entries.
    if (out.empty()) out.resize(1);
    out[0] = singleWait;

    int times = 0;
    const bool sevenPairs = Is7Dui(hand, meldTiles);
    if (sevenPairs) {
        times += 5;
        scratch.clear();
        // Seven pairs takes its wait bonus from the pairs test on the probe hand and the other
        // wins take it from singleWait, so the bonus is never added twice.
        if (Check7DuiHu(probeHand, scratch)) times += winOnWild ? 4 : 2;
    }
    if (!sevenPairs && singleWait) times += winOnWild ? 4 : 2;
    // The items add up: seven pairs without wild tiles in one suit has 5 + 1 + 5 = 11 before any
    // wait bonus.
    if (wilds == 0) times += 1;
    if (IsQingYiSe(hand, meldTiles)) times += 5;
    scratch.clear();
    const bool sevenHonours = wilds == 0 && Check7ZiQuan(hand, scratch);
    if (sevenHonours) times += 5;
    if (IsZiQing(hand, meldTiles)) times += 5;
    scratch.clear();
    // A hand already counted as seven honours does not get these 2 as well.
    if (!sevenHonours && wilds == 0 && Check13DuanHu(hand, scratch)) times += 2;
    scratch.clear();
    if (wilds == 0 && Check13YaoHu(hand, scratch)) times += 2;
    return times;
}

// Melds rule the hand out, since all 14 tiles must still be concealed to form the pairs.
bool GameLogic::Is7Dui(const CardList& hand, const CardList& meldTiles) const {
    CardList scratch;
    return meldTiles.empty() && hand.size() == 14 && Check7DuiHu(hand, scratch);
}

namespace {

constexpr int kHonourBit = 1 << (Card::MJCARD_COLOR_ZI >> 4);
constexpr int kSuitBits = (1 << 1) | (1 << 2) | (1 << 3);

// One bit per colour held by hand and meld tiles together, wild tiles left out.
int colourBits(const GameLogic& logic, const CardList& hand, const CardList& meldTiles) {
    // The colour's high four bits pick the bit: colour 0x20 sets bit 2, value 4. If all tiles are
    // wild, the result stays 0.
    int bits = 0;
    for (const CardList* list : {&hand, &meldTiles})
        for (std::uint8_t c : *list)
            if (!logic.IsBaiDaCard(c)) bits |= 1 << (Card::color(c) >> 4);
    return bits;
}

// Clearing the lowest set bit leaves 0 when there was at most one: 4 & 3 is 0, but 6 & 5 is 4.
// Zero passes too.
bool atMostOneBit(int bits) { return (bits & (bits - 1)) == 0; }

}  // namespace

// Takes one suit with no honours. A list of wild tiles alone has no bits and passes, both here and
// in IsZiQing.
bool GameLogic::IsQingYiSe(const CardList& hand, const CardList& meldTiles) const {
    const int bits = colourBits(*this, hand, meldTiles);
    return (bits & kHonourBit) == 0 && atMostOneBit(bits);
}

bool GameLogic::IsZiQing(const CardList& hand, const CardList& meldTiles) const {
    return (colourBits(*this, hand, meldTiles) & ~kHonourBit) == 0;
}

// Needs honours plus exactly one suit. The rest != 0 test is required because atMostOneBit accepts
// 0, which would let a hand of honours alone through.
bool GameLogic::IsHunYiSe(const CardList& hand, const CardList& meldTiles) const {
    const int rest = colourBits(*this, hand, meldTiles) & ~kHonourBit;
    return (colourBits(*this, hand, meldTiles) & kHonourBit) && rest != 0 && (rest & ~kSuitBits) == 0 &&
           atMostOneBit(rest);
}

// An empty list gives true without reading list[0], as the test then never runs. Wild tiles count
// with their own colour here.
bool GameLogic::IsSameColorCards(const CardList& list) {
    return std::all_of(list.begin(), list.end(), [&](std::uint8_t c) { return Card::color(c) == Card::color(list[0]); });
}

}  // namespace lomj
