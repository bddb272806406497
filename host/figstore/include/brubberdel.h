// The ends of a step's displays: the rubber band of the input under way taken off, and the lock
// a step keeps on its temporary displays released while the host suspends it.
#pragma once

// Removes the rubber band of the input under way (every drawing's; `mode` is kept for the
// callers' sake): recorded. 1 when a band was shown, else 0.
int brubberDelete(int mode);
// Releases the lock a step keeps on its temporary displays while the host suspends it (the
// displays may then be redrawn or dropped by the host): recorded. 1.
int bdspTempUnlock();
