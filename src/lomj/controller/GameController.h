#pragma once
// The controller the game instantiates: it adds the client's game events to
// the base's bindings, the wild-indicator bookkeeping and the ready-hand
// check, which must be done before the views draw an event.
#include <memory>

#include "lomj/controller/GameControllerBase.h"

namespace lomj {

class GameController : public GameControllerBase {
public:
    // The controller of the running game, made on the first call of a run
    // and kept on tazu().gameInstance; not initialised here.
    static std::shared_ptr<GameController> getInstance();

    void init(std::shared_ptr<GameSceneHooks> rootLayer,
              std::shared_ptr<native::GameFrameTransport> transport = nullptr) override;
    void bindingGameSingal() override;
    // Unbinds eight handlers; the game end stays bound, so a hand that ends
    // in the background still shows its result.
    void removeGameSingal() override;
    void handleFrameInitComplete() override;

    void handleGameStart(const GameEventArgs& a);
    void handleGameOneCard(const GameEventArgs& a);
    void handleGameOutCard(const GameEventArgs& a);
    void handleGameAction(const GameEventArgs& a);
    void handleGameTing(const GameEventArgs& a);
    void handleGameTrustee(const GameEventArgs& a);
    void handleGameChaTing(const GameEventArgs& a);
    void handleGameEnd(const GameEventArgs& a);
    void handleGameJiuZiXi(const GameEventArgs& a);

    // Puts the wild-indicator tile at the head of the dealer's discards.
    void insertExOutCard();
    // Recomputes the winning tiles when the own hand changed (or forced).
    void checkChaTing(bool force = false);

    // How the winning tiles are recomputed; the client extension provides
    // the search. Counted so the bookkeeping can be checked.
    void setWinningTilesSearch(std::function<void()> fn) { winningTilesSearch_ = std::move(fn); }
    int winningTilesSearches() const { return winningTilesSearches_; }

private:
    CardList _handCards_last;
    std::function<void()> winningTilesSearch_;
    int winningTilesSearches_ = 0;
};

}  // namespace lomj
