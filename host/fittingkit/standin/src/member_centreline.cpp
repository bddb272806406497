// The centre line of a riser: a child figure of the riser (kind 0x503) along its axis, reaching
// past both ends by the riser's overhang (group 1293). The part engine keeps it with the riser
// each time it makes the riser; "bcenter" changes the overhang and has the riser made again.
#include <cmath>
#include <cstring>

#include "bziattr.h"
#include "codekit.h"
#include "figstore_internal.h"
#include "fittingkit_internal.h"
#include "partengine_internal.h"

namespace {

bool isRiser(B_FigNode* node) {
  const hs::fit::PartState* st = hs::fit::partOf(node);
  if (!st || !st->straight() || st->ports.size() < 2 || st->axis.size() < 2) return false;
  for (const hs::fit::PartPort& p : st->ports)
    if (std::fabs(p.dir.z) <= 0.9999) return false;
  return true;
}

B_FigNode* centreLineOf(B_FigNode* node) {
  for (B_FigNode* k : hs::fig::children(node))
    if ((k->kind & 0xFFFF) == FIG_KIND_CENTRE_LINE) return k;
  return nullptr;
}

// The riser's overhang: its own, else the drawing's setting (kept with the riser from then on).
float overhangOf(B_FigNode* node) {
  FigData* d = node->data;
  auto it = d->attrs.find(BZA_CENTRE_LINE);
  ZBA_CentreLine c{};
  if (it != d->attrs.end() && it->second.size() >= sizeof c) {
    std::memcpy(&c, it->second.data(), sizeof c);
    if (std::isfinite(c.overhang) && c.overhang >= 0) return c.overhang;
  }
  const ZGB_CShoki* shoki = ZGB_sCSys.GetShoki(bfigGetNodeZum(node));
  const double v = shoki ? shoki->bziDisp.riserOverhang : 0;
  c.overhang = std::isfinite(v) && v >= 0 ? static_cast<float>(v) : 0.0f;
  c.reserved4 = 0;
  d->attrs[BZA_CENTRE_LINE] = bzaBlock(c);
  return c.overhang;
}

}  // namespace

namespace hs::fig {

void syncCentreLine(B_FigNode* member) {
  if (!member || !member->data) return;
  B_FigNode* line = centreLineOf(member);
  if (!isRiser(member)) {
    if (line) deleteFigure(line);
    return;
  }
  const std::vector<tagRPT3>& axis = hs::fit::partOf(member)->axis.get();
  const tagRPT3 a = axis[0], b = axis[1];
  const double len = std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y) + (b.z - a.z) * (b.z - a.z));
  if (len <= 0) return;
  const double k = overhangOf(member) / len;
  const tagRPT3 d{(b.x - a.x) * k, (b.y - a.y) * k, (b.z - a.z) * k};
  const std::vector<tagRPT3> pts = {{a.x - d.x, a.y - d.y, a.z - d.z}, {b.x + d.x, b.y + d.y, b.z + d.z}};
  if (!line) {
    BGB_CSheet* sheet = bfigGetNodeSheet(member);
    line = createFigure(sheet, FIG_KIND_CENTRE_LINE, member);
    if (!line || !line->data) return;
  } else {
    const std::vector<tagRPT3>& was = line->data->points;
    if (was.size() == 2 && std::memcmp(was.data(), pts.data(), sizeof(tagRPT3) * 2) == 0) return;
    noteChange(line);
  }
  line->data->points = pts;
}

}  // namespace hs::fig
