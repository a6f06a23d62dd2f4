#pragma once
// Optional native members ("missing from some builds"): GetAppType,
// getReconnectTimes, getGameAppInfo, openWebDlg, getIAPPlugin,
// getVoicePlugin, isFunctionSupported, setCustomFaceDownloadedCallback, and
// the whole analytics object. Every one is present by default; the native
// configuration ("missingMembers") or a test switches some off, and callers
// test Capabilities::has(name) before using the member.
#include <set>
#include <string>
#include <string_view>

namespace native {

class Capabilities {
public:
    static bool has(std::string_view member);
    static void setPresent(std::string_view member, bool present);
    static void reset();

private:
    static std::set<std::string, std::less<>>& missing();
};

}  // namespace native
