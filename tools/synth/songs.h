#pragma once

#include "mono_signal.h"

namespace synth {

// The background songs: calm, cartoon-friendly loops of whole bars.
Signal sunnyDoodle();  // 4/4 in C major: a plucked tune over soft keys, bass and a shaker
Signal lazyWaltz();    // 3/4 in F major: a music-box tune over an oom-pah-pah

}  // namespace synth
