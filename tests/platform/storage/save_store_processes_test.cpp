// Save stores in other processes: killed in the middle of saving, or starting side by side.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/log.h"
#include "platform/storage/save_store.h"
#include "save_burst.h"
#include "temp_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using test::holdsBurstEntry;
using test::kBurstKeys;
using test::TempFolder;

// The save-burst helper as a child process: started waiting, told to go, read for the
// numbers of the saves it finished.
class Burst {
 public:
  // Both pipes must exist before the fork so that parent and child share them. The child's stdin
  // and stdout become its pipe ends, then the helper program replaces it, with the folder, prefix,
  // first number and count as arguments.
  Burst(const fs::path& folder, const std::string& prefix, std::int64_t first, std::int64_t count) {
    int toChild[2];
    int fromChild[2];
    if (pipe(toChild) != 0 || pipe(fromChild) != 0) {
      throw std::runtime_error("pipe failed");
    }
    pid_ = fork();
    if (pid_ == 0) {
      dup2(toChild[0], STDIN_FILENO);
      dup2(fromChild[1], STDOUT_FILENO);
      for (int end : {toChild[0], toChild[1], fromChild[0], fromChild[1]}) {
        close(end);
      }
      const std::string firstText = std::to_string(first);
      const std::string countText = std::to_string(count);
      execl(INKWORKS_SAVE_BURST_PATH, INKWORKS_SAVE_BURST_PATH, folder.c_str(), prefix.c_str(),
            firstText.c_str(), countText.c_str(), static_cast<char*>(nullptr));
      // Reached only if `execl` fails. `_exit` ends the forked copy at once, so it doesn't carry
      // on running the parent's tests.
      _exit(127);
    }
    // The parent drops the child's ends. If it kept the write end of the acknowledgement pipe,
    // `nextAck` would block after the helper died instead of seeing the end of the pipe.
    close(toChild[0]);
    close(fromChild[1]);
    go_ = toChild[1];
    acks_ = fromChild[0];
  }
  ~Burst() {
    // A child that has been waited for is left alone, since its process id may already belong to
    // another process.
    if (pid_ > 0 && status_ == -1) {
      kill();
    }
    close(go_);
    close(acks_);
  }
  Burst(const Burst&) = delete;
  Burst& operator=(const Burst&) = delete;

  void go() {
    char byte = 'g';
    [[maybe_unused]] ssize_t sent = write(go_, &byte, 1);
  }

  // The number of the next save it acknowledged, or nothing once it is gone.
  std::optional<std::int64_t> nextAck() {
    // One read may bring several lines or part of one. With "12\n13\n1" in the buffer, two calls
    // return 12 and 13, and the third reads on for the rest of the line that starts with 1.
    for (;;) {
      if (auto end = buffer_.find('\n'); end != std::string::npos) {
        std::int64_t seq = std::stoll(buffer_.substr(0, end));
        buffer_.erase(0, end + 1);
        return seq;
      }
      char chunk[256];
      ssize_t got = read(acks_, chunk, sizeof chunk);
      // End of pipe or a read error. A last line without its newline stays in the buffer and does
      // not count as acknowledged.
      if (got <= 0) {
        return std::nullopt;
      }
      buffer_.append(chunk, static_cast<std::size_t>(got));
    }
  }

  void kill() {
    ::kill(pid_, SIGKILL);
    wait();
  }

  // The wait status.
  int wait() {
    // A child can be reaped only once, so the status is stored and later calls return it again.
    // The -1 means not waited for yet.
    if (status_ == -1) {
      waitpid(pid_, &status_, 0);
    }
    return status_;
  }

 private:
  pid_t pid_ = -1;
  int go_ = -1;
  int acks_ = -1;
  int status_ = -1;
  std::string buffer_;
};

int killCount() {
  const char* text = std::getenv("INKWORKS_KILL_TEST_COUNT");
  // Unset, non-numeric, zero and negative values fall back to 50 kills.
  return text != nullptr && std::atoi(text) > 0 ? std::atoi(text) : 50;
}

TEST(SaveStoreProcessTest, EveryAcknowledgedSaveSurvivesSigkillAtAnyMoment) {
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  TempFolder folder;
  // For each key, the saves it may hold: the last one acknowledged, and any that was underway
  // when its process died.
  std::vector<std::vector<std::int64_t>> possible(kBurstKeys);
  // A key without an acknowledged save may rightly be absent, so it is skipped when the store is
  // checked.
  std::vector<bool> acknowledged(kBurstKeys, false);
  std::int64_t next = 0;
  const int kills = killCount();
  for (int round = 0; round < kills; ++round) {
    SCOPED_TRACE("kill " + std::to_string(round));
    std::int64_t last = next - 1;
    auto acknowledge = [&](std::int64_t seq) {
      EXPECT_EQ(seq, last + 1);
      last = seq;
      // An acknowledged save has overwritten whatever its key held, so older candidates are
      // dropped.
      possible[seq % kBurstKeys] = {seq};
      acknowledged[seq % kBurstKeys] = true;
    };
    {
      Burst burst(folder.path(), "K", next, 1'000'000);
      burst.go();
      // Sometimes before the store is even open, mostly in the middle of the burst.
      const int acksFirst = std::uniform_int_distribution(0, 12)(random);
      for (int i = 0; i < acksFirst; ++i) {
        auto seq = burst.nextAck();
        ASSERT_TRUE(seq) << "the helper stopped, wait status " << burst.wait();
        acknowledge(*seq);
      }
      std::this_thread::sleep_for(
          std::chrono::microseconds(std::uniform_int_distribution(0, 2000)(random)));
      burst.kill();
      ASSERT_TRUE(WIFSIGNALED(burst.wait())) << "the helper failed, wait status " << burst.wait();
      // Acknowledgements written before the kill can still sit in the pipe. They count too, so
      // they are read before working out which save was underway.
      while (auto seq = burst.nextAck()) {
        acknowledge(*seq);
      }
    }
    // The save after the last acknowledged one may or may not have reached the disk. If `last` is
    // 25, save 26 joins the candidates of key 26 % 12 = 2, and the next round starts at 27 so that
    // 26 is not written twice.
    const std::int64_t underway = last + 1;
    possible[underway % kBurstKeys].push_back(underway);
    next = underway + 1;

    // Opening the store after a kill must not log anything, so recovery has to work without a
    // warning or a file moved aside.
    log::Capture capture;
    SaveStore store(folder.path());
    for (std::int64_t key = 0; key < kBurstKeys; ++key) {
      const auto& saves = possible[key];
      if (acknowledged[key]) {
        ASSERT_TRUE(std::any_of(saves.begin(), saves.end(),
                                [&](std::int64_t seq) { return holdsBurstEntry(store, "K", seq); }))
            << "key " << key << " lost save " << saves[0];
      }
    }
    ASSERT_EQ(capture.text(), "");
  }
}

TEST(SaveStoreProcessTest, TwoProcessesStartingOnOneFolderBothKeepEverySave) {
  struct Start {
    std::string name;
    std::string garbage;  // in SaveData.sqlite, or nothing there
  };
  constexpr int kRounds = 6;
  // With one save per key no save overwrites another, so every one can still be checked at the
  // end.
  constexpr std::int64_t kSaves = kBurstKeys;
  for (const Start& start : {Start{"an empty folder", ""},
                             Start{"a corrupt store", std::string(5000, '\x33') + "junk"}}) {
    for (int round = 0; round < kRounds; ++round) {
      SCOPED_TRACE(start.name + ", round " + std::to_string(round));
      TempFolder folder;
      if (!start.garbage.empty()) {
        test::writeFile(folder / "SaveData.sqlite", start.garbage);
      }
      Burst first(folder.path(), "A", 0, kSaves);
      Burst second(folder.path(), "B", 0, kSaves);
      // Both helpers are started before either is told to go, which brings their first use of the
      // folder close together.
      first.go();
      second.go();
      for (Burst* burst : {&first, &second}) {
        std::int64_t acks = 0;
        while (burst->nextAck()) {
          ++acks;
        }
        EXPECT_EQ(acks, kSaves);
        EXPECT_EQ(burst->wait(), 0) << "a save failed";
      }
      log::Capture capture;
      SaveStore store(folder.path());
      for (std::int64_t seq = 0; seq < kSaves; ++seq) {
        EXPECT_TRUE(holdsBurstEntry(store, "A", seq)) << "A lost save " << seq;
        EXPECT_TRUE(holdsBurstEntry(store, "B", seq)) << "B lost save " << seq;
      }
      // The corrupt file must be moved aside exactly once. A second move would mean that one
      // process had put away the fresh store the other had just made. The `-wal` and `-shm`
      // companions are not counted.
      std::size_t movedAside = 0;
      for (const auto& item : fs::directory_iterator(folder.path())) {
        const std::string name = item.path().filename().string();
        if (name.find(".corrupt-") != std::string::npos && !name.ends_with("-wal") &&
            !name.ends_with("-shm")) {
          ++movedAside;
        }
      }
      EXPECT_EQ(movedAside, start.garbage.empty() ? 0u : 1u);
    }
  }
}

}  // namespace
}  // namespace platform
