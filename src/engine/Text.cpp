/*
 * Keeps a label's size in step with its text: the setters that affect layout store their value and
 * call refreshSize, which measures through TextMetrics unless the widget has a fixed size.
 */
#include "engine/Text.h"

#include "engine/TextMetrics.h"

namespace engine {

std::shared_ptr<Text> Text::create() { return std::make_shared<Text>(); }

std::shared_ptr<Text> Text::create(const std::string& text, const std::string& fontName, float fontSize) {
    auto t = create();
    t->setFontName(fontName);
    t->setFontSize(fontSize);
    t->setString(text);
    return t;
}

Text::Text() {
    // Labels follow their content from the start; even an empty one is one line high, 20 at the
    // default font size.
    ignoreSize_ = true;
    refreshSize();
}

void Text::setString(const std::string& text) {
    text_ = text;
    refreshSize();
}

void Text::setFontSize(float size) {
    // Zero or negative sizes are ignored and the old size stays.
    fontSize_ = size > 0 ? size : fontSize_;
    refreshSize();
}

void Text::setTextAreaSize(const Size& size) {
    area_ = size;
    refreshSize();
}

void Text::ignoreContentAdaptWithSize(bool ignore) {
    Widget::ignoreContentAdaptWithSize(ignore);
    refreshSize();
}

void Text::setContentSize(const Size& s) {
    // A size given to a text that follows its content is not kept; the
    // text keeps its measured size.
    Node::setContentSize(s);
    if (ignoreSize_) refreshSize();
}

// The text area's width comes first, then the width of a fixed-size widget; 0 means no wrapping.
float Text::wrapWidth() const {
    if (area_.width > 0) return area_.width;
    if (!ignoreSize_) return getContentSize().width;
    return 0;
}

Size Text::getAutoRenderSize() const { return TextMetrics::measure(text_, fontSize_, wrapWidth()); }

std::size_t Text::getStringLength() const { return TextMetrics::characterCount(text_); }

int Text::getLineCount() const { return static_cast<int>(TextMetrics::wrap(text_, fontSize_, wrapWidth()).size()); }

// Positive area dimensions override the measured ones. At font size 20 and area width 40, "abcde"
// wraps after four characters and gives 40 x 40. Node::setContentSize is called directly because
// the override here would call back into this method.
void Text::refreshSize() {
    if (!ignoreSize_) return;
    Size s = getAutoRenderSize();
    if (area_.width > 0) s.width = area_.width;
    if (area_.height > 0) s.height = area_.height;
    Node::setContentSize(s);
}

void Text::copyProperties(const Node& from) {
    Widget::copyProperties(from);
    if (auto* t = dynamic_cast<const Text*>(&from)) {
        text_ = t->text_;
        fontName_ = t->fontName_;
        fontSize_ = t->fontSize_;
        textColor_ = t->textColor_;
        area_ = t->area_;
        hAlign_ = t->hAlign_;
        vAlign_ = t->vAlign_;
        // Takes over the finished size without measuring again.
        Node::setContentSize(t->getContentSize());
    }
}

}  // namespace engine
