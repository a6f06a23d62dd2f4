#pragma once
// A message the native core shows by itself (a refused login, an unknown
// room code): a native message box with an OK button on the running scene.
#include <string>

namespace native {

void showCoreMessage(const std::string& text);

}  // namespace native
