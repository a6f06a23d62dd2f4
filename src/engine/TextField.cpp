/*
 * Edits a text in whole characters and tells one listener about typing, deleting and input focus.
 * Text is decoded to code points, cut or shortened, then encoded again, so an edit cannot split a
 * multi-byte character.
 */
#include "engine/TextField.h"

#include "engine/TextMetrics.h"

namespace engine {

std::shared_ptr<TextField> TextField::create() { return std::make_shared<TextField>(); }

std::shared_ptr<TextField> TextField::create(const std::string& placeholder, const std::string& fontName,
                                             float fontSize) {
    auto t = create();
    t->setPlaceHolder(placeholder);
    t->setFontName(fontName);
    t->setFontSize(fontSize);
    return t;
}

TextField::TextField() { setTouchEnabled(true); }

std::string TextField::getDisplayText() const {
    // The placeholder is checked before the password flag, so it is shown unmasked. The mask is
    // repeated once per character, not per byte.
    if (text_.empty()) return placeholder_;
    if (!password_) return text_;
    std::string masked;
    for (std::size_t i = 0, n = TextMetrics::characterCount(text_); i < n; ++i) masked += mask_;
    return masked;
}

// Replaces the text without reporting an event. A negative maximum length means no limit.
void TextField::setString(const std::string& text) {
    text_.clear();
    auto chars = TextMetrics::decode(text);
    std::size_t keep = chars.size();
    if (maxLengthEnabled_ && maxLength_ >= 0 && keep > std::size_t(maxLength_)) keep = maxLength_;
    for (std::size_t i = 0; i < keep; ++i) text_ += TextMetrics::encode(chars[i]);
}

bool TextField::insertText(const std::string& text) {
    auto have = TextMetrics::characterCount(text_);
    auto chars = TextMetrics::decode(text);
    std::size_t room = chars.size();
    // The comparison guards the unsigned subtraction, since the text may already exceed a limit
    // set later. With a limit of 5 and 3 characters present, "abcd" adds "ab".
    if (maxLengthEnabled_ && maxLength_ >= 0) room = have >= std::size_t(maxLength_) ? 0 : maxLength_ - have;
    // Nothing fits, so the text is unchanged and the listener is not called.
    if (room == 0 && !chars.empty()) return false;
    for (std::size_t i = 0; i < chars.size() && i < room; ++i) text_ += TextMetrics::encode(chars[i]);
    report(EventType::INSERT_TEXT);
    return true;
}

void TextField::deleteBackward() {
    auto chars = TextMetrics::decode(text_);
    if (chars.empty()) return;
    chars.pop_back();
    text_.clear();
    for (char32_t c : chars) text_ += TextMetrics::encode(c);
    report(EventType::DELETE_BACKWARD);
}

void TextField::attachWithIME() {
    if (attached_) return;
    // Set before reporting, so the listener sees the new state and a nested call returns at once.
    attached_ = true;
    report(EventType::ATTACH_WITH_IME);
}

void TextField::detachWithIME() {
    if (!attached_) return;
    attached_ = false;
    report(EventType::DETACH_WITH_IME);
}

void TextField::report(EventType type) {
    if (callback_) {
        // The local copy keeps the running function alive if the listener installs another one. No
        // member is touched after the call.
        auto cb = callback_;
        cb(this, type);
    }
}

void TextField::releaseUpEvent() {
    // Taken before the base handling, after which this object may be gone; an expired token means
    // no member may be used.
    std::weak_ptr<void> token = getLifetimeToken();
    Widget::releaseUpEvent();
    if (!token.expired()) attachWithIME();
}

void TextField::copyProperties(const Node& from) {
    Widget::copyProperties(from);
    if (auto* t = dynamic_cast<const TextField*>(&from)) {
        text_ = t->text_;
        placeholder_ = t->placeholder_;
        fontName_ = t->fontName_;
        mask_ = t->mask_;
        placeholderColor_ = t->placeholderColor_;
        textColor_ = t->textColor_;
        fontSize_ = t->fontSize_;
        maxLengthEnabled_ = t->maxLengthEnabled_;
        maxLength_ = t->maxLength_;
        password_ = t->password_;
        // The copy reports to the same listener with itself as sender. The attached state is not
        // copied.
        callback_ = t->callback_;
    }
}

}  // namespace engine
