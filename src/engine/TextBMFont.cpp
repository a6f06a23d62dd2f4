/*
 * Sizes a bitmap-font label with the shared text measure, from its string and nominal size; the
 * font file's path plays no part in the result.
 */
#include "engine/TextBMFont.h"

#include "engine/TextMetrics.h"

namespace engine {

std::shared_ptr<TextBMFont> TextBMFont::create() { return std::make_shared<TextBMFont>(); }

std::shared_ptr<TextBMFont> TextBMFont::create(const std::string& text, const std::string& fntFile) {
    auto t = create();
    t->setFntFile(fntFile);
    t->setString(text);
    return t;
}

TextBMFont::TextBMFont() { ignoreSize_ = true; }

void TextBMFont::setString(const std::string& text) {
    text_ = text;
    refreshSize();
}

void TextBMFont::setNominalFontSize(float size) {
    if (size > 0) fontSize_ = size;
    refreshSize();
}

// No width limit is passed, so lines break just at '\n': "ab\nc" at size 24 measures 24 x 48.
void TextBMFont::refreshSize() { setContentSize(TextMetrics::measure(text_, fontSize_)); }

void TextBMFont::copyProperties(const Node& from) {
    Widget::copyProperties(from);
    if (auto* t = dynamic_cast<const TextBMFont*>(&from)) {
        text_ = t->text_;
        fntFile_ = t->fntFile_;
        fontSize_ = t->fontSize_;
    }
}

}  // namespace engine
