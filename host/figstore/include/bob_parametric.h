// The parameter of the host's parametric moves (figure messages 28, 0x57547 and 0xC000002A):
// the regions whose points go with the move and a list for what the move would give. Which
// point goes where is the record's own: by default a point inside one of the regions goes by the
// current planar transform (geomkit's lmtrans... matrix) and the others stay; a command may
// derive its own rule (CheckPt, TransPt).
#pragma once
#include <cstdint>

#include "bform.h"
#include "forms.h"
#include "geomkit.h"
#include "mfc/afxcoll.h"

enum : uint32_t {
  BOB_MSG_PARAMETRIC_MOVE = 28u,
  BOB_MSG_PARAMETRIC_MOVE_LEVEL = 0x57547u,   // the move keeping the end levels of what follows
  BOB_MSG_PARAMETRIC_PREVIEW = 0xC000002Au,
};

class BOB_CParametrParm {
 public:
  BOB_CParametrParm(CArray<B_CEntRegion>* regions, B_CListForm* outline) : m_regions(regions), m_outline(outline) {}
  virtual ~BOB_CParametrParm() = default;
  CArray<B_CEntRegion>* GetRegions() const { return m_regions; }
  B_CListForm* GetOutline() const { return m_outline; }
  // 1 when the point goes with the move.
  virtual int CheckPt(const tagRPT& p) const {
    if (!m_regions) return 0;
    for (INT_PTR i = 0; i < m_regions->GetSize(); ++i)
      if (m_regions->GetAt(i).GetNum() > 0 && m_regions->GetAt(i).IsInternal(p)) return 1;
    return 0;
  }
  // Where the point goes into *out; 1 when it moves, 0 when it stays (out then equals p).
  virtual int TransPt(const tagRPT& p, tagRPT* out) const {
    *out = p;
    if (!CheckPt(p)) return 0;
    const tagRMATX m = lmtransGet();
    lfigMatxPt(&m, &p, out);
    return out->Distance(p) > 1e-9 ? 1 : 0;
  }

 private:
  CArray<B_CEntRegion>* m_regions;
  B_CListForm* m_outline;
};
