/*
 * Turns the client's game events into bus events for the views, bringing the client's data up to
 * date first. bindingGameSingal() routes each event id to a handler, which reads its arguments by
 * position, refreshes the winning tiles where the own hand may have changed, and posts last,
 * because posts are synchronous and subscribers may read the client at once. _handCards_last holds
 * the hand of the latest search and spares repeated ones.
 */
#include "lomj/controller/GameController.h"

#include <nlohmann/json.hpp>

#include "lomj/GameApp.h"
#include "lomj/common/GameEventBus.h"
#include "lomj/common/GameEvents.h"
#include "lomj/models/core/GameClientEx.h"

namespace lomj {

using namespace GameEvents;
using GameEventBus::postEvent;
using nlohmann::json;

namespace {
// Tiles are written as plain integers so that JSON stores numbers.
json tiles(const CardList& list) {
    json out = json::array();
    for (auto t : list) out.push_back(int(t));
    return out;
}
}  // namespace

std::shared_ptr<GameController> GameController::getInstance() {
    auto& app = tazu().gameInstance;
    if (!app) return nullptr;
    // The object has to be owned by a shared_ptr before init(), as the bindings made there rely on
    // weak_from_this().
    if (!app->GameController) app->GameController = std::make_shared<GameController>();
    return app->GameController;
}

void GameController::init(std::shared_ptr<GameSceneHooks> rootLayer,
                          std::shared_ptr<native::GameFrameTransport> transport) {
    GameControllerBase::init(std::move(rootLayer), std::move(transport));
    // Forgets the hand of an earlier run, so an equal hand in this one is searched again.
    _handCards_last.clear();
}

void GameController::bindingGameSingal() {
    if (!_client) return;
    // The controller owns the client and the client holds these handlers, so a strong pointer here
    // would form a cycle and neither would be freed.
    std::weak_ptr<GameControllerBase> weak = weak_from_this();
    auto bind = [&](int id, void (GameController::*fn)(const GameEventArgs&)) {
        _client->registerGameEventHandler(id, [weak, fn](const GameEventArgs& a) {
            if (auto self = std::static_pointer_cast<GameController>(weak.lock())) ((*self).*fn)(a);
        });
    };
    bind(GameClient::GAME_EVENT_GAME_START, &GameController::handleGameStart);
    bind(GameClient::GAME_EVENT_SEND_ONE_CARD, &GameController::handleGameOneCard);
    bind(GameClient::GAME_EVENT_OUT_CARD, &GameController::handleGameOutCard);
    bind(GameClient::GAME_EVENT_ACTION, &GameController::handleGameAction);
    bind(GameClient::GAME_EVENT_TING, &GameController::handleGameTing);
    bind(GameClient::GAME_EVENT_TUOGUAN, &GameController::handleGameTrustee);
    bind(GameClient::GAME_EVENT_CHATING, &GameController::handleGameChaTing);
    bind(GameClient::GAME_EVENT_GAME_END, &GameController::handleGameEnd);
    bind(GameClient::GAME_EVENT_JIU_ZI_XI, &GameController::handleGameJiuZiXi);
}

void GameController::removeGameSingal() {
    if (!_client) return;
    for (int id : {GameClient::GAME_EVENT_GAME_START, GameClient::GAME_EVENT_SEND_ONE_CARD,
                   GameClient::GAME_EVENT_ACTION, GameClient::GAME_EVENT_TUOGUAN, GameClient::GAME_EVENT_OUT_CARD,
                   GameClient::GAME_EVENT_TING, GameClient::GAME_EVENT_CHATING, GameClient::GAME_EVENT_JIU_ZI_XI})
        _client->registerGameEventHandler(id, {});
}

void GameController::handleFrameInitComplete() {
    if (_client) _client->updateTableInfo();
    resetSceneTime();
    // Outside the free scene a hand is already in progress, so the indicator tile and the winning
    // tiles are rebuilt before the views draw on E_GAME_INIT. The check is forced because an
    // unchanged hand would otherwise be skipped.
    if (_client && _client->GetGameScene() != native::GameFrame::GAME_SCENE_FREE) {
        insertExOutCard();
        checkChaTing(true);
    }
    postEvent(E_GAME_INIT);
}

void GameController::handleGameStart(const GameEventArgs&) {
    resetSceneTime();
    _client->updateTableInfo();
    if (!_client->GetBaoTing()) checkChaTing();
    postEvent(E_GAME_START, static_cast<long long>(_client->GetBaseScore()));
}

void GameController::handleGameOneCard(const GameEventArgs& a) {
    // Argument 1 is not passed on to the views.
    postEvent(E_GAME_SEND_ONE_CARD,
              json{{"currentChair", a.getInt(0)}, {"lastCatchCard", a.getInt(2)}, {"maskAction", a.getInt(3)}});
}

void GameController::handleGameOutCard(const GameEventArgs& a) {
    // Another player's discard leaves the own hand as it was, so only the own one leads to a
    // check.
    if (a.getInt(0) == getMyChair() && !_client->GetBaoTing()) checkChaTing();
    postEvent(E_GAME_OUT_CARD, json{{"wChairID", a.getInt(0)},
                                    {"lastOutCard", a.getInt(1)},
                                    {"actionFlag", a.getBool(2)},
                                    {"maskAction", a.getInt(3)}});
}

void GameController::handleGameAction(const GameEventArgs& a) {
    // Runs for an action of any chair; the comparison in checkChaTing() drops those that left the
    // own hand unchanged.
    if (!_client->GetBaoTing()) checkChaTing();
    postEvent(E_GAME_ACTION, json{{"actionChair", a.getInt(0)},
                                  {"action", a.getInt(1)},
                                  {"eatDir", a.getInt(2)},
                                  {"actionCards", tiles(a.getCards(3))},
                                  {"maskAction", a.getInt(4)},
                                  {"qiangGangHu", a.getBool(5)},
                                  {"yiPaoDuoXiang", a.getBool(6)}});
}

void GameController::handleGameTing(const GameEventArgs& a) { postEvent(E_GAME_TING, json{{"chairid", a.getInt(0)}}); }

void GameController::handleGameTrustee(const GameEventArgs& a) {
    postEvent(E_GAME_TRUSTEE, json::array({a.getInt(0), a.getBool(1)}));
}

void GameController::handleGameChaTing(const GameEventArgs&) {}

void GameController::handleGameEnd(const GameEventArgs& a) {
    resetSceneTime();
    GameResult record = a.getResult(1);
    record.reason = static_cast<std::uint8_t>(a.getInt(0));
    // The lists are rebuilt from the client, one entry per chair, so index 0 to 3 is the chair
    // number in both.
    record.pitchDatas.clear();
    record.handCards.clear();
    for (std::size_t chair = 0; chair < 4; ++chair) {
        record.pitchDatas.push_back(_client->GetPitchCards(chair));
        record.handCards.push_back(_client->GetHandCards(chair));
    }
    // Stored before the layer is added, so the final record is already in the client when the
    // layer is built.
    _client->setGameEndResult(record);
    if (auto root = _rootLayer.lock()) root->addGameResultLayer();
    _handCards_last.clear();
    postEvent(E_GAME_END, record);
}

void GameController::handleGameJiuZiXi(const GameEventArgs& a) {
    postEvent(E_GAME_JIU_ZI_XI, json{{"chairId", a.getInt(0)}});
}

void GameController::insertExOutCard() {
    if (!_client) return;
    const std::uint16_t banker = _client->GetBankerChairId();
    // Chairs run from 0 to 3; any other banker value means there is no discard list to extend.
    if (banker >= 4) return;
    auto& discards = const_cast<CardList&>(_client->GetOutCards(banker));
    discards.insert(discards.begin(), _client->GetBaiDaCardValue());
}

void GameController::checkChaTing(bool force) {
    if (!_client) return;
    const CardList& hand = _client->GetHandCards(getMyChair());
    // An empty hand equals the cleared copy, so it starts no search unless forced.
    if (!force && hand == _handCards_last) return;
    // Remembered for forced checks too, so the next unforced check of the same hand is skipped.
    _handCards_last = hand;
    ++winningTilesSearches_;
    if (winningTilesSearch_)
        winningTilesSearch_();
    else
        _client->CheckCanHuCards_ForTip();
}

}  // namespace lomj
