#pragma once
// A progress bar showing percent 0..100 (clamped), filling from the left or
// from the right.
#include "engine/Widget.h"

namespace engine {

class LoadingBar : public Widget {
public:
    enum class Direction { LEFT, RIGHT };
    static std::shared_ptr<LoadingBar> create();
    static std::shared_ptr<LoadingBar> create(const std::string& path, float percent = 0);
    LoadingBar();
    std::string getKind() const override { return "LoadingBar"; }

    void setPercent(float percent);
    float getPercent() const { return percent_; }
    void setDirection(Direction d) { direction_ = d; }
    Direction getDirection() const { return direction_; }
    void loadTexture(const std::string& path, TextureResType type = TextureResType::LOCAL);
    const std::string& getTextureFile() const { return file_; }

protected:
    std::shared_ptr<Node> createCloneInstance() const override { return std::make_shared<LoadingBar>(); }
    void copyProperties(const Node& from) override;

private:
    float percent_ = 100;
    Direction direction_ = Direction::LEFT;
    std::string file_;
};

}  // namespace engine
