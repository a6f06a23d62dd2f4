#pragma once
// The user agreement as a web page (on phones; elsewhere only its frame and
// buttons). Closing it in any way counts as agreeing: every way out tells
// the hub, and the login scene ticks its box.
#include <memory>
#include <string>

#include "hall/ui/DialogBase.h"

namespace engine {
class WebView;
}

namespace hall {

class AgreementLayer : public DialogBase {
public:
    static constexpr const char* kModulePath = "hall.uibehave_3.ui.AgreementLayer";
    static constexpr const char* kLayout = "ui/ui_3/user_agreement_layer";
    static constexpr const char* kPagePath = "/notice/userargeement_client.html";

    using DialogBase::DialogBase;
    static std::shared_ptr<AgreementLayer> create();
    static void registerScreen();

    void onCreate();
    std::string getKind() const override { return "AgreementLayer"; }

    // The agreement page below the configured web address.
    static std::string pageUrl();
    engine::WebView* webView() const { return web_.get(); }

    void onOk();
    void onClose() override;

protected:
    void onEnter() override;

private:
    void makeWebView();

    std::shared_ptr<engine::Node> root_;
    std::shared_ptr<engine::WebView> web_;
    bool closing_ = false;
};

}  // namespace hall
