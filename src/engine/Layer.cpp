#include "engine/Layer.h"

#include "engine/Director.h"

namespace engine {

std::shared_ptr<Layer> Layer::create() { return std::make_shared<Layer>(); }

Layer::Layer() { setContentSize(Director::getInstance()->getWinSize()); }

}  // namespace engine
