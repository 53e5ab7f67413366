/*
 * Edits a level directly on the live entities of the world. Each frame handles the keys and then
 * either the pointer's drag or, in a play-test, the recording of strokes. Commands record Layout()
 * before they change the board; a drag keeps it at the press and records it at the end if
 * something changed. Undo, Redo, Clear and the play-test put a layout on the board through
 * Rebuild, which needs both a level manager and a session. The editing and saving commands return
 * at once while testing_ is set.
 */
#include "level/editor/level_editor.h"

#include <algorithm>
#include <cmath>

#include "gameplay/ball_controller.h"
#include "gameplay/conveyor_controller.h"
#include "gameplay/game_manager.h"
#include "gameplay/tags.h"
#include "level/editor/level_file_edit.h"
#include "level/level_manager.h"
#include "level/obstacle_id.h"
#include "platform/core/engine.h"
#include "platform/core/entity.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/camera.h"
#include "platform/render/draw_context.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/storage/storage.h"
#include "platform/ui/selection.h"

namespace Inkworks::editor {

using platform::Entity;
using platform::Input;
using platform::Key;
using platform::Vector2;
using platform::Vector3;

namespace {

constexpr float kHandleReach = 0.22f;  // world units around a handle that grab it
constexpr float kHandleGap = 0.45f;    // how far the turn handle stands above the piece
constexpr float kHandlePixels = 30;    // a handle's side on the reference screen
constexpr float kOutlinePixels = 5;
constexpr float kMinScale = 0.1f;
constexpr platform::Color kOutline{0.16f, 0.53f, 0.86f, 1};
constexpr platform::Color kTurnHandle{0.95f, 0.55f, 0.18f, 1};
constexpr platform::Color kScaleHandle{0.16f, 0.53f, 0.86f, 1};
constexpr platform::Color kHandleRim{1, 1, 1, 1};

// Rounds to the nearest multiple of step, which must not be 0: with a step of 0.25, 0.6 becomes
// 0.5.
float Snap(float value, float step) {
  return std::round(value / step) * step;
}

// Half the size of a piece's picture, in its own unscaled units.
Vector2 HalfSize(const Entity& piece) {
  if (auto* sprite = piece.getComponentInChildren<platform::SpriteRenderer>()) {
    Vector2 size = sprite->size();
    return {size.x / 2, size.y / 2};
  }
  // A piece without a sprite still gets a box half a unit wide, so that it can be clicked and its
  // handles have a place.
  return {0.25f, 0.25f};
}

// A hint with neither component is no piece, so Freeze and PieceAt pass over it; SelectHint is the
// way to pick it.
bool IsPiece(const Entity& entity) {
  return entity.getComponent<BallController>() != nullptr ||
         entity.getComponent<ObstacleId>() != nullptr;
}

// Tests in the piece's own space, where its turn and scale are undone, so an upright box fits a
// turned piece too. The edge counts as inside.
bool Contains(const Entity& piece, Vector2 world) {
  Vector3 local = piece.transform().inverseTransformPoint({world.x, world.y, 0});
  Vector2 half = HalfSize(piece);
  return std::abs(local.x) <= half.x && std::abs(local.y) <= half.y;
}

enum class PieceKind { Character, Obstacle, Hint };

// Whatever is neither a character nor an obstacle counts as Hint, which is why PiecesOf also
// checks the tag before it takes an entity for one.
std::optional<PieceKind> KindOf(const Entity* piece) {
  if (piece == nullptr) {
    return std::nullopt;
  }
  if (piece->getComponent<BallController>() != nullptr) {
    return PieceKind::Character;
  }
  if (piece->getComponent<ObstacleId>() != nullptr) {
    return PieceKind::Obstacle;
  }
  return PieceKind::Hint;
}

// The live pieces of one kind, in scene order: the order a record keeps them in.
std::vector<Entity*> PiecesOf(const platform::World& world, std::optional<PieceKind> kind) {
  std::vector<Entity*> found;
  for (const auto& owned : world.entities()) {
    // Without a kind nothing matches, so Rebuild gets empty lists when no piece was selected.
    if (kind && owned->isLive() && owned->activeInHierarchy() && KindOf(owned.get()) == kind &&
        (kind != PieceKind::Hint || owned->compareTag(tags::kHint))) {
      found.push_back(owned.get());
    }
  }
  return found;
}

std::optional<Vector2> PointerInWorld() {
  const platform::Camera* camera = platform::Camera::main();
  if (camera == nullptr) {
    return std::nullopt;
  }
  return camera->screenToWorld(Input::pointerPosition()).xy();
}

// A piece's centre kept inside the camera's view: a character that left it would die at once.
Vector2 KeptInView(Vector2 at) {
  const platform::Camera* camera = platform::Camera::main();
  if (camera == nullptr) {
    return at;
  }
  Vector2 centre = camera->centre();
  float halfWidth = camera->halfWidth();
  float halfHeight = camera->orthographicSize();
  // Only the centre is held, so half of a piece may still stick out. With the camera at 0 and a
  // half height of 5, a y of 7 becomes 5.
  return {std::clamp(at.x, centre.x - halfWidth, centre.x + halfWidth),
          std::clamp(at.y, centre.y - halfHeight, centre.y + halfHeight)};
}

// In degrees from -180 to 180, counterclockwise from the x axis: from (0, 0) to (0, 1) is 90.
float AngleOf(Vector2 from, Vector2 to) {
  return std::atan2(to.y - from.y, to.x - from.x) * 180 / std::numbers::pi_v<float>;
}

}  // namespace

// Looked up at each call, because ReplaceSession swaps the manager and a kept pointer would
// dangle.
GameManager* LevelEditor::session() const {
  return world().findObjectOfType<GameManager>();
}

void LevelEditor::start() {
  if (!levelManager) {
    levelManager = world().findObjectOfType<LevelManager>();
  }
  if (auto* renderer = platform::Engine::current().findSystem<platform::Renderer>()) {
    overlay_ =
        renderer->addOverlay([this](platform::DrawContext& context) { DrawHandles(context); });
  }
  Freeze();
  if (loadOnStart) {
    Load();
  } else {
    Say("New level " + std::to_string(levelNumber_) + ": pick pieces from the palette.");
  }
}

void LevelEditor::onDestroy() {
  // The overlay's callback captures this, so it must not outlive the editor.
  overlay_ = {};
}

// Numbers below 1 become 1. The board keeps its pieces, so the same layout can be saved under
// another number.
void LevelEditor::setLevelNumber(int number) {
  levelNumber_ = std::max(1, number);
}

void LevelEditor::Say(std::string text) {
  status_ = std::move(text);
}

LevelData LevelEditor::Layout() const {
  return levelManager ? levelManager->SceneRecord(levelNumber_) : LevelData{};
}

// Holds the pieces still while they are edited. It reaches only those present at the call, so it
// has to run again after new ones are placed.
void LevelEditor::Freeze() {
  for (const auto& owned : world().entities()) {
    Entity& entity = *owned;
    if (!entity.isLive() || !IsPiece(entity)) {
      continue;
    }
    if (auto* body = entity.getComponent<platform::Rigidbody2D>()) {
      body->setBodyType(platform::BodyType::Kinematic);
      // A kinematic body keeps moving at the velocity it has, so both velocities are zeroed as
      // well.
      body->setVelocity({});
      body->setAngularVelocity(0);
    }
  }
}

void LevelEditor::Rebuild(const LevelData& layout) {
  GameManager* manager = session();
  // Returns before the clearing, so that a board that could not be placed again is not lost.
  if (!levelManager || manager == nullptr) {
    return;
  }
  // The same piece stays picked: a rebuild keeps the order of each kind of piece.
  const std::optional<PieceKind> kind = KindOf(selected_.get());
  const std::vector<Entity*> before = PiecesOf(world(), kind);
  // The selected piece's index has to be taken before ClearScene, while the pointers in the list
  // still lead to live pieces.
  const auto at = std::ranges::find(before, selected_.get());
  const auto index = static_cast<size_t>(at - before.begin());
  levelManager->ClearScene();
  LevelManager::PlaceRecord(layout, *manager);
  // In a play-test the bodies must stay free to move.
  if (!testing_) {
    Freeze();
  }
  const std::vector<Entity*> after = PiecesOf(world(), kind);
  // If the third of three was selected and only two come back, index 2 is out of range and nothing
  // is selected.
  selected_ = at != before.end() && index < after.size() ? after[index] : nullptr;
}

void LevelEditor::Place(const platform::EntityTemplate& piece) {
  if (testing_) {
    return;
  }
  history_.Record(Layout());
  Entity& placed = world().instantiate(piece, {0, 0, 0});
  Freeze();
  Select(&placed);
  Say("Placed " + placed.name() + ".");
}

void LevelEditor::PlaceFromPalette(int index) {
  // An index outside the palette or an empty slot places nothing.
  if (index >= 0 && static_cast<size_t>(index) < palette.size() && palette[index]) {
    Place(*palette[index]);
  }
}

void LevelEditor::Select(Entity* entity) {
  selected_ = entity;
}

void LevelEditor::SelectHint() {
  if (!testing_) {
    // Without a hint in the scene this clears the selection.
    Select(world().findWithTag(tags::kHint));
  }
}

void LevelEditor::DeleteSelected() {
  // The hint stays: saving needs one.
  if (testing_ || !selected_ || selected_->compareTag(tags::kHint)) {
    return;
  }
  history_.Record(Layout());
  world().destroyImmediate(*selected_);
  selected_ = nullptr;
  Say("Deleted.");
}

void LevelEditor::MoveSelected(Vector2 by) {
  if (testing_ || !selected_) {
    return;
  }
  history_.Record(Layout());
  Vector3 at = selected_->transform().position();
  Vector2 to = KeptInView({at.x + by.x, at.y + by.y});
  selected_->transform().setPosition({to.x, to.y, at.z});
}

void LevelEditor::TurnSelected(float degrees) {
  if (testing_ || !selected_) {
    return;
  }
  history_.Record(Layout());
  // Added to the present angle; positive degrees turn the piece counterclockwise.
  selected_->transform().setAngleZ(selected_->transform().angleZ() + degrees);
}

void LevelEditor::FlipBelt() {
  // Null both without a selection and for a piece that is no belt, so one test below covers the
  // two.
  auto* belt = selected_ ? selected_->getComponent<ConveyorController>() : nullptr;
  if (testing_ || belt == nullptr) {
    return;
  }
  history_.Record(Layout());
  belt->rotateDirection = belt->rotateDirection == RotateDirection::Right ? RotateDirection::Left
                                                                          : RotateDirection::Right;
}

void LevelEditor::SpeedUpBelt(float by) {
  auto* belt = selected_ ? selected_->getComponent<ConveyorController>() : nullptr;
  if (testing_ || belt == nullptr) {
    return;
  }
  history_.Record(Layout());
  // Stops at 0: a speed of 0.5 changed by -1 gives 0. The direction is kept apart in
  // rotateDirection and is never a sign on the speed.
  belt->rotateSpeed = std::max(0.0f, belt->rotateSpeed + by);
}

void LevelEditor::Undo() {
  if (testing_) {
    return;
  }
  // The board as it is now goes along for Redo to return to. With an empty history the board and
  // the status stay as they are.
  if (auto layout = history_.Undo(Layout())) {
    Rebuild(*layout);
    Say("Undone.");
  }
}

void LevelEditor::Redo() {
  if (testing_) {
    return;
  }
  if (auto layout = history_.Redo(Layout())) {
    Rebuild(*layout);
    Say("Redone.");
  }
}

void LevelEditor::Load() {
  if (testing_ || !levelManager) {
    return;
  }
  // Loading is a step of the history too, so Undo brings back the board it replaced.
  history_.Record(Layout());
  levelManager->LoadLevel(levelNumber_);
  // A level not in the file leaves the scene empty; the hint comes back for the next save.
  GameManager* manager = session();
  if (world().findWithTag(tags::kHint) == nullptr && manager != nullptr && manager->hintPrefab) {
    world().instantiate(*manager->hintPrefab, {0, 0, 0});
  }
  Freeze();
  selected_ = nullptr;
  // Its stored solution, if any, is the one a save keeps until a new play-test.
  solution_ = LoadSolution(levelNumber_).value_or(LevelSolution{});
  // A board without characters after the load is taken to mean that the level was not found.
  Say(world().findObjectsOfType<BallController>().empty()
          ? "Level " + std::to_string(levelNumber_) + " is not in the level file."
          : "Loaded level " + std::to_string(levelNumber_) + ".");
}

void LevelEditor::Clear() {
  if (testing_ || !levelManager) {
    return;
  }
  history_.Record(Layout());
  LevelData empty;
  // Only the hint is carried over, since saving needs one; the other fields of the record keep
  // their defaults.
  empty.hintData = Layout().hintData;
  Rebuild(empty);
  // The strokes were drawn for the board just cleared, so the next save must not store them with a
  // new one.
  solution_ = {};
  Say("Cleared.");
}

// False means either that there is no stroke to store or that the write failed; only the failure
// is logged.
bool LevelEditor::SaveSolution() {
  if (solution_.strokes.empty()) {
    return false;
  }
  // Set at the save, because levelNumber_ may have changed since the play-test.
  solution_.levelNumber = levelNumber_;
  // Level 12 goes to Solution12.json in the level file's own directory.
  const auto file = LevelManager::JsonPath().parent_path() /
                    ("Solution" + std::to_string(levelNumber_) + ".json");
  std::string error;
  if (!WriteWhole(file, SolutionToJson(solution_), &error)) {
    platform::log::error(error);
    return false;
  }
  return true;
}

void LevelEditor::Save() {
  if (testing_ || !levelManager) {
    return;
  }
  if (!levelManager->SaveLevel(levelNumber_)) {
    Say("Not saved: a level needs two characters and a readable level file (see the log).");
    return;
  }
  // Comes after the level itself is saved, so a refused level leaves the stored solution
  // untouched.
  bool solved = SaveSolution();
  Say("Saved level " + std::to_string(levelNumber_) +
      (solved ? " with its solution." : " (no play-test stroke to keep)."));
}

void LevelEditor::Overwrite() {
  if (testing_ || !levelManager) {
    return;
  }
  if (!levelManager->OverwriteLevel(levelNumber_)) {
    Say("Not overwritten: the level file could not be read or written (see the log).");
    return;
  }
  bool solved = SaveSolution();
  Say("Overwrote level " + std::to_string(levelNumber_) + (solved ? " with its solution." : "."));
}

void LevelEditor::Thumbnail() {
  if (testing_ || !levelManager) {
    return;
  }
  levelManager->TakeScreenshot(levelNumber_);
  Say("Thumbnail of level " + std::to_string(levelNumber_) + " taken.");
}

void LevelEditor::ReplaceSession(bool enabled) {
  if (GameManager* old = session()) {
    // Destroyed at once, because session() searches by type and could find the old manager while
    // both are alive.
    world().destroyImmediate(old->entity());
  }
  if (makeSession) {
    GameManager& fresh = makeSession(world());
    // The editor's own session stays disabled: Rebuild needs a manager to place pieces with, but
    // the game must not run.
    fresh.setEnabled(enabled);
  }
}

void LevelEditor::RemoveLines() {
  for (const auto& owned : world().entities()) {
    // A line's collider boxes are its children, so only the parentless entity has to be looked
    // for.
    if (owned->isLive() && owned->name() == names::kLine &&
        owned->transform().parent() == nullptr) {
      world().destroyImmediate(*owned);
    }
  }
}

void LevelEditor::TogglePlayTest() {
  if (!levelManager) {
    return;
  }
  dragging_ = Handle::None;
  selected_ = nullptr;
  if (!testing_) {
    // Taken before anything can move: this is the board that the end of the test puts back.
    testedLayout_ = Layout();
    // Has to be set before Rebuild, which would otherwise freeze the pieces; the way back clears
    // it first for the same reason.
    testing_ = true;
    // The fresh session comes before Rebuild, which hands it the pieces.
    ReplaceSession(true);
    Rebuild(testedLayout_);
    if (Entity* hint = world().findWithTag(tags::kHint)) {
      hint->setActive(false);
    }
    testStartFrame_ = platform::Time::frameCount();
    // A new test drops the earlier strokes, so a later save keeps those of the latest one.
    solution_ = {};
    recording_ = false;
    Say("Play-test: draw as the player does.");
  } else {
    testing_ = false;
    recording_ = false;
    RemoveLines();
    // The hidden hint is not found by the clearing: bring it back first.
    for (const auto& owned : world().entities()) {
      if (owned->isLive() && owned->compareTag(tags::kHint)) {
        owned->setActive(true);
      }
    }
    ReplaceSession(false);
    Rebuild(testedLayout_);
    Say(solution_.strokes.empty() ? "Back to editing."
                                  : "Back to editing; the strokes are kept for the next save.");
  }
}

void LevelEditor::update() {
  // Keys are read in both modes; the commands that edit check testing_ themselves.
  HandleKeys();
  if (testing_) {
    RecordStroke();
  } else {
    HandlePointer();
  }
}

void LevelEditor::HandleKeys() {
  const bool shift = Input::modifiers().shift;
  if (Input::keyPressed(Key::S, true)) {
    Save();
  }
  if (Input::keyPressed(Key::Z, true)) {
    shift ? Redo() : Undo();
  }
  if (Input::keyPressed(Key::Y, true)) {
    Redo();
  }
  if (Input::keyPressed(Key::Delete)) {
    DeleteSelected();
  }
  if (Input::keyPressed(Key::H)) {
    ToggleHelp();
  }
  // The nudge is relative, so a piece that is off the grid stays off it even with shift; only a
  // drag snaps.
  const float step = shift ? kGrid : kNudge;
  const std::pair<Key, Vector2> nudges[] = {{Key::Left, {-step, 0}},
                                            {Key::Right, {step, 0}},
                                            {Key::Up, {0, step}},
                                            {Key::Down, {0, -step}}};
  for (const auto& [key, by] : nudges) {
    if (Input::keyPressed(key)) {
      MoveSelected(by);
    }
  }
}

void LevelEditor::RecordStroke() {
  auto at = PointerInWorld();
  if (!at) {
    return;
  }
  // Frames count from 1: a press in the frame the test began is frame 1, one 59 frames later is
  // frame 60.
  const int frame = static_cast<int>(platform::Time::frameCount() - testStartFrame_) + 1;
  // A press while something in the UI is selected starts no stroke, and with recording_ still
  // false the held frames after it add no points.
  if (Input::pointerPressed() && !platform::ui::Selection::any()) {
    solution_.strokes.push_back({frame, {*at}});
    recording_ = true;
  } else if (recording_ && Input::pointerReleased()) {
    recording_ = false;
  } else if (recording_ && Input::pointerHeld()) {
    // A pointer that stands still adds its point again each frame, so the list keeps the stroke's
    // timing as well as its shape.
    solution_.strokes.back().points.push_back(*at);
  }
}

Vector2 LevelEditor::RotateHandle() const {
  if (!selected_) {
    return {};
  }
  const platform::Transform& t = selected_->transform();
  Vector2 half = HalfSize(*selected_);
  Vector3 scale = t.localScale();
  // A mirrored piece has a negative y scale, hence the abs. The gap is in world units and is added
  // after scaling, so it is the same for large and small pieces.
  float up = half.y * std::abs(scale.y) + kHandleGap;
  float angle = t.angleZ() * std::numbers::pi_v<float> / 180;
  Vector3 at = t.position();
  // This is the vector (0, up) turned by the angle: at 0 degrees the handle is above the centre,
  // at 90 it is to the left.
  return {at.x - std::sin(angle) * up, at.y + std::cos(angle) * up};
}

Vector2 LevelEditor::ScaleHandle() const {
  if (!selected_) {
    return {};
  }
  Vector2 half = HalfSize(*selected_);
  // The upper right corner in the piece's own space, so the handle turns and mirrors along with
  // the piece.
  return selected_->transform().transformPoint({half.x, half.y, 0}).xy();
}

LevelEditor::Handle LevelEditor::HandleAt(Vector2 world) const {
  if (!selected_) {
    return Handle::None;
  }
  auto near = [&](Vector2 handle) { return Vector2::distance(handle, world) <= kHandleReach; };
  // The hint has no turn handle: its picture is drawn upright.
  if (!selected_->compareTag(tags::kHint) && near(RotateHandle())) {
    return Handle::Rotate;
  }
  // Tested before the body, because this handle sits on a corner of the piece and Move would win
  // over part of its reach.
  if (near(ScaleHandle())) {
    return Handle::Scale;
  }
  // The hint covers the whole view: it is dragged from anywhere while selected.
  if (selected_->compareTag(tags::kHint) || Contains(*selected_, world)) {
    return Handle::Move;
  }
  return Handle::None;
}

Entity* LevelEditor::PieceAt(Vector2 world) const {
  Entity* found = nullptr;
  bool foundCharacter = false;
  // The newest piece is drawn last among its kind, so it wins; characters stand over obstacles.
  for (const auto& owned : this->world().entities()) {
    Entity& entity = *owned;
    if (!entity.isLive() || !entity.activeInHierarchy() || !IsPiece(entity) ||
        !Contains(entity, world)) {
      continue;
    }
    bool character = entity.getComponent<BallController>() != nullptr;
    // A later hit replaces an earlier one unless it is an obstacle after a character: obstacle,
    // character, obstacle gives the character.
    if (character || !foundCharacter) {
      found = &entity;
      foundCharacter = foundCharacter || character;
    }
  }
  return found;
}

void LevelEditor::HandlePointer() {
  auto pointer = PointerInWorld();
  if (!pointer) {
    return;
  }
  const bool snap = Input::modifiers().shift;
  if (Input::pointerPressed()) {
    // The selected piece's handles come first, so one that lies over another piece can still be
    // grabbed. Otherwise the press picks the piece under it or, on an empty spot, drops the
    // selection.
    dragging_ = HandleAt(*pointer);
    if (dragging_ == Handle::None) {
      Entity* piece = PieceAt(*pointer);
      Select(piece);
      dragging_ = piece != nullptr ? Handle::Move : Handle::None;
    }
    if (dragging_ != Handle::None) {
      const platform::Transform& t = selected_->transform();
      Vector2 centre = t.position().xy();
      // The drag is measured from these values at the press, not from the previous frame, so
      // snapping and rounding do not add up while it lasts.
      beforeDrag_ = Layout();
      dragOffset_ = {centre.x - pointer->x, centre.y - pointer->y};
      dragStartAngle_ = t.angleZ();
      dragStartPointerAngle_ = AngleOf(centre, *pointer);
      dragStartScale_ = t.localScale();
      // The lower limit keeps the scale factor from dividing by zero when the press is right on
      // the centre.
      dragStartDistance_ = std::max(0.05f, Vector2::distance(centre, *pointer));
    }
    return;
  }
  // The Delete key is handled earlier in the frame and may have removed the piece in mid-drag.
  if (dragging_ == Handle::None || !selected_) {
    dragging_ = Handle::None;
    return;
  }
  platform::Transform& t = selected_->transform();
  Vector2 centre = t.position().xy();
  if (Input::pointerHeld()) {
    switch (dragging_) {
      case Handle::Move: {
        // The offset keeps the grabbed spot under the pointer: a centre at x 2 grabbed at 2.5
        // gives -0.5, so a pointer at 4 puts the centre at 3.5.
        Vector2 at{pointer->x + dragOffset_.x, pointer->y + dragOffset_.y};
        if (snap) {
          at = {Snap(at.x, kGrid), Snap(at.y, kGrid)};
        }
        at = KeptInView(at);
        t.setPosition({at.x, at.y, t.position().z});
        break;
      }
      case Handle::Rotate: {
        // The piece turns as far as the pointer went round its centre: from 10 degrees, with the
        // pointer going from 80 to 125, it comes to 55.
        float angle = dragStartAngle_ + AngleOf(centre, *pointer) - dragStartPointerAngle_;
        t.setAngleZ(snap ? Snap(angle, kAngleStep) : angle);
        break;
      }
      case Handle::Scale: {
        float factor = Vector2::distance(centre, *pointer) / dragStartDistance_;
        auto scaled = [&](float start) {
          // The size is worked out without its sign, which is put back at the end, so a mirrored
          // -2 at factor 0.5 becomes -1. Snapping could round a small size to 0, hence the second
          // lower limit.
          float size = std::max(kMinScale, std::abs(start) * factor);
          size = snap ? std::max(kScaleStep, Snap(size, kScaleStep)) : size;
          return start < 0 ? -size : size;
        };
        t.setLocalScale({scaled(dragStartScale_.x), scaled(dragStartScale_.y), dragStartScale_.z});
        break;
      }
      case Handle::None:
        break;
    }
  }
  // The second condition also ends a drag whose release was never seen.
  if (Input::pointerReleased() || !Input::pointerHeld()) {
    // A click that moved nothing is no step of the history.
    if (beforeDrag_ && *beforeDrag_ != Layout()) {
      history_.Record(std::move(*beforeDrag_));
    }
    beforeDrag_.reset();
    dragging_ = Handle::None;
  }
}

void LevelEditor::DrawHandles(platform::DrawContext& context) const {
  const platform::Camera* camera = platform::Camera::main();
  if (testing_ || !selected_ || camera == nullptr || !selected_->activeInHierarchy()) {
    return;
  }
  // Outline and handles are laid out in screen coordinates, so they keep their size whatever the
  // piece's scale.
  auto screen = [&](Vector2 world) { return camera->worldToScreen({world.x, world.y, 0}); };
  // The piece's outline: its four corners joined by rows of small squares.
  Vector2 half = HalfSize(*selected_);
  const platform::Transform& t = selected_->transform();
  Vector2 corners[4];
  const Vector2 local[4] = {
      {-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
  for (int i = 0; i < 4; ++i) {
    corners[i] = screen(t.transformPoint({local[i].x, local[i].y, 0}).xy());
  }
  for (int i = 0; i < 4; ++i) {
    Vector2 a = corners[i];
    Vector2 b = corners[(i + 1) % 4];
    float length = Vector2::distance(a, b);
    // Only even steps are drawn, which leaves gaps: an edge of 100 has 10 steps and gets 5 dashes.
    // The minimum of one gives a very short edge its dash and keeps u from dividing by zero.
    int steps = std::max(1, static_cast<int>(length / (kOutlinePixels * 2)));
    for (int s = 0; s < steps; s += 2) {
      float u = static_cast<float>(s) / static_cast<float>(steps);
      Vector2 p{a.x + (b.x - a.x) * u, a.y + (b.y - a.y) * u};
      context.fillRect(
          {p.x - kOutlinePixels / 2, p.y - kOutlinePixels / 2, kOutlinePixels * 2, kOutlinePixels},
          kOutline);
    }
  }
  auto handle = [&](Vector2 world, platform::Color color) {
    Vector2 p = screen(world);
    // Leaves 4 pixels on each side; the rim is drawn first so that the handle covers its middle.
    const float rim = kHandlePixels + 8;
    context.fillRect({p.x - rim / 2, p.y - rim / 2, rim, rim}, kHandleRim);
    context.fillRect(
        {p.x - kHandlePixels / 2, p.y - kHandlePixels / 2, kHandlePixels, kHandlePixels}, color);
  };
  if (!selected_->compareTag(tags::kHint)) {
    handle(RotateHandle(), kTurnHandle);
  }
  handle(ScaleHandle(), kScaleHandle);
}

}  // namespace Inkworks::editor
