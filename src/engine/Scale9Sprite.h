#pragma once
// A nine-slice sprite: a picture stretched to a preferred size while its
// corners (outside the cap insets) keep their size. Headless, it records the
// insets and takes the preferred size as its content size.
#include "engine/Sprite.h"

namespace engine {

class Scale9Sprite : public Sprite {
public:
    static std::shared_ptr<Scale9Sprite> create(const std::string& path, const Rect& capInsets = {});
    static std::shared_ptr<Scale9Sprite> createWithSpriteFrameName(const std::string& name, const Rect& capInsets = {});
    std::string getKind() const override { return "Scale9Sprite"; }

    void setCapInsets(const Rect& insets) { capInsets_ = insets; }
    const Rect& getCapInsets() const { return capInsets_; }
    void setPreferredSize(const Size& size) { setContentSize(size); }
    Size getPreferredSize() const { return getContentSize(); }
    // The picture's own size (before stretching).
    const Size& getOriginalSize() const { return original_; }

protected:
    std::shared_ptr<Node> createCloneInstance() const override { return std::make_shared<Scale9Sprite>(); }
    void copyProperties(const Node& from) override;

private:
    Rect capInsets_;
    Size original_;
};

}  // namespace engine
