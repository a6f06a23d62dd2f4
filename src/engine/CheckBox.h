/*
 * Adds a selected flag, one listener and five picture paths to the touch handling of Widget. Taps
 * arrive through the releaseUpEvent override, while code sets the flag directly. Cloning makes an
 * empty box with createCloneInstance and fills it through copyProperties.
 */
#pragma once
// A check box: a tap toggles it and reports SELECTED or UNSELECTED (after the
// touch callback, before the click callback). setSelected reports nothing.
#include "engine/Widget.h"

namespace engine {

class CheckBox : public Widget {
public:
    enum class EventType { SELECTED, UNSELECTED };
    using Callback = std::function<void(CheckBox* sender, EventType type)>;

    static std::shared_ptr<CheckBox> create();
    // The short form leaves the selected background and both disabled pictures empty.
    static std::shared_ptr<CheckBox> create(const std::string& background, const std::string& cross,
                                            TextureResType type = TextureResType::LOCAL);
    CheckBox();
    std::string getKind() const override { return "CheckBox"; }

    bool isSelected() const { return selected_; }
    void setSelected(bool on) { selected_ = on; }
    // There is one slot: a new listener replaces the former, and an empty function turns reporting
    // off.
    void addEventListener(Callback cb) { callback_ = std::move(cb); }
    void loadTextures(const std::string& background, const std::string& backgroundSelected, const std::string& cross,
                      const std::string& backgroundDisabled, const std::string& crossDisabled,
                      TextureResType type = TextureResType::LOCAL);
    const std::string& getBackgroundFile() const { return background_; }
    const std::string& getCrossFile() const { return cross_; }

protected:
    std::shared_ptr<Node> createCloneInstance() const override { return std::make_shared<CheckBox>(); }
    void copyProperties(const Node& from) override;
    // Replaces the release handling of Widget, so it has to fire the click callback itself.
    void releaseUpEvent() override;

private:
    bool selected_ = false;
    Callback callback_;
    std::string background_, backgroundSelected_, cross_, backgroundDisabled_, crossDisabled_;
};

}  // namespace engine
