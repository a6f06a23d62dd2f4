#pragma once
// A panel: a container widget with an optional background colour or picture
// and optional clipping (touches outside a clipping panel reach none of its
// descendants). Touch is off unless the layout turns it on.
#include "engine/Widget.h"

namespace engine {

class Layout : public Widget {
public:
    enum class BackGroundColorType { NONE, SOLID, GRADIENT };
    enum class Type { ABSOLUTE, VERTICAL, HORIZONTAL, RELATIVE };

    static std::shared_ptr<Layout> create();
    Layout();
    std::string getKind() const override { return "Panel"; }

    void setBackGroundColorType(BackGroundColorType t) { bgType_ = t; }
    BackGroundColorType getBackGroundColorType() const { return bgType_; }
    void setBackGroundColor(const Color3B& c) { bgColor_ = c; }
    const Color3B& getBackGroundColor() const { return bgColor_; }
    void setBackGroundColorOpacity(std::uint8_t o) { bgOpacity_ = o; }
    std::uint8_t getBackGroundColorOpacity() const { return bgOpacity_; }
    void setBackGroundImage(const std::string& path, TextureResType type = TextureResType::LOCAL);
    const std::string& getBackGroundImageFile() const { return bgImage_; }
    void setClippingEnabled(bool on) { clipping_ = on; }
    bool isClippingEnabled() const override { return clipping_; }
    void setLayoutType(Type t) { layoutType_ = t; }
    Type getLayoutType() const { return layoutType_; }

protected:
    std::shared_ptr<Node> createCloneInstance() const override { return std::make_shared<Layout>(); }
    void copyProperties(const Node& from) override;

private:
    BackGroundColorType bgType_ = BackGroundColorType::NONE;
    Color3B bgColor_;
    std::uint8_t bgOpacity_ = 255;
    std::string bgImage_;
    TextureResType bgImageType_ = TextureResType::LOCAL;
    bool clipping_ = false;
    Type layoutType_ = Type::ABSOLUTE;
};

}  // namespace engine
