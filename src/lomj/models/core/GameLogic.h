#pragma once
// The rules engine of the mahjong game: tile-list operations, the hand order,
// claim tests, the win test with wild tiles and special hands, the ready-hand
// finder and the fan count. Its state is the hand's wild-tile list and three
// rule switches that the game client sets from its packets.
//
// The client uses one shared instance (getInstance); the local table service
// makes its own instances, one per table, so a GameLogic is an ordinary value.
// Tile lists go by reference; a query appends its findings to an out list that
// the caller supplies empty. Codes outside the tile set never index anything:
// the tests give false, 0 or nothing for them.
#include <array>
#include <bitset>
#include <cstdint>
#include <vector>

#include "lomj/models/core/Card.h"

namespace lomj {

class GameLogic {
public:
    static constexpr int CARD_COUNT = 34;
    static constexpr int CARD_COUNT_NO_ZI = 27;
    // A tile that matches no real tile: only a wild tile can complete it.
    static constexpr std::uint8_t PROBE_CARD = 0x5F;
    static constexpr std::array<std::uint8_t, 34> m_cbCards = Card::CardData;
    static constexpr std::array<std::uint8_t, 27> m_cbCardsNoZi = {
        0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19,
        0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28, 0x29,
        0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39};

    // Action kinds; the same values travel in the packets.
    enum _actionType : std::uint8_t {
        Action_Null = 0,
        Action_Chi = 1,
        Action_Peng = 2,
        Action_Gang = 3,
        Action_BuGang = 4,
        Action_AnGang = 5,
        Action_Hu = 6,
    };
    // Where the claimed tile sits in a run.
    enum _eatType : std::uint8_t { ET_NULL = 0, ET_LEFT = 1, ET_MID = 2, ET_RIGHT = 3 };

    // One recorded meld; the client copies _pitchData for every meld.
    struct PitchData {
        _actionType pitchType = Action_Null;
        std::uint16_t chairId = 65535;  // no chair
        CardList pitchCards;
        _eatType eatType = ET_NULL;
        bool ting = false;
        bool qiangGangHu = false;
    };
    static const PitchData _pitchData;

    // One possible run with a discard: its three tiles ascending and its form.
    struct TagPitchData {
        CardList pitchCards;
        _eatType eatType = ET_NULL;
    };
    static const TagPitchData _tagPitchData;

    // The analysis record of the win search. In headCards and pitchCardDatas
    // the entry 0 stands for a wild tile.
    struct HuData {
        int cbBaidaCount = 0;                // wild tiles not yet placed
        int cbRemainCount = 0;               // other tiles not yet placed
        std::vector<int> remainCardIndexs;   // count per tile code, indexed by code
        CardList headCards;                  // the pair: empty or two entries
        CardList pitchCardDatas;             // the sets, three entries each
    };

    GameLogic() = default;

    // The client's shared instance, and its reset to the defaults (tests,
    // a fresh start of the game module).
    static GameLogic& getInstance();
    static void resetInstance();

    // ---- state ----
    // Copies the wild list; the client hands it over again whenever it changes.
    void SetBaiDaCardList(const CardList& list);
    const CardList& GetBaiDaCardList() const { return m_baiDaCardList; }
    void SetPlayWithZi(bool on) { m_playWithZi = on; }
    bool GetPlayWithZi() const { return m_playWithZi; }
    void SetPlay7DuiHu(bool on) { m_play7DuiHu = on; }
    bool GetPlay7DuiHu() const { return m_play7DuiHu; }
    void SetPlay13YaoHu(bool on) { m_play13YaoHu = on; }
    bool GetPlay13YaoHu() const { return m_play13YaoHu; }
    // True when the code is in the wild list.
    bool IsBaiDaCard(std::uint8_t tile) const { return m_wildMask[tile]; }

    // ---- tile lists ----
    static std::uint8_t GetCardValue(std::uint8_t tile) { return Card::value(tile); }
    static std::uint8_t GetCardColor(std::uint8_t tile) { return Card::color(tile); }
    // 10 for a wild tile, else the code.
    int GetSortValue(std::uint8_t tile) const;
    // Hand order: wild tiles first, then the others, each by ascending code.
    void SortCards(CardList& list) const;
    static void SortCardsValue(CardList& list);
    static void RemoveCard(CardList& list, std::uint8_t tile);
    static void RemoveCardList(CardList& list, const CardList& tiles);
    static bool CheckCardExit(const CardList& list, std::uint8_t tile);
    static bool CheckCardListExit(const CardList& list, const CardList& tiles);
    static int FindCardCount(const CardList& list, std::uint8_t tile);
    static int FindCardValueCount(const CardList& list, std::uint8_t value);
    static int FindCardList(const CardList& list, std::uint8_t tile, CardList& out);
    static int FindSameColorCards(const CardList& list, std::uint8_t colour, CardList& out);
    int FindBaiCardCards(const CardList& list, CardList& out) const;

    // ---- claims ----
    static bool CanEat(const CardList& hand, std::uint8_t tile, std::vector<TagPitchData>& out);
    static bool CanPeng(const CardList& hand, std::uint8_t tile);
    static bool CanGang(const CardList& hand, std::uint8_t tile);
    static bool CanAnGang(const CardList& hand, std::uint8_t tile);
    static bool CanAnGangList(const CardList& hand, CardList& out);
    static bool CanBuGang(const std::vector<PitchData>& melds, std::uint8_t tile);
    static bool CanBuGangList(const std::vector<PitchData>& melds, const CardList& hand, CardList& out);

    // ---- win test ----
    static HuData CreateHuDataTable() { return HuData{}; }
    static void resizeTable(std::vector<int>& list, std::size_t n) { list.resize(n, 0); }
    static void resizeTable(CardList& list, std::size_t n) { list.resize(n, 0); }
    // Standard analysis, then the special hands. winTile is not read.
    bool CheckHu(const CardList& tiles, std::uint8_t winTile, CardList& out) const;
    // The standard analysis alone.
    bool CheckHu1(const CardList& tiles, std::uint8_t winTile, CardList& out) const;
    // The win search on an analysis record; on success headCards and
    // pitchCardDatas hold the arrangement.
    bool _Hu(HuData& record) const;
    bool Check7DuiHu(const CardList& tiles, CardList& out) const;
    bool Check13YaoHu(const CardList& tiles, CardList& out) const;
    bool Check7ZiQuan(const CardList& tiles, CardList& out) const;
    bool Check13DuanHu(const CardList& tiles, CardList& out) const;

    // ---- ready-hand finder ----
    bool CheckJiaTing(const CardList& hand, CardList& discards, std::vector<CardList>& waits) const;
    bool CheckJiaTing7ZiQuan(const CardList& hand, CardList& discards, std::vector<CardList>& waits) const;
    bool CheckJiaTing13Duan(const CardList& hand, CardList& discards, std::vector<CardList>& waits) const;
    bool CheckJiaTing13Yao(const CardList& hand, CardList& discards, std::vector<CardList>& waits) const;
    bool CheckJiaTing7Dui(const CardList& hand, CardList& discards, std::vector<CardList>& waits) const;

    // ---- fan count ----
    // hand includes the winning tile; out[0] becomes the single-wait flag.
    int GetHuTypeTimes(const CardList& hand, std::uint8_t winTile, const CardList& meldTiles,
                       std::vector<bool>& out) const;
    bool Is7Dui(const CardList& hand, const CardList& meldTiles) const;
    bool IsQingYiSe(const CardList& hand, const CardList& meldTiles) const;
    bool IsZiQing(const CardList& hand, const CardList& meldTiles) const;
    bool IsHunYiSe(const CardList& hand, const CardList& meldTiles) const;
    static bool IsSameColorCards(const CardList& list);

    // The tiles in play: 34 with honours, else the 27 suited ones.
    const std::uint8_t* tilesInPlay(int& count) const;

private:
    CardList m_baiDaCardList;
    std::bitset<256> m_wildMask;
    bool m_playWithZi = true;
    bool m_play7DuiHu = true;
    bool m_play13YaoHu = true;
};

}  // namespace lomj
