/*
 * Adds the spoken sounds to the plain effect player of AudioModule. The Sound paths are either
 * played as they stand or, where they contain "change", passed through playEffectWithGender to get
 * a voice. Tiles and claims use the stored dialect switch, while playChatEffect takes the dialect
 * from its caller.
 */
#pragma once
// The game's sounds: file names, and the spoken tiles, claims and quick
// phrases in a man's or a woman's voice, in Mandarin or in dialect.
#include <cstdint>
#include <memory>
#include <string>

#include "lomj/utils/AudioModule.h"

namespace lomj {

class GameAudio : public AudioModule {
public:
    // A path with "change" in it is a pattern for playEffectWithGender: "lomj/sound/change_hu.mp3"
    // becomes "lomj/sound/mandarin/man/m_hu.mp3" for a man without dialect.
    struct Sound {
        static constexpr const char* BG = "lomj/sound/bg.mp3";
        static constexpr const char* CardClick = "lomj/sound/card_click.mp3";
        static constexpr const char* CardOut = "lomj/sound/card_out.mp3";
        static constexpr const char* CatchCard = "lomj/sound/get_card.mp3";
        static constexpr const char* Click = "lomj/sound/click.mp3";
        static constexpr const char* DealCard = "lomj/sound/deal_card.mp3";
        static constexpr const char* Dice = "lomj/sound/dice.mp3";
        static constexpr const char* GameEnd = "lomj/sound/game_end.mp3";
        static constexpr const char* GameLose = "lomj/sound/game_lose.mp3";
        static constexpr const char* GameStart = "lomj/sound/game_start.mp3";
        static constexpr const char* GameWarn = "lomj/sound/game_warn.mp3";
        static constexpr const char* GameWin = "lomj/sound/game_win.mp3";
        static constexpr const char* Gang = "lomj/sound/change_gang.mp3";
        static constexpr const char* Hu = "lomj/sound/change_hu.mp3";
        static constexpr const char* HuCard = "lomj/sound/HuCard.mp3";
        static constexpr const char* JiuZiXi_Appear = "lomj/sound/jiuzixi_effectappear.mp3";
        static constexpr const char* JiuZiXi_MK = "lomj/sound/jiuzixi_markdown.mp3";
        static constexpr const char* Peng = "lomj/sound/change_peng.mp3";
        static constexpr const char* Ready = "lomj/sound/ready.mp3";
        static constexpr const char* Waring = "lomj/sound/waring.mp3";
        static constexpr const char* YongZi = "lomj/sound/yongziqueding.mp3";
        static constexpr const char* ZiMo = "lomj/sound/change_zimo.mp3";
    };
    // Any other value selects the woman's voice, including the 0 that _gender holds by default.
    static constexpr int GENDER_MALE = 1;

    // The run's sound module (kept on the run's app object).
    static std::shared_ptr<GameAudio> getInstance();

    // Also switches the phrase list the chat offers, so text and voices change language together.
    void setIsLocalLangugage(bool on) override;
    void playEffectWithCard(std::uint8_t tile, int gender);
    void playEffectWithGender(const std::string& path, int gender);
    // The index goes into the file name unchanged; the dialect is given because a phrase may
    // belong to the list that is not switched on.
    void playChatEffect(int gender, bool dialect, int index);

    // Language folder and voice part: "mandarin/man/m", "localism/woman/fw".
    static std::string voicePrefix(int gender, bool dialect);
    static std::string cardVoicePath(std::uint8_t tile, int gender, bool dialect);
};

}  // namespace lomj
