/*
 * Hands work from other threads to the main loop through a list guarded by one mutex.
 */
#include "platform/core/main_loop.h"

#include <utility>

namespace platform {

void MainLoopQueue::post(std::function<void()> work) {
  std::lock_guard lock(mutex_);
  if (!closed_) {
    posted_.push_back(std::move(work));
  }
}

void MainLoopQueue::runPosted() {
  std::vector<std::function<void()>> due;
  {
    std::lock_guard lock(mutex_);
    // Swapped out under the lock but run without it, so work may itself call post.
    due.swap(posted_);
  }
  for (auto& work : due) {
    work();
  }
}

void MainLoopQueue::close() {
  // Declared before the lock, so the dropped work is destroyed after the mutex is released.
  std::vector<std::function<void()>> dropped;
  std::lock_guard lock(mutex_);
  closed_ = true;
  dropped.swap(posted_);
}

}  // namespace platform
