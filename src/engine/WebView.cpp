/*
 * Carries each load through two queued main-thread turns: startLoad() posts the filter step, which
 * posts finishLoad(), and that asks the resolver and reports the result. Every start or stop
 * raises generation_, and a queued step whose number no longer matches drops out silently, so only
 * the newest request can finish. The history and its index change before the owner's callback
 * runs, so the callback sees the new page.
 */
#include "engine/WebView.h"

#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "engine/Platform.h"

namespace engine {


namespace {

// One slot for all views: a resolver stays in force until another is set.
WebView::Resolver& resolverSlot() {
    static WebView::Resolver resolver;
    return resolver;
}

}  // namespace

std::shared_ptr<WebView> WebView::create() { return std::make_shared<WebView>(); }

bool WebView::isSupported() {
    auto p = Platform::instance().getTargetPlatform();
    return p == TargetPlatform::Android || p == TargetPlatform::IPhone || p == TargetPlatform::IPad;
}

void WebView::setPageResolver(Resolver resolver) { resolverSlot() = std::move(resolver); }

// Runs fn on a later main-thread turn, only while this view still exists.
template <typename Fn>
void WebView::later(Fn fn) {
    // A weak reference, so queued work never prolongs the view's life; locking it then holds the
    // view while fn runs.
    std::weak_ptr<Node> weak = weak_from_this();
    MainThreadQueue::instance().post([weak, fn = std::move(fn)]() mutable {
        auto self = std::static_pointer_cast<WebView>(weak.lock());
        if (self) fn(*self);
    });
}

std::string WebView::getURL() const {
    return current_ >= 0 ? history_[static_cast<std::size_t>(current_)] : std::string();
}

void WebView::loadURL(const std::string& url) {
    if (closed_) return;
    // Noted before the filter runs, so refused addresses are listed too.
    requests_.push_back(url);
    startLoad(url, true);
}

void WebView::reload() {
    if (closed_ || current_ < 0) return;
    requests_.push_back(getURL());
    startLoad(getURL(), false);
}

void WebView::stopLoading() {
    // Turns any queued filter or finish step stale; neither callback is called for the stopped
    // load.
    ++generation_;
    loading_ = false;
}

void WebView::goBack() {
    if (closed_ || !canGoBack()) return;
    --current_;
    startLoad(getURL(), false);
}

void WebView::goForward() {
    if (closed_ || !canGoForward()) return;
    ++current_;
    startLoad(getURL(), false);
}

void WebView::startLoad(const std::string& url, bool pushHistory) {
    unsigned generation = ++generation_;
    later([generation, url, pushHistory](WebView& v) {
        if (generation != v.generation_ || v.closed_) return;
        if (v.shouldStart_) {
            // Called through a copy, since the filter may replace itself on the view while it
            // runs.
            auto cb = v.shouldStart_;
            if (!cb(&v, url)) {
                Log::line("WebView: loading of " + url + " refused by the page filter");
                return;
            }
        }
        if (generation != v.generation_) return;  // the filter stopped or started another load
        v.loading_ = true;
        v.later([generation, url, pushHistory](WebView& w) { w.finishLoad(generation, url, pushHistory); });
    });
}

void WebView::finishLoad(unsigned generation, const std::string& url, bool pushHistory) {
    if (generation != generation_ || closed_) return;
    loading_ = false;
    auto& resolver = resolverSlot();
    bool ok = !resolver || resolver(url);
    if (ok && pushHistory) {
        // Drops the forward entries first. With history A, B, C and current_ 0, loading D resizes
        // to 1, appends, and leaves A, D with current_ 1. At the first load current_ is -1, so the
        // resize is to 0.
        history_.resize(static_cast<std::size_t>(current_ + 1));
        history_.push_back(url);
        current_ = static_cast<long>(history_.size()) - 1;
    }
    auto cb = ok ? didFinish_ : didFail_;
    if (cb) cb(this, url);
}

void WebView::simulateJsCall(const std::string& url) {
    std::string prefix = scheme_ + "://";
    // The match is case-sensitive and includes "://"; with no scheme set every call is ignored.
    if (scheme_.empty() || url.compare(0, prefix.size(), prefix) != 0) {
        Log::line("WebView: page call '" + url + "' is not for the app's scheme; ignored");
        return;
    }
    if (jsCallback_) {
        auto cb = jsCallback_;
        cb(this, url);
    }
}

void WebView::close() {
    stopLoading();
    closed_ = true;
    // Comes last because leaving the parent may release the view's last owner.
    removeFromParent();
}

}  // namespace engine
