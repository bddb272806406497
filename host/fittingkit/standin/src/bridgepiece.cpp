// The bridging piece creation (zfg_bridgepiece.h): a straight of the record's family between its
// points, made after the model member's input (usage, system kind, representation) in the sizes
// of the record's first port block.
#include "zfg_bridgepiece.h"

#include <cstring>
#include <string>

#include "bzicreate.h"
#include "codekit.h"
#include "figstore.h"
#include "figstore_internal.h"
#include "forms.h"
#include "partengine.h"
#include "partengine_internal.h"
#include "partindex_internal.h"
#include "zbzi.h"

namespace {

using namespace hs::fit;

// The straight code of a family: ducts and twin tubes by their one straight, pipes by the pipe
// family of the model's usage.
std::string straightCode(int32_t family, B_FigNode* model, const PartState& tpl) {
  switch (family) {
    case ZFG_BRIDGE_RECT: return "DDCTD01STT";
    case ZFG_BRIDGE_ROUND: return "DSPID01STT";
    case ZFG_BRIDGE_TWIN: return "JREIR01STT";
    case ZFG_BRIDGE_PIPE:
    case ZFG_BRIDGE_SHEATH: {
      const ZGB_CShoki* shoki = Z_CBzi(model, 1).GetShoki();
      const int16_t usage = tpl.in.usage;
      if (!shoki || usage < 0 || usage >= ZGB_PIPE_YOTO_COUNT) return std::string();
      const char* f = shoki->pipeYoto[usage].pipeFamily;
      const std::string fam(f, strnlen(f, 4));
      return fam.empty() ? std::string() : "PIPE" + fam;
    }
    default: return std::string();
  }
}

B_FigNode* createBridge(BGB_CSheet* sheet, uint32_t kind, uint32_t, void* data, int) {
  auto* rec = static_cast<tagZFG_PieceCreateRec*>(data);
  if (!sheet || !rec || !rec->model || bfigIsAlive(rec->model) != 1 || !rec->form || rec->form->GetNum() < 2)
    return nullptr;
  const PartState* tpl = partOf(rec->model);
  if (!tpl) return nullptr;
  const std::string code = straightCode(rec->family, rec->model, *tpl);
  if (code.empty() || !hs::parts::lookup(code, nullptr)) return nullptr;
  const tagRPT3 s = rec->form->GetPt(0), e = rec->form->GetPt(1);
  const tagRPT3 d{e.x - s.x, e.y - s.y, e.z - s.z};
  if (d.Length() < kJoinTolerance) return nullptr;
  // Made through the creation record, as any new member is: the model's usage and system kind,
  // its representation and the usage's look.
  tagACD_BziAttrRec attr{};
  tagACD_BziCreateParm parm{};
  parm.unsetMarker = 255;
  std::strncpy(parm.code, code.c_str(), sizeof(parm.code) - 1);
  parm.segCount = 1;
  parm.start = s;
  parm.pts[0] = e;
  parm.pts[1] = rec->form->GetNum() >= 3 ? rec->form->GetPt(2) : tagRPT3{s.x, s.y, s.z + 1};
  parm.drawStyle = tpl->in.drawStyle;
  parm.attr = &attr;
  parm.sheet = sheet;
  parm.zum = bfigGetNodeZum(rec->model);
  parm.shoki = Z_CBzi(rec->model, 1).GetShoki();
  attr.sysKind = tpl->in.sysKind;
  if (attr.sysKind < 6) attr.usage[attr.sysKind] = tpl->in.usage;
  attr.levelRef = tpl->in.levelRef;
  const tagZFG_PieceCreatePort& p = rec->ports[0];
  for (int k = 0; k < 4; ++k) {
    attr.wh[k][0] = static_cast<uint16_t>(p.size1);
    attr.wh[k][1] = static_cast<uint16_t>(p.size2);
    attr.dia[k] = static_cast<uint16_t>(p.size1);
    attr.refr1[k] = p.real1;
    attr.refr2[k] = p.real2;
  }
  for (uint16_t& n : attr.pipe) n = static_cast<uint16_t>(p.size1);
  const uint32_t k = kind & 0xFFFF;
  const bool member = k == FIG_KIND_MEMBER || k == FIG_KIND_MEMBER_600 || k == FIG_KIND_MEMBER_480;
  B_FigNode* node = bobjCreate(sheet, member ? kind : rec->model->kind, 6, &parm, 1);
  if (node && node->data) {
    const FigData* t = rec->model->data;
    node->data->layer = t->layer;
  }
  return node;
}

const bool g_registered = [] {
  hs::fig::registerCreate(ZFG_CREATE_BRIDGE_PIECE, createBridge);
  return true;
}();

}  // namespace
