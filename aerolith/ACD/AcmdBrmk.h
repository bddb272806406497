// "bremake": member representation by display-scale band. The records of the single-line
// symbols (step 501) and of the single/double representation (step 502) per band, one set for
// air-conditioning members and one for sanitary members.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "member_symbol.h"

struct B_FigNode;
struct tagBCD_IF_Item;
struct tagBCD_WIZD_Save;
struct ZGB_CShoki;

constexpr int ACD_BRMK_BANDS = 7;

// One band: whether each class is to be switched, how (0 by boundary size, 1 single line,
// 2 double line) and the boundary sizes. Classes: general pipes; rectangular ducts (sanitary:
// drainage pipes); round ducts.
class CWnd;

struct tagACD_BrmkTanFukuRow {
  uint8_t applyPipe = 0;        // 0
  uint8_t applyRect = 0;        // 1: rectangular ducts / drainage pipes
  uint8_t applyRound = 0;       // 2
  uint8_t modePipe = 0;         // 3
  uint8_t modeRect = 0;         // 4
  uint8_t modeRound = 0;        // 5
  int16_t boundaryPipe = 0;     // 6
  int16_t boundaryRect = 0;     // 8: width or height / drainage pipes
  int16_t boundaryRound = 0;    // 10
};
static_assert(sizeof(tagACD_BrmkTanFukuRow) == 12 && offsetof(tagACD_BrmkTanFukuRow, boundaryRect) == 8);

struct tagACD_BrmkTanFukuSet {
  tagACD_BrmkTanFukuRow rows[ACD_BRMK_BANDS];
};
static_assert(sizeof(tagACD_BrmkTanFukuSet) == 84);

// The rows of a set from the drawing's initial settings (the apply bytes all set).
void acmdBrmkTanFukuLoad(tagACD_BrmkTanFukuSet* set, const ZGB_CShoki* shoki);
// The rows of a set written back to the places they were loaded from (each band's three
// representation modes and three boundary sizes); nothing without settings.
void acmdBrmkTanFukuStore(const tagACD_BrmkTanFukuSet* set, ZGB_CShoki* shoki);
// Moves a child window of `window` by (dx, dy) within the window's client area, its size kept,
// repainted; nothing when the child does not exist.
void acdOffsetChildWindow(CWnd* window, CWnd* child, int dx, int dy);
// The representation a member is to be drawn in by the row of its band: 1 single, 2 double, 0
// when its class is not to be switched (or it has none).
int acdBrmkTanFukuWanted(B_FigNode* member, const tagACD_BrmkTanFukuRow& row);
// The band (0 to 6) of the member's sheet scale in the settings.
int acdBrmkBandOf(B_FigNode* member, const ZGB_CShoki* shoki);
// The members of the host's selection that may change their representation (the enumeration
// ended; the selection kept).
std::vector<B_FigNode*> acdBrmkCollectSelection();
// The bands of the members of a figure kind, in the order met.
std::vector<int> acdBrmkBandsOf(const std::vector<B_FigNode*>& members, uint32_t kind, const ZGB_CShoki* shoki);
// The members step 502 offers: those drawn single-line but refrigerant pipes, and those drawn
// double-line but sleeves, twin tubes and refrigerant pipes. 1 to offer.
int acmdBrmkTanFukuFilter(B_FigNode* member, void* picked);
// The selection conditions of step 502: members of either product, checked by the filter above.
int acmdBrmkTanFukuPickCond(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
// The sheet "部材表現変更－単複表現" over the members with the two sets (a page for each product
// the members hold; a class no member of a band has is not switched in it): 1 OK (the sets as
// the user left them), 0 cancelled, -1 nothing to show.
int acmdBrmkShowTanFukuSheet(const std::vector<B_FigNode*>& members, tagACD_BrmkTanFukuSet* air,
                             tagACD_BrmkTanFukuSet* san);
// Each member whose row (its product's set, its band) wants another representation made again
// in it, then the joints of all of them. Always 1.
int acdBrmkTanFukuApply(const std::vector<B_FigNode*>& members, const tagACD_BrmkTanFukuSet& air,
                        const tagACD_BrmkTanFukuSet& san);

// ---- step 501: single-line symbols --------------------------------------------------------

// Member classes of the single-line symbols.
enum : int {
  ACD_BRMK_RECT = 0, ACD_BRMK_ROUND = 1, ACD_BRMK_PIPE = 2, ACD_BRMK_CAST = 3, ACD_BRMK_REIB = 4,
};

// Seven band rows, then the band and class of the reference member (-1 none).
struct tagACD_BrmkTansenSet {
  tagACD_BrmkTansenRow rows[ACD_BRMK_BANDS];
  int32_t refBand;
  int32_t refClass;
};
static_assert(sizeof(tagACD_BrmkTansenSet) == 848 && offsetof(tagACD_BrmkTansenSet, refBand) == 840);

// All bytes 0, band and class -1.
void acmdBrmkTansenSetClear(tagACD_BrmkTansenSet* set);
// Apply bytes 0 to 6 of every row := value.
void acmdBrmkTansenSetApply(tagACD_BrmkTansenSet* set, uint8_t value);
// The rows' modes and dimensions from the drawing's initial settings (apply bytes untouched).
void acmdBrmkTansenLoad(tagACD_BrmkTansenSet* set, const ZGB_CShoki* shoki);
// The member's class (ACD_BRMK_*), -1 for none.
int acdBrmkMemberClass(B_FigNode* member);
// The apply byte, mode byte and fields of a class within a row.
uint8_t& acdBrmkTansenApplyByte(tagACD_BrmkTansenRow& row, int cls);
uint8_t& acdBrmkTansenModeByte(tagACD_BrmkTansenRow& row, int cls);
// The reference member's values into its band's row of the set (band and class remembered);
// 1 filled, 0 for a member of no class or without symbol data.
int acdBrmkTansenRowFromMember(B_FigNode* member, tagACD_BrmkTansenSet* set);
// Whether the row changes the member: its class's apply byte, or the refrigerant radius or
// reducer flag.
int acdBrmkTansenRowApplies(B_FigNode* member, const tagACD_BrmkTansenRow& row);
// The members rebuilt with the rows of their bands (fittings first), joints re-seated; 1.
int acdBrmkTansenApply(const std::vector<B_FigNode*>& members, const tagACD_BrmkTansenSet& air,
                       const tagACD_BrmkTansenSet& san);
// Members that step 501 may select and rebuild.
int acmdBrmkRemakeFilter(B_FigNode* member, void*);
