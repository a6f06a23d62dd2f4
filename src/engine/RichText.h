#pragma once
// A line (or block) of mixed text and pictures: the broadcast bar's
// scrolling message. Its size follows the engine's text width rule: by
// default the natural size of its elements on one line (line breaks
// aside); with a size of its own (ignoreContentAdaptWithSize(false)) the
// elements wrap at its width. Sizes are worked out by formatText(), which
// every change of the elements calls.
#include "engine/RichElement.h"
#include "engine/Widget.h"

#include <memory>
#include <vector>

namespace engine {

class RichText : public Widget {
public:
    static std::shared_ptr<RichText> create();
    RichText();
    std::string getKind() const override { return "RichText"; }
    // The texts of the elements, in order.
    std::string getDisplayText() const override;

    void pushBackElement(const std::shared_ptr<RichElement>& e);
    void insertElement(const std::shared_ptr<RichElement>& e, std::size_t index);
    void removeElement(std::size_t index);
    void removeElement(const std::shared_ptr<RichElement>& e);
    const std::vector<std::shared_ptr<RichElement>>& getElements() const { return elements_; }

    void ignoreContentAdaptWithSize(bool ignore) override;
    void setContentSize(const Size& s) override;
    // Lays the elements out and sets the content size.
    void formatText();
    // Number of lines after the last formatText().
    std::size_t getLineCount() const { return lines_; }

protected:
    std::shared_ptr<Node> createCloneInstance() const override { return std::make_shared<RichText>(); }
    void copyProperties(const Node& from) override;

private:
    std::vector<std::shared_ptr<RichElement>> elements_;
    float wrapWidth_ = 0;
    std::size_t lines_ = 1;
};

}  // namespace engine
