/*
 * Turns a capture request into a plain JPEG on disk and keeps a record of it, successful or not.
 * The name is first resolved to a full path, and only an accepted path leads to encoding and
 * writing. The outcome travels back through the main-thread queue.
 */
#include "engine/Screenshot.h"

#include "engine/FileUtils.h"
#include "engine/JpegWriter.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "engine/Node.h"

#include <cmath>

namespace engine {

Screenshot& Screenshot::instance() {
    static Screenshot shot;
    return shot;
}

std::string Screenshot::resolve(const std::string& fileName) const {
    auto& files = FileUtils::instance();
    if (!fileName.empty() && fileName[0] == '/') {
        // The order matters: substr throws when its start lies past the end of the name, so it
        // runs only once the path is known to be inside the folder.
        bool inside = files.isInsideWritablePath(fileName) &&
                      FileUtils::isSafeRelativePath(fileName.substr(files.getWritablePath().size()));
        return inside ? fileName : std::string();
    }
    return FileUtils::isSafeRelativePath(fileName) ? files.getWritablePath() + fileName : std::string();
}

void Screenshot::capture(const std::string& what, int width, int height, const std::string& fileName,
                         Callback callback) {
    // The ok flag starts false and only a successful write sets it, so both refusals below report
    // failure.
    Request req{what, fileName, resolve(fileName), width, height, false};
    if (req.fullPath.empty()) {
        Log::line("Screenshot: refusing file name '" + fileName + "' (outside the writable folder)");
    } else {
        auto jpeg = JpegWriter::encodeFlat(width, height, 255);
        if (jpeg.empty())
            Log::line("Screenshot: bad size " + std::to_string(width) + "x" + std::to_string(height));
        else
            req.ok = FileUtils::instance().writeDataToFile(jpeg, req.fullPath);
    }
    requests_.push_back(req);
    if (callback) {
        MainThreadQueue::instance().post(
            [cb = std::move(callback), ok = req.ok, path = req.fullPath] { cb(ok, path); });
    }
}

void Screenshot::captureNode(const Node& node, float scale, const std::string& fileName, Callback callback) {
    const Size& s = node.getContentSize();
    // Rounds to the nearest pixel, halves away from zero: a width of 101 at scale 0.5 gives 51.
    capture(node.getName(), static_cast<int>(std::lround(s.width * scale)),
            static_cast<int>(std::lround(s.height * scale)), fileName, std::move(callback));
}

}  // namespace engine
