#pragma once
// The voice-message plug-in: records a clip, uploads it (its address comes
// from getVoiceUrl) and plays clips by address. Results come later to the
// result callback as (VoiceResultCode, message).
#include <functional>
#include <string>

namespace native {

class VoicePlugin {
public:
    using Callback = std::function<void(int resultId, const std::string& message)>;

    void start();
    void setResultCallback(Callback cb) { callback_ = std::move(cb); }
    void startRecord();
    void stopRecord();
    void cancelRecord();
    std::string getVoiceUrl() const { return lastUrl_; }
    void playVoice(const std::string& url);
    bool isRecording() const { return recording_; }

private:
    void report(int code, const std::string& operation);

    Callback callback_;
    bool recording_ = false;
    int uploads_ = 0;
    std::string lastUrl_;
};

}  // namespace native
