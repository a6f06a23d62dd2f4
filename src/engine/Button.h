#pragma once
// A push button: normal, pressed and disabled pictures, a title text, and the
// click callback of Widget. The picture shown follows the state: disabled
// when not enabled or not bright (and a disabled picture is set), pressed
// while a touch holds it, normal otherwise. It takes the size of its normal
// picture unless the layout gave it a size.
#include "engine/Widget.h"

namespace engine {

class Button : public Widget {
public:
    static std::shared_ptr<Button> create();
    static std::shared_ptr<Button> create(const std::string& normal, const std::string& pressed = "",
                                          const std::string& disabled = "",
                                          TextureResType type = TextureResType::LOCAL);
    Button();
    std::string getKind() const override { return "Button"; }
    std::string getDisplayText() const override { return title_; }

    void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                      TextureResType type = TextureResType::LOCAL);
    void loadTextureNormal(const std::string& path, TextureResType type = TextureResType::LOCAL);
    void loadTexturePressed(const std::string& path, TextureResType type = TextureResType::LOCAL);
    void loadTextureDisabled(const std::string& path, TextureResType type = TextureResType::LOCAL);
    const std::string& getNormalFile() const { return normal_; }
    const std::string& getPressedFile() const { return pressed_; }
    const std::string& getDisabledFile() const { return disabled_; }
    // The picture the button shows now.
    const std::string& getCurrentFile() const;

    void setTitleText(const std::string& text) { title_ = text; }
    const std::string& getTitleText() const { return title_; }
    void setTitleFontSize(float size) { titleSize_ = size; }
    float getTitleFontSize() const { return titleSize_; }
    void setTitleFontName(const std::string& name) { titleFont_ = name; }
    const std::string& getTitleFontName() const { return titleFont_; }
    void setTitleColor(const Color3B& c) { titleColor_ = c; }
    const Color3B& getTitleColor() const { return titleColor_; }
    void setPressedActionEnabled(bool on) { pressedAction_ = on; }
    bool isPressedActionEnabled() const { return pressedAction_; }
    void setScale9Enabled(bool on) { scale9_ = on; }
    bool isScale9Enabled() const { return scale9_; }
    void ignoreContentAdaptWithSize(bool ignore) override;

protected:
    std::shared_ptr<Node> createCloneInstance() const override { return std::make_shared<Button>(); }
    void copyProperties(const Node& from) override;

private:
    std::string normal_, pressed_, disabled_;
    std::optional<Size> normalSize_;
    std::string title_;
    std::string titleFont_;
    float titleSize_ = 20;
    Color3B titleColor_;
    bool pressedAction_ = false;
    bool scale9_ = false;
};

}  // namespace engine
