#pragma once
// Drives the headless app from text commands, one per line, as a player
// would: look at the screen, tap, drag, type, press back, let time pass and
// check what is shown. Used by `make demo` and by end-to-end tests.
//
//   show                     print the visible tree with names and texts
//   tap NAME|PATH            tap the centre of a visible widget
//   drag NAME|PATH DX DY     press on it, move by (DX, DY) points, release
//   type NAME|PATH TEXT      type TEXT into an edit box
//   back                     press the back key
//   step SECONDS             let the virtual clock run
//   expect TEXT              fail unless a visible text contains TEXT
//   wait TEXT [SECONDS]      run the clock until TEXT shows (10 s at most)
//   quit                     stop reading
// Blank lines and lines starting with '#' are skipped.
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace app {

class ConsoleDriver {
public:
    explicit ConsoleDriver(std::ostream& out);

    // Runs every line of the stream until `quit`, the end, or a failed
    // command. Returns false when a command failed.
    bool run(std::istream& in);
    // Runs one line; false when it failed. Sets finished() on `quit`.
    bool runLine(const std::string& line);
    bool finished() const { return finished_; }

    // The visible tree as `show` prints it.
    std::string describeScreen() const;
    // True when some visible node's text contains the fragment.
    bool screenContains(const std::string& fragment) const;
    // The visible node a NAME or slash-separated PATH names, front-most first.
    std::shared_ptr<engine::Node> findVisible(const std::string& nameOrPath) const;

private:
    bool tap(const std::string& target);
    bool drag(const std::string& target, float dx, float dy);
    bool typeInto(const std::string& target, const std::string& text);
    bool back();
    bool step(double seconds);
    bool expect(const std::string& text);
    bool waitFor(const std::string& text, double seconds);
    bool fail(const std::string& why);
    // One frame of the virtual clock, paced while web requests are out.
    void frame();

    static constexpr int kRequestPaceMs = 2;

    std::ostream& out_;
    bool finished_ = false;
};

}  // namespace app
