#pragma once
// Frames of sprite sheets, by frame name ("lomj/images/...",
// "public/mjcard/mjcard-10001/mjcard_..."). A sheet is a property-list file
// naming each frame with its place and size; its picture file is loaded into
// the texture cache when present. Purged at each game start (unused ones).
#include "engine/SpriteFrame.h"

#include <map>
#include <memory>
#include <set>
#include <string>

namespace engine {

class SpriteFrameCache {
public:
    static SpriteFrameCache& getInstance();
    static void reset();

    // Adds every frame of a sheet (formats 0 to 3). A file that is missing
    // or malformed adds nothing, returns false and logs the file and the
    // fault. The picture file is the sheet's "textureFileName" (next to the
    // sheet) or the sheet's own name with ".png".
    bool addSpriteFramesWithFile(const std::string& plistPath);
    bool isSpriteFramesWithFileLoaded(const std::string& plistPath) const {
        return loadedFiles_.count(plistPath) != 0;
    }

    void addSpriteFrame(std::shared_ptr<SpriteFrame> frame, const std::string& name);
    // nullptr (and a log line) for an unknown name.
    std::shared_ptr<SpriteFrame> getSpriteFrameByName(const std::string& name) const;
    bool hasSpriteFrame(const std::string& name) const { return frames_.count(name) != 0; }

    void removeSpriteFrameByName(const std::string& name) { frames_.erase(name); }
    // Removes the frames one sheet added.
    void removeSpriteFramesFromFile(const std::string& plistPath);
    // Drops the frames nothing but the cache holds.
    void removeUnusedSpriteFrames();
    void removeSpriteFrames();
    std::size_t size() const { return frames_.size(); }

private:
    SpriteFrameCache() = default;

    std::map<std::string, std::shared_ptr<SpriteFrame>> frames_;
    std::map<std::string, std::set<std::string>> framesOfFile_;
    std::set<std::string> loadedFiles_;
};

}  // namespace engine
