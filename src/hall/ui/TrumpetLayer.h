#pragma once
// The one-line broadcast bar of the hall scenes: hears the lobby's scroller
// messages through the hub, logs each in the session's broadcast log (read by
// the horn dialog) and scrolls them one after another through its panel.
// The log keeps only the latest entries so a long session stays bounded.
#include <deque>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/Layer.h"

namespace engine {
class Text;
}

namespace hall {

class TrumpetLayer : public engine::Layer {
public:
    static constexpr const char* kLayout = "ui/ui_3/trumpet_layer";
    static constexpr const char* kHornDialog = "hall.uibehave_3.ui.PlazaMeaasgeLayer";
    static constexpr float kWidthShare = 0.6457f;
    static constexpr std::size_t kMessageLogLimit = 100;
    static constexpr std::size_t kQueueLimit = 50;
    static constexpr double kRiseSeconds = 0.6;
    static constexpr double kPauseSeconds = 1.5;
    static constexpr float kScrollSpeed = 100;

    static std::shared_ptr<TrumpetLayer> create();
    std::string getKind() const override { return "TrumpetLayer"; }

    // A broadcast (type, flags, content) as the hub delivers it.
    void onPlazaMessage(int type, int flags, const std::string& content);
    bool isPlaying() const { return playing_; }
    std::size_t queued() const { return queue_.size(); }
    engine::Node* showPanel() const { return panel_.get(); }

    // Appends to the session's broadcast log, dropping the oldest past the limit.
    static void appendToLog(const nlohmann::json& entry);

protected:
    void onEnter() override;
    void onExit() override;

private:
    void build();
    void showNext(const std::shared_ptr<engine::Node>& previous);
    void openHornDialog();

    std::shared_ptr<engine::Node> root_;
    std::shared_ptr<engine::Node> panel_;
    std::shared_ptr<engine::Text> template_;
    std::deque<nlohmann::json> queue_;
    bool playing_ = false;
};

}  // namespace hall
