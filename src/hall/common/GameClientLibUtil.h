#pragma once
// The hall's toolbox of small shared functions: widget search, grid layout in
// scroll views, wealth formatting in units of 10^4 and 10^8, reward records
// for the reward pop-up, URL text encoding, packaged JSON reading, name
// shortening by display width, text splitting and one shared busy overlay.
// Its only state is that overlay; start-up creates it once as
// `theGameClientLibUtil`.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {
class Node;
class RenderTexture;
class ScrollView;
class Sprite;
}  // namespace engine

namespace native {
class WaitingLayer;
}

namespace hall {

class GameClientLibUtil {
public:
    // --- widgets and layout ------------------------------------------------
    // First node named `name` in a pre-order walk starting with `root` itself.
    static std::shared_ptr<engine::Node> seekChildByName(const std::shared_ptr<engine::Node>& root,
                                                         const std::string& name);
    // Grid of equal cells of the template's size over every child of the
    // view; direction "Horizontally" (rows of `perLine`) or "Vertically"
    // (columns of `perLine`); other texts do nothing. An absent gap takes the
    // item's size / 11; a gap of 0 is a real zero.
    static void alignItemsWithAverage(engine::ScrollView* view, const engine::Node* templ,
                                      const std::string& direction, int perLine,
                                      std::optional<float> gap = std::nullopt, float scale = 1.05f);
    static void copyLayoutComponent(engine::Node* target, const engine::Node* source);
    static void setAllChildCascadeColorAndCascadeOpacityEnabled(engine::Node* node);
    // The image cut to the mask (a round avatar): drawn off screen at the
    // mask's size, so the sprite comes upside down; callers show it flipped.
    static std::shared_ptr<engine::Sprite> createCircleSprite(const std::string& imagePath,
                                                              const std::string& maskPath);
    // The off-screen drawing behind createCircleSprite: the mask copied as
    // is, then the image scaled to the mask and kept by the mask's alpha.
    // Null when the mask has no size (missing or not a picture).
    static std::shared_ptr<engine::RenderTexture> drawCircleTarget(const std::string& imagePath,
                                                                   const std::string& maskPath);
    // Shows (true) the one shared busy overlay on `parent`, or removes it (false).
    void showWaitingLayer(engine::Node* parent, bool show);
    bool holdsWaitingLayer() const;

    // --- amounts -------------------------------------------------------------
    struct Wealth {
        std::string text;
        int unit = -1;  // -1 none, 0 ten thousands ("万"), 1 hundred millions ("亿")
        bool operator==(const Wealth&) const = default;
    };
    // Two decimals below 100 units, one above; rounding is done on integers,
    // and an amount that rounds to 10000 万 is shown as 1.00 亿.
    static Wealth wealthConvertion(std::int64_t amount);
    // As wealthConvertion, always one decimal.
    static Wealth wealthConvertion2(std::int64_t amount);
    // Enters the room of the id. When there is no such room, fast-starts the
    // game being played if its module is ready, or else opens its download
    // progress. True only when a room was entered.
    static bool ExchangeGameRoom(std::int64_t roomId);
    // The text with its unit appended ("1.23万").
    static std::string wealthText(std::int64_t amount);
    struct Digits {
        std::vector<int> digits;  // units digit first
        int count = 0;            // characters of the integer's decimal text
    };
    static Digits resolveNumber(double number);

    // --- text ----------------------------------------------------------------
    static std::string encodeUrl(const std::string& text);
    static std::string decodeUrl(const std::string& text);
    static std::map<std::string, std::string> parseKeyValueString(const std::string& text);
    // Shortens to a display width (ASCII 1, other characters 2): unchanged up
    // to `maxWidth`, else whole characters up to `keptWidth` and "..".
    // Malformed bytes count for nothing and never split a character.
    static std::optional<std::string> getShortName(const std::optional<std::string>& text, int maxWidth = 12,
                                                   std::optional<int> keptWidth = std::nullopt);
    static std::vector<std::string> StringSplit(const std::string& text, const std::string& separator,
                                                bool keepEmpty = false, bool keepSeparators = false);

    // --- files ---------------------------------------------------------------
    // The decoded packaged file; an empty record when missing, empty or bad.
    static nlohmann::json readJsonToTable(const std::string& path);
    // No XML loader in the native core: always an empty record.
    static nlohmann::json loadXml(const std::string& path);

    // --- rewards -------------------------------------------------------------
    static void rewardConfig(nlohmann::json& list, const nlohmann::json& count,
                             const std::optional<std::string>& image, const std::optional<std::string>& name,
                             bool ignoreImg);
    // Merges into the first record of the same kind (and, for items, the same id).
    static void mailRewardConfig(nlohmann::json& list, const nlohmann::json& count,
                                 const std::optional<std::string>& image, const std::optional<std::string>& name,
                                 bool ignoreImg, int type, int id);
    static std::pair<std::string, std::string> getRewardIconPathAndName(int kind, int itemId,
                                                                        const std::optional<std::string>& name);

    static constexpr const char* kDefaultIcon = "images/Package3/default.png";

private:
    std::weak_ptr<native::WaitingLayer> waiting_;
};

}  // namespace hall
