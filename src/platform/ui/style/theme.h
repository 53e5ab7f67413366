#pragma once

#include "platform/core/math.h"

namespace platform::ui {

// The toolkit's colours: what panels, labels, buttons and meters are drawn in unless their
// definition says otherwise. The defaults are neutral greys; a game sets its own colours once
// at start, before it builds any UI.
struct Theme {
  Color panel{1, 1, 1, 1};                     // cards and panels
  Color text{0.1f, 0.1f, 0.1f, 1};             // labels
  Color quietText{0.45f, 0.45f, 0.45f, 1};     // messages and captions under a title
  Color button{0.5f, 0.5f, 0.5f, 1};           // a button's face
  Color secondButton{0.35f, 0.35f, 0.35f, 1};  // the other choice beside a button
  Color buttonText{1, 1, 1, 1};                // a button's caption and icon
  Color meterFill{0.4f, 0.4f, 0.4f, 1};        // how full a slider or a meter is
  Color track{0.85f, 0.85f, 0.85f, 1};         // the rest of its track
  Color shadow{0, 0, 0, 0.2f};                 // under a card
  Color scrim{0, 0, 0, 0.5f};                  // dims the screen behind a modal card
};

// The theme of the running engine's UI system; the defaults when there is none.
Theme theme();
// Applies to what is built after it; what exists keeps its colours. With no UI system running
// there is no UI to draw, and nothing changes.
void setTheme(const Theme& theme);

}  // namespace platform::ui
