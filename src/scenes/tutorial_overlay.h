#pragma once

class Qoz_ColorPicker_GameScene;
class QozAdditionalUtilities;

namespace platform {
class World;
}

namespace scenes {

struct PlayScreens;

// Per run: whether the play scene holds the tutorial overlay. The app leaves it out of runs
// that no player watches or whose finger is a script written for the level itself, so that the
// script's presses reach the level.
struct TutorialOverlayRun {
  bool included = true;
};

// The play scene's tutorial: the offer panel that the extras panel's how-to-play shows, and the
// overlay that teaches drawing, ink, restarting and hints over the level while the tutorial is
// pending, highlighting the ink bar, the restart button and the hint button in turn. While the
// overlay is up every press goes to it: a tap shows the next message.
void AddTutorial(platform::World& world, const PlayScreens& screens, Qoz_ColorPicker_GameScene& ink,
                 QozAdditionalUtilities& extras);

}  // namespace scenes
