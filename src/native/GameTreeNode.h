#pragma once
// A node of the lobby's game tree: a station, a category, a game or a room.
// Children are owned by their parent; the parent link is weak.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace native {

class GameTreeNode : public std::enable_shared_from_this<GameTreeNode> {
public:
    int GetType() const { return type; }  // GameDefine::GTI_*
    std::int64_t GetId() const { return id; }
    // Game id on a game node, room id on a room or station node.
    std::int64_t GetData() const { return data; }
    const std::string& GetName() const { return name; }
    int GetSort() const { return sort; }
    // Divided by 10^8: 0 main, else sub; modulo 10^8: icon id.
    std::int64_t GetUiBehaveId() const { return uiBehaveId; }
    const std::string& GetValidWealthRange() const { return validWealthRange; }  // "min~max"
    const std::string& GetBlackChannel() const { return blackChannel; }
    bool HasOption(std::uint32_t bit) const { return bit != 0 && (options & bit) == bit; }
    std::shared_ptr<GameTreeNode> GetParent() const { return parent.lock(); }
    bool HasChildren() const { return !children.empty(); }
    int GetChildCount() const { return static_cast<int>(children.size()); }
    // Null outside 0..count-1.
    std::shared_ptr<GameTreeNode> GetChild(int i) const;

    void AddChild(const std::shared_ptr<GameTreeNode>& child);

    int type = 0;
    std::int64_t id = 0;
    std::int64_t data = 0;
    std::string name;
    int sort = 0;
    std::int64_t uiBehaveId = 0;
    std::string validWealthRange;
    std::string blackChannel;
    std::uint32_t options = 0;
    int categoryType = 0;  // category nodes: GameDefine::CATEGORY_TYPE_*
    std::weak_ptr<GameTreeNode> parent;
    std::vector<std::shared_ptr<GameTreeNode>> children;
};

}  // namespace native
