// The branch take-out on a refrigerant pipe: a branch fitting put on a picked level pipe at the
// picked place, its free outlets offered to the run being drawn (the one nearest the cursor is
// chosen), and on the final build the fitting made in the drawing and linked into the pipe,
// which is cut where the fitting stands. The fitting follows the branch division of the
// drawing's refrigerant settings: 1 the short copper tee "ZCU1T92S00", 2 the branch kit that
// the settings name (a component of its component file, or the system's own kit), any other
// value the long copper tee "ZCU1T92L00".
#pragma once
#include <cstdint>
#include <string>

#include "forms.h"
#include "geomtypes.h"
#include "zco_compdisp.h"

struct B_FigNode;
struct BGB_CSheet;
struct ZGB_CShoki;

// Texts of the kit look-up (shown through keyed message 0x500400af).
constexpr const char* ACC_REIBAI_KIT_MISSING = "指定の冷媒管分岐部品は存在しません。";
constexpr const char* ACC_REIBAI_NO_TAKEOUT = "分岐取出しできませんでした。";
constexpr uint32_t ACC_MSG_REIBAI_KIT = 0x500400AF;
constexpr const char* ACC_REIBAI_TEE_SHORT = "ZCU1T92S00";
constexpr const char* ACC_REIBAI_TEE_LONG = "ZCU1T92L00";

class ACC_CReibaiBunki {
 public:
  ACC_CReibaiBunki();
  ~ACC_CReibaiBunki();
  ACC_CReibaiBunki(const ACC_CReibaiBunki&) = delete;
  ACC_CReibaiBunki& operator=(const ACC_CReibaiBunki&) = delete;

  B_CListForm form;             // figures of the last preview build
  BGB_CSheet* sheet = nullptr;  // sheet of the picked pipe
  ZGB_CShoki* shoki = nullptr;  // settings of its drawing
  B_FigNode* pipe = nullptr;    // the picked pipe
  tagRVCT3 pipeSeg{};           // the level stretch of the pipe the take-out lies on
  tagRPT3 pickPt{};             // the pick, on the stretch
  tagRPT3 position{};           // where the fitting is placed
  tagRVCT3 outlets[3]{};        // body-side point to connection point of each outlet
  int hasThirdOutlet = 0;
  int outlet = 0;               // the outlet chosen
  ZCO_CCompDisp compDisp;       // the branch kit loaded for the last build
  int reversed = 0;             // orientation: 1 the kit is turned the other way along the pipe
  int builtReversed = -1;
  int messageShown = 0;
  int atPick = 0;
  int outletLocked = 0;
  B_FigNode* created = nullptr; // the fitting the last final build made
  int firstTrack = 0;
  tagRPT3 clampOffset{};        // shift of a kit moved back onto the stretch
  double gas = 0, liquid = 0;   // sizes of the pipe
  double branchGas = -1, branchLiquid = -1;   // sizes of the branch outlets (below 0: the pipe's)
  uint8_t runType = 18;         // 16 gas only, 17 liquid only, 18 the pair
  int kitOnly = 0;              // 1: a branch kit whatever the branch division (kit placement)
  int endPick = 0;              // 1: the kit stands at a free end of the pipe (atPick set near it)
  tagRPT3 endPoint{};           // that end, and the pipe's way out of it
  tagRPT3 endDir{};
  double kitAngle = 0;          // the kit's turn (degrees) of the last build
  tagRPT3 teeEnd{};             // the point a tee's branch heads for instead of the chosen
                                // outlet (a branch turned toward a run at another level)
  int teeEndSet = 0;            // 1 once `teeEnd` was given for this set-up
  int teeEndBuilt = 0;          // 1 when the last tee was built toward `teeEnd`
  tagRVCT3 span{};              // a stretch of route the fitting stands on (`SetSegment`)
  uint8_t spanGiven = 0;        // 1 when `span` holds
  int spanPortSelector = 0;     // which port meets span: a kit's entry modulo 3, a tee's parity
  tagRVCT3 spanPort{};          // that port of the fitting built last (body side to its end)
  tagRPT3 basePoint{};          // a kit on a pipe's body: where it stands on the pipe, and the
  tagRPT3 farPoint{};           // point the take-out length from it toward the stretch's end

  // Sets the take-out up on a picked pipe at a pick point and builds the first preview. With
  // `atPick` a pick within the take-out length of a free end of the pipe puts a branch kit at that
  // end (its inlet joined to the end, the kit beyond it, its three other ports free). -1 when the
  // pipe is no live part, the stretch nearest the pick is not level or the fitting cannot be put
  // there; 0 otherwise.
  int SetPipe(B_FigNode* pipe, const tagRPT3& pick, int atPick);
  // Sets the take-out up on a level stretch of a run that is not laid yet (the run drawn so far,
  // whose sizes change at the stretch's end), as `SetPipe` does with a pick at a pipe's free end:
  // the fitting stands at the stretch's end (a kit beyond it, its inlet facing the stretch's
  // start), in the sizes given; `type` is the run's line composition (16 gas only, 17 liquid
  // only, others the pair). False when the stretch is not level or has no length, or the fitting
  // cannot be built.
  bool SetSegment(const tagRVCT3& seg, double gas, double liquid, int type, BGB_CSheet* sheet);
  // The outline of the branch kit of the sheet's drawing, unturned, about the origin (the image
  // that follows the pointer before a kit is placed); no message when the kit cannot be found.
  // -1 when no kit can be loaded.
  int KitImage(BGB_CSheet* sheet, B_CListForm* out);
  // Chooses the outlet nearest the cursor (unless locked) and rebuilds the preview when the
  // outlet or the orientation changed (or `force`); the chosen outlet into `out`. A tee rebuilt
  // with `force` heads its branch for `teeEnd` when one was given. -1 without a pipe set up.
  int Track(const tagRPT3& cursor, tagRVCT3* out, int force);
  // Gives the point a tee's branch heads for (taken by the next build with `useTeeEnd`).
  void SetTeeEnd(const tagRPT3& at);
  // Builds the fitting in the drawing and links it into the pipe; -1 when nothing was made.
  int Rebuild();
  // The branch kit (preview into the list, or made in the drawing with a null list).
  int BuildKit(B_CListForm* preview);
  // The copper tee, the same two modes; with `useTeeEnd` (and a `teeEnd` given) the branch
  // heads for `teeEnd` instead of the chosen outlet's side.
  int BuildTee(B_CListForm* preview, int useTeeEnd = 0);
  // Moves a kit's place so that the port that meets the pipe or the run lies on the end it
  // stands at: with a stretch given (a change of sizes) the stretch's end, whose port is entry 3
  // (entry 0 when turned); at a pipe's free end that end, by the same ports. `kit` is the kit's
  // figure in its own coordinates, turned by `angle` degrees.
  void AlignKitPort(B_FigNode* kit, double angle, tagRPT3* at);
  // Whether a branch kit is built: asked for, or the drawing's settings ask for one.
  bool IsKit() const;
  // The tee's part code by the branch division.
  const char* TeeCode() const;
  // Re-attaches the annotations of the members joined to the fitting made: those that pointed at
  // the pipe where a piece beyond the fitting now stands go over to that piece.
  void ReconnectLeaders(B_FigNode* node);

 private:
  bool loadKit();
  void showOnce(const char* text);
  void kitOutlets(B_FigNode* kit);
  bool freeEnd(const tagRPT3& at);
  void linkIn(B_FigNode* node);
};
