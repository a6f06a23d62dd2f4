/*
 * Holds an ordered list of shared elements and measures the block they fill. Inserting or removing
 * an element, or switching the size mode, ends in formatText(), which walks the list piece by
 * piece and stores the line count and content size.
 */
#include "engine/RichText.h"

#include "engine/TextMetrics.h"

#include <algorithm>

namespace engine {


std::shared_ptr<RichText> RichText::create() { return std::make_shared<RichText>(); }

RichText::RichText() { ignoreSize_ = true; }

std::string RichText::getDisplayText() const {
    std::string out;
    for (const auto& e : elements_) {
        if (e->kind() == RichElement::Kind::Text) out += e->text();
        if (e->kind() == RichElement::Kind::NewLine) out += '\n';
    }
    return out;
}

void RichText::pushBackElement(const std::shared_ptr<RichElement>& e) { insertElement(e, elements_.size()); }

void RichText::insertElement(const std::shared_ptr<RichElement>& e, std::size_t index) {
    if (!e) return;
    // An index past the end is clamped, so the element is appended.
    elements_.insert(elements_.begin() + static_cast<long>(std::min(index, elements_.size())), e);
    formatText();
}

void RichText::removeElement(std::size_t index) {
    if (index >= elements_.size()) return;
    elements_.erase(elements_.begin() + static_cast<long>(index));
    formatText();
}

void RichText::removeElement(const std::shared_ptr<RichElement>& e) {
    // Matches by pointer, not by content, and removes only the first occurrence.
    auto it = std::find(elements_.begin(), elements_.end(), e);
    if (it != elements_.end()) removeElement(static_cast<std::size_t>(it - elements_.begin()));
}

void RichText::ignoreContentAdaptWithSize(bool ignore) {
    Widget::ignoreContentAdaptWithSize(ignore);
    formatText();
}

void RichText::setContentSize(const Size& s) {
    // Remembers the requested width as the limit formatText() wraps at.
    wrapWidth_ = s.width;
    Widget::setContentSize(s);
}

void RichText::formatText() {
    const bool wrap = !ignoreSize_ && wrapWidth_ > 0;
    float lineWidth = 0, lineHeight = 0, widest = 0, height = 0;
    std::size_t lines = 1;
    // Closes the current line: its width competes for the widest and its height is added to the
    // total.
    auto newLine = [&] {
        widest = std::max(widest, lineWidth);
        height += lineHeight;
        lineWidth = lineHeight = 0;
        ++lines;
    };
    // Places one piece of the given size, starting a new line first when
    // wrapping and it would pass the width (a line keeps at least one piece).
    auto place = [&](float w, float h) {
        // With a width of 100 and pieces of 40, the third would reach 120 and starts a second
        // line.
        if (wrap && lineWidth > 0 && lineWidth + w > wrapWidth_) newLine();
        lineWidth += w;
        lineHeight = std::max(lineHeight, h);
    };
    for (const auto& e : elements_) {
        switch (e->kind()) {
            case RichElement::Kind::Text:
                for (char32_t c : TextMetrics::decode(e->text())) {
                    if (c == '\n') {
                        // Gives a blank line within a text the height of its font; a NewLine
                        // element adds no such height.
                        lineHeight = std::max(lineHeight, e->fontSize());
                        newLine();
                        continue;
                    }
                    place(TextMetrics::characterWidth(c, e->fontSize()), e->fontSize());
                }
                break;
            case RichElement::Kind::Image: {
                // A picture whose size cannot be found takes no room.
                Size s = pictureSize(e->filePath(), TextureResType::LOCAL).value_or(Size{});
                place(s.width, s.height);
                break;
            }
            case RichElement::Kind::NewLine: newLine(); break;
        }
    }
    // The last line has not been closed by newLine(), so it is counted in here.
    widest = std::max(widest, lineWidth);
    height += lineHeight;
    lines_ = lines;
    // Calls the base version directly: the override would overwrite wrapWidth_ with the measured
    // width.
    Widget::setContentSize({wrap ? wrapWidth_ : widest, height});
}

void RichText::copyProperties(const Node& from) {
    Widget::copyProperties(from);
    if (auto* r = dynamic_cast<const RichText*>(&from)) {
        // Copies the pointers, so the clone has its own list but shares the elements.
        elements_ = r->elements_;
        wrapWidth_ = r->wrapWidth_;
        lines_ = r->lines_;
    }
}

}  // namespace engine
