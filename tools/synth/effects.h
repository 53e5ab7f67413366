#pragma once

#include "mono_signal.h"

namespace synth {

// The game's sound effects, each from silence to silence and peaking 3 dB below full scale,
// except that a loss sounds no louder than a win.
Signal buttonPop();    // a soft short pop for every button
Signal gameOverAww();  // a gentle, falling "aww" for a lost level
Signal woodTick();     // a tiny wooden tick at the end of a page snap
Signal winArpeggio();  // a bright rising arpeggio with a ringing chord for a won level
Signal coinPing();     // a short two-note ping for each heart counted

}  // namespace synth
