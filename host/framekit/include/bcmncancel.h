// The host's test whether the user asked to stop the work under way (Esc pressed while a long
// operation runs), which such work asks now and then.
#pragma once

// 1 when the user asked to stop, else 0; `mode` is kept for the callers. The session makes the
// user ask at a given test (`set cancelTest N`: the N-th test from then answers 1, -1 never).
int bcmnCancel(int mode);
