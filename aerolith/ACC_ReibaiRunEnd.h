// The running end of a refrigerant run that the refrigerant command keeps while it runs: the
// sizes the run was drawn with (a change of them in the bar puts a branch fitting at the end of
// the run laid so far, turned by the orientation and with the outlet the keys choose), the
// fittings whose sizes are brought in line with their pipes when the command's work is freed, and
// the state of the run before each pick it took, so that a step back puts the run, the bar's
// sizes and the settings' sizes back as they were.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "bliCAEAR.h"
#include "forms.h"
#include "geomtypes.h"

struct B_FigNode;
struct BGB_CSheet;
struct BGB_CZum;
struct tagACD_ReibaiWork;
struct BGB_CZum;
struct BGB_CSheet;
class ACD_BziSizeReibai;
class ACC_CReibaiBunki;

// The refrigerant sizes of the settings (every slot of the pair, and each one-pipe composition).
struct tagACD_ReibaiSizeBlock {
  double gas[4] = {};
  double liquid[4] = {};
  double gasOnly = 0;
  double liquidOnly = 0;
  // The settings' sizes now, and putting them back.
  static tagACD_ReibaiSizeBlock Take();
  void Put() const;
};

// The state before one pick of the run.
struct tagACD_ReibaiUndoStep {
  tagACD_ReibaiUndoStep() : savedFlags(20, 10) {}
  int32_t inputCount = 0;        // inputs given before the pick
  double gas = 0, liquid = 0;    // the sizes the run was drawn with
  int32_t pipeMode = 18;
  int32_t orientation = 0;
  int32_t outletCounter = 0;
  B_CFormVctPt savedPts;         // the run's centre-line
  B_CAEAR<uint8_t> savedFlags;   // its point flags
  uint8_t sizeAnswer = 0;        // the run's answer to the size question
  tagACD_ReibaiSizeBlock sizes;  // the settings' sizes
};

class ACC_CReibaiRunEnd {
 public:
  ACC_CReibaiRunEnd();
  ~ACC_CReibaiRunEnd();
  ACC_CReibaiRunEnd(const ACC_CReibaiRunEnd&) = delete;
  ACC_CReibaiRunEnd& operator=(const ACC_CReibaiRunEnd&) = delete;

  uint8_t active = 0;                       // 1 while a branch at the running end is pending
  ACC_CReibaiBunki* runEndBranch = nullptr; // that branch: the take-out the run goes on from
  BGB_CSheet* sheet = nullptr;              // sheet of the run end
  int32_t orientation = 0;                  // 0 or 1: the branch's `reversed`
  int32_t outletCounter = 0;                // outlet changes of the branch
  double gas = 0, liquid = 0;               // sizes the run (and its branch) was drawn with
  int32_t pipeMode = 18;                    // line composition of those sizes
  uint8_t built = 1;                        // 1 after a reset, 0 after a snapshot was restored
  uint8_t armed = 1;                        // `BarSizesGrew` answers once per arming
  uint8_t sizesRead = 0;                    // 1 once the sizes were read from the bar
  tagRPT3 lastBuildEnd{};                   // the point the run was laid to from the branch
  uint32_t lastBuildPoints = 0;             // the run's points then
  std::vector<B_FigNode*> syncFigures;      // fittings whose sizes follow their pipes
  std::vector<std::unique_ptr<tagACD_ReibaiUndoStep>> undoSteps;   // oldest first

  // What the object works on: the command's run and its size bar.
  tagACD_ReibaiWork* work = nullptr;
  ACD_BziSizeReibai* bar = nullptr;
  // The run's window id (for the size sync and the host's undo).
  int16_t zid = 0;

  // Back to no pending branch, sizes 0, the pair, orientation and outlet counter 0, armed; with
  // `release` the branch and the sheet are forgotten, otherwise the branch takes orientation 0.
  void Reset(bool release);
  // The bar's sizes and line composition as last accepted (nothing without a bar).
  void ReadBarSizes();
  // Whether the sizes now in the bar's fields are the larger by the bar's line composition: gas
  // only the gas size, liquid only the liquid size, the pair the gas size and, when equal, the
  // liquid size. Once per arming: 0 when the object is not armed, and the arming is used up.
  uint8_t BarSizesGrew();
  // The same test for given sizes, without the arming.
  bool SizesGrewTo(double newGas, double newLiquid, int32_t newMode) const;
  // While a branch is pending: the bar takes the object's line composition and sizes, which
  // become the settings' sizes of that composition.
  void ApplySizes();
  int32_t HasSnapshots() const { return undoSteps.empty() ? 0 : 1; }
  // Keeps the state of the run before a pick (`inputCount` inputs given before it). With
  // `extraPoint` the kept centre-line gets a further point of zero at its growing end, flagged 1.
  void PushSnapshot(int32_t inputCount, bool extraPoint);
  // Forgets every snapshot and the size-sync list (the figures stay in the drawing).
  void ReleaseSnapshots();
  // The object's sheet becomes the sheet of the drawing that has the name of the run's sheet
  // (null when the drawing has none).
  void SetSameNameSheet(BGB_CZum* zum);
  // A point carried from one window into another.
  using Conversion = std::function<tagRPT3(const tagRPT3&)>;
  // Carries the centre-line of every snapshot into another window: `mode` 2 (the run's window
  // was a section) applies `toPlan` and, unless `flag` is 1, `fromPlan`; any other mode applies
  // `fromPlan` only. With a sheet given the object's sheet becomes it (the run's sheet in the
  // new window).
  void ConvertSnapshots(int mode, const Conversion& toPlan, int flag, const Conversion& fromPlan, BGB_CSheet* sheet);
  // The state before the input being taken back (`inputCount` inputs given with it): false when
  // no snapshot was kept for the input before it. Snapshots of later inputs are dropped first.
  // With `hostUndo` the host's last undo unit of the run's drawing is undone (a beep when it
  // cannot be).
  bool PopSnapshot(int32_t inputCount, bool hostUndo);
  // Brings each listed fitting's sizes in line with its pipes and empties the list.
  void SyncFigures();
  // Turns the pending branch the other way along the run and lays the run from it again; 0
  // without a branch.
  uint8_t FlipOrientation();
  // Takes the run to the branch's other branch outlet and lays it from there again; 0 without a
  // branch.
  uint8_t NextOutlet();
};

// Lays the run again from the pending branch at the running end (after a change of its
// orientation or outlet): the branch is tracked to the point the run was laid to, and the run
// goes from the chosen outlet to that point. 1 when it was laid again, 0 when no branch is
// pending or the run went on past the point after the branch.
uint8_t acmdReibRunEndBranch(ACC_CReibaiRunEnd* runEnd, tagRPT3* endOut);
// Whether the bar's sizes or line composition differ from those the refrigerant command's run was
// drawn with, so that the next point puts a branch at the end of the run laid so far: never for
// a run of fewer than two points, one that ends on a pipe, a branch or a unit, and not for a run
// that has only the stub it leaves a unit or a pipe with. The answer is the record's `active`.
uint8_t acmdReibRunEndChanged(ACC_CReibaiRunEnd* runEnd);
