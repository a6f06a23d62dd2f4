#pragma once
// One HTTP exchange: GET, POST (with a body) or DELETE, with a timeout.
//
// The transfer runs on the HTTP worker thread (libcurl). Its answer is posted
// to the main-thread queue and delivered there exactly once, never inside
// send(): the completion handler runs on the main thread, between frames,
// and is dropped right after it returns. A request given an owner delivers to
// nobody once that owner is gone, so a closed screen is never called back.
// The engine keeps the request alive until its answer has been delivered.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class HttpRequest : public std::enable_shared_from_this<HttpRequest> {
public:
    enum class Method { Get, Post, Delete };

    // Ready states, as web request objects number them.
    static constexpr int kUnsent = 0;
    static constexpr int kOpened = 1;
    static constexpr int kLoading = 3;
    static constexpr int kDone = 4;

    static constexpr double kDefaultTimeoutSeconds = 10.0;

    using Handler = std::function<void(HttpRequest&)>;

    static std::shared_ptr<HttpRequest> create();

    // Sets the method and the complete address (query included).
    void open(Method method, std::string url);
    void setTimeout(double seconds);
    // The handler is skipped once this owner has expired.
    void setOwner(std::weak_ptr<const void> owner);
    void setOnComplete(Handler handler);

    // Starts the exchange. The body is sent for a POST only (an empty body
    // still sends the request); GET and DELETE send none. A request sends
    // once: a second send is refused with a log line.
    void send(std::string body = {});

    // Valid on the main thread once the handler runs (ready state kDone).
    int readyState() const { return readyState_; }
    // HTTP status of the answer; 0 when no answer came (error, timeout).
    int status() const { return status_; }
    const std::string& body() const { return body_; }
    bool timedOut() const { return timedOut_; }
    // Transport error text; empty when an answer came.
    const std::string& error() const { return error_; }

    Method method() const { return method_; }
    const std::string& url() const { return url_; }
    double timeout() const { return timeoutSeconds_; }

    static const char* methodName(Method method);

    // Requests sent whose answer has not been delivered yet. A driver that
    // runs the virtual clock faster than real time waits while this is
    // above 0, so answers from a real server keep their place in time.
    static int inFlight();

    // The address with secrets masked, for log lines: query values whose
    // name holds "key", "token", "session", "pass", "pwd", "secret", "sign"
    // or "ticket" (any case), and the password of a user part
    // ("user:pass@host").
    static std::string redactUrl(std::string_view url);

    struct Result {
        int status = 0;
        std::string body;
        bool timedOut = false;
        std::string error;
    };

private:
    HttpRequest() = default;
    void complete(Result result);

    Method method_ = Method::Get;
    std::string url_;
    double timeoutSeconds_ = kDefaultTimeoutSeconds;
    std::weak_ptr<const void> owner_;
    bool hasOwner_ = false;
    Handler handler_;
    int readyState_ = kUnsent;
    bool sent_ = false;
    int status_ = 0;
    std::string body_;
    bool timedOut_ = false;
    std::string error_;
};

}  // namespace engine
