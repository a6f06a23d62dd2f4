#pragma once
// Digits drawn from a glyph strip: every character is one cell of the strip
// (itemWidth x itemHeight), the strip starting at `startCharMap` (for
// example "." so that "." draws a plus and "/" a minus).
#include "engine/Widget.h"

namespace engine {

class TextAtlas : public Widget {
public:
    static std::shared_ptr<TextAtlas> create();
    static std::shared_ptr<TextAtlas> create(const std::string& text, const std::string& charMapFile, float itemWidth,
                                             float itemHeight, const std::string& startCharMap);
    TextAtlas();
    std::string getKind() const override { return "TextAtlas"; }
    std::string getDisplayText() const override { return text_; }

    void setProperty(const std::string& text, const std::string& charMapFile, float itemWidth, float itemHeight,
                     const std::string& startCharMap);
    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    const std::string& getCharMapFile() const { return charMap_; }
    const std::string& getStartCharMap() const { return startChar_; }
    float getItemWidth() const { return itemWidth_; }
    float getItemHeight() const { return itemHeight_; }

protected:
    std::shared_ptr<Node> createCloneInstance() const override { return std::make_shared<TextAtlas>(); }
    void copyProperties(const Node& from) override;

private:
    void refreshSize();
    std::string text_, charMap_, startChar_ = "0";
    float itemWidth_ = 0, itemHeight_ = 0;
};

}  // namespace engine
