/*
 * Creates panels, sets their background picture and copies their settings from another panel.
 */
#include "engine/Layout.h"

namespace engine {

std::shared_ptr<Layout> Layout::create() { return std::make_shared<Layout>(); }

Layout::Layout() { setAnchorPoint({0, 0}); }

void Layout::setBackGroundImage(const std::string& path, TextureResType type) {
    bgImage_ = path;
    bgImageType_ = type;
}

void Layout::copyProperties(const Node& from) {
    Widget::copyProperties(from);
    // A source that is not a Layout gives only its Widget part. New fields must be added here to
    // be copied.
    if (auto* l = dynamic_cast<const Layout*>(&from)) {
        bgType_ = l->bgType_;
        bgColor_ = l->bgColor_;
        bgOpacity_ = l->bgOpacity_;
        bgImage_ = l->bgImage_;
        bgImageType_ = l->bgImageType_;
        clipping_ = l->clipping_;
        layoutType_ = l->layoutType_;
    }
}

}  // namespace engine
