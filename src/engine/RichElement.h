/*
 * Describes one rich-text piece as a plain value object: a single class covers the three kinds,
 * and the factories fill in only the fields their kind uses. RichText reads kind() first and then
 * the matching fields.
 */
#pragma once
// One piece of a rich-text line: a run of text in its own colour and font
// size, a picture, or a line break.
#include "engine/Geometry.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

// There are no setters, so a piece held by several owners through shared_ptr keeps the same
// content for all of them.
class RichElement {
public:
    enum class Kind { Text, Image, NewLine };

    static std::shared_ptr<RichElement> createText(int tag, const Color3B& color, std::uint8_t opacity,
                                                   const std::string& text, const std::string& fontName,
                                                   float fontSize) {
        auto e = std::make_shared<RichElement>(Kind::Text, tag, color, opacity);
        e->text_ = text;
        e->fontName_ = fontName;
        e->fontSize_ = fontSize;
        return e;
    }
    static std::shared_ptr<RichElement> createImage(int tag, const Color3B& color, std::uint8_t opacity,
                                                    const std::string& filePath) {
        auto e = std::make_shared<RichElement>(Kind::Image, tag, color, opacity);
        e->filePath_ = filePath;
        return e;
    }
    // Colour and opacity are mere fillers here, as a break draws nothing.
    static std::shared_ptr<RichElement> createNewLine(int tag) {
        return std::make_shared<RichElement>(Kind::NewLine, tag, Color3B::white(), 255);
    }

    // Public because make_shared in the factories needs it; called directly, it leaves the texts
    // empty and the font size 0.
    RichElement(Kind kind, int tag, const Color3B& color, std::uint8_t opacity)
        : kind_(kind), tag_(tag), color_(color), opacity_(opacity) {}

    Kind kind() const { return kind_; }
    int tag() const { return tag_; }
    const Color3B& color() const { return color_; }
    std::uint8_t opacity() const { return opacity_; }
    const std::string& text() const { return text_; }
    const std::string& fontName() const { return fontName_; }
    float fontSize() const { return fontSize_; }
    const std::string& filePath() const { return filePath_; }

private:
    Kind kind_;
    int tag_;
    Color3B color_;
    std::uint8_t opacity_;
    // Text and font name are set for Text, the file path for Image; the rest stay empty.
    std::string text_, fontName_, filePath_;
    float fontSize_ = 0;
};

}  // namespace engine
