#pragma once

#include <filesystem>
#include <vector>

#include "search.h"

namespace level_solver {

// Plays candidates in worker processes, one Simulator each: the engine keeps process-wide
// state (the current engine and storage, the log sink, the audio device, the run-long managers'
// static instances), so engines on threads of one process would share it. Each worker is forked
// before it makes its engine, and takes the next candidate as soon as it is free; outcomes come
// back in the order the candidates were given.
class WorkerPool final : public Evaluator {
 public:
  WorkerPool(const std::filesystem::path& resources, int workers);
  ~WorkerPool() override;
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  std::vector<Outcome> evaluate(int level,
                                const std::vector<Inkworks::LevelSolution>& candidates) override;
  std::int64_t framesSimulated() const override { return frames_; }

  // Every core the machine has.
  static int allCores();

 private:
  struct Worker {
    int pid = -1;
    // Candidates go out and outcomes come back on it.
    int channel = -1;
  };

  std::vector<Worker> workers_;
  std::int64_t frames_ = 0;
};

}  // namespace level_solver
