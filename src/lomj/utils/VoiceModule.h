#pragma once
// Voice messages through the native voice plug-in: recording and upload of
// the player's clips, and playback of received ones one after another.
// Received addresses come from other players: only an address on the
// configured voice host is played, and the queue is bounded so a flood of
// lines cannot grow it without end.
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace native {
class VoicePlugin;
}

namespace lomj {

class VoiceModule {
public:
    enum ResultId {
        kVoiceInitSuccess = 0,
        kVoiceInitFail = 1,
        kVoiceLoginSuccess = 2,
        kVoiceLoginFail = 3,
        kVoiceReconnectSuccess = 4,
        kVoiceRecordError = 5,
        kVoiceUploadSuccess = 6,
        kVoiceUploadFail = 7,
        kVoicePlaySuccess = 8,
        kVoicePlayFail = 9,
        kVoiceExtension = 90000,
    };
    static constexpr const char* cmd = "/voice";
    static constexpr const char* Event = "event_voice";
    static constexpr std::size_t kMaxQueued = 16;
    static constexpr const char* kDefaultVoiceHost = "local-voice://clip/";

    struct VoiceInfo {
        std::string url;
        int chairId = -1;
    };

    // The run's voice module (kept on the run's app object).
    static std::shared_ptr<VoiceModule> getInstance();

    // The plug-in comes from the native agent unless one is given.
    void initModule(std::shared_ptr<native::VoicePlugin> plugin = nullptr);
    void startVoice();
    void stopVoice();
    void cancelVoice();
    std::string getUrl() const;
    static std::string convertToChatMsg(const std::string& url) { return cmd + url; }
    // True for a voice line (it is then never shown as text); the clip is
    // queued only when its address is on the voice host and the queue has room.
    bool handleChatMsg(int chair, const std::string& text);
    void onVoiceCallback(int resultId, const std::string& msg);

    void setVoiceHost(std::string prefix) { voiceHost_ = std::move(prefix); }
    bool isAcceptedAddress(const std::string& url) const;
    bool isPlaying() const { return _playing; }
    std::size_t queued() const { return _voice_list.size(); }
    const std::optional<VoiceInfo>& current() const { return _currt_voice_info; }

private:
    void checkNext();
    void playVoice(const std::string& url, int chair);
    void onStoped();

    std::shared_ptr<native::VoicePlugin> _voice;
    bool _playing = false;
    std::deque<VoiceInfo> _voice_list;
    std::optional<VoiceInfo> _currt_voice_info;
    std::string voiceHost_ = kDefaultVoiceHost;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace lomj
