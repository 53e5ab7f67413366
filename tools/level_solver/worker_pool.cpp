#include "worker_pool.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <stdexcept>
#include <string>
#include <thread>

#include "platform/core/log.h"

namespace level_solver {

namespace {

// A message on a pipe: its length in decimal, a line feed, then the bytes.
bool writeAll(int fd, const std::string& text) {
  const char* at = text.data();
  size_t left = text.size();
  while (left > 0) {
    // A worker that died must not take the parent with it by a broken-pipe signal.
    ssize_t wrote = ::send(fd, at, left, MSG_NOSIGNAL);
    if (wrote <= 0) {
      return false;
    }
    at += wrote;
    left -= static_cast<size_t>(wrote);
  }
  return true;
}

bool sendMessage(int fd, const std::string& body) {
  return writeAll(fd, std::to_string(body.size()) + "\n" + body);
}

bool readExactly(int fd, char* into, size_t count) {
  while (count > 0) {
    ssize_t got = ::read(fd, into, count);
    if (got <= 0) {
      return false;
    }
    into += got;
    count -= static_cast<size_t>(got);
  }
  return true;
}

bool receiveMessage(int fd, std::string& body) {
  std::string length;
  char c = 0;
  while (readExactly(fd, &c, 1)) {
    if (c == '\n') {
      body.assign(std::stoul(length), '\0');
      return readExactly(fd, body.data(), body.size());
    }
    length += c;
  }
  return false;
}

// Floats in hexadecimal travel exactly.
std::string encode(size_t index, const Outcome& o) {
  char text[160];
  std::snprintf(text, sizeof text, "%zu %d %d %a %a %a %d", index, o.win ? 1 : 0, o.lost ? 1 : 0,
                static_cast<double>(o.closest), static_cast<double>(o.meanGap),
                static_cast<double>(o.inkUsed), o.frames);
  return text;
}

Outcome decode(const std::string& text, size_t& index) {
  Outcome o;
  int win = 0;
  int lost = 0;
  double closest = 0;
  double meanGap = 0;
  double ink = 0;
  if (std::sscanf(text.c_str(), "%zu %d %d %la %la %la %d", &index, &win, &lost, &closest, &meanGap,
                  &ink, &o.frames) != 7) {
    throw std::runtime_error("a solver worker sent an unreadable outcome: " + text);
  }
  o.win = win != 0;
  o.lost = lost != 0;
  o.closest = static_cast<float>(closest);
  o.meanGap = static_cast<float>(meanGap);
  o.inkUsed = static_cast<float>(ink);
  return o;
}

[[noreturn]] void serve(const std::filesystem::path& resources, int channel) {
  // Thousands of scenes say the same things; only errors are worth a line, and the sounds
  // that cannot load without a sound device are meant.
  platform::log::setSink([](platform::log::Level level, std::string_view message) {
    if (level == platform::log::Level::Error &&
        message.find("no audio device is open") == std::string_view::npos) {
      std::cerr << "[solver worker] " << message << "\n";
    }
  });
  {
    // In a scope of its own: _exit below runs no destructor, and the simulator's own data
    // folder must go with it.
    Simulator simulator(resources);
    std::string job;
    while (receiveMessage(channel, job)) {
      size_t split = job.find('\n');
      size_t index = 0;
      int level = 0;
      // A job: "index level" on its first line, then the candidate as a stored solution.
      std::sscanf(job.c_str(), "%zu %d", &index, &level);
      auto candidate = Inkworks::SolutionFromJson(std::string_view(job).substr(split + 1));
      Outcome outcome = candidate ? simulator.play(level, *candidate) : Outcome{};
      if (!sendMessage(channel, encode(index, outcome))) {
        break;
      }
    }
  }
  // Nothing of the parent's (its exit handlers, its buffered output) runs in a worker.
  std::fflush(nullptr);
  _exit(0);
}

}  // namespace

int WorkerPool::allCores() {
  return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

WorkerPool::WorkerPool(const std::filesystem::path& resources, int workers) {
  for (int i = 0; i < std::max(1, workers); ++i) {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0) {
      throw std::runtime_error(std::string("no channel to a solver worker: ") +
                               std::strerror(errno));
    }
    std::fflush(nullptr);
    pid_t pid = fork();
    if (pid < 0) {
      throw std::runtime_error(std::string("no solver worker: ") + std::strerror(errno));
    }
    if (pid == 0) {
      // The child keeps only its own end, so each worker sees its jobs end.
      for (const Worker& other : workers_) {
        ::close(other.channel);
      }
      ::close(ends[0]);
      serve(resources, ends[1]);
    }
    ::close(ends[1]);
    workers_.push_back({pid, ends[0]});
  }
}

WorkerPool::~WorkerPool() {
  for (Worker& worker : workers_) {
    ::close(worker.channel);
  }
  for (Worker& worker : workers_) {
    int status = 0;
    waitpid(worker.pid, &status, 0);
  }
}

std::vector<Outcome> WorkerPool::evaluate(int level,
                                          const std::vector<Inkworks::LevelSolution>& candidates) {
  std::vector<Outcome> outcomes(candidates.size());
  size_t next = 0;
  size_t done = 0;
  auto hand = [&](const Worker& worker) {
    std::string job = std::to_string(next) + " " + std::to_string(level) + "\n" +
                      Inkworks::SolutionToJson(candidates[next]);
    if (!sendMessage(worker.channel, job)) {
      throw std::runtime_error("a solver worker stopped taking candidates");
    }
    ++next;
  };
  std::vector<pollfd> waiting;
  for (const Worker& worker : workers_) {
    if (next < candidates.size()) {
      hand(worker);
    }
    waiting.push_back({worker.channel, POLLIN, 0});
  }
  while (done < candidates.size()) {
    if (::poll(waiting.data(), waiting.size(), -1) < 0) {
      if (errno == EINTR) {
        continue;
      }
      throw std::runtime_error(std::string("waiting for solver workers: ") + std::strerror(errno));
    }
    for (size_t w = 0; w < waiting.size(); ++w) {
      if ((waiting[w].revents & (POLLIN | POLLHUP)) == 0) {
        continue;
      }
      std::string message;
      if (!receiveMessage(waiting[w].fd, message)) {
        throw std::runtime_error("a solver worker ended before its candidate was played");
      }
      size_t index = 0;
      Outcome outcome = decode(message, index);
      outcomes.at(index) = outcome;
      frames_ += outcome.frames;
      ++done;
      if (next < candidates.size()) {
        hand(workers_[w]);
      }
    }
  }
  return outcomes;
}

}  // namespace level_solver
