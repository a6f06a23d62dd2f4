#include "lomj/models/core/GameLogic.h"

#include <algorithm>

namespace lomj {

const GameLogic::PitchData GameLogic::_pitchData{};
const GameLogic::TagPitchData GameLogic::_tagPitchData{};

namespace {

GameLogic*& instanceSlot() {
    static GameLogic* instance = nullptr;
    return instance;
}

}  // namespace

GameLogic& GameLogic::getInstance() {
    GameLogic*& slot = instanceSlot();
    if (!slot) slot = new GameLogic();
    return *slot;
}

void GameLogic::resetInstance() {
    GameLogic*& slot = instanceSlot();
    delete slot;
    slot = nullptr;
}

void GameLogic::SetBaiDaCardList(const CardList& list) {
    m_baiDaCardList = list;
    m_wildMask.reset();
    for (std::uint8_t c : list) m_wildMask.set(c);
}

const std::uint8_t* GameLogic::tilesInPlay(int& count) const {
    count = m_playWithZi ? CARD_COUNT : CARD_COUNT_NO_ZI;
    return m_cbCards.data();
}

// ---- tile lists ----

int GameLogic::GetSortValue(std::uint8_t tile) const { return IsBaiDaCard(tile) ? 10 : tile; }

void GameLogic::SortCards(CardList& list) const {
    CardList wild, other;
    for (std::uint8_t c : list) (IsBaiDaCard(c) ? wild : other).push_back(c);
    std::sort(wild.begin(), wild.end());
    std::sort(other.begin(), other.end());
    list = std::move(wild);
    list.insert(list.end(), other.begin(), other.end());
}

void GameLogic::SortCardsValue(CardList& list) { std::sort(list.begin(), list.end()); }

void GameLogic::RemoveCard(CardList& list, std::uint8_t tile) {
    auto it = std::find(list.begin(), list.end(), tile);
    if (it != list.end()) list.erase(it);
}

void GameLogic::RemoveCardList(CardList& list, const CardList& tiles) {
    for (std::uint8_t c : tiles) RemoveCard(list, c);
}

bool GameLogic::CheckCardExit(const CardList& list, std::uint8_t tile) {
    return std::find(list.begin(), list.end(), tile) != list.end();
}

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
    auto has = [&](int offset) {
        const int value = v + offset;
        if (value < 1 || value > 9) return false;
        return CheckCardExit(hand, static_cast<std::uint8_t>(tile + offset));
    };
    const std::size_t before = out.size();
    auto add = [&](int low, _eatType type) {
        const auto t = static_cast<std::uint8_t>(tile + low);
        out.push_back(TagPitchData{{t, static_cast<std::uint8_t>(t + 1), static_cast<std::uint8_t>(t + 2)}, type});
    };
    if (has(-1) && has(-2)) add(-2, ET_RIGHT);
    if (has(1) && has(-1)) add(-1, ET_MID);
    if (has(1) && has(2)) add(0, ET_LEFT);
    return out.size() > before;
}

bool GameLogic::CanPeng(const CardList& hand, std::uint8_t tile) {
    return Card::isTile(tile) && FindCardCount(hand, tile) >= 2;
}

bool GameLogic::CanGang(const CardList& hand, std::uint8_t tile) {
    return Card::isTile(tile) && FindCardCount(hand, tile) >= 3;
}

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
