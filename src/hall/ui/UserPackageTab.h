#pragma once
// The package tab of the user centre: one grid list of the items the player
// owns, then the prizes won, fetched from the web API 20 to a page as the
// player scrolls to the bottom. Shows the selected entry's details, uses an
// item and claims a prize by its type (goods and phone credit need a bound
// mobile number first). Part of UserInfoLayer, which owns it, subscribes for
// it and closes when it asks.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/ScrollView.h"
#include "hall/common/HubArg.h"

namespace native {
struct ItemPrototype;
}

namespace hall {

class UserInfoLayer;

class UserPackageTab {
public:
    static constexpr int kPageSize = 20;
    static constexpr int kPerRow = 4;
    static constexpr const char* kItemIcon = "items/img/%03d.png";
    static constexpr const char* kDefaultIcon = "images/Package3/default.png";

    // A claim type with its own road; every other type is exchanged at once.
    static constexpr int kPrizeGoods = 0;
    static constexpr int kPrizePhoneCredit = 5;

    // One owned item listed.
    struct PackageInfo {
        int itemId = 0;
        std::int64_t itemNum = 0;          // the count shown
        std::int64_t itemTimeExpired = 0;  // Unix seconds, 0 = never
    };

    explicit UserPackageTab(UserInfoLayer& owner) : owner_(owner) {}
    UserPackageTab(const UserPackageTab&) = delete;
    UserPackageTab& operator=(const UserPackageTab&) = delete;

    // Finds the tab's widgets below the package panel.
    void bind(const std::shared_ptr<engine::Node>& panel);
    // Rebuilds the tab: owned items, then asks for prize page 1.
    void fill();

    // Hub answers, forwarded by the user centre.
    void onPrizeList(const HubArgs& args, bool furtherPage);
    void onPrizeDetail(const HubArgs& args);
    void onClaimClicked();
    void onClaimAnswer(const HubArgs& args);
    // The list's scroll events.
    void onListEvent(engine::ScrollView::EventType type);
    // The user centre leaves: a busy overlay this tab put up comes down
    // (its answer will reach nobody) and a claim waiting for a binding ends.
    void onOwnerExit();

    // --- state, for the console and tests ---------------------------------
    engine::ScrollView* list() const { return list_.get(); }
    const std::vector<PackageInfo>& packageInfoList() const { return packageInfoList_; }
    int itemCount() const { return itemCount_; }
    std::shared_ptr<engine::Node> selectedCell() const { return selectItem_.lock(); }
    const nlohmann::json& prizeItem() const { return prizeItem_; }
    std::optional<int> awardType() const { return awardType_; }
    bool fetchingPage() const { return requestPrizeList_ != 0; }
    bool claimWaitsForBinding() const { return waitingBinding_; }

private:
    std::shared_ptr<engine::Node> makeCell(const std::string& icon, std::int64_t count);
    void selectItem(const std::shared_ptr<const native::ItemPrototype>& proto, const PackageInfo& info,
                    const std::shared_ptr<engine::Node>& cell, bool tapped);
    void selectPrize(const nlohmann::json& entry, const std::string& icon, const std::shared_ptr<engine::Node>& cell,
                     bool tapped);
    void moveMark(const std::shared_ptr<engine::Node>& cell);
    void showTimeLine(std::int64_t expiry);
    void layoutCells();
    void onUse();
    void useItem();
    void claimByType();
    void onBindingDone();
    std::string prizeIcon(std::int64_t templateId) const;

    UserInfoLayer& owner_;
    std::shared_ptr<engine::ScrollView> list_;
    std::shared_ptr<engine::Node> template_;
    std::shared_ptr<engine::Node> details_;
    std::shared_ptr<engine::Node> tip_;
    std::vector<PackageInfo> packageInfoList_;
    int itemCount_ = 0;
    std::weak_ptr<engine::Node> selectItem_;
    std::shared_ptr<const native::ItemPrototype> selectItemInfo_;
    nlohmann::json prizeItem_;
    nlohmann::json prizeDetail_;
    std::optional<int> awardType_;
    int requestPrizeList_ = 0;
    bool expectingFirstPage_ = false;
    bool claimSent_ = false;
    bool waitingBinding_ = false;
    bool busyShown_ = false;
};

}  // namespace hall
