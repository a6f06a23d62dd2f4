#pragma once
// Screenshots of a node or the screen, saved in the writable folder. There is
// no picture to grab, so the file is a flat white JPEG of the asked size; the
// request is recorded, and the callback gets (ok, full path) on the main
// thread after the call returns, as after the next frame on a phone.
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Screenshot {
public:
    using Callback = std::function<void(bool ok, const std::string& fullPath)>;
    struct Request {
        std::string what;      // what was captured (a node's name, "screen")
        std::string fileName;  // as asked
        std::string fullPath;  // where it went; "" when refused
        int width = 0;
        int height = 0;
        bool ok = false;
    };

    static Screenshot& instance();
    static void reset() { instance().requests_.clear(); }

    // fileName: a safe relative path inside the writable folder (such as
    // "lomj_game_result.jpg") or a full path inside it. Anything else, or a
    // bad size, is refused with a log line and the callback gets false.
    void capture(const std::string& what, int width, int height, const std::string& fileName,
                 Callback callback);
    // A node drawn at `scale` of its content size (recorded by its name).
    void captureNode(const class Node& node, float scale, const std::string& fileName, Callback callback);

    const std::vector<Request>& requests() const { return requests_; }

private:
    Screenshot() = default;
    std::string resolve(const std::string& fileName) const;
    std::vector<Request> requests_;
};

}  // namespace engine
