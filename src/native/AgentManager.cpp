/*
 * Builds the default plug-ins, one shared object each, with the payment plug-ins keyed by the same
 * name they are constructed with; the setters can replace them later.
 */
#include "native/AgentManager.h"

#include "native/NativeGlobals.h"

namespace native {

AgentManager::AgentManager()
    : user_(std::make_shared<UserPlugin>()),
      service_(std::make_shared<ServicePlugin>()),
      share_(std::make_shared<SharePlugin>()),
      voice_(std::make_shared<VoicePlugin>()) {
    pay_["Alipay"] = std::make_shared<PayPlugin>("Alipay", "android");
    pay_["Weixin"] = std::make_shared<PayPlugin>("Weixin", "android");
}

AgentManager* AgentManager::getInstance() { return theAgentManager; }

}  // namespace native
