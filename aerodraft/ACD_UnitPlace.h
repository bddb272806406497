// The members of a placed unit and the usages they take: the members that carry a usage, their
// usage keys, the default target row of a unit usage in the target drawing, and the change of the
// placed members' usages to the rows the usage dialog mapped them onto.
#pragma once
#include <cstdint>
#include <vector>

#include "ACD_UnitYoto.h"
#include "mfc/afxstr.h"

struct B_FigNode;
struct BGB_CZum;
struct ZGB_CShoki;
class AIF_Unit_Sel;

// The duct and pipe members among the figures that carry a usage.
std::vector<B_FigNode*> acdUnitUsageMembers(const std::vector<B_FigNode*>& figures);
// The usage key of a member (figure kind 0x500 equipment 5, any other 6); 0 for no member.
uint32_t acdUnitMemberKey(B_FigNode* member);
// The usage table of an equipment number in the drawing (5 or 6; another number the drawing's
// current one).
ZGB_CShoki* acdUnitTargetTable(BGB_CZum* zum, int equip);
// Whether a target row is in use in the table (pipes rows 0 to 59, ducts 0 to 19).
bool acdUnitRowInUse(const ZGB_CShoki* table, int duct, int row);
// The default target of a unit usage: its own target row when that row is in use; else the first
// row in use of the same name; else the first row in use of the same category (for a duct usage
// only when the category is not 254). The row, or -1 when none.
int acdUnitDefaultTarget(const ZGB_CShoki* table, uint32_t key, const ACD_UnitYotoInfo& info);
// The straight pipes among the members take the pipe kind of the row of the table, the joints its
// joint kind (a code the part tables do not hold leaves the member as it was); the number changed.
int acmdUnitReplaceKinds(const ZGB_CShoki* table, int row, const std::vector<B_FigNode*>& members);
// Each member with a mapped usage takes the target row (rows not in use are left alone); with
// `replaceKinds` the pipes then take the kinds of their new row. The number of members changed.
int acdUnitApplyUsages(BGB_CZum* zum, const ACD_UnitYotoMap& map, const std::vector<B_FigNode*>& members, int replaceKinds);

// The placement step's own operations (its state is the step's):
// 1 while the drag objects (the placement bar and the list of drawings the layer message was
// shown in) exist.
int acmdUnitDragObjectsExist();
// Builds the drag objects when they are missing: the bar without a window, at its kept place.
void acmdUnitDragCreate();
// Destroys them (the bar's window too).
void acmdUnitDragFree();
// The browser in placement mode: the chosen unit's code and body file; its usage map loaded from
// the library beside that file. 1 chosen, 0 cancelled.
int acmdUnitChoose(CString* code, CString* path);
// The last placement taken back (its figures deleted, the usage dialog closed); the bar shown.
void acmdUnitUndoPlacement();
// The same without the bar; the placed members forgotten.
void acmdUnitCancelPlacement();
// The browser's selection state kept in the system settings, for the next browser.
void acmdUnitSaveRegData(const AIF_Unit_Sel& browser);
// The usage dialog's mapping applied to the placed members, the dialog closed, the bar shown.
void acmdUnitApplyUsages();
