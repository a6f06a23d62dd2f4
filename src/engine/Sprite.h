#pragma once
// A picture on screen. Nothing is drawn; the sprite records which image file
// or named frame it shows and takes its size from the picture. A missing
// image gives an empty sprite (and the cache's log line), never a null, so a
// screen built from layouts without their pictures still works.
#include "engine/Node.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture2D.h"

namespace engine {

class Sprite : public Node {
public:
    static std::shared_ptr<Sprite> create();
    static std::shared_ptr<Sprite> create(const std::string& path);
    static std::shared_ptr<Sprite> createWithTexture(std::shared_ptr<Texture2D> texture);
    static std::shared_ptr<Sprite> createWithSpriteFrame(std::shared_ptr<SpriteFrame> frame);
    static std::shared_ptr<Sprite> createWithSpriteFrameName(const std::string& name);
    Sprite();
    std::string getKind() const override { return "Sprite"; }

    // Shows a whole image file; false when it cannot be loaded.
    bool setTexture(const std::string& path);
    void setTexture(std::shared_ptr<Texture2D> texture);
    void setSpriteFrame(std::shared_ptr<SpriteFrame> frame);
    // A frame of the sprite-frame cache; false for an unknown name.
    bool setSpriteFrame(const std::string& frameName);

    // The image file shown ("" for pictures made from data).
    const std::string& getTexturePath() const { return texturePath_; }
    const std::string& getSpriteFrameName() const { return frameName_; }
    const std::shared_ptr<SpriteFrame>& getSpriteFrame() const { return frame_; }
    const std::shared_ptr<Texture2D>& getTexture() const { return texture_; }
    bool hasTexture() const { return texture_ != nullptr || frame_ != nullptr; }

    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }
    void setFlippedX(bool f) { flippedX_ = f; }
    void setFlippedY(bool f) { flippedY_ = f; }

protected:
    std::shared_ptr<Node> createCloneInstance() const override { return std::make_shared<Sprite>(); }
    void copyProperties(const Node& from) override;

private:
    std::string texturePath_;
    std::string frameName_;
    std::shared_ptr<Texture2D> texture_;
    std::shared_ptr<SpriteFrame> frame_;
    bool flippedX_ = false, flippedY_ = false;
};

}  // namespace engine
