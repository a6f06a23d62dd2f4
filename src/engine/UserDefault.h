#pragma once
// App-wide key-value settings store (sound switches, remembered logins, rule
// options). Values are kept as text, as the engines do, and converted when
// read: a value written as text "3" reads back as the integer 3, a missing
// key or unconvertible text gives the caller's default where the engines do.
//
// The store lives in one owner-only file in the writable folder and every
// change is written atomically, so a crash mid-write keeps what was stored
// before.
#include <map>
#include <memory>
#include <string>

namespace engine {

class UserDefault {
public:
    static UserDefault* getInstance();
    // Forgets the loaded values; the next getInstance() reads the file again
    // from the current writable folder (an app restart in tests).
    static void reset();

    // Name of the store's file inside the writable folder.
    static constexpr const char* kFileName = "UserDefault.json";

    bool getBoolForKey(const std::string& key, bool defaultValue = false) const;
    int getIntegerForKey(const std::string& key, int defaultValue = 0) const;
    float getFloatForKey(const std::string& key, float defaultValue = 0.0f) const;
    double getDoubleForKey(const std::string& key, double defaultValue = 0.0) const;
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "") const;

    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);
    void setDoubleForKey(const std::string& key, double value);
    void setStringForKey(const std::string& key, const std::string& value);

    bool hasKey(const std::string& key) const { return values_.count(key) != 0; }
    void deleteValueForKey(const std::string& key);

    // Writes the store now (every setter already does; kept for callers
    // that flush explicitly). False when the write failed.
    bool flush();

    // Full path of the store's file.
    std::string filePath() const;

private:
    UserDefault();
    void load();
    void set(const std::string& key, std::string text);
    const std::string* find(const std::string& key) const;

    std::string path_;
    std::map<std::string, std::string> values_;
};

}  // namespace engine
