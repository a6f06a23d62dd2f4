/*
 * Works through a queue of configured dialogs, one open at a time. registerPopUpHandler fills
 * queue_, PopUpEvent looks at the head and opens or skips it, and removePopUpHandler erases the
 * head and calls PopUpEvent again. An entry stays at the head while its screen is open; a skipped
 * one removes itself, so the two methods call each other until a screen opens or the queue is
 * empty. The dates that limit repeats live in theConfigMgr, while the store-rating check stands
 * apart from the queue and keeps its state in UserDefault.
 */
#include "hall/mgrs/HallPopUpChain.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Platform.h"
#include "engine/Scene.h"
#include "engine/UserDefault.h"
#include "engine/WallClock.h"
#include "hall/HallGlobals.h"
#include "hall/ScreenRegistry.h"
#include "hall/config/ConfigEnums.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/HallConstants.h"
#include "hall/config/ServiceString.h"
#include "hall/config/UserDefaultKeys.h"
#include "native/AppDelegateBase.h"
#include "native/Myself.h"
#include "native/NativeGlobals.h"
#include "native/PlazaController.h"

#include <algorithm>

namespace hall {

namespace {

// The queued kinds that a configuration setting can switch off.
bool shownByConfiguration(const std::string& event) {
    // Reads theConfigMgr without a test: registerPopUpHandler has already returned if it is null.
    // Names not listed here, "guide" included, always pass.
    if (event == "activity") return theConfigMgr->GetBoolConfig(CONFIG_BOOL_SHOW_ACTIVITY);
    if (event == "task") return theConfigMgr->GetBoolConfig(CONFIG_BOOL_SHOW_TASK);
    if (event == "lottery") return theConfigMgr->GetBoolConfig(CONFIG_BOOL_SHOW_LOTTERY);
    if (event == "signIn") return !theConfigMgr->HasSwitchOption(HallConstants::SWITCH_OPT_SIGN_HIDE);
    return true;
}

// A missing or wrongly typed field keeps its default, so a malformed record comes back with an
// empty event, which registerPopUpHandler skips.
HallPopUpChain::Entry entryOf(const nlohmann::json& record) {
    HallPopUpChain::Entry entry;
    if (!record.is_object()) return entry;
    if (auto it = record.find("event"); it != record.end() && it->is_string()) entry.event = *it;
    if (auto it = record.find("src"); it != record.end() && it->is_string()) entry.src = *it;
    if (auto it = record.find("sortId"); it != record.end() && it->is_number()) entry.sortId = *it;
    return entry;
}

}  // namespace

// The format is the locale's own date text, so it is stored and compared for equality, never
// parsed or ordered.
std::string HallPopUpChain::today() {
    return engine::WallClock::instance().formatNow("%x");
}

void HallPopUpChain::registerPopUpHandler() {
    if (!theConfigMgr || !theConfigMgr->HasSwitchOption(HallConstants::SWITCH_OPT_POPUP_HIDE)) return;
    const nlohmann::json& popups = theConfigMgr->getPopupJson();
    if (!popups.is_array()) return;
    for (const auto& record : popups) {
        Entry entry = entryOf(record);
        if (entry.event.empty()) {
            engine::Log::line("popup: an entry without an event name is skipped");
            continue;
        }
        if (!shownByConfiguration(entry.event)) continue;
        engine::Log::line("popup_event:" + entry.event);
        queue_.push_back(std::move(entry));
    }
}

void HallPopUpChain::PopUpEvent() {
    if (queue_.empty()) {
        checkGuestGuide();
        return;
    }
    // Copied, because the check may call removePopUpHandler, which erases the front element while
    // the check still uses the entry.
    const Entry head = queue_.front();
    if (head.event == "signIn") checkSignIn(head);
    else if (head.event == "activity") checkActivity(head);
    else if (head.event == "task") checkTask(head);
    else if (head.event == "lottery") checkLottery(head);
    else if (head.event == "guide") checkGuide(head);
    else checkOtherPopUp(head);
}

// An empty name drops the head whatever it is. With "signIn" and "task" queued and both already
// shown today, checkSignIn removes the first, PopUpEvent reaches checkTask, that removes the
// second, the finish date is saved, and the last PopUpEvent runs the guest-guide check.
void HallPopUpChain::removePopUpHandler(const std::string& eventName) {
    if (queue_.empty()) {
        markChainFinished();
        return;
    }
    // Only the dialog the chain opened moves it on: any other dialog closing
    // (a web page, a screen the player opened) leaves the open entry alone.
    if (!eventName.empty() && eventName != queue_.front().event) return;
    queue_.erase(queue_.begin());
    if (queue_.empty()) markChainFinished();
    PopUpEvent();
}

void HallPopUpChain::checkSignIn(const Entry& entry) {
    checkDaily(entry, theConfigMgr->_lastLoginDate, CONFIG_STRING_LAST_LOGIN_DATE, kSignInLayer);
}

void HallPopUpChain::checkActivity(const Entry& entry) {
    checkDaily(entry, theConfigMgr->_lastActivityDate, CONFIG_STRING_LAST_ACTIVITY_DATE, kActivityLayer);
}

void HallPopUpChain::checkTask(const Entry& entry) {
    checkDaily(entry, theConfigMgr->_lastTaskDate, CONFIG_STRING_LAST_TASK_DATE, kTaskLayer);
}

void HallPopUpChain::checkLottery(const Entry& entry) {
    checkDaily(entry, theConfigMgr->_lastLotteryDate, CONFIG_STRING_LAST_LOTTERY_DATE, kLotteryLayer);
}

// The marker is a reference to the theConfigMgr field that selector saves, so the two must name
// the same setting. If PopUpEvent runs again while the dialog is open, the marker already equals
// today and the chain moves to the next entry.
void HallPopUpChain::checkDaily(const Entry& entry, std::string& marker, int selector, const char* defaultScreen) {
    const std::string day = today();
    if (marker == day) {
        removePopUpHandler(entry.event);
        return;
    }
    // Saved before the dialog opens: it comes at most once a day even when
    // the app ends while it is open.
    marker = day;
    theConfigMgr->writeStringUserConfig(selector);
    if (!openScreen(entry.src.empty() ? defaultScreen : entry.src)) removePopUpHandler(entry.event);
}

// Unlike the daily kinds, this tests only whether a first-login date is stored, not which day it
// holds, so a later day does not bring the guide back.
void HallPopUpChain::checkGuide(const Entry& entry) {
    if (!theConfigMgr->_firstLoginDate.empty()) {
        removePopUpHandler("guide");
        return;
    }
    theConfigMgr->_firstLoginDate = today();
    theConfigMgr->writeStringUserConfig(CONFIG_STRING_FIRST_LOGIN_DATE);
    if (!openScreen(entry.src.empty() ? kGuideLayer : entry.src)) removePopUpHandler("guide");
}

// These entries have no date of their own: they are held back once the whole chain has finished
// today. The tests run left to right, so the screen is created only when the first two let it
// through.
void HallPopUpChain::checkOtherPopUp(const Entry& entry) {
    if (today() == theConfigMgr->_lastPopupFinishDate || entry.src.empty() || !openScreen(entry.src))
        removePopUpHandler(entry.event);
}

// Counts at most once a day. From a stored count of 0, the first two days raise it to 1 and 2, and
// the third opens the guide and sets it back to 1; from then on it opens on every second counted
// day.
void HallPopUpChain::checkGuestGuide() {
    if (!native::theMyself || native::theMyself->GetUserType() != ServiceString::UserDefine::UT_GUEST) return;
    if (!theConfigMgr || theConfigMgr->HasSwitchOption(HallConstants::SWITCH_OPT_GUEST_GUIDE_HIDE)) return;
    const std::string day = today();
    if (theConfigMgr->_guestLoginDate == day) return;
    theConfigMgr->_guestLoginDate = day;
    theConfigMgr->writeStringUserConfig(CONFIG_STRING_GUEST_LOGIN_DATE);
    if (theConfigMgr->_guestLoginCount < 2) {
        ++theConfigMgr->_guestLoginCount;
        theConfigMgr->writeIntUserConfig(CONFIG_UINT32_GUEST_LOGIN_COUNT);
        return;
    }
    theConfigMgr->_guestLoginCount = 1;
    theConfigMgr->writeIntUserConfig(CONFIG_UINT32_GUEST_LOGIN_COUNT);
    openScreen(kGuestGuideLayer);
}

// Counts distinct days, not logins. If loginDaytoStoreRating() is 3 and the count starts at 0,
// three days raise it to 3 and the fourth opens the page, resets the count and records the
// version, which ends the check until the version changes.
void HallPopUpChain::checkStoreRating() {
    if (!theConfigMgr || !theConfigMgr->HasSwitchOption(HallConstants::SWITCH_OPT_STORE_RATING_OPEN)) return;
    std::string version;
    if (engine::Platform::instance().isWindows()) {
        if (native::thePlazaController) version = native::thePlazaController->getVersion();
    } else if (native::theAppDelegateBase) {
        version = native::theAppDelegateBase->getVersion();
    }
    auto* store = engine::UserDefault::getInstance();
    if (version == store->getStringForKey(UserDefaultKeys::EVALUATED_VERSION, "")) return;
    const std::string day = today();
    if (store->getStringForKey(UserDefaultKeys::LAST_LOGIN_DATE, "") == day) return;
    store->setStringForKey(UserDefaultKeys::LAST_LOGIN_DATE, day);
    const int count = store->getIntegerForKey(UserDefaultKeys::LOGIN_COUNT, 0);
    if (count < theConfigMgr->loginDaytoStoreRating()) {
        store->setIntegerForKey(UserDefaultKeys::LOGIN_COUNT, count + 1);
    } else {
        store->setIntegerForKey(UserDefaultKeys::LOGIN_COUNT, 0);
        if (openStoreRating_) openStoreRating_();
        else engine::Log::line("popup: no store-rating page on this build");
        store->setStringForKey(UserDefaultKeys::EVALUATED_VERSION, version);
    }
    store->flush();
}

// On false the queue checks drop their entry, so a screen that cannot be made does not stall the
// chain.
bool HallPopUpChain::openScreen(const std::string& modulePath) {
    auto scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return false;
    auto screen = ScreenRegistry::instance().create(modulePath);
    if (!screen) {
        engine::Log::line("popup: \"" + modulePath + "\" has no screen; the chain goes on");
        return false;
    }
    // The creator may already have attached the screen, and a node can have only one parent.
    if (!screen->getParent()) scene->addChild(screen);
    return true;
}

// checkOtherPopUp reads this date to hold its entries back for the rest of the day.
void HallPopUpChain::markChainFinished() {
    if (!theConfigMgr) return;
    theConfigMgr->_lastPopupFinishDate = today();
    theConfigMgr->writeStringUserConfig(CONFIG_STRING_LAST_POPUP_FINISH_DATE);
}

}  // namespace hall
