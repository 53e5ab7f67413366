/*
 * Drives an engine frame by frame and checks the order in which component hooks run through scene
 * loads, activation, destruction and templates. Recorder components write to one shared journal,
 * which tests clear between stages so that a comparison covers only the latest stage. Other tests
 * cover the arithmetic of reparenting a transform, and a static reference that keeps one component
 * across scene loads and is empty again once its engine has gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/run_long.h"

namespace platform {
namespace {

// One list for all recorders, so entries of different components fall into a single order. Being
// global it outlives each engine, whose shutdown may still run hooks, and so the fixture clears it
// before a test starts.
std::vector<std::string> journal;

// Turns each hook call into a "label.hook" entry, such as "a.update", so that a whole frame can be
// compared as a list of strings.
class Recorder : public Component {
 public:
  explicit Recorder(std::string label) : label_(std::move(label)) {}

 private:
  void note(const char* hook) { journal.push_back(label_ + "." + hook); }
  void awake() override { note("awake"); }
  void onEnable() override { note("onEnable"); }
  void start() override { note("start"); }
  void update() override { note("update"); }
  void lateUpdate() override { note("lateUpdate"); }
  void onDisable() override { note("onDisable"); }
  void onDestroy() override { note("onDestroy"); }

  std::string label_;
};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { journal.clear(); }
  Engine engine;
};

TEST_F(LifecycleTest, HooksFollowTheFrameOrderAcrossFramesAndASceneLoad) {
  engine.registerScene("One", [](World& world) {
    world.createEntity("a").addComponent<Recorder>("a");
    world.createEntity("b").addComponent<Recorder>("b");
  });
  engine.registerScene("Two",
                       [](World& world) { world.createEntity("c").addComponent<Recorder>("c"); });
  engine.loadSceneNow("One");
  // Every entity of a scene wakes before any starts.
  EXPECT_EQ(journal, (std::vector<std::string>{"a.awake", "a.onEnable", "b.awake", "b.onEnable"}));

  journal.clear();
  engine.runFrames(2);
  // Start runs once, before the first update, and every update of a frame comes before its first
  // lateUpdate. Two frames of two recorders therefore give 2 starts and twice 4 entries.
  EXPECT_EQ(journal, (std::vector<std::string>{"a.start", "b.start", "a.update", "b.update",
                                               "a.lateUpdate", "b.lateUpdate", "a.update",
                                               "b.update", "a.lateUpdate", "b.lateUpdate"}));

  journal.clear();
  engine.loadScene("Two");
  engine.runFrame();
  EXPECT_EQ(engine.activeSceneName(), "Two");
  // The load waits for the frame's end, and the old scene goes before the new one is built.
  EXPECT_EQ(journal, (std::vector<std::string>{
                         "a.update", "b.update", "a.lateUpdate", "b.lateUpdate", "a.onDisable",
                         "a.onDestroy", "b.onDisable", "b.onDestroy", "c.awake", "c.onEnable"}));
}

TEST_F(LifecycleTest, DeactivationAndDestructionDriveEnableHooks) {
  Entity& parent = engine.world().createEntity("parent");
  Entity& child = parent.createChild("child");
  child.addComponent<Recorder>("child");
  engine.runFrame();
  journal.clear();

  parent.setActive(false);
  engine.runFrame();  // an inactive child gets no update
  parent.setActive(true);
  // Reactivation repeats onEnable but neither awake nor start.
  EXPECT_EQ(journal, (std::vector<std::string>{"child.onDisable", "child.onEnable"}));

  journal.clear();
  // The handle does not keep the entity alive. It can still be asked after the frame that destroys
  // the entity, when `child` itself must no longer be touched.
  Ref<Entity> handle(&child);
  engine.world().destroy(child);
  EXPECT_TRUE(handle.alive()) << "a deferred destroy waits for the end of the frame";
  engine.runFrame();
  EXPECT_FALSE(handle.alive());
  EXPECT_EQ(journal, (std::vector<std::string>{"child.update", "child.lateUpdate",
                                               "child.onDisable", "child.onDestroy"}));
  EXPECT_EQ(parent.transform().childCount(), 0u);
}

TEST_F(LifecycleTest, ComponentAddedToALiveEntityWakesAtOnceAndStartsNextFrame) {
  Entity& entity = engine.world().createEntity("e");
  entity.addComponent<Recorder>("late");
  EXPECT_EQ(journal, (std::vector<std::string>{"late.awake", "late.onEnable"}));
  engine.runFrame();
  // Entries 0 and 1 were written before the frame, so index 2 is the first hook that the frame
  // itself ran.
  EXPECT_EQ(journal[2], "late.start");
}

TEST_F(LifecycleTest, TemplatesAreInspectableAndInstancesWakeOnCreation) {
  World& world = engine.world();
  // The function builds the prototype right here, which is why its component can be found before
  // anything is instantiated.
  EntityTemplate& cat = world.createTemplate("Kucing", [](Entity& e) {
    e.setTag("Ball");
    e.addComponent<Recorder>("cat");
    e.createChild("face");
  });
  EXPECT_TRUE(journal.empty()) << "a prototype never wakes";
  EXPECT_NE(cat.prototype().getComponent<Recorder>(), nullptr);
  EXPECT_EQ(world.findWithTag("Ball"), nullptr) << "a prototype is not found";

  Entity& holder = world.createEntity("holder");
  holder.transform().setPosition({1, 1, 0});
  // Position and rotation are meant in world terms even though a parent is given: with the holder
  // at (1, 1), the world position (2, 3) becomes the local position (1, 2).
  Entity& copy = world.instantiate(cat, {2, 3, 0}, Quaternion::fromAngleZ(90), &holder.transform());
  EXPECT_EQ(journal, (std::vector<std::string>{"cat.awake", "cat.onEnable"}));
  EXPECT_EQ(copy.name(), "Kucing");
  EXPECT_EQ(world.findWithTag("Ball"), &copy);
  EXPECT_NEAR(copy.transform().position().x, 2, 1e-6);
  EXPECT_NEAR(copy.transform().localPosition().y, 2, 1e-6);
  EXPECT_NEAR(copy.transform().angleZ(), 90, 1e-4);
  EXPECT_NE(copy.transform().find("face"), nullptr);
}

TEST(TransformTest, SetParentKeepsTheWorldPose) {
  Engine engine;
  Entity& parent = engine.world().createEntity("parent");
  parent.transform().setPosition({1, 2, 0});
  parent.transform().setAngleZ(90);
  parent.transform().setLocalScale({2, 2, 1});
  Entity& child = engine.world().createEntity("child");
  child.transform().setPosition({3, 2, 0});

  // Keeping the world pose means working out new local values. The child is (2, 0) away from the
  // parent; turned back by 90 degrees that is (0, -2), and divided by the parent's scale of 2 it
  // is (0, -1). The child's world scale stays 1 although its parent's is 2.
  child.transform().setParent(&parent.transform());
  Vector3 world = child.transform().position();
  EXPECT_NEAR(world.x, 3, 1e-5);
  EXPECT_NEAR(world.y, 2, 1e-5);
  Vector3 local = child.transform().localPosition();
  EXPECT_NEAR(local.x, 0, 1e-5);
  EXPECT_NEAR(local.y, -1, 1e-5);  // two units right is one scaled unit down in the turned frame
  EXPECT_NEAR(child.transform().lossyScale().x, 1, 1e-5);
  EXPECT_EQ(parent.transform().find("child"), &child.transform());
}

// Stands for a component that should exist once for the whole run. The first one to wake takes
// `Instance`; a later one finds it taken and is destroyed, so the values gathered in the first
// survive.
class Keeper : public Component {
 public:
  // Static, so it is shared by every engine in the process and has to be emptied when the engine
  // that filled it goes.
  static inline Ref<Keeper> Instance;
  int coins = 0;

 private:
  void awake() override { keepFirstInstance(Instance, *this); }
};

TEST(RunLongTest, FirstInstanceSurvivesLoadsAndLaterCopiesDestroyThemselves) {
  Engine engine;
  engine.registerScene("Menu",
                       [](World& world) { world.createEntity("keeper").addComponent<Keeper>(); });
  engine.loadSceneNow("Menu");
  Ref<Keeper> first = Keeper::Instance;
  ASSERT_TRUE(first);
  first->coins = 42;

  engine.loadScene("Menu");
  // The load happens at the end of the first frame and builds a second keeper. The second frame
  // gives that copy's destruction time to finish before the keepers are counted.
  engine.runFrame();
  engine.runFrame();
  EXPECT_EQ(Keeper::Instance.get(), first.get());
  EXPECT_EQ(Keeper::Instance->coins, 42);
  EXPECT_EQ(engine.world().findObjectsOfType<Keeper>().size(), 1u);
}

TEST(RunLongTest, TheEngineForgetsItsInstanceAtShutdown) {
  {
    Engine engine;
    engine.world().createEntity("keeper").addComponent<Keeper>();
    ASSERT_TRUE(Keeper::Instance);
  }
  EXPECT_EQ(Keeper::Instance, Ref<Keeper>()) << "still names the last run's keeper";
  // If the old reference still counted as an instance, this engine's keeper would be taken for a
  // copy and removed.
  Engine next;
  Keeper& keeper = next.world().createEntity("keeper").addComponent<Keeper>();
  EXPECT_EQ(Keeper::Instance.get(), &keeper);
}

}  // namespace
}  // namespace platform
