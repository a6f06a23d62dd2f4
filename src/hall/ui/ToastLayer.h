#pragma once
// A short message that slides down from the top edge of the screen, stays a
// few seconds and slides back. One instance per message; the text showing is
// remembered in the session store so that asking again for the same text
// while it shows adds no second toast.
#include <optional>
#include <string>

#include "engine/Layer.h"

namespace hall {

class ToastLayer : public engine::Layer {
public:
    static constexpr double kDefaultSeconds = 3;
    static constexpr float kFontSize = 28;
    static constexpr const char* kBackground = "images/Common3/img_exit_hosting.png";

    // Shows the text on the running scene; ignored when it equals the text showing.
    static void show(const std::optional<std::string>& text, double seconds = kDefaultSeconds);

    ToastLayer() = default;
    ~ToastLayer() override;
    std::string getKind() const override { return "ToastLayer"; }
    const std::string& text() const { return text_; }
    float boxWidth() const { return boxWidth_; }
    float textHeight() const { return textHeight_; }

private:
    void build(const std::string& text);

    std::string text_;
    float boxWidth_ = 0;
    float textHeight_ = 0;
    bool finished_ = false;
};

}  // namespace hall
