#pragma once
// The daily chain of dialogs that greets the player after login (sign-in,
// activities, tasks, lottery, the first-login guide and any other configured
// screen, one after another), the guest-guide check that follows it, and the
// store-rating prompt. Owned by the hub; the hall scenes start it each time a
// hall is shown and every dialog it opened moves it on when it closes.
#include <functional>
#include <string>
#include <vector>

namespace hall {

class HallPopUpChain {
public:
    struct Entry {
        std::string event;  // "signIn", "activity", "task", "lottery", "guide" or another name
        std::string src;    // module path of the screen; empty for the kind's default
        double sortId = 0;
    };

    // Default screens of the daily kinds and the guides.
    static constexpr const char* kSignInLayer = "hall.uibehave_3.ui.SignInLayer";
    static constexpr const char* kActivityLayer = "hall.uibehave_3.ui.ActivityLayer";
    static constexpr const char* kTaskLayer = "hall.uibehave_3.ui.TaskLayer";
    static constexpr const char* kLotteryLayer = "hall.uibehave_3.ui.LotteryLayer";
    static constexpr const char* kGuideLayer = "hall.uibehave_3.ui.GuideLayer";
    static constexpr const char* kGuestGuideLayer = "hall.uibehave_3.ui.GuestGuideLayer";

    void cleanAllPopUpHandler() { queue_.clear(); }
    // Fills the queue from the configuration, under the server's switch options.
    void registerPopUpHandler();
    // Opens the head entry, or runs the guest-guide check when none is left.
    void PopUpEvent();
    // A chain dialog closed: drops its entry and opens the next.
    void removePopUpHandler(const std::string& eventName = "");

    void checkSignIn(const Entry& entry);
    void checkActivity(const Entry& entry);
    void checkTask(const Entry& entry);
    void checkLottery(const Entry& entry);
    void checkGuide(const Entry& entry);
    void checkOtherPopUp(const Entry& entry);
    void checkGuestGuide();
    void checkStoreRating();

    // How the store's rating page is opened (the phone bridge, wired by start-up).
    void setStoreRatingOpener(std::function<void()> opener) { openStoreRating_ = std::move(opener); }

    const std::vector<Entry>& queue() const { return queue_; }
    // Today's date text ("%x" of the wall clock).
    static std::string today();

private:
    void checkDaily(const Entry& entry, std::string& marker, int selector, const char* defaultScreen);
    // Creates the screen on the running scene; false when it has none.
    bool openScreen(const std::string& modulePath);
    void markChainFinished();

    std::vector<Entry> queue_;
    std::function<void()> openStoreRating_;
};

}  // namespace hall
