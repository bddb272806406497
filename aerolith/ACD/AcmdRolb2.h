// Fitting creators of the route library: elbows, sockets, branch pieces and tees, duct fittings,
// end caps and supports, made from part codes through the host's part engine. All share one
// creation frame (ACD_CRouteFitFrame) and, for pipe fittings, the joint-family scope that switches
// a usage row's joint family by pipe size for the time of one creation.
//
// Pass modes: 0 creates the part; 1 and 4 build the outline only (preview); 3 previews for the
// elbows and creates in the other creators. Every creator answers 1 on success and 0 on failure,
// and shows no message of its own.
#pragma once
#include <cstdint>
#include "AcmdRootRec.h"
#include "bzicreate.h"
#include "geomtypes.h"
#include "AcmdRootData.h"
#include "AcmdRootRun.h"
#include "AcmdRootContext.h"
#include "AcmdRouteSizeRec.h"

struct ZGB_CShoki;
struct ZGB_CPipeYoto;

// ---- joint-family scope ------------------------------------------------------------------
class ACD_CRouteJointScope {
 public:
  // Records and, when the settings switch joint families by size, switches the row's family.
  // A negative row is the system's current usage of its current setting kind.
  ACD_CRouteJointScope(ZGB_CShoki* shoki, int16_t size, int16_t row);
  ~ACD_CRouteJointScope();
  ACD_CRouteJointScope(const ACD_CRouteJointScope&) = delete;
  ACD_CRouteJointScope& operator=(const ACD_CRouteJointScope&) = delete;
  // Restores what the scope changed, then switches again for the new size (same settings and row).
  void Reapply(int16_t size);

  ZGB_CShoki* shoki = nullptr;
  int32_t switched = 0;
  int16_t row = 0;
  char savedFamily[5] = {0, 0, 0, 0, 0};
  char newFamily[5] = {0, 0, 0, 0, 0};
  uint8_t savedFlag = 0;

 private:
  void Switch(int16_t size);
};
// Writes the scope's saved family back into the row when the scope switched it; the switching
// flag and the switched mark stay as they are.
void acmdRouteRestoreJointFamily(ACD_CRouteJointScope* scope);

// ---- route values the fitting creators share with the route step -------------------------
// The route state of the creator context (the run order of the two lines, the joint-family
// switching size, the screwed-joint size ranges).
tagACD_RootData& acmdRouteFitState(const tagACD_RootContext& ctx);

// ---- creators ------------------------------------------------------------------------------
// The elbows take the creator context first: its route state, its panel's pipe sizes and its
// run record (null: nothing notes the elbow made).
int acmdRouteMakeElbow90(tagACD_RootContext& ctx, BGB_CSheet* sheet, tagRVCT3* line1, tagRVCT3* line2,
                         tagACD_RouteSize* size1, B_CListForm* list, uint8_t placement, int addFlag, int32_t passMode,
                         uint8_t runKind, int unused, uint8_t representation, tagACD_RouteSize* size2, int separate,
                         uint8_t jointMethod, int8_t sysKind, int16_t usage);
int acmdRouteMakeElbow45(tagACD_RootContext& ctx, BGB_CSheet* sheet, tagRVCT3* line1, tagRVCT3* line2,
                         tagACD_RouteSize* size1, B_CListForm* list, uint8_t placement, int addFlag, int32_t passMode,
                         uint8_t runKind, int unused, uint8_t representation, tagACD_RouteSize* size2, int separate,
                         uint8_t jointMethod, int8_t sysKind, int16_t usage);
int acmdRouteMakeElbowAny(tagACD_RootContext& ctx, BGB_CSheet* sheet, tagRVCT3* line1, tagRVCT3* line2,
                          tagACD_RouteSize* size1, B_CListForm* list, uint8_t placement, int addFlag,
                          int32_t passMode, uint8_t runKind, int unused, uint8_t representation,
                          tagACD_RouteSize* size2, int separate, int8_t sysKind, int16_t usage);

// The socket, the branch pieces and the end cap take the creator context first, as the elbows do.
int acmdRouteMakeSocket(tagACD_RootContext& ctx, BGB_CSheet* sheet, tagRVCT3* line1, tagRVCT3* line2,
                        const tagRPT3* up, tagACD_RouteSize* size1, tagACD_RouteSize* size2, B_CListForm* list,
                        int addFlag, int32_t passMode, uint8_t runKind, int unused, uint8_t representation,
                        int unused2, uint8_t orientation, int8_t sysKind, int16_t usage);

int acmdRouteMakeFitting92(tagACD_RootContext& ctx, BGB_CSheet* sheet, tagRVCT3* mainLine, tagRVCT3* branchLine,
                           tagACD_RouteSize* mainSize, tagACD_RouteSize* branchSize, B_CListForm* list, int addFlag,
                           int32_t passMode, uint8_t runKind, int unused, uint8_t representation, int8_t sysKind,
                           int16_t usage, ZFG_CHGroupAttInf* groupAttr);
int acmdRouteMakeFitting42(tagACD_RootContext& ctx, BGB_CSheet* sheet, tagRVCT3* mainLine, tagRVCT3* branchLine,
                           tagACD_RouteSize* mainSize, tagACD_RouteSize* branchSize, B_CListForm* list, int addFlag,
                           int32_t passMode, uint8_t runKind, int unused, uint8_t representation, int8_t sysKind,
                           int16_t usage, ZFG_CHGroupAttInf* groupAttr);
int acmdRouteMakeFitting93(tagACD_RootContext& ctx, BGB_CSheet* sheet, tagRVCT3* mainLine, tagRVCT3* branchLine,
                           tagACD_RouteSize* mainSize, tagACD_RouteSize* branchSize, B_CListForm* list, int addFlag,
                           int32_t passMode, uint8_t runKind, int unused, uint8_t representation, int8_t sysKind,
                           int16_t usage, ZFG_CHGroupAttInf* groupAttr);

// The run-record holder of the duct creators: the created node becomes its last created fitting.
int acmdRouteMakeDuctTransition(BGB_CSheet* sheet, tagRVCT3* line1, tagRVCT3* line2, const tagRPT3* up,
                                tagACD_RouteSize* size1, tagACD_RouteSize* size2, B_CListForm* list, int addFlag,
                                int32_t passMode, uint8_t representation, tagACD_RootRun* run, int8_t sysKind,
                                int16_t usage);
int acmdRouteMakeDuctSocket(BGB_CSheet* sheet, tagRVCT3* line1, tagRVCT3* line2, const tagRPT3* point,
                            tagACD_RouteSize* size1, B_CListForm* list, int addFlag, int32_t passMode,
                            uint8_t representation, tagACD_RootRun* run, tagACD_RouteSize* size2, int8_t sysKind,
                            int16_t usage, int textFlag);
int acmdRouteMakeEndCap(tagACD_RootContext& ctx, BGB_CSheet* sheet, tagRVCT3* line1, tagRVCT3* line2, int unused,
                        tagACD_RouteSize* size1, tagACD_RouteSize* size2, B_CListForm* list, int addFlag,
                        int32_t passMode, int unused2, uint8_t representation, int retry, int8_t sysKind,
                        int16_t usage, ZFG_CHGroupAttInf* groupAttr);
int acmdRouteMakeSpiralCollar(BGB_CSheet* sheet, tagRVCT3* line, tagACD_RouteSize* size, B_CListForm* list,
                              int addFlag, int32_t passMode, uint8_t representation, tagACD_RootRun* run,
                              int8_t sysKind, int16_t usage);
int acmdRouteMakeDuct92(BGB_CSheet* sheet, tagRVCT3* mainLine, tagRVCT3* branchLine, int unused,
                        tagACD_RouteSize* mainSize, tagACD_RouteSize* branchSize, B_CListForm* list, int addFlag,
                        int32_t passMode, uint8_t representation, tagACD_RootRun* run, int8_t sysKind, int16_t usage,
                        ZFG_CHGroupAttInf* groupAttr);
int acmdRouteMakeDuct92Pair(BGB_CSheet* sheet, tagRVCT3* line1, tagRVCT3* line2, tagRVCT3* line3, int unused,
                            tagACD_RouteSize* size1, tagACD_RouteSize* size3, tagACD_RouteSize* size2,
                            B_CListForm* list, int addFlag, int32_t passMode, uint8_t representation,
                            tagACD_RootRun* run, int8_t sysKind, int16_t usage, ZFG_CHGroupAttInf* groupAttr);
int acmdRouteMakeDuct93(BGB_CSheet* sheet, tagRVCT3* lines, int unused, tagACD_RouteSize* sizes, B_CListForm* list,
                        int addFlag, int32_t passMode, uint8_t representation, tagACD_RootRun* run, int8_t sysKind,
                        int16_t usage, ZFG_CHGroupAttInf* groupAttr);

// One block of values of the support creator, in its order.
struct tagACD_SupportArgs {
  BGB_CSheet* sheet = nullptr;
  tagRPT3 pts[4];
  tagACD_RouteSize size;
  tagRPT3 offset;
  uint8_t kind = 0;                  // 0 rectangular duct, 1 round duct, 2 and 3 pipes
  int8_t sysKind = -1;
  int16_t usage = -1;
};
int acmdRouteMakeSupportSet(tagACD_SupportArgs args);

// ---- route-library services the creators use ----------------------------------------------
// 1 for the flanged (pipe code, joint family) pairs.
int acmdRoutePipeJointPair(const char* pipeCode, const char* jointFamily);
// Index of a size in the route panel's pipe-size list (-1 without a panel or when absent; 15,
// 32, 65 and 80 also match their partners 13, 30, 60 and 75) and the size at an index (0 outside).
int acmdRoutePanelSizeIndex(ACD_ROT1* panel, int16_t size);
int16_t acmdRoutePanelSizeAt(const ACD_ROT1* panel, int index);
// The point at a length from the line's start along its direction.
void acmdRouteUnitDirection(const tagRVCT3* line, double length, tagRPT3* out);
