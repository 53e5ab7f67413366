#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "gameplay/end_picture.h"
#include "gameplay/game_event.h"
#include "gameplay/game_state.h"
#include "gameplay/hint_shop.h"
#include "gameplay/ink_supply.h"
#include "gameplay/stroke_builder.h"
#include "platform/core/component.h"
#include "platform/core/entity_template.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace platform {
class Entity;
class Rigidbody2D;
struct Material;
}  // namespace platform

class Qoz_BAUT_Pen;

namespace Inkworks {

struct LevelData;
class LevelManager;
class ObstacleManager;

// The play session: builds the selected level, runs the drawing input, hears the characters'
// reports, ends the level as won or lost and announces it. One per scene visit; the selected
// level and the event subscriptions are static and outlive it. It keeps the session's state
// and order of events; placing the pieces (level_pieces.h), turning strokes into lines
// (stroke_builder.h), the end of a level (level_ending.h), the hint (hint_shop.h) and the end
// picture (end_picture.h) are done by the pieces it calls.
class GameManager : public platform::Component {
  // First, so that the stroke's forwards below can refer to it.
  StrokeBuilder stroke_{{.width = kLineWidth, .sortingOrder = kLineSortingOrder}};

 public:
  static constexpr std::string_view LAST_SELECTED_LEVEL_KEY = "LAST_SELECTED_LEVEL";
  // A level's hint picture is this resource followed by the level number.
  static constexpr std::string_view HINT_RESOURCE_PREFIX = HintShop::kResourcePrefix;
  // The end picture is this many pixels tall; its width follows the screen's aspect.
  static constexpr int kScreenshotHeight = EndPicture::kHeight;
  static constexpr float kLineWidth = 0.1f;
  static constexpr int kLineSortingOrder = 10;

  // (newState, oldState) on every change of the state.
  static inline GameEvent<GameState, GameState> GameStateChanged;
  // (isWin, isFirstWin) once per level in GameplayMode.
  static inline GameEvent<bool, bool> GameEnded;
  // The selected level as last set, else as saved: the save store is read once per engine run
  // (without an engine, every time). Setting it saves it at once.
  static int LevelLoaded();
  static void SetLevelLoaded(int level);
  // The save key counting the hints bought for a level: "Lvl: 12 HintUsed".
  static std::string HintUsedKey(int level);
  // Score per second of ink left at a win.
  static int ScoreFactor(bool firstWin, bool hintUsed);

  // Set with the scene.
  platform::Ref<ObstacleManager> obstacleManager;
  std::vector<platform::Ref<platform::EntityTemplate>> theBallsPrefab;
  platform::Ref<platform::EntityTemplate> hintPrefab;
  platform::Ref<platform::EntityTemplate> explores;
  platform::Ref<platform::EntityTemplate> winning;
  bool gameOver = false;
  bool win = false;
  Mode mode = Mode::LevelEditorMode;
  std::string failedScreenshotName = "failedLevel.png";
  platform::Color lineColor;
  std::shared_ptr<platform::Material> lineMaterial;
  int heartsPerHint = 1;
  int heartsPerRetry = 1;
  int heartsPerWin = 0;

  // Run time.
  platform::Ref<LevelManager> levelManager;
  std::vector<platform::Ref<platform::Entity>> listLine;
  // The stroke being drawn: its points (world points), its line and its newest segment box.
  const std::vector<platform::Vector2>& listPoint = stroke_.points();
  const platform::Ref<platform::Entity>& currentLine = stroke_.line();
  const platform::Ref<platform::Entity>& currentColliderObject = stroke_.lastSegment();
  platform::Ref<platform::Entity> hintTemp;
  std::vector<platform::Ref<platform::Rigidbody2D>> ballsRB;
  bool stopHolding = false;
  bool allowDrawing = true;
  std::vector<platform::Ref<platform::Rigidbody2D>> listObstacleNonKinematic;
  std::vector<platform::Ref<platform::Entity>> obstacles;
  std::vector<platform::Ref<platform::Rigidbody2D>> allRBOnScreen;
  platform::Ref<Qoz_BAUT_Pen> MyPen;

  GameState gameState() const { return gameState_; }

  void Menang();
  void GameOver();
  void StopAllPhysics();
  void Restart();
  bool CanRetry();
  // Buys the current level's hint and lays its picture over the scene; false, spending
  // nothing, when the hearts do not cover it, the level has no record or no hint picture.
  bool ShowHint();

  using PictureSize = EndPicture::Size;
  // The end picture's size on a screen of this many pixels.
  static PictureSize ScreenshotSize(int screenWidth, int screenHeight);
  // Where the end picture of the level just ended is written.
  std::string ScreenshotFileName() const;

 private:
  void start() override;
  void update() override;

  void SetGameState(GameState state);
  void CreateLevel(const LevelData& level);

  // Drawing (game_manager_drawing.cpp).
  void HandlePointer();
  // `at`: the pointer's world point this frame.
  void BeginStroke(platform::Vector2 at);
  void CreateLine(platform::Vector2 at);
  void DrawingLines(platform::Vector2 at);
  void FinishLine();
  // A hint shows only until the player starts to draw.
  void HideHint();

  GameState gameState_ = GameState::Prepare;
  platform::Ref<InkSupply> ink_;
};

}  // namespace Inkworks
