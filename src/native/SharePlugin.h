#pragma once
// The share plug-in: share(record) hands a share record (title, text, url,
// imagePath, platform ...) to the platform; the result comes later to the
// callback as (code ShareResultCode, message).
#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

namespace native {

class SharePlugin {
public:
    using Callback = std::function<void(int code, const std::string& message)>;

    void share(const nlohmann::json& record);
    void setCallback(Callback cb) { callback_ = std::move(cb); }
    const std::vector<nlohmann::json>& shared() const { return shared_; }

private:
    Callback callback_;
    std::vector<nlohmann::json> shared_;
};

}  // namespace native
