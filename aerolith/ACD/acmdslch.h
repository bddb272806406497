// "slchang": the level change of drawn ducts, pipes and refrigerant pipes. Step 502 changes the
// level of selected members by a floor level, a move amount or from a reference point given on
// the command-bar panel, and lets the risers that join them to members keeping their level
// follow the change.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "geomtypes.h"
#include "stepkit.h"

struct B_FigNode;
struct BGB_CZum;
struct BGB_CSheet;
struct tagACD_Slch2PanelData;
struct tagACD_SlchRun;

// One connection of a selected member.
struct tagACD_Slch2SetuInfo {
  B_FigNode* node = nullptr;   // the figure at the other side
  int16_t ownNo = 0;           // own port (-1 none)
  int16_t ownSubNo = 0;        // the axis point paired with the own port (-1 none)
  int16_t hisNo = 0;           // the partner's port (-1 none)
  int16_t hisSubNo = 0;
  uint8_t joinKind = 0;
  uint8_t flngNo = 0;
  uint8_t cnctState = 0;       // 0 the partner is selected, 1 outside, 2 the member's own fitting end
};

// One selected member.
struct tagACD_Slch2SelData {
  B_FigNode* node = nullptr;
  uint16_t subId = 0;
  uint8_t ownFitting = 0;
  int32_t allLevel = 1;
  std::vector<tagACD_Slch2SetuInfo> setuInfo;
  // A member that changes level in itself rather than moving whole (a flexible duct at an end of
  // step 501's stretch, split at the pick): its own change by the level difference dz (model
  // units), 0 done. Its joints to figures outside keep their level and take no fitting.
  std::function<int(double dz)> ownMove;
};
using ACD_Slch2SelList = std::vector<tagACD_Slch2SelData>;

// The drawing settings kept for the length of a step's change: the annotation bytes of the
// drawing's initial settings, with annotations switched on when the user asked to show them.
class ACD_CSlchShokiKeep {
 public:
  void Keep(BGB_CZum* zum, int annotations);
  void Restore();

 private:
  uint8_t m_bokiPlace = 0, m_bokiDraw = 0;
  BGB_CZum* m_zum = nullptr;
  bool m_kept = false;
};

int acmdSlchangStep502(tagBCD_IF_Item* item);

// Wizard callbacks.
int acmdSelectionNotEmpty(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdSlchSelMembers(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdSlch2InitSelection(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdSlch2SelCheck(B_FigNode* node, void* unused);
int acmdRubberToCursor(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdSlch2PickRefPoint(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdSlch2PickLevel(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
// Marks the reference point: the member's centre level point at the spot, shown on the panel's
// mark and kept as the reference point of the step. 0.
int acmdSlch2ShowRefMark(B_FigNode* node, const tagRPT& point);

// The host selection of the current drawing into the list; *hasHeight 1 when a selected member
// has a rectangular section. 0 read, 1 nothing read.
int acmdSlch2GetSelection(ACD_Slch2SelList* list, int32_t* hasHeight);
// Drops the vertical straight pieces that need not move on their own (floor level and move).
int acmdSlch2DropRisersFL(ACD_Slch2SelList* list);
int acmdSlch2DropRisersMove(ACD_Slch2SelList* list);
// Every connection of the selected members; the figures outside the selection into `outside`.
int acmdSlch2GetConnections(ACD_Slch2SelList* list, std::vector<B_FigNode*>* outside);
int acmdSlch2MarkFittingEnds(ACD_Slch2SelList* list, int32_t mode);
// The level difference (model units) the panel state asks of a figure: the move amount, the
// change made at the reference point whose level is refLevel, or the floor level less the
// figure's level at the panel's base.
double acmdSlch2LevelDelta(B_FigNode* node, const tagACD_Slch2PanelData* state, double refLevel);
// The change by dz of a listed figure that does not move whole as a member: a member that changes
// in itself (its ownMove) or a component (moved by its level). 1 done, 0 a member to move whole,
// -1 refused (taken back).
int acmdSlch2MoveInItself(tagACD_Slch2SelData* entry, double dz);
// The change by dz of a member whose own fitting absorbs it (entry->ownFitting): its end of state
// 2 moves by (0, 0, dz) through the host's end message for the member's kind (0x52797 a bend,
// 0x5279C an end piece, 0x5279F a branch), the rest of the member and its other ends keep their
// place and joints; the figures the host made join the member's placement group and `changed`.
// 1 moved, 0 nothing to move (no such end, or no message for the member), -1 refused (taken back).
int acmdSlch2MoveOwnEnd(tagACD_Slch2SelData* entry, const tagACD_Slch2PanelData* state, double dz,
                        std::vector<B_FigNode*>* changed);
// Moves every selected member to its new level. 0 done, 1 when the host refused a member's new
// form (that member is taken back; the work stops there).
int acmdSlch2ApplyLevel(ACD_Slch2SelList* list, const tagACD_Slch2PanelData* state, double refLevel,
                        std::vector<B_FigNode*>* changed);
// Changes the level of the listed members by the panel state (floor level at its base, move
// amount, or the level given at a reference point whose level is refLevel) and lets the risers
// to the members keeping their level follow. 0 done; 1 when the change was refused (its message
// shown, the drawing as it was). The two members of a 3-D move's ends (null otherwise) take the
// S-curve where the host says they do. With `run` (step 501's stretch of a run) the members move
// on the run engine of acmdslch_propagate.h, which walks the run from them.
int acmdSlchChangeLevel(ACD_Slch2SelList* list, const tagACD_Slch2PanelData* state, double refLevel,
                        B_FigNode* sCurveStart = nullptr, B_FigNode* sCurveEnd = nullptr,
                        const tagACD_SlchRun* run = nullptr);
// The command's driver (row 55 of the command table).
int acmdSlchang(tagBCD_IF_Item* item);
int acmdSlchangStep501(tagBCD_IF_Item* item);
// Whether a member picked first for step 501 has a section that lies level: a rectangular duct
// whose section top at the end nearest the pick stands upright or lies flat (a duct turned about
// its way by another angle, or laid on a slope, is refused), a rising joint piece of the duct
// family (base word 0x6090) only when its first two points are level. 1 for every other figure.
int acmdSlchLevelSection(B_FigNode* member, const tagRPT& pick);
int acmdSlchPickFirst(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdSlchPickSecond(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdSelMembersComps(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdSlchPreviewRiser(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
// Step 501's level and reference point picks: an alive duct, pipe or refrigerant member of an
// open drawing (no isometric figure). 0 accept, BCD_ASK_AGAIN refuse.
int acmdSlchPickMember(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
// Rubber bands of step 501: the cut lines while the dialog waits, and the first pick's cut line
// while the last member is picked. 0.
int acmdSlchShowCutLine(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdSlchShowCutLineIfSet(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdIsAirOrSanitaryKind(uint32_t kind);

// The dummy connection part code and its six names; deletes the dummy connection figures that
// join no two members any more on every sheet of the drawing.
const char* acmdSlchDummyCode();
std::vector<std::string> acmdSlchDummyNames();
// Makes the list the six names afresh (what it held before is dropped).
void acmdSlchDummyNamesFill(std::vector<std::string>* names);
int acmdSlchDeleteDummiesAll(const std::vector<std::string>& names, BGB_CZum* zum);
// The same on one sheet; 1.
int acmdSlchDeleteDummies(const std::vector<std::string>& names, BGB_CSheet* sheet);
// 1 when the text is one of the names.
int acmdFindName(const std::vector<std::string>& names, const char* text);
