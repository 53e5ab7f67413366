/*
 * Holds the balance in memory, loaded from the save store at start; AddCoins and RemoveCoins clamp
 * it, save it and only then raise events, so listeners run after the save.
 */
#include "playerdata/coin_manager.h"

#include "platform/core/run_long.h"
#include "platform/storage/storage.h"
#include "playerdata/clamped_sum.h"

namespace Inkworks {
namespace {

void SaveBalance(int coins) {
  platform::Storage::current().saves().save(CoinManager::PPK_COINS, coins);
}

}  // namespace

void CoinManager::awake() {
  platform::keepFirstInstance(Instance, *this);
}

void CoinManager::start() {
  Reset();
}

void CoinManager::Reset() {
  coins_ = platform::Storage::current().saves().load(PPK_COINS, initialCoins);
}

void CoinManager::AddCoins(int amount) {
  coins_ = ClampedSum(coins_, amount);
  SaveBalance(coins_);
  AddCoinAmountUpdated.raise(amount);
  CoinsUpdated.raise(coins_, amount);
}

void CoinManager::RemoveCoins(int amount) {
  // Widened before negating, because the negative of INT_MIN does not fit an int.
  coins_ = ClampedSum(coins_, -static_cast<long long>(amount));
  SaveBalance(coins_);
  CoinsUpdated.raise(coins_, amount);
}

}  // namespace Inkworks
