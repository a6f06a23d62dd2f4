#pragma once
// A text input field with the phone's keyboard. There is no keyboard here:
// a keyboard session is driven through openKeyboard / insertText /
// deleteBackward / closeKeyboard (tests, and the console driver's `type`,
// which fills the box in one go). The box applies what the phone's keyboard
// would: characters the input mode's keyboard lacks are not typed, the
// capitalisation flags act on typed letters, and nothing is typed past the
// maximum length (counted in characters, not bytes).
//
// Events arrive in a phone's order: began when the keyboard opens, changed
// for each typed or deleted character, then ended and, when the return key
// closed the keyboard, returned.
#include "engine/Widget.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class TextField;

class EditBox : public Widget {
public:
    enum class InputMode { Any, EmailAddress, Numeric, PhoneNumber, Url, Decimal, SingleLine };
    enum class InputFlag {
        None,
        Password,
        Sensitive,
        InitialCapsWord,
        InitialCapsSentence,
        InitialCapsAllCharacters,
        LowercaseAllCharacters,
    };
    enum class KeyboardReturnType { Default, Done, Send, Search, Go, Next };
    enum class Event { Began, Changed, Ended, Returned };
    using Handler = std::function<void(Event, EditBox*)>;

    // Owners that prefer methods to one handler. Held weakly: a delegate
    // that is gone is not called.
    class Delegate {
    public:
        virtual ~Delegate() = default;
        virtual void editBoxEditingDidBegin(EditBox*) {}
        virtual void editBoxTextChanged(EditBox*, const std::string& /*text*/) {}
        virtual void editBoxEditingDidEnd(EditBox*) {}
        virtual void editBoxReturn(EditBox*) = 0;
    };

    // What a layout's placeholder text field hands over to the box made in
    // its place.
    struct PlaceholderLook {
        Size size;
        std::string placeholder;
        float fontSize = 0;
        Color3B textColor;
        Color3B placeholderColor;
    };

    static std::shared_ptr<EditBox> create(const Size& size, const std::string& backgroundImage = "");
    // A box in place of a layout field: the field's size and look as given,
    // its anchor, position, z order and name; it joins the field's parent
    // and the field is removed from it.
    static std::shared_ptr<EditBox> createInPlaceOf(const std::shared_ptr<Node>& field, const PlaceholderLook& look);
    // The same for a layout's text field, whose size, placeholder text, font
    // size and colours make the look.
    static std::shared_ptr<EditBox> createInPlaceOf(const std::shared_ptr<TextField>& field);
    EditBox();

    std::string getKind() const override { return "EditBox"; }
    // What the field shows: the text (masked for passwords), or the
    // placeholder while it is empty.
    std::string getDisplayText() const override;

    // --- content and look --------------------------------------------------
    // Set by code: cut to the maximum length; no events.
    void setText(const std::string& text);
    const std::string& getText() const { return text_; }
    void setPlaceHolder(const std::string& text) { placeholder_ = text; }
    const std::string& getPlaceHolder() const { return placeholder_; }
    void setFontName(const std::string& name) { fontName_ = name; }
    const std::string& getFontName() const { return fontName_; }
    void setFontSize(float size) { fontSize_ = size; }
    float getFontSize() const { return fontSize_; }
    void setFontColor(const Color3B& c) { fontColor_ = c; }
    const Color3B& getFontColor() const { return fontColor_; }
    void setPlaceholderFontSize(float size) { placeholderFontSize_ = size; }
    float getPlaceholderFontSize() const { return placeholderFontSize_; }
    void setPlaceholderFontColor(const Color3B& c) { placeholderColor_ = c; }
    const Color3B& getPlaceholderFontColor() const { return placeholderColor_; }
    const std::string& getBackgroundImage() const { return background_; }

    // 0 or less: no limit.
    void setMaxLength(int length);
    int getMaxLength() const { return maxLength_; }
    void setInputMode(InputMode m) { inputMode_ = m; }
    InputMode getInputMode() const { return inputMode_; }
    void setInputFlag(InputFlag f) { inputFlag_ = f; }
    InputFlag getInputFlag() const { return inputFlag_; }
    void setReturnType(KeyboardReturnType t) { returnType_ = t; }
    KeyboardReturnType getReturnType() const { return returnType_; }

    void setDelegate(const std::shared_ptr<Delegate>& d) { delegate_ = d; }
    void setEventHandler(Handler h) { handler_ = std::move(h); }

    // --- keyboard session --------------------------------------------------
    // Opens the keyboard (began); false when the box cannot take input
    // (hidden, disabled). Opening an open box does nothing. A tap on the
    // box opens it too.
    bool openKeyboard();
    bool isEditing() const { return editing_; }
    // Types characters; returns how many were typed.
    int insertText(std::string_view text);
    // Deletes the last character.
    void deleteBackward();
    // Closes the keyboard: ended, then returned when by the return key.
    void closeKeyboard(bool byReturnKey = true);
    // Fills the box as a player would: opens the keyboard, clears the text,
    // types `text`, presses return. False (and a log line) when the box
    // cannot take input.
    bool type(std::string_view text);

    // Number of characters (UTF-8 code points) in a text.
    static std::size_t characterCount(std::string_view text);

protected:
    void releaseUpEvent() override;
    std::shared_ptr<Node> createCloneInstance() const override { return std::make_shared<EditBox>(); }
    void copyProperties(const Node& from) override;

private:
    bool accepts(char32_t c) const;
    std::string applyCase(std::string ch);
    void fire(Event e);

    std::string text_;
    std::string placeholder_;
    std::string fontName_;
    float fontSize_ = 20;
    float placeholderFontSize_ = 20;
    Color3B fontColor_ = Color3B::white();
    Color3B placeholderColor_ = Color3B(128, 128, 128);
    std::string background_;
    int maxLength_ = 0;
    InputMode inputMode_ = InputMode::Any;
    InputFlag inputFlag_ = InputFlag::None;
    KeyboardReturnType returnType_ = KeyboardReturnType::Default;
    bool editing_ = false;
    std::weak_ptr<Delegate> delegate_;
    Handler handler_;
};

}  // namespace engine
