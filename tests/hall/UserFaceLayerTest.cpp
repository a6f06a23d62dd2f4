/*
 * Drives the avatar picker through injected taps, the back key and user update events, and judges
 * it by its widget tree, the native operation log and the toasts left in the scene. Choosing a
 * face and confirming it are separate steps: a tap moves the frame, OK sends the profile change,
 * and the dialog closes once an update event reports a changed face. Tests open the dialog on the
 * fixture's scene and step the clock before checking a close.
 */
#include "hall/ui/UserFaceLayer.h"

#include <gtest/gtest.h>

#include <set>

#include "UserCentreFixture.h"
#include "engine/ImageView.h"
#include "engine/PhoneBridge.h"
#include "engine/Platform.h"
#include "engine/ScrollView.h"
#include "hall/ScreenRegistry.h"
#include "hall/config/ClientString.h"
#include "hall/config/ServiceString.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/mgrs/HallEventType.h"
#include "hall/ui/ToastLayer.h"

using hall::UserFaceLayer;
using UD = hall::ServiceString::UpdateDefine;

namespace {

class UserFaceLayerTest : public halltest::UserCentreFixture {
protected:
    std::shared_ptr<UserFaceLayer> open() {
        auto layer = UserFaceLayer::create();
        scene->addChild(layer);
        run(0.3);
        return layer;
    }
    // The changed fields live on the user record, not in the event arguments, so they must be set
    // before the event goes out. They are cleared afterwards so that a later update does not
    // report them again.
    void userUpdate(std::set<int> fields) {
        me().SetUpdatedFields(std::move(fields));
        hall::theHallEventMgr->sendUiHandler(hall::HallEventType::EVENT_USER_UPDATE, hall::HubArgs{});
        me().ClearUpdatedFields();
    }
    static bool borderShown(const std::shared_ptr<UserFaceLayer>& layer, int faceId) {
        auto cell = find(layer, "face_" + std::to_string(faceId));
        return cell && find(cell, "border")->isVisible();
    }
};

// Cells are grouped by their y position, so 12 faces give rows of 5, 5 and 2; the multiset makes
// the order of the rows irrelevant.
TEST_F(UserFaceLayerTest, TwelveFacesFillRowsOfFiveAndTheLastShowsPictureTwelve) {
    ASSERT_EQ(hall::theConfigMgr->getFaceJson(), 12);
    auto layer = open();
    const auto& cells = layer->faceList()->getChildren();
    ASSERT_EQ(cells.size(), 12u);
    std::map<float, int> rows;
    for (const auto& cell : cells) ++rows[cell->getPositionY()];
    std::multiset<int> perRow;
    for (const auto& [y, n] : rows) perRow.insert(n);
    EXPECT_EQ(perRow, (std::multiset<int>{5, 5, 2}));
    auto last = std::dynamic_pointer_cast<engine::ImageView>(cells.back());
    EXPECT_EQ(last->getRenderFile(), "images/Face/12-1.png");
    EXPECT_FALSE(find(layer, "example"));  // the template left the layout

    // Face ids count from 0 while picture numbers count from 1: the cell showing picture 12 yields
    // face 11.
    ASSERT_TRUE(engine::InputInjector::tapNode(*last));
    EXPECT_EQ(layer->chosenFace(), 11);
}

TEST_F(UserFaceLayerTest, OkSendsOnlyAChosenFaceAndTheFrameFollowsTheLastTap) {
    auto layer = open();
    ASSERT_TRUE(tap(layer, "ok_btn"));
    EXPECT_EQ(sent("PlazaSession::SendModifyProfile"), 0u);

    ASSERT_TRUE(tap(layer, "face_2"));
    ASSERT_TRUE(tap(layer, "face_4"));
    // The second tap on face 4 checks that choosing the same face again does not clear the choice.
    ASSERT_TRUE(tap(layer, "face_4"));
    for (int id = 0; id < 12; ++id) EXPECT_EQ(borderShown(layer, id), id == 4) << "face " << id;

    ASSERT_TRUE(tap(layer, "ok_btn"));
    auto call = native::theNativeControl->lastCall("PlazaSession::SendModifyProfile");
    ASSERT_TRUE(call);
    EXPECT_EQ(call->args, (std::vector<std::string>{std::to_string(hall::ServiceString::UserAttr::USER_ATTR_FACEID) + "=4"}));
    run(0.5);
    EXPECT_EQ(layer->getParent(), scene.get());  // stays open until the update
}

TEST_F(UserFaceLayerTest, OnlyAFaceOrCustomFaceUpdateClosesWithAToast) {
    auto layer = open();
    userUpdate({UD::USER_FIELD_NICKNAME});
    run(0.5);
    EXPECT_EQ(layer->getParent(), scene.get());
    EXPECT_EQ(countNamed("ToastLayer"), 0u);

    userUpdate({UD::USER_FIELD_CUSTOMFACE});
    run(0.5);
    EXPECT_EQ(layer->getParent(), nullptr);
    // Closing must also drop the event registration, or the handler would outlive its dialog.
    EXPECT_FALSE(hall::theHallEventMgr->isRegistered(layer->getLifetimeToken(), hall::HallEventType::EVENT_USER_UPDATE));
    bool toasted = false;
    for (const auto& child : scene->getChildren())
        if (auto toast = std::dynamic_pointer_cast<hall::ToastLayer>(child))
            toasted = toasted || toast->text() == hall::ClientString::STRING_FACE_MODIFY_SUCCESS;
    EXPECT_TRUE(toasted);
}

// Both platforms share one scene and one call log, so the log is cleared before each pass and the
// dialog removed after it.
TEST_F(UserFaceLayerTest, CustomPictureGoesToThePhoneExceptOnWindows) {
    for (auto platform : {engine::TargetPlatform::Windows, engine::TargetPlatform::Android}) {
        engine::Platform::instance().setTargetPlatform(platform);
        hall::resetHallGlobals();
        hall::createHallEventMgr();
        hall::createConfigMgr();
        hall::createTazuAppHelper();
        engine::PhoneBridge::instance().clearCalls();
        auto layer = open();
        ASSERT_TRUE(tap(layer, "custom_btn"));
        EXPECT_EQ(engine::PhoneBridge::instance().callsOf("uploadFace").size(),
                  platform == engine::TargetPlatform::Android ? 1u : 0u);
        layer->removeFromParent();
    }
}

TEST_F(UserFaceLayerTest, TouchOutsideThePanelAndTheBackKeyClose) {
    auto layer = open();
    // This point lies on the panel, so the dialog stays; the next tap lands near the corner,
    // outside it.
    engine::InputInjector::tap({682, 384});
    run(0.5);
    EXPECT_EQ(layer->getParent(), scene.get());
    engine::InputInjector::tap({20, 20});
    run(0.5);
    EXPECT_EQ(layer->getParent(), nullptr);

    auto again = open();
    engine::InputInjector::pressBack();
    run(0.5);
    EXPECT_EQ(again->getParent(), nullptr);
}

}  // namespace
