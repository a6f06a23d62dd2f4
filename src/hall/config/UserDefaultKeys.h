#pragma once
// Keys of the app-wide key-value settings store (engine::UserDefault) used by
// the hall, its login screens and the game module, with their defaults. The
// store is app-wide, not per user. Remembered tokens and the guest serial are
// stored here and never go into a log line.

namespace hall {

struct UserDefaultKeys {
    // Audio (owner: audio manager; also the settings dialogs).
    static constexpr const char* SOUND_BG_SWITCH = "sound-bg-switch";  // bool, true
    static constexpr const char* SOUND_EF_SWITCH = "sound-ef-switch";  // bool, true
    static constexpr const char* SOUND_BG = "sound-bg";                // int, 50
    static constexpr const char* SOUND_EF = "sound-ef";                // int, 90
    static constexpr bool DEFAULT_SOUND_BG_SWITCH = true;
    static constexpr bool DEFAULT_SOUND_EF_SWITCH = true;
    static constexpr int DEFAULT_SOUND_BG = 50;
    static constexpr int DEFAULT_SOUND_EF = 90;

    // The phone's marketing tag and the guest serial (HallConstants names).
    static constexpr const char* APP_SPM = "appSpm";            // text
    static constexpr const char* GUEST_SERIAL = "GuestSerial";  // text, secret

    // Store-rating prompt.
    static constexpr const char* EVALUATED_VERSION = "evaluated-version";  // text
    static constexpr const char* LAST_LOGIN_DATE = "last-login-date";      // text
    static constexpr const char* LOGIN_COUNT = "login-count";              // int, 0

    // The user agreement tick of the login scene.
    static constexpr const char* IS_AGREED = "IsAgreed";  // bool, false

    // Saved mobile logins of the login dialog: a count, then per slot the
    // number ("mobile-" + slot) and its token ("mobile-token-" + slot, secret).
    static constexpr const char* MOBILE_COUNT = "mobile-count";
    static constexpr const char* MOBILE_PREFIX = "mobile-";
    static constexpr const char* MOBILE_TOKEN_PREFIX = "mobile-token-";
    static constexpr const char* LAST_MOBILE_LOGIN = "last-mobile-login";

    // Game audio: dialect voice.
    static constexpr const char* LOCAL_LANGUAGE = "local_language";  // bool, false

    // First recharge offer used.
    static constexpr const char* FIRST_RECHARGE_USED = "First_Recharge_Used";  // bool

    // Last options of the private-room rule panels.
    static constexpr const char* OPT_242 = "opt242";
    static constexpr const char* OPT_301 = "opt301";
    static constexpr const char* CREATE_BOX_OPTION = "create_box_option";
};

}  // namespace hall
