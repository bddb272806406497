// "slattr": the size change of drawn ducts, pipes and refrigerant pipes. Step 501 changes a run
// of joined members between two picks (a pick inside a member cuts it there): the display panel
// shows the first member's kind and size, the size panel takes the new size, and every member of
// the run is regenerated at it; joints that no longer fit are marked afterwards.
#pragma once
#include <cstdint>
#include <vector>

#include "geomtypes.h"
#include "stepkit.h"

struct B_FigNode;
struct BGB_CZum;
class ACD_SLAT;
class ACD_SLAT_SET;
class ZFG_CChkFlngPos;

// The settings record of step 501: what the panels show and take, and what the engines apply.
struct tagACD_SlatData {
  int16_t kind = 0;            // member kind code (0x0000 rectangular duct ...)
  uint8_t sizeActive = 0;      // 1 while the panels offer a size
  uint8_t heightBase = 2;      // rectangular members: 0 centre, 1 top, 2 bottom
  uint8_t changed = 0;         // the new sizes differ from the present ones
  double present1 = 0, present2 = 0;   // the first member's sizes at its first end
  double entered1 = 0, entered2 = 0;   // sizes taken from a picked member (0: none)
  double new1 = 0, new2 = 0;   // the sizes the engines apply
  int16_t kindCopy = 0;        // the first member's kind before a change of shape
  B_FigNode* first = nullptr;
  int32_t shapeSwitch = 0;     // 1: the run's ducts may turn rectangular <-> round
  int32_t mode = 0;            // 1: the size panel switched the shape (members are converted)
  int32_t keepFlange = 0;
  int32_t keepCurvature = 1;
  char code[16] = {};          // part code of the first member
  int32_t usage = 0;
  int32_t tubeKbn = 0;
  uint8_t sameMember = 0;      // the run is one member
  BGB_CZum* zum = nullptr;
  std::vector<B_FigNode*>* run = nullptr;   // the run's members in run order (while the panel is up)
  std::vector<double>* list1 = nullptr;      // size lists of the tube combos
  std::vector<double>* list2 = nullptr;
};
extern tagACD_SlatData acdSlatData;

// Module state of step 501.
struct tagACD_SlatState {
  B_FigNode* first = nullptr;
  B_FigNode* last = nullptr;
  int16_t firstZid = 0;
  int16_t firstKind = -1;
  uint8_t startCut = 0, endCut = 0, startOnEnd = 0, endOnEnd = 0;
  int16_t startEnd = -1;
  tagRPT startMark[2] = {};
  tagRPT endMark[2] = {};
  double firstSizes[4] = {0, 0, 0, 0};   // first and second size at the first end, then the second
  tagRPT point1{}, point2{};
  uint8_t point2Stored = 0;
  B_FigNode* startPiece = nullptr;
  B_FigNode* endPiece = nullptr;
  uint8_t messagePending = 0;
  int32_t endCode = 1;
  uint8_t bendInRun = 0;       // the run holds a rectangular bend
  std::vector<B_FigNode*> run; // the run's members in run order
};
extern tagACD_SlatState acdSlatState;

// Error values of a failed change (fourth word of the end call).
constexpr int32_t ACD_SLAT_ERR_MEMBER = 0x2103000F;
constexpr int32_t ACD_SLAT_ERR_RUN = 0x2103FFFF;
// Keyed messages.
constexpr uint32_t ACD_SLAT_MSG_NOT_RUN = 0x5004005B;   // the last member is not on the run
constexpr uint32_t ACD_SLAT_MSG_WARNINGS = 0x50040077;  // joints that no longer fit were marked
constexpr uint32_t ACD_SLAT_MSG_NOT_NUMBER = 0x50040008; // a size field holds no number

// Step 501 and its callbacks.
int acmdSlattrStep501(tagBCD_IF_Item* item);
B_FigNode* acmdSlatFirstMember();
int acmdSlatChangeMember(B_FigNode* member, int prevIndex, const std::vector<B_FigNode*>* run,
                         std::vector<B_FigNode*>* changed);
int acmdSelDuctsPipes(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdSelDuctsPipesNoReset(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdAddSelDuctsPipes(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdSlatUnmarkFirst(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);

// Picks and cut marks.
int acmdSlatPickFirst(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdSlatPickLast(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdSlatPickSizeMember(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdSlatReadFirstMember(B_FigNode* member);
// The sizes of a member's end nearest to a plan point: (first, second); false without ends.
bool acmdSlatNearestEndSizes(B_FigNode* member, const tagRPT& point, double* first, double* second);

// Cutting at the marks.
B_FigNode* acmdSlatCutSingle();
// Splits a run member at a cut mark: answers the new piece outside the run (null when not cut);
// `inside` receives the piece inside the run.
B_FigNode* acmdSlatCutMember(B_FigNode* member, const tagRPT mark[2], B_FigNode* neighbour,
                             B_FigNode** inside = nullptr);

// The run: model, checks and the size panel.
int acmdSlatOpenSizePanel();
int acmdSlatCheckRun(uint8_t sameMember, const std::vector<B_FigNode*>& run);

// Warnings after the change: the joints of the members that moved are renewed from the flange
// check records made before the change; every joint that no longer fits is marked with a circle
// on the layer "警告表示" and the user is told.
void acmdSlatShowWarnings(const std::vector<B_FigNode*>& changed, std::vector<ZFG_CChkFlngPos>& flanges);

// The engines.
int acmdSlatChangeBziSize(B_FigNode* member, int prevIndex, const std::vector<B_FigNode*>* run,
                          std::vector<B_FigNode*>* changed);
int acmdSlatRefitBziSize(B_FigNode* member, int prevIndex, const std::vector<B_FigNode*>* run,
                         std::vector<B_FigNode*>* changed);
int acmdSlatConvertDuct(B_FigNode* member, int prevIndex, const std::vector<B_FigNode*>* run,
                        std::vector<B_FigNode*>* changed);
// The converted part code of a member (family + kind, 13 bytes); 1 when it has one.
int acmdSlatConvertCode(B_FigNode* member, char* out);
int acmdSlatCanConvertDuct(B_FigNode* member);
// The dry run of the change with the sizes, kind, mode and height base of `trial`: true when the
// part engine makes every member of the run at the sizes asked (nothing is changed).
bool acmdSlatRunTakesSize(const tagACD_SlatData& trial);
// Switches the engines' dry run on (they ask the part engine what each member would become and
// change nothing) or off; switching it off answers whether a member was refused or would take
// other sizes than asked.
bool acmdSlatDryRun(bool on);

// The sleeve record of a sleeve or box (its section and the margin on each side); false for a
// member that holds none.
struct ZBA_SleeveAttr;
bool acmdSlatSleeveRecord(B_FigNode* member, ZBA_SleeveAttr* out);

// Whether a member is a flexible tube (a pipe of the flexible kind, which has one size along it).
bool acmdSlatIsFlexTube(B_FigNode* member);

// The two panels of the step (null when not made).
ACD_SLAT* acmdSlatDisplayPanel();
ACD_SLAT_SET* acmdSlatSizePanel();
// Resets the step's module state and destroys its panels (the step's end; tests).
void acmdSlatReset();

// ---- step 502: the size change of selected members by kind, on the tab panel ----------------
class ACD_SzChSel;

// A member of a batch (members of the selection joined end to end): the end-member byte, which
// ends are joined to selected members, and the unselected members joined at the others.
struct tagACD_SizeRemakeFlgPrm2 {
  B_FigNode* member = nullptr;
  uint8_t end = 0;
  uint8_t neighbourSel[4] = {0, 0, 0, 0};
  B_FigNode* outside[4] = {nullptr, nullptr, nullptr, nullptr};
};

int acmdSlattrStep502(tagBCD_IF_Item* item);
int acmdSlat2InitSelection(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdSlat2SelectionCheck(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdSlat2PickSizeMember(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
bool acmdSlat2IsSizeGetKind(B_FigNode* member);
int acmdSlatSizeSelCheck(B_FigNode* member, void* picked);
// The page (0 to 11) of a member by its kind, -1 when it has none.
int acmdSlatPageOfBzi(B_FigNode* member);
// Sorts the host selection into the twelve kind lists; 0 when it cannot be read or is empty.
int acmdSlatSplitSelection(std::vector<B_FigNode*> lists[12]);
int acmdSlatNextBatch(std::vector<B_FigNode*>* selection, std::vector<tagACD_SizeRemakeFlgPrm2>* batch);
int acmdSlatChangeBziSizePort(const tagACD_SizeRemakeFlgPrm2& item, int prevIndex,
                              const std::vector<tagACD_SizeRemakeFlgPrm2>* batch, std::vector<B_FigNode*>* changed,
                              std::vector<B_FigNode*>* differing, uint8_t allowConvert);
void acmdSlatUpdateConnectionsPort(const std::vector<B_FigNode*>& changed,
                                   const std::vector<tagACD_SizeRemakeFlgPrm2>& batch,
                                   std::vector<ZFG_CChkFlngPos>& flanges);
// Reads a member's end sizes into a page of the tab panel.
void acmdSlatReadMember(B_FigNode* member, int page);
// The tab panel of step 502 (null when not made), and the members whose size came out otherwise
// than asked at the last change.
ACD_SzChSel* acmdSlatTabPanel();
std::vector<B_FigNode*>& acmdSlatDifferList();
