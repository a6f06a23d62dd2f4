#pragma once
// The hall's compact shop dialog: a wealth-pack tab and a diamond-pack tab
// with the player's balances. The hub opens it when the lobby asks for a
// recharge; the caller picks the tab with an entry function and adds it to a
// scene. Any module opens it by its module path.
#include <memory>

#include "hall/ui/DialogBase.h"

namespace engine {
class Node;
}

namespace hall {

class RechargeLayer : public DialogBase {
public:
    static constexpr const char* kModulePath = "hall.uibehave_3.ui.RechargeLayer";
    static constexpr const char* kLayout = "ui/ui_3/recharge_ui";
    enum class Tab { Wealth, Diamond };

    using DialogBase::DialogBase;
    // A new dialog on its wealth tab.
    static std::shared_ptr<RechargeLayer> create();
    // Opened by path with an optional entry name: "showWithRecharge" (the
    // default) or "showWithDiamond".
    static void registerScreen();

    void onCreate();
    void showWithRecharge() { selectTab(Tab::Wealth); }
    void showWithDiamond() { selectTab(Tab::Diamond); }
    Tab currentTab() const { return tab_; }
    std::string getKind() const override { return "RechargeLayer"; }

protected:
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onClose() override;

private:
    void selectTab(Tab tab);
    void bindControls();
    void showBalances();
    std::shared_ptr<engine::Node> find(const char* name) const;

    std::shared_ptr<engine::Node> root_;
    std::shared_ptr<engine::Node> panel_;
    Tab tab_ = Tab::Wealth;
    bool closing_ = false;
};

}  // namespace hall
