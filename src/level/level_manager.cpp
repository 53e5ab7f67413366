/*
 * Moves levels between the level file and the scene. FindLevel and the count beside it read the
 * file by resource name and log when it can't be read; the editor's operations go through JsonPath
 * and need every piece to decode before they load or write. Saving runs SceneRecord, then
 * ToJsonLine, then a whole-file write, and loading runs the other way, ending in PlaceRecord. A
 * successful save or overwrite also starts SnapShot, which finishes later in the frame and is
 * counted in screenshotsPending_ until then.
 */
#include "level/level_manager.h"

#include <memory>
#include <string>
#include <system_error>

#include "gameplay/ball_controller.h"
#include "gameplay/conveyor_controller.h"
#include "gameplay/game_manager.h"
#include "gameplay/tags.h"
#include "level/editor/level_file_edit.h"
#include "level/level_file.h"
#include "level/level_json.h"
#include "level/obstacle_id.h"
#include "level/obstacle_manager.h"
#include "platform/core/bounded_file.h"
#include "platform/core/engine.h"
#include "platform/core/entity.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/image.h"
#include "platform/render/render_target.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/storage/storage.h"

namespace Inkworks {
namespace {

// Reads the file afresh at every call, so each lookup or count sees what is on disk at that
// moment.
std::optional<std::string> LoadLevelFile() {
  const platform::Resources& resources = platform::Storage::current().resources();
  const auto file =
      resources.findFile(LevelManager::LEVELS_RESOURCE, platform::Resources::kTextExtensions);
  // A missing file was logged by findFile; a refused one says why.
  std::string problem;
  // Stays empty both when no file was found and when reading was refused; `problem` has text only
  // in the second case, and the log line below adds it only then.
  std::optional<std::string> text;
  if (file) {
    text = platform::readBoundedFile(*file, platform::bounds::kMaxFileBytes, &problem);
  }
  if (!text) {
    platform::log::error("Level file " + std::string(LevelManager::LEVELS_RESOURCE) +
                         " could not be read, so there are no levels." +
                         (problem.empty() ? "" : " " + problem + "."));
  }
  return text;
}

}  // namespace

std::optional<LevelData> LevelManager::FindLevel(int levelNumber) {
  const auto text = LoadLevelFile();
  if (!text) {
    return std::nullopt;
  }
  // The pieces are views into `text`, which therefore has to live until the search returns its own
  // copy of the record.
  return FindLevelInPieces(SplitLevelFile(*text), levelNumber, LEVELS_RESOURCE);
}

// Counts pieces without decoding them: two separators mean 3 levels, whatever numbers the records
// carry. An unreadable file counts as 0.
int LevelManager::GetTotalLevelCount() {
  const auto text = LoadLevelFile();
  return text ? static_cast<int>(SplitLevelFile(*text).size()) : 0;
}

// Relies on levels being numbered from 1 without gaps: with 3 pieces, level 3 is the last. Each
// call reads the file again.
bool LevelManager::IsMaxLevel(int levelNumber) {
  return levelNumber == GetTotalLevelCount();
}

}  // namespace Inkworks

// The editor's operations.
namespace Inkworks {
namespace {

// Accepts any char value, including the negative ones that bytes of non-ASCII names can have,
// which std::isspace must not be given directly.
bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// The result is a view into the caller's text and must not outlive it. Text of nothing but white
// space gives an empty view.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) {
    text.remove_prefix(1);
  }
  while (!text.empty() && IsSpace(text.back())) {
    text.remove_suffix(1);
  }
  return text;
}

// Drops z: records hold 2D positions and scales, and PlaceRecord puts 0 back for z.
platform::Vector2 Flat(platform::Vector3 v) {
  return {v.x, v.y};
}

// The obstacles of the editor's scene, in the order the scene holds them.
std::vector<platform::Entity*> SceneObstacles(const platform::World& world) {
  std::vector<platform::Entity*> found;
  for (auto* id : world.findObjectsOfType<ObstacleId>()) {
    found.push_back(&id->entity());
  }
  return found;
}

// Gives nullptr when there is no picture, which the caller takes as a reason to keep the sprite it
// has. The existence check comes first because findFile logs a missing file.
std::shared_ptr<const platform::Sprite> HintPicture(int levelNumber) {
  std::string resource =
      std::string(GameManager::HINT_RESOURCE_PREFIX) + std::to_string(levelNumber);
  const platform::Resources& resources = platform::Storage::current().resources();
  // A new level has no picture yet: no fault worth a log line.
  std::error_code missing;
  if (!std::filesystem::exists(resources.root() / (resource + ".png"), missing)) {
    return nullptr;
  }
  auto file = resources.findFile(resource, {".png"});
  return file ? platform::Sprite::loadFile(*file, platform::Sprite::kDefaultPixelsPerUnit,
                                           {0.5f, 0.5f})
              : nullptr;
}

}  // namespace

// The one path that the editor's loading, saving and counting share, so they all work on the same
// file.
std::filesystem::path LevelManager::JsonPath() {
  return platform::Storage::current().resources().root() / "Json" / "LevelsData.json";
}

std::filesystem::path LevelManager::ScreenshotPath(int levelNumber) {
  return platform::Storage::current().resources().root() / "Screenshots" /
         (std::to_string(levelNumber) + ".png");
}

// The editor's count: a file that does not exist yet is simply 0 levels, with no log line. Like
// GetTotalLevelCount it counts pieces, not decoded records.
int LevelManager::GetTotalLevelNumber() {
  std::error_code missing;
  if (!std::filesystem::exists(JsonPath(), missing)) {
    return 0;
  }
  auto text = platform::readBoundedFile(JsonPath());
  return text ? static_cast<int>(SplitLevelFile(*text).size()) : 0;
}

// Cuts the name at the first '(' and trims the rest, so "Wall (Clone)" and "Wall (2)" both give
// "Wall". Without a '(' find returns npos and the whole name is kept. PlaceRecord later matches
// this id against the template names.
std::string LevelManager::ObstacleIdOf(std::string_view entityName) {
  return std::string(Trim(entityName.substr(0, entityName.find('('))));
}

// Builds the record from the live scene, so it holds whatever the entities' transforms say now.
// Without a hint in the scene, hintData keeps its defaults.
LevelData LevelManager::SceneRecord(int currentLevel) const {
  LevelData level;
  level.levelNumber = currentLevel;
  for (platform::Entity* obstacle : SceneObstacles(world())) {
    ObstacleData data;
    data.id = ObstacleIdOf(obstacle->name());
    data.position = Flat(obstacle->transform().position());
    data.rotation = obstacle->transform().rotation();
    data.scale = Flat(obstacle->transform().localScale());
    // Other obstacles keep the defaults, Right and speed 0.
    if (auto* conveyor = obstacle->getComponent<ConveyorController>()) {
      data.rotateDirection = conveyor->rotateDirection;
      data.rotatingSpeed = conveyor->rotateSpeed;
    }
    level.listObstacleData.push_back(std::move(data));
  }
  if (platform::Entity* hint = world().findWithTag(tags::kHint)) {
    level.hintData.position = Flat(hint->transform().position());
    level.hintData.rotation = hint->transform().rotation();
    level.hintData.scale = Flat(hint->transform().localScale());
  }
  for (auto* ball : world().findObjectsOfType<BallController>()) {
    // Name and position are pushed together, which keeps the two lists equal in length; the JSON
    // reader refuses a record where they differ.
    level.ballsName.push_back(ball->Nama);
    level.ballsPosition.push_back(Flat(ball->transform().position()));
  }
  return level;
}

std::string LevelManager::GetLevelData(int currentLevel) const {
  return ToJsonLine(SceneRecord(currentLevel));
}

// `data` is not decoded before it is appended, so it must already be one record in the form
// ToJsonLine gives.
bool LevelManager::AddDataForJson(const std::string& data) {
  std::string error;
  if (!editor::AppendRecord(JsonPath(), data, &error)) {
    platform::log::error(error);
    return false;
  }
  return true;
}

// Replaces all records: a piece left out of `data` is gone from the file.
bool LevelManager::OverrideJsonFile(const std::vector<std::string>& data) {
  std::string error;
  if (!editor::RewritePieces(JsonPath(), data, &error)) {
    platform::log::error(error);
    return false;
  }
  return true;
}

// Refuses a negative number or a scene with fewer than two balls, without logging. It appends and
// does not look for an existing record of the same number; replacing one is OverwriteLevel's work.
bool LevelManager::SaveLevel(int currentLevel) {
  if (currentLevel < 0 || world().findObjectsOfType<BallController>().size() < 2) {
    return false;
  }
  if (!AddDataForJson(GetLevelData(currentLevel))) {
    return false;
  }
  // Only after the record is written, so a failed save leaves the old thumbnail. The picture is
  // taken later, so a true result speaks for the record alone.
  TakeScreenshot(currentLevel);
  return true;
}

bool LevelManager::OverwriteLevel(int levelNumber) {
  std::string error;
  auto text = editor::ReadEditableLevelFile(JsonPath(), &error);
  if (!text) {
    platform::log::error(error);
    return false;
  }
  std::vector<std::string> pieces;
  for (std::string_view piece : SplitLevelFile(*text)) {
    // Copied into strings because a piece is about to be replaced, which a view into `text` can't
    // hold.
    pieces.emplace_back(piece);
  }
  // Every piece decodes: ReadEditableLevelFile checked them.
  for (std::string& piece : pieces) {
    if (FromJsonLine(piece).levelNumber == levelNumber) {
      // AppendRecord puts a line feed after each ';', so a later piece starts with one. Splitting
      // keeps it and joining adds none, hence it is put back here to keep the record on its own
      // line.
      piece = "\n" + GetLevelData(levelNumber);
      // Stops at the first match, the same record a lookup by number would find.
      break;
    }
  }
  if (!OverrideJsonFile(pieces)) {
    return false;
  }
  TakeScreenshot(levelNumber);
  return true;
}

// Gathers everything first and destroys afterwards, so no search runs over a scene that is already
// losing entities.
void LevelManager::ClearScene() {
  std::vector<platform::Entity*> doomed = SceneObstacles(world());
  for (auto* ball : world().findObjectsOfType<BallController>()) {
    doomed.push_back(&ball->entity());
  }
  if (platform::Entity* hint = world().findWithTag(tags::kHint)) {
    doomed.push_back(hint);
  }
  for (platform::Entity* entity : doomed) {
    world().destroyImmediate(*entity);
  }
}

// The scene is cleared before the file is read, so when loading fails it stays empty of balls,
// obstacles and hint. A single broken piece anywhere in the file stops the load, even if the
// wanted record is intact.
void LevelManager::LoadLevel(int levelNumber) {
  ClearScene();
  std::string error;
  auto text = editor::ReadEditableLevelFile(JsonPath(), &error);
  auto* gameManager = world().findObjectOfType<GameManager>();
  if (!text || gameManager == nullptr) {
    platform::log::error(text ? "Level " + std::to_string(levelNumber) +
                                    " not loaded: the scene has no GameManager."
                              : error);
    return;
  }
  const auto pieces = SplitLevelFile(*text);
  LoadObject(levelNumber, pieces, *gameManager);
}

// Places the first record with this number. A number that is not found places nothing and logs
// nothing.
void LevelManager::LoadObject(int levelNumber, std::span<const std::string_view> data,
                              GameManager& gameManager) {
  for (std::string_view piece : data) {
    LevelData level;
    try {
      level = FromJsonLine(piece);
    } catch (const LevelFormatError&) {
      return;
    }
    if (level.levelNumber == levelNumber) {
      PlaceRecord(level, gameManager);
      return;
    }
  }
}

// Places balls, then the hint, then obstacles, into the world of `gameManager`, which also
// supplies the templates. It adds to what is there, so a caller that wants only this level clears
// the scene first, as LoadLevel does.
void LevelManager::PlaceRecord(const LevelData& level, GameManager& gameManager) {
  platform::World& world = gameManager.world();
  // Bounded by both lists, because a record built in code has not passed the JSON reader's length
  // check.
  for (size_t i = 0; i < level.ballsName.size() && i < level.ballsPosition.size(); ++i) {
    for (const auto& ballTemplate : gameManager.theBallsPrefab) {
      auto* prototype =
          ballTemplate ? ballTemplate->prototype().getComponent<BallController>() : nullptr;
      // Balls are matched by the prototype's Nama, the value SceneRecord stores, and not by the
      // template's name.
      if (prototype != nullptr && prototype->Nama == level.ballsName[i]) {
        world.instantiate(*ballTemplate, {level.ballsPosition[i].x, level.ballsPosition[i].y, 0});
      }
    }
  }
  // The exists() test has to come first, since current() is asked only when there is an engine.
  // Outside the editor scene the hint is not placed.
  const bool inEditor =
      platform::Engine::exists() &&
      platform::Engine::current().activeSceneName() == LevelManager::kEditorSceneName;
  if (inEditor && gameManager.hintPrefab) {
    const HintData& hint = level.hintData;
    platform::Entity& placed = world.instantiate(
        *gameManager.hintPrefab, {hint.position.x, hint.position.y, 0}, hint.rotation);
    placed.transform().setLocalScale({hint.scale.x, hint.scale.y, 0});
    auto* renderer = placed.getComponent<platform::SpriteRenderer>();
    // A level without its hint picture yet keeps the template's stand-in.
    if (auto picture = HintPicture(level.levelNumber); renderer != nullptr && picture) {
      renderer->setSprite(picture);
    }
  }
  if (!gameManager.obstacleManager) {
    return;
  }
  for (const ObstacleData& placed : level.listObstacleData) {
    const platform::EntityTemplate* found = nullptr;
    for (const auto& candidate : gameManager.obstacleManager->obstacles) {
      // Both sides are trimmed, so stray spaces in a template name or a stored id do not prevent a
      // match. The first match is taken.
      if (candidate && Trim(candidate->name()) == Trim(placed.id)) {
        found = candidate.get();
        break;
      }
    }
    // An id with no template is skipped without a log line, and the remaining obstacles are still
    // placed.
    if (found == nullptr) {
      continue;
    }
    platform::Entity& obstacle =
        world.instantiate(*found, {placed.position.x, placed.position.y, 0}, placed.rotation);
    obstacle.transform().setLocalScale({placed.scale.x, placed.scale.y, 0});
    // Set after instantiation, so the record's values replace those that came with the template.
    if (auto* conveyor = obstacle.getComponent<ConveyorController>()) {
      conveyor->rotateSpeed = placed.rotatingSpeed;
      conveyor->rotateDirection = placed.rotateDirection;
    }
  }
}

void LevelManager::TakeScreenshot(int levelNumber) {
  // Counted before the sequence starts and uncounted at its last step, so the number is above 0
  // for as long as a thumbnail is under way.
  ++screenshotsPending_;
  startSequence(SnapShot(ssWidth, ssHeight, levelNumber));
}

// Runs as a coroutine: the part before co_await runs first, the rest resumes at the end of the
// frame. The parameters are taken by value, so they survive the wait.
platform::Sequence LevelManager::SnapShot(int width, int height, int levelNumber) {
  platform::Entity* hint = world().findWithTag(tags::kHint);
  // The hint is hidden before the wait so that the picture does not show the solution aid. The Ref
  // is kept because the entity may be gone by the time the sequence resumes.
  platform::Ref<platform::Entity> hidden = hint;
  if (hint != nullptr) {
    hint->setActive(false);
  }
  auto* renderer = platform::Engine::current().findSystem<platform::Renderer>();
  std::unique_ptr<platform::RenderTarget> target;
  if (renderer != nullptr) {
    target = std::make_unique<platform::RenderTarget>(*renderer, width, height);
  }
  co_await platform::endOfFrame();
  const platform::Camera* camera = platform::Camera::main();
  // A target exists only if a renderer was found, so this test covers `renderer` as well.
  if (target && camera != nullptr) {
    renderer->renderWorld(*camera, *target);
    platform::Image picture = target->readPixels();
    // The pixels are already copied out, so the target is released before the encoding and the
    // file write.
    target.reset();
    const auto file = ScreenshotPath(levelNumber);
    std::error_code made;
    std::filesystem::create_directories(file.parent_path(), made);
    const auto png = platform::encodePng(picture);
    std::string error;
    // An empty encoding skips the write and leaves `error` empty, which the log line turns into
    // "no picture".
    if (png.empty() ||
        !editor::WriteWhole(file,
                            std::string_view(reinterpret_cast<const char*>(png.data()), png.size()),
                            &error)) {
      platform::log::error("Thumbnail of level " + std::to_string(levelNumber) +
                           " not written: " + (error.empty() ? "no picture" : error));
    }
  } else {
    platform::log::warning("Thumbnail of level " + std::to_string(levelNumber) +
                           " skipped: nothing renders in this run, or there is no camera.");
  }
  // Reached on the written, failed and skipped paths alike, so the hint does not stay hidden after
  // a thumbnail that came to nothing.
  if (hidden) {
    hidden->setActive(true);
  }
  --screenshotsPending_;
}

}  // namespace Inkworks
