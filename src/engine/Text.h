#pragma once
// A text label widget. Its natural size follows the engine's text measure
// (TextMetrics); with a text area (or a layout size that is not ignored) the
// text wraps at that width.
#include "engine/Widget.h"

namespace engine {

class Text : public Widget {
public:
    static std::shared_ptr<Text> create();
    static std::shared_ptr<Text> create(const std::string& text, const std::string& fontName, float fontSize);
    Text();
    std::string getKind() const override { return "Text"; }
    std::string getDisplayText() const override { return text_; }

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setFontSize(float size);
    float getFontSize() const { return fontSize_; }
    void setFontName(const std::string& name) { fontName_ = name; }
    const std::string& getFontName() const { return fontName_; }
    void setTextColor(const Color4B& c) { textColor_ = c; }
    const Color4B& getTextColor() const { return textColor_; }
    // Width 0: no wrapping; height 0: as many lines as needed.
    void setTextAreaSize(const Size& size);
    const Size& getTextAreaSize() const { return area_; }
    void setTextHorizontalAlignment(int a) { hAlign_ = a; }
    int getTextHorizontalAlignment() const { return hAlign_; }
    void setTextVerticalAlignment(int a) { vAlign_ = a; }
    int getTextVerticalAlignment() const { return vAlign_; }
    void ignoreContentAdaptWithSize(bool ignore) override;
    void setContentSize(const Size& s) override;

    // Measured size of the text as laid out (wrapped where it wraps).
    Size getAutoRenderSize() const;
    std::size_t getStringLength() const;
    int getLineCount() const;

protected:
    std::shared_ptr<Node> createCloneInstance() const override { return std::make_shared<Text>(); }
    void copyProperties(const Node& from) override;

private:
    float wrapWidth() const;
    void refreshSize();

    std::string text_;
    std::string fontName_;
    float fontSize_ = 20;
    Color4B textColor_{255, 255, 255, 255};
    Size area_;
    int hAlign_ = 0, vAlign_ = 0;
};

}  // namespace engine
