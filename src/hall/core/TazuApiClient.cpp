/*
 * The three request calls meet in send, which opens an engine request, installs the completion
 * handler and starts the exchange. The handler judges the status, decodes the body as the response
 * kind asks and passes the result to the callback. The lower half owns the global client: creating
 * it twice keeps the first one, and resetting withdraws the public pointer before the object dies.
 */
#include "hall/core/TazuApiClient.h"

#include <exception>
#include <memory>

#include "engine/Log.h"
#include "hall/HallGlobals.h"

namespace hall {

// Both tests must hold: a finished exchange with 204 passes, while 207 or 304 fails, and so does
// any status before the request is done.
bool TazuApiClient::succeeded(int readyState, int status) {
    return readyState == engine::HttpRequest::kDone && status >= 200 && status < 207;
}

void TazuApiClient::getDataFromUrl(const std::string& url, Callback callback, ResponseKind kind) const {
    send(engine::HttpRequest::Method::Get, url, std::move(callback), {}, kind);
}

void TazuApiClient::postDataFromUrl(const std::string& url, Callback callback, const std::string& body,
                                    ResponseKind kind) const {
    send(engine::HttpRequest::Method::Post, url, std::move(callback), body, kind);
}

void TazuApiClient::deleteDataFromUrl(const std::string& url, Callback callback, ResponseKind kind) const {
    send(engine::HttpRequest::Method::Delete, url, std::move(callback), {}, kind);
}

void TazuApiClient::send(engine::HttpRequest::Method method, const std::string& url, Callback callback, const std::string& body,
                         ResponseKind kind) const {
    auto request = engine::HttpRequest::create();
    request->open(method, url);
    request->setTimeout(timeoutSeconds_);
    request->setOnComplete([callback = std::move(callback), kind](engine::HttpRequest& req) {
        bool ok = succeeded(req.readyState(), req.status());
        std::optional<nlohmann::json> data;
        if (ok && kind == ResponseKind::Text) {
            data = nlohmann::json(req.body());
        } else if (ok && kind == ResponseKind::Json && !req.body().empty()) {
            // The false argument turns exceptions off, so bad text comes back as a discarded value
            // that the next test can catch.
            nlohmann::json parsed = nlohmann::json::parse(req.body(), nullptr, false);
            if (parsed.is_discarded()) {
                // A garbled answer is a failed exchange: callers expect a
                // decoded answer or none.
                engine::Log::line("web answer is not JSON: " +
                                  engine::HttpRequest::redactUrl(req.url()));
                ok = false;
            } else {
                data = std::move(parsed);
            }
        }
        // An empty std::function throws when called, so a request sent without a callback ends
        // here.
        if (!callback) return;
        try {
            callback(ok, data);
        } catch (const std::exception& e) {
            // An answer of an unexpected shape must not take the app down.
            engine::Log::line(std::string("web answer handler failed: ") + e.what() + " (" +
                              engine::HttpRequest::redactUrl(req.url()) + ")");
        }
    });
    // Only a POST has a body; the other two methods carry their parameters in the address.
    request->send(method == engine::HttpRequest::Method::Post ? body : std::string());
}

}  // namespace hall

namespace hall {

namespace {
std::unique_ptr<TazuApiClient> ownedTazuApiClient;
}  // namespace

TazuApiClient* theTazuApiClient = nullptr;

void createTazuApiClient() {
    if (!ownedTazuApiClient) ownedTazuApiClient = std::make_unique<TazuApiClient>();
    theTazuApiClient = ownedTazuApiClient.get();
}

void resetTazuApiClient() {
    theTazuApiClient = nullptr;
    ownedTazuApiClient.reset();
}

}  // namespace hall
