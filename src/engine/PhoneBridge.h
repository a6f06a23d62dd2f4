#pragma once
// The far side of the bridge to the phone's own code. On a phone the product
// calls static methods of the app's Java classes (class path, method, argument
// list, JNI signature) or class methods of its Objective-C classes (class,
// method, optional record of named arguments). Here a table of stand-in
// handlers answers them; tests and the start-up fill it. Every call is
// recorded. A call never throws: an unknown method, a wrong platform, a
// signature that does not fit the arguments or a failing handler answers
// (false, error text) with a log line.
#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct BridgeResult {
    bool ok = false;
    nlohmann::json value;  // the method's result, or the error text when !ok
};

class PhoneBridge {
public:
    using JavaHandler =
        std::function<BridgeResult(const std::vector<nlohmann::json>& args, const std::string& signature)>;
    using ObjcHandler = std::function<BridgeResult(const nlohmann::json& args)>;

    enum class Side { Java, Objc };
    struct Call {
        Side side;
        std::string className;
        std::string method;
        nlohmann::json args;    // list of arguments (Java) or the record (ObjC; null when none)
        std::string signature;  // Java only
        bool ok = false;
    };

    static PhoneBridge& instance();
    // No handlers, no recorded calls.
    static void reset();

    // Java side: answered only while the platform is Android.
    BridgeResult callStaticMethod(const std::string& className, const std::string& method,
                                  const std::vector<nlohmann::json>& args, const std::string& signature);
    // Objective-C side: answered only while the platform is iPhone, iPad or Mac.
    BridgeResult callClassMethod(const std::string& className, const std::string& method,
                                 const nlohmann::json& args = nullptr);

    void setJavaHandler(const std::string& className, const std::string& method, JavaHandler handler);
    void setObjcHandler(const std::string& className, const std::string& method, ObjcHandler handler);
    // Shorthands: a handler that always answers (true, value).
    void setJavaResult(const std::string& className, const std::string& method, nlohmann::json value);
    void setObjcResult(const std::string& className, const std::string& method, nlohmann::json value);

    const std::vector<Call>& calls() const { return calls_; }
    // Calls of one method, oldest first.
    std::vector<Call> callsOf(const std::string& method) const;
    void clearCalls() { calls_.clear(); }

    // Number of parameters a JNI method signature declares, or -1 when the
    // text is not a method signature ("(Ljava/lang/String;I)Z" has 2).
    static int signatureParameterCount(const std::string& signature);

private:
    PhoneBridge() = default;
    using Key = std::pair<std::string, std::string>;
    BridgeResult fail(Call call, const std::string& error);
    BridgeResult finish(Call call, BridgeResult result);

    std::map<Key, JavaHandler> java_;
    std::map<Key, ObjcHandler> objc_;
    std::vector<Call> calls_;
};

}  // namespace engine
