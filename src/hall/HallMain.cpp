/*
 * Brings the hall up: sets the frame interval to a sixtieth of a second, runs the init step, then
 * has the registry build the login scene by module path and hands it to the director. A missing
 * scene, or a std::exception while building or showing it, becomes a log line and false.
 * HallInit::run sits outside the try, so what it throws reaches the caller.
 */
#include "hall/HallMain.h"

#include <cstdarg>
#include <cstdio>
#include <exception>
#include <vector>

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "hall/HallInit.h"
#include "hall/ScreenRegistry.h"

namespace hall {

void printFormatted(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list copy;
    // Measuring uses up a va_list, so the length pass works on a copy and leaves args fresh for
    // the writing pass.
    va_copy(copy, args);
    const int size = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::vector<char> text(size > 0 ? static_cast<std::size_t>(size) + 1 : 1, '\0');
    if (size > 0) std::vsnprintf(text.data(), text.size(), format, args);
    va_end(args);
    engine::Log::line(text.data());
}

std::string HallMain::loginScenePath() {
    return std::string(HallInit::UIBehave) + ".ui.LoginScene";
}

bool HallMain::main() {
    auto* director = engine::Director::getInstance();
    director->setAnimationInterval(1.0 / 60);
    HallInit::run();
    try {
        auto scene = std::dynamic_pointer_cast<engine::Scene>(ScreenRegistry::instance().create(loginScenePath()));
        if (!scene) {
            engine::Log::line("HallMain: no login scene at " + loginScenePath());
            return false;
        }
        director->runWithScene(scene);
    } catch (const std::exception& e) {
        engine::Log::line(std::string("HallMain: the login scene failed: ") + e.what());
        return false;
    }
    return true;
}

}  // namespace hall
