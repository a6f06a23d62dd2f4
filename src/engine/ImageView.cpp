/*
 * Keeps the picture's file, type and looked-up size together, and passes that size on to the
 * widget while ignoreSize_ is set. Both loading a picture and switching the flag on apply it.
 */
#include "engine/ImageView.h"

namespace engine {

std::shared_ptr<ImageView> ImageView::create() { return std::make_shared<ImageView>(); }

std::shared_ptr<ImageView> ImageView::create(const std::string& path, TextureResType type) {
    auto v = create();
    v->loadTexture(path, type);
    return v;
}

ImageView::ImageView() { ignoreSize_ = true; }

void ImageView::loadTexture(const std::string& path, TextureResType type) {
    file_ = path;
    type_ = type;
    pictureSize_ = pictureSize(path, type);
    // An unknown picture size leaves the content size as it was.
    if (ignoreSize_ && pictureSize_) setContentSize(*pictureSize_);
}

void ImageView::ignoreContentAdaptWithSize(bool ignore) {
    Widget::ignoreContentAdaptWithSize(ignore);
    if (ignore && pictureSize_) setContentSize(*pictureSize_);
}

void ImageView::copyProperties(const Node& from) {
    Widget::copyProperties(from);
    // Fields are copied directly, without another size lookup. A source of another kind gives only
    // its Widget part.
    if (auto* v = dynamic_cast<const ImageView*>(&from)) {
        file_ = v->file_;
        type_ = v->type_;
        pictureSize_ = v->pictureSize_;
        scale9_ = v->scale9_;
        capInsets_ = v->capInsets_;
    }
}

}  // namespace engine
