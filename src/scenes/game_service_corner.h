#pragma once

class Qoz_GameServiceDriver;

namespace platform {
class World;
}

namespace scenes {

// The play scene's sign-in corner at the right edge, under the top bar: "Sign in" while signed
// out; the leaderboards (a trophy) and signing out (a door) while signed in. Each group waits off
// the screen's edge until the driver slides the right one in.
Qoz_GameServiceDriver& AddGameServiceCorner(platform::World& world);

}  // namespace scenes
