// figstore: whether a figure has connections, the keyed links that tie other figures to it (the
// leaders of its annotations, its section copies, its plan member), so that a caller looks at
// a figure's linked figures only when there are some.
#pragma once

struct B_FigNode;

// 1 when the figure is alive and one of its keyed links still leads to a figure that exists (in
// any drawing); 0 otherwise (also for a null figure).
int bfigIsConnect(B_FigNode* node);
