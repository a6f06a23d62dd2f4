#include "engine/LoadingBar.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::shared_ptr<LoadingBar> LoadingBar::create() { return std::make_shared<LoadingBar>(); }

std::shared_ptr<LoadingBar> LoadingBar::create(const std::string& path, float percent) {
    auto b = create();
    b->loadTexture(path);
    b->setPercent(percent);
    return b;
}

LoadingBar::LoadingBar() { ignoreSize_ = true; }

void LoadingBar::setPercent(float percent) {
    if (std::isnan(percent)) percent = 0;
    percent_ = std::clamp(percent, 0.0f, 100.0f);
}

void LoadingBar::loadTexture(const std::string& path, TextureResType type) {
    file_ = path;
    if (auto s = pictureSize(path, type); s && ignoreSize_) setContentSize(*s);
}

void LoadingBar::copyProperties(const Node& from) {
    Widget::copyProperties(from);
    if (auto* b = dynamic_cast<const LoadingBar*>(&from)) {
        percent_ = b->percent_;
        direction_ = b->direction_;
        file_ = b->file_;
    }
}

}  // namespace engine
