// The component display of the command library (acl_compdisp.h).
#include "acl_compdisp.h"

#include <cmath>

#include "figstore.h"
#include "forms.h"
#include "member_msgs.h"
#include "zco_tanemo.h"

namespace {

// A point of the loaded part (in its own drawing) carried to the place: turned about the point
// the part is held by and moved there, as the outline is.
tagRPT3 placed(const tagRPT& at, double angle, const tagRPT& base, const tagRPT3& p) {
  const double a = angle * M_PI / 180.0, c = std::cos(a), s = std::sin(a);
  const double dx = p.x - base.x, dy = p.y - base.y;
  return {at.x + c * dx - s * dy, at.y + s * dx + c * dy, p.z};
}

}  // namespace

ACL_CCompDisp::~ACL_CCompDisp() { TempFigDelete(); }

int ACL_CCompDisp::TempFigSetUp2(BGB_CSheet* sheet, const tagRPT& at, double angle) {
  TempFigDelete();
  if (!TempFigSetUp(sheet, at, angle)) return 0;
  B_FigNode* part = GetPartNode();
  ZFG_PortListReply reply;
  if (!part || bobjSend(part, ZFG_MSG_PORT_LIST, &reply) != 0 || reply.ports.GetSize() == 0) return 1;
  B_CListForm list;
  const tagRPT base = GetBasePt();
  for (uint32_t i = 0; i < reply.ports.GetSize(); ++i) {
    const ZFG_PortEntry& e = reply.ports[i];
    B_CFormVctPt f;
    f.SetDefault(56);
    f.Add(placed(at, angle, base, e.body));
    f.Add(placed(at, angle, base, e.point));
    list.Entry(f);
  }
  BDP_CTempInf info;
  m_portTemp = intptr_t(bdspTempFig(sheet->zum ? sheet->zum->zid : 0, &info, &list, 0));
  if (m_portTemp == 1) m_portTemp = 0;
  return 1;
}

void ACL_CCompDisp::TempFigDelete() {
  ZCO_CCompDisp::TempFigDelete();
  if (m_portTemp != 0) {
    BDP_HTEMP h = BDP_HTEMP(m_portTemp);
    bdspTempDel(&h);
  }
  m_portTemp = 0;
}

int ACL_CCompDisp::CreateSyoonFig(B_FigNode* part, BGB_CSheet* sheet, const tagRPT& position, double,
                                  B_CListForm* list) {
  ZCO_TanemoQuery q;
  if (!part || !list || bfigIsAlive(part) != 1 || bobjSend(part, ZCO_MSG_TANEMO_GET, &q) != 0) return 0;
  if (q.rec.box != 1 || q.rec.soundLined != 1) return 0;
  // The plan box as the part draws it here (turned and placed by the caller's transform).
  B_CListForm outline;
  ZCO_DrawFormsRec r;
  r.sheet = sheet;
  r.position = position;
  r.forms = &outline;
  if (bobjSend(part, ZCO_MSG_DRAW_FORMS, &r) != 0 || !outline.GetFirstNode()) return 0;
  const B_CFormVctPt* box = outline.GetFirstNode()->form;
  if (!box || box->GetNum() < 4) return 0;
  for (uint32_t k = 0; k < 2; ++k) {
    B_CFormVctPt d;
    d.SetDefault(16);
    d.Add(box->GetPt(k));
    d.Add(box->GetPt(k + 2));
    list->Entry(d);
  }
  return 2;
}
