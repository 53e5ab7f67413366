#pragma once

#include "app/command_line.h"

namespace app {

// Runs the game as the options ask and gives the process's exit status: 0 when the run went
// as asked, 1 when something the run needs failed, 2 when the options cannot be honoured.
int run(const CommandLine& options);

}  // namespace app
