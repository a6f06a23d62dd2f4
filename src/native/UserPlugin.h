#pragma once
// The outside platform's login plug-in (a WeChat-like login). Its own login
// screen is stood in for: login() succeeds on a later step and the core then
// logs in to the lobby with the platform's account.
#include <string>

namespace native {

class UserPlugin {
public:
    // Optional member (Capabilities "isFunctionSupported").
    bool isFunctionSupported(const std::string& name) const;
    bool callBoolFuncWithParam(const std::string& name, const void* param = nullptr) const;
    std::string getPluginName() const { return name_; }
    bool isLoggedIn() const { return loggedIn_; }
    void login();
    void logout() { loggedIn_ = false; }

    // The platform account the stand-in logs in with.
    const std::string& platformUserId() const { return platformUserId_; }
    const std::string& platformToken() const { return platformToken_; }
    void setPlatformAccount(const std::string& id, const std::string& token);
    void setLoggedIn(bool on) { loggedIn_ = on; }
    // Builds differ: a channel's plug-in may not know the third-platform
    // function at all, or know it and not offer it.
    void setThirdLoginKnown(bool on) { thirdLoginKnown_ = on; }
    void setThirdLoginOffered(bool on) { thirdLoginOffered_ = on; }

private:
    std::string name_ = "Weixin";
    bool loggedIn_ = false;
    bool thirdLoginKnown_ = true;
    bool thirdLoginOffered_ = true;
    std::string platformUserId_ = "wx-local-0001";
    std::string platformToken_ = "wx-token-local-0001";
};

}  // namespace native
