#pragma once
// Pages side by side, one shown at a time (the hall's ad pager). Pages take
// the view's size. The player swipes to the next or previous page (a drag
// of more than a fifth of the width turns, a shorter one springs back); the
// code turns pages with scrollToPage. Each turn ends in the turning event,
// after the current page index has changed.
#include "engine/ListView.h"

namespace engine {

class PageView : public ListView {
public:
    enum class EventType { Turning };
    using PageCallback = std::function<void(PageView*, EventType)>;

    static std::shared_ptr<PageView> create();
    PageView();
    std::string getKind() const override { return "PageView"; }

    void addPage(const Ptr& page);
    void insertPage(const Ptr& page, std::size_t index);
    void removePageAtIndex(std::size_t index);
    void removePage(const Ptr& page);
    void removeAllPages();
    const std::vector<Ptr>& getPages() const { return getItems(); }
    std::size_t getPageCount() const { return getItemCount(); }

    // -1 while there are no pages.
    long getCurrentPageIndex() const { return current_; }
    // Shows the page without a turning event.
    void setCurrentPageIndex(long index);
    // Turns to the page (clamped to the pages there are) and reports it.
    void scrollToPage(long index);

    void addPageEventListener(PageCallback cb) { pageCallback_ = std::move(cb); }
    void setContentSize(const Size& s) override;

protected:
    std::shared_ptr<Node> createCloneInstance() const override { return std::make_shared<PageView>(); }
    void cloneContentFrom(const ScrollView& from) override;
    void onTouchEndedAt() override;

private:
    void showPage(long index);
    void fitPages();

    long current_ = -1;
    PageCallback pageCallback_;
};

}  // namespace engine
