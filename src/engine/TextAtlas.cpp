/*
 * Sizes a glyph-strip label by multiplying its character count by the cell width; the text's
 * characters do not affect the height.
 */
#include "engine/TextAtlas.h"

#include "engine/TextMetrics.h"

namespace engine {

std::shared_ptr<TextAtlas> TextAtlas::create() { return std::make_shared<TextAtlas>(); }

std::shared_ptr<TextAtlas> TextAtlas::create(const std::string& text, const std::string& charMapFile, float itemWidth,
                                             float itemHeight, const std::string& startCharMap) {
    auto t = create();
    t->setProperty(text, charMapFile, itemWidth, itemHeight, startCharMap);
    return t;
}

TextAtlas::TextAtlas() { ignoreSize_ = true; }

void TextAtlas::setProperty(const std::string& text, const std::string& charMapFile, float itemWidth, float itemHeight,
                            const std::string& startCharMap) {
    // The cell size must be stored before setString, which computes the content size from it.
    charMap_ = charMapFile;
    itemWidth_ = itemWidth;
    itemHeight_ = itemHeight;
    startChar_ = startCharMap;
    setString(text);
}

void TextAtlas::setString(const std::string& text) {
    text_ = text;
    refreshSize();
}

// Counts characters, not bytes: "105" in cells of 12 x 20 gives 36 x 20. Empty text has zero width
// but keeps the cell height.
void TextAtlas::refreshSize() {
    setContentSize({itemWidth_ * static_cast<float>(TextMetrics::characterCount(text_)), itemHeight_});
}

void TextAtlas::copyProperties(const Node& from) {
    Widget::copyProperties(from);
    // Fields are assigned directly, so refreshSize does not run here. A source of another kind
    // passes on just what Widget copies.
    if (auto* t = dynamic_cast<const TextAtlas*>(&from)) {
        text_ = t->text_;
        charMap_ = t->charMap_;
        startChar_ = t->startChar_;
        itemWidth_ = t->itemWidth_;
        itemHeight_ = t->itemHeight_;
    }
}

}  // namespace engine
