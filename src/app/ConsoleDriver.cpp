/*
 * Reads text commands and plays them against the running scene. run() feeds lines to runLine(),
 * which picks the command and hands it to a method that finds its widget with findVisible(), sends
 * events through the director's dispatcher and then steps the director by zero seconds. Only
 * `step` and `wait` let virtual time pass, frame by frame. Every command reports through its bool
 * result, and fail() prints the reason.
 */
#include "app/ConsoleDriver.h"

#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/Event.h"
#include "engine/EventDispatcher.h"
#include "engine/HttpRequest.h"
#include "engine/Node.h"
#include "engine/Scene.h"

#include <chrono>
#include <istream>
#include <ostream>
#include <sstream>
#include <thread>

namespace app {

namespace {

// The began, moved and ended events of a gesture carry this same id, which marks them as one
// touch.
constexpr int kDriverTouchId = 90;
constexpr double kDefaultWaitSeconds = 10.0;

// Empty parts are dropped, so "a//b/" gives the same two names as "a/b".
std::vector<std::string> splitPath(const std::string& path) {
    std::vector<std::string> parts;
    std::stringstream ss(path);
    for (std::string part; std::getline(ss, part, '/');)
        if (!part.empty()) parts.push_back(part);
    return parts;
}

// Front-most visible descendant of root with the name (root itself excluded).
std::shared_ptr<engine::Node> frontMostNamed(engine::Node& root, const std::string& name) {
    engine::Node* found = nullptr;
    root.visitInDrawOrder([&](engine::Node* n) {
        // Later nodes are drawn over earlier ones, so each match replaces the one before and the
        // last is the front-most.
        if (n != &root && n->getName() == name && n->isVisibleInTree()) found = n;
    });
    return found ? found->shared_from_this() : nullptr;
}

engine::Vec2 worldCentre(const engine::Node& node) {
    const auto& size = node.getContentSize();
    return node.convertToWorldSpace({size.width / 2, size.height / 2});
}

// Prints the tree depth first. A hidden node takes its whole subtree with it. A node with neither
// name nor text prints no line and adds no indent, so its children appear at the level it would
// have had.
void describe(engine::Node& node, int depth, std::ostream& out) {
    if (!node.isVisible()) return;
    const std::string text = node.getDisplayText();
    if (!node.getName().empty() || !text.empty()) {
        out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << node.getKind();
        if (!node.getName().empty()) out << ' ' << node.getName();
        if (!text.empty()) out << " \"" << text << '"';
        out << '\n';
        ++depth;
    }
    for (const auto& child : node.getChildren()) describe(*child, depth, out);
}

// The rest of the line after the first `count` words, outer blanks dropped.
std::string restAfterWords(const std::string& line, int count) {
    std::size_t pos = 0;
    for (int i = 0; i < count; ++i) {
        pos = line.find_first_not_of(" \t", pos);
        if (pos == std::string::npos) return {};
        pos = line.find_first_of(" \t", pos);
        if (pos == std::string::npos) return {};
    }
    pos = line.find_first_not_of(" \t", pos);
    if (pos == std::string::npos) return {};
    return line.substr(pos, line.find_last_not_of(" \t") + 1 - pos);
}

}  // namespace

ConsoleDriver::ConsoleDriver(std::ostream& out) : out_(out) {}

bool ConsoleDriver::run(std::istream& in) {
    // finished_ is tested before reading, so nothing after `quit` is taken from the stream.
    for (std::string line; !finished_ && std::getline(in, line);) {
        if (!runLine(line)) return false;
    }
    return true;
}

bool ConsoleDriver::runLine(const std::string& rawLine) {
    std::string line = rawLine;
    // Lines from a file with Windows line ends keep a carriage return, which would otherwise
    // become part of the text to type or look for.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::istringstream words(line);
    std::string command;
    if (!(words >> command) || command[0] == '#') return true;
    out_ << "> " << line << '\n';

    std::string target;
    if (command == "show") {
        out_ << describeScreen();
        return true;
    }
    if (command == "tap") return (words >> target) ? tap(target) : fail("tap needs a widget");
    if (command == "drag") {
        float dx = 0, dy = 0;
        if (!(words >> target >> dx >> dy)) return fail("drag needs a widget and two distances");
        return drag(target, dx, dy);
    }
    if (command == "type") {
        if (!(words >> target)) return fail("type needs a widget");
        return typeInto(target, restAfterWords(line, 2));
    }
    if (command == "back") return back();
    if (command == "step") {
        double seconds = 0;
        if (!(words >> seconds) || seconds < 0) return fail("step needs a number of seconds");
        return step(seconds);
    }
    if (command == "expect") {
        // The whole rest of the line is the text, so it may contain blanks, unlike the text of
        // `wait`, where the second word is read as the time.
        const std::string text = restAfterWords(line, 1);
        return text.empty() ? fail("expect needs a text") : expect(text);
    }
    if (command == "wait") {
        std::string text;
        if (!(words >> text)) return fail("wait needs a text");
        double seconds = kDefaultWaitSeconds;
        // When the line ends after the text, this read fails without touching `seconds`, and the
        // default stays.
        words >> seconds;
        return waitFor(text, seconds);
    }
    if (command == "quit") {
        finished_ = true;
        return true;
    }
    return fail("unknown command \"" + command + "\"");
}

std::string ConsoleDriver::describeScreen() const {
    std::ostringstream out;
    auto scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return "(no scene)\n";
    describe(*scene, 0, out);
    return out.str();
}

bool ConsoleDriver::screenContains(const std::string& fragment) const {
    auto scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return false;
    bool found = false;
    // Each node's text is searched by itself, so a fragment split over two labels is not found.
    scene->visitInDrawOrder([&](engine::Node* n) {
        if (!found && n->isVisibleInTree() && n->getDisplayText().find(fragment) != std::string::npos)
            found = true;
    });
    return found;
}

// Each part is looked up at any depth below the node found for the part before it, so a path may
// leave out levels. The front-most match is final: if the next part is not under it, the result is
// null, even if another node of the same name has it. An empty path gives the running scene.
std::shared_ptr<engine::Node> ConsoleDriver::findVisible(const std::string& nameOrPath) const {
    std::shared_ptr<engine::Node> at = engine::Director::getInstance()->getRunningScene();
    for (const auto& part : splitPath(nameOrPath)) {
        if (!at) break;
        at = frontMostNamed(*at, part);
    }
    return at;
}

bool ConsoleDriver::tap(const std::string& target) {
    auto node = findVisible(target);
    if (!node) return fail("no visible widget \"" + target + "\"");
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    const auto at = worldCentre(*node);
    dispatcher->dispatchTouch(engine::EventTouch::EventCode::BEGAN, kDriverTouchId, at);
    dispatcher->dispatchTouch(engine::EventTouch::EventCode::ENDED, kDriverTouchId, at);
    // A step of zero seconds runs a frame without moving the clock, so the next command sees the
    // result of the touch.
    engine::Director::getInstance()->step(0);
    return true;
}

bool ConsoleDriver::drag(const std::string& target, float dx, float dy) {
    auto node = findVisible(target);
    if (!node) return fail("no visible widget \"" + target + "\"");
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    const auto from = worldCentre(*node);
    constexpr int kMoves = 5;
    dispatcher->dispatchTouch(engine::EventTouch::EventCode::BEGAN, kDriverTouchId, from);
    for (int i = 1; i <= kMoves; ++i) {
        // The finger moves in five equal parts: for dx = 100 the moves are at 20, 40, 60, 80 and
        // 100. The last one is already at the release point.
        const float f = static_cast<float>(i) / kMoves;
        dispatcher->dispatchTouch(engine::EventTouch::EventCode::MOVED, kDriverTouchId,
                                  {from.x + dx * f, from.y + dy * f});
    }
    dispatcher->dispatchTouch(engine::EventTouch::EventCode::ENDED, kDriverTouchId, {from.x + dx, from.y + dy});
    engine::Director::getInstance()->step(0);
    return true;
}

bool ConsoleDriver::typeInto(const std::string& target, const std::string& text) {
    auto node = findVisible(target);
    if (!node) return fail("no visible widget \"" + target + "\"");
    // The name may belong to any kind of node; the cast gives null for all but edit boxes.
    auto box = std::dynamic_pointer_cast<engine::EditBox>(node);
    if (!box) return fail("\"" + target + "\" is not an edit box");
    if (!box->type(text)) return fail("\"" + target + "\" takes no input");
    engine::Director::getInstance()->step(0);
    return true;
}

bool ConsoleDriver::back() {
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    engine::EventKeyboard pressed(engine::EventKeyboard::KeyCode::KEY_BACK, true);
    dispatcher->dispatchEvent(pressed);
    engine::EventKeyboard released(engine::EventKeyboard::KeyCode::KEY_BACK, false);
    dispatcher->dispatchEvent(released);
    engine::Director::getInstance()->step(0);
    return true;
}

bool ConsoleDriver::step(double seconds) {
    auto* director = engine::Director::getInstance();
    // Time passes in whole frames, so the clock may end a little past the goal: with frames of
    // 1/60 s, 0.04 s takes three frames, or 0.05 s. Zero seconds runs none. The loop relies on
    // each frame moving the clock forward.
    const double until = director->getTotalTime() + seconds;
    while (director->getTotalTime() < until) frame();
    return true;
}

void ConsoleDriver::frame() {
    // The virtual clock runs far ahead of real time; while web requests are
    // out, each frame waits a little so their answers arrive in their frame.
    if (engine::HttpRequest::inFlight() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(kRequestPaceMs));
    auto* director = engine::Director::getInstance();
    director->step(director->getAnimationInterval());
}

bool ConsoleDriver::expect(const std::string& text) {
    if (screenContains(text)) return true;
    return fail("expected text \"" + text + "\" is not on the screen\n" + describeScreen());
}

bool ConsoleDriver::waitFor(const std::string& text, double seconds) {
    auto* director = engine::Director::getInstance();
    const double until = director->getTotalTime() + seconds;
    // The screen is checked before the clock, so a text already showing costs no time and one that
    // appears in the very last frame still counts.
    while (!screenContains(text)) {
        if (director->getTotalTime() >= until)
            return fail("waited " + std::to_string(seconds) + " s for \"" + text + "\"\n" + describeScreen());
        frame();
    }
    return true;
}

// Returns false in every case, so a command can print its reason and give its result in one return
// statement.
bool ConsoleDriver::fail(const std::string& why) {
    out_ << "FAILED: " << why << '\n';
    return false;
}

}  // namespace app
