#pragma once

#include "platform/core/entity.h"
#include "platform/ui/factory/controls.h"
#include "platform/ui/factory/elements.h"
#include "scenes/ui_gallery/ui_gallery_controller.h"

namespace scenes::gallery {

// A card across the screen, `top` canvas units below the top edge.
platform::ui::RectDef cardAt(float top, float height);

// The parts of the gallery, each wired into the controller.
void buildTopBar(platform::Entity& canvas, UIGalleryController& controller);
void buildButtonCard(platform::Entity& canvas, UIGalleryController& controller);
void buildSliderCard(platform::Entity& canvas, UIGalleryController& controller);
void buildScrollCard(platform::Entity& canvas, UIGalleryController& controller);
void buildPanelCard(platform::Entity& canvas, UIGalleryController& controller);
void buildMenu(platform::Entity& canvas, UIGalleryController& controller);
void buildMessagePanel(platform::Entity& overlay, UIGalleryController& controller);
void buildColorPanel(platform::Entity& overlay, UIGalleryController& controller);

}  // namespace scenes::gallery
