#include "native/NativeTask.h"

#include "engine/MainThreadQueue.h"

namespace native {

std::shared_ptr<int>& NativeTaskToken::token() {
    static std::shared_ptr<int> t = std::make_shared<int>(0);
    return t;
}

void NativeTaskToken::renew() { token() = std::make_shared<int>(0); }

void NativeTaskToken::revoke() { token().reset(); }

std::weak_ptr<int> NativeTaskToken::current() { return token(); }

void postNative(std::function<void()> task) {
    std::weak_ptr<int> alive = NativeTaskToken::current();
    engine::MainThreadQueue::instance().post([alive, task = std::move(task)] {
        if (alive.lock()) task();
    });
}

}  // namespace native
