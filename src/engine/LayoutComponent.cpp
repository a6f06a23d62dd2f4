/*
 * Computes a node's size and position from its parent's content size. doLayout walks the tree from
 * the top, because a child's result depends on the size its parent has just been given.
 */
#include "engine/LayoutComponent.h"

#include "engine/Node.h"

namespace engine {

std::shared_ptr<LayoutComponent> LayoutComponent::bindLayoutComponent(Node& node) {
    if (!node.getLayoutComponent()) node.setLayoutComponent(std::make_shared<LayoutComponent>());
    return node.getLayoutComponent();
}

void LayoutComponent::doLayout(Node& root) {
    if (auto c = root.getLayoutComponent()) c->refreshLayout(root);
    // A copy of the list, so the loop does not depend on the original staying unchanged.
    auto kids = root.getChildren();
    for (auto& k : kids) doLayout(*k);
}

void LayoutComponent::refreshLayout(Node& owner) const {
    Node* parent = owner.getParent();
    if (!parent) return;
    Size ps = parent->getContentSize();
    Size s = owner.getContentSize();
    if (usePercentW_) s.width = percentW_ * ps.width;
    if (usePercentH_) s.height = percentH_ * ps.height;
    // Stretching overrides a percent size. Margins of 60 and 60 in a parent 100 wide would give
    // -20, which becomes 0 below.
    if (stretchW_) s.width = ps.width - left_ - right_;
    if (stretchH_) s.height = ps.height - top_ - bottom_;
    if (s.width < 0) s.width = 0;
    if (s.height < 0) s.height = 0;
    owner.setContentSize(s);

    // Position with the owner's scaled box, its anchor where the box says.
    Vec2 a = owner.getAnchorPoint();
    float w = s.width * owner.getScaleX(), h = s.height * owner.getScaleY();
    Vec2 p = owner.getPosition();
    // A percent position wins over the docked edge.
    if (usePercentX_) {
        p.x = percentX_ * ps.width;
    } else {
        switch (hEdge_) {
        case HorizontalEdge::Left: p.x = left_ + a.x * w; break;
        // Parent 800, margin 10, anchor 0.5 and width 100 give x = 740, so the box ends at 790.
        case HorizontalEdge::Right: p.x = ps.width - right_ - (1 - a.x) * w; break;
        case HorizontalEdge::Center: p.x = ps.width / 2 + (a.x - 0.5f) * w; break;
        case HorizontalEdge::None: break;
        }
    }
    if (usePercentY_) {
        p.y = percentY_ * ps.height;
    } else {
        switch (vEdge_) {
        case VerticalEdge::Bottom: p.y = bottom_ + a.y * h; break;
        case VerticalEdge::Top: p.y = ps.height - top_ - (1 - a.y) * h; break;
        case VerticalEdge::Center: p.y = ps.height / 2 + (a.y - 0.5f) * h; break;
        case VerticalEdge::None: break;
        }
    }
    owner.setPosition(p);
}

}  // namespace engine
