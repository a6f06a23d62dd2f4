/*
 * Keeps three picture paths and works out the one to show from the widget state each time it is
 * asked, so a state change has no picture to swap. Only the normal picture is measured. Its size
 * is remembered, so it can be applied at loading or later, when size ignoring is switched on.
 */
#include "engine/Button.h"

namespace engine {

std::shared_ptr<Button> Button::create() { return std::make_shared<Button>(); }

std::shared_ptr<Button> Button::create(const std::string& normal, const std::string& pressed,
                                       const std::string& disabled, TextureResType type) {
    auto b = create();
    b->loadTextures(normal, pressed, disabled, type);
    return b;
}

Button::Button() {
    ignoreSize_ = true;
    setTouchEnabled(true);
}

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                          TextureResType type) {
    loadTextureNormal(normal, type);
    loadTexturePressed(pressed, type);
    loadTextureDisabled(disabled, type);
}

void Button::loadTextureNormal(const std::string& path, TextureResType type) {
    normal_ = path;
    // A picture without a known size empties normalSize_ but leaves the content size as it was.
    normalSize_ = pictureSize(path, type);
    if (ignoreSize_ && normalSize_) setContentSize(*normalSize_);
}

void Button::loadTexturePressed(const std::string& path, TextureResType) { pressed_ = path; }

void Button::loadTextureDisabled(const std::string& path, TextureResType) { disabled_ = path; }

const std::string& Button::getCurrentFile() const {
    // Without a disabled picture a disabled button falls through to the next tests, so it can
    // still show the pressed one.
    if ((!enabled_ || !bright_) && !disabled_.empty()) return disabled_;
    if (highlighted_ && !pressed_.empty()) return pressed_;
    return normal_;
}

void Button::ignoreContentAdaptWithSize(bool ignore) {
    Widget::ignoreContentAdaptWithSize(ignore);
    if (ignore && normalSize_) setContentSize(*normalSize_);
}

void Button::copyProperties(const Node& from) {
    Widget::copyProperties(from);
    if (auto* b = dynamic_cast<const Button*>(&from)) {
        normal_ = b->normal_;
        pressed_ = b->pressed_;
        disabled_ = b->disabled_;
        // Copied with the path, so a clone can return to its picture size without measuring again.
        normalSize_ = b->normalSize_;
        title_ = b->title_;
        titleFont_ = b->titleFont_;
        titleSize_ = b->titleSize_;
        titleColor_ = b->titleColor_;
        pressedAction_ = b->pressedAction_;
        scale9_ = b->scale9_;
    }
}

}  // namespace engine
