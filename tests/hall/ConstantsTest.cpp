/*
 * Pins down relations between constants that hall code compares, masks or switches on. The tests
 * check that flags sharing one integer do not overlap, that masks cut out exactly their part, and
 * that codes which must be told apart differ. No state is shared, and a failure here means that a
 * changed number would alter how stored or received values are read.
 */
#include <gtest/gtest.h>

#include <array>
#include <bit>

#include "hall/config/HallConstants.h"
#include "hall/config/ServiceString.h"

using hall::HallConstants;
using hall::ServiceString;

TEST(ConstantsTest, MessageBoxOkSatisfiesBothComparisons) {
    // Screens compare a closed box's result with either name.
    int result = HallConstants::MSGBOX_RESULT_OK;
    EXPECT_EQ(result, HallConstants::MSGBOX_TYPE_OK);
    // If cancel equalled this value, a cancelled box would pass the same comparison as a confirmed
    // one.
    EXPECT_NE(HallConstants::MSGBOX_RESULT_CANCEL, HallConstants::MSGBOX_TYPE_OK);
    // Button set, default button and the no-colour flag live in separate bits.
    EXPECT_EQ(HallConstants::MSGBOX_TYPE_MASK & HallConstants::MSGBOX_DEF_MASK, 0);
    // Nothing may remain outside the mask, so the default button can be read back from a combined
    // style value by masking alone.
    EXPECT_EQ(HallConstants::MSGBOX_DEFBUTTON2 & ~HallConstants::MSGBOX_DEF_MASK, 0);
    EXPECT_EQ(HallConstants::MSGBOX_NO_LAYER_COLOR & (HallConstants::MSGBOX_TYPE_MASK | HallConstants::MSGBOX_DEF_MASK), 0);
}

TEST(ConstantsTest, SwitchOptionsAreTheThirtyOneLowBitsInOrder) {
    // The position in this list is the expected bit number, so the order matters. Inserting an
    // option in the middle would shift the expectation for all that follow; a new one belongs at
    // the end with the next bit. A forgotten entry would be filled with 0 and fail the popcount
    // check.
    const std::array<unsigned, 31> bits = {
        HallConstants::SWITCH_OPT_COLLECTION_LOTTERY_SHOW, HallConstants::SWITCH_OPT_PLAZA_MSG_BAR,
        HallConstants::SWITCH_OPT_RECOMMEND, HallConstants::SWITCH_OPT_DIAMOND_HIDE,
        HallConstants::SWITCH_OPT_CHANNEL_HIDE, HallConstants::SWITCH_OPT_FIRST_RECHARGE,
        HallConstants::SWITCH_OPT_WIFI_HIDE, HallConstants::SWITCH_OPT_3RD_LOGIN_PRESENT,
        HallConstants::SWITCH_OPT_POPUP_HIDE, HallConstants::SWITCH_OPT_EXCHANGE_HIDE,
        HallConstants::SWITCH_OPT_ANTI_ADDITION_HIDE, HallConstants::SWITCH_OPT_BIND_PHONE_HIDE,
        HallConstants::SWITCH_OPT_MDF_PW_UPGRADE_ACC_HIDE, HallConstants::SWITCH_OPT_VERSION_BTN_HIDE,
        HallConstants::SWITCH_OPT_SWITCHACCOUNT_HIDE, HallConstants::SWITCH_OPT_RENAMW_HIDE,
        HallConstants::SWITCH_OPT_MOBILE_LOGIN_HIDE, HallConstants::SWITCH_OPT_SERVICE_HIDE,
        HallConstants::SWITCH_OPT_TICKET_HIDE, HallConstants::SWITCH_OPT_FIRST_GUEST_LOGIN_TIP_HIDE,
        HallConstants::SWITCH_OPT_ONE_KEY_JOIN_GROUP_SHOW, HallConstants::SWITCH_OPT_GUEST_GUIDE_HIDE,
        HallConstants::SWITCH_OPT_MOBILE_LOGIN_LEFT, HallConstants::SWITCH_OPT_ACCOUNT_LOGIN_HIDE,
        HallConstants::SWITCH_OPT_MONTHCARD_BTN_SHOW, HallConstants::SWITCH_OPT_LOGIN_SCENCE_SERVICE_HIDE,
        HallConstants::SWITCH_OPT_STORE_RATING_OPEN, HallConstants::SWITCH_OPT_GAME_BOX_SHARE_HIDE,
        HallConstants::SWITCH_OPT_SIGN_HIDE, HallConstants::SWITCH_OPT_RELIEF_WEALTH_HIDE,
        HallConstants::SWITCH_OPT_REPLACE_ORDER_SHOW,
    };
    unsigned seen = 0;
    for (std::size_t i = 0; i < bits.size(); ++i) {
        EXPECT_EQ(std::popcount(bits[i]), 1) << "option " << i;
        // Index 0 must be 1, index 1 must be 2 and index 8 must be 256. This alone implies a
        // single bit, but the check before it gives a clearer message when a value combines
        // several.
        EXPECT_EQ(bits[i], 1u << i) << "option " << i;
        seen |= bits[i];
    }
    // Bits 0 to 30 together make 2^31 - 1, so bit 31 stays unused.
    EXPECT_EQ(seen, 0x7FFFFFFFu);
    EXPECT_EQ(HallConstants::SWITCH_OPT_POPUP_HIDE, 256u);
}

TEST(ConstantsTest, MatchPausedFlagLiesAboveTheStageBits) {
    // Paused is added to a stage and does not replace it. Code must mask the status before
    // comparing it with a stage, since the whole value no longer equals the stage while the match
    // is paused.
    int status = HallConstants::MATCH_STATUS_STAGE_MATCHING | HallConstants::MATCH_STATUS_PAUSED;
    EXPECT_EQ(status & HallConstants::MATCH_STATUS_STAGE_MASK, HallConstants::MATCH_STATUS_STAGE_MATCHING);
    EXPECT_EQ(status & HallConstants::MATCH_STATUS_PAUSED, HallConstants::MATCH_STATUS_PAUSED);
}

TEST(ConstantsTest, ProtocolCodesTheHallTellsApartAreDistinct) {
    // Login types are switched on; a duplicate value would route one login
    // into another.
    const std::array<int, 4> loginTypes = {
        ServiceString::GlobalDef::LOGIN_T_USER_NAME, ServiceString::GlobalDef::LOGIN_T_GUEST,
        ServiceString::GlobalDef::LOGIN_T_MOBILE, ServiceString::GlobalDef::LOGIN_T_THIRD_PLATFORM};
    // Starting j at i + 1 compares each pair once, which makes six comparisons for four types, and
    // never a value with itself.
    for (std::size_t i = 0; i < loginTypes.size(); ++i)
        for (std::size_t j = i + 1; j < loginTypes.size(); ++j) EXPECT_NE(loginTypes[i], loginTypes[j]);
}
