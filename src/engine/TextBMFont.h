#pragma once
// Text drawn with a bitmap font file. Measured like other text, at the
// font's nominal size (24 unless the layout says otherwise).
#include "engine/Widget.h"

namespace engine {

class TextBMFont : public Widget {
public:
    static std::shared_ptr<TextBMFont> create();
    static std::shared_ptr<TextBMFont> create(const std::string& text, const std::string& fntFile);
    TextBMFont();
    std::string getKind() const override { return "TextBMFont"; }
    std::string getDisplayText() const override { return text_; }

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setFntFile(const std::string& path) { fntFile_ = path; }
    const std::string& getFntFile() const { return fntFile_; }
    void setNominalFontSize(float size);
    float getNominalFontSize() const { return fontSize_; }

protected:
    std::shared_ptr<Node> createCloneInstance() const override { return std::make_shared<TextBMFont>(); }
    void copyProperties(const Node& from) override;

private:
    void refreshSize();
    std::string text_;
    std::string fntFile_;
    float fontSize_ = 24;
};

}  // namespace engine
