/*
 * Turns a JSON list of reward records into pages of cells cloned from an example cell in the
 * layout. onCreate prepares the template, then showPage fills a page from next_ onward, has
 * layoutPage place it and starts a timer. The timer, a touch outside the panel and the back key
 * all lead to moveOn, which clears the scroll view for the next page or, at the end of the list,
 * sends the click event and removes the dialog. next_ only moves forward, and closed_ makes the
 * ending happen once.
 */
#include "hall/ui/ReceiveRewardsLayer.h"

#include <cmath>

#include "engine/CompositeActions.h"
#include "engine/Director.h"
#include "engine/ImageView.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/LayoutComponent.h"
#include "engine/LayoutLoader.h"
#include "engine/Log.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "engine/TextAtlas.h"
#include "engine/Timeline.h"
#include "engine/Touch.h"
#include "hall/HallGlobals.h"
#include "hall/ScreenRegistry.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/mgrs/HallEventType.h"

namespace hall {

namespace {
constexpr const char* kTimerKey = "receive_rewards_next";

// Gives the amount as text from a string or a number: 50 and 50.0 both become "50", 2.5 becomes
// "2.5". A missing field or another type gives "0".
std::string wealthOf(const nlohmann::json& record) {
    if (!record.contains("wealth")) return "0";
    const auto& w = record["wealth"];
    if (w.is_string()) return w.get<std::string>();
    if (w.is_number_integer()) return std::to_string(w.get<std::int64_t>());
    if (w.is_number()) {
        double d = w.get<double>();
        // Below 9e15 a whole double is exact (2^53 is about 9.007e15) and fits an int64, so the
        // cast loses nothing.
        if (d == std::floor(d) && std::abs(d) < 9e15) return std::to_string(static_cast<std::int64_t>(d));
        return w.dump();
    }
    return "0";
}
}  // namespace

std::shared_ptr<ReceiveRewardsLayer> ReceiveRewardsLayer::create(const nlohmann::json& rewards) {
    return DialogBase::create<ReceiveRewardsLayer>(std::nullopt, rewards);
}

void ReceiveRewardsLayer::registerScreen() {
    ScreenRegistry::instance().add(kModulePath, [](const HubArgs& args) -> std::shared_ptr<engine::Node> {
        return create(args.empty() ? nlohmann::json::array() : args[0].toJson());
    });
}

void ReceiveRewardsLayer::onCreate(const nlohmann::json& rewards) {
    // Null becomes an empty list: the timer still starts on an empty page, and moveOn then closes
    // the dialog.
    rewards_ = rewards.is_null() ? nlohmann::json::array() : rewards;
    root_ = engine::LayoutLoader::createNode(kLayout);
    if (!root_) {
        engine::Log::line("ReceiveRewardsLayer: layout missing, nothing shown");
        return;
    }
    auto win = engine::Director::getInstance()->getWinSize();
    root_->setContentSize(win);
    engine::LayoutComponent::doLayout(*root_);
    addChild(root_);
    panel_ = GameClientLibUtil::seekChildByName(root_, "receive_rewards_panel");
    scroll_ = std::dynamic_pointer_cast<engine::ScrollView>(GameClientLibUtil::seekChildByName(root_, "rewards_scrollview"));
    if (scroll_) {
        scroll_->adoptChildren();
        scroll_->setScrollBarEnabled(false);
        auto example = scroll_->getChildByName("example");
        if (example) {
            // The clone lives outside the scroll view, so removeAllChildren in moveOn cannot take
            // it; the example is removed so that layoutPage does not count it as a reward.
            template_ = example->clone();
            example->removeFromParent();
        }
    }
    showPage();
}

void ReceiveRewardsLayer::showPage() {
    // A value that is not an array returns before the timer starts, so the dialog then waits for a
    // touch outside the panel or the back key.
    if (!rewards_.is_array() || !scroll_ || !template_) return;
    // k is the place on the page, counted from 1, and next_ the index in the whole list: seven
    // records give pages of 3, 3 and 1.
    for (int k = 1; k <= kPerPage && next_ < rewards_.size(); ++k) {
        scroll_->addChild(makeCell(rewards_[next_], k));
        ++next_;
    }
    layoutPage();
    scheduleOnce([this](float) { moveOn(); }, kPageSeconds, kTimerKey);
}

std::shared_ptr<engine::Node> ReceiveRewardsLayer::makeCell(const nlohmann::json& record, int k) {
    auto cell = template_->clone();
    if (!record.is_object()) return cell;
    if (auto icon = std::dynamic_pointer_cast<engine::ImageView>(GameClientLibUtil::seekChildByName(cell, "wealth_img"))) {
        if (record.contains("img") && record["img"].is_string()) {
            icon->loadTexture(record["img"].get<std::string>());
            if (record.value("ignoreImg", false)) icon->ignoreContentAdaptWithSize(true);
        }
    }
    if (auto atlas = std::dynamic_pointer_cast<engine::TextAtlas>(GameClientLibUtil::seekChildByName(cell, "wealth_atlas")))
        atlas->setString("/" + wealthOf(record));
    if (auto name = std::dynamic_pointer_cast<engine::Text>(GameClientLibUtil::seekChildByName(cell, "rewards_name"))) {
        if (record.contains("name") && record["name"].is_string()) name->setString(record["name"].get<std::string>());
    }
    auto burst = engine::LayoutLoader::createNode(kBurst);
    auto timeline = burst ? engine::LayoutLoader::createTimeline(kBurst) : nullptr;
    // Scale 0 is set only together with the sequence that undoes it; without the burst animation
    // the cell shows at once at its own scale.
    if (burst && timeline) {
        auto size = cell->getContentSize();
        burst->setPosition(size.width / 2, size.height * 2 / 3);
        burst->setName("rewards_burst");
        cell->addChild(burst, -255);
        burst->runAction(timeline);
        timeline->gotoFrameAndPlay(0, false);
        cell->setScale(0);
        // Cells pop in one by one: the delays are 0, 0.3 and 0.6 s and the bounce takes 0.386 s,
        // so the third settles at about 0.99 s, within the 1.5 s page. Longer steps or more cells
        // must still fit in kPageSeconds.
        cell->runAction(engine::Sequence::create(
            engine::DelayTime::create(0.3 * (k - 1)), engine::ScaleTo::create(0.168, 1.3f),
            engine::ScaleTo::create(0.084, 0.9f), engine::ScaleTo::create(0.062, 1.04f),
            engine::ScaleTo::create(0.048, 0.98f), engine::ScaleTo::create(0.024, 1.0f)));
    }
    return cell;
}

void ReceiveRewardsLayer::layoutPage() {
    const auto& cells = scroll_->getChildren();
    float n = static_cast<float>(cells.size());
    float w = template_->getContentSize().width;
    float h = template_->getContentSize().height;
    float W = scroll_->getContentSize().width;
    float H = scroll_->getContentSize().height;
    if (n * w <= W) {
        // Centres the row with its gaps: for W = 1000, w = 200 and three cells x0 = floor((1000 -
        // 600 - 100) / 2) = 150, so the cells start at 150, 400 and 650.
        float x0 = std::floor((W - w * n - (n - 1) * kCellGap) / 2);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            cells[i]->setAnchorPoint({0, 0});
            cells[i]->setPosition(x0 + static_cast<float>(i) * (w + kCellGap), H - h * 0.5f);
        }
        scroll_->setTouchEnabled(false);
    } else {
        GameClientLibUtil::alignItemsWithAverage(scroll_.get(), template_.get(), "Vertically", 1);
    }
}

void ReceiveRewardsLayer::moveOn() {
    if (closed_) return;
    // Drops the pending timer when a touch or key came first, so the next page gets its full time.
    unschedule(kTimerKey);
    if (!rewards_.is_array() || next_ >= rewards_.size()) {
        // Set before the event goes out, so a handler that leads back into moveOn cannot send it
        // twice.
        closed_ = true;
        auto self = shared_from_this();  // kept through the hub call and the removal
        if (theHallEventMgr) theHallEventMgr->sendUiHandler(HallEventType::EVENT_RECEIVE_REWARD_BTN_CLICK, HubArgs{});
        removeFromParent();
        return;
    }
    scroll_->removeAllChildren();
    showPage();
}

void ReceiveRewardsLayer::onTouchEnded(engine::Touch* touch, engine::Event*) {
    if (!touch || !panel_) return;
    if (!panel_->getWorldBoundingBox().containsPoint(touch->getLocation())) moveOn();
}

void ReceiveRewardsLayer::onKeyBack(engine::Event* event) {
    if (event) event->stopPropagation();
    moveOn();
}

void ReceiveRewardsLayer::onEnter() {
    if (theAudioMgr) theAudioMgr->playMusic(AudioMgr::Sound::REWARDS);
}

void ReceiveRewardsLayer::onExit() {
    unschedule(kTimerKey);
    template_.reset();
}

}  // namespace hall
