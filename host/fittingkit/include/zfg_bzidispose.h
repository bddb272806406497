// The two lower layers of the part engine's creators. ZFG_CBziDrawBase keeps the figure kind a
// creator makes, the sheet it works on and that sheet's drawing's initial settings.
// ZFG_CBziDispose adds what a part is laid from and what the engine answered: the position
// points (the part's input points, as a creation record holds them: the start, then the points
// after it), the line kind it is drawn in, its creation record, the points of the outline last
// prepared and the part last made.
#pragma once
#include <cstdint>
#include <vector>

#include "bzicreate.h"
#include "figstore.h"
#include "forms.h"

class ZGB_CShoki;

class ZFG_CBziDrawBase {
 public:
  ZFG_CBziDrawBase(uint32_t kind, BGB_CSheet* sheet, ZGB_CShoki* shoki)
      : m_kind(kind), m_sheet(sheet), m_shoki(shoki) {}
  virtual ~ZFG_CBziDrawBase() = default;
  ZFG_CBziDrawBase(const ZFG_CBziDrawBase&) = delete;
  ZFG_CBziDrawBase& operator=(const ZFG_CBziDrawBase&) = delete;

  // The sheet worked on, and its drawing's initial settings with it (none without a sheet).
  void SetSheet(BGB_CSheet* sheet);
  // The sheet of the host's current drawing window (its first sheet open to editing): 1, or 0
  // when no drawing is current (the sheet kept as it was).
  int SetCurSheet();
  // The initial settings of the sheet's drawing: 1, or 0 without a sheet.
  int SetCurShoki();
  BGB_CSheet* GetSheet() const { return m_sheet; }
  ZGB_CShoki* GetShoki() const { return m_shoki; }
  uint32_t GetKind() const { return m_kind; }

 protected:
  uint32_t m_kind;
  BGB_CSheet* m_sheet;
  ZGB_CShoki* m_shoki;
};

class ZFG_CBziDispose : public ZFG_CBziDrawBase {
 public:
  ZFG_CBziDispose(uint32_t kind, BGB_CSheet* sheet, ZGB_CShoki* shoki);

  // Position point i (the origin for a point not held).
  tagRPT3 PosPt(int i) const;
  // Sets position point i; i may be the count (the point is added). 0 for an index beyond it.
  int SetPosPt(int i, const tagRPT3& p);
  // The points of a list replace the position points; 1.
  int SetPosPt(const B_CFormVctPt& list);
  // Forgets the position points; with `outline` 1 the outline last prepared goes too.
  void ClearPosPt(int outline);
  // The number of position points, and a new count (points added are the origin; `growth` is
  // the list's growth step, kept for the callers).
  int GetPosNum() const { return static_cast<int>(m_posPt.size()); }
  int SetPosNum(int count, int growth);
  // The position points as a whole.
  const std::vector<tagRPT3>& PosPts() const { return m_posPt; }

  // The line kind the part is drawn in (1 single line, 2 double line).
  uint8_t GetTansen() const { return m_tansen; }
  void SetTansen(uint8_t kind) { m_tansen = kind; }
  // The creation record of the part (the record a preparation or creation is made from).
  tagACD_BziCreateParm* GetBziCreateParm() { return &m_parm; }
  const tagACD_BziCreateParm* GetBziCreateParm() const { return &m_parm; }

  // Point i of the outline last prepared, as the engine answered it (the origin when it has
  // no such point).
  tagRPT3 GetPt(int i) const;
  int GetPtNum() const { return static_cast<int>(m_prepared.size()); }
  // Run vector i of the outline last prepared: from the part's origin (its first point) to its
  // end i + 1 (a tee's run ends are its ends 0 and 1). 1 given, 0 when it has no such end.
  int GetVect(int i, tagRVCT3* out) const;
  // End i of the part last made (its port i, in port order); the origin when no part was made or
  // it has no such end.
  tagRPT3 Pt(int i) const;
  B_FigNode* LastMade() const { return m_made; }

 protected:
  std::vector<tagRPT3> m_posPt;
  uint8_t m_tansen = 1;
  tagACD_BziCreateParm m_parm{};
  std::vector<tagRPT3> m_prepared;
  B_FigNode* m_made = nullptr;
};
