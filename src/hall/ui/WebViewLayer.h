#pragma once
// The hall's in-app browser: a full-window dialog with the page and a row of
// buttons (close, back, forward, reload or stop). The page exists on phones
// only; elsewhere the dialog shows its frame and closes as usual. Console
// lines and shared links name the page with its secret query values
// (session keys, tokens) masked.
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "hall/ui/DialogBase.h"

namespace engine {
class Button;
class WebView;
}  // namespace engine

namespace hall {

class WebViewLayer : public DialogBase {
public:
    static constexpr const char* kLayout = "ui/ui_3/webview_layer";
    static constexpr const char* kModulePath = "hall.uibehave_3.ui.WebViewLayer";

    using DialogBase::DialogBase;
    static std::shared_ptr<WebViewLayer> create();
    // Creates the dialog, fills the address's "$UserId$" / "$SessionKey$"
    // for the logged-in player, loads it and adds the dialog to `parent`
    // (the running scene when null).
    static std::shared_ptr<WebViewLayer> open(const std::string& url, engine::Node* parent = nullptr,
                                              std::optional<std::string> title = std::nullopt,
                                              std::optional<std::string> content = std::nullopt);
    // Opens from (url, title?, content?) with the address filled as open()
    // does; the opener adds the dialog.
    static void registerScreen();

    void onCreate();
    std::string getKind() const override { return "WebViewLayer"; }

    void loadURL(const std::optional<std::string>& url, std::optional<std::string> title = std::nullopt,
                 std::optional<std::string> content = std::nullopt);
    const std::optional<std::string>& url() const { return url_; }
    engine::WebView* webView() const { return web_.get(); }
    void onClose() override;

    // The share button's record: the configured share record for this page,
    // with the remembered title and content when given.
    nlohmann::json shareRecord() const;
    void sharePage();

protected:
    void onExit() override;

private:
    void onStartLoading(const std::string& url);
    void onFinished(const std::string& url);

    std::shared_ptr<engine::Node> root_;
    std::shared_ptr<engine::WebView> web_;
    std::shared_ptr<engine::Button> back_, forward_, reload_, stop_, share_;
    bool closed_ = false;
    std::optional<std::string> url_, title_, content_;
};

}  // namespace hall
