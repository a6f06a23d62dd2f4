#pragma once
// Relative-layout settings of a node: docking to its parent's edges with
// margins, percent positions and sizes, stretching. Screens size a loaded
// root to the window, then lay it out again so that docked widgets follow.
#include "engine/Geometry.h"

#include <memory>

namespace engine {

class Node;

class LayoutComponent {
public:
    enum class HorizontalEdge { None, Left, Right, Center };
    enum class VerticalEdge { None, Bottom, Top, Center };

    // The node's component, made when it has none.
    static std::shared_ptr<LayoutComponent> bindLayoutComponent(Node& node);
    // Lays out every node of the subtree that has a component, parents first.
    static void doLayout(Node& root);
    // Places one node in its parent (nothing without a parent).
    void refreshLayout(Node& owner) const;

    HorizontalEdge getHorizontalEdge() const { return hEdge_; }
    void setHorizontalEdge(HorizontalEdge e) { hEdge_ = e; }
    VerticalEdge getVerticalEdge() const { return vEdge_; }
    void setVerticalEdge(VerticalEdge e) { vEdge_ = e; }
    float getLeftMargin() const { return left_; }
    void setLeftMargin(float m) { left_ = m; }
    float getRightMargin() const { return right_; }
    void setRightMargin(float m) { right_ = m; }
    float getTopMargin() const { return top_; }
    void setTopMargin(float m) { top_ = m; }
    float getBottomMargin() const { return bottom_; }
    void setBottomMargin(float m) { bottom_ = m; }
    bool isPositionPercentXEnabled() const { return usePercentX_; }
    void setPositionPercentXEnabled(bool on) { usePercentX_ = on; }
    float getPositionPercentX() const { return percentX_; }
    void setPositionPercentX(float p) { percentX_ = p; }
    bool isPositionPercentYEnabled() const { return usePercentY_; }
    void setPositionPercentYEnabled(bool on) { usePercentY_ = on; }
    float getPositionPercentY() const { return percentY_; }
    void setPositionPercentY(float p) { percentY_ = p; }
    bool isStretchWidthEnabled() const { return stretchW_; }
    void setStretchWidthEnabled(bool on) { stretchW_ = on; }
    bool isStretchHeightEnabled() const { return stretchH_; }
    void setStretchHeightEnabled(bool on) { stretchH_ = on; }
    bool isPercentWidthEnabled() const { return usePercentW_; }
    void setPercentWidthEnabled(bool on) { usePercentW_ = on; }
    float getPercentWidth() const { return percentW_; }
    void setPercentWidth(float p) { percentW_ = p; }
    bool isPercentHeightEnabled() const { return usePercentH_; }
    void setPercentHeightEnabled(bool on) { usePercentH_ = on; }
    float getPercentHeight() const { return percentH_; }
    void setPercentHeight(float p) { percentH_ = p; }

private:
    HorizontalEdge hEdge_ = HorizontalEdge::None;
    VerticalEdge vEdge_ = VerticalEdge::None;
    float left_ = 0, right_ = 0, top_ = 0, bottom_ = 0;
    bool usePercentX_ = false, usePercentY_ = false;
    float percentX_ = 0, percentY_ = 0;
    bool stretchW_ = false, stretchH_ = false;
    bool usePercentW_ = false, usePercentH_ = false;
    float percentW_ = 0, percentH_ = 0;
};

}  // namespace engine
