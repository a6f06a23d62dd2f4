#pragma once
// The game's one client object: the table state of GameClient plus what the
// player may do (the claim mask after each draw, discard and added kong, the
// ready-hand and wait lists, the fan count of the no-small-win rule, the
// requests built from the player's choices), the mapping of chairs to screen
// seats, and what a private room needs (its flag, the dismissal vote, rounds,
// the invitation link, the option texts and the last game end's counters).
//
// The client only offers and sends; the server judges every request and the
// state changes when its packets come back.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "lomj/models/core/GameClient.h"

namespace native {
class RoomSession;
class RoomUser;
}  // namespace native

namespace lomj {

class GameClientEx : public GameClient {
public:
    // Win count record: the winning tile and its count.
    struct HuTimes {
        std::uint8_t _card = 0;
        int _times = 0;
    };

    // The session is the running game's room session; without one the
    // client asks the game runtime for it.
    explicit GameClientEx(std::shared_ptr<native::GameFrameTransport> transport,
                          std::shared_ptr<native::RoomSession> session = nullptr);
    ~GameClientEx() override;

    // ---- claim options ----
    // The claim mask for the own draw (selfDraw) or the claim tile; may
    // refill the ready-hand lists.
    std::uint8_t CheckAction(bool selfDraw) override;
    // Winning tiles after the own ready declaration (only while ready).
    void CheckCanHuCards() override;
    // Winning tiles of the current hand for the tip, small wins left out
    // under the no-small-win rule.
    void CheckCanHuCards_ForTip();
    // Tiles the player may kong while ready without losing a wait.
    void CheckTingAfterCanGangCards() override;
    // Appends the discards that keep a ready hand under the missing-suit rule.
    void CheckJiaTingCards(const CardList& discards, const std::vector<CardList>& waits);
    static HuTimes CreateHuTimesTable() { return HuTimes{}; }
    // One record per winning tile; the hand is without the winning tile.
    std::vector<HuTimes> GetHuTypeTimes(const CardList& winTiles, const CardList& hand) const;
    bool filterHuTypeTimes(const CardList& winTiles, const CardList& hand) const;
    // The count of a self-drawn win on the tile (the hand holds it).
    int CheckXiaoHu(const CardList& hand, std::uint8_t winTile) const;
    int getRemaindCards(std::uint8_t tile) const;
    // Appends the kong choices of the own turn (added, then concealed; wild
    // tiles left out); true when any.
    bool canBuGangOrAnGang(CardList& list) const;
    const CardList& getDesertCardsWithTing() const { return _desertCards; }
    bool isHunCard(std::uint8_t tile) const;
    // Appends the own chair's meld tiles.
    void InsertPitachCards(CardList& list, std::uint16_t chair) const;
    static bool CheckQueYiMen(CardList& tiles, std::uint8_t tile);

    // ---- requests ----
    // Builds and sends the claim the player chose (chosen tile 0: none);
    // false when nothing was sent.
    bool OnAction(std::uint8_t action, std::uint8_t chosenTile = 0);
    bool sendReady() { return SendGetReady(); }

    // ---- seats ----
    int chairToView(int chair) const;
    int viewToChair(int view) const;
    int chairToViewReal(int chair) const;
    int viewToChairReal(int view) const;

    // ---- private room ----
    bool isInBoxRoom();
    void setBoxDismissApplicant(std::shared_ptr<native::RoomUser> user);
    std::shared_ptr<native::RoomUser> getBoxDismissApplicant() const { return _boxDismissApplicant; }
    void setBoxDismissOpt(int chair, std::optional<int> vote);
    std::optional<int> getBoxDismissOpt(int chair) const;
    void clearBoxDismissOpt() { _boxDismissOpt.clear(); }
    // Reads the votes already cast from an application's answer text: the
    // character c + 1 from the end is chair c's, '0' meaning agreed; a chair
    // beyond the text has not answered.
    void readBoxDismissAnswers(const std::string& answers);
    void resetSceneTime();
    std::optional<std::int64_t> getSceneTime() const;
    void updateTableInfo();
    std::shared_ptr<native::RoomUser> getTableUser(int chair) const;
    std::optional<int> getCurrentBoxRound() const { return _currentBoxRound; }
    bool waitForResult();
    std::string getGameOptionString() const;
    std::string getShareLink() const;
    std::string getPayRule() const;
    // The invitation page's address (scheme and host); a setting.
    static void setShareHost(std::string host);
    static const std::string& getShareHost();

    void setGameEndResult(std::optional<GameResult> result) { _gameEndResult = std::move(result); }
    const std::optional<GameResult>& getGameEndResult() const { return _gameEndResult; }
    int getZimoCount(int chair) const;
    int getMingGangCount(int chair) const;
    int getAnGangCount(int chair) const;
    int getDianPaoCount(int chair) const;
    int getJiePaoCount(int chair) const;

    // ---- flags the controller and the views set ----
    bool _onGameResult = false;
    bool _gameAgain = false;
    std::int64_t _gameEndTime = 0;
    bool _bBoxDismiss = false;
    void setIsChangeTable(bool on) { _isChangeTable = on; }
    bool getIsChangeTable() const { return _isChangeTable.value_or(false); }
    void setIsWaitChooseAction(bool on) { _isWaitChooseAction = on; }
    bool getIsWaitChooseAction() const { return _isWaitChooseAction.value_or(false); }

protected:
    std::shared_ptr<native::RoomSession> roomSession() const;

private:
    int players() const;
    std::uint16_t viewOwnChair() const;
    std::uint8_t readyMask(bool selfDraw, std::uint8_t claimTile) const;
    std::uint8_t openMask(bool selfDraw, std::uint8_t claimTile);
    bool offerReady();
    bool offerWin(bool selfDraw, std::uint8_t claimTile) const;
    CardList waitsOfHand() const;
    CardList ownMeldTiles() const;
    int endCount(const std::vector<std::uint8_t> GameResult::*field, int chair) const;
    bool ownTurnKong(std::uint8_t chosenTile, std::uint8_t& action, CardList& tiles) const;

    std::weak_ptr<native::RoomSession> _session;
    bool _hasSession = false;
    std::optional<bool> _isInBox;
    std::optional<GameResult> _gameEndResult;
    std::shared_ptr<native::RoomUser> _boxDismissApplicant;
    std::map<int, int> _boxDismissOpt;
    std::optional<std::int64_t> _sceneTick;
    std::optional<std::array<std::shared_ptr<native::RoomUser>, 4>> _tableUser;
    std::optional<int> _currentBoxRound;
    std::optional<bool> _isChangeTable;
    std::optional<bool> _isWaitChooseAction;
};

}  // namespace lomj
