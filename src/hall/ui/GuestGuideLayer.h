#pragma once
// The pop-up that urges a guest to upgrade to a normal account; its OK
// button opens the guest upgrade. The hub decides when it shows.
#include <memory>
#include <string>

#include "hall/ui/DialogBase.h"

namespace hall {

class GuestGuideLayer : public DialogBase {
public:
    static constexpr const char* kModulePath = "hall.uibehave_3.ui.GuestGuideLayer";
    static constexpr const char* kLayout = "ui/ui_3/guest_guide_layer";
    static constexpr const char* kUpgradePath = "hall.uibehave_3.ui.UpGradeAccountLayer";

    using DialogBase::DialogBase;
    static std::shared_ptr<GuestGuideLayer> create();
    // Module-path factory; the opener adds the guide.
    static void registerScreen();

    void onCreate();
    std::string getKind() const override { return "GuestGuideLayer"; }

    void onOk();
    void onClose() override;

protected:
    void onEnter() override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

private:
    void close();

    std::shared_ptr<engine::Node> root_;
    std::shared_ptr<engine::Node> bg_;
    bool closing_ = false;
};

}  // namespace hall
