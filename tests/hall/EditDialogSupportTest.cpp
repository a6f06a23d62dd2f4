/*
 * Covers two helpers for dialogs with text fields: one ties an edit box to its dialog, the other
 * decides whether a touch closes the dialog. The edit box can outlive the dialog, so the tests
 * check both lifetimes.
 */
#include <gtest/gtest.h>

#include "engine/EditBox.h"
#include "engine/Node.h"
#include "hall/ui/EditDialogSupport.h"

using hall::EditDialogSupport;

namespace {

// Holds an owner node and an edit box bound to it. The handler captures this object's address, so
// it must not be copied or moved once constructed.
struct BoundInput {
    std::shared_ptr<engine::Node> owner = engine::Node::create();
    std::shared_ptr<engine::EditBox> box = engine::EditBox::create({100, 30});
    int returned = 0;

    BoundInput() {
        EditDialogSupport::bindLift(box, owner, owner.get(), 0, [this](engine::Node& self) {
            EXPECT_EQ(&self, owner.get());
            ++returned;
        });
    }
};

TEST(EditDialogSupportTest, ReturnRunsTheDialogsHandlerOnlyWhileTheDialogLives) {
    BoundInput input;
    ASSERT_TRUE(input.box->type("abc"));
    EXPECT_EQ(input.returned, 1);

    // This must be the last owning reference, so bindLift may not keep the node alive. If it did,
    // the next input would run the handler again and raise the count to 2.
    input.owner.reset();
    ASSERT_TRUE(input.box->type("def"));
    EXPECT_EQ(input.returned, 1);
}

TEST(EditDialogSupportTest, ATouchRightAfterAReturnOnlyRearmsClosing) {
    bool editClose = false;
    // The flag is passed by reference. While it is false, a touch is refused but sets it to true,
    // so the next touch closes.
    EXPECT_FALSE(EditDialogSupport::closesOnTouch(editClose, nullptr, nullptr));
    EXPECT_TRUE(editClose);
    EXPECT_TRUE(EditDialogSupport::closesOnTouch(editClose, nullptr, nullptr));
}

}  // namespace
