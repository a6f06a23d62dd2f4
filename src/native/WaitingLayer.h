#pragma once
// The native busy overlay. show(true) puts one app-wide modal overlay on top
// of the running scene (touches swallowed); show(false) removes it. The
// cancellable form adds a "cancel_btn" and, with a time limit, ends by itself:
// the callback then gets the layer with getResult() WAITINGLAYER_RESULT_CANCEL
// (3) or WAITINGLAYER_RESULT_TIMEOUT (2). show(false) ends the wait quietly.
// create() makes a plain busy node that a screen places in one of its panels.
#include "engine/Layer.h"

#include <functional>
#include <memory>

namespace native {

class WaitingLayer : public engine::Layer {
public:
    using Callback = std::function<void(WaitingLayer* layer)>;
    static constexpr int kTopZOrder = 99999;

    static std::shared_ptr<WaitingLayer> create();
    static void show(bool on);
    // timeoutSeconds 0: no time limit.
    static void show(bool on, bool cancellable, double timeoutSeconds, Callback callback);
    static bool isShowing();
    static std::shared_ptr<WaitingLayer> current();

    std::string getKind() const override { return "WaitingLayer"; }
    int getResult() const { return result_; }
    // Ends the wait with a result and calls the callback (cancel, time-out).
    void finish(int result);

private:
    void build(bool modal, bool cancellable, double timeoutSeconds, Callback callback);
    static std::weak_ptr<WaitingLayer>& overlay();

    int result_ = 0;
    bool finished_ = false;
    Callback callback_;
};

}  // namespace native
