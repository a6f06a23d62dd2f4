#pragma once
// A picture of a view for sharing (the hand result, the private-room
// result): saved as a JPEG in the writable folder under the given name,
// with a white flash over the screen as the shutter.
#include <functional>
#include <memory>
#include <string>

namespace engine {
class Node;
}

namespace lomj::Tools {

// The callback gets the file name once the flash has faded and the picture
// is saved; when saving fails it is not called (a log line says why), so
// nothing shares a missing picture.
void screenshot(const std::shared_ptr<engine::Node>& node, const std::string& fileName,
                std::function<void(const std::string& fileName)> callback);

}  // namespace lomj::Tools
