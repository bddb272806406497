// The bend and straight composers of the route editors (zfg_compose.h).
#include "zfg_compose.h"

#include <cstring>

#include "figstore.h"

// Lays a bend or a straight through the normal creator and keeps its centre, in and out points for
// the caller. A sheet and an attribute record must be set first, or both steps refuse.
// PreBziCreate takes the points from the engine's answer without keeping a part, while BziCreate
// makes the part and reads its ports. Both clear the three points before anything else, so a
// failed call leaves them zero.
ZFG_CBziBentCompose::ZFG_CBziBentCompose() : ZFG_CBziCreateNormal(FIG_KIND_MEMBER, nullptr, nullptr, nullptr) {}

void ZFG_CBziBentCompose::Init() {
  m_sheet = nullptr;
  m_shoki = nullptr;
  m_attr = nullptr;
  m_made = nullptr;
  m_prepared.clear();
  m_cnt = m_in = m_out = {};
}

// A null attr clears the one held, while a null shoki keeps the settings already there.
void ZFG_CBziBentCompose::SetSupply(tagACD_BziAttrRec* attr, ZGB_CShoki* shoki) {
  m_attr = attr;
  if (shoki) m_shoki = shoki;
}

// Refills the one record held by the composer, so the returned pointer is good only until the next
// call. The record is zeroed first, which also ends a code that strncpy cuts at the field's size
// less one.
tagACD_BziCreateParm* ZFG_CBziBentCompose::record(const char* code, const tagRPT3& start, const tagRPT3& p1,
                                                  const tagRPT3& p2, uint8_t segCount, uint8_t display) {
  m_parm = tagACD_BziCreateParm{};
  std::strncpy(m_parm.code, code ? code : "", sizeof m_parm.code - 1);
  m_parm.start = start;
  m_parm.pts[0] = p1;
  m_parm.pts[1] = p2;
  m_parm.segCount = segCount;
  m_parm.attr = m_attr;
  m_parm.sheet = m_sheet;
  m_parm.zum = m_sheet ? m_sheet->zum : nullptr;
  m_parm.shoki = m_shoki;
  m_parm.drawStyle = display;
  m_parm.unsetMarker = 255;
  return &m_parm;
}

int ZFG_CBziBentCompose::PreBziCreate(const char* code, const tagRPT3& corner, const tagRPT3& nextSide,
                                      const tagRPT3& previousSide, uint8_t display) {
  m_cnt = m_in = m_out = {};
  if (!m_sheet || !m_attr) return FIG_MSG_REFUSED;
  const int r = ZFG_CBziCreateNormal::PreBziCreate(record(code, corner, previousSide, nextSide, 1, display));
  // The engine answers the corner, then the end on the previous side and the one on the next.
  if (r != 0 || GetPtNum() < 3) return FIG_MSG_REFUSED;
  m_cnt = GetPt(0);
  // The previous side was passed as the first point after the corner, so answer 1 belongs to it
  // and becomes the out point; the next side becomes the in point.
  m_out = GetPt(1);
  m_in = GetPt(2);
  return 0;
}

B_FigNode* ZFG_CBziBentCompose::BziCreate(const char* code, const tagRPT3& corner, const tagRPT3& nextSide,
                                          const tagRPT3& previousSide, uint8_t display) {
  m_cnt = m_in = m_out = {};
  if (!m_sheet || !m_attr) return nullptr;
  B_FigNode* made = ZFG_CBziCreateNormal::BziCreate(record(code, corner, previousSide, nextSide, 1, display));
  if (!made || bfigIsAlive(made) != 1) return nullptr;
  m_cnt = corner;
  m_out = Pt(0);
  m_in = Pt(1);
  return made;
}

int ZFG_CBziChknCompose::PreBziCreate(const char* code, const tagRPT3& from, const tagRPT3& to, int,
                                      uint8_t display) {
  m_cnt = m_in = m_out = {};
  if (!m_sheet || !m_attr) return FIG_MSG_REFUSED;
  // The second point handed to the engine lies one unit above the start, as a straight has no
  // second side to give.
  const tagRPT3 up{from.x, from.y, from.z + 1};
  if (ZFG_CBziCreateNormal::PreBziCreate(record(code, from, to, up, 1, display)) != 0) return FIG_MSG_REFUSED;
  // A straight may answer its ends after its origin; else it lies on the points given.
  m_in = GetPtNum() > 2 ? GetPt(1) : from;
  m_out = GetPtNum() > 2 ? GetPt(2) : to;
  m_cnt = m_in;
  return 0;
}

B_FigNode* ZFG_CBziChknCompose::BziCreate(const char* code, const tagRPT3& from, const tagRPT3& to, int,
                                          uint8_t display, uint8_t marker) {
  m_cnt = m_in = m_out = {};
  if (!m_sheet || !m_attr) return nullptr;
  const tagRPT3 up{from.x, from.y, from.z + 1};
  tagACD_BziCreateParm* parm = record(code, from, to, up, 1, display);
  // Set after record(), which puts 255 here on each call.
  parm->unsetMarker = marker;
  B_FigNode* made = ZFG_CBziCreateNormal::BziCreate(parm);
  if (!made || bfigIsAlive(made) != 1) return nullptr;
  m_in = Pt(0);
  m_out = Pt(1);
  m_cnt = m_in;
  return made;
}
