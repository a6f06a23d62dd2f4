/*
 * Starts a white flash and a screen capture side by side and reports the file name when both have
 * ended. The two share one Shot, which each of their callbacks keeps alive after screenshot has
 * returned. Whichever ends last gets past the check in finishIfDone and settles the outcome.
 */
#include "lomj/utils/Tools.h"

#include "engine/CompositeActions.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Screenshot.h"

namespace lomj::Tools {
namespace {

constexpr int kFlashDepth = 10000;

// The save's answer and the flash's end, in either order; the callback runs
// after both, once, and only for a saved picture.
struct Shot {
    // Kept here because the capture may answer after the caller's own string is gone.
    std::string fileName;
    std::function<void(const std::string&)> callback;
    bool saved = false;
    bool ok = false;
    bool flashed = false;

    void finishIfDone() {
        if (!saved || !flashed) return;
        // The callback is taken out before it runs, so a further call of finishIfDone finds none
        // and cannot report the picture twice.
        auto cb = std::move(callback);
        callback = nullptr;
        if (!ok) {
            engine::Log::line("screenshot " + fileName + " not saved: nothing to share");
            return;
        }
        if (cb) cb(fileName);
    }
};

}  // namespace

void screenshot(const std::shared_ptr<engine::Node>& node, const std::string& fileName,
                std::function<void(const std::string& fileName)> callback) {
    auto* director = engine::Director::getInstance();
    const auto size = director->getVisibleSize();
    auto shot = std::make_shared<Shot>();
    shot->fileName = fileName;
    shot->callback = std::move(callback);

    auto scene = director->getRunningScene();
    if (scene) {
        auto flash = engine::LayerColor::create({255, 255, 255, 255}, size.width, size.height);
        flash->setName("screenshot_flash");
        scene->addChild(flash, kFlashDepth);
        // The flash stays full for 0.1 s and fades for 0.5 s, so the callback waits at least about
        // 0.6 s. The layer removes itself last, after flashed is set.
        flash->runAction(engine::Sequence::create(engine::DelayTime::create(0.1), engine::FadeOut::create(0.5),
                                                  engine::CallFunc::create([shot] {
                                                      shot->flashed = true;
                                                      shot->finishIfDone();
                                                  }),
                                                  engine::RemoveSelf::create()));
    } else {
        // With no scene there is no flash to wait for, so the capture's answer alone completes the
        // shot.
        shot->flashed = true;
    }

    engine::Log::line("path" + engine::FileUtils::instance().getWritablePath());
    // Only the node's name is used, as a label for the capture; a null node is allowed and is
    // called "screen".
    const std::string what = node ? node->getName() : std::string("screen");
    engine::Screenshot::instance().capture(what, static_cast<int>(size.width / 2), static_cast<int>(size.height / 2),
                                           fileName, [shot](bool ok, const std::string&) {
                                               shot->saved = true;
                                               shot->ok = ok;
                                               shot->finishIfDone();
                                           });
}

}  // namespace lomj::Tools
