#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace platform {

// Work that other threads hand to the main loop. The engine runs it once a frame, in the order
// posted, between the sequences and the late updates; so it may touch anything game code may.
// A worker keeps the queue alive with its shared_ptr (Engine::mainLoop()); once the engine has
// closed it, work posted is dropped at once.
class MainLoopQueue {
 public:
  // From any thread.
  void post(std::function<void()> work);
  // On the main loop: the work posted before the call; work it posts waits for the next frame.
  void runPosted();
  // Posts from now on are dropped; the work waiting is dropped too, without running.
  void close();

 private:
  std::mutex mutex_;
  std::vector<std::function<void()>> posted_;
  bool closed_ = false;
};

}  // namespace platform
