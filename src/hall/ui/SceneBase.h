#pragma once
// Base of the hall's two full-window pages (shop, task centre): modal like a
// dialog (touches swallowed, back key for the top-most only) but drawn over a
// blurred picture of the hall background, and opened and closed without
// animation. The blur is made once, off-screen, when the page is built.
// Node name "SceneBase"; its first child is the blurred background.
#include <memory>
#include <string>
#include <utility>

#include "engine/Layer.h"

namespace engine {
class EventListenerTouchOneByOne;
class EventListenerKeyboard;
class RenderTexture;
class ShaderProgram;
class Touch;
class Event;
}  // namespace engine

namespace hall {

class SceneBase : public engine::Layer {
public:
    static constexpr float kBlurRadius = 15;
    static constexpr int kBlurSamples = 5;

    SceneBase();

    template <class T, class... A>
    static std::shared_ptr<T> create(A&&... args) {
        auto page = std::make_shared<T>();
        page->onCreate(std::forward<A>(args)...);
        return page;
    }

    void setTouchEnabled(bool on);
    void setKeyboardEnabled(bool on);

    // Pages neither pop in nor out: nothing, and removal at once (no callback).
    static void showEnterAnimation(engine::Node*, std::function<void()> = {}) {}
    void runCloseAnimationAndRemove(engine::Node*, std::function<void()> = {}) { removeFromParent(); }
    virtual void onKeyBack(engine::Event* event);
    void onCreate() {}

    // The background image chosen and the off-screen drawing that blurred it.
    const std::string& backgroundImage() const { return backgroundImage_; }
    const std::shared_ptr<engine::RenderTexture>& blurTarget() const { return blurTarget_; }
    const std::shared_ptr<engine::ShaderProgram>& blurProgram() const { return blurProgram_; }

    static const char* fragmentSource();

protected:
    virtual void onTouchEnded(engine::Touch*, engine::Event*) {}
    virtual void onClose();

private:
    void buildBackground();

    std::string backgroundImage_;
    std::shared_ptr<engine::RenderTexture> blurTarget_;
    std::shared_ptr<engine::ShaderProgram> blurProgram_;
    std::shared_ptr<engine::EventListenerTouchOneByOne> touch_;
    std::shared_ptr<engine::EventListenerKeyboard> keys_;
};

}  // namespace hall
