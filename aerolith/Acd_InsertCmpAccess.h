// The insert command talks to each component it hangs inserts from through one access object:
// which guidance the point input shows, whether the user may cycle through variants, whether a
// point is needed at all, the hold base of the cursor, where the inserts go for a picked point and
// which length texts stand beside them. One class per component kind; the base class draws the
// preview of the inserts and creates the insert figures through its owner's insert part.
#pragma once
#include <cstdint>
#include <vector>

#include "bform.h"
#include "bformpoly.h"
#include "geomtypes.h"

struct B_FigNode;
struct ZGB_CShoki;
struct ZGB_CInsertHang;
class B_CListForm;
class Acd_InsertCtrlBase;

// One insert: its point on the sheet that holds the component and the rotation of its symbol.
struct tagACD_InsertPos {
  double x = 0, y = 0;
  double angle = 0;   // degrees
};
using Acd_InsertPosList = std::vector<tagACD_InsertPos>;

// The outline of a component in plan: the corners of its first usable region.
using Acd_InsertOutline = B_CFormPolyBase;

class Acd_InsertCmpAccess {
 public:
  Acd_InsertCmpAccess(B_FigNode* node, Acd_InsertCtrlBase* owner) : owner(owner), node(node) {}
  virtual ~Acd_InsertCmpAccess() = default;
  Acd_InsertCmpAccess(const Acd_InsertCmpAccess&) = delete;
  Acd_InsertCmpAccess& operator=(const Acd_InsertCmpAccess&) = delete;

  virtual int16_t GetPointPrompt() const { return 17534; }
  virtual bool CanCycle() const { return false; }
  virtual bool CanFinishWithoutPoint() const { return false; }
  virtual void Cycle() {}
  virtual bool SnapPoint(const tagRPT& cursor, tagRPT& base);
  virtual void SetPrevCmp(B_FigNode*) {}
  virtual bool GetInsertPos(const tagRPT& pick, Acd_InsertPosList& positions);
  virtual void GetSkipLayers(std::vector<int32_t>& layers) const;
  // The length texts of the preview for the pick: kept in the object's text list (the preview
  // draws them with the forms).
  virtual void AddLengthTexts(const tagRPT& pick, B_CListForm& forms);
  const std::vector<B_CFormString>& LengthTexts() const { return texts; }

  // The preview of the inserts for a picked point drawn into forms (with the length texts when
  // they are on); false when the point places none.
  bool DrawPreview(const tagRPT& pick, B_CListForm& forms);
  // The insert figures for a picked point, on the component's sheet at the owner's floor level
  // and layer; false at the first that cannot be made (those made before it stay).
  bool Place(const tagRPT& pick, std::vector<B_FigNode*>* created = nullptr);
  // The preview symbols of the positions drawn into forms.
  bool DrawPositions(const Acd_InsertPosList& positions, B_CListForm& forms);
  void DimTextOn() { dimText = 1; }
  void DimTextOff() { dimText = 0; }
  bool IsDimTextOn() const { return dimText != 0; }
  void SetRefPoint(const tagRPT3* p) { refPoint = p; }
  double GetFloorLevel() const;
  int32_t GetLayer() const;
  B_FigNode* GetNode() const { return node; }

  // ---- geometry shared by the position rules
  // The outline of the component: the corners of its first region whose item kind is not 16 to
  // 31 and that is not empty once optimised; false when it has none.
  bool GetOutline(Acd_InsertOutline& poly) const;
  // The two outermost points where the outline crosses the line square to L at distance d from
  // L's start; at distance 0 the corners of the outline edge that lies across L's start.
  bool CrossPairAt(const Acd_InsertOutline& poly, const tagRLINE& line, double d, B_CXptArr& out) const;
  // Keeps the two crossing points that lie farthest apart as points 0 and 1.
  static void KeepFarthestPair(B_CXptArr& out);
  // The point of a rectangle named by its code: 0 centre, 1 to 4 the middles of the left, top,
  // right and bottom sides, 5 to 8 the corners lower left, lower right, upper right, upper left.
  static tagRPT& AreaPoint(tagRPT& out, const tagRAREA& r, int code);
  // A length of the settings (drawing base scale) on the component's sheet.
  double ToSheetLength(double x) const;
  // The extent of the forms in the component's frame (turned about c by c.angle), the forms on
  // the skipped layers left out.
  void GetFormArea(const B_CListForm& forms, const tagACD_InsertPos& c, tagRAREA& r) const;
  // The drawing's insert settings of the component; null when it has none.
  const ZGB_CShoki* Shoki() const;

 protected:
  const tagRPT3* refPoint = nullptr;
  Acd_InsertCtrlBase* owner;
  B_FigNode* node;
  uint8_t dimText = 1;
  std::vector<B_CFormString> texts;

  // Crossings of the outline with the whole line through a and b.
  static bool CrossLine(const Acd_InsertOutline& poly, const tagRPT& a, const tagRPT& b, B_CXptArr& out);
  // The segment from a to b lengthened by ca before a and cb beyond b.
  static void FatSeg(tagRPT& a, tagRPT& b, double ca, double cb);
  // A pair of crossing points pushed out by the clearance c at both ends, appended with the angle.
  static void AddPair(Acd_InsertPosList& positions, tagRPT s, tagRPT e, double c, double angle);
  // Plan point i of the component's axis; false when it has none.
  bool VectPt(int i, tagRPT& out) const;
  bool VectPt3(int i, tagRPT3& out) const;
  // The length texts of the stretch A-B for the pick: measured from the chain's reference point
  // when one is set.
  void AddStretchTexts(tagRPT3 a, tagRPT3 b, const tagRPT& pick, B_CListForm& forms);
};

// ---- the straight-member line

class Acd_InsertCmpAccessChkn : public Acd_InsertCmpAccess {
 public:
  Acd_InsertCmpAccessChkn(B_FigNode* node, Acd_InsertCtrlBase* owner, uint8_t canCycle)
      : Acd_InsertCmpAccess(node, owner), canCycle(canCycle) {}
  ~Acd_InsertCmpAccessChkn() override = 0;
  bool CanCycle() const override { return canCycle != 0; }
  void Cycle() override { ++cycleCount; }
  bool SnapPoint(const tagRPT& cursor, tagRPT& base) override;
  void AddLengthTexts(const tagRPT& pick, B_CListForm& forms) override;

 protected:
  uint8_t canCycle;
  int cycleCount = 0;
};

class Acd_InsertCmpAccessKakuDuct : public Acd_InsertCmpAccessChkn {
 public:
  Acd_InsertCmpAccessKakuDuct(B_FigNode* node, Acd_InsertCtrlBase* owner, uint8_t canCycle = 1)
      : Acd_InsertCmpAccessChkn(node, owner, canCycle) {}
  bool GetInsertPos(const tagRPT& pick, Acd_InsertPosList& positions) override;
  // "⑤ダクトからの離れ" of the rectangular duct, on the sheet.
  double GetDuctHanare() const;
  // A measured sheet length in real units.
  double ToRealLength(double x) const;
  // The foot of the pick on the plan line A-B, the reading angle and the 3-D lengths from the
  // point under the foot to the end the reading starts at (l1) and to the other (l2); the line
  // as measured (its ends swapped when the reading runs the other way) when out is given.
  bool MeasureAt(const tagRVCT3& line, const tagRPT& pick, tagRPT& foot, double& angle, double& l1, double& l2,
                 tagRVCT3* out = nullptr) const;
  void MeasureEnds(const tagRVCT3& line, const tagRPT& foot, double& l1, double& l2) const;
  // The two length texts "(l1)" and "(l2)" at T, their base-point codes code1 and code2 (-1
  // leaves a text out).
  void AddLengthForms(B_CListForm& forms, const tagRPT& t, double angle, double l1, double l2, int code1,
                      int code2);
};

class Acd_InsertCmpAccessKakuDuctErubo : public Acd_InsertCmpAccessKakuDuct {
 public:
  Acd_InsertCmpAccessKakuDuctErubo(B_FigNode* node, Acd_InsertCtrlBase* owner);
  bool CanFinishWithoutPoint() const override { return true; }
  bool SnapPoint(const tagRPT&, tagRPT&) override { return false; }
  bool GetInsertPos(const tagRPT& pick, Acd_InsertPosList& positions) override;
  // The end of the first leg (P1), the corner (P0) and the end of the second leg (P3).
  bool ElbowPoints(tagRPT& p1, tagRPT& p0, tagRPT& p3) const;
};

class Acd_InsertCmpAccessKakuDuctSCV : public Acd_InsertCmpAccessKakuDuct {
 public:
  Acd_InsertCmpAccessKakuDuctSCV(B_FigNode* node, Acd_InsertCtrlBase* owner) : Acd_InsertCmpAccessKakuDuct(node, owner, 1) {}
  bool SnapPoint(const tagRPT& cursor, tagRPT& base) override;
  bool GetInsertPos(const tagRPT& pick, Acd_InsertPosList& positions) override;
  void AddLengthTexts(const tagRPT& pick, B_CListForm& forms) override;
  // The leg the pick falls on: its 3-D line and its plan line.
  bool GetMeasureLine(tagRVCT3& line3, tagRLINE& line, const tagRPT& pick) const;
};

class Acd_InsertCmpAccessKakuDuctHarimaki : public Acd_InsertCmpAccessKakuDuct {
 public:
  Acd_InsertCmpAccessKakuDuctHarimaki(B_FigNode* node, Acd_InsertCtrlBase* owner)
      : Acd_InsertCmpAccessKakuDuct(node, owner, 0) {}
  bool SnapPoint(const tagRPT& cursor, tagRPT& base) override;
  bool GetInsertPos(const tagRPT& pick, Acd_InsertPosList& positions) override;
  void AddLengthTexts(const tagRPT& pick, B_CListForm& forms) override;
  bool GetMeasureLine(tagRVCT3& line3, tagRLINE& line, const tagRPT& pick) const;
  const tagRPT& TextBase() const { return textBase; }

 private:
  tagRPT textBase{};
  // The two legs: each from its outer end through its corner point to the corner's mirror.
  bool Legs(tagRLINE& a, tagRLINE& b) const;
};

class Acd_InsertCmpAccessMaruDuct_PipeChkn : public Acd_InsertCmpAccessChkn {
 public:
  Acd_InsertCmpAccessMaruDuct_PipeChkn(B_FigNode* node, Acd_InsertCtrlBase* owner)
      : Acd_InsertCmpAccessChkn(node, owner, 1) {}
  bool GetInsertPos(const tagRPT& pick, Acd_InsertPosList& positions) override;
};

// ---- polylines: refrigerant pipes and flexible ducts

class Acd_InsertCmpAccessChknFlex : public Acd_InsertCmpAccess {
 public:
  using Acd_InsertCmpAccess::Acd_InsertCmpAccess;
  bool GetInsertPos(const tagRPT& pick, Acd_InsertPosList& positions) override;
};

class Acd_InsertCmpAccessChknReibai : public Acd_InsertCmpAccess {
 public:
  using Acd_InsertCmpAccess::Acd_InsertCmpAccess;
  bool GetInsertPos(const tagRPT& pick, Acd_InsertPosList& positions) override;
  void AddLengthTexts(const tagRPT& pick, B_CListForm& forms) override;
  int SegIndex() const { return segIndex; }

 private:
  int segIndex = 0;
};

// ---- hanging units

class Acd_InsertCmpAccessKakuDuctHag : public Acd_InsertCmpAccess {
 public:
  using Acd_InsertCmpAccess::Acd_InsertCmpAccess;
  bool CanFinishWithoutPoint() const override { return true; }
  bool GetInsertPos(const tagRPT& pick, Acd_InsertPosList& positions) override;
  // 0 one point, 1 two, 2 three (also any count not offered) of "ハゴイタ".
  int GetPattern() const;
  double GetHanare() const;
  bool PosOne(Acd_InsertPosList& positions) const;
  bool PosTwo(Acd_InsertPosList& positions) const;
  bool PosThree(Acd_InsertPosList& positions) const;

 private:
  double Angle() const;
};

class Acd_InsertCmpAccessKakuDuctDump : public Acd_InsertCmpAccess {
 public:
  using Acd_InsertCmpAccess::Acd_InsertCmpAccess;
  bool CanFinishWithoutPoint() const override { return true; }
  bool GetInsertPos(const tagRPT& pick, Acd_InsertPosList& positions) override;
  virtual bool IsFourPoint(const ZGB_CShoki* shoki) const;
  virtual double GetHanare(const ZGB_CShoki* shoki) const;
  virtual double GetTsuriPos(const ZGB_CShoki* shoki) const;
  bool PosTwo(Acd_InsertPosList& positions, const ZGB_CShoki* shoki) const;
  bool PosFour(Acd_InsertPosList& positions, const ZGB_CShoki* shoki) const;

 protected:
  // The hanging block the unit reads.
  virtual const ZGB_CInsertHang* Hang(const ZGB_CShoki* shoki) const;
  virtual bool Round() const { return false; }
};

class Acd_InsertCmpAccessKakuDuctVAV_CAV : public Acd_InsertCmpAccessKakuDuctDump {
 public:
  using Acd_InsertCmpAccessKakuDuctDump::Acd_InsertCmpAccessKakuDuctDump;

 protected:
  const ZGB_CInsertHang* Hang(const ZGB_CShoki* shoki) const override;
};

class Acd_InsertCmpAccessMaruDuctDump : public Acd_InsertCmpAccessKakuDuctDump {
 public:
  using Acd_InsertCmpAccessKakuDuctDump::Acd_InsertCmpAccessKakuDuctDump;

 protected:
  bool Round() const override { return true; }
};

class Acd_InsertCmpAccessMaruDuctVAV_CAV : public Acd_InsertCmpAccessMaruDuctDump {
 public:
  Acd_InsertCmpAccessMaruDuctVAV_CAV(B_FigNode* node, Acd_InsertCtrlBase* owner)
      : Acd_InsertCmpAccessMaruDuctDump(node, owner), rect(node, owner) {}
  bool IsFourPoint(const ZGB_CShoki* shoki) const override { return rect.IsFourPoint(shoki); }
  double GetHanare(const ZGB_CShoki* shoki) const override { return rect.GetHanare(shoki); }
  double GetTsuriPos(const ZGB_CShoki* shoki) const override { return rect.GetTsuriPos(shoki); }

 private:
  Acd_InsertCmpAccessKakuDuctVAV_CAV rect;
};

// ---- part figures: equipment and air-outlet boxes

class Acd_InsertCmpAccessShiftCtrl : public Acd_InsertCmpAccess {
 public:
  using Acd_InsertCmpAccess::Acd_InsertCmpAccess;
  ~Acd_InsertCmpAccessShiftCtrl() override = 0;
  int16_t GetPointPrompt() const override { return 17535; }
  bool CanCycle() const override { return true; }
  bool CanFinishWithoutPoint() const override { return true; }
  void Cycle() override { ++cycleCount; }

 protected:
  int cycleCount = 0;
};

class Acd_InsertCmpAccessCmpBase : public Acd_InsertCmpAccessShiftCtrl {
 public:
  using Acd_InsertCmpAccessShiftCtrl::Acd_InsertCmpAccessShiftCtrl;
  ~Acd_InsertCmpAccessCmpBase() override = 0;
  // The layer "機器基準線" of the component's product: its forms do not widen the rectangle.
  void GetSkipLayers(std::vector<int32_t>& layers) const override;
  virtual bool GetPatternPos(const tagACD_InsertPos& centre, const tagRAREA& r, Acd_InsertPosList& positions);
  // The reading angle of the component's base edge (0 without a base polygon).
  double GetBaseAngle() const;
  // The component's base polygon (its x axis from point 0 to point 1) and its drawn forms.
  bool GetBasePolygon(B_CListForm& forms, tagRPT& o, tagRPT& x) const;
  // The positions of the pattern laid out on the component's rectangle, turned with it.
  bool GetEquipPos(Acd_InsertPosList& positions);
};

class Acd_InsertCmpAccessKiki : public Acd_InsertCmpAccessCmpBase {
 public:
  using Acd_InsertCmpAccessCmpBase::Acd_InsertCmpAccessCmpBase;
  bool GetInsertPos(const tagRPT&, Acd_InsertPosList& positions) override { return GetEquipPos(positions); }
  bool GetPatternPos(const tagACD_InsertPos& centre, const tagRAREA& r, Acd_InsertPosList& positions) override;
  bool IsTwoPoint() const;
  double GetTsuriPosX() const;
  double GetTsuriPosY() const;
  bool PosKikiTwo(const tagRAREA& r, Acd_InsertPosList& positions) const;
  bool PosKikiFour(const tagRAREA& r, Acd_InsertPosList& positions) const;
};

class Acd_InsertCmpAccessTanemoBox : public Acd_InsertCmpAccessCmpBase {
 public:
  using Acd_InsertCmpAccessCmpBase::Acd_InsertCmpAccessCmpBase;
  void SetPrevCmp(B_FigNode* prev) override { prevCmp = prev; }
  bool GetInsertPos(const tagRPT& pick, Acd_InsertPosList& positions) override;
  bool GetPatternPos(const tagACD_InsertPos& centre, const tagRAREA& r, Acd_InsertPosList& positions) override;
  // 0 one point, 1 two, 2 three (also any count not offered), 3 four.
  virtual int GetPattern() const;
  virtual double GetTsuriPos() const;
  virtual double GetHanare() const;
  // The side of the box at which the preceding component joins, in the box's frame.
  void FindJoinSide(const tagRPT& o, double turn);
  unsigned JoinSide() const { return joinSide; }
  bool PosBoxOne(const tagRAREA& r, Acd_InsertPosList& positions) const;
  bool PosBoxTwo(const tagRAREA& r, Acd_InsertPosList& positions) const;
  bool PosBoxThree(const tagRAREA& r, Acd_InsertPosList& positions) const;
  bool PosBoxFour(const tagRAREA& r, Acd_InsertPosList& positions) const;

 protected:
  B_FigNode* prevCmp = nullptr;
  unsigned joinSide = 0;
  const ZGB_CInsertHang* BoxHang() const;
  virtual int HangIndex() const;
  // The pair of positions across the box below and above it (true) or at its sides.
  bool Across() const;
};

class Acd_InsertCmpAccessTanemoBoxLine : public Acd_InsertCmpAccessTanemoBox {
 public:
  using Acd_InsertCmpAccessTanemoBox::Acd_InsertCmpAccessTanemoBox;
  int16_t GetPointPrompt() const override { return 17534; }
  bool GetPatternPos(const tagACD_InsertPos& centre, const tagRAREA& r, Acd_InsertPosList& positions) override;
  // 0 two points, 1 four (also any count not offered), 2 six, 3 eight.
  int GetPattern() const override;
  bool PosLineTwo(const tagRAREA& r, Acd_InsertPosList& positions) const;
  bool PosLineFour(const tagRAREA& r, Acd_InsertPosList& positions) const;
  bool PosLineSix(const tagRAREA& r, Acd_InsertPosList& positions) const;
  bool PosLineEight(const tagRAREA& r, Acd_InsertPosList& positions) const;

 protected:
  int HangIndex() const override;
};

// The access object of a component, by its kind; null for a figure the command does not serve.
// The caller owns it.
Acd_InsertCmpAccess* acdInsertAccessCreate(B_FigNode* node, Acd_InsertCtrlBase* owner);

// The reading angles of the hanging units' symbols: the ハゴイタ part along its axis from point 2
// to point 3, a rectangular damper or VAV/CAV unit from point 0 to point 1, a round one from
// point 1 to point 2 (the unit's points as the position rules name them).
double acdInsertHagAngle(B_FigNode* node);
double acdInsertKakuDumpAngle(B_FigNode* node);
double acdInsertMaruDumpAngle(B_FigNode* node);
// The unit's four points as the rules name them, from the two ends of its axis (end 0 first): the
// rectangular damper is measured from point 1 towards point 0 and from point 3 towards point 2,
// the round one between points 1 and 2, the ハゴイタ part's axis runs from point 2 to point 3.
bool acdInsertUnitPoints(B_FigNode* node, tagRPT p[4]);
// A segment upright in plan: both ends at one plan point, at different heights.
bool acdInsertIsPlumbSeg(const tagRPT3& a, const tagRPT3& b);
