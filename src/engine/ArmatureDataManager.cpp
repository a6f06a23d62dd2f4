/*
 * Reads armature files into a map keyed by armature name. addArmatureFileInfo checks the file's
 * outer shape, has readMovement check and fill each movement, and stores the result once
 * everything has passed, so a malformed file leaves the map as it was. Removal goes by file path,
 * lookup by armature name.
 */
#include "engine/ArmatureDataManager.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"

#include <nlohmann/json.hpp>

namespace engine {

ArmatureDataManager& ArmatureDataManager::getInstance() {
    static ArmatureDataManager manager;
    return manager;
}

namespace {
// Checks each field's type before reading it, because the JSON library throws on a mismatched
// type. On false, error holds the reason and m may be partly filled, so the caller must discard
// it.
bool readMovement(const nlohmann::json& j, ArmatureDataManager::Movement& m, std::string& error) {
    if (!j.is_object() || !j.contains("name") || !j["name"].is_string()) {
        error = "a movement needs a text \"name\"";
        return false;
    }
    m.name = j["name"].get<std::string>();
    if (j.contains("duration") && !j["duration"].is_number()) {
        error = "movement '" + m.name + "': \"duration\" must be a number";
        return false;
    }
    // A missing or negative duration becomes 0, which start() in the player treats as a movement
    // that can't loop.
    m.duration = std::max(0.0, j.value("duration", 0.0));
    if (j.contains("loop") && !j["loop"].is_boolean()) {
        error = "movement '" + m.name + "': \"loop\" must be true or false";
        return false;
    }
    m.loop = j.value("loop", false);
    if (j.contains("events")) {
        if (!j["events"].is_array()) {
            error = "movement '" + m.name + "': \"events\" must be a list";
            return false;
        }
        for (auto& e : j["events"]) {
            if (!e.is_object() || !e.contains("time") || !e["time"].is_number() || !e.contains("name") ||
                !e["name"].is_string()) {
                error = "movement '" + m.name + "': an event needs a number \"time\" and a text \"name\"";
                return false;
            }
            m.events.push_back({e["time"].get<double>(), e["name"].get<std::string>()});
        }
    }
    return true;
}
}  // namespace

bool ArmatureDataManager::addArmatureFileInfo(const std::string& path) {
    auto& files = FileUtils::instance();
    if (!files.isFileExist(path)) {
        Log::line("Armature: file not found: " + path);
        return false;
    }
    // With exceptions turned off, a syntax error yields a discarded value, which is tested below.
    auto j = nlohmann::json::parse(files.getStringFromFile(path), nullptr, false);
    std::string error;
    ArmatureData data;
    data.file = path;
    if (j.is_discarded() || !j.is_object()) {
        error = "not a JSON object";
    } else if (!j.contains("armature") || !j["armature"].is_string()) {
        error = "needs a text \"armature\"";
    } else if (!j.contains("animations") || !j["animations"].is_array()) {
        error = "needs a list \"animations\"";
    } else {
        data.name = j["armature"].get<std::string>();
        for (auto& m : j["animations"]) {
            Movement mv;
            // One bad movement ends the reading and leaves error set, which rejects the whole
            // file.
            if (!readMovement(m, mv, error)) break;
            data.movements.push_back(std::move(mv));
        }
    }
    if (!error.empty()) {
        Log::line("Armature: malformed file " + path + ": " + error);
        return false;
    }
    // An armature of the same name is replaced, file path included; removing the earlier path
    // afterwards no longer finds it.
    armatures_[data.name] = std::move(data);
    return true;
}

void ArmatureDataManager::removeArmatureFileInfo(const std::string& path) {
    for (auto it = armatures_.begin(); it != armatures_.end();)
        it = it->second.file == path ? armatures_.erase(it) : std::next(it);
}

// The pointer leads into the map and is valid until that entry is removed or reset() is called, so
// copy what must outlive it.
const ArmatureDataManager::ArmatureData* ArmatureDataManager::getArmatureData(const std::string& name) const {
    auto it = armatures_.find(name);
    return it == armatures_.end() ? nullptr : &it->second;
}

}  // namespace engine
