#include "engine/ListView.h"

#include "engine/Log.h"

#include <algorithm>

namespace engine {


std::shared_ptr<ListView> ListView::create() { return std::make_shared<ListView>(); }

ListView::ListView() = default;

void ListView::cloneContentFrom(const ScrollView& from) {
    auto* l = dynamic_cast<const ListView*>(&from);
    if (!l) return;
    model_ = l->model_;
    margin_ = l->margin_;
    gravity_ = l->gravity_;
    for (const auto& item : l->getItems())
        if (auto copy = item->clone()) pushBackCustomItem(copy);
    setInnerContainerPosition(l->getInnerContainerPosition());
}

Node::Ptr ListView::cloneModel() const {
    if (!model_) {
        Log::line("ListView: '" + getName() + "' has no item model; no default item added");
        return nullptr;
    }
    Ptr copy = model_->clone();
    if (!copy) Log::line("ListView: item model of '" + getName() + "' cannot be copied");
    return copy;
}

void ListView::pushBackDefaultItem() { insertDefaultItem(getItemCount()); }

void ListView::insertDefaultItem(std::size_t index) {
    if (Ptr item = cloneModel()) insertCustomItem(item, index);
}

void ListView::pushBackCustomItem(const Ptr& item) { insertCustomItem(item, getItemCount()); }

void ListView::insertCustomItem(const Ptr& item, std::size_t index) {
    if (!item) return;
    adopted();
    if (item->getParent()) {
        Log::line("ListView: item '" + item->getName() + "' already has a parent; not added");
        return;
    }
    index = std::min(index, items_.size());
    items_.insert(items_.begin() + static_cast<long>(index), item);
    ScrollView::addChild(item);
    layoutItems();
}

void ListView::removeItem(std::size_t index) {
    if (index >= getItemCount()) return;
    Ptr item = items_[index];
    items_.erase(items_.begin() + static_cast<long>(index));
    if (selected_ == static_cast<long>(index)) selected_ = -1;
    else if (selected_ > static_cast<long>(index)) --selected_;
    item->removeFromParent();
    layoutItems();
}

void ListView::removeLastItem() {
    if (getItemCount() > 0) removeItem(getItemCount() - 1);
}

void ListView::removeAllItems() {
    adopted();
    auto items = std::move(items_);
    items_.clear();
    selected_ = -1;
    for (auto& item : items) item->removeFromParent();
    layoutItems();
}

Node::Ptr ListView::getItem(std::size_t index) const {
    const auto& items = getItems();
    return index < items.size() ? items[index] : nullptr;
}

long ListView::getIndex(const Node* item) const {
    const auto& items = getItems();
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].get() == item) return static_cast<long>(i);
    return -1;
}

void ListView::setItemsMargin(float margin) {
    margin_ = margin;
    layoutItems();
}

void ListView::setGravity(Gravity g) {
    gravity_ = g;
    layoutItems();
}

void ListView::setDirection(Direction d) {
    ScrollView::setDirection(d);
    layoutItems();
}

void ListView::setContentSize(const Size& s) {
    ScrollView::setContentSize(s);
    layoutItems();
}

void ListView::layoutItems() {
    const Size view = getContentSize();
    const bool horizontal = getDirection() == Direction::Horizontal;
    float length = 0;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const Size& s = items_[i]->getContentSize();
        length += (horizontal ? s.width : s.height) + (i > 0 ? margin_ : 0);
    }
    setInnerContainerSize(horizontal ? Size{length, view.height} : Size{view.width, length});
    const Size inner = getInnerContainerSize();

    float along = 0;
    for (auto& item : items_) {
        const Size& s = item->getContentSize();
        const Vec2& a = item->getAnchorPoint();
        float x = 0, y = 0;
        if (horizontal) {
            x = along + a.x * s.width;
            switch (gravity_) {
                case Gravity::Bottom: y = a.y * s.height; break;
                case Gravity::CenterVertical: y = (inner.height - s.height) / 2 + a.y * s.height; break;
                default: y = inner.height - s.height + a.y * s.height; break;
            }
            along += s.width + margin_;
        } else {
            y = inner.height - along - s.height + a.y * s.height;
            switch (gravity_) {
                case Gravity::Right: x = inner.width - s.width + a.x * s.width; break;
                case Gravity::CenterHorizontal: x = (inner.width - s.width) / 2 + a.x * s.width; break;
                default: x = a.x * s.width; break;
            }
            along += s.height + margin_;
        }
        item->setPosition(x, y);
    }
}

void ListView::jumpToItem(std::size_t index, const Vec2& positionInView, const Vec2& itemAnchor) {
    Ptr item = getItem(index);
    if (!item) return;
    const Size view = getContentSize();
    const Size& s = item->getContentSize();
    const Vec2& a = item->getAnchorPoint();
    // The item's chosen point in inner-container space.
    Vec2 itemPoint{item->getPositionX() - a.x * s.width + itemAnchor.x * s.width,
                   item->getPositionY() - a.y * s.height + itemAnchor.y * s.height};
    Vec2 target{positionInView.x * view.width - itemPoint.x, positionInView.y * view.height - itemPoint.y};
    target.x = std::clamp(target.x, std::min(minX(), 0.0f), 0.0f);
    target.y = std::clamp(target.y, std::min(minY(), 0.0f), 0.0f);
    setInnerContainerPosition(target);
}

void ListView::onTouchBeganAt(const Vec2& worldPoint) {
    touchOnItem_ = false;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (items_[i]->isVisible() && items_[i]->getWorldBoundingBox().containsPoint(worldPoint)) {
            selected_ = static_cast<long>(i);
            touchOnItem_ = true;
            fireItemEvent(ItemEvent::SelectedItemStart);
            return;
        }
    }
}

void ListView::onTouchEndedAt() {
    if (!touchOnItem_) return;
    touchOnItem_ = false;
    fireItemEvent(ItemEvent::SelectedItemEnd);
}

void ListView::fireItemEvent(ItemEvent e) {
    if (!itemCallback_) return;
    auto self = weak_from_this().lock();
    auto cb = itemCallback_;
    cb(this, e);
}

}  // namespace engine
