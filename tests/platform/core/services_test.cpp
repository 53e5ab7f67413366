/*
 * Checks that services live exactly as long as the engine that holds them. They are made on first
 * use and destroyed in reverse order, and static fronts such as RunReport and Input answer from
 * the current engine or fall idle without one. The tests use inner scopes to end an engine, then
 * look at what was left behind in variables declared outside.
 */
#include "platform/core/services.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/run_report.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selection.h"
#include "platform/ui/tween.h"

namespace platform {
namespace {

// Notes its name in `gone` when destroyed.
template <char Name>
struct Noted {
  // The letter is part of the type, so Noted<'a'> and Noted<'b'> are two separate services, each
  // with its own count.
  int uses = 0;
  std::vector<char>* gone = nullptr;
  // Destruction is noted only once a test has set `gone`, and that list must outlive the services.
  ~Noted() {
    if (gone) {
      gone->push_back(Name);
    }
  }
};

TEST(ServicesTest, OneOfEachTypeMadeOnFirstUseAndTheLastMadeGoesFirst) {
  std::vector<char> gone;
  {
    Services services;
    services.get<Noted<'a'>>().gone = &gone;
    services.get<Noted<'b'>>().gone = &gone;
    services.get<Noted<'a'>>().uses += 1;
    services.get<Noted<'a'>>().uses += 1;
    EXPECT_EQ(services.get<Noted<'a'>>().uses, 2);
    EXPECT_EQ(services.get<Noted<'b'>>().uses, 0);
    EXPECT_TRUE(gone.empty());
  }
  EXPECT_EQ(gone, (std::vector<char>{'b', 'a'}));
}

TEST(EngineServicesTest, TheNextEngineStartsWithNothingOfTheLastOne) {
  auto captured = std::make_shared<int>(0);
  {
    Engine first;
    RunReport::set("won", true);
    Input::setPointerClaimed(true);
    auto& element = first.world().createEntity("moved").addComponent<ui::RectTransform>();
    ui::moveAnchorX(element, 100, 1, false, [captured] {});
    // One owner is this test, the other the completion held by the tween. No frame runs, so the
    // tween is still unfinished when its engine goes.
    ASSERT_EQ(captured.use_count(), 2);
  }
  EXPECT_EQ(captured.use_count(), 1) << "a tween's completion outlived its engine";
  Engine second;
  EXPECT_TRUE(RunReport::fields().empty());
  EXPECT_FALSE(Input::pointerClaimed());
}

// Asks the world's services on its way out, as a control's hooks may.
class AsksWhenDestroyed : public Component {
 public:
  Camera* camera = nullptr;
  bool* answered = nullptr;

 private:
  void onDestroy() override {
    *answered = Camera::main() == camera && ui::Selection::current() == nullptr;
  }
};

TEST(EngineServicesTest, ComponentsDestroyedAtShutdownStillReachTheWorldsServices) {
  // Starts false, so the test also fails if the hook never runs. It lies outside the scope because
  // the component that writes to it is gone by the time it is read.
  bool answered = false;
  {
    Engine engine;
    Entity& entity = engine.world().createEntity("asker");
    auto& asker = entity.addComponent<AsksWhenDestroyed>();
    // The camera is on the asker's own entity, so it must still be the main one while that entity
    // is being destroyed.
    asker.camera = &entity.addComponent<Camera>();
    asker.answered = &answered;
  }
  EXPECT_TRUE(answered);
}

TEST(EngineServicesTest, WithoutAnEngineTheFrontsAreIdle) {
  // No engine exists here: writes are dropped and reads give empty or false values.
  RunReport::set("ignored", 1);
  Input::setPointerClaimed(true);
  EXPECT_TRUE(RunReport::fields().empty());
  EXPECT_FALSE(Input::pointerClaimed());
  EXPECT_FALSE(Input::pointerPressed());
}

}  // namespace
}  // namespace platform
