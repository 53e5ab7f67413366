/*
 * Registers the templates for the two characters, the hint and two particle bursts with the world.
 * The costly or shared parts, such as painting the faces and filling in the burst settings, are
 * done once while a template is made. The function handed to createTemplate keeps its own copies
 * of them and fits out the entity it is given.
 */
#include <array>
#include <memory>
#include <string>

#include "gameplay/ball_controller.h"
#include "gameplay/character_face.h"
#include "gameplay/tags.h"
#include "platform/core/entity.h"
#include "platform/core/world.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/particle_burst.h"
#include "platform/render/sprite_renderer.h"
#include "scenes/art/game_art.h"
#include "scenes/game_templates.h"

namespace scenes {

namespace {

constexpr int kCharacterSortingOrder = 20;
// The win's confetti flies out from behind the faces, over the lines; a death puff pops over
// the character it ends.
constexpr int kConfettiSortingOrder = 15;
constexpr int kPuffSortingOrder = 30;
// The highest of these orders, so a hint lies over characters, confetti and puffs alike.
constexpr int kHintSortingOrder = 35;

using Picture = std::shared_ptr<const platform::Sprite> (*)(float, art::Mood);

// The sprite is drawn in its own colours, untinted; its face follows the level's course.
platform::EntityTemplate& MakeCharacter(platform::World& world, const std::string& name,
                                        Picture picture, float blinkPhase) {
  // Indexed by the mood's numeric value, so the four moods have to be numbered 0 to 3. A new mood
  // needs a larger array and a place in the loop below.
  std::array<std::shared_ptr<const platform::Sprite>, 4> faces;
  for (art::Mood mood : {art::Mood::Calm, art::Mood::Blink, art::Mood::Happy, art::Mood::Sad}) {
    faces[static_cast<size_t>(mood)] = picture(kCharacterDiameter, mood);
  }
  // Captured by value, since the local array is gone once this returns. Copying the array copies
  // only the shared pointers, so the pictures themselves are not painted again.
  return world.createTemplate(name, [name, faces, blinkPhase](platform::Entity& character) {
    character.setTag(Inkworks::tags::kBall);
    character.setLayer(Inkworks::layers::kCharacters);
    auto& renderer = character.addComponent<platform::SpriteRenderer>(faces[0]);
    renderer.setSortingOrder(kCharacterSortingOrder);
    auto& collider = character.addComponent<platform::CircleCollider2D>();
    // Half the diameter the pictures are painted for, so the body and the face keep the same size
    // if the constant changes.
    collider.setRadius(kCharacterDiameter / 2);
    collider.setFriction(0.5f);
    collider.setBounciness(0.1f);
    character.addComponent<platform::Rigidbody2D>().setUseAutoMass(true);
    // The template's name also tells the controller which character it drives, so it has to be one
    // of the controller's own names, as MakeCharacterTemplates passes.
    character.addComponent<Inkworks::BallController>(name);
    auto& face = character.addComponent<Inkworks::CharacterFace>();
    face.pictures = faces;
    face.blinkPhase = blinkPhase;
  });
}

// The settings are copied into the function because both callers pass a local that ends when they
// return.
platform::EntityTemplate& MakeBurst(platform::World& world, std::string name,
                                    const platform::BurstSettings& settings, int sortingOrder) {
  return world.createTemplate(std::move(name), [settings, sortingOrder](platform::Entity& effect) {
    effect.addComponent<platform::ParticleBurst>(settings).setSortingOrder(sortingOrder);
  });
}

}  // namespace

TemplateList MakeCharacterTemplates(platform::World& world) {
  // The cat and the mouse get different blink phases, 0 and 1.3, so their faces are not set to the
  // same point of the blink.
  return {&MakeCharacter(world, std::string(Inkworks::BallController::kCat), art::cat, 0),
          &MakeCharacter(world, std::string(Inkworks::BallController::kMouse), art::mouse, 1.3f)};
}

// No picture is given to the renderer here, so the code that uses a hint has to supply one.
platform::EntityTemplate& MakeHintTemplate(platform::World& world) {
  return world.createTemplate("Hint", [](platform::Entity& hint) {
    hint.setTag(Inkworks::tags::kHint);
    hint.addComponent<platform::SpriteRenderer>().setSortingOrder(kHintSortingOrder);
  });
}

platform::EntityTemplate& MakeDeathBurst(platform::World& world) {
  platform::BurstSettings settings;
  // Mostly dark ink, which stands out on the paper and on a red pool alike, with red sparks.
  settings.colours = {art::kInk, art::kHeart, art::kInk, art::kTangerine};
  settings.count = 28;
  settings.startLifetime = 0.8f;
  settings.startSpeed = 3.4f;
  settings.startSize = 0.18f;
  settings.gravityModifier = 0.3f;
  // The burst does not start by itself; the code that creates it has to play it.
  settings.playOnStart = false;
  return MakeBurst(world, "explores", settings, kPuffSortingOrder);
}

platform::EntityTemplate& MakeMeetingBurst(platform::World& world) {
  platform::BurstSettings settings;
  // Confetti in the palette's accents.
  settings.colours = {art::kTangerine, art::kMint, art::kSky, art::kBerry, art::kHeart};
  settings.count = 40;
  // Speed times lifetime is 3.2 * 1.2 = 3.84 here against 3.4 * 0.8 = 2.72 for the death burst, so
  // before gravity the confetti spreads wider.
  settings.startLifetime = 1.2f;
  settings.startSpeed = 3.2f;
  settings.startSize = 0.14f;
  settings.gravityModifier = 0.4f;
  settings.playOnStart = false;
  return MakeBurst(world, "winning", settings, kConfettiSortingOrder);
}

}  // namespace scenes
