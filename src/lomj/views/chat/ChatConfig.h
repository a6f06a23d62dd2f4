#pragma once
// The table chat's data: quick phrases, the line prefixes and emoji image
// names, and the reading of a received line. Chat lines come from other
// players, so a line is only taken as an emoji or a voice message when its
// argument is one the game can use.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Geometry.h"

namespace engine {
class Action;
}

namespace lomj::ChatConfig {

inline constexpr const char* CommandVoice = "/voice";
inline constexpr const char* CommandEmoji = "/emoji";
inline constexpr int kEmojiCount = 30;

const std::vector<std::string>& CommonStr_normal();
const std::vector<std::string>& CommonStr_local();
// The phrases the chat panel offers: follows the dialect switch once the
// sound module has started; empty before.
const std::vector<std::string>& CommonStr();
void useLocalPhrases(bool local);
void resetCommonStr();

std::string getEmojiFrameName(int id);

// The animated emoji set (its picker is not offered): command and id rows,
// the command of an id (none for an unknown one), and the endless five-frame
// animation of an id from the loaded sprite sheets.
struct EmojiRow {
    const char* cmd;
    int id;
};
const std::vector<EmojiRow>& EmojiStr();
std::optional<std::string> getEmojiCmd(int id);
std::shared_ptr<engine::Action> getEmojiSpriteAni(int id);
inline constexpr engine::Size emojiSize{200, 200};

struct ChatLine {
    enum class Kind { Text, Emoji, Phrase, Voice };
    Kind kind = Kind::Text;
    int emojiId = 0;       // Emoji: 1 to 30
    int phraseIndex = 0;   // Phrase: counted from 1
    bool dialect = false;  // Phrase: of the dialect list
    std::string argument;  // Voice: the text after the prefix
};
// "/emoji" with a number of an existing emoji is an emoji; any other
// "/emoji" line is plain text. A "/voice" line is always a voice message
// (never shown); whether its address is played is the voice module's call.
ChatLine classify(const std::string& line);

}  // namespace lomj::ChatConfig
