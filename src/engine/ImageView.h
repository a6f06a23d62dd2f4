#pragma once
// A picture widget: an image file or a cached frame. It keeps the picture's
// own size unless told to keep the size the layout gave it.
#include "engine/Widget.h"

namespace engine {

class ImageView : public Widget {
public:
    static std::shared_ptr<ImageView> create();
    static std::shared_ptr<ImageView> create(const std::string& path, TextureResType type = TextureResType::LOCAL);
    ImageView();
    std::string getKind() const override { return "ImageView"; }

    void loadTexture(const std::string& path, TextureResType type = TextureResType::LOCAL);
    const std::string& getRenderFile() const { return file_; }
    TextureResType getRenderFileType() const { return type_; }
    // Whether the picture file was found.
    bool hasPicture() const { return pictureSize_.has_value(); }
    void ignoreContentAdaptWithSize(bool ignore) override;
    void setScale9Enabled(bool on) { scale9_ = on; }
    bool isScale9Enabled() const { return scale9_; }
    void setCapInsets(const Rect& r) { capInsets_ = r; }
    const Rect& getCapInsets() const { return capInsets_; }

protected:
    std::shared_ptr<Node> createCloneInstance() const override { return std::make_shared<ImageView>(); }
    void copyProperties(const Node& from) override;

private:
    std::string file_;
    TextureResType type_ = TextureResType::LOCAL;
    std::optional<Size> pictureSize_;
    bool scale9_ = false;
    Rect capInsets_;
};

}  // namespace engine
