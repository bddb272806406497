// The creators' lower layers (zfg_bzidispose.h): the sheet and initial settings a creator works
// with, the position points a part is laid from and the points the engine answered.
#include "zfg_bzidispose.h"

#include "codekit.h"
#include "framekit.h"
#include "figstore_internal.h"

// Holds what a part creator works from: the sheet with its settings, the position points to lay
// the part from, the points prepared by the engine, and the part made. SetCurSheet picks the first
// sheet being edited, or else the first sheet, but leaves the settings alone, so SetCurShoki has
// to follow it. Point getters answer a zero point for an index out of range.
void ZFG_CBziDrawBase::SetSheet(BGB_CSheet* sheet) {
  m_sheet = sheet;
  m_shoki = sheet && sheet->zum ? ZGB_sCSys.GetShoki(sheet->zum) : nullptr;
}

int ZFG_CBziDrawBase::SetCurSheet() {
  BGB_CZum* zum = bgbZidToPtr(BGB_sCSys.curZid);
  if (!zum) return 0;
  BGB_CSheet* s = zum->firstSheet;
  while (s && !s->IsNowEditOn()) s = s->next;
  if (!s) s = zum->firstSheet;
  if (!s) return 0;
  m_sheet = s;
  return 1;
}

int ZFG_CBziDrawBase::SetCurShoki() {
  if (!m_sheet || !m_sheet->zum) return 0;
  m_shoki = ZGB_sCSys.GetShoki(m_sheet->zum);
  return m_shoki ? 1 : 0;
}

ZFG_CBziDispose::ZFG_CBziDispose(uint32_t kind, BGB_CSheet* sheet, ZGB_CShoki* shoki)
    : ZFG_CBziDrawBase(kind, sheet, shoki) {
  m_posPt.reserve(3);
}

tagRPT3 ZFG_CBziDispose::PosPt(int i) const {
  return i >= 0 && i < GetPosNum() ? m_posPt[static_cast<size_t>(i)] : tagRPT3{};
}

// An index equal to the count appends: with two points held, 2 adds a third and 3 is refused, so
// no gaps arise.
int ZFG_CBziDispose::SetPosPt(int i, const tagRPT3& p) {
  if (i < 0 || i > GetPosNum()) return 0;
  if (i == GetPosNum()) m_posPt.push_back(p);
  else m_posPt[static_cast<size_t>(i)] = p;
  return 1;
}

int ZFG_CBziDispose::SetPosPt(const B_CFormVctPt& list) {
  m_posPt = list.Points();
  return 1;
}

void ZFG_CBziDispose::ClearPosPt(int outline) {
  m_posPt.clear();
  if (outline == 1) m_prepared.clear();
}

int ZFG_CBziDispose::SetPosNum(int count, int) {
  if (count < 0) return 0;
  m_posPt.resize(static_cast<size_t>(count), tagRPT3{});
  return 1;
}

tagRPT3 ZFG_CBziDispose::GetPt(int i) const {
  return i >= 0 && i < GetPtNum() ? m_prepared[static_cast<size_t>(i)] : tagRPT3{};
}

// Each vector starts at prepared point 0: i = 1 gives point 0 to point 2.
int ZFG_CBziDispose::GetVect(int i, tagRVCT3* out) const {
  if (i < 0 || i + 1 >= GetPtNum()) return 0;
  if (out) *out = tagRVCT3{m_prepared[0], m_prepared[static_cast<size_t>(i) + 1]};
  return 1;
}

// Reads the port positions of the made part, not the prepared points, so it answers zero points
// until a live part exists.
tagRPT3 ZFG_CBziDispose::Pt(int i) const {
  if (!m_made || bfigIsAlive(m_made) != 1 || !m_made->data || i < 0) return tagRPT3{};
  const auto& ports = m_made->data->ports;
  return static_cast<size_t>(i) < ports.size() ? ports[static_cast<size_t>(i)].pos : tagRPT3{};
}
