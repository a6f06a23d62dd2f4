#include "hall/core/TazuClientLogic.h"

#include "hall/common/GameClientLibUtil.h"

#include <charconv>
#include <cmath>

#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "engine/UserDefault.h"
#include "engine/WallClock.h"
#include "hall/HallGlobals.h"
#include "hall/ScreenRegistry.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/HallConstants.h"
#include "hall/config/ServiceString.h"
#include "hall/config/UserDefaultKeys.h"
#include "hall/core/AppShare.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/mgrs/HallEventType.h"
#include "native/AppDelegateBase.h"
#include "native/GameAppInfo.h"
#include "native/GameInfo.h"
#include "native/GameTreeNode.h"
#include "native/MessageBoxLayer.h"
#include "native/Myself.h"
#include "native/NativeGlobals.h"
#include "native/ObjectMgr.h"
#include "native/PlazaController.h"
#include "native/PlazaSession.h"
#include "native/RoomController.h"
#include "native/RoomInfo.h"
#include "native/ScoreType.h"
#include "native/ScriptMgr.h"
#include "native/TimeRange.h"

namespace hall {

namespace {

constexpr const char* kTickerKey = "TazuClientLogic.plazaSysMsg";

std::optional<std::int64_t> toNumber(const std::string& text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || p != end) return std::nullopt;
    return value;
}

std::optional<std::string> lookup(const std::map<std::string, std::string>& query, const char* key) {
    auto it = query.find(key);
    if (it == query.end()) return std::nullopt;
    return it->second;
}

std::optional<double> priceOf(const nlohmann::json& pack) {
    if (!pack.is_object()) return std::nullopt;
    auto it = pack.find("price");
    if (it == pack.end()) return std::nullopt;
    if (it->is_number()) return it->get<double>();
    if (it->is_string()) {
        const std::string text = it->get<std::string>();
        try {
            std::size_t used = 0;
            double value = std::stod(text, &used);
            if (used == text.size() && std::isfinite(value)) return value;
        } catch (...) {
        }
    }
    return std::nullopt;
}

}  // namespace

TazuClientLogic::~TazuClientLogic() { stopPlazaSysMsgTimer(); }

// --- app URLs -------------------------------------------------------------

std::map<std::string, std::string> TazuClientLogic::parseQuery(const std::string& query) {
    return GameClientLibUtil::parseKeyValueString(query);
}

bool TazuClientLogic::processAppUrl(const std::string& url) {
    if (hook_) {
        hook_(url);
        return false;
    }
    if (url.empty()) return false;
    const std::size_t scheme = url.find(kScheme);
    if (scheme == std::string::npos) {
        engine::Log::line("TazuClientLogic: not an app URL; ignored");
        return false;
    }
    // Command and query are read after the scheme only: a "?" in text before
    // the scheme must not cut the command.
    const std::size_t start = scheme + std::char_traits<char>::length(kScheme);
    const std::size_t mark = url.find('?', start);
    if (mark == std::string::npos) {
        engine::Log::line("TazuClientLogic: app URL without a query; ignored");
        return false;
    }
    const std::string command = url.substr(start, mark - start);
    const auto query = parseQuery(url.substr(mark + 1));
    if (command == "entergamebox") {
        enterGameBox(query);
    } else if (command == "goto_room") {
        gotoRoom(query);
    } else if (command == "goto_game") {
        return gotoGame(query);
    } else if (command == "share") {
        shareApp(query);
    } else {
        engine::Log::line("TazuClientLogic: unknown app URL command \"" + command + "\"; ignored");
    }
    return true;
}

void TazuClientLogic::enterGameBox(const std::map<std::string, std::string>& query) {
    auto code = lookup(query, "boxid");
    auto number = code ? toNumber(*code) : std::nullopt;
    if (!number) {
        engine::Log::line("TazuClientLogic: entergamebox without a numeric boxid; ignored");
        return;
    }
    if (native::thePlazaController) native::thePlazaController->tryEnterGameBox(*number);
}

void TazuClientLogic::gotoRoom(const std::map<std::string, std::string>& query) {
    auto id = lookup(query, "roomid");
    auto number = id ? toNumber(*id) : std::nullopt;
    if (!number) {
        engine::Log::line("TazuClientLogic: goto_room without a numeric roomid; ignored");
        return;
    }
    auto room = native::theObjectMgr ? native::theObjectMgr->GetRoom(*number) : nullptr;
    if (!room) {
        engine::Log::line("TazuClientLogic: goto_room of unknown room " + std::to_string(*number) + "; ignored");
        return;
    }
    if (native::thePlazaController) native::thePlazaController->setSelectGameId(room->GetGameId());
    if (checkUpdateGame(room->GetGameId()) && native::theRoomController) native::theRoomController->EnterRoom(room);
}

bool TazuClientLogic::gotoGame(const std::map<std::string, std::string>& query) {
    auto id = lookup(query, "gameid");
    auto number = id ? toNumber(*id) : std::nullopt;
    if (!number) {
        engine::Log::line("TazuClientLogic: goto_game without a numeric gameid; ignored");
        return true;
    }
    auto game = native::theObjectMgr ? native::theObjectMgr->GetGame(*number) : nullptr;
    auto node = game ? game->GetGameTreeNode() : nullptr;
    if (!node) {
        engine::Log::line("TazuClientLogic: goto_game of unknown game " + std::to_string(*number) + "; ignored");
        return true;
    }
    if (!checkUpdateGame(*number)) return false;
    if (native::theRoomController) native::theRoomController->FastStartGame(node);
    return true;
}

void TazuClientLogic::shareApp(const std::map<std::string, std::string>& query) {
    const std::string target = lookup(query, "platform").value_or("wechat");
    std::optional<std::int64_t> questId;
    if (auto quest = lookup(query, "questId")) {
        questId = toNumber(*quest);
        if (!questId) engine::Log::line("TazuClientLogic: share with a non-numeric questId; no quest reported");
    }
    nlohmann::json record = {{"text", ""},
                             {"title", kShareTitle},
                             {"imagePath", kShareImage},
                             {"type", "2"},
                             {"platform", target == "wechatmoments" ? "2" : "1"}};
    AppShare::share(&record, [questId](int code, const std::string&) {
        switch (code) {
        case AppShare::kShareSuccess:
            showToast(ClientString::STRING_SHARE_SUCCESS);
            if (questId && native::thePlazaSession) native::thePlazaSession->SendQuestShareWechat(*questId);
            break;
        case AppShare::kShareFail: showToast(ClientString::STRING_SHARE_FILD); break;
        case AppShare::kShareCancel: showToast(ClientString::STRING_SHARE_CANCEL); break;
        case AppShare::kShareTimeOut: showToast(ClientString::STRING_SHARE_ERROR); break;
        default: engine::Log::line("TazuClientLogic: unknown share result " + std::to_string(code)); break;
        }
    });
}

void TazuClientLogic::showToast(const std::string& text) {
    // The toast places itself; a factory that returns a node gets it added.
    if (auto node = ScreenRegistry::instance().create(HallEventAdapters::kToastLayer, HubArgs{text, kToastSeconds})) {
        if (auto running = engine::Director::getInstance()->getRunningScene()) running->addChild(node);
    }
}

// --- game modules and rooms -------------------------------------------------

bool TazuClientLogic::checkUpdateGame(int gameId) { return checkUpdateGame(static_cast<std::int64_t>(gameId)); }

bool TazuClientLogic::checkUpdateGame(std::int64_t gameId) {
    auto* controller = native::thePlazaController;
    auto info = controller ? controller->getGameAppInfo(gameId) : nullptr;
    if (!info) return false;
    if (info->IsBuiltIn()) return true;
    if (!info->IsAppUpdateChecked() || info->GetUpdateStatus() == 1) return false;
    if (info->IsInstalled() && !info->HasUpdate()) return true;

    const bool mobileData = native::theAppDelegateBase && native::theAppDelegateBase->getNetWorkStatus() == 2;
    if (!mobileData) {
        controller->updateGameApp(info);
        return false;
    }
    std::weak_ptr<int> alive = alive_;
    native::MessageBoxLayer::show(ClientString::STRING_DOWNLOAD_WITH_LTE, HallConstants::MSGBOX_TYPE_OK_CANCEL,
                                  [alive, info](native::MessageBoxLayer* box) {
                                      if (alive.expired()) return;
                                      if (box && box->getResult() == HallConstants::MSGBOX_RESULT_OK) {
                                          if (native::thePlazaController) native::thePlazaController->updateGameApp(info);
                                      } else if (theHallEventMgr) {
                                          theHallEventMgr->sendUiHandler(HallEventType::EVENT_CANCEL_DOWNLOAD_WHILE_IN_LTE,
                                                                         HubArgs{});
                                      }
                                  });
    return false;
}

std::shared_ptr<native::RoomInfo> TazuClientLogic::fastStartGame(
    const std::shared_ptr<native::GameTreeNode>& gameNode) const {
    if (!gameNode || !gameNode->HasChildren() || !native::theScriptMgr) return nullptr;
    const std::int64_t wealth = native::theMyself ? native::theMyself->GetWealth() : 0;
    std::shared_ptr<native::RoomInfo> fallback;
    std::shared_ptr<native::RoomInfo> last;
    for (int i = gameNode->GetChildCount() - 1; i >= 0; --i) {
        auto child = gameNode->GetChild(i);
        if (!child || child->GetType() != ServiceString::GameDefine::GTI_ROOM) continue;
        auto room = native::theScriptMgr->GetRoomInfoPtr(child);
        if (!room) continue;
        last = room;
        const int type = room->GetScoreType();
        if (type == native::ScoreType::WEALTH && room->GetMinScore() <= wealth && room->GetMaxScore() >= wealth)
            return room;
        if (!fallback && (type == native::ScoreType::NORMAL || type == native::ScoreType::PRACTICE ||
                          type == native::ScoreType::HAPPYBEAN))
            fallback = room;
    }
    return fallback ? fallback : last;
}

std::string TazuClientLogic::getPluginEntryByJson(const nlohmann::json& entry) const {
    if (!entry.is_object()) return {};
    auto it = entry.find("pluginName");
    if (it == entry.end() || !it->is_string() || it->get<std::string>().empty()) return {};
    const std::string name = it->get<std::string>();
    const bool is64 = native::thePlazaController && native::thePlazaController->is64bit();
    return "plugin.tazuPlugin" + name + (is64 ? ".src.64bit." : ".src.") + name + "BtnLayer";
}

void TazuClientLogic::guestLoginPlaza(const std::string& serial, bool dontStore) {
    if (!dontStore) {
        auto& store = *engine::UserDefault::getInstance();
        store.setStringForKey(UserDefaultKeys::GUEST_SERIAL, serial);
        store.flush();
    }
    auto* controller = native::thePlazaController;
    if (!controller) {
        engine::Log::line("TazuClientLogic: no plaza controller; guest login not started");
        return;
    }
    controller->setLoginType(ServiceString::GlobalDef::LOGIN_T_GUEST);
    controller->setGuestSerialId(serial);
    controller->connectPlaza();
}

// --- system-message ticker --------------------------------------------------

int TazuClientLogic::spacing() const { return theConfigMgr ? theConfigMgr->plazaSysMsgDiffTime() : 20; }

void TazuClientLogic::startPlazaSysMsgTimer() {
    if (running_) return;
    time_ = spacing();
    playingMsgID_ = 0;
    running_ = true;
    std::weak_ptr<int> alive = alive_;
    engine::Director::getInstance()->getScheduler()->schedule(
        [this, alive](float) {
            if (!alive.expired()) sendOutPlazaSysMsg();
        },
        this, 1.0, false, kTickerKey, alive_);
}

void TazuClientLogic::stopPlazaSysMsgTimer() {
    if (!running_) return;
    running_ = false;
    engine::Director::getInstance()->getScheduler()->unschedule(kTickerKey, this);
}

void TazuClientLogic::sendOutPlazaSysMsg() {
    if (!theHallDataMgr || theHallDataMgr->plazaSysMessage.empty()) {
        stopPlazaSysMsgTimer();
        return;
    }
    if (time_ < spacing()) {
        ++time_;
        return;
    }
    const int index = getReadyPlazyPlazaSysMsg();
    auto& queue = theHallDataMgr->plazaSysMessage;
    if (index < 0 || index >= static_cast<int>(queue.size())) return;
    const HallDataMgr::SysMessage entry = queue[static_cast<std::size_t>(index)];
    if (theHallEventMgr) {
        theHallEventMgr->sendUiHandler(HallEventType::EVENT_PLAZA_MESSAGE,
                                       entry.msgType.value_or(ServiceString::GameDefine::MSG_TYPE_SYSTEM),
                                       entry.msgFlag.value_or(ServiceString::GameDefine::MSG_FLAG_SHOW_SCROLLER),
                                       entry.content);
    }
    time_ = 1;
}

int TazuClientLogic::getReadyPlazyPlazaSysMsg() {
    auto& queue = theHallDataMgr->plazaSysMessage;
    ++playingMsgID_;
    if (playingMsgID_ > static_cast<int>(queue.size())) playingMsgID_ = 1;
    const int index = playingMsgID_ - 1;
    if (index < 0 || index >= static_cast<int>(queue.size())) return -1;
    auto& entry = queue[static_cast<std::size_t>(index)];
    const std::int64_t now = engine::WallClock::instance().nowSeconds();
    const auto& range = entry.validTimeRange;
    const bool playedOut = entry.repeatTimes > 0 && entry.playedTimes >= entry.repeatTimes;
    const bool outOfRange = range && range->IsValid() && !range->IsInRange(now);
    if (playedOut || outOfRange) {
        const bool waiting = range && range->IsBeforeRange(now);
        if (!waiting) {
            queue.erase(queue.begin() + index);
            --playingMsgID_;
        }
        return -1;
    }
    ++entry.playedTimes;
    return index;
}

// --- top-up pack choice -----------------------------------------------------

std::optional<nlohmann::json> TazuClientLogic::checkRightTqRechargePay(std::int64_t amount, bool isAbsolute) const {
    std::int64_t need = amount;
    if (!isAbsolute) need -= native::theMyself ? native::theMyself->GetGold() : 0;
    if (need <= 0) return std::nullopt;
    if (!theConfigMgr) return std::nullopt;
    return chooseTqPack(theConfigMgr->getTQJson(), need);
}

std::optional<nlohmann::json> TazuClientLogic::chooseTqPack(const nlohmann::json& packs, std::int64_t need) {
    if (need <= 0 || !packs.is_array()) return std::nullopt;
    const nlohmann::json* chosen = nullptr;
    double chosenPrice = 0;
    const nlohmann::json* dearest = nullptr;
    double dearestPrice = 0;
    const double wanted = static_cast<double>(need);
    for (const auto& pack : packs) {
        auto price = priceOf(pack);
        if (!price) continue;
        const double coins = *price * 10;
        if (!chosen && coins >= wanted) {
            chosen = &pack;
            chosenPrice = *price;
        }
        if (chosen && coins > wanted && *price < chosenPrice) {
            chosen = &pack;
            chosenPrice = *price;
        } else if (!dearest || *price > dearestPrice) {
            dearest = &pack;
            dearestPrice = *price;
        }
    }
    if (chosen) return *chosen;
    if (dearest) return *dearest;
    return std::nullopt;
}

}  // namespace hall
