/*
 * Turns a tile, a claim sound or a quick phrase into the path of a spoken clip and hands it to the
 * base class's playEffect. All three go through voicePrefix, so folder and file naming are decided
 * there. The module is created on first use and lives on the app object; without an app there is
 * none.
 */
#include "lomj/utils/GameAudio.h"

#include "lomj/GameApp.h"
#include "lomj/models/core/Card.h"
#include "lomj/views/chat/ChatConfig.h"

namespace lomj {

std::shared_ptr<GameAudio> GameAudio::getInstance() {
    auto& app = tazu().gameInstance;
    if (!app) return nullptr;
    if (!app->gameAudio) app->gameAudio = std::make_shared<GameAudio>();
    return app->gameAudio;
}

void GameAudio::setIsLocalLangugage(bool on) {
    AudioModule::setIsLocalLangugage(on);
    ChatConfig::useLocalPhrases(on);
}

std::string GameAudio::voicePrefix(int gender, bool dialect) {
    const std::string lang = dialect ? "localism" : "mandarin";
    if (gender == GENDER_MALE) return lang + (dialect ? "/man/fm" : "/man/m");
    return lang + (dialect ? "/woman/fw" : "/woman/w");
}

std::string GameAudio::cardVoicePath(std::uint8_t tile, int gender, bool dialect) {
    // The colour's step of 16 becomes a step of ten: colour 0x10 with value 5 gives 1 * 10 + 5, so
    // a mandarin man's file ends in "man/m_15.mp3".
    const int n = (Card::color(tile) / 16) * 10 + Card::value(tile);
    return "lomj/sound/" + voicePrefix(gender, dialect) + "_" + std::to_string(n) + ".mp3";
}

void GameAudio::playEffectWithCard(std::uint8_t tile, int gender) {
    playEffect(cardVoicePath(tile, gender, _local_language));
}

void GameAudio::playEffectWithGender(const std::string& path, int gender) {
    std::string out = path;
    const std::string word = "change", repl = voicePrefix(gender, _local_language);
    // The search goes on behind the inserted text, so a replacement is never scanned again.
    for (std::size_t at = out.find(word); at != std::string::npos; at = out.find(word, at + repl.size()))
        out.replace(at, word.size(), repl);
    playEffect(out);
}

void GameAudio::playChatEffect(int gender, bool dialect, int index) {
    playEffect("lomj/sound/" + voicePrefix(gender, dialect) + "_chat_" + std::to_string(index) + ".mp3");
}

}  // namespace lomj
