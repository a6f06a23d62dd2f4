/*
 * Connects the voice plug-in with the chat: received voice lines are checked, queued and played
 * one at a time, and the plug-in's results drive what comes next. handleChatMsg fills the queue,
 * checkNext takes from it, and onStoped frees the player and calls checkNext again. The _playing
 * flag keeps two clips from being started together. initModule must run first, since without a
 * plug-in recording and playback do nothing.
 */
#include "lomj/utils/VoiceModule.h"

#include <nlohmann/json.hpp>

#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Log.h"
#include "lomj/GameApp.h"
#include "lomj/common/GameEventBus.h"
#include "lomj/common/GameEvents.h"
#include "lomj/utils/GameAudio.h"
#include "native/AgentManager.h"
#include "native/NativeGlobals.h"
#include "native/VoicePlugin.h"

namespace lomj {

std::shared_ptr<VoiceModule> VoiceModule::getInstance() {
    auto& app = tazu().gameInstance;
    if (!app) return nullptr;
    if (!app->voiceModule) app->voiceModule = std::make_shared<VoiceModule>();
    return app->voiceModule;
}

void VoiceModule::initModule(std::shared_ptr<native::VoicePlugin> plugin) {
    _voice_list.clear();
    _playing = false;
    _currt_voice_info.reset();
    if (!plugin && native::theAgentManager) plugin = native::theAgentManager->getVoicePlugin();
    _voice = std::move(plugin);
    if (!_voice) return;
    _voice->start();
    // The callback holds a bare this and may outlive the module. alive_ is destroyed with the
    // module, so the expired token stops the call.
    std::weak_ptr<int> alive = alive_;
    _voice->setResultCallback([this, alive](int id, const std::string& msg) {
        if (!alive.expired()) onVoiceCallback(id, msg);
    });
}

void VoiceModule::startVoice() {
    if (!_voice) return;
    // Recording takes over from playback, but waiting clips stay queued; the upload's result, good
    // or bad, calls checkNext and goes on with them.
    _playing = false;
    GameEventBus::postEvent(GameEvents::E_STOP_PLAY_VOICE);
    _voice->startRecord();
}

void VoiceModule::stopVoice() {
    if (_voice) _voice->stopRecord();
}

void VoiceModule::cancelVoice() {
    if (_voice) _voice->cancelRecord();
}

std::string VoiceModule::getUrl() const { return _voice ? _voice->getVoiceUrl() : std::string(); }

bool VoiceModule::isAcceptedAddress(const std::string& url) const {
    if (voiceHost_.empty() || url.size() <= voiceHost_.size() || url.compare(0, voiceHost_.size(), voiceHost_) != 0)
        return false;
    for (unsigned char c : url.substr(voiceHost_.size()))
        if (c <= ' ' || c == 0x7f || c == '\\' || c == '"' || c == '\'') return false;
    return url.find("..") == std::string::npos;
}

bool VoiceModule::handleChatMsg(int chair, const std::string& text) {
    const std::string prefix = cmd;
    if (text.compare(0, prefix.size(), prefix) != 0) return false;
    const std::string url = text.substr(prefix.size());
    if (!isAcceptedAddress(url)) {
        engine::Log::line("voice message from chair " + std::to_string(chair) + " dropped: address not on the voice host");
        // Dropped lines also return true, because they were voice lines and must not appear as
        // chat text.
        return true;
    }
    // The clip being played has already left the queue, so 16 can wait besides it.
    if (_voice_list.size() >= kMaxQueued) {
        engine::Log::line("voice message from chair " + std::to_string(chair) + " dropped: queue full");
        return true;
    }
    _voice_list.push_back({url, chair});
    checkNext();
    return true;
}

void VoiceModule::checkNext() {
    if (_playing) return;
    if (_voice_list.empty()) {
        GameEventBus::postEvent(GameEvents::E_STOP_PLAY_VOICE);
        return;
    }
    // The entry is copied before the pop, which destroys the queue's own one; current() still
    // gives it after the clip has ended.
    _currt_voice_info = _voice_list.front();
    _voice_list.pop_front();
    playVoice(_currt_voice_info->url, _currt_voice_info->chairId);
}

void VoiceModule::playVoice(const std::string& url, int chair) {
    if (!_voice) return;
    _voice->playVoice(url);
    _playing = true;
    GameEventBus::postEvent(GameEvents::E_START_PLAY_VOICE, nlohmann::json{{"chairId", chair}});
    engine::AudioEngine::getInstance()->pauseBackgroundMusic();
    engine::AudioEngine::getInstance()->stopAllEffects();
}

void VoiceModule::onStoped() {
    // Must be cleared before checkNext, which returns at once while it is set.
    _playing = false;
    GameEventBus::postEvent(GameEvents::E_STOP_PLAY_VOICE);
    if (auto audio = GameAudio::getInstance()) audio->resumeMusic();
    checkNext();
}

void VoiceModule::onVoiceCallback(int resultId, const std::string& msg) {
    nlohmann::json record{{"resultId", resultId}, {"msg", msg}};
    std::weak_ptr<int> alive = alive_;
    if (resultId == kVoiceUploadSuccess) {
        // Builds the line to send to the table, "/voice" plus the address, in the form
        // handleChatMsg reads on the receiving side.
        record["chat_msg"] = convertToChatMsg(getUrl());
        checkNext();
    } else if (resultId == kVoiceUploadFail) {
        checkNext();
    } else {
        // Every result other than the two upload ones ends up here, so a failed clip moves the
        // queue on just like a finished one.
        onStoped();
    }
    // The events posted above may have led a listener to release the module; then the result is
    // not passed on.
    if (alive.expired()) return;
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(Event, record);
}

}  // namespace lomj
