#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/core/math.h"
#include "platform/render/image.h"
#include "platform/render/sprite.h"
#include "scenes/art/palette.h"

// The play scene's pictures, drawn as code. Every sprite is 100 pixels per world unit with its
// pivot in the middle unless said otherwise, so its size in the world is its pixel size / 100.
namespace scenes::art {

// What a character's face shows: at rest, in the blink of an eye at rest, after a win, after
// a loss.
enum class Mood { Calm, Blink, Happy, Sad };

// The cat "Kucing" and the mouse "Tikus": round characters with faces, `diameter` world units
// across (their circle colliders have that diameter).
std::shared_ptr<const platform::Sprite> cat(float diameter, Mood mood = Mood::Calm);
std::shared_ptr<const platform::Sprite> mouse(float diameter, Mood mood = Mood::Calm);

// The pen marker: a pen whose tip is the pivot, drawn white so that the line colour tints it.
// 96 x 96 pixels, the pen leaning to the right, its tip near the bottom left at (0.07, 0.07).
std::shared_ptr<const platform::Sprite> pen();

// A solid wall or platform of `size` world units.
std::shared_ptr<const platform::Sprite> wall(platform::Vector2 size);
// A right-angled ramp of `size` world units, its slope rising from the bottom left to the top
// right corner.
std::shared_ptr<const platform::Sprite> ramp(platform::Vector2 size);
// A deadly zone (a pool of something nasty) of `size` world units.
std::shared_ptr<const platform::Sprite> deadZone(platform::Vector2 size);
// A deadly solid (a spiked block) of `size` world units.
std::shared_ptr<const platform::Sprite> spikes(platform::Vector2 size);
// A wooden crate that can be pushed and falls, `side` world units square.
std::shared_ptr<const platform::Sprite> crate(float side);
// A stone ball `diameter` world units across that rolls from the start; a mark off its centre
// shows it turning.
std::shared_ptr<const platform::Sprite> boulder(float diameter);
// A red ball studded with steel spikes, `diameter` units across to the spikes' tips.
std::shared_ptr<const platform::Sprite> spikeBall(float diameter);
// A conveyor's belt, `size` world units, rounded ends; its rollers are drawn separately on top.
std::shared_ptr<const platform::Sprite> conveyorBelt(platform::Vector2 size);
// One roller, `diameter` units across, with spokes and a red mark so that its turning shows.
std::shared_ptr<const platform::Sprite> conveyorRoller(float diameter);
// A live electric wire, `size` world units (long and thin, horizontal): a cable between two
// clamps, crackling with bolts in a glow. Look 0 and look 1 take turns while it is alive, with
// the bolts and sparks moved. Transparent around the wire.
std::shared_ptr<const platform::Sprite> wire(platform::Vector2 size, int look);
// The wire button's base (a low box, `size` units) and its cap, the part a character presses:
// the cap's pivot is its bottom middle (0.5, 0), so scaling its y flattens it onto the base.
std::shared_ptr<const platform::Sprite> wireButtonBase(platform::Vector2 size);
std::shared_ptr<const platform::Sprite> wireButtonCap(platform::Vector2 size);
// The play scene's background: 1080 x 1920 pixels at 192 pixels per unit, so that it fills the
// 5.625 x 10 world view exactly. Quiet, so lines and characters stand out.
// Painted once a run, or read from the data folder's cache file when storage is installed.
std::shared_ptr<const platform::Sprite> background();

// The cache file of the background's pixels, in the data folder.
inline constexpr std::string_view kPaperCacheFile = "background.cache";
// The background's pixels: from `folder`'s cache file when it agrees with a sample of pixels
// painted anew, else painted and written there for the next start (a warning if it cannot be).
platform::Image cachedPaper(const std::filesystem::path& folder);

}  // namespace scenes::art
