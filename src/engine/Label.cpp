/*
 * Keeps a label's content size in step with its text: each change of text, font size or dimensions
 * made through a setter here ends in refreshSize, which measures again.
 */
#include "engine/Label.h"

#include "engine/TextMetrics.h"

namespace engine {

std::shared_ptr<Label> Label::createWithSystemFont(const std::string& text, const std::string& font, float size,
                                                   const Size& dimensions) {
    auto l = std::make_shared<Label>();
    l->fontName_ = font;
    // A size of 0 or less keeps the member default of 20. The fields are filled before setString,
    // which measures with all of them in place.
    l->fontSize_ = size > 0 ? size : l->fontSize_;
    l->dimensions_ = dimensions;
    l->setString(text);
    return l;
}

Label::Label() {
    setAnchorPoint({0.5f, 0.5f});
    refreshSize();
}

void Label::setString(const std::string& text) {
    text_ = text;
    refreshSize();
}

void Label::setSystemFontSize(float size) {
    if (size > 0) fontSize_ = size;
    refreshSize();
}

void Label::setDimensions(float width, float height) {
    dimensions_ = {width, height};
    refreshSize();
}

int Label::getStringNumLines() const {
    return static_cast<int>(TextMetrics::wrap(text_, fontSize_, dimensions_.width).size());
}

void Label::refreshSize() {
    Size s = TextMetrics::measure(text_, fontSize_, dimensions_.width);
    // A positive dimension replaces the measured one: {200, 0} gives a width of 200 and the height
    // measured for that width.
    if (dimensions_.width > 0) s.width = dimensions_.width;
    if (dimensions_.height > 0) s.height = dimensions_.height;
    setContentSize(s);
}

void Label::copyProperties(const Node& from) {
    Node::copyProperties(from);
    if (auto* l = dynamic_cast<const Label*>(&from)) {
        text_ = l->text_;
        fontName_ = l->fontName_;
        fontSize_ = l->fontSize_;
        dimensions_ = l->dimensions_;
        textColor_ = l->textColor_;
    }
}

}  // namespace engine
