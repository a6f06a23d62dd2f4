/*
 * Builds nine-slice sprites from a file or a sprite frame, noting the picture's size before
 * anything can stretch it.
 */
#include "engine/Scale9Sprite.h"

namespace engine {

std::shared_ptr<Scale9Sprite> Scale9Sprite::create(const std::string& path, const Rect& capInsets) {
    auto s = std::make_shared<Scale9Sprite>();
    s->setTexture(path);
    // Must follow the texture and precede setPreferredSize(), which replaces the content size;
    // read later, it would give the stretched size.
    s->original_ = s->getContentSize();
    s->capInsets_ = capInsets;
    return s;
}

std::shared_ptr<Scale9Sprite> Scale9Sprite::createWithSpriteFrameName(const std::string& name, const Rect& capInsets) {
    auto s = std::make_shared<Scale9Sprite>();
    s->setSpriteFrame(name);
    s->original_ = s->getContentSize();
    s->capInsets_ = capInsets;
    return s;
}

void Scale9Sprite::copyProperties(const Node& from) {
    Sprite::copyProperties(from);
    if (auto* s = dynamic_cast<const Scale9Sprite*>(&from)) {
        capInsets_ = s->capInsets_;
        original_ = s->original_;
    }
}

}  // namespace engine
