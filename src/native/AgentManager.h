#pragma once
// The plug-in agent: hands out the login, customer-service, share, payment
// and voice plug-ins of this build. Payment and voice plug-ins are optional
// members (Capabilities "getIAPPlugin", "getVoicePlugin").
#include "native/PayPlugin.h"
#include "native/ServicePlugin.h"
#include "native/SharePlugin.h"
#include "native/UserPlugin.h"
#include "native/VoicePlugin.h"

#include <map>
#include <memory>
#include <string>

namespace native {

class AgentManager {
public:
    using PayPluginMap = std::map<std::string, std::shared_ptr<PayPlugin>>;

    AgentManager();
    // theAgentManager; null outside a native context.
    static AgentManager* getInstance();

    std::shared_ptr<UserPlugin> getUserPlugin() const { return user_; }
    std::shared_ptr<ServicePlugin> getServicePlugin() const { return service_; }
    std::shared_ptr<SharePlugin> getSharePlugin() const { return share_; }
    PayPluginMap getIAPPlugin() const { return pay_; }
    PayPluginMap getYAPPlugin() const { return pay_; }
    std::shared_ptr<VoicePlugin> getVoicePlugin() const { return voice_; }

    // Builds without some plug-in (a desktop build has no share or voice).
    void setUserPlugin(std::shared_ptr<UserPlugin> p) { user_ = std::move(p); }
    void setServicePlugin(std::shared_ptr<ServicePlugin> p) { service_ = std::move(p); }
    void setSharePlugin(std::shared_ptr<SharePlugin> p) { share_ = std::move(p); }
    void setPayPlugins(PayPluginMap plugins) { pay_ = std::move(plugins); }
    void setVoicePlugin(std::shared_ptr<VoicePlugin> p) { voice_ = std::move(p); }

private:
    std::shared_ptr<UserPlugin> user_;
    std::shared_ptr<ServicePlugin> service_;
    std::shared_ptr<SharePlugin> share_;
    PayPluginMap pay_;
    std::shared_ptr<VoicePlugin> voice_;
};

}  // namespace native
