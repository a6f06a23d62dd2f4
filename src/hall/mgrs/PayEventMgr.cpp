/*
 * Carries a purchase from the chosen pack to the plug-in's result. payInPlugin asks the web API
 * for an order, onCreateOrder merges the answer with the pack and user data and starts the
 * plug-in, and the plug-in's callback ends in publishResult. replaceOrder enters the same path
 * later, with the order read back from theConfigMgr instead of a new one. Callbacks hold weak
 * pointers from weak_from_this, so the manager has to be owned by a shared_ptr for results to
 * reach it.
 */
#include "hall/mgrs/PayEventMgr.h"

#include <cmath>
#include <cstdio>

#include "engine/Log.h"
#include "engine/Platform.h"
#include "hall/HallGlobals.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/core/TazuApiRequest.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/ui/ToastLayer.h"
#include "native/AgentManager.h"
#include "native/Capabilities.h"
#include "native/Myself.h"
#include "native/NativeGlobals.h"
#include "native/PayPlugin.h"
#include "native/StrStrMap.h"
#include "native/WaitingLayer.h"

namespace hall {

namespace {

// Compared with the text getPluginName returns, so it has to match exactly, case included.
constexpr const char* kIosPluginName = "iOS";

// A member of an answer as the plug-in reads it: numbers in their shortest
// decimal form (whole numbers without a point), booleans as words.
std::string textOf(const nlohmann::json& value) {
    // Returned directly, because dump() would put quotes around it.
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_float()) {
        const double number = value.get<double>();
        // Below this bound a double holds whole numbers exactly and the cast cannot overflow: 12.0
        // becomes "12", while 0.5 falls through to dump(). Null, arrays and objects also go to
        // dump(), so null becomes the word "null".
        if (std::isfinite(number) && number == std::floor(number) && std::fabs(number) < 9.0e15)
            return std::to_string(static_cast<long long>(number));
    }
    return value.dump();
}

// Accepts a number, or a string that is a number to its last character: "12.5" gives 12.5, but
// "12abc" stops after two characters and gives nothing. Exceptions from stod, for text that is no
// number or is out of range, count as no value.
std::optional<double> numberOf(const nlohmann::json& pack, const char* key) {
    auto it = pack.find(key);
    if (it == pack.end()) return std::nullopt;
    if (it->is_number()) return it->get<double>();
    if (it->is_string()) {
        try {
            std::size_t used = 0;
            const std::string text = it->get<std::string>();
            const double value = std::stod(text, &used);
            if (used == text.size() && std::isfinite(value)) return value;
        } catch (...) {
        }
    }
    return std::nullopt;
}

// Null is treated like a missing member here and gives empty text, where textOf alone would give
// "null".
std::string memberText(const nlohmann::json& record, const char* key) {
    auto it = record.find(key);
    return it == record.end() || it->is_null() ? std::string() : textOf(*it);
}

native::StrStrMap toPluginMap(const nlohmann::json& order) {
    native::StrStrMap map;
    if (!order.is_object()) return map;
    for (auto it = order.begin(); it != order.end(); ++it) map[it.key()] = textOf(it.value());
    return map;
}

// publishResult stores an empty object to end an order, so empty has to count as none.
bool noOrderPending(const nlohmann::json& order) { return !order.is_object() || order.empty(); }

}  // namespace

void PayEventMgr::loadIAPPlugins() {
    // Cleared before the early returns, so each of them leaves an empty list and a zero count
    // instead of the old plug-ins.
    _iaps.clear();
    _iapCount = 0;
    if (engine::Platform::instance().isWindows()) return;
    auto* agent = native::AgentManager::getInstance();
    if (!agent) return;
    const auto table = native::Capabilities::has("getIAPPlugin") ? agent->getIAPPlugin() : agent->getYAPPlugin();
    int count = 0;
    for (const auto& [key, plugin] : table)
        engine::Log::line("IAPPlugin:k=" + key + ",v=" + (plugin ? plugin->getPluginName() : std::string()) +
                          ",count=" + std::to_string(++count));
    if (table.empty() || !theConfigMgr || !theConfigMgr->IsAppVerified()) return;
    const nlohmann::json& file = theConfigMgr->getBlackPayChannelJson();
    // Stays an empty array when the file has no usable list, and then no plug-in is left out.
    nlohmann::json black = nlohmann::json::array();
    if (file.is_object()) {
        auto it = file.find("BlackPayChannel");
        if (it != file.end() && it->is_array()) black = *it;
    }
    for (const auto& [key, plugin] : table) {
        if (!plugin) continue;
        const std::string name = plugin->getPluginName();
        bool listed = false;
        for (const auto& entry : black) listed = listed || (entry.is_string() && entry.get<std::string>() == name);
        if (!listed) _iaps.push_back(plugin);
    }
    _iapCount = static_cast<int>(_iaps.size());
}

void PayEventMgr::payInPlugin(const nlohmann::json& pack, const Plugin& plugin) {
    if (!plugin || !pack.is_object() || pack.empty()) return;
    // onCreateOrder takes this overlay down, so every way out from here has to go through it. That
    // is why a pack without a usable id, or a missing web API, is passed on as a failed answer and
    // not simply returned.
    native::WaitingLayer::show(true);
    plugin->resetPayState();
    _payingPluginName = plugin->getPluginName();
    engine::Log::line("PayEventMgr: paying through " + *_payingPluginName);
    const auto id = numberOf(pack, "id");
    if (!theTazuApiRequest || !id) {
        onCreateOrder(false, std::nullopt, plugin, pack);
        return;
    }
    // The plug-in and the pack are captured by value because the answer may come after the
    // caller's references are gone; the manager is held weakly, so a pending request does not keep
    // it alive.
    std::weak_ptr<PayEventMgr> weak = weak_from_this();
    theTazuApiRequest->requestCreateOrder(static_cast<std::int64_t>(*id), *plugin,
                                          [weak, plugin, pack](bool ok, const std::optional<nlohmann::json>& answer) {
                                              if (auto self = weak.lock()) self->onCreateOrder(ok, answer, plugin, pack);
                                          });
}

void PayEventMgr::onCreateOrder(bool ok, const std::optional<nlohmann::json>& answer, const Plugin& plugin,
                                const nlohmann::json& pack) {
    native::WaitingLayer::show(false);
    if (!ok || !answer) {
        ToastLayer::show(ClientString::STRING_FAILED_TO_GET_DATA);
    } else if (answer->is_object() && answer->value("IsSuccess", false) == true) {
        const nlohmann::json order = buildOrderMap(pack, *answer);
        std::weak_ptr<PayEventMgr> weak = weak_from_this();
        // Set before payForProduct, so that a result reported during that call already has a
        // receiver.
        plugin->setCallback([weak](int code, const std::string& message) {
            if (auto self = weak.lock()) self->payInPluginCallBack(code, message);
        });
        plugin->payForProduct(toPluginMap(order));
        if (theConfigMgr) theConfigMgr->writePayOrderInfo(order);
    } else if (answer->is_object() && answer->contains("Message") && (*answer)["Message"].is_string()) {
        ToastLayer::show((*answer)["Message"].get<std::string>());
    }
    // The iOS store plug-in keeps its own overlay up while it pays.
    if (!iosPluginPaying()) native::WaitingLayer::show(false);
}

// Every value is text, since the plug-in takes a map of strings. Without a logged-in user the role
// fields are empty, and an unreadable price counts as zero.
nlohmann::json PayEventMgr::buildOrderMap(const nlohmann::json& pack, const nlohmann::json& answer) {
    nlohmann::json order = nlohmann::json::object();
    order["coin_rate"] = "10000";
    order["product_count"] = "1";
    order["role_grade"] = "1";
    order["server_id"] = "1";
    order["product_id"] = pack.is_object() ? memberText(pack, "id") : std::string();
    order["product_name"] = pack.is_object() ? memberText(pack, "name") : std::string();
    char price[64];
    // Two decimals in every case: 6 becomes "6.00", "6.5" becomes "6.50".
    std::snprintf(price, sizeof price, "%.2f", pack.is_object() ? numberOf(pack, "price").value_or(0.0) : 0.0);
    order["product_price"] = price;
    order["coin_name"] = ClientString::STRING_SCORE_TYPE_WEALTH;
    const auto* me = native::theMyself;
    order["role_id"] = me ? std::to_string(me->GetId()) : std::string();
    order["role_name"] = me ? me->GetNickname() : std::string();
    order["role_balance"] = me ? std::to_string(me->GetWealth()) : std::string();
    // Merged last so that the server wins: a "product_price" in the answer replaces the one
    // computed from the pack.
    if (answer.is_object())
        for (auto it = answer.begin(); it != answer.end(); ++it) order[it.key()] = textOf(it.value());
    return order;
}

void PayEventMgr::payInPluginCallBack(int code, const std::string& message) { publishResult(false, code, message); }

void PayEventMgr::replaceOrderCallBack(int code, const std::string& message) { publishResult(true, code, message); }

void PayEventMgr::publishResult(bool redelivery, int code, const std::string& message) {
    // Set before the event goes out, so a handler that reads it can tell a redelivery from a first
    // payment.
    if (theHallDataMgr) theHallDataMgr->replaceOrder = redelivery;
    if (theHallEventMgr) theHallEventMgr->sendUiHandler(HallEventType::EVENT_IAP_PLUGIN_CALL_BACK, code, message);
    // Every result ends the pending order, failures included.
    if (theConfigMgr) theConfigMgr->writePayOrderInfo(nlohmann::json::object());
}

// With the iOS plug-in the call goes ahead even when no order is stored; elsewhere an empty store
// stops it with a message. The callback set here leads to replaceOrderCallBack, so the result is
// published as a redelivery.
void PayEventMgr::replaceOrder(const Plugin& plugin) {
    if (!plugin) return;
    const nlohmann::json order = theConfigMgr ? theConfigMgr->loadPayOrderInfoJson() : nlohmann::json::object();
    if (iosPluginPaying()) {
        ToastLayer::show(ClientString::STRING_REPLACING_ORDER);
    } else if (noOrderPending(order)) {
        ToastLayer::show(ClientString::STRING_REPLACE_ORDER_ERROR);
        return;
    }
    std::weak_ptr<PayEventMgr> weak = weak_from_this();
    plugin->setCallback([weak](int code, const std::string& message) {
        if (auto self = weak.lock()) self->replaceOrderCallBack(code, message);
    });
    plugin->replaceOrder(toPluginMap(order));
}

// Tells which plug-in payInPlugin was last given, not whether a payment is still running: a result
// does not clear the name.
bool PayEventMgr::iosPluginPaying() const {
    return engine::Platform::instance().isIos() && _payingPluginName && *_payingPluginName == kIosPluginName;
}

}  // namespace hall
