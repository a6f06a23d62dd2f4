#pragma once
// Delivery of native answers "later": a task posted here runs on a later
// step of the main loop (engine::MainThreadQueue), never inside the call that
// posted it. Tasks of a native context that has been torn down are dropped,
// so an answer never reaches the objects of a previous test or run.
#include <functional>
#include <memory>

namespace native {

void postNative(std::function<void()> task);

// The token of the live native context; NativeContext renews it.
class NativeTaskToken {
public:
    static void renew();
    static void revoke();
    static std::weak_ptr<int> current();

private:
    static std::shared_ptr<int>& token();
};

}  // namespace native
