#pragma once
// Pictures loaded from files, shared by everything that shows them, and
// purged at each game start (unused ones only), as the game asks.
#include "engine/Texture2D.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class TextureCache {
public:
    static TextureCache& getInstance();
    static void reset() { getInstance().textures_.clear(); }

    // The texture of a resource path (through the search paths), loaded on
    // first use. nullptr and a log line for a missing file or one that is
    // not a picture.
    std::shared_ptr<Texture2D> addImage(const std::string& path);
    // A texture for picture data under a key of the caller's choosing.
    std::shared_ptr<Texture2D> addImageData(const std::vector<std::uint8_t>& data, const std::string& key);
    std::shared_ptr<Texture2D> getTextureForKey(const std::string& path) const;

    void removeTextureForKey(const std::string& path) { textures_.erase(path); }
    // Drops the textures nothing but the cache holds.
    void removeUnusedTextures();
    void removeAllTextures() { textures_.clear(); }
    std::size_t size() const { return textures_.size(); }

private:
    TextureCache() = default;
    std::map<std::string, std::shared_ptr<Texture2D>> textures_;
};

}  // namespace engine
