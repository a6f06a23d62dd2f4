#include "native/PayPlugin.h"

#include "native/NativeControl.h"
#include "native/NativeGlobals.h"
#include "native/NativeTask.h"
#include "native/PluginResult.h"

#include <memory>

namespace native {

PayPlugin::PayPlugin(std::string name, std::string platform) : name_(std::move(name)), platform_(std::move(platform)) {}

void PayPlugin::resetPayState() { paying_ = false; }

void PayPlugin::payForProduct(const StrStrMap& order) {
    order_ = order;
    ++pays_;
    paying_ = true;
    answerLater("PayPlugin::payForProduct");
}

void PayPlugin::replaceOrder(const StrStrMap& order) {
    order_ = order;
    paying_ = true;
    answerLater("PayPlugin::replaceOrder");
}

void PayPlugin::answerLater(const std::string& operation) {
    if (theNativeControl) {
        auto it = order_.find("orderId");
        theNativeControl->record(operation, {name_, it == order_.end() ? "" : it->second});
    }
    postNative([this, operation] {
        int code = kPaySuccess;
        if (theNativeControl)
            if (auto forced = theNativeControl->takeAnswerCode(operation)) code = *forced;
        if (code != kPayNowPaying) paying_ = false;
        if (callback_) callback_(code, code == kPaySuccess ? "pay success" : "pay result " + std::to_string(code));
    });
}

}  // namespace native
