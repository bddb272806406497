// The part composers of the route editors: a bend laid at a corner of a polyline between its two
// neighbouring points, and a straight piece laid between two points, each outlined (a preview,
// nothing created) or made, with the attribute record and initial settings the caller hands over.
// After each piece the composer tells where the piece's ends came to lie, so that the caller lays
// the next piece from there.
#pragma once
#include <cstdint>

#include "bzicreate.h"
#include "geomtypes.h"
#include "zfg_reibai.h"

// A bend: its corner, the side towards the next point of the route and the side towards the
// previous one. Its in point is the end on the next side, its out point the end on the previous
// side (a bend answers its ends in that order of its ports: previous side first).
class ZFG_CBziBentCompose : public ZFG_CBziCreateNormal {
 public:
  ZFG_CBziBentCompose();
  // Forgets the sheet, the attribute record, the settings and the points of the last piece.
  void Init();
  // The attribute record and initial settings the pieces are made with (both borrowed).
  void SetSupply(tagACD_BziAttrRec* attr, ZGB_CShoki* shoki);
  // Outlines the bend of the part code at the corner: 0 when the outline was made (its figures
  // then by GetFig), non-zero when the engine cannot make it. `display` 1 single line, 2 double.
  int PreBziCreate(const char* code, const tagRPT3& corner, const tagRPT3& nextSide, const tagRPT3& previousSide,
                   uint8_t display);
  // Makes the bend: the member made, none when it cannot be made.
  B_FigNode* BziCreate(const char* code, const tagRPT3& corner, const tagRPT3& nextSide,
                       const tagRPT3& previousSide, uint8_t display);
  // The corner, the in and the out point of the last bend outlined or made (the origin when none).
  tagRPT3 GetCntPt() const { return m_cnt; }
  tagRPT3 GetInPt() const { return m_in; }
  tagRPT3 GetOutPt() const { return m_out; }

 protected:
  // The creation record of a piece on the points given (start, then the axis points).
  tagACD_BziCreateParm* record(const char* code, const tagRPT3& start, const tagRPT3& p1, const tagRPT3& p2,
                               uint8_t segCount, uint8_t display);
  tagACD_BziAttrRec* m_attr = nullptr;
  tagRPT3 m_cnt{}, m_in{}, m_out{};
};

// A straight piece from one point to another. Its in point is the end at `from`, its out point
// the end at `to`, as the engine laid them.
class ZFG_CBziChknCompose : public ZFG_CBziBentCompose {
 public:
  // Outlines the straight: 0 when the outline was made.
  int PreBziCreate(const char* code, const tagRPT3& from, const tagRPT3& to, int reserved, uint8_t display);
  // Makes it: the member made, none when it cannot be made. `marker` is the creation record's
  // unset marker (255 for a new part).
  B_FigNode* BziCreate(const char* code, const tagRPT3& from, const tagRPT3& to, int reserved, uint8_t display,
                       uint8_t marker);
};
