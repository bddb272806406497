// The creation frame shared by the fitting creators: the part creation record and its drawing
// attribute record, the settings of the current drawing, preview and creation through the host.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>
#include "AcmdRolb2.h"
#include "bzicreate.h"
#include "codekit.h"
#include "AcmdRootData.h"
#include "AcmdRootRun.h"
#include "AcmdRouteSizeRec.h"

class B_CListForm;
class ZFG_CHGroupAttInf;

class ACD_CRouteFitFrame {
 public:
  ACD_CRouteFitFrame() = default;
  ACD_CRouteFitFrame(const ACD_CRouteFitFrame&) = delete;
  ACD_CRouteFitFrame& operator=(const ACD_CRouteFitFrame&) = delete;

  // Settings of the current drawing, both records cleared and linked, drawing, settings,
  // representation (looked up for drawRunKind) and sheet filled. False without settings.
  bool Init(BGB_CSheet* sheet, uint8_t drawRunKind, uint8_t representation, int32_t passMode);
  // Setting kind and usage (-1: the current ones), stored into the attribute record.
  void Usage(int8_t sysKind, int16_t usage);
  // The usage row of the pipe table, or null.
  ZGB_CPipeYoto* Row() const;
  // The usage row's joint family (4 characters).
  std::string Family() const;
  void SetCode(const std::string& code);
  std::string Code() const;
  // A rectangular (width, height) pair into slot k, height first in section views.
  void SetPair(int k, const tagACD_RouteSize& s);
  tagACD_RouteSize Pair(int k) const;
  // The size of end slot k by run kind into the attribute record (pipes: pipe size k), and back.
  void SetSlot(uint8_t runKind, int k, const tagACD_RouteSize& s);
  tagACD_RouteSize Slot(uint8_t runKind, int k) const;
  // Outline into a fresh list, appended to the caller's list when asked; 1 when built. The
  // outline is aligned by the context's route direction.
  int Preview(const tagACD_RootContext& ctx, B_CListForm* list, int addFlag, int placement, uint8_t runKind);
  // Creates the part (connection bracket and main-data guard); stores it as the run's last
  // created fitting. Null on failure.
  B_FigNode* Create(tagACD_RootRun* run);
  // Joint information of a new part, inside its own guard.
  static void Join(B_FigNode* node);
  // An active hidden group's attributes onto a new part (no group, or an inactive one: nothing).
  static void GiveGroup(B_FigNode* node, const ZFG_CHGroupAttInf* group);
  // The outline points of a created part (its axis polyline).
  static std::vector<tagRPT3> Outline(B_FigNode* node);
  // The level shift of rectangular ducts for a height: +half the height (level reference 1),
  // -half (2), scaled by the sheet ratio; 0 in section views or with a centred level.
  double LevelShift(int16_t height) const;

  BGB_CSheet* sheet = nullptr;
  BGB_CZum* zum = nullptr;
  ZGB_CShoki* shoki = nullptr;
  tagACD_BziCreateParm rec{};
  tagACD_BziAttrRec attr{};
  double ratio = 1.0;
  int viewKind = 0;
  uint8_t sysKind = 0;
  int16_t usage = 0;
};

// Line helpers of the creators.
void acmdRouteFitShiftZ(tagRVCT3* line, double dz);
bool acmdRouteFitIsLevel(const tagRVCT3& line);
// The line's direction is horizontal (90 degrees to the vertical within 0.0002 degrees).
bool acmdRouteFitIsHorizontal(const tagRVCT3& line);
// The end sizes of a created part at an end number into a size record.
void acmdRouteFitReadEnd(B_FigNode* node, int16_t end, tagACD_RouteSize* out);
// True when the part tables hold the code; the code with the other radius letter at byte 7.
bool acmdRouteCodeExists(const std::string& code);
std::string acmdRouteOtherRadius(const std::string& code);
// Missing-part fallback of the pipe creators, for a code the tables lack: the code with the other
// radius letter when they hold that; else the usage row gets its own family back from the scope
// and `rebuild` makes the code anew, with joint-family switching off (jointSize -1) meanwhile.
void acmdRouteFallbackCode(std::string* code, ACD_CRouteJointScope* scope, tagACD_RootData* state,
                           const std::function<std::string()>& rebuild);
