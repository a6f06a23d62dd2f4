/*
 * Reads a call's parameters as text or numbers and builds the answers that go back. A number
 * passes through param and then toNumber, so an absent parameter arrives as an empty string and
 * takes the fallback.
 */
#include "native/web/WebCall.h"

#include <charconv>

namespace native {

std::string WebCall::param(const std::string& name) const {
    auto it = params.find(name);
    return it == params.end() ? std::string() : it->second;
}

long long WebCall::number(const std::string& name, long long fallback) const {
    return toNumber(param(name), fallback);
}

long long WebCall::toNumber(const std::string& text, long long fallback) {
    long long value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing characters: "12a" parses as 12 but stops at the a, so the
    // fallback is returned, as it is for overflow or a leading space.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return fallback;
    return value;
}

WebAnswer WebAnswer::json(const nlohmann::json& value) {
    WebAnswer answer;
    answer.body = value.dump();
    return answer;
}

WebAnswer WebAnswer::text(std::string value) {
    WebAnswer answer;
    answer.body = std::move(value);
    answer.contentType = "text/plain; charset=utf-8";
    return answer;
}

WebAnswer WebAnswer::result(bool success, const std::string& message, nlohmann::json fields) {
    // A string key on an array or a plain value would throw, so such fields are dropped.
    if (!fields.is_object()) fields = nlohmann::json::object();
    fields["IsSuccess"] = success;
    fields["Message"] = message;
    return json(fields);
}

WebAnswer WebAnswer::failure(int code, std::string why) {
    WebAnswer answer = text(std::move(why));
    answer.status = code;
    return answer;
}

}  // namespace native
