#pragma once
// Avatar choice: a grid of the built-in faces (their number comes from the
// packaged face configuration) and a button that starts the phone's own
// upload of a picture. The chosen face goes to the lobby server as a profile
// change; the dialog stays open until the user update that confirms a new
// face or custom picture arrives, then closes with a toast.
#include <memory>
#include <optional>
#include <string>

#include "hall/ui/DialogBase.h"

namespace engine {
class ScrollView;
}

namespace hall {

class UserFaceLayer : public DialogBase {
public:
    static constexpr const char* kModulePath = "hall.uibehave_3.ui.UserFaceLayer";
    static constexpr const char* kLayout = "ui/ui_3/user_face_layer";
    static constexpr const char* kFaceImage = "images/Face/%d-1.png";
    static constexpr int kPerRow = 5;
    static constexpr float kRowGap = 25;

    using DialogBase::DialogBase;
    static std::shared_ptr<UserFaceLayer> create();
    static void registerScreen();
    // The image of built-in face `faceId` (face 0 is picture number 1).
    static std::string faceImage(int faceId);

    void onCreate();
    std::string getKind() const override { return "UserFaceLayer"; }

    std::optional<int> chosenFace() const { return faceId_; }
    engine::ScrollView* faceList() const { return list_.get(); }

protected:
    void onEnter() override;
    void onExit() override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onClose() override;

private:
    void buildList();
    void chooseFace(int faceId, const std::shared_ptr<engine::Node>& border);
    void confirm();
    void uploadCustom();
    void onUserUpdate();
    void closeAnimated(bool clickSound);

    std::shared_ptr<engine::Node> root_;
    std::shared_ptr<engine::Node> panel_;
    std::shared_ptr<engine::ScrollView> list_;
    std::shared_ptr<engine::Node> sysFaceExample_;
    std::weak_ptr<engine::Node> lastBorderClick_;
    std::optional<int> faceId_;
    bool closing_ = false;
};

}  // namespace hall
