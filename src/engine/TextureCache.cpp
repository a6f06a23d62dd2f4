/*
 * Loads pictures and keeps their textures in one map by key, so repeated requests share a single
 * object. addImage() answers from the map first and otherwise resolves, reads and decodes the
 * file, while addImageData() decodes the bytes it is given without looking in the map. Failures
 * are logged and not stored, so a later request tries again.
 */
#include "engine/TextureCache.h"

#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Log.h"

namespace engine {

TextureCache& TextureCache::getInstance() {
    static TextureCache cache;
    return cache;
}

std::shared_ptr<Texture2D> TextureCache::addImage(const std::string& path) {
    if (auto it = textures_.find(path); it != textures_.end()) return it->second;
    auto& files = FileUtils::instance();
    std::string full = files.fullPathForFilename(path);
    if (full.empty() || !files.isFileExist(full)) {
        Log::line("TextureCache: image file '" + path + "' not found");
        return nullptr;
    }
    std::string why;
    auto image = Image::fromData(files.getDataFromFile(full), &why);
    if (!image) {
        Log::line("TextureCache: '" + path + "' is not a picture: " + why);
        return nullptr;
    }
    auto tex = std::make_shared<Texture2D>(path, image->width(), image->height());
    // The key is the path as asked for, not the resolved one, so two spellings of one file give
    // two textures.
    textures_[path] = tex;
    return tex;
}

std::shared_ptr<Texture2D> TextureCache::addImageData(const std::vector<std::uint8_t>& data,
                                                      const std::string& key) {
    std::string why;
    auto image = Image::fromData(data, &why);
    if (!image) {
        Log::line("TextureCache: data for '" + key + "' is not a picture: " + why);
        return nullptr;
    }
    auto tex = std::make_shared<Texture2D>(key, image->width(), image->height());
    // This replaces an earlier texture under the key; holders of the old one keep it.
    textures_[key] = tex;
    return tex;
}

std::shared_ptr<Texture2D> TextureCache::getTextureForKey(const std::string& path) const {
    auto it = textures_.find(path);
    return it == textures_.end() ? nullptr : it->second;
}

void TextureCache::removeUnusedTextures() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        // A count of 1 is the map's own reference.
        if (it->second.use_count() == 1)
            it = textures_.erase(it);
        else
            ++it;
    }
}

}  // namespace engine
