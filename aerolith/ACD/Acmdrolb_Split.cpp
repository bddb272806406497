// Route library: the standard-length pieces of a straight run, as the part engine cuts them.
#include <cmath>
#include <cstring>
#include <vector>

#include "ACC_RecInit.h"
#include "Acmdrolb.h"
#include "bziattr.h"
#include "bzicreate.h"
#include "codekit.h"
#include "corekit.h"
#include "figstore.h"
#include "forms.h"
#include "member_msgs.h"
#include "partengine.h"
#include "ventui.h"
#include "zbzi.h"

static LDE_CSourceInfo s_srcInfo(".\\ACD\\Acmdrolb_Split");

namespace {

// More pieces than this along one span means the engine's answer cannot be meant: the rest is
// laid as one piece.
constexpr size_t kMaxPieces = 100000;

double dist(const tagRPT3& a, const tagRPT3& b) { return lfig3dLengPtPt(&a, &b); }

// The piece the engine would make along the parameter's span: its two ends; false when the
// engine cannot work it out.
bool askPiece(uint32_t kind, tagACD_BziCreateParm* parm, B_CListForm* table,
              tagRPT3* e1, tagRPT3* e2) {
  ZFG_PreBziQuery q;
  q.parm = parm;
  q.figTable = table;
  int r = bobjSendStatic(kind, parm->sheet, ZFG_MSG_PRE_BZI, &q);
  int32_t n = zfigPrePointCount(&q.points);
  bool ok = r == 0 && n >= 2;
  if (ok) {
    // Point 0 is the origin, point k end k; a piece with one listed end measures from its origin.
    *e1 = *zfigPrePoint(&q.points, n >= 3 ? 1 : 0);
    *e2 = *zfigPrePoint(&q.points, n >= 3 ? 2 : 1);
  }
  zfigPrePointsFree(&q.points);
  return ok;
}

// A length in the sheet's terms: a sheet with a scale of its own scales it by the drawing's
// scale factor and its own scale.
double converted(const BGB_CSheet* sheet, double len) {
  if (!sheet || !(sheet->flagA && sheet->flagB)) return len;
  double drawing = sheet->zum ? sheet->zum->scale1 : 1.0;
  return len * drawing * sheet->own1;
}

void append(B_CAEAR<double>* out, const BGB_CSheet* sheet, double len) {
  double v = converted(sheet, len);
  out->Add(v);
}

}  // namespace

int acmdRouteSplitStandardLengths(tagACD_BziCreateParm parm, B_CAEAR<double>* out, uint32_t figKind) {
  out->RemoveAll();
  for (char* c = parm.code; *c && c < parm.code + sizeof(parm.code); ++c)
    if (*c >= 'a' && *c <= 'z') *c = static_cast<char>(*c - 'a' + 'A');
  parm.unsetMarker = 1;
  uint32_t kind = figKind == FIG_KIND_MEMBER_600 ? FIG_KIND_MEMBER_600 : FIG_KIND_MEMBER;
  B_CListForm table;   // the part's figures, freed with the list
  tagRPT3 e1, e2;
  double span = dist(parm.start, parm.pts[0]);
  if (askPiece(kind, &parm, &table, &e1, &e2)) {
    double piece = dist(e1, e2);
    while (lfigCmpr1D(piece, span) < 0) {
      // A piece that does not reach past its start would never fill the span: the rest is laid
      // as one piece.
      if (lfigCmpr0D(piece) == 0 || out->GetSize() >= kMaxPieces) {
        ldbgSetErr(s_srcInfo.base() | 1);
        break;
      }
      parm.start = e2;
      append(out, parm.sheet, piece);
      if (!askPiece(kind, &parm, &table, &e1, &e2)) break;
      span = dist(parm.start, parm.pts[0]);
      piece = dist(e1, e2);
    }
    span = dist(parm.start, parm.pts[0]);
  }
  append(out, parm.sheet, span);
  return 1;
}

int acmdRouteSplitMemberLengths(B_FigNode* node, tagRVCT3 line, B_CAEAR<double>* out) {
  tagACD_BziCreateParm parm;
  accInitSettingsParm(&parm);
  tagACD_BziAttrRec attr;
  accBziAttrRecInit(&attr);
  accCopyAgbSettings(reinterpret_cast<AGB_CSettingsBlock*>(&attr), &AGB_sCSys.block);
  BGB_CZum* zum = bfigGetNodeZum(node);
  uint32_t kind = bfigHandleID(node);
  parm.shoki = ZGB_sCSys.GetShoki(zum);
  ZGB_CZZumGblPair* zone = ZGB_sCSys.GetZZumGbl(zum, 0);
  ZGB_CZZumGbl* entry = zone ? (kind == FIG_KIND_MEMBER_600 ? zone->second : zone->first) : nullptr;
  parm.productBlock = entry ? reinterpret_cast<uint8_t*>(entry) + 520 : nullptr;
  parm.attr = &attr;
  char code[16] = {};
  zfigBziGetBziCode(node, code);
  std::memcpy(parm.code, code, sizeof(parm.code) - 1);   // at most 12 characters, then the end
  parm.code[sizeof(parm.code) - 1] = 0;
  parm.start = line.s;
  parm.pts[0] = line.e;
  parm.segCount = 2;
  parm.flag552 = 0;
  parm.drawStyle = Z_CBzi(node, 1).GetTanFuku();
  parm.zum = zum;
  parm.sheet = bfigGetNodeSheet(node);
  attr.flag14 = 0;
  attr.flag15 = 1;
  attr.levelRef = 0;
  attr.flag465 = 1;
  attr.flag466 = 2;
  std::vector<ZBA_PipeEnd> ends = acmdQueryAttrList<ZBA_PipeEnd>(node, BZA_PIPE_ENDS);
  uint16_t nominal = ends.empty() ? 0 : static_cast<uint16_t>(ends[0].size);
  for (uint16_t& w : attr.pipe) w = nominal;
  return acmdRouteSplitStandardLengths(parm, out, kind);
}
