#pragma once
// The one owner of the phone editions' payment plug-ins: keeps the usable
// ones, creates an order on the web API for the pack the player buys, hands
// it to the chosen plug-in, keeps it on disk until the plug-in reports a
// result, can hand a pending order to the plug-in again (redelivery), and
// publishes every plug-in result on the hub. It has no screen: the pay
// screens call it and show the results. Answers and plug-in results that
// arrive after the manager is gone reach nobody.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace native {
class PayPlugin;
}

namespace hall {

class PayEventMgr : public std::enable_shared_from_this<PayEventMgr> {
public:
    using Plugin = std::shared_ptr<native::PayPlugin>;

    // Rebuilds the usable list: none on Windows or when the app is not
    // verified; black-listed channels are left out.
    void loadIAPPlugins();
    const std::vector<Plugin>& getIAPPlugins() const { return _iaps; }
    int getIAPCount() const { return _iapCount; }

    // Creates the order of the pack, then has the plug-in pay it; the result
    // comes later as EVENT_IAP_PLUGIN_CALL_BACK.
    void payInPlugin(const nlohmann::json& pack, const Plugin& plugin);
    // Hands the pending order to the plug-in again.
    void replaceOrder(const Plugin& plugin);

    void onCreateOrder(bool ok, const std::optional<nlohmann::json>& answer, const Plugin& plugin, const nlohmann::json& pack);
    void payInPluginCallBack(int code, const std::string& message);
    void replaceOrderCallBack(int code, const std::string& message);

    // The order handed to the plug-in: fixed values, the pack and the user,
    // then every top-level member of the order answer as text.
    static nlohmann::json buildOrderMap(const nlohmann::json& pack, const nlohmann::json& answer);

    const std::optional<std::string>& payingPluginName() const { return _payingPluginName; }

private:
    void publishResult(bool redelivery, int code, const std::string& message);
    bool iosPluginPaying() const;

    std::vector<Plugin> _iaps;
    int _iapCount = 0;
    std::optional<std::string> _payingPluginName;
};

}  // namespace hall
