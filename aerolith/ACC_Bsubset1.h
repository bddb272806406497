// The member placement object of "bsubset": the member chosen in the library dialog "部材配置",
// its size bar, the picks given for it and the member made of them. Straight ducts and pipes
// take two picks (start and end); bases, mounts and spaces take the corners of their area, up to twenty,
// and are confirmed with Enter; flexible ducts (line members) take a path of points, which may
// start and end on the open end of a round duct. Inline parts (dampers, air-volume units, valves
// and flanges) take two picks: the first on a duct or pipe of the run, whose axis, level and
// sizes the part takes; the second, squared onto the run's line, gives the way it faces (and a
// damper's length). The part is set into the run: the straight it stands on is cut at its ends
// and both pieces are joined to it.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "figstore.h"
#include "geomtypes.h"
#include "mfc/afxstr.h"
#include "win32/win32.h"
#include "zfg_reibai.h"
#include "ACC_VertexValue.h"

class ACD_BziSizeDsp;
class ACD_Bzi_Denpyo;
class ACD_CRouteFitFrame;
class B_CListForm;
struct tagBCD_WIZD_Save;
struct tagZ_BziSrchData;
struct tagBGB_Danmen;
struct CIF_SUBSET_REGDATA;
class AGB_CSys;
struct ZFG_PortEntry;

// A section view cut from a plan that is open: its section entry (the plan the member is placed
// in), null for a plan view or a section without its plan.
const tagBGB_Danmen* acsbPlanSection(int16_t zid);
// A point picked in such a section, in the plan: at the height the section shows it at and at
// the depth of the section's cut line, or of `keep` (may be null) when the section looks square
// from the front or the side.
tagRPT3 acsbSectionToPlan(const tagBGB_Danmen* d, const tagRPT& pick, const tagRPT3* keep);
// The same pick in the section's own frame: the point picked at the depth acsbSectionToPlan takes
// it at (what that conversion carries to the plan).
tagRPT3 acsbSectionPick(const tagBGB_Danmen* d, const tagRPT& pick, const tagRPT3* keep);
// A plan point in the section's frame.
tagRPT3 acsbPlanToSection(const tagBGB_Danmen* d, const tagRPT3& plan);
// The plan's preview forms shown in the section: every point carried into the section's frame.
void acsbProjectToSection(const tagBGB_Danmen* d, B_CListForm* list);
// The plan member a figure of the section shows; null for a figure that shows none.
B_FigNode* acsbPlanMember(const tagBGB_Danmen* d, B_FigNode* shown);

// The usage category the current usage of the part's kind belongs to (its row in the initial
// settings of the sheet's drawing); 254 (none) without settings.
uint8_t acsbWantedUsage(BGB_CSheet* sheet, bool pipe, bool round);

// What a pick of the connected placement met, in the plan: the kind met (the size query's
// answer: a member's side, an open end, a port of equipment; 0 nothing), the plan figure, the
// point the part comes onto (on a side: the pick at the member's level) and the point behind it
// (the body side of the end or port), its first size, the sheet of the figure, and the user's
// answer to the offer of the nearest port (0 none asked, 2 taken, 3 refused).
struct tagACC_SbsMeet {
  int kind = 0;
  B_FigNode* node = nullptr;
  tagRPT3 end{}, start{};
  int16_t size = 0;
  BGB_CSheet* sheet = nullptr;
  uint8_t answer = 0;
  // The point met carries a level of its own (an end, a side, a tap with a height).
  bool hasLevel = true;
};

// The body-side point of a member's port at its open end `end`, so that the line from it runs
// out of the end the way the port faces (a fitting's end faces its own leg's way, not from the
// fitting's other end); `end` extended from `fallback` when the member has no port there.
tagRPT3 acsbEndBody(B_FigNode* member, const tagRPT3& end, const tagRPT3& fallback);

// The registration of the library dialog "部材配置" (its list width, classification, view,
// sort, history and library) kept in the settings: loaded from the registration text kept there
// (else from the member library's defaults). While the steel command has handed its support over
// to the placement (the settings' hand-off word set), the classification is the one kept for the
// steel supports and the dialog opens on the steel supports' library "ZSS0000008"; the save then
// keeps the classification only, and the registration text is left as it was.
void accLoadSubsetRegData(AGB_CSys* sys, CIF_SUBSET_REGDATA* reg);
void accSaveSubsetRegData(AGB_CSys* sys, const CIF_SUBSET_REGDATA& reg);

// The members placed as an area of points (their codes compared without regard to case).
bool acmdBsubsetIsAreaPart(const char* code);
// A part that sits on a run line between two of its pieces (two ends, a fitting of the damper,
// unit, valve or flange kinds).
bool acmdBsubsetIsInlinePart(const tagZ_BziSrchData& d);

// The fittings and the members without ends that the placement makes, each by its own picks:
// an elbow (its first end, a point along its first leg, a point along its second leg), a tee or
// a cross (its first end, a point along the main run, a point on the branch's side), a joint of
// a run (a socket, collar or transition: its first end and a point along the run), a cap or
// plug closing a run (its end and the run's way on), a support under a run (its point on the run
// and a point along the run), a length of structural steel (its start and its end) and a sleeve
// or box (its two faces), and the parts laid on three points of their own (a point and the way
// they face).
enum ACC_SbsFitKind : int {
  ACC_SBS_FIT_NONE = 0,
  ACC_SBS_FIT_ELBOW,
  ACC_SBS_FIT_TEE,
  ACC_SBS_FIT_JOINT,
  ACC_SBS_FIT_SUPPORT,
  ACC_SBS_FIT_STEEL,
  ACC_SBS_FIT_SLEEVE,
  ACC_SBS_FIT_CAP,
  ACC_SBS_FIT_POINTS,
};
// The kind of a part of the tables among those above; ACC_SBS_FIT_NONE for any other part.
int acmdBsubsetFitKind(const tagZ_BziSrchData& d);
// The picks a part of that kind takes.
int acmdBsubsetFitPicks(int kind);

// The twisted duct fittings: ACC_SBS_TWIST_ELBOW for "DDCTDX2L00" and "DDCTDX2L06", an elbow
// that turns by the second angle of the settings; ACC_SBS_TWIST_TWIN for "DDCTDX2W00" and
// "DDCTDX2W06", whose middle run turns off the first run by the second angle and whose last run
// turns back off the middle run by the first; ACC_SBS_TWIST_ANY for the rectangular elbows of
// any angle ("DDCTDX1L00", "DDCTDX1L06", "DDCTDX1SIR", "DDCTDX1SI6"), which turn in plan by the
// first angle; 0 for any other code.
enum { ACC_SBS_TWIST_ELBOW = 1, ACC_SBS_TWIST_TWIN = 2, ACC_SBS_TWIST_ANY = 3 };
int acmdBsubsetTwistKind(const char* code);

// A point the point builder lays from a reference segment from A to B, by its mode: 1 A; 2 A
// moved left of the segment by the reference length L, 3 right; 4 back from B, 5 toward B by L; 6
// toward B and left; 16 B turned about A by 135 degrees; 17 by 180 degrees minus angle 1; 18
// by 180 degrees minus angle 2 (the turns counter-clockwise as seen from above); 101 B
// reflected at A; 201 A moved by -L along x; 206 back from B and to the left, 207 back and to
// the right. A segment of no length has its B moved by -L along y first; the point is laid in
// plan at A's level. `mirrored` lays it on the other side of the
// segment's line. False for mode 0 (no point) and the modes not named.
bool acmdBsubsetModePoint(int mode, const tagRPT3& A, const tagRPT3& B, double L, double angle1, double angle2,
                          bool mirrored, tagRPT3* out);

// The values the point layouts of drawing patterns and codes work with: the part's drawing
// pattern, figure kind and code, the direction code (1 to 7), the base point (centre or end
// point), the reference length L, the current input number and the first rectangular width W.
struct tagACC_PatternStageIn {
  int drawPattern = 0;
  int figureKind = 0;
  const char* code = nullptr;
  int direction = 0;
  bool centre = false;
  double length = 0;
  int input = 1;
  double width = 0;
};
// Lays the position points P1 to P3 of the parts whose drawing pattern (10, 13 to 15, 24, 37,
// 40) or code has a layout of its own, from the first point P0 and the points already given;
// each point set adds one to `counter`. `length` (may be null) receives the reference length as
// the layouts leave it (some codes double it at the first input); `halfShift` (may be
// null) is set to 1 when a pattern-40 part's second input asks the half-size shift of its point.
// `highest` (may be null) is raised to the highest index of a point set. 1 done; 0 without
// points or counter.
int acmdBsubsetPatternStages(const tagACC_PatternStageIn& in, tagRPT3 P[4], int* counter, double* length,
                             int* halfShift, int* highest = nullptr);

// The parts laid on three points of their own (figure kinds 2522, 4002, 5906, 6203 and 6205):
// a point and the way they face in plan.
bool acmdBsubsetIsThreePointKind(int figureKind);

// The reference length L of the point builder: 100 for a part without sizes; else the first
// rectangular W, the first round size or the first pipe size (the last of these the part
// takes), the largest of the first one, two or three slots for parts of one leg (connection
// shapes 20 to 26), two legs (30, 31, 35) or three legs (40, 41, 45); 0 becomes 100.
double acmdBsubsetReferenceLength(int connectShape, bool rect, bool round, bool pipe, const int16_t wh[4][2],
                                  const int16_t diameter[4], const int16_t pipeSize[8]);

// What the point builder reads of the part and the settings: the current input n, the
// placement direction code (1 to 7), the base point (centre or end point), the two angles, the
// reference length, the part's size kind and flags (rectangular size, shape flag, level per
// input), its figure kind, kind number (group in the high digit), connection-shape word,
// drawing and connection patterns, code and first rectangular W.
struct tagACC_PointBuildIn {
  int input = 1;
  int direction = 1;
  bool centre = false;
  double angle1 = 0, angle2 = 0;
  double length = 100;
  bool rect = false;
  bool shape = false;
  bool levelPerInput = false;
  int figureKind = 0;
  int kindNo = 0;
  int connectShape = 0;
  int drawPattern = 0;
  int connectPattern = 0;
  const char* code = nullptr;
  double width = 0;
};
// The position points after the point of the current input: with the input's point at index
// n - 1 of `pts`, the second point on the first input (its offset mode by connection shape,
// drawing pattern, figure kind and direction), the third up to the second input, the fourth and
// fifth of parts of two and three legs, then the layouts of drawing patterns and codes. `pts`
// ends after the last point laid. `bend` (may be null) limits the second point's reach as the
// 45-degree bends take it. `length` (may be null) gets the reference length as the layouts leave
// it, `halfShift` (may be null) is set when a pattern-40 part asks the half-size shift. 1 laid; 0
// when the points make no part (the first two points of a straight at one place in plan).
class ACC_CBsubset1;
int acmdBsubsetLayPoints(const tagACC_PointBuildIn& in, std::vector<tagRPT3>* pts, double* length, int* halfShift,
                         const ACC_CBsubset1* bend);

class ACC_CBsubset1 : public ZFG_CBziCreateNormal {
 public:
  ACC_CBsubset1();
  ~ACC_CBsubset1() override;
  ACC_CBsubset1(const ACC_CBsubset1&) = delete;
  ACC_CBsubset1& operator=(const ACC_CBsubset1&) = delete;

  // The part: when one is held already, its position points and outline are forgotten;
  // otherwise "部材配置" is shown (ChoosePartFromLibrary) and shown again while the part chosen
  // is refused (SetLibraryPart). The input number becomes 1. 0 when the user cancels.
  int ChoosePart();
  // The library dialog "部材配置" (template 4105) under the main frame, opened on the
  // registration kept in the settings and saving it back on OK; the chosen code and the
  // dialog's name and file texts are kept. 1 OK, 0 cancel.
  int ChoosePartFromLibrary();
  // The part of a code taken for placement: 1, or 0 after its message when the placement does
  // not make it (0x50040026 a code the part tables do not hold, 0x50040027 a part of the
  // refrigerant group, 0x50040037 a part of no kind the placement lays). The settings' member
  // kind becomes the part's (2 rectangular, 3 round, 0 other). A null code ends at 1.
  int SetLibraryPart(const char* code);
  // A run of the step begins with its wizard record: the engine takes the current sheet and its
  // initial settings, input number 0, the all-inputs-done flag cleared. Null resets the engine
  // (Init): the run's inputs, points and outline are forgotten (the part stays chosen, so that
  // the step can place it again).
  void BeginRun(tagBCD_WIZD_Save* wizd);
  void Init();
  // The member parameter (the member view panel's AbzBziParm) read for the current pick: 0 when
  // the part's parameters cannot be read for it.
  int ReadPartParm();
  // The next input: 1 when the last input was given (all inputs done), else 0 with the input
  // number one up, the member parameter read for it and the bar's indices following it; -1 when
  // the member parameter cannot be read.
  int NextInput();
  // Back one input: 1 when none is left (the engine reset), else 0 with the input's point and
  // those after it forgotten and the member parameter read for the input before it, then for
  // the input itself (-1 when it cannot be read); back at input 1 the sheet taken from a pick is
  // given up for the current one.
  int PrevInput();
  // The sheet a pick was given in becomes the engine's, with its drawing's initial settings.
  void SetViewSheet(BGB_CSheet* sheet);
  // The sheet of what a pick met becomes the engine's view sheet, once in a run (the run's
  // sheet-taken flag; cleared back at input 1).
  void TakeSheetOf(B_FigNode* node);
  // The run's line laid by the first pick is given up (later picks are not squared onto it).
  void ClearReference();
  // The part's code into `buffer` (which holds at least 13 bytes); 1 (also with a null buffer).
  int GetPartCodeText(char* buffer) const;
  // A slab-type part of classes 3 to 8 (bases, mounts, spaces and boxes of the sleeve table).
  int IsSlabClass3to8() const;
  // The step asks before it takes a pick: 1 takes it.
  int AcceptPick(int, int) const { return 1; }
  // The step calls it after the first input of a connected placement set the sheet: 0.
  int OnFirstInput() const { return 0; }
  // The values the preview lays at the part's vertices (a list the caller owns, handed on in the
  // creation record: a vertex at the point of an entry takes its value); null when none is set.
  const std::vector<tagACC_BziVertexValue>* VertexValues() const { return m_vertexValues; }
  // The outline of the part last prepared (PrepareAt) appended to `list`; non-zero when there
  // was one.
  int GetPartFigure(B_CListForm* list, int ignored) const;
  // The bar's fields into the settings: its level, its size, its angles (in this order).
  void StoreBarSettings();
  // The bar's values checked and taken (its data exchange in the saving direction): 1, or 0
  // when a value is refused with its message.
  int ValidateBar();
  // Lock 1 disables the bar's level field 1006 and its spin 1951; any other value enables them.
  void LockBarFL(int lock);
  // The bar's level field shows the value.
  void SetBarFLText(int value);
  // Whether every input of the part has been given (NextInput at the last input).
  int AllInputsDone() const { return m_allDone; }
  // Whether a pick made the sheet of what it met the engine's (cleared back at input 1).
  int SheetTaken() const { return m_sheetTaken; }
  void SetSheetTaken(int taken) { m_sheetTaken = taken; }
  bool HasPart() const { return m_code[0] != 0; }
  const char* Code() const { return m_code; }
  const CString& Name() const { return m_name; }
  bool IsArea() const { return m_area; }
  // A line member: its picks are a path (flexible ducts).
  bool IsLine() const { return m_line; }
  // An inline part: set into the run it is picked on.
  bool IsInline() const { return m_inline; }
  // A part whose picks come onto the run they are given on, as an inline part's do (inline
  // parts, supports, sleeves and boxes, the parts set at a point of a run).
  bool StandsOnRun() const {
    return m_inline || m_fitKind == ACC_SBS_FIT_SUPPORT || m_fitKind == ACC_SBS_FIT_SLEEVE || m_fitKind == ACC_SBS_FIT_POINTS;
  }
  // The part's figure number (the kind number of its part record).
  int FigureKind() const { return m_figureKind; }
  // A long flexible duct: its path may not be longer than the length on the bar.
  bool IsLongFlex() const { return m_longFlex; }
  // A fitting, support, steel member or sleeve (ACC_SbsFitKind); ACC_SBS_FIT_NONE otherwise.
  int FitKind() const { return m_fitKind; }
  // A sleeve or box: its sizes are its own (a member it is picked on gives its level only).
  bool IsSleeve() const { return m_fitKind == ACC_SBS_FIT_SLEEVE; }
  // The sleeve type of a sleeve or box (1 box, 2 real sleeve with an inner flange ...).
  int SleeveType() const { return m_sleeveType; }
  // The sizes the member is made in (the bar's), and a sleeve's own made from them.
  int32_t Width() const { return m_W; }
  int32_t Height() const { return m_H; }
  void SetMadeSize(int32_t w, int32_t h) { m_madeW = w, m_madeH = h; }
  // The length of the path of the position points (3-D).
  double PathLength() const;

  // The step's names for the panels: CreatePanels, ShowPanels, DestroyPanels.
  int OpenBars() { return CreatePanels(); }
  void ShowBars(int cmd) { ShowPanels(cmd); }
  void CloseBars() { DestroyPanels(); }
  // The bar's values checked and taken into the settings (ValidateBar, then StoreBarSettings):
  // 1, or 0 when a value is refused (its message shown). The height goes into the level-table
  // entry of the current pick.
  int ReadBar();
  void RefreshBar();
  // The step's names for LockBarFL and SetBarFLText.
  void LockHeight(int value) { LockBarFL(value); }
  void SetHeight(double height);

  // The sheet the member is made on, and the drawing its picks are looked up in.
  void SetZid(int16_t zid) { m_zid = zid; }
  BGB_CSheet* Sheet() const { return GetSheet(); }

  int PickCount() const { return m_pickCount; }
  // The picks the member takes at most (a path's points: the most a creation record holds).
  int PicksNeeded() const { return m_needPicks; }
  void SetPickCount(int n) { m_pickCount = n; }
  // The position point of the current pick from a given point: at the pick's level (the
  // level-table entry of the pick).
  tagRPT3 PlacePoint(const tagRPT& given) const;
  // The length of the path with the cursor as its next point, as the preview lays it.
  double PreviewLength(const tagRPT& cursor) const;
  // The step's name for a point given at the current input: the bend reach limited
  // (LimitBendReachCopy), then SetInputPoint.
  void SetPickPoint(const tagRPT3& p);
  // The point of the current input n becomes position point n - 1 (nothing before the first
  // input). At the second input of a part placed by its centre in a direction seen from above,
  // from the right or the left or along a diagonal (codes 1, 3, 4, 6, 7), the first point takes
  // the second's level (not for a part whose level is fixed; from the right or the left only
  // for a part that is no slab-type part). At the first input of a straight or an end part
  // placed by its end point seen from above or along a diagonal, all twenty levels of the
  // settings become the point's level.
  void SetInputPoint(const tagRPT3& p);
  // The same on a copy of the caller's point; 1.
  int SetInputPointCopy(const tagRPT3& p);
  // The 45-degree bends "DDCTD41L00" and "DDCTD41L06", placed by their end point in the
  // "指定点" point mode: a second pick nearer to the first point in plan than the bend's width
  // (the first rectangular width of the settings) comes onto the line from the first point
  // through it, at exactly that distance.
  void LimitBendReach(tagRPT* point) const;
  void LimitBendReachCopy(tagRPT3* point) const;
  const std::vector<tagRPT3>& Points() const { return m_posPt; }
  // A corner point of a path put before its last point, taken as a pick of its own; 1 when
  // all picks of the member are given then, else 0.
  int InsertCornerBeforeLast(const tagRPT3& p);
  // Position point i (from 0) becomes `p`; 0 when the object holds no such point.
  int SetPosPt(size_t i, const tagRPT3& p);
  // The step's name for NextInput.
  int NextPick() { return NextInput(); }
  // Back to pick `pick` as it stood before its point was given: the points of that pick and of
  // the picks after it (corners taken with it) are forgotten.
  void ForgetPicksFrom(int pick);
  // The step's name for PrevInput.
  int BackPick() { return PrevInput(); }

  // The pick of an inline part resolved against what lies under it: on the side of a straight
  // the point comes onto its axis, at a member's open end onto the end; the part takes the
  // member's level (all twenty levels at the first pick) and its sizes (a rectangular duct's
  // width and height as the duct is drawn, exchanged when the member answers that it lies
  // turned), and the first pick lays the run's line down, onto which a later pick that meets
  // nothing of its own is squared. The member becomes the one the part is set into. `out` gets
  // the resolved point and is the result.
  tagRPT* ResolvePick(tagRPT* out, const tagRPT* picked, int first);
  // The pick of a straight duct or pipe in the bar's AT mode, resolved against what lies under
  // it: on a member's side the part takes the member's level (and, with the pop-in switch on,
  // its sizes); at a member's open end the point comes onto the end and the part takes the end's
  // sizes and level; on equipment the point comes onto the connection port of the part's kind
  // (and of the current usage) nearest to the pick, whose sizes and level the part takes; with
  // no port of its kind the nearest port of any kind is offered (message 0x50040079), and a
  // refusal keeps the pick as given. The first pick lays a line down (out of the end or port, or
  // from the member's first end through the pick), onto which a later pick is squared. `out`
  // gets the point; the result.
  tagRPT* ResolveRunPick(tagRPT* out, const tagRPT* picked, int first);
  // The angle a pick at a part's open end gives a rectangular part whose code has 'X' as its
  // sixth character (the twisted fittings, the elbow of any angle): at the second pick angle 1,
  // at the third angle 2 (not for a code with 'X' as its eighth character). It is the angle, in
  // plan and to a tenth of a degree, between the part's first leg seen from its second point
  // back to its first and the end's line from `from` to `to` (out of the part met); `pick` is
  // the second point while the second pick is resolved. Nothing changes when either line has no
  // length in plan.
  void CaptureTwistAngle(const tagRPT3& from, const tagRPT3& to, const tagRPT& pick);
  // The pick of a straight in the AT mode in a section of an open plan: resolved as in a plan
  // against the figures the section shows (the drawing set with SetZid), the depth that the
  // section does not show taken from what the pick met as a plan pick takes the level; without
  // a member met, at the depth of `keep` (may be null) or of the cut line. The point in the plan.
  tagRPT3 ResolveSectionRunPick(const tagBGB_Danmen* d, const tagRPT& picked, int first, const tagRPT3* keep);
  // The same for an inline part (ResolvePick): the part is set into the plan member the section
  // shows under its first pick.
  tagRPT3 ResolveSectionInlinePick(const tagBGB_Danmen* d, const tagRPT& picked, int first, const tagRPT3* keep);

  // The open end of a round duct or flexible duct of the drawing within the pick aperture of
  // a point: 1 with the end's segment (a point of the duct's body, then the end's point with
  // its level) and the member, else 0. In a section of an open plan the point is picked among
  // the figures the section shows and the end is that of the plan member shown (segment and
  // member in the plan).
  // The member snapped to is kept as the object's snap member, and the snap count goes up by
  // one, until the snap state is reset (acsbResetSnap).
  int SnapPoint(int16_t zid, const tagRPT& p, tagRPT3 seg[2], B_FigNode** member);
  // The member the last snap met (null before any in the run) and the snaps counted since the
  // last reset.
  B_FigNode* SnapMember() const { return m_snapMember; }
  int SnapCount() const { return m_snapCount; }

  // The placement point of a pick in a plan view at `point`, which it replaces (its x and y):
  // a part of a fixed level comes onto the open end, port or member side it meets at its level
  // (ConnectedPick; `met` 1, 2, or -1 for a refused nearest port, with `seg` and `member` of an
  // end), any other at the level of the current pick (`met` 0). The result is `out`.
  tagRPT3* PlanPoint(int16_t zid, tagRPT* point, int first, tagRPT3 seg[2], B_FigNode** member, int* met,
                     tagRPT3* out);
  // The plan position of a pick at `point` in a section view cut from an open plan: at the
  // height the section shows it and at the depth of the cut line, or of `keep` (may be null) when
  // the section looks square from the front or the side; `sheet` gets the plan's sheet of the
  // section sheet's name (else its first). 1 found, 0 in any other view (nothing written).
  int SectionPoint(int16_t zid, const tagRPT& point, const tagRPT3* keep, tagRPT3* out, BGB_CSheet** sheet) const;

  // The preview of the member with the cursor as its next point (list of outline forms); 0
  // when it is ready.
  // (PrepareAt at the cursor, then GetPartFigure.)
  int PreparePreview(const tagRPT& cursor, B_CListForm* list);
  // The part prepared with the cursor (or pick) as the point of the current input, at its level
  // and squared onto the run's line as a pick would be, the bend reach limited; its outline is
  // kept for GetPartFigure. 0 when it was prepared, -1 when its points make no part. `node` (the
  // figure under the cursor) is kept for the callers.
  int PrepareAt(const tagRPT& point, B_FigNode* node);
  // The position points of a part laid by its own points (LaysOwnPoints) with `point` as the
  // point of the current input, at the pick's level: a three-point part's by
  // PlaceThreePointPart, any other's by the point of the input and the layouts after it
  // (acmdBsubsetLayPoints). 1 set, 0 refused.
  int BuildPositionPoints(const tagRPT& point);
  // The same from a point at its level already (a pick resolved onto what it met).
  int LayPositionPoints(const tagRPT3& at);
  // The three points of a part of the three-point kinds: placed by its centre, at the first input
  // the pick and 100 to either side of it along x, at the second the centre kept and the two
  // points turned toward the pick; placed by its end point, the part is first laid at (0, 0, 0),
  // (100, 0, 0), (200, 0, 0) to learn how far its centre (l) and its end (l + m) stand from its
  // points, so that its end comes onto the pick at the first input and stays there while the
  // second turns it toward the pick. The third input keeps the points. 1 set, 0 refused (the
  // trial refused by the part engine), -1 not a part of the three-point kinds.
  int PlaceThreePointPart(const tagRPT3& point);
  // Parts laid by their own position points (the three-point kinds and the parts whose record
  // carries a drawing pattern): their preview shows from the first input on, and each pick lays
  // the points as the preview did.
  bool LaysOwnPoints() const { return m_fitKind == ACC_SBS_FIT_POINTS; }
  // The same with the next point given in the plan (a point picked in a section).
  int PreparePreviewAt(const tagRPT3& next, B_CListForm* list) const;
  // The next point of a straight with the cursor in a section of an open plan, as its pick would
  // give it without meeting a member: squared onto the line its first pick laid, at the depth of
  // the point before it.
  tagRPT3 SectionPreviewPoint(const tagBGB_Danmen* d, const tagRPT& cursor) const;

  // A line member whose path starts on the open end of a placed member of its own code with
  // fewer points than the path may have carries that member on: the member's points before the
  // end (from its far end) come before the path, and the member is reshaped along the whole
  // path instead of a new one being made. 1 when the member is taken for that, else 0.
  int ContinuePart(B_FigNode* member, const tagRPT3& end);

  // Parts whose level is fixed by what they are joined to (flexible ducts): each pick is placed
  // on what it meets (an open end, a port, a member's side) at that one's level.
  bool IsFixedLevel() const { return m_fixedLevel; }
  // A pick in a plan resolved for the connected placement: at an open end of a member or a port
  // of equipment (of the part's kind and current usage, nearest first; with none, the nearest
  // port is offered with message 0x50040079) the point comes onto it; on a member's side it stays
  // and takes the member's level. `out3d` gets the point at the level found (else at the level of
  // the current pick); with `storeMode` 1 the level is taken into the pick's level and those after
  // it. `outSheet` (may be null) gets the sheet of what was met. `out` is the result.
  tagRPT* FindPlanConnection(tagRPT* out, const tagRPT* picked, tagRPT3* out3d, int storeMode, BGB_CSheet** outSheet);
  // The same for a pick in a section of an open plan, against what the section shows: `pt` comes
  // onto the end or port (in the section's frame), `out3d` gets it in the plan. 1 resolved, 0
  // not; `answer` 0 when nothing of the part's kind was met, 2 when the user took the nearest
  // port, 3 when the user refused it.
  int FindSectionConnection(tagRPT* pt, tagRPT3* out3d, BGB_CSheet** outSheet, uint8_t* answer);
  // The two points of the open end or port at `p` (of the pick's drawing): the connection point
  // and the point behind it, in the plan. Without a port of the usage the nearest port is taken
  // only with `allowNearest` (without a question). With `continueFlag` an open end of a part of
  // the same code with fewer points than the path may have becomes the part carried on. 1 met, 0
  // not (a member's side gives no points).
  int CollectConnectionPoints(const tagRPT& p, tagRPT3* end, tagRPT3* start, BGB_CSheet** outSheet,
                              uint8_t allowNearest, int continueFlag);
  // The pick of a fixed-level part in drawing `zid` (a plan, or a section of an open plan): 1 at an
  // end or port (`seg` its body point and connection point, `member` what it belongs to, `point`
  // the connection point), 2 on a member's side (`point` the pick at its level), 0 nothing met
  // (`point` the pick at the current level, in a plan), -1 when the user refused the nearest port.
  int ConnectedPick(int16_t zid, const tagRPT& p, int first, tagRPT3 seg[2], B_FigNode** member, tagRPT3* point);
  // Pipe parts look for ports of the piping class (0x2000); a non-zero answer would take 0x3000.
  int UsesAltPipeTaps() const { return 0; }

  // The first and the second tap of the part that belong to input slot `slot`, by the part
  // record's connection pattern, figure kind and number of taps and the part's point count;
  // 0xFFFF for a slot outside the taps or one the pattern pairs no taps with.
  static uint16_t PairTapFirst(int slot, int pointCount, const tagZ_BziSrchData* rec);
  static uint16_t PairTapSecond(int slot, int pointCount, const tagZ_BziSrchData* rec);
  // 1 for the tee codes of the rectangular-duct family.
  static int IsTeeCode(const char* code);

  friend int acsbChoosePart(ACC_CBsubset1* o);
  friend void acsbAttachWizard(ACC_CBsubset1* o, tagBCD_WIZD_Save* rec);
  friend int acsbOpenBars(ACC_CBsubset1* o);
  friend void acsbShowBars(ACC_CBsubset1* o, int cmd);
  friend void acsbRefreshBars(ACC_CBsubset1* o);
  friend void acsbSetSheet(ACC_CBsubset1* o, BGB_CSheet* sheet);
  friend int acsbIsSleeve(const ACC_CBsubset1* o);
  friend void acsbSetPickPoint(ACC_CBsubset1* o, const tagRPT3& p);
  friend B_FigNode* acsbCommit(ACC_CBsubset1* o);
  friend void acsbResetSnap(ACC_CBsubset1* o);
  friend void acsbSetVertexValues(ACC_CBsubset1* o, const std::vector<tagACC_BziVertexValue>* list);

 private:
  // Forgets what the picks of the member laid down: the run's line, the member picked on, the
  // member carried on.
  void ResetPicks();
  // A straight whose span is longer than the part's standard length, made as whole standard
  // lengths and the rest, each piece joined to the one before; the last piece, or null when the
  // span is one piece (nothing made).
  B_FigNode* CommitStandardLengths();
  // The run kind of the member's creation (rectangular, round duct or pipe).
  uint8_t RunKind() const;
  // The line form the part is made in: an inline part picked on a run is drawn as the run is
  // (1 single line, 2 double line); any other part single-line.
  uint8_t LineForm() const;
  // A point squared onto the run's line laid by the first pick (unchanged without one).
  tagRPT Squared(const tagRPT& p) const;
  // The member's sizes at the pick taken into the part (and shown on the bar).
  void AdoptMemberSizes(const struct tagZFG_BziGetSizeParm& q);
  // A rectangular part picked onto a vertical member (a riser): which of the member's two sizes
  // becomes the part's width is decided by the way the part runs between the two taps of the
  // pick's slot (the part made on `pts`) against the way the riser's second size lies. 1 decided
  // (w and h set); 0 when the part has fewer points than it is made of (the order waits for the
  // pick that gives them); -1 when the member is not upright, the slot pairs no taps or the part
  // engine answers no tap vector.
  int TapVectorOrder(const struct tagZFG_BziGetSizeParm& q, const std::vector<tagRPT3>& pts, int32_t* w, int32_t* h);
  // The riser a pick met before the part had the points that decide its sizes' order.
  std::shared_ptr<struct tagZFG_BziGetSizeParm> m_riserPick;
  int m_riserSlot = 0;
  // An elbow whose first pick met a riser's open end: the way out of the riser there (its first
  // leg carries the riser on), zero for any other pick. Such an elbow takes two picks, the second
  // giving its level leg's way.
  tagRPT3 m_riserLeg{0, 0, 0};
  bool OnRiserLeg() const { return m_riserLeg.x != 0 || m_riserLeg.y != 0 || m_riserLeg.z != 0; }
  // The points an elbow on a riser's end is made on (its corner, its first end `p0` and a point
  // along its level leg toward `toward`), as the placement lays it; false when `toward` stands at
  // the riser's plan point.
  bool RiserLegFrame(const tagRPT3& p0, const tagRPT3& toward, std::vector<tagRPT3>* out) const;
  // The level taken from what a pick met: all twenty levels at the first pick, else the pick's.
  void AdoptLevel(double level, int first);
  // Sets a new inline part into the member it was picked on; false (the part deleted, nothing
  // else changed) when the member does not take it.
  bool SetIntoRun(B_FigNode* node);
  // An inline part set into a straight run (both ends joined, facing opposite ways on one line)
  // joins the placement group and the hidden group of the member at its first end.
  void JoinRunGroups(B_FigNode* part);
  // Reshapes the member carried on along its points and the path; null when refused.
  B_FigNode* UpdateLastNode();
  // The creation record of a fitting, support, steel member or sleeve from its points (the picks
  // given, then the next one; points not given yet are laid out from those that are): a fitting
  // with ends is laid so that its first end stands on the first point. False when the points
  // make no part.
  bool FitFrame(const std::vector<tagRPT3>& pts, ACD_CRouteFitFrame* f) const;
  // The creation record of a twisted fitting of two bends (its first run along `d`, its middle
  // run turned to the left or the right).
  bool TwinFrame(const std::vector<tagRPT3>& pts, const tagRPT3& d, bool toLeft, ACD_CRouteFitFrame* f) const;
  // The sizes of the creation record (all four slots at the bar's size).
  void FitSizes(ACD_CRouteFitFrame* f) const;
  B_FigNode* CommitFitting();
  int m_fitKind = ACC_SBS_FIT_NONE;
  int m_sleeveType = 0;
  int32_t m_madeW = 0, m_madeH = 0;
  // While a pick is resolved in a section: the section, and the depth taken from what it met
  // (where a plan pick takes the level).
  const tagBGB_Danmen* m_viewSection = nullptr;
  bool m_depthTaken = false;
  double m_depth = 0;
  // A pick in a section resolved by the plan's rule for the part (the point in the plan).
  tagRPT3 ResolveInSection(const tagBGB_Danmen* d, const tagRPT& picked, int first, const tagRPT3* keep,
                           bool inlinePart);
  // The port of equipment a connected pick comes onto (see FindPlanConnection); 0 when none.
  // `index` (may be null) gets the tap's number on the component, -1 for none.
  int FindTap(B_FigNode* equipment, const tagRPT& picked, const tagBGB_Danmen* section, int ask, int allowNearest,
              ZFG_PortEntry* tap, uint8_t* answer, int* index = nullptr);
  // What lies at a point of the pick drawing, in the plan; 0 nothing of use.
  int MeetAt(const tagRPT& picked, int ask, int allowNearest, tagACC_SbsMeet* m);
  void AdoptPlanLevel(double level);
  bool m_fixedLevel = false;
  // The part takes a size of one of the three kinds (rectangular, round, pipe).
  bool m_sized = false;
  uint8_t m_lastAnswer = 0;
  B_FigNode* m_metNode = nullptr;
  char m_code[13] = {0};
  CString m_name;
  bool m_area = false;
  bool m_round = false;
  bool m_pipe = false;
  bool m_line = false;
  bool m_inline = false;
  bool m_longFlex = false;
  int16_t m_zid = 0;
  // The run's line laid by the first pick (its first point, then a point along the run).
  bool m_refPresent = false;
  tagRPT m_ref[2]{};
  // The placed member the path carries on, and its points before the path's start.
  B_FigNode* m_continue = nullptr;
  std::vector<tagRPT3> m_continueBefore;
  // The member under the first pick that the part is set into.
  B_FigNode* m_onMember = nullptr;
  // The first pick met a member of another kind than the part.
  bool m_otherKind = false;
  int m_needPicks = 0;
  int m_pickCount = 0;
  // The run: the step's wizard record (while a run lasts), its run flag, the all-inputs-done
  // flag, whether a pick made its sheet the engine's, the run's line of the pick before
  // (moved there at every pick), the list the preview lays at the vertices, the outline last
  // prepared, and the texts the library dialog gave (the code, the name, the part file).
  tagBCD_WIZD_Save* m_wizd = nullptr;
  int m_runFlag = 0;
  int m_allDone = 0;
  int m_sheetTaken = 0;
  bool m_prevRefPresent = false;
  tagRPT m_prevRef[2]{};
  const std::vector<tagACC_BziVertexValue>* m_vertexValues = nullptr;
  // The snap state: the member the last snap met and the snaps counted since the last reset.
  B_FigNode* m_snapMember = nullptr;
  int m_snapCount = 0;
  B_CListForm* m_prepared = nullptr;
  CString m_libTexts[3];
  uint8_t m_class = 0;   // the part's class byte (1 to 8: slab-type parts)
  int16_t m_searchKind = 0;   // the part's connection shape (10 an end part, 20 a straight ...)
  // What the point builder reads of the part record: its figure kind, its kind number (group in
  // the high digit), its drawing and connection patterns, and whether its level follows the
  // input number; the pending half-size shift of a pattern-40 part.
  int m_figureKind = 0;
  int m_kindNo = 0;
  uint32_t m_recordFlags = 0;
  uint8_t m_drawPattern = 0;
  uint8_t m_connectPattern = 0;
  // The part search record of the part placed (its pattern bytes pair the taps with the slots).
  std::shared_ptr<tagZ_BziSrchData> m_srch;
  bool m_levelPerInput = false;
  int m_halfShift = 0;
  ACD_BziSizeDsp* m_bar = nullptr;
  RECT m_barRect{0, 0, 0, 0};
  int32_t m_W = 0, m_H = 0;

  // Panels
 public:
  // The bar's level index follows the picks: at pick n it shows entry n - 1 of the level table
  // (the pick's own), until the user chooses another entry for that pick. Parts placed at one
  // level (areas) or at the levels of what their picks meet (line members) keep it there.
  void SyncBarIndices();
  // The bar's height into the level table: into the pick's entry and those after it while the
  // level index is the pick's own, else into the chosen entry alone.
  void StoreBarLevel();
  // The member view panel of a member drawn in several views, created before the bar (and kept
  // while the same member is placed again); 0 when its window cannot be made.
  int CreatePanels();
  void ShowPanels(int cmd);
  void DestroyPanels();
  const ACD_Bzi_Denpyo* ViewPanel() const { return m_viewPanel; }
  // The entry of the level table the current pick is placed at.
  int PickLevelIndex() const;
  // How far the axis of a rectangular part lies below the level it is given at, by the bar's
  // alignment: half its height for "上端", minus that for "下端", 0 for "中心" and other parts.
  double AlignOffset() const;

 private:
  int m_barPick = 0;   // the pick the bar's level index was set for
  bool m_barReload = false;   // the last point took a chosen entry of the level table
  ACD_Bzi_Denpyo* m_viewPanel = nullptr;
  RECT m_viewRect{0, 0, 0, 0};
};

// A member end met by the size query where a riser is joined to it (the elbow that turns a run
// up) becomes the riser's own end: the query and its answer are those of the riser.
void acsbRiserBehindEnd(struct tagZFG_BziGetSizeParm* q, int16_t* hit);

// The operations of the placement object that the member placement steps drive.
// The part: asks for one in "部材配置" when none is set (again until a member the placement makes
// is chosen), else forgets the position points; the pick count becomes 1. 0 when the user gives
// up.
int acsbChoosePart(ACC_CBsubset1* o);
// With a step record: the object works on the current drawing's sheet (until the first pick gives
// the member's own) and forgets what earlier picks laid down. With null: the creator is reset (no
// position point, no pick).
void acsbAttachWizard(ACC_CBsubset1* o, tagBCD_WIZD_Save* rec);
// The size bar 4132 in the command bar (and the member view panel of a member drawn in several
// views); 0 when a bar cannot be made.
int acsbOpenBars(ACC_CBsubset1* o);
void acsbShowBars(ACC_CBsubset1* o, int cmd);
// The bars take what was typed into them: the bar's sizes (when they are valid) become the sizes
// the member is made in.
void acsbRefreshBars(ACC_CBsubset1* o);
// The sheet the member is made on (its drawing's settings with it).
void acsbSetSheet(ACC_CBsubset1* o, BGB_CSheet* sheet);
// 1 for a sleeve or box whose sleeve class is 1 to 8 (made with its clearance set aside).
int acsbIsSleeve(const ACC_CBsubset1* o);
// The placement point of a pick given at `given` (which may move onto what it meets) into `out`:
// an inline part's, a support's or a sleeve's pick comes onto the run it is given on, a
// straight's pick in the AT mode onto what it meets; at the level of the pick. `first` is 1 for
// the member's first pick. The result is `out`.
tagRPT3* acsbPlacePoint(ACC_CBsubset1* o, tagRPT3* out, tagRPT* given, int first);
// The size slots a pick takes from what it meets (four switches, one per slot): in force only in
// the bar's AT mode, then all four when the member parameter takes all slots, else the current
// input's own four when the parameter takes sizes over at all. 1 in force, else 0 (all off).
class AbzBziParm;
int accGetSizePickSwitches(const AbzBziParm& parm, uint8_t out[4]);
// The position point of the current pick (the points of later picks forgotten).
void acsbSetPickPoint(ACC_CBsubset1* o, const tagRPT3& p);
// Makes the member of the position points; null when the part engine refuses it (message
// 0x50040025).
B_FigNode* acsbCommit(ACC_CBsubset1* o);
// Once the picks a snap gave are taken over: the snap count and the member last met by a
// connected pick are cleared (the snap member stays until the next snap or the next run).
void acsbResetSnap(ACC_CBsubset1* o);
// The values the object's preview lays at the part's vertices (the list stays the caller's);
// null removes them.
void acsbSetVertexValues(ACC_CBsubset1* o, const std::vector<tagACC_BziVertexValue>* list);
