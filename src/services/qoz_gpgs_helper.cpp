/*
 * Initialises the kit in awake if nothing has yet, and keeps the sign-in choice and attempt
 * counter in the save store. Whether the player is signed in is asked of the kit each time, never
 * stored.
 */
#include "services/qoz_gpgs_helper.h"

#include "platform/core/run_long.h"
#include "platform/storage/storage.h"
#include "services/game_services.h"

namespace game_services = Inkworks::game_services;

namespace {

platform::SaveStore& saves() {
  return platform::Storage::current().saves();
}

}  // namespace

bool Qoz_GPGS_Helper::GPGS_Initialize() const {
  return game_services::IsSignedIn();
}

bool Qoz_GPGS_Helper::CheckGPGSLoginStatus() const {
  // A player who has never chosen reads as true, so start still checks the counter.
  return saves().load(Is_GPGS_Login, true);
}

void Qoz_GPGS_Helper::ChangeGPGSLoginStatus(bool changer) {
  saves().save(Is_GPGS_Login, changer);
}

void Qoz_GPGS_Helper::ResetLoginAttempt() {
  const int attempts = saves().load(ANDROID_LOGIN_REQUEST_NUMBER_PPKEY, 0);
  if (attempts >= kLoginAttemptsBeforeReset && !game_services::IsSignedIn()) {
    saves().save(ANDROID_LOGIN_REQUEST_NUMBER_PPKEY, 0);
  }
}

void Qoz_GPGS_Helper::awake() {
  if (!game_services::IsInitialised()) {
    game_services::Initialise();
  }
  // A later copy is not destroyed; it leaves Instance alone and still runs its own start.
  if (!Instance) {
    Instance = platform::Ref<Qoz_GPGS_Helper>(this);
    platform::forgetAtShutdown(Instance);
  }
}

void Qoz_GPGS_Helper::start() {
  if (CheckGPGSLoginStatus()) {
    ResetLoginAttempt();
  }
}
