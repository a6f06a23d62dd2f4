/*
 * Holds the chosen target platform and the requested exit code in one shared instance. The
 * platform is set by name, and isIos and osName answer from that choice.
 */
#include "engine/Platform.h"

#include "engine/Log.h"

#include <algorithm>
#include <cctype>

namespace engine {

Platform& Platform::instance() {
    static Platform platform;
    return platform;
}

// Assigns a fresh object over the shared one, so references from instance() stay valid.
void Platform::reset() { instance() = Platform(); }

bool Platform::setTargetPlatformByName(std::string_view name) {
    std::string lower(name);
    // Passing the character as unsigned char matters: tolower is undefined for negative values
    // other than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    struct Entry {
        const char* name;
        TargetPlatform platform;
    };
    static const Entry kNames[] = {
        {"android", TargetPlatform::Android}, {"ios", TargetPlatform::IPhone},
        {"iphone", TargetPlatform::IPhone},   {"ipad", TargetPlatform::IPad},
        {"mac", TargetPlatform::Mac},         {"windows", TargetPlatform::Windows},
        {"linux", TargetPlatform::Linux},
    };
    for (const auto& e : kNames) {
        if (lower == e.name) {
            platform_ = e.platform;
            return true;
        }
    }
    // An unknown name leaves the earlier platform in place.
    Log::line("Platform: unknown platform name '" + std::string(name) + "'");
    return false;
}

// Mac counts here although osName reports "mac", so PhoneBridge accepts Objective-C calls there
// too.
bool Platform::isIos() const {
    return platform_ == TargetPlatform::IPhone || platform_ == TargetPlatform::IPad ||
           platform_ == TargetPlatform::Mac;
}

std::string Platform::osName() const {
    switch (platform_) {
        case TargetPlatform::Android: return "android";
        case TargetPlatform::IPhone:
        case TargetPlatform::IPad: return "ios";
        case TargetPlatform::Mac: return "mac";
        case TargetPlatform::Windows: return "windows";
        case TargetPlatform::Linux: break;
    }
    return "linux";
}

void Platform::requestExit(int code) {
    Log::line("Platform: exit requested with code " + std::to_string(code));
    // Only stores the code, without ending the process here; a later request overwrites it.
    exitCode_ = code;
}

}  // namespace engine
