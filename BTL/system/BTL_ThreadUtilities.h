#pragma once

#include <functional>

namespace BTL {

bool IsTheCurrentThreadTheMainThread();

/// Runs `method` on the main thread and returns when it has run. An empty one does nothing.
void SynchronizeWithMainThread(const std::function<void()>& method);

}  // namespace BTL
