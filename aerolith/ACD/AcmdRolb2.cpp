// Fitting creation frame and joint-family scope (see AcmdRolb2.h), and the route-library
// services the fitting creators use.
#include "geomkit.h"
#include "AcmdRolb2.h"
#include <cctype>
#include <cmath>
#include <cstring>
#include "ACC_MainDataGuard.h"
#include "ACD_ROT1.h"
#include "AcmdRolb2_Frame.h"
#include "AcmdRootSvc.h"
#include "AcmdRouteHost.h"
#include "Acmdrolb.h"
#include "codekit.h"
#include "figstore.h"
#include "forms.h"
#include "framekit.h"
#include "member_msgs.h"
#include "partengine.h"
#include "partindex.h"
#include "syskit.h"
#include "zfg_hgroup.h"
#include "ventui.h"
#include "corekit.h"
#include "ACC_FigNode.h"
#include "AcmdRootData.h"
#include "AcmdRootRun.h"
#include "AcmdRootContext.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"


// ---- joint-family scope ------------------------------------------------------------------

namespace {

// Stands in for a joint scope's row when the caller passes a negative one.
int16_t currentUsage() { return AGB_sCSys.GetYoto(AGB_sCSys.block.kind); }

// Compares at most four characters and stops at a terminator, so a family field needs none within
// its four characters and two empty families count as equal.
bool sameFamily(const char* a, const char* b) { return std::strncmp(a, b, 4) == 0; }

// Clears all five bytes first, so a shorter name leaves nothing of the old one behind and the
// fifth byte stays a terminator.
void putFamily(char* row, const char* fam) {
  std::memset(row, 0, 5);
  lstrCopyField(row, fam, 4);
}

}  // namespace

// Reads the switch flag before anything changes it, because the destructor writes that value back.
// With a flag other than 1 the row is left unresolved and no family is touched.
ACD_CRouteJointScope::ACD_CRouteJointScope(ZGB_CShoki* s, int16_t size, int16_t r) : shoki(s), row(r) {
  if (!shoki) return;
  savedFlag = shoki->bziDisp.jointSwitchOn;
  if (savedFlag != 1) return;
  if (row < 0) row = currentUsage();
  Switch(size);
}

// Picks the family by size. With a limit of 50, size 65 turns the small family into the large one,
// and size 50 turns the large one into the small one. A row holding neither family keeps its own.
// On every path the flag ends at 0, so the scope must put it back later.
void ACD_CRouteJointScope::Switch(int16_t size) {
  if (row < 0 || row >= ZGB_PIPE_YOTO_COUNT) {
    shoki->bziDisp.jointSwitchOn = 0;
    return;
  }
  char* fam = shoki->pipeYoto[row].jointFamily;
  // Saved before any change, terminator included, so that the row can be restored byte for byte.
  std::memcpy(savedFamily, fam, 5);
  char small[5] = {0}, large[5] = {0};
  lstrCopyField(small, shoki->bziDisp.jointFamilySmall, 4);
  lstrCopyField(large, shoki->bziDisp.jointFamilyLarge, 4);
  const int16_t limit = shoki->bziDisp.jointSwitchLimit;
  const char* to = nullptr;
  if (sameFamily(fam, small) && size > limit) to = large;
  else if (sameFamily(fam, large) && size <= limit) to = small;
  if (to) {
    putFamily(fam, to);
    putFamily(newFamily, to);
    switched = 1;
  }
  // Nothing else switches while the fitting is made.
  shoki->bziDisp.jointSwitchOn = 0;
}

// Undoes the first switch before deciding for the new size. Otherwise Switch would save the
// already switched family as the original, and the destructor would restore the wrong one.
void ACD_CRouteJointScope::Reapply(int16_t size) {
  if (!shoki) return;
  if (switched && row >= 0 && row < ZGB_PIPE_YOTO_COUNT) std::memcpy(shoki->pipeYoto[row].jointFamily, savedFamily, 5);
  shoki->bziDisp.jointSwitchOn = savedFlag;
  switched = 0;
  std::memset(savedFamily, 0, 5);
  std::memset(newFamily, 0, 5);
  if (savedFlag != 1) return;
  Switch(size);
}

// The flag goes back even when no family was switched, since Switch clears it either way. The
// family is written only if it was changed.
ACD_CRouteJointScope::~ACD_CRouteJointScope() {
  if (!shoki) return;
  if (switched && row >= 0 && row < ZGB_PIPE_YOTO_COUNT) std::memcpy(shoki->pipeYoto[row].jointFamily, savedFamily, 5);
  shoki->bziDisp.jointSwitchOn = savedFlag;
  switched = 0;
}

// Puts the original family back early but leaves the switch flag off and the scope marked as
// switched. The destructor then writes the same saved bytes again and restores the flag.
void acmdRouteRestoreJointFamily(ACD_CRouteJointScope* scope) {
  if (!scope || !scope->shoki || !scope->switched) return;
  if (scope->row >= 0 && scope->row < ZGB_PIPE_YOTO_COUNT)
    std::memcpy(scope->shoki->pipeYoto[scope->row].jointFamily, scope->savedFamily, 5);
}

// ---- route values of the route state ----------------------------------------------------

tagACD_RootData& acmdRouteFitState(const tagACD_RootContext& ctx) { return *ctx.data; }

// ---- the creation frame --------------------------------------------------------------------

bool ACD_CRouteFitFrame::Init(BGB_CSheet* sh, uint8_t drawRunKind, uint8_t representation, int32_t passMode) {
  if (!sh) return false;
  sheet = sh;
  // The settings come from the current drawing, with the sheet's own as fallback, while the record
  // below takes the sheet's drawing. The two can differ.
  BGB_CZum* cur = bgbZidToPtr(BGB_sCSys.curZid);
  if (!cur) cur = sheet->zum;
  shoki = ZGB_sCSys.GetShoki(cur);
  if (!shoki) return false;
  zum = sheet->zum;
  accInitSettingsParm(&rec);
  accBziAttrRecInit(&attr);
  acmdCopySettingsInto(&attr);
  // The record holds the address of this frame's own attribute block, so it is valid only while
  // the frame stays where it is.
  rec.attr = &attr;
  rec.zum = zum;
  rec.shoki = shoki;
  rec.sheet = sheet;
  rec.drawStyle = acmdRouteDrawStyleAtScale(sheet, shoki, representation,
                                            drawRunKind, passMode);
  ratio = acmdSheetScaleRatio(sheet);
  // Section views keep rectangular sizes height first and make no level shift.
  viewKind = zum ? zum->GetSide()->GetKindOfPlan() : 0;
  return true;
}

void ACD_CRouteFitFrame::Usage(int8_t sk, int16_t us) {
  sysKind = static_cast<uint8_t>(sk);
  usage = us;
  // Both values go in by address, so the call can replace them; Row and Family work with what it
  // leaves.
  acmdSetPartYotoDefault(&sysKind, &usage, &rec);
}

// Points into the live settings table, so a family switched by a joint scope on the same settings
// and row shows up here and in Family.
ZGB_CPipeYoto* ACD_CRouteFitFrame::Row() const {
  if (!shoki || usage < 0 || usage >= ZGB_PIPE_YOTO_COUNT) return nullptr;
  return &shoki->pipeYoto[usage];
}

std::string ACD_CRouteFitFrame::Family() const {
  const ZGB_CPipeYoto* r = Row();
  return r ? std::string(r->jointFamily, strnlen(r->jointFamily, 4)) : std::string();
}

void ACD_CRouteFitFrame::SetCode(const std::string& code) {
  std::memset(rec.code, 0, sizeof(rec.code));
  lstrCopyField(rec.code, code.c_str(), sizeof(rec.code) - 1);
  // The cast matters: toupper is undefined for negative values, which a plain char may hold.
  for (char* c = rec.code; *c; ++c) *c = static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
}

std::string ACD_CRouteFitFrame::Code() const { return std::string(rec.code, strnlen(rec.code, sizeof(rec.code))); }

// In view kind 2 the order is reversed: size1 400 and size2 200 are stored as 200, 400. Pair swaps
// them back, so both must change together.
void ACD_CRouteFitFrame::SetPair(int k, const tagACD_RouteSize& s) {
  attr.wh[k][0] = static_cast<uint16_t>(viewKind == 2 ? s.size2 : s.size1);
  attr.wh[k][1] = static_cast<uint16_t>(viewKind == 2 ? s.size1 : s.size2);
}

tagACD_RouteSize ACD_CRouteFitFrame::Pair(int k) const {
  tagACD_RouteSize s;
  s.size1 = static_cast<int16_t>(viewKind == 2 ? attr.wh[k][1] : attr.wh[k][0]);
  s.size2 = static_cast<int16_t>(viewKind == 2 ? attr.wh[k][0] : attr.wh[k][1]);
  return s;
}

// The run kind decides which array holds the size, and Slot must use the same mapping. Pipe and
// drain share one array; a kind not named here uses the two refrigerant fields.
void ACD_CRouteFitFrame::SetSlot(uint8_t runKind, int k, const tagACD_RouteSize& s) {
  switch (runKind) {
    case ACD_RUN_RECT: SetPair(k, s); break;
    case ACD_RUN_ROUND: attr.dia[k] = static_cast<uint16_t>(s.size1); break;
    case ACD_RUN_PIPE:
    case ACD_RUN_DRAIN: attr.pipe[k] = static_cast<uint16_t>(s.size1); break;
    default:
      attr.refr1[k] = s.sizeA;
      attr.refr2[k] = s.sizeB;
  }
}

tagACD_RouteSize ACD_CRouteFitFrame::Slot(uint8_t runKind, int k) const {
  tagACD_RouteSize s;
  switch (runKind) {
    case ACD_RUN_RECT: return Pair(k);
    case ACD_RUN_ROUND: s.size1 = static_cast<int16_t>(attr.dia[k]); break;
    case ACD_RUN_PIPE:
    case ACD_RUN_DRAIN: s.size1 = static_cast<int16_t>(attr.pipe[k]); break;
    default:
      s.sizeA = attr.refr1[k];
      s.sizeB = attr.refr2[k];
  }
  return s;
}

// Builds into a fresh list, so the caller's list is unchanged on failure. Without addFlag the call
// only tells whether the figure can be made.
int ACD_CRouteFitFrame::Preview(const tagACD_RootContext& ctx, B_CListForm* list, int addFlag, int placement,
                                uint8_t runKind) {
  B_CListForm fresh;
  if (acmdRouteGetPartFigure(ctx, sheet, &rec, &fresh, placement, runKind) != 1) return 0;
  if (addFlag && list) *list += fresh;
  return 1;
}

// The guard covers the creation alone. When creation fails, the run keeps its previous
// lastCreated.
B_FigNode* ACD_CRouteFitFrame::Create(tagACD_RootRun* run) {
  B_FigNode* node = nullptr;
  {
    ACC_CMainDataGuard guard(0, 1);
    node = bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
  }
  if (node && run) run->lastCreated = node;
  return node;
}

void ACD_CRouteFitFrame::Join(B_FigNode* node) {
  ACC_CMainDataGuard guard(0, 1);
  zfigSetBziSetugoInfo(node, 0, 0, nullptr, nullptr);
}

void ACD_CRouteFitFrame::GiveGroup(B_FigNode* node, const ZFG_CHGroupAttInf* group) {
  if (node && group && group->IsActive()) group->setHGrpAttrForConnectNodes(node);
}

std::vector<tagRPT3> ACD_CRouteFitFrame::Outline(B_FigNode* node) {
  return accFigPoints(node);
}

// Half the height, scaled to the sheet: height 125 at ratio 1 gives +62.5 for level reference 1
// and -62.5 for 2. Dividing by 2.0 keeps the half.
double ACD_CRouteFitFrame::LevelShift(int16_t height) const {
  if (viewKind == 2) return 0;
  if (AGB_sCSys.levelRef == 1) return height / 2.0 * ratio;
  if (AGB_sCSys.levelRef == 2) return -height / 2.0 * ratio;
  return 0;
}

void acmdRouteFitShiftZ(tagRVCT3* line, double dz) {
  line->s.z += dz;
  line->e.z += dz;
}

bool acmdRouteFitIsLevel(const tagRVCT3& line) { return std::fabs(line.s.z - line.e.z) < 1e-9; }

bool acmdRouteFitIsHorizontal(const tagRVCT3& line) {
  tagRPT3 v = line.Vector();
  double l = v.Length();
  if (l <= 0) return false;
  double ang = lcalcAcosClamped(std::fabs(v.z) / l) * 180.0 / 3.14159265358979323846;
  return std::fabs(ang - 90.0) <= 0.0002;
}

void acmdRouteFitReadEnd(B_FigNode* node, int16_t end, tagACD_RouteSize* out) {
  if (node) acmdReadMemberConnectInfo(bfigGetNodeZum(node), static_cast<int32_t>(node->id), end, out);
}

bool acmdRouteCodeExists(const std::string& code) {
  Z_CBziSrch s;
  return s.GetBziSrchData(code.c_str()) != 0;
}

// Swaps L and S at the eighth character. A shorter code, or one with another letter there, comes
// back unchanged.
std::string acmdRouteOtherRadius(const std::string& code) {
  std::string c = code;
  if (c.size() > 7) c[7] = c[7] == 'L' ? 'S' : c[7] == 'S' ? 'L' : c[7];
  return c;
}

// Tries the other radius first. Only if that code is not found does it rebuild, with jointSize at
// -1 and the original family back in the row; jointSize is restored afterwards.
void acmdRouteFallbackCode(std::string* code, ACD_CRouteJointScope* scope, tagACD_RootData* state,
                           const std::function<std::string()>& rebuild) {
  const std::string other = acmdRouteOtherRadius(*code);
  if (acmdRouteCodeExists(other)) {
    *code = other;
    return;
  }
  const int16_t js = state->jointSize;
  state->jointSize = -1;
  acmdRouteRestoreJointFamily(scope);
  *code = rebuild();
  state->jointSize = js;
}

// ---- route-library services ------------------------------------------------------------------

int acmdRoutePipeJointPair(const char* pipeCode, const char* jointFamily) {
  static const char* const kPairs[][2] = {{"PCWF", "JCWF"}, {"PCDK", "JCDK"}, {"PCS2", "JCS2"}, {"PCDS", "JCDS"}};
  if (!pipeCode || !jointFamily) return 0;
  // Both prefixes must match in the same row: PCWF with JCWF gives 1, PCWF with JCDK gives 0.
  for (const auto& p : kPairs)
    if (std::strncmp(pipeCode, p[0], 4) == 0 && std::strncmp(jointFamily, p[1], 4) == 0) return 1;
  return 0;
}

int acmdRoutePanelSizeIndex(ACD_ROT1* panel, int16_t size) { return panel ? panel->FindPipeSizeItem(size) : -1; }

// Answers 0 for an index outside the list, including the -1 that acmdRoutePanelSizeIndex gives
// without a panel.
int16_t acmdRoutePanelSizeAt(const ACD_ROT1* panel, int index) {
  if (!panel || index < 0 || static_cast<size_t>(index) >= panel->pipeKeys.size()) return 0;
  return panel->pipeKeys[static_cast<size_t>(index)];
}

void acmdRouteUnitDirection(const tagRVCT3* line, double length, tagRPT3* out) {
  acmdRouteMoveLine(&line->s, line, length, out);
}

