#pragma once
// The captcha before the daily sign-in. It checks nothing itself: the typed
// code goes over the hub to the sign-in dialog that opened it, which sends it
// with its sign-in request. It never closes by itself when the picture fails.
#include <memory>
#include <string>

#include "hall/ui/VerifyLayerBase.h"

namespace hall {

class VerifyLayer : public VerifyLayerBase {
public:
    static constexpr const char* kModulePath = "hall.uibehave_3.ui.VerifyLayer";
    static constexpr const char* kLayout = "ui/ui_3/verify_layer";

    using VerifyLayerBase::VerifyLayerBase;
    static std::shared_ptr<VerifyLayer> create();
    static void registerScreen();

    void onCreate();
    std::string getKind() const override { return "VerifyLayer"; }

    void onSubmitBtnClickEvent() override;

protected:
    void requestPicture() override;
    HallEventId pictureEvent() const override;
};

}  // namespace hall
