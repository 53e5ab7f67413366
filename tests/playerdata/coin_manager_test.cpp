/*
 * Exercises the coin balance in memory, in the save and across scene loads, and the events raised
 * when it changes. The fixture turns both events into one list of strings, so a test can check
 * their order as well as their content. A manager is added to an entity and a frame is run, in
 * which it loads its balance, so a saved value or initialCoins must be in place before that frame.
 * The events and Instance are static, so they are not tied to one manager.
 */
#include "playerdata/coin_manager.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "../platform/storage/temp_folder.h"
#include "platform/core/engine.h"
#include "platform/storage/storage.h"

namespace Inkworks {
namespace {

class CoinManagerTest : public ::testing::Test {
 protected:
  CoinManagerTest() {
    added = CoinManager::AddCoinAmountUpdated.subscribe(
        [this](int amount) { events.push_back("added " + std::to_string(amount)); });
    updated = CoinManager::CoinsUpdated.subscribe([this](int coins, int amount) {
      events.push_back("coins " + std::to_string(coins) + " " + std::to_string(amount));
    });
  }

  // A manager woken and started as the scene would, with a saved balance when given one.
  CoinManager& startManager(std::optional<int> savedBalance = std::nullopt) {
    // Written before the component exists, so the manager finds it when it loads.
    if (savedBalance) {
      storage.saves().save(CoinManager::PPK_COINS, *savedBalance);
    }
    auto& manager = engine.world().createEntity("coins").addComponent<CoinManager>();
    engine.runFrame();
    return manager;
  }
  std::optional<int> savedBalance() { return storage.saves().tryLoad<int>(CoinManager::PPK_COINS); }

  // Members are destroyed in reverse order: the subscriptions go before events, which their
  // handlers write to, and the engine goes before the storage and the folders beneath it.
  platform::test::TempFolder data;
  platform::test::TempFolder resources;
  platform::Storage storage{data.path(), resources.path()};
  platform::Engine engine;
  std::vector<std::string> events;
  platform::Subscription added;
  platform::Subscription updated;
};

TEST_F(CoinManagerTest, EachEventStartsWithItsEmptyHandler) {
  // Dropping the fixture's own subscriptions leaves the one handler that each event holds from the
  // start.
  added.reset();
  updated.reset();
  EXPECT_EQ(CoinManager::AddCoinAmountUpdated.handlerCount(), 1u);
  EXPECT_EQ(CoinManager::CoinsUpdated.handlerCount(), 1u);
}

TEST_F(CoinManagerTest, AFreshInstallationStartsWithInitialCoins) {
  EXPECT_EQ(startManager().Coins(), 10);
  EXPECT_EQ(events, std::vector<std::string>{}) << "loading the balance announces nothing";
}

TEST_F(CoinManagerTest, InitialCoinsSetWithTheSceneIsSeenAtStart) {
  auto& manager = engine.world().createEntity("coins").addComponent<CoinManager>();
  manager.initialCoins = 25;
  engine.runFrame();
  EXPECT_EQ(manager.Coins(), 25);
  EXPECT_FALSE(savedBalance()) << "a default is not written back";
}

TEST_F(CoinManagerTest, AddCoinsSavesThenAnnouncesTheAdditionBeforeTheBalance) {
  CoinManager& manager = startManager();
  manager.AddCoins(5);
  EXPECT_EQ(manager.Coins(), 15);
  EXPECT_EQ(savedBalance(), 15);
  EXPECT_EQ(events, (std::vector<std::string>{"added 5", "coins 15 5"}));
}

TEST_F(CoinManagerTest, RemoveCoinsHasNoLowerBoundAndAnnouncesOnlyTheBalance) {
  CoinManager& manager = startManager(2);
  // 2 - 3 = -1. The announced amount is the 3 removed, not a negative change.
  manager.RemoveCoins(3);
  EXPECT_EQ(manager.Coins(), -1);
  EXPECT_EQ(savedBalance(), -1);
  EXPECT_EQ(events, std::vector<std::string>{"coins -1 3"});
}

TEST_F(CoinManagerTest, StartLoadsTheSavedBalanceAndSetCoinsChangesOnlyMemory) {
  CoinManager& manager = startManager(4);
  EXPECT_EQ(manager.Coins(), 4);
  manager.SetCoins(40);
  EXPECT_EQ(manager.Coins(), 40);
  EXPECT_EQ(savedBalance(), 4);
  EXPECT_EQ(events, std::vector<std::string>{});
  // Reset reads the save again, so the 40 held in memory gives way to the stored 4.
  manager.Reset();
  EXPECT_EQ(manager.Coins(), 4);
}

TEST_F(CoinManagerTest, TheBalanceStopsAtTheEndsOfTheIntRange) {
  CoinManager& manager = startManager(INT_MAX - 1);
  // INT_MAX - 1 + 5 does not fit in an int, and signed overflow is undefined in C++, so the sum
  // has to be clamped.
  manager.AddCoins(5);
  EXPECT_EQ(manager.Coins(), INT_MAX);
  manager.SetCoins(INT_MIN + 1);
  manager.RemoveCoins(5);
  EXPECT_EQ(manager.Coins(), INT_MIN);
}

TEST_F(CoinManagerTest, ACopyArrivingWithALaterSceneIsDestroyedAtOnce) {
  std::vector<platform::Ref<CoinManager>> built;
  engine.registerScene("Menu", [&built](platform::World& world) {
    built.emplace_back(&world.createEntity("coins").addComponent<CoinManager>());
  });
  engine.loadSceneNow("Menu");
  engine.runFrame();
  ASSERT_EQ(CoinManager::Instance.get(), built[0].get());
  // Saves 10 + 7 = 17, so a reload would show 17 instead of the 50 set next.
  CoinManager::Instance->AddCoins(7);
  CoinManager::Instance->SetCoins(50);  // held in memory only, so a reload would lose it

  engine.loadSceneNow("Menu");
  ASSERT_EQ(built.size(), 2u);
  EXPECT_FALSE(built[1]) << "destroyed while the scene was built, not at the end of a frame";
  engine.runFrames(2);
  EXPECT_EQ(CoinManager::Instance.get(), built[0].get());
  EXPECT_EQ(CoinManager::Instance->Coins(), 50);
  EXPECT_EQ(engine.world().findObjectsOfType<CoinManager>().size(), 1u);
}

}  // namespace
}  // namespace Inkworks
