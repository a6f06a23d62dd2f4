#pragma once
// A slider: percent 0..max (100 by default). A touch sets the percent from
// where it lies along the bar, and each change reports ON_PERCENTAGE_CHANGED.
// setPercent reports nothing.
#include "engine/Widget.h"

namespace engine {

class Slider : public Widget {
public:
    enum class EventType { ON_PERCENTAGE_CHANGED, ON_SLIDEBALL_DOWN, ON_SLIDEBALL_UP, ON_SLIDEBALL_CANCEL };
    using Callback = std::function<void(Slider* sender, EventType type)>;

    static std::shared_ptr<Slider> create();
    Slider();
    std::string getKind() const override { return "Slider"; }

    int getPercent() const { return percent_; }
    void setPercent(int percent);
    int getMaxPercent() const { return max_; }
    void setMaxPercent(int max);
    void addEventListener(Callback cb) { callback_ = std::move(cb); }
    void loadBarTexture(const std::string& path, TextureResType = TextureResType::LOCAL) { bar_ = path; }
    void loadProgressBarTexture(const std::string& path, TextureResType = TextureResType::LOCAL) { progress_ = path; }
    void loadSlidBallTextures(const std::string& normal, const std::string& = "", const std::string& = "",
                              TextureResType = TextureResType::LOCAL) {
        ball_ = normal;
    }
    const std::string& getBarFile() const { return bar_; }

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;

protected:
    std::shared_ptr<Node> createCloneInstance() const override { return std::make_shared<Slider>(); }
    void copyProperties(const Node& from) override;

private:
    // Sets the percent from a world point; false when the slider went away.
    bool slideTo(const Vec2& worldPoint);

    int percent_ = 0;
    int max_ = 100;
    Callback callback_;
    std::string bar_, progress_, ball_;
};

}  // namespace engine
