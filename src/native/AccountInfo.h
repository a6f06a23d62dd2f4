#pragma once
// A saved login account. Kept by ConfigMgr in the app's private folder;
// userPasswd, accessToken and bankPasswd are secrets and are never logged.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

namespace native {

struct AccountInfo {
    std::int64_t userId = 0;
    std::string userName;
    std::string userPasswd;  // stored password digest, empty when none
    int faceId = 0;
    std::string customFaceId;
    int loginType = 0;  // a GlobalDef::LOGIN_T_ value
    std::string accessToken;
    std::int64_t tokenExpireTime = 0;  // Unix seconds, 0 = none
    std::string thirdPlatformId;
    std::string bankPasswd;  // remembered bank password, empty when none
    std::string mobileNum;

    nlohmann::json toJson() const;
    // Missing or mistyped fields take their defaults.
    static AccountInfo fromJson(const nlohmann::json& j);
};

}  // namespace native
