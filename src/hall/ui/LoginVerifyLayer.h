#pragma once
// The captcha that stands before the SMS of a mobile login: the player's
// answer goes to the server with the phone number, and a passed check is
// what has the server send the login code. The login dialog it lies on then
// starts its countdown. A failed check fetches a new picture, since the old
// one is spent.
#include <cstdint>
#include <memory>
#include <string>

#include "hall/ui/VerifyLayerBase.h"

namespace hall {

class LoginVerifyLayer : public VerifyLayerBase {
public:
    static constexpr const char* kModulePath = "hall.uibehave_3.ui.LoginVerifyLayer";
    static constexpr const char* kLayout = "ui/ui_3/login_get_sms_verify";

    using VerifyLayerBase::VerifyLayerBase;
    // A dialog that does not dim what lies under it.
    static std::shared_ptr<LoginVerifyLayer> create();
    // Registered factory: (phone number) as an integer or digits; 0 without one.
    static void registerScreen();

    void onCreate();
    std::string getKind() const override { return "LoginVerifyLayer"; }

    void setTelNum(std::int64_t tel) { telNum_ = tel; }
    std::int64_t telNum() const { return telNum_; }

    void onSubmitBtnClickEvent() override;
    void onCheckVerifyCallback(bool ok, const nlohmann::json& answer);

protected:
    void requestPicture() override;
    HallEventId pictureEvent() const override;
    void subscribeMore() override;
    void onPictureRefused(const nlohmann::json& answer) override;

private:
    std::int64_t telNum_ = 0;
};

}  // namespace hall
