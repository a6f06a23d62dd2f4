/*
 * Holds a label's text, font and box, and derives the node's content size from them. Setters that
 * affect the measurement go through refreshSize, while the others just store their value.
 */
#pragma once
// A plain text node made in code (system-font labels), measured by the
// engine's text rule and wrapped to its dimensions when they are given.
#include "engine/Node.h"

namespace engine {

class Label : public Node {
public:
    static std::shared_ptr<Label> createWithSystemFont(const std::string& text, const std::string& font, float size,
                                                       const Size& dimensions = {});
    Label();
    std::string getKind() const override { return "Label"; }
    std::string getDisplayText() const override { return text_; }

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setSystemFontSize(float size);
    float getSystemFontSize() const { return fontSize_; }
    // Needs no refreshSize, since the measurement takes only the text, the size and the width.
    void setSystemFontName(const std::string& name) { fontName_ = name; }
    const std::string& getSystemFontName() const { return fontName_; }
    void setDimensions(float width, float height);
    Size getDimensions() const { return dimensions_; }
    void setTextColor(const Color4B& c) { textColor_ = c; }
    const Color4B& getTextColor() const { return textColor_; }
    int getStringNumLines() const;

protected:
    // Makes an empty label, which copyProperties can then fill.
    std::shared_ptr<Node> createCloneInstance() const override { return std::make_shared<Label>(); }
    void copyProperties(const Node& from) override;

private:
    void refreshSize();
    std::string text_;
    std::string fontName_;
    float fontSize_ = 20;
    // A side of 0 or less is not fixed and follows the measured text.
    Size dimensions_;
    Color4B textColor_{255, 255, 255, 255};
};

}  // namespace engine
