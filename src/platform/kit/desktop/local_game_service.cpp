#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/entity.h"
#include "platform/core/log.h"
#include "platform/kit/desktop/leaderboard_book.h"
#include "platform/kit/desktop/leaderboard_view.h"
#include "platform/kit/desktop/local_game_service_player.h"
#include "platform/kit/game_service.h"
#include "platform/storage/file_quarantine.h"

// The desktop's game service: a local player profile that signs in and out, and leaderboards
// kept by the kit in the data folder.
namespace platform::kit {
namespace {

// A sign-in on the desktop asks nobody, but it ends a moment later, as a real one would, so
// the game never depends on the answer arriving inside its own call.
constexpr float kSignInSeconds = 0.2f;
// The boards the desktop's service is configured with, in the order its view shows them.
constexpr std::string_view kBoards[] = {"High Score", "Most Heart"};

struct LocalGameService {
  bool initialised = false;
  bool signingIn = false;
  std::string player;  // empty while signed out
  // Opened at the first need of it, so a run that never signs in leaves no file behind.
  std::unique_ptr<LeaderboardBook> book;
  bool bookTried = false;
  Event<> signInSucceeded;
  Event<> signInFailed;
  bool toldNotSignedIn = false;
};

LocalGameService& state() {
  if (Engine::exists()) {
    return Engine::current().services().get<LocalGameService>();
  }
  static LocalGameService withoutEngine;
  return withoutEngine;
}

// The book, opened (and made, when `make`) the first time it is needed.
LeaderboardBook* bookOf(LocalGameService& service, bool make) {
  if (!service.bookTried) {
    const std::filesystem::path file = LeaderboardBook::fileInDataFolder();
    if (file.empty() || (!make && !pathTaken(file))) {
      return nullptr;
    }
    service.bookTried = true;
    service.book = LeaderboardBook::open(file);
  }
  return service.book.get();
}

void finishSignIn(LocalGameService& service) {
  service.signingIn = false;
  const LocalPlayerSettings settings = localPlayerSettings();
  if (settings.signIn == SignInAnswer::Fail) {
    log::info("game service: the sign-in failed");
    service.signInFailed.raise();
    return;
  }
  service.player = settings.name;
  if (LeaderboardBook* book = bookOf(service, true)) {
    book->rememberSignedIn(true);
  }
  log::info("game service: signed in as " + service.player);
  service.signInSucceeded.raise();
}

// Ends a sign-in under way after a moment; it outlives the scene that asked.
class SignInAttempt final : public Component {
 private:
  void start() override { invoke(&SignInAttempt::finish, kSignInSeconds); }
  void finish() {
    finishSignIn(state());
    world().destroy(entity());
  }
};

}  // namespace

bool isGameServiceInitialised() {
  return state().initialised;
}

void initialiseGameService() {
  LocalGameService& service = state();
  if (service.initialised) {
    return;
  }
  service.initialised = true;
  const LocalPlayerSettings settings = localPlayerSettings();
  const LeaderboardBook* book = bookOf(service, false);
  const bool wasSignedIn = book != nullptr && book->wasSignedIn();
  if (settings.signIn == SignInAnswer::AtStart ||
      (settings.signIn == SignInAnswer::AsLeft && wasSignedIn)) {
    service.player = settings.name;
  }
}

bool isSignedIn() {
  return !state().player.empty();
}

std::string signedInPlayerName() {
  return state().player;
}

bool signIn() {
  LocalGameService& service = state();
  if (!service.initialised || service.signingIn) {
    return false;
  }
  service.signingIn = true;
  if (!Engine::exists()) {
    finishSignIn(service);
    return true;
  }
  Entity& attempt = Engine::current().world().createEntity("SignInAttempt");
  attempt.keepAcrossLoads();
  attempt.addComponent<SignInAttempt>();
  return true;
}

void signOut() {
  LocalGameService& service = state();
  if (service.player.empty()) {
    return;
  }
  log::info("game service: " + service.player + " signed out");
  service.player.clear();
  if (LeaderboardBook* book = bookOf(service, false)) {
    book->rememberSignedIn(false);
  }
}

Subscription onSignInSucceeded(std::function<void()> handler) {
  return state().signInSucceeded.subscribe(std::move(handler));
}

Subscription onSignInFailed(std::function<void()> handler) {
  return state().signInFailed.subscribe(std::move(handler));
}

void reportScore(std::string_view leaderboard, std::int64_t value) {
  LocalGameService& service = state();
  if (service.player.empty()) {
    if (!service.toldNotSignedIn) {
      service.toldNotSignedIn = true;
      log::info("game service: not signed in, scores are not reported");
    }
    return;
  }
  if (LeaderboardBook* book = bookOf(service, true)) {
    book->submit(leaderboard, service.player, value);
    log::info("game service: " + std::to_string(value) + " reported to " +
              std::string(leaderboard) + " for " + service.player);
  }
}

void showLeaderboards() {
  if (!Engine::exists()) {
    return;
  }
  LeaderboardContent content{.boards = {}, .player = state().player};
  for (const std::string_view board : kBoards) {
    content.boards.push_back({std::string(board), leaderboardEntries(board)});
  }
  LeaderboardView::open(Engine::current().world(), content);
}

std::vector<LeaderboardEntry> leaderboardEntries(std::string_view leaderboard) {
  const LeaderboardBook* book = bookOf(state(), false);
  return book != nullptr ? book->entries(leaderboard) : std::vector<LeaderboardEntry>{};
}

}  // namespace platform::kit
