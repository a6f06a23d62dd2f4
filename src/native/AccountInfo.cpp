/*
 * Converts an account record to a JSON object and back. Reading is lenient: a missing or wrongly
 * typed entry takes its default and the remaining entries are still read. Both directions spell
 * the keys out separately, so a new or renamed field must be changed in both.
 */
#include "native/AccountInfo.h"

namespace native {

namespace {

template <typename T>
T field(const nlohmann::json& j, const char* key, T def) {
    auto it = j.find(key);
    if (it == j.end()) return def;
    if constexpr (std::is_same_v<T, std::string>) {
        // The type is tested first because get throws on a mismatch; a faceId stored as the text
        // "3" therefore reads as 0.
        return it->is_string() ? it->template get<std::string>() : def;
    } else {
        return it->is_number() ? it->template get<T>() : def;
    }
}

}  // namespace

nlohmann::json AccountInfo::toJson() const {
    // Each inner pair starts with a string, which makes nlohmann build an object; one entry of
    // another shape would turn the whole into an array.
    return {{"userId", userId},           {"userName", userName},     {"userPasswd", userPasswd},
            {"faceId", faceId},           {"customFaceId", customFaceId}, {"loginType", loginType},
            {"accessToken", accessToken}, {"tokenExpireTime", tokenExpireTime},
            {"thirdPlatformId", thirdPlatformId}, {"bankPasswd", bankPasswd}, {"mobileNum", mobileNum}};
}

AccountInfo AccountInfo::fromJson(const nlohmann::json& j) {
    AccountInfo a;
    if (!j.is_object()) return a;
    a.userId = field<std::int64_t>(j, "userId", 0);
    a.userName = field<std::string>(j, "userName", "");
    a.userPasswd = field<std::string>(j, "userPasswd", "");
    a.faceId = field<int>(j, "faceId", 0);
    a.customFaceId = field<std::string>(j, "customFaceId", "");
    a.loginType = field<int>(j, "loginType", 0);
    a.accessToken = field<std::string>(j, "accessToken", "");
    a.tokenExpireTime = field<std::int64_t>(j, "tokenExpireTime", 0);
    a.thirdPlatformId = field<std::string>(j, "thirdPlatformId", "");
    a.bankPasswd = field<std::string>(j, "bankPasswd", "");
    a.mobileNum = field<std::string>(j, "mobileNum", "");
    return a;
}

}  // namespace native
