#pragma once
// The reward pop-up: shows a list of reward records three at a time, moves
// on by itself after 1.5 s or at a touch outside its panel or the back key,
// and after the last page tells the screens waiting on it (hub id 22) and
// closes.
#include <memory>

#include <nlohmann/json.hpp>

#include "hall/ui/DialogBase.h"

namespace engine {
class ScrollView;
class Widget;
}  // namespace engine

namespace hall {

class ReceiveRewardsLayer : public DialogBase {
public:
    static constexpr const char* kLayout = "ui/ui_3/receive_rewards_layer";
    static constexpr const char* kModulePath = "hall.uibehave_3.ui.ReceiveRewardsLayer";
    static constexpr const char* kBurst = "animation/receive_rewards_animation_2";
    static constexpr double kPageSeconds = 1.5;
    static constexpr int kPerPage = 3;
    static constexpr float kCellGap = 50;

    using DialogBase::DialogBase;
    // Opens with the default dim; a missing or non-list value shows nothing.
    static std::shared_ptr<ReceiveRewardsLayer> create(const nlohmann::json& rewards);
    // Opens from (reward list); the opener adds the dialog.
    static void registerScreen();

    void onCreate(const nlohmann::json& rewards);
    std::string getKind() const override { return "ReceiveRewardsLayer"; }

    // Next page, or the end after the last one.
    void moveOn();
    std::size_t nextIndex() const { return next_; }
    engine::ScrollView* scrollView() const { return scroll_.get(); }

protected:
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onKeyBack(engine::Event* event) override;
    // Plays the rewards sound once.
    void onEnter() override;
    void onExit() override;

private:
    void showPage();
    std::shared_ptr<engine::Node> makeCell(const nlohmann::json& record, int k);
    void layoutPage();

    nlohmann::json rewards_ = nlohmann::json::array();
    std::size_t next_ = 0;
    bool closed_ = false;
    std::shared_ptr<engine::Node> root_;
    std::shared_ptr<engine::Node> panel_;
    std::shared_ptr<engine::ScrollView> scroll_;
    std::shared_ptr<engine::Node> template_;
};

}  // namespace hall
