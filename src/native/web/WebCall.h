#pragma once
// One web API exchange as the local web API sees it: the call the app made
// and the answer the local world gives. Parameters come decoded, from the
// query of a GET or DELETE and from the form body of a POST.
#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace native {

struct WebCall {
    std::string method;  // "GET", "POST", "DELETE"
    std::string path;    // below the origin, e.g. "/v2/Login/SmsToken"
    std::map<std::string, std::string> params;

    // The parameter's text, or "" when absent.
    std::string param(const std::string& name) const;
    // The parameter as a whole number, or the fallback when absent or not a number.
    long long number(const std::string& name, long long fallback = 0) const;
    // A whole decimal number, or the fallback.
    static long long toNumber(const std::string& text, long long fallback = 0);
};

struct WebAnswer {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";

    static WebAnswer json(const nlohmann::json& value);
    static WebAnswer text(std::string value);
    // The usual answer shape: IsSuccess and Message, plus the fields given.
    static WebAnswer result(bool success, const std::string& message, nlohmann::json fields = nlohmann::json::object());
    static WebAnswer failure(int code, std::string why);
};

}  // namespace native
