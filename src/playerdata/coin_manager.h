#pragma once

#include <string_view>

#include "gameplay/game_event.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace Inkworks {

// The heart balance, the game's one currency. Lives for the whole run: the first instance is
// kept across scene loads and later copies destroy their own entity at once.
class CoinManager : public platform::Component {
 public:
  static constexpr std::string_view PPK_COINS = "DUIT_MOLO";

  static inline platform::Ref<CoinManager> Instance;
  // (balance, amount) after every change; amount is as passed, also for a removal.
  static inline GameEvent<int, int> CoinsUpdated;
  // (amount) after every addition, before CoinsUpdated.
  static inline GameEvent<int> AddCoinAmountUpdated;

  // The balance of a fresh installation.
  int initialCoins = 10;

  int Coins() const { return coins_; }
  // Changes the balance in memory only; nothing is saved or announced.
  void SetCoins(int coins) { coins_ = coins; }

  void AddCoins(int amount);
  // No lower bound: callers check the price first, and a balance below zero is kept as it is.
  void RemoveCoins(int amount);
  // Reloads the balance from the save store.
  void Reset();

 private:
  void awake() override;
  void start() override;

  int coins_ = 0;
};

}  // namespace Inkworks
