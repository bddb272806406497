// What a host reset does before any library returns to its start state: the host's command loop
// ends the command still running (its bars and dialogs close while every window they stand on is
// still there), so that no plug-in keeps a panel of the old host into the fresh one.
#pragma once

namespace hs {

// Runs before every function given to registerReset, in the order registered.
void registerResetFirst(void (*fn)());

}  // namespace hs
