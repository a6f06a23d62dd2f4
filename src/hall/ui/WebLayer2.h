#pragma once
// A frameless web dialog that sizes itself to its page: the frame grows or
// shrinks around the page area to the size asked for (or the "cx" / "cy"
// values of the page address), never beyond the window. A busy overlay
// covers the page frame until the first page has finished or failed; the
// page itself exists on phones only. Console lines mask secret query values.
#include <memory>
#include <optional>
#include <string>

#include "hall/ui/DialogBase.h"

namespace engine {
class WebView;
}  // namespace engine

namespace native {
class WaitingLayer;
}

namespace hall {

class WebLayer2 : public DialogBase {
public:
    static constexpr const char* kLayout = "ui/web_ui";
    static constexpr const char* kModulePath = "hall.uibehave_3.ui.WebLayer2";
    static constexpr int kZOrder = 1000;

    using DialogBase::DialogBase;
    static std::shared_ptr<WebLayer2> create();
    // Creates the dialog named `name`, sizes it, loads the url and adds it
    // to the running scene (when there is one) at z-order 1000.
    static std::shared_ptr<WebLayer2> show(const std::optional<std::string>& url, float width, float height,
                                           const std::string& name);
    // Opens through show (url, width, height, name); the dialog adds itself.
    static void registerScreen();

    void onCreate();
    std::string getKind() const override { return "WebLayer2"; }

    void loadURL(const std::optional<std::string>& url);
    // Resizes the frame so that the page area is about width x height; both
    // must be above 0, and a size that fills the window both ways is kept.
    void setWebSize(float width, float height);
    void onClose() override;

    engine::Node* frame() const { return frame_.get(); }
    engine::Node* pageArea() const { return pageArea_.get(); }
    engine::WebView* webView() const { return web_.get(); }
    bool isWaiting() const { return !waiting_.expired(); }

protected:
    void onExit() override;

private:
    void onPageDone(const std::string& url);
    void placeOverlay();

    std::shared_ptr<engine::Node> root_, frame_, pageFrame_, pageArea_;
    std::shared_ptr<engine::WebView> web_;
    std::weak_ptr<native::WaitingLayer> waiting_;
    bool closed_ = false;
};

}  // namespace hall
