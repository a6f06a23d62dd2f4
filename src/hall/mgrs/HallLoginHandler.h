#pragma once
// What the hall does when the lobby login succeeds, in a fixed order: empty
// the session store, stop the ticker, refill the daily pop-up queue, load the
// per-user and packaged settings, announce the login (the login scene swaps
// itself for a hall here), then ask the web API and the lobby for the data
// every hall shows.
namespace hall {

class HallEventMgr;
class HallPopUpChain;

class HallLoginHandler {
public:
    HallLoginHandler(HallEventMgr& hub, HallPopUpChain& popUps) : hub_(hub), popUps_(popUps) {}

    void onLoginSuccess();

private:
    void requestLoginData();

    HallEventMgr& hub_;
    HallPopUpChain& popUps_;
};

}  // namespace hall
