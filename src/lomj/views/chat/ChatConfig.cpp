/*
 * Holds the phrase lists and emoji data of the chat and sorts a received line into voice, emoji,
 * phrase or plain text. The dialect switch only moves a pointer between two fixed lists, which
 * decides what CommonStr offers. classify ignores that switch and searches both lists, so a phrase
 * is recognised whichever language the receiver has on.
 */
#include "lomj/views/chat/ChatConfig.h"

#include <charconv>

#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/CompositeActions.h"
#include "engine/SpriteFrameCache.h"

namespace lomj::ChatConfig {
namespace {
// Points to one of the two static lists or is null; the lists live until the program ends, so it
// cannot dangle.
const std::vector<std::string>* current = nullptr;
}

const std::vector<std::string>& CommonStr_normal() {
    // The position in the list is the phrase's number, so reordering or inserting changes the
    // phraseIndex that classify gives.
    static const std::vector<std::string> list = {"快点吧，我等到花儿都谢了", "倒霉啊，打啥摸啥", "小胡怡情，大胡伤感情啊",
                                                  "你今天手气不错啊", "做人不要太贪心"};
    return list;
}

const std::vector<std::string>& CommonStr_local() {
    static const std::vector<std::string> list = {"搞快点，墨迹死了", "别急，等哈子，我看搞哪一张", "乖，牌好背哎",
                                                  "打发财好进牌", "哎，今个手气怪好滴", "哎，对的好，上对下自摸",
                                                  "搞么事哎，来打麻将"};
    return list;
}

const std::vector<std::string>& CommonStr() {
    static const std::vector<std::string> empty;
    return current ? *current : empty;
}

void useLocalPhrases(bool local) { current = local ? &CommonStr_local() : &CommonStr_normal(); }
void resetCommonStr() { current = nullptr; }

std::string getEmojiFrameName(int id) { return "lomj/images/emoji/face_" + std::to_string(id) + ".png"; }

const std::vector<EmojiRow>& EmojiStr() {
    static const std::vector<EmojiRow> rows = [] {
        std::vector<EmojiRow> out;
        // The ids have gaps, such as 3007 and 3008, and getEmojiCmd gives nothing for those.
        for (int id : {3001, 3002, 3003, 3004, 3005, 3006, 3009, 3010, 3011, 3012, 3013, 3015, 3017})
            out.push_back({"/xz", id});
        return out;
    }();
    return rows;
}

std::optional<std::string> getEmojiCmd(int id) {
    for (const auto& row : EmojiStr())
        if (row.id == id) return std::string(row.cmd);
    return std::nullopt;
}

std::shared_ptr<engine::Action> getEmojiSpriteAni(int id) {
    auto animation = engine::Animation::create({}, 0.1f);
    // For id 3001 the frames are "emoji/3001/10001.png" to "emoji/3001/10005.png"; at 0.1 s each,
    // one round takes half a second.
    for (int n = 1; n <= 5; ++n)
        animation->addSpriteFrame(engine::SpriteFrameCache::getInstance().getSpriteFrameByName(
            "emoji/" + std::to_string(id) + "/1000" + std::to_string(n) + ".png"));
    return engine::RepeatForever::create(engine::Animate::create(animation));
}

ChatLine classify(const std::string& line) {
    ChatLine out;
    // CommandVoice has to stay equal to VoiceModule::cmd, or the two would disagree on which lines
    // are voice messages.
    const std::string voice = CommandVoice, emoji = CommandEmoji;
    if (line.compare(0, voice.size(), voice) == 0) {
        out.kind = ChatLine::Kind::Voice;
        out.argument = line.substr(voice.size());
        return out;
    }
    if (line.compare(0, emoji.size(), emoji) == 0) {
        const std::string rest = line.substr(emoji.size());
        int n = 0;
        auto [ptr, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), n);
        // The number must fill the whole rest: "/emoji12" is emoji 12, while "/emoji", "/emoji5x",
        // "/emoji 5" and "/emoji31" stay text.
        if (!rest.empty() && ec == std::errc{} && ptr == rest.data() + rest.size() && n >= 1 && n <= kEmojiCount) {
            out.kind = ChatLine::Kind::Emoji;
            out.emojiId = n;
        }
        return out;
    }
    // The whole line must equal a phrase. The normal list is searched first, so it would win if
    // both held the same text.
    for (bool dialect : {false, true}) {
        const auto& list = dialect ? CommonStr_local() : CommonStr_normal();
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i] == line) {
                out.kind = ChatLine::Kind::Phrase;
                out.phraseIndex = int(i) + 1;
                out.dialect = dialect;
                return out;
            }
    }
    return out;
}

}  // namespace lomj::ChatConfig
