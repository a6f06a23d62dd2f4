#pragma once
// The local web API of the service world: a real HTTP server on loopback
// that answers the app's web requests as the web servers would. Requests
// are taken on the server's own threads and answered on the main thread,
// between frames, by the router (the world's state is main-thread only), so
// an answer is computed in the same order as every other world event.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "native/web/WebCall.h"

namespace native {

class ConfigMgr;

class LocalWebApi {
public:
    using Router = std::function<WebAnswer(const WebCall&)>;

    // Addresses in the packaged native configuration point here; start()
    // moves them to the port the server really got.
    static constexpr const char* kPackagedOrigin = "http://127.0.0.1:18080";
    // How long a request waits for the main thread before it is answered 503.
    static constexpr int kMainThreadWaitMs = 5000;

    explicit LocalWebApi(Router router);
    ~LocalWebApi();
    LocalWebApi(const LocalWebApi&) = delete;
    LocalWebApi& operator=(const LocalWebApi&) = delete;

    // Listens on 127.0.0.1 on a free port; false (with a log line) when it cannot.
    bool start();
    // Stops taking requests; waiting requests are answered 503. Idempotent.
    void stop();
    bool running() const;
    int port() const;
    // "http://127.0.0.1:<port>", or "" when not running.
    std::string origin() const;

    // Rewrites every configured address that starts with the packaged origin.
    void pointConfigAt(ConfigMgr& config) const;

    // name=value pairs joined by "&", values form-encoded ("+" is a space).
    static std::map<std::string, std::string> decodeForm(const std::string& text);

private:
    struct State;
    static WebAnswer answerOnMainThread(const std::weak_ptr<State>& weak, WebCall call);

    std::shared_ptr<State> state_;
};

}  // namespace native
