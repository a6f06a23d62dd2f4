#pragma once
// A room of the game tree as the lobby lists it: its game, how it counts,
// the wealth it requires, and for a match room the match's rules and times.
#include <cstdint>
#include <memory>
#include <string>

namespace native {

class GameTreeNode;

class RoomInfo {
public:
    // What kind of room: a normal table room, a match room or a private-room
    // room (the tables of game boxes).
    enum Kind : int { KIND_NORMAL = 0, KIND_MATCH = 1, KIND_GAMEBOX = 2 };

    std::int64_t GetId() const { return id; }
    const std::string& GetName() const { return name; }
    std::int64_t GetGameId() const { return gameId; }
    int GetScoreType() const { return scoreType; }
    std::int64_t GetMinScore() const { return minScore; }
    std::int64_t GetMaxScore() const { return maxScore; }
    const std::string& GetDisplayField1() const { return displayField1; }
    const std::string& GetDisplayField2() const { return displayField2; }
    const std::string& GetMatchName() const { return matchName; }
    int GetMatchMode() const { return matchMode; }
    int GetMatchStage() const { return matchStage; }
    int GetMatchSignMode() const { return matchSignMode; }
    std::int64_t GetMatchSignValue() const { return matchSignValue; }
    int GetMatcherCount() const { return matcherCount; }
    int GetMatchFeeType() const { return matchFeeType; }
    std::int64_t GetMatchFeeValue() const { return matchFeeValue; }
    std::int64_t GetMatchFeeCount() const { return matchFeeCount; }
    std::int64_t GetValidTime() const { return validTime; }
    std::int64_t GetInvalidTime() const { return invalidTime; }
    const std::string& GetRewardDetail() const { return rewardDetail; }
    const std::string& GetMatchDetail() const { return matchDetail; }
    std::uint32_t GetRoomOption() const { return roomOption; }
    int GetKind() const { return kind; }
    int GetPopulation() const { return population; }
    std::shared_ptr<GameTreeNode> GetGameTreeNode() const { return node.lock(); }

    std::int64_t id = 0;
    std::string name;
    std::int64_t gameId = 0;
    int scoreType = 0;
    std::int64_t minScore = 0;
    std::int64_t maxScore = 0;
    std::string displayField1;
    std::string displayField2;
    std::string matchName;
    int matchMode = 0;
    int matchStage = 0;
    int matchSignMode = 0;
    std::int64_t matchSignValue = 0;
    int matcherCount = 0;
    int matchFeeType = 0;
    std::int64_t matchFeeValue = 0;
    std::int64_t matchFeeCount = 0;
    std::int64_t validTime = 0;
    std::int64_t invalidTime = 0;
    std::string rewardDetail;
    std::string matchDetail;
    std::uint32_t roomOption = 0;
    int kind = KIND_NORMAL;
    int population = 0;
    int chairCount = 4;
    std::weak_ptr<GameTreeNode> node;
};

}  // namespace native
