#pragma once
// A text input widget (layouts mostly use it as a placeholder that an edit
// box replaces). Typing goes through insertText / deleteBackward, which keep
// the maximum length in characters and report to the event listener.
#include "engine/Widget.h"

namespace engine {

class TextField : public Widget {
public:
    enum class EventType { ATTACH_WITH_IME, DETACH_WITH_IME, INSERT_TEXT, DELETE_BACKWARD };
    using Callback = std::function<void(TextField* sender, EventType type)>;

    static std::shared_ptr<TextField> create();
    static std::shared_ptr<TextField> create(const std::string& placeholder, const std::string& fontName,
                                             float fontSize);
    TextField();
    std::string getKind() const override { return "TextField"; }
    // The text as shown: masked when a password, the placeholder when empty.
    std::string getDisplayText() const override;

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setPlaceHolder(const std::string& text) { placeholder_ = text; }
    const std::string& getPlaceHolder() const { return placeholder_; }
    void setPlaceHolderColor(const Color4B& c) { placeholderColor_ = c; }
    const Color4B& getPlaceHolderColor() const { return placeholderColor_; }
    void setTextColor(const Color4B& c) { textColor_ = c; }
    const Color4B& getTextColor() const { return textColor_; }
    void setFontSize(float size) { fontSize_ = size; }
    float getFontSize() const { return fontSize_; }
    void setFontName(const std::string& name) { fontName_ = name; }
    const std::string& getFontName() const { return fontName_; }
    void setMaxLengthEnabled(bool on) { maxLengthEnabled_ = on; }
    bool isMaxLengthEnabled() const { return maxLengthEnabled_; }
    void setMaxLength(int n) { maxLength_ = n; }
    int getMaxLength() const { return maxLength_; }
    void setPasswordEnabled(bool on) { password_ = on; }
    bool isPasswordEnabled() const { return password_; }
    void setPasswordStyleText(const std::string& mask) { mask_ = mask; }
    void addEventListener(Callback cb) { callback_ = std::move(cb); }

    void attachWithIME();
    void detachWithIME();
    bool isAttachedWithIME() const { return attached_; }
    // Typed text, cut at the maximum length; false when nothing fitted.
    bool insertText(const std::string& text);
    void deleteBackward();

protected:
    std::shared_ptr<Node> createCloneInstance() const override { return std::make_shared<TextField>(); }
    void copyProperties(const Node& from) override;
    void releaseUpEvent() override;

private:
    void report(EventType type);
    std::string text_, placeholder_, fontName_, mask_ = "*";
    Color4B placeholderColor_{128, 128, 128, 255}, textColor_{255, 255, 255, 255};
    float fontSize_ = 20;
    bool maxLengthEnabled_ = false;
    int maxLength_ = 0;
    bool password_ = false;
    bool attached_ = false;
    Callback callback_;
};

}  // namespace engine
