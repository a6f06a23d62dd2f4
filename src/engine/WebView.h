#pragma once
// An in-app web page. No page is fetched or drawn: the view records every
// address it is asked to load, runs the owner's should-start filter on it,
// keeps the back/forward history and reports finished or failed loads the
// way a phone's web view does, one frame apart and never inside the call
// (start on the next main-thread turn, finish on the one after). Whether a
// page loads is decided by a resolver tests can set (every page loads by
// default). The JavaScript bridge is stubs: evaluated scripts are recorded
// and a page's calls to the app's scheme can be simulated.
#include "engine/Widget.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class WebView : public Widget {
public:
    using ShouldStart = std::function<bool(WebView*, const std::string& url)>;
    using UrlCallback = std::function<void(WebView*, const std::string& url)>;
    using Resolver = std::function<bool(const std::string& url)>;

    static std::shared_ptr<WebView> create();
    std::string getKind() const override { return "WebView"; }

    // The phone platforms that have a web view: Android, iPhone and iPad.
    static bool isSupported();
    // Which addresses load (true) or fail (false); nullptr: all load.
    static void setPageResolver(Resolver resolver);

    void loadURL(const std::string& url);
    void reload();
    void stopLoading();
    bool canGoBack() const { return current_ > 0; }
    bool canGoForward() const { return current_ + 1 < static_cast<long>(history_.size()); }
    void goBack();
    void goForward();
    bool isLoading() const { return loading_; }
    // The page shown ("" before the first finished load).
    std::string getURL() const;
    // Every address asked for (loadURL and reload), in order.
    const std::vector<std::string>& loadRequests() const { return requests_; }

    void setScalesPageToFit(bool on) { scalesPageToFit_ = on; }
    bool getScalesPageToFit() const { return scalesPageToFit_; }

    void setOnShouldStartLoading(ShouldStart cb) { shouldStart_ = std::move(cb); }
    void setOnDidFinishLoading(UrlCallback cb) { didFinish_ = std::move(cb); }
    void setOnDidFailLoading(UrlCallback cb) { didFail_ = std::move(cb); }

    // --- JavaScript bridge stubs -------------------------------------------
    void setJavascriptInterfaceScheme(const std::string& scheme) { scheme_ = scheme; }
    void setOnJSCallback(UrlCallback cb) { jsCallback_ = std::move(cb); }
    void evaluateJS(const std::string& js) { scripts_.push_back(js); }
    const std::vector<std::string>& evaluatedScripts() const { return scripts_; }
    // The page calls "<scheme>://...": the JS callback hears it. Calls with
    // another scheme are ignored with a log line.
    void simulateJsCall(const std::string& url);

    // Stops loading and takes the view off the screen.
    void close();
    bool isClosed() const { return closed_; }

private:
    void startLoad(const std::string& url, bool pushHistory);
    void finishLoad(unsigned generation, const std::string& url, bool pushHistory);
    template <typename Fn>
    void later(Fn fn);

    std::vector<std::string> requests_;
    std::vector<std::string> history_;
    long current_ = -1;
    bool loading_ = false;
    unsigned generation_ = 0;
    bool scalesPageToFit_ = false;
    bool closed_ = false;
    std::string scheme_;
    std::vector<std::string> scripts_;
    ShouldStart shouldStart_;
    UrlCallback didFinish_, didFail_, jsCallback_;
};

}  // namespace engine
