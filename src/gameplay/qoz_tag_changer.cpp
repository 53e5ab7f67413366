/*
 * Gives each listed object that is set its new tag, once, at start.
 */
#include "gameplay/qoz_tag_changer.h"

#include "platform/core/entity.h"

void QozTagChanger::start() {
  for (const auto& object : objects) {
    if (object) {
      object->setTag(TagToBeChange);
    }
  }
}
