#include "BTL/system/BTL_ThreadUtilities.h"

#include "platform/vcl/Thread.h"

namespace BTL {

bool IsTheCurrentThreadTheMainThread() {
    return platform::IsMainThread();
}

void SynchronizeWithMainThread(const std::function<void()>& method) {
    if (method) {
        auto call = method;
        TThread::Synchronize(nullptr, {&call, [](void* function) { (*static_cast<decltype(call)*>(function))(); }});
    }
}

}  // namespace BTL
