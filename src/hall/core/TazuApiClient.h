#pragma once
// The hall's one HTTP client for its web API. It sends a complete address
// (and, for a POST, a complete form body) through the engine's HTTP request,
// decides whether the exchange succeeded (statuses 200 to 206), decodes a
// JSON answer and calls the callback exactly once, on the main thread.
// It keeps no state between requests and builds nothing itself.
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/HttpRequest.h"

namespace hall {

class TazuApiClient {
public:
    // JSON decodes a non-empty body; Text hands the body over undecoded;
    // None delivers no data at all.
    enum class ResponseKind { Json, Text, None };

    // (ok, data): data is absent on failure and for an empty JSON body; a
    // text answer arrives as a JSON string.
    using Callback = std::function<void(bool ok, const std::optional<nlohmann::json>& data)>;

    static constexpr double kTimeoutSeconds = 10.0;

    // The timeout is fixed for the app; tests shorten it.
    explicit TazuApiClient(double timeoutSeconds = kTimeoutSeconds) : timeoutSeconds_(timeoutSeconds) {}

    void getDataFromUrl(const std::string& url, Callback callback,
                        ResponseKind kind = ResponseKind::Json) const;
    void postDataFromUrl(const std::string& url, Callback callback, const std::string& body,
                         ResponseKind kind = ResponseKind::Json) const;
    void deleteDataFromUrl(const std::string& url, Callback callback,
                           ResponseKind kind = ResponseKind::Json) const;

    // The success test shared with requests that use their own HTTP object.
    static bool succeeded(int readyState, int status);

private:
    void send(engine::HttpRequest::Method method, const std::string& url, Callback callback, const std::string& body,
              ResponseKind kind) const;

    double timeoutSeconds_;
};

// Destroys the client global only (resetTazuApi destroys both web API globals).
void resetTazuApiClient();

}  // namespace hall
