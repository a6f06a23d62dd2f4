#pragma once
// The native modal message box: a text with an OK button, or OK and Cancel,
// over a touch shield that covers the window. Closing it sets the result
// (MSGBOX_RESULT_OK 1 / MSGBOX_RESULT_CANCEL 2), calls the callback with the
// box, and removes the box. show() puts it on top of the running scene; a
// caller may also create one, init it and add it where it likes.
//
// Children by name: "MessageBoxLayer_shield" (swallows touches),
// "message_text", "ok_btn", "cancel_btn" (OK/Cancel boxes only).
#include "engine/Layer.h"

#include <functional>
#include <memory>
#include <string>

namespace native {

class MessageBoxLayer : public engine::Layer {
public:
    using Callback = std::function<void(MessageBoxLayer* box)>;
    // Above every screen and dialog of the hall and the game.
    static constexpr int kTopZOrder = 100000;

    static std::shared_ptr<MessageBoxLayer> create();
    // A box with the text on the running scene; null (and a log line) when
    // no scene runs. Style: MSGBOX_TYPE_OK or MSGBOX_TYPE_OK_CANCEL in the
    // low four bits; other bits are ignored.
    static std::shared_ptr<MessageBoxLayer> show(const std::string& text, int style = 1, Callback callback = {});

    void init(const std::string& text, int style, Callback callback);
    std::string getKind() const override { return "MessageBoxLayer"; }
    std::string getDisplayText() const override { return text_; }

    int getResult() const { return result_; }
    const std::string& getText() const { return text_; }
    int getStyle() const { return style_; }
    // As the buttons do: OK or Cancel (Cancel only on an OK/Cancel box).
    void close(int result);

private:
    std::string text_;
    int style_ = 1;
    int result_ = 0;
    bool closed_ = false;
    Callback callback_;
};

}  // namespace native
