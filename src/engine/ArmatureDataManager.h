#pragma once
// Skeletal animation data read from JSON files: each file names an armature
// and its movements (name, duration, loop flag, frame events). The game
// removes a file's data at each start.
#include <map>
#include <string>
#include <vector>

namespace engine {

class ArmatureDataManager {
public:
    struct FrameEvent {
        double time = 0;
        std::string name;
    };
    struct Movement {
        std::string name;
        double duration = 0;
        bool loop = false;
        std::vector<FrameEvent> events;
    };
    struct ArmatureData {
        std::string name;
        std::string file;
        std::vector<Movement> movements;
    };

    static ArmatureDataManager& getInstance();
    static void reset() { getInstance().armatures_.clear(); }

    // False (and a log line) for a missing or malformed file.
    bool addArmatureFileInfo(const std::string& path);
    void removeArmatureFileInfo(const std::string& path);
    const ArmatureData* getArmatureData(const std::string& name) const;

private:
    ArmatureDataManager() = default;
    std::map<std::string, ArmatureData> armatures_;
};

}  // namespace engine
