#pragma once

namespace platform::kit {

// The kit's store review. False when the kit's own limits forbid a rating request now: on the
// desktop, for good once the player has rated or chosen never to be asked again.
bool canRequestReview();
// Shows the store's rating dialog with the kit's own content. The game neither waits for nor
// reads the answer.
void requestReview();

}  // namespace platform::kit
