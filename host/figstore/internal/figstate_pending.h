// Whether a figure opened from a file still has its engine state to build. A drawing opened from
// a file builds each member's part state only when something first asks for it (its geometry, its
// sizes); what the figure's kept data already say (its code, and so its kind) is answered without
// building it, so a walk that only asks every member what it is does not build the whole drawing.
#pragma once

struct B_FigNode;

namespace hs::fig {

// True while the figure's data are as they were opened and its engine has not built its state.
bool engineStatePending(B_FigNode* node);

// Notes the figure's data for undo as noteChange does, for a change of what the engine does not
// build its state from (the alternate attributes): a state still to be built stays so, and an undo
// to these data builds it again from them.
void noteChangeKeepingState(B_FigNode* node);

}  // namespace hs::fig
