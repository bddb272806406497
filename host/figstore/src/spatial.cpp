// The spatial index: a uniform grid over the plan extents of the top-level figures, so that
// point and box queries look at the figures near the place asked about only.
#include <algorithm>
#include <cmath>
#include "store.h"

namespace hs::fig::detail {
namespace {

int64_t cellOf(double v) { return int64_t(std::floor(v / Grid::kCell)); }

void extentOf(const NodeBox* n, Extent& e) {
  for (const tagRPT3& p : n->fig.points) e.add(p.x, p.y);
  for (const FigPort& p : n->fig.ports) e.add(p.pos.x, p.pos.y);
  for (const NodeBox* k : n->kids)
    if (k->alive) extentOf(k, e);
}

bool meets(const Extent& e, double x0, double y0, double x1, double y1) {
  return e.valid && e.x0 <= x1 && e.x1 >= x0 && e.y0 <= y1 && e.y1 >= y0;
}

}  // namespace

void Grid::insert(NodeBox* n) {
  if (n->indexed || !n->ext.valid) return;
  n->cx0 = cellOf(n->ext.x0);
  n->cy0 = cellOf(n->ext.y0);
  n->cx1 = cellOf(n->ext.x1);
  n->cy1 = cellOf(n->ext.y1);
  n->big = (n->cx1 - n->cx0 + 1) * (n->cy1 - n->cy0 + 1) > kMaxCells;
  if (n->big) m_big.push_back(n);
  else
    for (int64_t cx = n->cx0; cx <= n->cx1; ++cx)
      for (int64_t cy = n->cy0; cy <= n->cy1; ++cy) m_cells[key(cx, cy)].push_back(n);
  n->allPos = m_all.size();
  m_all.push_back(n);
  n->indexed = true;
  ++m_count;
}

void Grid::remove(NodeBox* n) {
  if (!n->indexed) return;
  auto drop = [n](std::vector<NodeBox*>& v) {
    auto it = std::find(v.begin(), v.end(), n);
    if (it != v.end()) {
      *it = v.back();
      v.pop_back();
    }
  };
  if (n->big) drop(m_big);
  else
    for (int64_t cx = n->cx0; cx <= n->cx1; ++cx)
      for (int64_t cy = n->cy0; cy <= n->cy1; ++cy) {
        auto it = m_cells.find(key(cx, cy));
        if (it == m_cells.end()) continue;
        drop(it->second);
        if (it->second.empty()) m_cells.erase(it);
      }
  NodeBox* last = m_all.back();
  m_all[n->allPos] = last;
  last->allPos = n->allPos;
  m_all.pop_back();
  n->indexed = false;
  --m_count;
}

void Grid::clear() {
  for (NodeBox* n : m_all) n->indexed = false;
  m_cells.clear();
  m_big.clear();
  m_all.clear();
  m_count = 0;
}

std::vector<NodeBox*> Grid::query(double x0, double y0, double x1, double y1) const {
  std::vector<NodeBox*> out;
  uint64_t stamp = ++m_stamp;
  auto take = [&](NodeBox* n) {
    if (n->stamp == stamp) return;
    n->stamp = stamp;
    if (meets(n->ext, x0, y0, x1, y1)) out.push_back(n);
  };
  int64_t cx0 = cellOf(x0), cy0 = cellOf(y0), cx1 = cellOf(x1), cy1 = cellOf(y1);
  double cells = double(cx1 - cx0 + 1) * double(cy1 - cy0 + 1);
  if (!std::isfinite(cells) || cells > double(m_cells.size()) || cells > 1e6) {
    for (NodeBox* n : m_all) take(n);
  } else {
    for (int64_t cx = cx0; cx <= cx1; ++cx)
      for (int64_t cy = cy0; cy <= cy1; ++cy) {
        auto it = m_cells.find(key(cx, cy));
        if (it != m_cells.end())
          for (NodeBox* n : it->second) take(n);
      }
    for (NodeBox* n : m_big) take(n);
  }
  std::sort(out.begin(), out.end(), [](NodeBox* a, NodeBox* b) { return a->seq < b->seq; });
  return out;
}

void reindex(NodeBox* n) {
  NodeBox* f = founder(n);
  if (!f) return;
  Grid& g = f->dwg->grid;
  if (!f->alive) {
    g.remove(f);
    return;
  }
  Extent e;
  extentOf(f, e);
  if (f->indexed && e.valid && e.x0 == f->ext.x0 && e.y0 == f->ext.y0 && e.x1 == f->ext.x1 &&
      e.y1 == f->ext.y1)
    return;
  g.remove(f);
  f->ext = e;
  g.insert(f);
}

}  // namespace hs::fig::detail

namespace hs::fig {
using namespace detail;

namespace {
std::vector<B_FigNode*> run(BGB_CZum* zum, double x0, double y0, double x1, double y1) {
  std::vector<B_FigNode*> out;
  Drawing* d = drawingOf(zum);
  if (!d || !(x0 <= x1) || !(y0 <= y1)) return out;
  for (NodeBox* n : d->grid.query(x0, y0, x1, y1)) out.push_back(n);
  return out;
}
}  // namespace

std::vector<B_FigNode*> queryPoint(BGB_CZum* zum, const tagRPT3& p, double tol) {
  if (!(tol >= 0)) tol = 0;
  return run(zum, p.x - tol, p.y - tol, p.x + tol, p.y + tol);
}

std::vector<B_FigNode*> queryBox(BGB_CZum* zum, const tagRPT3& lo, const tagRPT3& hi) {
  return run(zum, std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::max(lo.x, hi.x), std::max(lo.y, hi.y));
}

void touch(B_FigNode* node) {
  if (NodeBox* n = box(node)) reindex(n);
}

}  // namespace hs::fig
