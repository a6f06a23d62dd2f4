/*
 * Carries one HTTP exchange from the caller to the worker and back. open() must come before
 * send(), which copies the settings into a job; the worker calls the job's done function, which
 * posts complete() to the main-thread queue. Since the worker uses only the job, the request's own
 * fields need no lock. The closures hold a shared pointer to the request and a mark that counts it
 * as in flight.
 */
#include "engine/HttpRequest.h"

#include <algorithm>
#include <atomic>
#include <cctype>

#include "engine/HttpRequestWorker.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"

namespace engine {

namespace {

// Atomic because the last copy of a mark may be released on the worker thread as well as on the
// main one.
std::atomic<int> requestsInFlight{0};

// Counts a request from its send until its answer has been delivered or
// dropped (a cleared queue destroys the answer and with it the mark).
struct InFlightMark {
    InFlightMark() { ++requestsInFlight; }
    ~InFlightMark() { --requestsInFlight; }
    InFlightMark(const InFlightMark&) = delete;
    InFlightMark& operator=(const InFlightMark&) = delete;
};

std::string lower(std::string_view text) {
    // The character goes through unsigned char because tolower is undefined for negative values.
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Matches parts of names, so "apiKey" and "access_token" are caught, and so is a harmless
// "design", which contains "sign".
bool isSecretName(std::string_view name) {
    const std::string n = lower(name);
    for (const char* word : {"key", "token", "session", "pass", "pwd", "secret", "sign", "ticket"}) {
        if (n.find(word) != std::string::npos) return true;
    }
    return false;
}

// Masks secret values in "a=1&b=2".
std::string redactQuery(std::string_view query) {
    std::string out;
    size_t pos = 0;
    // "a=1&token=x" becomes "a=1&token=***". A pair without "=" is copied as it is, and separators
    // are kept, including a trailing one.
    while (pos <= query.size()) {
        size_t amp = query.find('&', pos);
        if (amp == std::string_view::npos) amp = query.size();
        std::string_view pair = query.substr(pos, amp - pos);
        size_t eq = pair.find('=');
        if (eq != std::string_view::npos && isSecretName(pair.substr(0, eq)))
            out.append(pair.substr(0, eq + 1)).append("***");
        else
            out.append(pair);
        if (amp < query.size()) out.push_back('&');
        pos = amp + 1;
    }
    return out;
}

}  // namespace

std::shared_ptr<HttpRequest> HttpRequest::create() {
    // The constructor is private, so make_shared cannot reach it. Shared ownership is required, as
    // send() calls shared_from_this().
    return std::shared_ptr<HttpRequest>(new HttpRequest());
}

void HttpRequest::open(Method method, std::string url) {
    method_ = method;
    url_ = std::move(url);
    readyState_ = kOpened;
}

void HttpRequest::setTimeout(double seconds) { timeoutSeconds_ = seconds; }

void HttpRequest::setOwner(std::weak_ptr<const void> owner) {
    owner_ = std::move(owner);
    // A weak pointer that was never set also reports itself expired, so this flag tells "no owner"
    // from "owner gone".
    hasOwner_ = true;
}

void HttpRequest::setOnComplete(Handler handler) { handler_ = std::move(handler); }

const char* HttpRequest::methodName(Method method) {
    switch (method) {
    case Method::Get: return "GET";
    case Method::Post: return "POST";
    case Method::Delete: return "DELETE";
    }
    return "GET";
}

void HttpRequest::send(std::string body) {
    if (sent_) {
        Log::line("HTTP request sent twice, ignored: " + redactUrl(url_));
        return;
    }
    // Set before the address check, so a request refused for lack of an address is spent too.
    sent_ = true;
    auto self = shared_from_this();
    // Shared, so that copies of the closures still count as one request.
    auto mark = std::make_shared<InFlightMark>();
    if (readyState_ != kOpened || url_.empty()) {
        Log::line("HTTP request sent without an address");
        Result r;
        r.error = "not opened";
        // Posted rather than called directly, so the handler never runs inside send(), even for
        // this early failure.
        MainThreadQueue::instance().post([self, r, mark] { self->complete(r); });
        return;
    }
    readyState_ = kLoading;
    HttpRequestWorker::Job job;
    job.method = method_;
    job.url = url_;
    if (method_ == Method::Post) job.body = std::move(body);
    // Seconds to milliseconds: 10.0 becomes 10000. The floor of 1 matters because libcurl reads 0
    // as no time limit.
    job.timeoutMs = std::max(1L, static_cast<long>(timeoutSeconds_ * 1000.0));
    // Runs on the worker thread and therefore only posts; the request itself is changed in
    // complete().
    job.done = [self, mark](Result r) {
        MainThreadQueue::instance().post([self, r = std::move(r), mark]() mutable {
            self->complete(std::move(r));
        });
    };
    HttpRequestWorker::instance().submit(std::move(job));
}

int HttpRequest::inFlight() { return requestsInFlight.load(); }

void HttpRequest::complete(Result result) {
    readyState_ = kDone;
    status_ = result.status;
    body_ = std::move(result.body);
    timedOut_ = result.timedOut;
    error_ = std::move(result.error);
    // Only transport failures are logged. A 404 is an answer with an empty error.
    if (!error_.empty())
        Log::line(std::string("HTTP ") + methodName(method_) + " " + redactUrl(url_) +
                  " failed: " + error_);
    // Moved out before the call, so the handler and whatever it captured are released on return,
    // even if it captured this request. It is released on the early returns too.
    Handler handler = std::move(handler_);
    handler_ = nullptr;
    if (!handler) return;
    if (hasOwner_ && owner_.expired()) return;
    handler(*this);
}

std::string HttpRequest::redactUrl(std::string_view url) {
    std::string out;
    size_t scheme = url.find("://");
    size_t hostStart = scheme == std::string_view::npos ? 0 : scheme + 3;
    size_t pathStart = url.find_first_of("/?#", hostStart);
    if (pathStart == std::string_view::npos) pathStart = url.size();
    std::string_view authority = url.substr(hostStart, pathStart - hostStart);
    out.append(url.substr(0, hostStart));
    // The last "@" ends the user part, so a password that itself contains "@" is masked whole.
    size_t at = authority.rfind('@');
    if (at != std::string_view::npos) {
        std::string_view userInfo = authority.substr(0, at);
        size_t colon = userInfo.find(':');
        out.append(userInfo.substr(0, colon));
        if (colon != std::string_view::npos) out.append(":***");
        out.append(authority.substr(at));
    } else {
        out.append(authority);
    }
    std::string_view rest = url.substr(pathStart);
    size_t q = rest.find('?');
    if (q == std::string_view::npos) {
        out.append(rest);
        return out;
    }
    size_t hash = rest.find('#', q);
    std::string_view query = rest.substr(q + 1, hash == std::string_view::npos ? std::string_view::npos : hash - q - 1);
    out.append(rest.substr(0, q + 1)).append(redactQuery(query));
    if (hash != std::string_view::npos) out.append(rest.substr(hash));
    return out;
}

}  // namespace engine
