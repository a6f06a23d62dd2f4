#pragma once
// A scroll view whose content is a row (or column) of items laid out one
// after another with a margin between them. Items are laid out again at once
// after every change, so positions are exact right after the call; like the
// engines, a change of the inner size shows the top (or left) again, and
// callers that want the end jump there afterwards.
#include "engine/ScrollView.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class ListView : public ScrollView {
public:
    // How items sit across the list: Left/Right/CenterHorizontal for a
    // vertical list, Top/Bottom/CenterVertical for a horizontal one; any
    // other choice puts them at the left (top).
    enum class Gravity { Left, Right, CenterHorizontal, Top, Bottom, CenterVertical };
    enum class ItemEvent { SelectedItemStart, SelectedItemEnd };
    using ItemCallback = std::function<void(ListView*, ItemEvent)>;

    static std::shared_ptr<ListView> create();
    ListView();
    std::string getKind() const override { return "ListView"; }

    // --- items -------------------------------------------------------------
    // The template of default items; kept outside the list.
    void setItemModel(const Ptr& model) { model_ = model; }
    const Ptr& getItemModel() const { return model_; }
    // Copies the model (nothing, with a log line, when there is none).
    void pushBackDefaultItem();
    void insertDefaultItem(std::size_t index);
    void pushBackCustomItem(const Ptr& item);
    // An index past the end appends.
    void insertCustomItem(const Ptr& item, std::size_t index);
    void removeItem(std::size_t index);
    void removeLastItem();
    void removeAllItems();
    Ptr getItem(std::size_t index) const;
    // Children a layout file gave the list are its first items, in order.
    const std::vector<Ptr>& getItems() const { return static_cast<const ListView*>(adopted())->items_; }
    std::size_t getItemCount() const { return getItems().size(); }
    // The item's index, or -1.
    long getIndex(const Node* item) const;

    void setItemsMargin(float margin);
    float getItemsMargin() const { return margin_; }
    void setGravity(Gravity g);
    Gravity getGravity() const { return gravity_; }
    void setDirection(Direction d);

    // Lays the items out again (after the caller resized some).
    void refreshView() { layoutItems(); }
    void setContentSize(const Size& s) override;

    // Moves the list so that the item's point itemAnchor (fractions of its
    // size) sits at the point positionInView (fractions of the view's size),
    // within the scroll bounds: (0, 0), (0, 0) puts the item's lower-left
    // corner at the list's lower-left corner.
    void jumpToItem(std::size_t index, const Vec2& positionInView, const Vec2& itemAnchor);

    // --- selection ---------------------------------------------------------
    // A touch that begins on an item selects it (start) and its end reports
    // the end.
    void addItemEventListener(ItemCallback cb) { itemCallback_ = std::move(cb); }
    long getCurSelectedIndex() const { return selected_; }

protected:
    void adoptChild(const Ptr& child) override { pushBackCustomItem(child); }
    std::shared_ptr<Node> createCloneInstance() const override { return std::make_shared<ListView>(); }
    void cloneContentFrom(const ScrollView& from) override;
    void onTouchBeganAt(const Vec2& worldPoint) override;
    void onTouchEndedAt() override;

private:
    void layoutItems();
    Ptr cloneModel() const;
    void fireItemEvent(ItemEvent e);

    std::vector<Ptr> items_;
    Ptr model_;
    float margin_ = 0;
    Gravity gravity_ = Gravity::CenterVertical;
    long selected_ = -1;
    bool touchOnItem_ = false;
    ItemCallback itemCallback_;
};

}  // namespace engine
