/*
 * Fills a grid with the items the player owns, appends won prizes page by page, and carries out
 * the use or claim of the selected entry. fill() resets the state, lists the items from memory and
 * requests prize page 1; onPrizeList() adds the cells of each answer, and reaching the bottom of
 * the list requests the next page. selectItemInfo_ tells the two kinds of entry apart: it is set
 * while an item is selected and empty for a prize, whose details arrive later in onPrizeDetail().
 * That answer also sets awardType_, without which no claim starts. The page indexes live in
 * theHallDataMgr, and bind() has to run before fill(), or there is no list or cell template to
 * work with.
 */
#include "hall/ui/UserPackageTab.h"

#include <cstdio>

#include "engine/Button.h"
#include "engine/FileUtils.h"
#include "engine/ImageView.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/TextAtlas.h"
#include "engine/WallClock.h"
#include "hall/HallGlobals.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/AnalyticsEventIds.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/HallConstants.h"
#include "hall/core/TazuApiRequest.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/mgrs/HallEventType.h"
#include "hall/ui/DialogBase.h"
#include "hall/ui/ToastLayer.h"
#include "hall/ui/UserInfoLayer.h"
#include "native/ItemPrototype.h"
#include "native/Myself.h"
#include "native/NativeGlobals.h"
#include "native/ObjectMgr.h"
#include "native/PlazaController.h"
#include "native/WaitingLayer.h"

namespace hall {

namespace {

using json = nlohmann::json;

// openScreen() looks a screen up by these exact strings, so an odd spelling such as "Meaasge" has
// to match the path the screen is registered under.
constexpr const char* kPlazaMessageLayer = "hall.uibehave_3.ui.PlazaMeaasgeLayer";
constexpr const char* kRenameLayer = "hall.uibehave_3.ui.RenameLayer";
constexpr const char* kBindMobileLayer = "hall.uibehave_3.ui.BindMobileLayer";
constexpr const char* kPrizeDetailLayer = "hall.uibehave_3.ui.PrizeDetailLayer";
constexpr const char* kAddresseeInfoLayer = "hall.uibehave_3.ui.AddresseeInfoLayer";
constexpr const char* kBindTipLayer = "hall.uibehave_3.ui.BindTipLayer";

void playClick() {
    if (theAudioMgr) theAudioMgr->playClick();
}

std::shared_ptr<engine::Node> childOf(const std::shared_ptr<engine::Node>& root, const char* name) {
    return root ? GameClientLibUtil::seekChildByName(root, name) : nullptr;
}

// Texts and atlas numbers take the same strings.
void setText(const std::shared_ptr<engine::Node>& node, const std::string& text) {
    // A null node fails both casts, so a widget missing from the layout is passed over silently.
    if (auto t = std::dynamic_pointer_cast<engine::Text>(node)) t->setString(text);
    else if (auto a = std::dynamic_pointer_cast<engine::TextAtlas>(node)) a->setString(text);
}

void setVisible(const std::shared_ptr<engine::Node>& node, bool on) {
    if (node) node->setVisible(on);
}

// Reads a whole number from a field that may hold a number or text: 12 and "12" give 12, 3.9 is
// cut to 3, while "12a", "" and a missing key give nothing.
std::optional<std::int64_t> intOf(const json& record, const char* key) {
    if (!record.is_object()) return std::nullopt;
    auto it = record.find(key);
    if (it == record.end()) return std::nullopt;
    if (it->is_number_integer()) return it->get<std::int64_t>();
    if (it->is_number_float()) return static_cast<std::int64_t>(it->get<double>());
    if (it->is_string()) {
        const auto& s = it->get_ref<const std::string&>();
        char* end = nullptr;
        long long v = std::strtoll(s.c_str(), &end, 10);
        // strtoll leaves end at the first character it could not read, so only text read to its
        // terminator passes. The empty string needs its own test because there end points at the
        // terminator too.
        if (!s.empty() && end && *end == '\0') return v;
    }
    return std::nullopt;
}

// Integers are turned into decimal text; fractions, booleans and null give an empty string, as a
// missing key does.
std::string textOf(const json& record, const char* key) {
    if (!record.is_object()) return {};
    auto it = record.find(key);
    if (it == record.end()) return {};
    if (it->is_string()) return it->get<std::string>();
    if (it->is_number_integer()) return std::to_string(it->get<std::int64_t>());
    return {};
}

// The answer of a hub delivery (ok, answer): absent unless a record came.
std::optional<json> answerOf(const HubArgs& args) {
    if (args[1].kind() != HubArg::Kind::Json) return std::nullopt;
    return args[1].toJson();
}

// An icon path usable here: a relative resource path that exists; anything
// else falls back to the default picture (with a log line for unsafe paths).
std::string iconOrDefault(const std::string& path) {
    if (path.empty()) return UserPackageTab::kDefaultIcon;
    // This test comes before isFileExist(), so a refused path is not even looked up on disk.
    if (!engine::FileUtils::isSafeRelativePath(path)) {
        engine::Log::line("UserPackageTab: icon path refused: not a relative resource path");
        return UserPackageTab::kDefaultIcon;
    }
    if (!engine::FileUtils::instance().isFileExist(path)) return UserPackageTab::kDefaultIcon;
    return path;
}

void loadIcon(const std::shared_ptr<engine::Node>& node, const std::string& path, bool ownSize) {
    auto image = std::dynamic_pointer_cast<engine::ImageView>(node);
    if (!image) return;
    image->loadTexture(path);
    if (ownSize) image->ignoreContentAdaptWithSize(true);
}

}  // namespace

void UserPackageTab::bind(const std::shared_ptr<engine::Node>& panel) {
    if (!panel) return;
    list_ = std::dynamic_pointer_cast<engine::ScrollView>(childOf(panel, "item_list"));
    if (list_) list_->adoptChildren();
    if (auto example = childOf(panel, "item_example")) {
        // The sample cell is cloned before it leaves the panel: the clone becomes the pattern for
        // each cell, and the sample itself does not show up as an entry.
        template_ = example->clone();
        example->removeFromParent();
    }
    details_ = childOf(panel, "details_panel");
    tip_ = childOf(panel, "tip_text");
    setVisible(tip_, false);
    // The handlers capture a raw this. The tab is a member of its owner, so an expired owner token
    // means the tab is gone too, and each handler tests it before touching a member.
    std::weak_ptr<void> alive = owner_.getLifetimeToken();
    if (list_) {
        list_->addEventListener([this, alive](engine::ScrollView*, engine::ScrollView::EventType type) {
            if (!alive.expired()) onListEvent(type);
        });
    }
    if (auto use = std::dynamic_pointer_cast<engine::Widget>(childOf(details_, "use_btn"))) {
        use->addClickEventListener([this, alive](engine::Widget*) {
            if (!alive.expired()) onUse();
        });
    }
}

// --- filling -------------------------------------------------------------------

std::shared_ptr<engine::Node> UserPackageTab::makeCell(const std::string& icon, std::int64_t count) {
    // template_ is used unchecked here; fill() and onPrizeList() both return early when it is
    // null, and a new caller has to do the same.
    auto cell = template_->clone();
    loadIcon(childOf(cell, "icon_img"), icon, false);
    setText(childOf(cell, "item_number"), "/" + std::to_string(count));
    // New cells start unmarked; moveMark() later shows the mark on the chosen one.
    setVisible(childOf(cell, "item_select"), false);
    if (auto widget = std::dynamic_pointer_cast<engine::Widget>(cell)) widget->setTouchEnabled(true);
    return cell;
}

void UserPackageTab::fill() {
    selectItem_.reset();
    selectItemInfo_.reset();
    packageInfoList_.clear();
    itemCount_ = 0;
    if (list_) list_->removeAllChildren();
    if (theHallDataMgr) {
        // With the indexes empty, onListEvent() asks for nothing until the answer for page 1 has
        // set them.
        theHallDataMgr->CurPageIndex.reset();
        theHallDataMgr->TotalPageIndex.reset();
        theHallDataMgr->BefPageIndex.reset();
    }
    // Clearing this makes onPrizeList() drop a late further page that was requested for the
    // previous list.
    requestPrizeList_ = 0;
    if (!list_ || !template_) return;

    std::weak_ptr<void> alive = owner_.getLifetimeToken();
    if (native::theObjectMgr && native::theMyself) {
        for (const auto& [id, proto] : native::theObjectMgr->GetItemPrototypeMap()) {
            if (!proto) continue;
            auto item = native::theMyself->GetItemByID(proto->itemId);
            if (!item || item->count <= 0) continue;
            PackageInfo info{proto->itemId, item->count, 0};
            std::string expiry = native::thePlazaController ? native::thePlazaController->formatTimeToString(item->timeExpired)
                                                            : std::string("0");
            // An item with an expiry is listed with a count of 1 whatever its stored count. The
            // text is wrapped in a JSON object so that intOf() can parse it; text that is not a
            // whole number becomes 0, which stands for never.
            if (expiry != "0") {
                info.itemNum = 1;
                info.itemTimeExpired = intOf(json{{"t", expiry}}, "t").value_or(0);
            }
            packageInfoList_.push_back(info);
            char path[64];
            // The number is padded to three digits: imageId 7 gives "items/img/007.png".
            std::snprintf(path, sizeof path, kItemIcon, proto->imageId);
            auto cell = makeCell(iconOrDefault(path), info.itemNum);
            // The cell owns its click handler, so a strong pointer captured in it would form a
            // cycle and keep the cell alive after the list is cleared.
            std::weak_ptr<engine::Node> weakCell = cell;
            if (auto widget = std::dynamic_pointer_cast<engine::Widget>(cell)) {
                widget->addClickEventListener([this, alive, proto, info, weakCell](engine::Widget*) {
                    if (!alive.expired()) selectItem(proto, info, weakCell.lock(), true);
                });
            }
            list_->addChild(cell);
            // The first item is selected without a tap. selectItem() moves the mark only for taps,
            // so the mark is placed here by hand.
            if (++itemCount_ == 1) {
                moveMark(cell);
                selectItem(proto, info, cell, false);
            }
        }
    }
    if (itemCount_ > 0) {
        layoutCells();
        setVisible(tip_, false);
    } else {
        // Nothing owned, so only the tip shows for now; onPrizeList() reverses this if prizes
        // arrive.
        setVisible(details_, false);
        setVisible(list_, false);
        setVisible(tip_, true);
    }
    // Lets exactly one page 1 answer through; onPrizeList() lowers the flag again, whether that
    // answer is usable or not.
    expectingFirstPage_ = true;
    if (theTazuApiRequest) theTazuApiRequest->requestPrizeList(1, kPageSize);
}

void UserPackageTab::layoutCells() {
    // Both callers have made sure that list_ and template_ are not null. This runs again after
    // each prize page, since the new cells have no position yet.
    GameClientLibUtil::alignItemsWithAverage(list_.get(), template_.get(), "Horizontally", kPerRow);
}

void UserPackageTab::moveMark(const std::shared_ptr<engine::Node>& cell) {
    // The old mark is hidden before the new one is shown, so tapping the marked cell again leaves
    // it marked. After a rebuild the weak pointer is empty and this step is skipped.
    if (auto last = selectItem_.lock()) setVisible(childOf(last, "item_select"), false);
    setVisible(childOf(cell, "item_select"), true);
    selectItem_ = cell;
}

void UserPackageTab::showTimeLine(std::int64_t expiry) {
    auto line = childOf(details_, "item_time");
    const std::int64_t now = engine::WallClock::instance().nowSeconds();
    // An expiry of 0 (never) is below the current time as well, so one test hides the line for
    // both unlimited and expired entries.
    if (expiry <= now) {
        setVisible(line, false);
        return;
    }
    // Rounds up to whole days: 1 second left gives 86400 / 86400 = 1, and 90000 seconds give
    // 176399 / 86400 = 2.
    const std::int64_t days = (expiry - now + 86399) / 86400;
    setText(line, ClientString::fill(ClientString::STRING_PACKAGE_EXPIREDTIME_D, {{"d", std::to_string(days)}}));
    setVisible(line, true);
}

void UserPackageTab::selectItem(const std::shared_ptr<const native::ItemPrototype>& proto, const PackageInfo& info,
                                const std::shared_ptr<engine::Node>& cell, bool tapped) {
    playClick();
    if (tapped && cell) moveMark(cell);
    // Set before the early return, so onUse() knows the selected item even when there is no
    // details panel to fill.
    selectItemInfo_ = proto;
    if (!details_ || !proto) return;
    char path[64];
    std::snprintf(path, sizeof path, kItemIcon, proto->imageId);
    loadIcon(childOf(details_, "icon_img"), iconOrDefault(path), false);
    setText(childOf(details_, "name_text"), proto->name);
    setText(childOf(details_, "item_desc"), proto->intro);
    setText(childOf(details_, "number_image"), std::to_string(info.itemNum));
    showTimeLine(info.itemTimeExpired);
    setVisible(childOf(details_, "use_btn"), proto->canUse);
}

void UserPackageTab::onUse() {
    if (selectItemInfo_) {
        useItem();
        return;
    }
    // A prize's details: the prize dialog shows them and offers the claim.
    auto prizeId = intOf(prizeItem_, "PrizeId");
    // prizeItem_ is JSON null until a prize is selected; intOf() finds nothing in it and the
    // button does nothing. Past this point it is known to be an object, which value() below
    // requires, as it throws on other types.
    if (!prizeId) return;
    json templateId = prizeItem_.value("PrizeTemplateId", json());
    UserInfoLayer::openScreen(kPrizeDetailLayer, {*prizeId, templateId}, &owner_);
}

void UserPackageTab::useItem() {
    // Needs a non-null selectItemInfo_, which onUse() has checked.
    const int id = selectItemInfo_->itemId;
    if (id == HallConstants::ITEM_BIG_HORN) {
        UserInfoLayer::openScreen(kPlazaMessageLayer, {}, nullptr);
    } else if (id == HallConstants::ITEM_RENAME_CARD) {
        UserInfoLayer::logEvent(ANALYTICS_EVENT_ID_RENAME_BTN_CLICKED);
        UserInfoLayer::openScreen(kRenameLayer, {}, nullptr);
    }
    // Runs for each item, also one with no screen of its own. The screens above were opened with a
    // null parent, hence in the running scene, so they do not go away with this dialog.
    owner_.closeDialog();
}

// --- prize pages -----------------------------------------------------------------

std::string UserPackageTab::prizeIcon(std::int64_t templateId) const {
    if (!theConfigMgr) return kDefaultIcon;
    const json& prizes = theConfigMgr->getPrizeJson();
    if (!prizes.is_array()) return kDefaultIcon;
    for (const auto& entry : prizes) {
        // An entry without a usable prizeId yields an empty optional, which never equals a number,
        // so it is skipped.
        if (intOf(entry, "prizeId") == templateId) return iconOrDefault(textOf(entry, "img"));
    }
    return kDefaultIcon;
}

void UserPackageTab::onPrizeList(const HubArgs& args, bool furtherPage) {
    // Only answers to this tab's own requests count: a page asked for
    // before the tab was rebuilt, or twice, must not add cells twice.
    if (furtherPage ? requestPrizeList_ == 0 : !expectingFirstPage_) return;
    auto answer = answerOf(args);
    // An answer that lacks IsSuccess counts as good; an explicit false rejects it.
    const bool usable = args[0].toBool() && answer && answer->is_object() && answer->value("IsSuccess", true) != false;
    if (furtherPage) requestPrizeList_ = 0;  // a failed page may be asked for again
    else expectingFirstPage_ = false;
    if (!usable || !theHallDataMgr || !list_ || !template_) return;

    const std::int64_t total = intOf(*answer, "TotalNum").value_or(0);
    // Rounds up to whole pages: 41 prizes give 60 / 20 = 3, 40 give 59 / 20 = 2, and 0 give 0.
    theHallDataMgr->TotalPageIndex = static_cast<int>((total + kPageSize - 1) / kPageSize);
    // Has to happen before CurPageIndex changes. When page 2 follows page 1 the pair becomes 1 and
    // 2; if the answer names no page or the same one, both stay equal and onListEvent() stops
    // fetching.
    if (furtherPage) theHallDataMgr->BefPageIndex = theHallDataMgr->CurPageIndex;
    if (auto page = intOf(*answer, "CurrentPageIndex")) theHallDataMgr->CurPageIndex = static_cast<int>(*page);

    const json items = answer->value("Items", json::array());
    // Without prizes the view stays as fill() left it, including the tip when no items are owned.
    if (!items.is_array() || items.empty()) return;
    std::weak_ptr<void> alive = owner_.getLifetimeToken();
    bool first = true;
    for (const auto& entry : items) {
        if (!entry.is_object()) continue;
        std::string icon = prizeIcon(intOf(entry, "PrizeTemplateId").value_or(-1));
        auto cell = makeCell(icon, intOf(entry, "PrizeNum").value_or(0));
        // makeCell() has loaded this picture with ownSize off; prizes need it on, so it is loaded
        // again.
        loadIcon(childOf(cell, "icon_img"), icon, true);
        std::weak_ptr<engine::Node> weakCell = cell;
        if (auto widget = std::dynamic_pointer_cast<engine::Widget>(cell)) {
            widget->addClickEventListener([this, alive, entry, icon, weakCell](engine::Widget*) {
                if (!alive.expired()) selectPrize(entry, icon, weakCell.lock(), true);
            });
        }
        list_->addChild(cell);
        // When items are owned, fill() has already selected one and a prize must not replace it.
        // itemCount_ counts owned items only; the prizes added here do not raise it.
        if (first && itemCount_ == 0) selectPrize(entry, icon, cell, false);
        first = false;
    }
    setVisible(details_, true);
    setVisible(list_, true);
    setVisible(tip_, false);
    layoutCells();
}

void UserPackageTab::onListEvent(engine::ScrollView::EventType type) {
    if (type != engine::ScrollView::EventType::ScrollToBottom || !theHallDataMgr) return;
    const auto& cur = theHallDataMgr->CurPageIndex;
    const auto& total = theHallDataMgr->TotalPageIndex;
    // Nothing is requested before page 1 has arrived, after the last page, while a page is under
    // way, or when the last answer did not advance. With 3 pages, being on page 1 requests page 2
    // and being on page 3 requests nothing. !cur is tested before *cur is read.
    if (theHallDataMgr->BefPageIndex == cur || !cur || (total && *cur >= *total) || !total || requestPrizeList_ != 0)
        return;
    requestPrizeList_ = 1;
    if (theTazuApiRequest) theTazuApiRequest->requestPrizeList(*cur + 1, kPageSize);
}

void UserPackageTab::selectPrize(const json& entry, const std::string& icon, const std::shared_ptr<engine::Node>& cell,
                                 bool tapped) {
    playClick();
    if (tapped && cell) moveMark(cell);
    // Emptying this sends onUse() down the prize branch. Only the icon can be drawn now; the texts
    // wait for onPrizeDetail().
    selectItemInfo_.reset();
    loadIcon(childOf(details_, "icon_img"), icon, true);
    prizeItem_ = entry;
    native::WaitingLayer::show(true);
    // Remembers that the overlay is this tab's own, so onOwnerExit() can take it down if the
    // dialog leaves before the answer.
    busyShown_ = true;
    if (theTazuApiRequest) theTazuApiRequest->requestPrizeDetail(intOf(entry, "PrizeId").value_or(0));
}

void UserPackageTab::onPrizeDetail(const HubArgs& args) {
    // The overlay comes down before the answer is judged, so a failed request does not leave the
    // screen blocked.
    native::WaitingLayer::show(false);
    busyShown_ = false;
    auto answer = answerOf(args);
    if (!args[0].toBool() || !TazuApiRequest::isSuccess(answer) || !details_) return;
    prizeDetail_ = *answer;
    setText(childOf(details_, "name_text"), textOf(*answer, "PrizeName"));
    setText(childOf(details_, "number_image"), textOf(*answer, "PrizeNum"));
    if (auto expiry = intOf(*answer, "ExpireTime")) showTimeLine(*expiry);
    else setVisible(childOf(details_, "item_time"), false);
    setText(childOf(details_, "item_desc"), textOf(*answer, "PrizeDetail"));
    setVisible(childOf(details_, "use_btn"), true);
    // The type is read from the list entry saved by selectPrize(), not from this answer. Without
    // one, awardType_ is emptied and onClaimClicked() ignores the claim.
    if (auto type = intOf(prizeItem_, "PrizeType")) awardType_ = static_cast<int>(*type);
    else awardType_.reset();
}

// --- claiming --------------------------------------------------------------------

void UserPackageTab::onClaimClicked() {
    // A claim needs a known prize type, and neither a pending binding nor an exchange still
    // waiting for its answer.
    if (!awardType_ || waitingBinding_ || claimSent_) return;
    const int type = *awardType_;
    if ((type == kPrizeGoods || type == kPrizePhoneCredit) && native::theMyself && !native::theMyself->IsBindMobile()) {
        // The binding dialog opens in its exchange mode when its first argument is true.
        UserInfoLayer::openScreen(kBindMobileLayer, {true}, nullptr);
        waitingBinding_ = true;
        if (theHallEventMgr)
            theHallEventMgr->registerUiHandler(HallEventType::EVENT_BINGD_MOBILE_SUCCESS, owner_.getLifetimeToken(),
                                               [this](const HubArgs&) { onBindingDone(); });
        return;
    }
    claimByType();
}

void UserPackageTab::onBindingDone() {
    // Removed with the same token and event it was registered under, so a later binding does not
    // start the claim a second time.
    if (theHallEventMgr)
        theHallEventMgr->removeUiHandler(owner_.getLifetimeToken(), HallEventType::EVENT_BINGD_MOBILE_SUCCESS);
    waitingBinding_ = false;
    claimByType();
}

void UserPackageTab::claimByType() {
    if (!awardType_ || !theHallDataMgr) return;
    // The id comes from the shared theHallDataMgr, not from prizeItem_. Goods and phone credit
    // only open a screen here; the other types send the exchange themselves.
    const json& prizeId = theHallDataMgr->PrizeId;
    if (*awardType_ == kPrizeGoods) {
        UserInfoLayer::openScreen(kAddresseeInfoLayer, {prizeId, "showWithPrize"}, &owner_);
    } else if (*awardType_ == kPrizePhoneCredit) {
        UserInfoLayer::openScreen(kBindTipLayer, {theHallDataMgr->PrizeDetail, prizeId, "showConfirmPanel"}, &owner_);
    } else {
        // Wrapping the id lets intOf() accept both 42 and "42"; anything else is logged and
        // nothing is sent.
        auto id = intOf(json{{"id", prizeId}}, "id");
        if (!id) {
            engine::Log::line("UserPackageTab: no prize to claim");
            return;
        }
        // One exchange in flight: a second claim waits for the answer.
        claimSent_ = true;
        if (theTazuApiRequest) theTazuApiRequest->requestPrizeExchange(*id);
    }
}

void UserPackageTab::onOwnerExit() {
    // Hidden only if this tab put it up, so an overlay shown by other code is left alone.
    if (busyShown_) native::WaitingLayer::show(false);
    busyShown_ = false;
    waitingBinding_ = false;
}

void UserPackageTab::onClaimAnswer(const HubArgs& args) {
    native::WaitingLayer::show(false);
    busyShown_ = false;
    claimSent_ = false;
    auto answer = answerOf(args);
    // A failed request shows the general message. A refused claim shows the server's own Message,
    // or the general one when that is empty.
    if (!args[0].toBool()) {
        ToastLayer::show(std::string(ClientString::STRING_REQUEST_AWARD_FAID));
    } else if (!TazuApiRequest::isSuccess(answer)) {
        std::string message = answer ? textOf(*answer, "Message") : std::string();
        ToastLayer::show(message.empty() ? std::string(ClientString::STRING_REQUEST_AWARD_FAID) : message);
    } else {
        ToastLayer::show(std::string(ClientString::STRING_EXCHANGE_SUCCEED));
        // The success panel gets a null parent and so joins the running scene, because the owner
        // closes right below.
        if (theHallDataMgr)
            UserInfoLayer::openScreen(kBindTipLayer, {theHallDataMgr->PrizeDetail, theHallDataMgr->PrizeId, "showSuccessPanel"},
                                      nullptr);
    }
    // Reached after success, refusal and failure alike.
    owner_.closeDialog();
}

}  // namespace hall
