// The canvas joints at the ports of a fan (see acl_canvas.h).
#include "acl_canvas.h"

#include <cmath>
#include <cstring>
#include "bzicreate.h"
#include "codekit.h"
#include "figstore.h"
#include "figstore_internal.h"
#include "partengine.h"
#include "partindex.h"
#include "ventui.h"

namespace {

constexpr double kTol = 0.01;

tagRPT3 sub(const tagRPT3& a, const tagRPT3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
double len(const tagRPT3& a) { return std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z); }
double dist(const tagRPT3& a, const tagRPT3& b) { return len(sub(a, b)); }

bool alive(B_FigNode* n) { return n && bfigIsAlive(n) == 1; }

// The canvas code of a duct family, null for any other family.
const char* canvasCode(const char* family) {
  if (std::strncmp(family, "DDCT", 4) == 0) return "DDCTD01CVS";
  if (std::strncmp(family, "DSPI", 4) == 0) return "DSPID01CVS";
  return nullptr;
}

// The port of the figure at the point, or null.
const FigPort* portAt(B_FigNode* n, const tagRPT3& p) {
  FigData* d = hs::fig::data(n);
  if (!d) return nullptr;
  for (const FigPort& q : d->ports)
    if (dist(q.pos, p) < kTol) return &q;
  return nullptr;
}

// A straight member of the part engine (a piece of duct that can be cut back).
bool isStraight(B_FigNode* n) {
  if (!alive(n) || (n->kind & 0xFFFF) != FIG_KIND_MEMBER) return false;
  char code[13] = {};
  if (zfigBziGetBziCode(n, code) != 1) return false;
  Z_CBziSrch srch;
  if (!srch.GetBziSrchData(code)) return false;
  return (srch.Data().flags & BZI_FLAG_STRAIGHT) != 0 && std::strncmp(srch.Data().kind, "D01CVS", 6) != 0;
}

// The piece of the two that has a port joined to the figure of the number.
B_FigNode* pieceJoinedTo(B_FigNode* a, B_FigNode* b, uint32_t id) {
  for (B_FigNode* n : {a, b}) {
    FigData* d = alive(n) ? hs::fig::data(n) : nullptr;
    if (!d) continue;
    for (const FigPort& q : d->ports)
      if (q.partner == id) return n;
  }
  return nullptr;
}

}  // namespace

B_FigNode* aclCreateCanvas(B_FigNode* part, const tagRPT3 form[2], ZGB_CShoki* shoki) {
  if (!alive(part) || !form || dist(form[0], form[1]) < kTol) return nullptr;
  const FigPort* port = portAt(part, form[0]);
  const char* code = port ? canvasCode(port->family) : nullptr;
  BGB_CSheet* sheet = bfigGetNodeSheet(part);
  if (!code || !sheet) return nullptr;
  const bool rect = code[1] == 'D';
  tagACD_BziCreateParm rec;
  tagACD_BziAttrRec attr;
  std::memset(static_cast<void*>(&rec), 0, sizeof rec);
  std::memset(static_cast<void*>(&attr), 0, sizeof attr);
  static_assert(sizeof(AGB_CSettingsBlock) == sizeof(tagACD_BziAttrRec));
  std::memcpy(static_cast<void*>(&attr), &AGB_sCSys.block, sizeof attr);
  rec.unsetMarker = 255;
  std::strncpy(rec.code, code, 12);
  rec.segCount = 1;
  rec.start = form[0];
  rec.pts[0] = form[1];
  // The canvas stands as a duct laid along the form does: its top faces up, or along x when the
  // form stands upright.
  const bool upright = std::hypot(form[1].x - form[0].x, form[1].y - form[0].y) < kTol;
  rec.pts[1] = upright ? tagRPT3{form[0].x + 1, form[0].y, form[0].z} : tagRPT3{form[0].x, form[0].y, form[0].z + 1};
  attr.flag465 = 1;
  attr.flag466 = 1;
  std::memset(attr.wh, 0, sizeof attr.wh);
  std::memset(attr.dia, 0, sizeof attr.dia);
  std::memset(attr.pipe, 0, sizeof attr.pipe);
  const uint16_t w = static_cast<uint16_t>(std::lround(port->size[0]));
  const uint16_t h = static_cast<uint16_t>(std::lround(port->size[1]));
  if (rect) {
    for (auto& p : attr.wh) p[0] = w, p[1] = h;
  } else {
    for (auto& d : attr.dia) d = w;
    for (auto& p : attr.pipe) p = w;
  }
  rec.attr = &attr;
  rec.sheet = sheet;
  rec.zum = sheet->zum;
  rec.shoki = shoki ? shoki : ZGB_sCSys.GetShoki(sheet->zum);
  B_FigNode* canvas = bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
  if (canvas) zfigSetBziSetugoInfo(canvas, 0, 0, nullptr, nullptr);
  return canvas;
}

int aclBziPairCanvasCreateAll(tagACL_PairCanvas* rec, ZGB_CShoki* shoki) {
  if (!rec || !alive(rec->node)) return 0;
  B_FigNode* comp = rec->node;
  BGB_CSheet* sheet = bfigGetNodeSheet(comp);
  FigData* cd = hs::fig::data(comp);
  if (!sheet || !cd) return 0;
  const std::vector<FigPort> ports = cd->ports;   // the component's ports change as they are joined
  int made = 0;
  for (const FigPort& port : ports) {
    if (!canvasCode(port.family)) continue;
    const tagRPT3 p = port.pos;
    tagRPT3 form[2] = {p, {p.x + port.dir.x * ACL_CANVAS_LENGTH, p.y + port.dir.y * ACL_CANVAS_LENGTH,
                           p.z + port.dir.z * ACL_CANVAS_LENGTH}};
    B_FigNode* nb = port.partner ? bfigNode(sheet->zum, port.partner) : nullptr;
    if (alive(nb)) {
      if (!isStraight(nb)) continue;
      FigData* nd = hs::fig::data(nb);
      if (!nd || nd->ports.size() < 2) continue;
      const FigPort* near = portAt(nb, p);
      if (!near) continue;
      const FigPort& farPort = &nd->ports[0] == near ? nd->ports[1] : nd->ports[0];
      if (dist(farPort.pos, p) <= ACL_CANVAS_LENGTH + kTol) {
        // The duct gives way: the canvas reaches its far end and joins what lay there.
        form[1] = farPort.pos;
        if (bobjDelete(nb, 0) != 0) continue;
      } else {
        B_FigNode* a = nullptr;
        B_FigNode* b = nullptr;
        if (zfigBziCutStraight(nb, &form[1], &a, &b) != 1) continue;
        B_FigNode* gone = pieceJoinedTo(a, b, comp->id);
        B_FigNode* kept = gone == a ? b : a;
        if (!gone || bobjDelete(gone, 0) != 0) continue;
        if (alive(kept)) rec->changed.push_back(kept);
      }
    }
    if (B_FigNode* canvas = aclCreateCanvas(comp, form, shoki)) {
      rec->canvases.push_back(canvas);
      ++made;
    }
  }
  zfigSetBziSetugoInfo(comp, 0, 0, nullptr, nullptr);
  return made;
}
