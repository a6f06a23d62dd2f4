/*
 * Keeps equally sized pages side by side, with current_ as the index of the one in view and -1
 * when there are none. Changes to the pages, the size or the index settle current_ first and then
 * call showPage, which derives the container position from it. Turns are reported by scrollToPage
 * alone, whether code or the end of a touch calls it.
 */
#include "engine/PageView.h"

#include <algorithm>

namespace engine {


std::shared_ptr<PageView> PageView::create() { return std::make_shared<PageView>(); }

PageView::PageView() {
    setDirection(Direction::Horizontal);
    setScrollBarEnabled(false);
}

void PageView::fitPages() {
    for (auto& page : getItems()) page->setContentSize(getContentSize());
    refreshView();
}

void PageView::setContentSize(const Size& s) {
    ListView::setContentSize(s);
    fitPages();
    if (current_ >= 0) showPage(current_);
}

void PageView::cloneContentFrom(const ScrollView& from) {
    ListView::cloneContentFrom(from);
    if (auto* p = dynamic_cast<const PageView*>(&from)) {
        current_ = getItemCount() ? std::min(p->current_, static_cast<long>(getItemCount()) - 1) : -1;
        if (current_ >= 0) showPage(current_);
    }
}

void PageView::addPage(const Ptr& page) { insertPage(page, getItemCount()); }

void PageView::insertPage(const Ptr& page, std::size_t index) {
    if (!page) return;
    page->setContentSize(getContentSize());
    std::size_t before = getItemCount();
    insertCustomItem(page, index);
    if (getItemCount() == before) return;
    // An insertion at or before the current page pushes that page up by one, so the index follows:
    // with current 1, inserting at 1 gives 2 and the same page stays in view.
    if (current_ < 0) current_ = 0;
    else if (static_cast<long>(std::min(index, before)) <= current_ && before > 0) ++current_;
    showPage(current_);
}

void PageView::removePageAtIndex(std::size_t index) {
    if (index >= getItemCount()) return;
    removeItem(index);
    long count = static_cast<long>(getItemCount());
    // With three pages and current 2, removing page 0 or 2 gives 1; removing current page 1 keeps
    // the index, so the following page takes its place.
    if (count == 0) current_ = -1;
    else if (static_cast<long>(index) < current_ || current_ >= count) current_ = std::max(0L, current_ - 1);
    if (current_ >= 0) showPage(current_);
}

void PageView::removePage(const Ptr& page) {
    long i = getIndex(page.get());
    if (i >= 0) removePageAtIndex(static_cast<std::size_t>(i));
}

void PageView::removeAllPages() {
    removeAllItems();
    current_ = -1;
}

void PageView::showPage(long index) {
    float step = getContentSize().width + getItemsMargin();
    setInnerContainerPosition({-static_cast<float>(index) * step, 0});
}

void PageView::setCurrentPageIndex(long index) {
    if (getItemCount() == 0) return;
    current_ = std::clamp(index, 0L, static_cast<long>(getItemCount()) - 1);
    showPage(current_);
}

void PageView::scrollToPage(long index) {
    if (getItemCount() == 0) return;
    setCurrentPageIndex(index);
    if (pageCallback_) {
        // Keeps the view alive if the callback drops its last other owner; the copy below lets the
        // callback replace itself.
        auto self = weak_from_this().lock();
        auto cb = pageCallback_;
        cb(this, EventType::Turning);
    }
}

void PageView::onTouchEndedAt() {
    ListView::onTouchEndedAt();
    if (getItemCount() == 0) return;
    float step = getContentSize().width + getItemsMargin();
    // Distance dragged from the current page's resting place: at width 500, no margin and page 1,
    // a container at -650 gives -150, beyond the threshold of 100, so page 2 is next.
    float offset = getInnerContainerPosition().x + static_cast<float>(current_) * step;
    float threshold = getContentSize().width / 5;
    long target = current_;
    if (offset < -threshold) ++target;
    else if (offset > threshold) --target;
    // A short drag passes this check, so scrollToPage puts the page back and still sends the
    // turning event.
    if (offset == 0 && target == current_) return;  // a tap, not a swipe
    scrollToPage(target);
}

}  // namespace engine
