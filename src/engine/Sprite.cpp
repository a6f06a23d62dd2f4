/*
 * Tracks what a sprite shows, whether a whole image file, a ready texture or a sheet frame, and
 * sizes the node to match. The factories make an empty sprite and pass the source to the matching
 * setter. The two texture setters drop the earlier frame and its name, so the getters do not mix
 * sources.
 */
#include "engine/Sprite.h"

#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::create() { return std::make_shared<Sprite>(); }

std::shared_ptr<Sprite> Sprite::create(const std::string& path) {
    auto s = create();
    // The result is ignored on purpose of the contract: a failed load still returns a sprite, and
    // hasTexture() tells the difference.
    s->setTexture(path);
    return s;
}

std::shared_ptr<Sprite> Sprite::createWithTexture(std::shared_ptr<Texture2D> texture) {
    auto s = create();
    s->setTexture(std::move(texture));
    return s;
}

std::shared_ptr<Sprite> Sprite::createWithSpriteFrame(std::shared_ptr<SpriteFrame> frame) {
    auto s = create();
    s->setSpriteFrame(std::move(frame));
    return s;
}

std::shared_ptr<Sprite> Sprite::createWithSpriteFrameName(const std::string& name) {
    auto s = create();
    s->setSpriteFrame(name);
    return s;
}

Sprite::Sprite() { setAnchorPoint({0.5f, 0.5f}); }

bool Sprite::setTexture(const std::string& path) {
    // The path is kept even when loading fails, so the sprite still tells which file was asked
    // for.
    texturePath_ = path;
    frameName_.clear();
    frame_.reset();
    texture_ = path.empty() ? nullptr : TextureCache::getInstance().addImage(path);
    // Without a texture the previous content size stays.
    if (texture_) setContentSize({float(texture_->pixelsWide()), float(texture_->pixelsHigh())});
    return texture_ != nullptr;
}

void Sprite::setTexture(std::shared_ptr<Texture2D> texture) {
    texture_ = std::move(texture);
    frame_.reset();
    frameName_.clear();
    texturePath_.clear();
    if (texture_) setContentSize({float(texture_->pixelsWide()), float(texture_->pixelsHigh())});
}

void Sprite::setSpriteFrame(std::shared_ptr<SpriteFrame> frame) {
    frame_ = std::move(frame);
    // A null frame clears only the frame; the texture, path and size stay as they were.
    if (!frame_) return;
    texturePath_ = frame_->texturePath();
    texture_ = frame_->texture();
    // Takes the frame's untrimmed size, not that of the sheet texture, which is usually far
    // larger.
    setContentSize({frame_->width(), frame_->height()});
}

bool Sprite::setSpriteFrame(const std::string& frameName) {
    // Recorded before the lookup, so an unknown name can still be read back while the picture
    // shown stays unchanged.
    frameName_ = frameName;
    auto frame = SpriteFrameCache::getInstance().getSpriteFrameByName(frameName);
    if (!frame) return false;
    setSpriteFrame(frame);
    frameName_ = frameName;
    return true;
}

void Sprite::copyProperties(const Node& from) {
    Node::copyProperties(from);
    if (auto* s = dynamic_cast<const Sprite*>(&from)) {
        // Textures and frames are copied as shared pointers, so a clone shows the same picture
        // data without loading it again.
        texturePath_ = s->texturePath_;
        frameName_ = s->frameName_;
        texture_ = s->texture_;
        frame_ = s->frame_;
        flippedX_ = s->flippedX_;
        flippedY_ = s->flippedY_;
    }
}

}  // namespace engine
