/*
 * Turns property-list sprite sheets into named SpriteFrame objects and keeps them in one shared
 * cache. Loading reads the sheet, parses its frames into plain records, finds the picture and only
 * then writes to the cache, so a malformed sheet leaves the cached frames as they were. The
 * parsing helpers signal bad data by throwing SheetError, which addSpriteFramesWithFile catches
 * and turns into a log line and false. Three containers must stay in step: the frames by name, the
 * names recorded for each sheet, and the sheets that count as loaded.
 */
#include "engine/SpriteFrameCache.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/PropertyList.h"
#include "engine/TextureCache.h"

#include <array>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace engine {

namespace {

using nlohmann::json;

// Thrown by the parsing helpers and caught in addSpriteFramesWithFile, so one bad frame abandons
// the whole sheet.
struct SheetError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Missing and non-numeric values both throw. Callers check contains() first for optional keys, so
// an optional key that is present with the wrong type still fails the sheet.
float number(const json& dict, const char* key, const std::string& frame) {
    auto it = dict.find(key);
    if (it == dict.end() || !it->is_number())
        throw SheetError("frame '" + frame + "' has no number '" + key + "'");
    return it->get<float>();
}

// The optional stays empty when the key is absent or its value is not a string, so those cases and
// text that does not parse end in the same error.
std::pair<float, float> pair(const json& dict, const char* key, const std::string& frame) {
    auto it = dict.find(key);
    std::optional<std::pair<float, float>> p;
    if (it != dict.end() && it->is_string()) p = PropertyList::parsePair(it->get<std::string>());
    if (!p) throw SheetError("frame '" + frame + "' has no pair '" + key + "' like {x,y}");
    return *p;
}

SpriteFrame::Box rect(const json& dict, const char* key, const std::string& frame) {
    auto it = dict.find(key);
    std::optional<std::array<float, 4>> r;
    if (it != dict.end() && it->is_string()) r = PropertyList::parseRect(it->get<std::string>());
    if (!r) throw SheetError("frame '" + frame + "' has no rectangle '" + key + "' like {{x,y},{w,h}}");
    return {(*r)[0], (*r)[1], (*r)[2], (*r)[3]};
}

// Unlike number and pair, this never throws for a bad value: a missing or non-boolean entry reads
// as false.
bool flag(const json& dict, const char* key) {
    auto it = dict.find(key);
    return it != dict.end() && it->is_boolean() && it->get<bool>();
}

// One frame in a form common to the sheet formats: ox and oy are its offset, ow and oh its
// original size. Records are held here until the whole sheet has parsed.
struct Parsed {
    std::string name;
    SpriteFrame::Box rect;
    bool rotated;
    float ox, oy, ow, oh;
};

// Maps the format's own keys onto Parsed and throws SheetError on the first entry it cannot use.
Parsed parseFrame(const std::string& name, const json& d, int format) {
    if (!d.is_object()) throw SheetError("frame '" + name + "' is not a dictionary");
    Parsed p{name, {}, false, 0, 0, 0, 0};
    switch (format) {
        case 0: {
            p.rect = {number(d, "x", name), number(d, "y", name), number(d, "width", name),
                      number(d, "height", name)};
            p.ox = d.contains("offsetX") ? number(d, "offsetX", name) : 0;
            p.oy = d.contains("offsetY") ? number(d, "offsetY", name) : 0;
            // A negative original size is taken by magnitude, so -64 becomes 64; without the key
            // the frame's own size stands in.
            p.ow = d.contains("originalWidth") ? std::abs(number(d, "originalWidth", name)) : p.rect.width;
            p.oh = d.contains("originalHeight") ? std::abs(number(d, "originalHeight", name)) : p.rect.height;
            break;
        }
        case 1:
        case 2: {
            p.rect = rect(d, "frame", name);
            // Format 1 ignores a "rotated" key; the flag counts from format 2 on.
            p.rotated = format == 2 && flag(d, "rotated");
            auto off = d.contains("offset") ? pair(d, "offset", name) : std::make_pair(0.f, 0.f);
            auto src = d.contains("sourceSize") ? pair(d, "sourceSize", name)
                                                : std::make_pair(p.rect.width, p.rect.height);
            p.ox = off.first;
            p.oy = off.second;
            p.ow = src.first;
            p.oh = src.second;
            break;
        }
        // Format 3 takes only the position from textureRect; width and height come from
        // spriteSize. The source size is required here, while formats 1 and 2 fall back to the
        // frame's size.
        case 3: {
            auto size = pair(d, "spriteSize", name);
            auto tr = rect(d, "textureRect", name);
            p.rect = {tr.x, tr.y, size.first, size.second};
            p.rotated = flag(d, "textureRotated");
            auto off = d.contains("spriteOffset") ? pair(d, "spriteOffset", name) : std::make_pair(0.f, 0.f);
            auto src = pair(d, "spriteSourceSize", name);
            p.ox = off.first;
            p.oy = off.second;
            p.ow = src.first;
            p.oh = src.second;
            break;
        }
        default: throw SheetError("unknown sheet format " + std::to_string(format));
    }
    // A frame rectangle of zero width or height passes, but the original size must be positive. A
    // format 0 frame of width 0 therefore needs an "originalWidth" to be accepted.
    if (p.rect.width < 0 || p.rect.height < 0 || p.ow <= 0 || p.oh <= 0)
        throw SheetError("frame '" + name + "' has no size");
    return p;
}

// Keeps the trailing slash so a file name can be appended directly: "ui/a.plist" gives "ui/", and
// a path without a slash gives an empty string.
std::string folderOf(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The first key holding a non-empty name that passes the path check wins. A refused name is logged
// and the next key is tried. With no usable name the sheet's own path decides: "ui/a.plist" gives
// "ui/a.png", and a path without ".plist" just gets ".png" added.
std::string texturePathFor(const std::string& plistPath, const json& root) {
    auto meta = root.find("metadata");
    if (meta != root.end() && meta->is_object()) {
        for (const char* key : {"textureFileName", "realTextureFileName"}) {
            auto it = meta->find(key);
            if (it != meta->end() && it->is_string() && !it->get<std::string>().empty()) {
                std::string name = it->get<std::string>();
                if (FileUtils::isSafeRelativePath(name)) return folderOf(plistPath) + name;
                Log::line("SpriteFrameCache: ignoring texture name '" + name + "' in " + plistPath);
            }
        }
    }
    std::string base = plistPath;
    const std::string ext = ".plist";
    if (base.size() >= ext.size() && base.compare(base.size() - ext.size(), ext.size(), ext) == 0)
        base.resize(base.size() - ext.size());
    return base + ".png";
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::getInstance() {
    // Built on the first call and kept until the program ends; reset empties this object rather
    // than replacing it, so references to it stay valid.
    static SpriteFrameCache cache;
    return cache;
}

void SpriteFrameCache::reset() {
    auto& c = getInstance();
    c.frames_.clear();
    c.framesOfFile_.clear();
    c.loadedFiles_.clear();
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistPath) {
    auto root = PropertyList::readFile(plistPath);
    if (!root) {
        Log::line("SpriteFrameCache: no frames added from '" + plistPath + "'");
        return false;
    }
    // Frames are collected here first, because a throw halfway through must not leave part of a
    // sheet in the cache.
    std::vector<Parsed> parsed;
    try {
        if (!root->is_object()) throw SheetError("the root is not a dictionary");
        auto framesIt = root->find("frames");
        if (framesIt == root->end() || !framesIt->is_object()) throw SheetError("no 'frames' dictionary");
        // Format 0 applies when the metadata or an integer "format" is missing.
        int format = 0;
        if (auto meta = root->find("metadata"); meta != root->end() && meta->is_object()) {
            auto f = meta->find("format");
            if (f != meta->end() && f->is_number_integer()) format = f->get<int>();
        }
        for (auto it = framesIt->begin(); it != framesIt->end(); ++it)
            parsed.push_back(parseFrame(it.key(), it.value(), format));
    } catch (const SheetError& e) {
        Log::line("SpriteFrameCache: '" + plistPath + "' is malformed: " + e.what() + "; no frames added");
        return false;
    }

    std::string texturePath = texturePathFor(plistPath, *root);
    // Stays null when the picture file does not exist. The frames are still created and the sheet
    // still counts as loaded.
    std::shared_ptr<Texture2D> texture;
    if (FileUtils::instance().isFileExist(texturePath))
        texture = TextureCache::getInstance().addImage(texturePath);
    else
        Log::line("SpriteFrameCache: picture '" + texturePath + "' of '" + plistPath +
                  "' not found; frames keep their sizes");

    // Creates the entry on first load. Loading the same sheet again adds to the existing set of
    // names and replaces the frames that share a name.
    auto& names = framesOfFile_[plistPath];
    for (const auto& p : parsed) {
        frames_[p.name] = std::make_shared<SpriteFrame>(texturePath, texture, p.rect, p.rotated, p.ox, p.oy,
                                                        p.ow, p.oh);
        names.insert(p.name);
    }
    loadedFiles_.insert(plistPath);
    return true;
}

void SpriteFrameCache::addSpriteFrame(std::shared_ptr<SpriteFrame> frame, const std::string& name) {
    // A null frame is ignored, so this call stores no empty entries. An existing name is replaced,
    // and the name is not recorded under any sheet.
    if (frame) frames_[name] = std::move(frame);
}

std::shared_ptr<SpriteFrame> SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto it = frames_.find(name);
    if (it == frames_.end()) {
        Log::line("SpriteFrameCache: frame '" + name + "' not found");
        return nullptr;
    }
    return it->second;
}

// Does nothing for a sheet with no recorded names. Code still holding one of the frames keeps it
// alive through its own shared_ptr; only the lookup by name ends.
void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plistPath) {
    auto it = framesOfFile_.find(plistPath);
    if (it == framesOfFile_.end()) return;
    for (const auto& name : it->second) frames_.erase(name);
    framesOfFile_.erase(it);
    loadedFiles_.erase(plistPath);
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    for (auto it = frames_.begin(); it != frames_.end();) {
        // A count of 1 means the map holds the last reference. erase returns the next iterator, so
        // the loop must not advance again after it.
        if (it->second.use_count() == 1)
            it = frames_.erase(it);
        else
            ++it;
    }
    // A sheet that lost frames counts as not loaded, so asking for it again
    // brings them back.
    for (auto& [file, names] : framesOfFile_) {
        // One missing name is enough to clear the loaded mark. The recorded names stay, so
        // removeSpriteFramesFromFile can still remove the frames that survived.
        for (const auto& name : names) {
            if (!frames_.count(name)) {
                loadedFiles_.erase(file);
                break;
            }
        }
    }
}

void SpriteFrameCache::removeSpriteFrames() {
    frames_.clear();
    framesOfFile_.clear();
    loadedFiles_.clear();
}

}  // namespace engine
