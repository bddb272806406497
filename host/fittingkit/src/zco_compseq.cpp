// A component written into a node sequence (see bfg_nodeseq.h): message 0xC000000B of the
// component kind 0x50120.
#include <cmath>
#include <cstring>

#include "bbatr_savehelper.h"
#include "bfg_nodeseq.h"
#include "bgb_layername.h"
#include "comppiece_internal.h"
#include "figstore.h"
#include "figstore_internal.h"
#include "zco_compattr.h"
#include "zfg_reibai.h"

namespace {

constexpr uint32_t kComponentKind = 0x50120;

const char* familyOf(int kind) {
  switch (kind) {
    case 2: return "DDCT";
    case 3: return "DSPI";
    case 4: return "JREI";
    default: return "";
  }
}

bool isComponent(B_FigNode* n) { return bfigHandleID(n) == kComponentKind || bfigHandleID(n) == 0x60120; }

// The figures below `node` into the sequence. Port figures below a part inside the stored one
// stand for that part's ports, not the stored part's: they are left out.
void collect(B_FigNode* node, const tagRPT3& base, BFG_CNodeSeq* seq, int depth) {
  if (depth > hs::fig::kMaxFigureDepth) return;
  const bool ownPorts = depth == 0 || !isComponent(node);
  for (B_FigNode* c : hs::fig::children(node)) {
    if (bfigIsAlive(c) != 1) continue;
    const FigData* d = hs::fig::data(c);
    const uint32_t kind = c->kind & 0xFFFF;
    if (kind == FIG_KIND_PORT && !ownPorts) continue;
    if (depth == 0 && hs::fit::isComponentPiece(c)) {
      // A member piece is kept as one: its code, axis ends and size (its own figures and ports
      // are the part engine's).
      BFG_SeqPiece p;
      if (hs::fit::componentPieceRow(c, &p.code, &p.start, &p.end, &p.size)) {
        p.start = {p.start.x - base.x, p.start.y - base.y, p.start.z - base.z};
        p.end = {p.end.x - base.x, p.end.y - base.y, p.end.z - base.z};
        seq->pieces.push_back(std::move(p));
      }
      continue;
    }
    if (kind == FIG_KIND_PORT && d->points.size() >= 2) {
      BFG_SeqPort p;
      const tagRPT3 a = d->points[0], b = d->points[1];
      p.pos = {b.x - base.x, b.y - base.y, b.z - base.z};
      const double len = std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y) + (b.z - a.z) * (b.z - a.z));
      p.dir = len > 0 ? tagRPT3{(b.x - a.x) / len, (b.y - a.y) / len, (b.z - a.z) / len} : tagRPT3{1, 0, 0};
      // The record the figure keeps, else the one the port it stands for gives.
      ZOB_CConnectAttrParm rec;
      std::memset(&rec, 0, sizeof rec);
      const auto it = d->attrs.find(ZFG_PORT_RECORD_GROUP);
      const bool kept = it != d->attrs.end() && it->second.size() >= sizeof rec;
      if (kept) std::memcpy(&rec, it->second.data(), sizeof rec);
      if (kept || bobjSend(c, ZFG_MSG_PORT_RECORD_GET, &rec) == 0) {
        p.kind = rec.kind;
        p.family = familyOf(rec.kind);
        p.size1 = rec.size1;
        p.size2 = rec.size2;
      }
      seq->ports.push_back(p);
      continue;
    }
    if (!(c->flags & FIG_NODE_NODATA) && !d->points.empty()) {
      BFG_SeqFigure f;
      f.kind = int32_t(bfigHandleID(c));
      if (const char* n = bbatrSaveLayerName(seq->Zum(), d->layer)) f.layer = n;
      f.color = d->color;
      // A text is kept by its insertion point (its box is the display's).
      const size_t n = kind == FIG_KIND_TEXT ? 1 : d->points.size();
      for (size_t i = 0; i < n; ++i) {
        const tagRPT3& q = d->points[i];
        f.points.push_back({q.x - base.x, q.y - base.y, q.z - base.z});
      }
      f.text = d->text.str();
      seq->figures.push_back(std::move(f));
    }
    collect(c, base, seq, depth + 1);
  }
}

int storeComponent(B_FigNode* node, uint32_t, void* data) {
  auto* seq = static_cast<BFG_CNodeSeq*>(data);
  if (!node || !seq || bfigIsAlive(node) != 1) return FIG_MSG_REFUSED;
  const FigData* d = hs::fig::data(node);
  const tagRPT3 base = d->points.empty() ? tagRPT3{0, 0, 0} : d->points[0];
  collect(node, base, seq, 0);
  ZCO_CompClass cls{};
  if (bobjSend(node, ZCO_MSG_CLASS_GET, &cls) == 0 && (cls.mark == 1 || cls.mark == 2)) seq->stockKind = cls.mark;
  return 0;
}

const bool g_registered = [] {
  hs::fig::registerKindMsg(kComponentKind, BFG_MSG_STORE_SEQ, storeComponent);
  return true;
}();

}  // namespace
