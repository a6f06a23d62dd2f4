/*
 * Shared helpers for hall screens, covering node trees, grid layout, avatar masking, amounts,
 * text, reward records and room switching. Amounts pass through convert, which picks the unit,
 * then roundUnits, which picks the decimals, then fixed, which writes the text. Name shortening
 * leans on characters to cut between whole UTF-8 sequences, and both reward builders share
 * makeReward. The busy overlay is held through a weak reference, so its parent screen decides how
 * long it lives. Room switching works through native globals that may be null, so they are tested
 * first.
 */
#include "hall/common/GameClientLibUtil.h"

#include <cmath>
#include <cstdio>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/FormText.h"
#include "engine/LayoutComponent.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/RenderTexture.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/Scene.h"
#include "hall/HallGlobals.h"
#include "hall/ScreenRegistry.h"
#include "hall/config/ClientString.h"
#include "hall/config/ServiceString.h"
#include "hall/core/TazuClientLogic.h"
#include "hall/mgrs/HallEventAdapters.h"
#include "hall/config/JsonConfigReader.h"
#include "native/ItemPrototype.h"
#include "native/NativeGlobals.h"
#include "native/GameAppRuntime.h"
#include "native/GameTreeNode.h"
#include "native/ObjectMgr.h"
#include "native/RoomController.h"
#include "native/WaitingLayer.h"

namespace hall {

namespace {

using engine::Node;

// The search goes deep before wide: a match far below the first child wins over a second child of
// the same name.
std::shared_ptr<Node> seek(const std::shared_ptr<Node>& node, const std::string& name) {
    if (!node) return nullptr;
    if (node->getName() == name) return node;
    for (const auto& child : node->getChildren()) {
        if (auto found = seek(child, name)) return found;
    }
    return nullptr;
}

// `value` scaled by 10^-decimals (value >= 0), as fixed text.
std::string fixed(std::int64_t value, int decimals) {
    // Handles one or two decimals; any value other than 1 divides by 100. fixed(1205, 2) splits
    // into 12 and 5, pads the 5 to 05 and returns 12.05.
    std::int64_t unit = decimals == 1 ? 10 : 100;
    std::string frac = std::to_string(value % unit);
    while (static_cast<int>(frac.size()) < decimals) frac.insert(frac.begin(), '0');
    return std::to_string(value / unit) + "." + frac;
}

// `tenThousandths` is the amount in units of 10^-4 of the unit; rounds half
// up to one decimal from 100 units on, else to two.
std::pair<std::int64_t, int> roundUnits(std::int64_t tenThousandths, bool alwaysOneDecimal) {
    // The number of decimals is chosen before rounding. 12350 is 1.235 units and becomes {124, 2},
    // read as 1.24, while 999999 is still below 100 units here and becomes {10000, 2}, read as
    // 100.00.
    bool one = alwaysOneDecimal || tenThousandths / 10000 >= 100;
    if (one) return {(tenThousandths + 500) / 1000, 1};
    return {(tenThousandths + 50) / 100, 2};
}

GameClientLibUtil::Wealth convert(std::int64_t amount, bool alwaysOneDecimal) {
    // INT64_MIN has no positive counterpart in 64 bits, so its magnitude is taken one short, as
    // INT64_MAX. At one decimal of 10^8 units both give the same text.
    if (amount < 0) {
        // Negative amounts take the form of their magnitude with a sign.
        std::uint64_t mag = amount == INT64_MIN ? static_cast<std::uint64_t>(INT64_MAX) : -amount;
        auto w = convert(static_cast<std::int64_t>(mag), alwaysOneDecimal);
        w.text = "-" + w.text;
        return w;
    }
    if (amount < 10000) return {std::to_string(amount), -1};
    if (amount / 100000000 == 0) {
        // An amount is already a count of 10^-4 of the 10^4 unit, so it goes in unscaled: 12345
        // gives 1.23.
        auto [value, decimals] = roundUnits(amount, alwaysOneDecimal);
        std::int64_t whole = decimals == 1 ? value / 10 : value / 100;
        // 99999499 rounds to 9999.9 and returns here. 99999500 rounds to 10000.0 and falls
        // through, where it is cut to 9999 and comes out as 1.00 of the next unit.
        if (whole < 10000) return {fixed(value, decimals), 0};
        // 9999.95 万 and above round to 10000 万: show the next unit instead.
    }
    // The last four digits are dropped before rounding.
    auto [value, decimals] = roundUnits(amount / 10000, alwaysOneDecimal);
    // Dividing by 10000 turned the amount into 10^-4 parts of 10^8: 123456789 became 12345 and
    // reads 1.23.
    return {fixed(value, decimals), 1};
}

bool isPairChar(char c) { return c != '&' && c != '='; }

// Byte length of the character a lead byte starts, or 0 for a byte that starts none.
int leadLength(unsigned char b) {
    if (b >= 1 && b <= 127) return 1;
    if (b >= 192 && b <= 223) return 2;
    if (b >= 224 && b <= 239) return 3;
    if (b >= 240 && b <= 247) return 4;
    // Zero, the continuation bytes 128 to 191 and everything from 248 up end here, and characters
    // skips them.
    return 0;
}

// start and length count bytes in the source text, while width counts display columns, so the two
// must not be mixed.
struct Character {
    std::size_t start = 0;
    std::size_t length = 0;
    int width = 0;
};

// Whole characters of the text; stray bytes and truncated sequences are skipped.
std::vector<Character> characters(const std::string& text) {
    std::vector<Character> out;
    std::size_t i = 0;
    while (i < text.size()) {
        int len = leadLength(static_cast<unsigned char>(text[i]));
        // The bounds test comes first because the loop below reads text[i + k] only while whole
        // holds; a sequence cut off at the end never reads past the text.
        bool whole = len > 0 && i + len <= text.size();
        for (int k = 1; whole && k < len; ++k) {
            whole = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        }
        if (!whole) {
            // Moves on by a single byte, not len, so a valid character right behind a broken lead
            // byte is still found.
            ++i;
            continue;
        }
        out.push_back({i, static_cast<std::size_t>(len), len == 1 ? 1 : 2});
        i += len;
    }
    return out;
}

}  // namespace

std::shared_ptr<Node> GameClientLibUtil::seekChildByName(const std::shared_ptr<Node>& root, const std::string& name) {
    return seek(root, name);
}

void GameClientLibUtil::alignItemsWithAverage(engine::ScrollView* view, const Node* templ,
                                              const std::string& direction, int perLine, std::optional<float> gap,
                                              float scale) {
    // perLine is a divisor below, so zero must be turned away along with null pointers.
    if (!view || !templ || perLine <= 0) return;
    const float iw = templ->getContentSize().width;
    const float ih = templ->getContentSize().height;
    const float vw = view->getContentSize().width;
    const float vh = view->getContentSize().height;
    const auto& children = view->getChildren();
    const int count = static_cast<int>(children.size());
    // Rounds up, so a partly filled last line counts: 7 children at 3 per line make 3 lines.
    const int lines = (count + perLine - 1) / perLine;
    const float n = static_cast<float>(perLine);
    if (direction == "Horizontally") {
        // The width left over is shared out per cell. With a view of 300, items of 80 and 3 per
        // line, g is 20; items start at 6.67, 106.67 and 206.67, as a third of g goes to the left
        // edge and the rest to the right.
        float g = (vw - iw * n) / n;
        float h = gap ? *gap : ih / 11;
        float height = std::max(vh, (ih + h) * lines) * scale;
        view->setInnerContainerSize({vw, height});
        // Starting half a gap above the top cancels out in the first row's step, leaving its upper
        // edge h / 2 below the top. With ih 100, h 10 and height 231, the rows sit at y 126 and
        // 16.
        float x = 0, y = height + h / 2;
        for (int i = 0; i < count; ++i) {
            if (i % perLine == 0) {
                x = g / 3;
                y = y - h - ih;
            }
            children[i]->setAnchorPoint({0, 0});
            children[i]->setPosition(x, y);
            x = x + g + iw;
        }
    } else if (direction == "Vertically") {
        float h = (vh - ih * n) / n;
        float g = gap ? *gap : iw / 11;
        // Unlike the row layout, scale plays no part here.
        float width = std::max(vw, (iw + g) * lines);
        view->setInnerContainerSize({width, vh});
        // Starts one column to the left of zero, since the step for item 0 is taken before it is
        // placed; the first column lands at x 0.
        float x = -g - iw, y = 0;
        for (int i = 0; i < count; ++i) {
            if (i % perLine == 0) {
                x = x + g + iw;
                // Each column fills upward from 0.7 of the spare gap, so its first item is the
                // lowest.
                y = h * 0.7f;
            }
            children[i]->setAnchorPoint({0, 0});
            children[i]->setPosition(x, y);
            y = y + h + ih;
        }
    }
}

void GameClientLibUtil::copyLayoutComponent(Node* target, const Node* source) {
    if (!target || !source) return;
    const auto& from = source->getLayoutComponent();
    // A source without a component leaves the target's settings as they are.
    if (!from) return;
    auto to = target->getLayoutComponent();
    if (!to) {
        // The target gets a component of its own instead of sharing the source's, so later edits
        // to one do not show in the other.
        to = std::make_shared<engine::LayoutComponent>();
        target->setLayoutComponent(to);
    }
    to->setHorizontalEdge(from->getHorizontalEdge());
    to->setVerticalEdge(from->getVerticalEdge());
    to->setLeftMargin(from->getLeftMargin());
    to->setRightMargin(from->getRightMargin());
    to->setTopMargin(from->getTopMargin());
    to->setBottomMargin(from->getBottomMargin());
    to->setPositionPercentXEnabled(from->isPositionPercentXEnabled());
    to->setPositionPercentX(from->getPositionPercentX());
    to->setPositionPercentYEnabled(from->isPositionPercentYEnabled());
    to->setPositionPercentY(from->getPositionPercentY());
    to->setStretchWidthEnabled(from->isStretchWidthEnabled());
    to->setStretchHeightEnabled(from->isStretchHeightEnabled());
    to->setPercentWidth(from->getPercentWidth());
    to->setPercentWidthEnabled(from->isPercentWidthEnabled());
    to->setPercentHeight(from->getPercentHeight());
    to->setPercentHeightEnabled(from->isPercentHeightEnabled());
}

// Covers the subtree as it stands at the call; children added afterwards need another call.
void GameClientLibUtil::setAllChildCascadeColorAndCascadeOpacityEnabled(Node* node) {
    if (!node) return;
    node->setCascadeColorEnabled(true);
    node->setCascadeOpacityEnabled(true);
    for (const auto& child : node->getChildren()) setAllChildCascadeColorAndCascadeOpacityEnabled(child.get());
}

std::shared_ptr<engine::RenderTexture> GameClientLibUtil::drawCircleTarget(const std::string& imagePath,
                                                                          const std::string& maskPath) {
    auto mask = engine::Sprite::create(maskPath);
    auto image = engine::Sprite::create(imagePath);
    auto size = mask->getContentSize();
    auto target = engine::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height),
                                                engine::PixelFormat::RGBA8888);
    if (!target) {
        engine::Log::line("createCircleSprite: mask " + maskPath + " has no size");
        return nullptr;
    }
    mask->setName(maskPath);
    mask->setPosition(size.width / 2, size.height / 2);
    image->setName(imagePath);
    image->setPosition(size.width / 2, size.height / 2);
    auto own = image->getContentSize();
    // Guards the divisions for an image without a size. The axes scale separately, so an image of
    // another shape is stretched to the mask instead of cropped.
    if (own.width > 0 && own.height > 0) {
        image->setScaleX(size.width / own.width);
        image->setScaleY(size.height / own.height);
    }
    target->begin();
    // This pass must come first: One and Zero overwrite the target with the mask, alpha included.
    // The image pass then multiplies the image by the alpha already stored, so it vanishes where
    // the mask is clear and is halved where the mask is half transparent.
    target->draw(*mask, {engine::BlendFactor::One, engine::BlendFactor::Zero});
    target->draw(*image, {engine::BlendFactor::DstAlpha, engine::BlendFactor::Zero});
    target->end();
    return target;
}

std::shared_ptr<engine::Sprite> GameClientLibUtil::createCircleSprite(const std::string& imagePath,
                                                                      const std::string& maskPath) {
    auto target = drawCircleTarget(imagePath, maskPath);
    // Without a usable mask the avatar shows nothing rather than failing.
    return target ? target->getSprite() : engine::Sprite::create();
}

void GameClientLibUtil::showWaitingLayer(Node* parent, bool show) {
    auto held = waiting_.lock();  // an overlay gone with its screen is forgotten here
    if (show) {
        // While an overlay is alive, another show request does nothing, even for a different
        // parent.
        if (held || !parent) return;
        auto layer = native::WaitingLayer::create();
        layer->setAnchorPoint({0, 0});
        // Converting the world origin into the parent's space puts the overlay's corner at the
        // screen origin wherever the parent stands.
        layer->setPosition(parent->convertToNodeSpace({0, 0}));
        parent->addChild(layer, 10);
        waiting_ = layer;
        return;
    }
    if (held && held->getParent()) {
        held->removeFromParent();
        waiting_.reset();
    }
}

// Tells whether the overlay object is still alive, not whether it is attached to a parent.
bool GameClientLibUtil::holdsWaitingLayer() const { return !waiting_.expired(); }

GameClientLibUtil::Wealth GameClientLibUtil::wealthConvertion(std::int64_t amount) { return convert(amount, false); }

GameClientLibUtil::Wealth GameClientLibUtil::wealthConvertion2(std::int64_t amount) { return convert(amount, true); }

namespace {

// The game-tree node of a game (its data is the game id), depth first.
std::shared_ptr<native::GameTreeNode> findGameNode(const std::shared_ptr<native::GameTreeNode>& node, std::int64_t gameId) {
    if (!node) return nullptr;
    // Both type and data must match, so a node of another type carrying the same number is passed
    // over while its children are still searched.
    if (node->GetType() == ServiceString::GameDefine::GTI_GAME && node->GetData() == gameId) return node;
    for (int i = 0; i < node->GetChildCount(); ++i)
        if (auto found = findGameNode(node->GetChild(i), gameId)) return found;
    return nullptr;
}

}  // namespace

bool GameClientLibUtil::ExchangeGameRoom(std::int64_t roomId) {
    if (auto room = native::theObjectMgr ? native::theObjectMgr->GetRoom(roomId) : nullptr) {
        if (native::theRoomController) native::theRoomController->EnterRoom(room);
        return true;
    }
    // Zero stands for no game being played, and also for a runtime that is not there.
    const std::int64_t gameId = native::theGameAppRuntime ? native::theGameAppRuntime->GetRunningGameId() : 0;
    if (gameId == 0) {
        engine::Log::line("ExchangeGameRoom: no room " + std::to_string(roomId) + " and no game being played");
        return false;
    }
    if (theTazuClientLogic && theTazuClientLogic->checkUpdateGame(gameId)) {
        // The node is looked up before the reset, and the shared pointer keeps it alive across
        // that call.
        auto node = findGameNode(native::theObjectMgr ? native::theObjectMgr->GetGameTreeRoot() : nullptr, gameId);
        // Used without a null test because gameId can be non-zero only when the runtime was there
        // for the lookup above.
        native::theGameAppRuntime->_Reset();
        if (node && native::theRoomController) native::theRoomController->FastStartGame(node);
        return false;
    }
    auto scene = engine::Director::getInstance()->getRunningScene();
    auto dialog = ScreenRegistry::instance().create(HallEventAdapters::kDownloadProgressLayer, HubArgs{0, 0, 0, 0, gameId});
    if (scene && dialog) scene->addChild(dialog);
    return false;
}

std::string GameClientLibUtil::wealthText(std::int64_t amount) {
    auto w = wealthConvertion(amount);
    if (w.unit == 0) return w.text + "万";
    if (w.unit == 1) return w.text + "亿";
    return w.text;
}

GameClientLibUtil::Digits GameClientLibUtil::resolveNumber(double number) {
    Digits out;
    // NaN and infinities return no digits and a count of 0, unlike a real zero, which returns one
    // digit.
    if (!std::isfinite(number)) return out;
    double whole = std::trunc(number);
    // The limit keeps the cast inside the int64 range; larger magnitudes are treated as 0.
    std::string text = std::abs(whole) < 9.2e18 ? std::to_string(static_cast<std::int64_t>(whole)) : "0";
    out.count = static_cast<int>(text.size());
    for (auto it = text.rbegin(); it != text.rend(); ++it) {
        // Skips the minus sign, which count still includes: -120.7 gives digits 0, 2, 1 and a
        // count of 4.
        if (*it >= '0' && *it <= '9') out.digits.push_back(*it - '0');
    }
    return out;
}

std::string GameClientLibUtil::encodeUrl(const std::string& text) { return engine::FormText::encode(text); }

std::string GameClientLibUtil::decodeUrl(const std::string& text) { return engine::FormText::decode(text); }

// Scans for key=value runs and drops whatever does not fit: "a=1&b=&c&d=2" yields a and d only.
// When a key repeats, the last value wins.
std::map<std::string, std::string> GameClientLibUtil::parseKeyValueString(const std::string& text) {
    std::map<std::string, std::string> out;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t k = i;
        while (k < text.size() && isPairChar(text[k])) ++k;
        if (k > i && k < text.size() && text[k] == '=') {
            std::size_t v = k + 1, e = v;
            while (e < text.size() && isPairChar(text[e])) ++e;
            if (e > v) {
                std::string key = text.substr(i, k - i);
                std::string value = text.substr(v, e - v);
                // Only the value under "url" is decoded; other values keep their encoded form.
                out[key] = key == "url" ? decodeUrl(value) : value;
                i = e;
                continue;
            }
        }
        // Skips a whole word that has no value, or else a single separator, so the scan moves
        // forward on each pass and must end.
        i = k > i ? k : i + 1;
    }
    return out;
}

std::optional<std::string> GameClientLibUtil::getShortName(const std::optional<std::string>& text, int maxWidth,
                                                           std::optional<int> keptWidth) {
    if (!text) return std::nullopt;
    // With the defaults, 12 columns fit and 9 are kept, which leaves room for the two dots.
    int kept = keptWidth ? *keptWidth : maxWidth - 3;
    auto chars = characters(*text);
    int total = 0;
    for (const auto& c : chars) total += c.width;
    // Text that fits is returned untouched, malformed bytes included; only a shortened text loses
    // them.
    if (total <= maxWidth) return text;
    std::string out;
    int width = 0;
    for (const auto& c : chars) {
        out.append(*text, c.start, c.length);
        width += c.width;
        // Tested after adding, so a wide character may overshoot by one column and at least one
        // character is kept. With the defaults, 13 ASCII letters become 9 plus dots, and 7 wide
        // characters become 5 (10 columns) plus dots.
        if (width >= kept) break;
    }
    return out + "..";
}

std::vector<std::string> GameClientLibUtil::StringSplit(const std::string& text, const std::string& separator,
                                                        bool keepEmpty, bool keepSeparators) {
    std::vector<std::string> out;
    // An empty separator would match at every position without moving from, and the loop would not
    // end, so the text is returned whole.
    if (separator.empty()) {
        if (!text.empty() || keepEmpty) out.push_back(text);
        return out;
    }
    std::size_t from = 0;
    while (true) {
        std::size_t at = text.find(separator, from);
        if (at == std::string::npos) break;
        std::string piece = text.substr(from, at - from);
        // "a,,b" split at "," gives a and b; keepEmpty adds an empty piece between them, and
        // keepSeparators puts a "," after each piece position, even where the empty piece was
        // dropped.
        if (!piece.empty() || keepEmpty) out.push_back(piece);
        if (keepSeparators) out.push_back(separator);
        from = at + separator.size();
    }
    // When the text ends in a separator, from equals its size; substr accepts that and returns an
    // empty rest.
    std::string rest = text.substr(from);
    if (!rest.empty() || keepEmpty) out.push_back(rest);
    return out;
}

nlohmann::json GameClientLibUtil::readJsonToTable(const std::string& path) { return JsonConfigReader::read(path); }

nlohmann::json GameClientLibUtil::loadXml(const std::string& /*path*/) { return nlohmann::json::object(); }

namespace {
// Values not given are left out of the record instead of stored as null, so readers must allow for
// missing keys; ignoreImg is always present.
nlohmann::json makeReward(const nlohmann::json& count, const std::optional<std::string>& image,
                          const std::optional<std::string>& name, bool ignoreImg) {
    nlohmann::json record = nlohmann::json::object();
    if (!count.is_null()) record["wealth"] = count;
    if (image) record["img"] = *image;
    if (name) record["name"] = *name;
    record["ignoreImg"] = ignoreImg;
    return record;
}

double numberOf(const nlohmann::json& value) {
    if (value.is_number()) return value.get<double>();
    if (value.is_string()) {
        try {
            // stod reads a leading number and ignores the rest, so "12abc" counts as 12. Text it
            // cannot read throws and ends up as 0, as do null and other JSON kinds.
            return std::stod(value.get<std::string>());
        } catch (...) {
        }
    }
    return 0;
}
}  // namespace

void GameClientLibUtil::rewardConfig(nlohmann::json& list, const nlohmann::json& count,
                                     const std::optional<std::string>& image, const std::optional<std::string>& name,
                                     bool ignoreImg) {
    // Null or any other non-array value is replaced by an empty array, and its old content is
    // lost.
    if (!list.is_array()) list = nlohmann::json::array();
    list.push_back(makeReward(count, image, name, ignoreImg));
}

void GameClientLibUtil::mailRewardConfig(nlohmann::json& list, const nlohmann::json& count,
                                         const std::optional<std::string>& image,
                                         const std::optional<std::string>& name, bool ignoreImg, int type, int id) {
    if (!list.is_array()) list = nlohmann::json::array();
    // A merge changes only the amount; the first record keeps its image, name and ignoreImg.
    // Entries must be JSON objects, since value() throws on other kinds.
    for (auto& record : list) {
        if (record.value("type", -1) != type) continue;
        // The id separates records of type 2 alone; other types merge whatever their ids are.
        if (type == 2 && record.value("id", -1) != id) continue;
        double sum = numberOf(record.value("wealth", nlohmann::json())) + numberOf(count);
        // Whole sums go back to integers so that 3 plus "4" is stored as 7, not 7.0, while 1.5
        // plus 1 stays 2.5. The bound lies below 2^53, up to which a double holds integers
        // exactly.
        if (sum == std::floor(sum) && std::abs(sum) < 9e15)
            record["wealth"] = static_cast<std::int64_t>(sum);
        else
            record["wealth"] = sum;
        return;
    }
    auto record = makeReward(count, image, name, ignoreImg);
    record["type"] = type;
    record["id"] = id;
    list.push_back(std::move(record));
}

// The passed name counts only for kinds other than 11, 0 and 2, which bring their own.
std::pair<std::string, std::string> GameClientLibUtil::getRewardIconPathAndName(
    int kind, int itemId, const std::optional<std::string>& name) {
    if (kind == 11) return {"images/Task3/diamond.png", ClientString::STRING_SCORE_TYPE_DIAMOND};
    if (kind == 0) return {"images/Task3/wealth.png", ClientString::STRING_SCORE_TYPE_WEALTH};
    if (kind == 2) {
        char path[64];
        // Ids are padded to three digits, so item 7 looks for 007.png. Icon and name fall back
        // separately: a missing file gives the default icon, and an unknown item gives the generic
        // reward name.
        std::snprintf(path, sizeof path, "images/addin/package/%03d.png", itemId);
        std::string icon = engine::FileUtils::instance().isFileExist(path) ? path : kDefaultIcon;
        std::string itemName = ClientString::STRING_SCORE_TYPE_REWARD;
        if (native::theObjectMgr) {
            if (auto proto = native::theObjectMgr->FindItemPrototype(itemId)) itemName = proto->name;
        }
        return {icon, itemName};
    }
    return {kDefaultIcon, name ? *name : std::string(ClientString::STRING_SCORE_TYPE_REWARD)};
}

}  // namespace hall
