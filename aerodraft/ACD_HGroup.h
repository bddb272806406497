// Placement groups as the drawing plug-in works on them: the selection map of the group steps,
// the expansion of a selection to whole groups with their attached figures, the repetition of a
// group change on the linked plan and section drawings, the layer-state tests and the pick
// filters with their after-pick checks. The unit registration uses the same services.
#pragma once
#include <cstdint>
#include <map>
#include <set>
#include "ACC_DraftFigNode.h"
#include "bgb_iflayer.h"
#include "bpg_placegroup.h"
#include "figstore.h"
#include "mfc/afxstr.h"
#include "stepkit.h"

// The working record of every step that changes groups: figure (ordered by node address) to its
// group identifier, 0 for no group (1 also marks members that a group move pulls into its block).
using ACD_HGroupSelMap = std::map<B_FigNode*, uint32_t>;
// Figures of a group that lie on sheets other than their drawing's current sheet.
using ACD_HGroupNodeSet = std::set<B_FigNode*>;

// The scale of a sheet: its own when both of its scale words are set, else its drawing's.
double acdSheetScale(const BGB_CSheet* sheet);

// Tests of a figure that the group steps make.
bool acmdHGroupIsMember(const B_FigNode* node);      // kind field 0x500 or 0x600
bool acmdHGroupIsComponent(const B_FigNode* node);   // 0x50120 or 0x60120 without the child flag
bool acmdHGroupHasChildFlag(const B_FigNode* node);
// The group of a figure: its identifier (0 none) and, when asked, its name.
uint32_t acmdHGroupOf(B_FigNode* node, CString* name = nullptr);
// The current sheet (the first sheet of the host's current drawing) and the question whether a
// figure's sheet is of the same scale.
BGB_CSheet* acmdHGroupCurSheet();
bool acmdHGroupSameScale(B_FigNode* node);

// The selection map of the host's current selection; whole groups while select-by-group is on,
// with their attached figures when `attached`. The number of entries, or 0 (the selection freed)
// when the selection cannot be read.
int acmdHGroupCollectSel(ACD_HGroupSelMap* sel, int walkMode, bool attached);
// Adds the attached figures (texts tied to a component or a support) of one figure.
void acmdHGroupAddAttached(B_FigNode* node, ACD_HGroupSelMap* sel);
// Selects the rest of group `id` of the figure; members on other sheets than their drawing's
// current sheet are noted in `otherSheets` when given.
void acmdHGroupSelectRest(B_FigNode* node, uint32_t id, ACD_HGroupNodeSet* otherSheets);
// The name the selected groups share ("" when they differ or the first figure has none).
CString acmdHGroupCommonName();
// Repeats a group change (set: a new group, else dissolved) on the drawings linked to the
// drawing of the map's figures: a section's plan first, then the plan's other sections.
void acmdHGroupPropagate(const ACD_HGroupSelMap& sel, bool set, bool attached);

// The layer-state tests: mode 0 every element after the first on a layer of state `value`, mode
// 1 some element; 0 for any other mode or a figure of fewer than two elements.
int acmdHGroupLayerTest(B_FigNode* node, int value, int mode);
// The layer of a figure's first element (its own layer), also into `out` when given; without an
// element, the drawing's own layer (0) of the figure's drawing.
BGB_CIfLayer acmdHGroupFigLayer(BGB_CIfLayer* out, B_FigNode* node);

// The remembered pick sheet of the group creation.
void acmdHGroupNoteSheet(BGB_CSheet* sheet);
void acmdHGroupForgetSheet();
BGB_CSheet* acmdHGroupNotedSheet();

// Pick filters (1 the host may select the figure, 0 it refuses it).
int acmdHGroupCheckCreate(B_FigNode* node, void*);
int acmdHGroupCheckHasGroup(B_FigNode* node, void*);
int acmdHGroupCheckMove(B_FigNode* node, void*);

// After-pick checks: 0 accepted, BCD_ASK_AGAIN pick again, -1 the selection was freed. The group
// creation and the move note members on other sheets in the set given.
int acmdHGroupAfterPick();
int acmdHGroupAfterPickCreate(ACD_HGroupNodeSet* otherSheets);
int acmdHGroupAfterPickMove(ACD_HGroupNodeSet* otherSheets);
// The pre-selection at a step's start: the groups of the figures already selected are selected
// whole. `which` 0 creation, 1 naming and dissolving, 2 move and turn. 0 done, -1 freed.
int acmdHGroupPreselect(int which, ACD_HGroupNodeSet* otherSheets);
// The selection's figures in picking order (empty, and the selection freed, when it cannot be read).
bool acmdHGroupSelection(std::vector<B_FigNode*>* out);
