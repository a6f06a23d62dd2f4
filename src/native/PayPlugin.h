#pragma once
// A payment plug-in. Call order: resetPayState, getPluginName, (order
// request to the web API), setCallback, payForProduct(order); redelivery of
// a pending order: setCallback, replaceOrder(order). The result comes to the
// callback as (code PayResultCode, message), on a later step.
#include "native/StrStrMap.h"

#include <functional>
#include <string>
#include <vector>

namespace native {

class PayPlugin {
public:
    using Callback = std::function<void(int code, const std::string& message)>;

    explicit PayPlugin(std::string name, std::string platform = "local");

    std::string getPluginName() const { return name_; }
    std::string getPlatform() const { return platform_; }
    const StrStrMap& getOrderInfo() const { return order_; }
    void resetPayState();
    // Replaces the earlier callback.
    void setCallback(Callback cb) { callback_ = std::move(cb); }
    void payForProduct(const StrStrMap& order);
    void replaceOrder(const StrStrMap& order);
    bool isPaying() const { return paying_; }
    int payCount() const { return pays_; }

private:
    void answerLater(const std::string& operation);

    std::string name_;
    std::string platform_;
    StrStrMap order_;
    Callback callback_;
    bool paying_ = false;
    int pays_ = 0;
};

}  // namespace native
