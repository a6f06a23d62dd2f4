/*
 * Plays a text input together with its keyboard. openKeyboard sets editing_, typing and deleting
 * work only while it is set, and closeKeyboard clears it; type runs the whole course in one call.
 * Each event goes through fire to the delegate and then to the handler, and either may close the
 * keyboard or drop the box. Lengths and deletions count UTF-8 characters, not bytes.
 * createInPlaceOf swaps a layout's field for a box with the same name, place and look.
 */
#include "engine/EditBox.h"

#include "engine/Log.h"
#include "engine/TextField.h"

#include <cctype>

namespace engine {


namespace {

// Length in bytes of the UTF-8 sequence starting with byte b (1 for stray
// continuation bytes, so every byte is consumed).
std::size_t sequenceLength(unsigned char b) {
    // Tested from the highest lead byte down, as each range includes the ones above it. A lead
    // byte of 0xC3 gives 2.
    if (b >= 0xF0) return 4;
    if (b >= 0xE0) return 3;
    if (b >= 0xC0) return 2;
    return 1;
}

// Splits a text into its characters (each a UTF-8 sequence).
std::vector<std::string> characters(std::string_view text) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size();) {
        // A sequence cut off by the end of the text yields the bytes that are left.
        std::size_t n = std::min(sequenceLength(static_cast<unsigned char>(text[i])), text.size() - i);
        out.emplace_back(text.substr(i, n));
        i += n;
    }
    return out;
}

constexpr const char* kMaskCharacter = "\u25CF";

}  // namespace

std::shared_ptr<EditBox> EditBox::create(const Size& size, const std::string& backgroundImage) {
    auto box = std::make_shared<EditBox>();
    box->setContentSize(size);
    box->background_ = backgroundImage;
    return box;
}

std::shared_ptr<EditBox> EditBox::createInPlaceOf(const std::shared_ptr<Node>& field, const PlaceholderLook& look) {
    auto box = create(look.size);
    box->setPlaceHolder(look.placeholder);
    box->setFontSize(look.fontSize);
    box->setPlaceholderFontSize(look.fontSize);
    box->setFontColor(look.textColor);
    box->setPlaceholderFontColor(look.placeholderColor);
    // Without a field the caller still gets a usable box with the given look, but without name or
    // parent.
    if (!field) {
        Log::line("EditBox: no placeholder field to take the place of");
        return box;
    }
    box->setName(field->getName());
    box->setAnchorPoint(field->getAnchorPoint());
    box->setPosition(field->getPosition());
    Node* parent = field->getParent();
    if (!parent) {
        Log::line("EditBox: placeholder field '" + field->getName() + "' has no parent; the box is not placed");
        return box;
    }
    // Parent and order are read before the removal, which takes the field out of its parent.
    // Removing first also means the two never share the name under one parent.
    int z = field->getLocalZOrder();
    field->removeFromParent();
    parent->addChild(box, z);
    return box;
}

std::shared_ptr<EditBox> EditBox::createInPlaceOf(const std::shared_ptr<TextField>& field) {
    if (!field) return createInPlaceOf(std::shared_ptr<Node>(), PlaceholderLook{});
    const Color4B& t = field->getTextColor();
    const Color4B& p = field->getPlaceHolderColor();
    // The box colours have no alpha, so that part of the field's colours is dropped.
    PlaceholderLook look{field->getContentSize(), field->getPlaceHolder(), field->getFontSize(),
                         Color3B(t.r, t.g, t.b), Color3B(p.r, p.g, p.b)};
    auto box = createInPlaceOf(std::static_pointer_cast<Node>(field), look);
    box->setFontName(field->getFontName());
    return box;
}

EditBox::EditBox() { setTouchEnabled(true); }

void EditBox::releaseUpEvent() {
    // The callbacks run by Widget may destroy the box, and the token shows that without touching
    // it.
    std::weak_ptr<void> token = getLifetimeToken();
    Widget::releaseUpEvent();
    if (!token.expired()) openKeyboard();
}

void EditBox::copyProperties(const Node& from) {
    Widget::copyProperties(from);
    auto* b = dynamic_cast<const EditBox*>(&from);
    if (!b) return;
    text_ = b->text_;
    placeholder_ = b->placeholder_;
    fontName_ = b->fontName_;
    fontSize_ = b->fontSize_;
    placeholderFontSize_ = b->placeholderFontSize_;
    fontColor_ = b->fontColor_;
    placeholderColor_ = b->placeholderColor_;
    background_ = b->background_;
    maxLength_ = b->maxLength_;
    inputMode_ = b->inputMode_;
    inputFlag_ = b->inputFlag_;
    returnType_ = b->returnType_;
}

std::size_t EditBox::characterCount(std::string_view text) { return characters(text).size(); }

std::string EditBox::getDisplayText() const {
    // The placeholder comes before the password test, so it is shown unmasked.
    if (text_.empty()) return placeholder_;
    if (inputFlag_ != InputFlag::Password) return text_;
    std::string masked;
    // One mark per character: a two-byte letter gives one mark, not two.
    for (std::size_t i = characterCount(text_); i > 0; --i) masked += kMaskCharacter;
    return masked;
}

void EditBox::setText(const std::string& text) {
    // Zero or a negative limit means no limit.
    if (maxLength_ <= 0) {
        text_ = text;
        return;
    }
    auto chars = characters(text);  // before clearing: text may be text_ itself
    text_.clear();
    for (std::size_t i = 0; i < chars.size() && i < static_cast<std::size_t>(maxLength_); ++i) text_ += chars[i];
}

void EditBox::setMaxLength(int length) {
    maxLength_ = length;
    // Sets the text to itself so that a text over the new limit is cut at once, without a Changed
    // event.
    setText(text_);
}

bool EditBox::accepts(char32_t c) const {
    bool digit = c >= '0' && c <= '9';
    switch (inputMode_) {
        case InputMode::Numeric: return digit;
        case InputMode::Decimal: return digit || c == '.';
        case InputMode::PhoneNumber: return digit || c == '+' || c == '*' || c == '#';
        case InputMode::Any: return true;
        // The other modes take everything but line breaks, which only Any lets through.
        default: return c != '\n' && c != '\r';
    }
}

std::string EditBox::applyCase(std::string ch) {
    // Only single-byte letters change case; other characters come back as they are.
    if (ch.size() != 1 || !std::isalpha(static_cast<unsigned char>(ch[0]))) return ch;
    char& c = ch[0];
    auto upper = [&] { c = static_cast<char>(std::toupper(static_cast<unsigned char>(c))); };
    std::size_t n = text_.size();
    // An empty text counts as following a space, so its first letter gets a capital.
    char prev = n ? text_[n - 1] : ' ';
    switch (inputFlag_) {
        case InputFlag::InitialCapsAllCharacters: upper(); break;
        case InputFlag::LowercaseAllCharacters: c = static_cast<char>(std::tolower(static_cast<unsigned char>(c))); break;
        case InputFlag::InitialCapsWord:
            if (prev == ' ' || prev == '\n') upper();
            break;
        case InputFlag::InitialCapsSentence: {
            // Looks back past blanks to the last real character. After "Hi. " a "t" becomes "T",
            // after "Hi, " it stays small.
            std::size_t i = text_.find_last_not_of(" \n");
            if (i == std::string::npos || text_[i] == '.' || text_[i] == '!' || text_[i] == '?') upper();
            break;
        }
        default: break;
    }
    return ch;
}

bool EditBox::openKeyboard() {
    // Already open counts as success and fires no second Began.
    if (editing_) return true;
    if (!isEnabledInTree() || !isVisibleInTree()) return false;
    // Set before the event, so a Began handler can already type or close the keyboard.
    editing_ = true;
    fire(Event::Began);
    return true;
}

int EditBox::insertText(std::string_view text) {
    if (!editing_) {
        Log::line("EditBox '" + getName() + "': typing with the keyboard closed ignored");
        return 0;
    }
    int typed = 0;
    for (auto& ch : characters(text)) {
        if (!editing_) break;  // a handler closed the keyboard
        char32_t first = static_cast<unsigned char>(ch[0]);
        // A longer character is passed as 0x80, which matches no digit or sign. The number modes
        // refuse it and the text modes accept it.
        if (!accepts(ch.size() == 1 ? first : 0x80)) {
            Log::line("EditBox '" + getName() + "': its keyboard has no '" + ch + "'");
            continue;
        }
        // Counted anew for each character, as a Changed handler may have set another text or
        // limit.
        if (maxLength_ > 0 && characterCount(text_) >= static_cast<std::size_t>(maxLength_)) break;
        text_ += applyCase(ch);
        ++typed;
        fire(Event::Changed);
    }
    return typed;
}

void EditBox::deleteBackward() {
    if (!editing_ || text_.empty()) return;
    auto chars = characters(text_);
    // Takes off all bytes of the last character, so no broken sequence stays behind.
    text_.resize(text_.size() - chars.back().size());
    fire(Event::Changed);
}

void EditBox::closeKeyboard(bool byReturnKey) {
    if (!editing_) return;
    // Cleared before the event, so a handler that closes the keyboard again finds nothing to do.
    editing_ = false;
    fire(Event::Ended);
    if (byReturnKey) fire(Event::Returned);
}

bool EditBox::type(std::string_view text) {
    if (!openKeyboard()) {
        Log::line("EditBox '" + getName() + "' takes no input now (hidden or disabled)");
        return false;
    }
    // Handlers may close the keyboard or drop the box; keep it alive.
    auto self = weak_from_this().lock();
    // The old text is replaced, not added to, and listeners see the empty text in between.
    if (!text_.empty()) {
        text_.clear();
        fire(Event::Changed);
    }
    insertText(text);
    closeKeyboard(true);
    // True means the keyboard opened; characters may still have been refused or cut by the limit.
    return true;
}

void EditBox::fire(Event e) {
    // Holds the box through both calls, so a delegate that drops it does not leave handler_
    // dangling.
    auto self = weak_from_this().lock();
    // A delegate that is gone is skipped, and the handler is still called.
    if (auto d = delegate_.lock()) {
        switch (e) {
            case Event::Began: d->editBoxEditingDidBegin(this); break;
            case Event::Changed: d->editBoxTextChanged(this, text_); break;
            case Event::Ended: d->editBoxEditingDidEnd(this); break;
            case Event::Returned: d->editBoxReturn(this); break;
        }
    }
    if (handler_) {
        // The copy stays valid if the handler replaces itself while running.
        auto h = handler_;
        h(e, this);
    }
}

}  // namespace engine
