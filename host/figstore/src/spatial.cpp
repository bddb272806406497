// The spatial index: a uniform grid over the plan extents of the top-level figures, so that
// point and box queries look at the figures near the place asked about only.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <sys/mman.h>
#include "store.h"
#include "figstore_internal.h"

namespace hs::fig::detail {
namespace {

// The cell of a coordinate. Coordinates are checked where they come in; a value that got past
// that anyway is held to a range where cell numbers fit 32 bits and cell counts cannot overflow
// (NaN counts as 0).
constexpr double kMaxCell = 1e9;
constexpr double kStep = Grid::kCell / 65535.0;   // the unit of a cell's first figure's extent
int32_t cellOf(double v) {
  double c = std::floor(v / Grid::kCell);
  if (!(c == c)) return 0;
  return int32_t(std::clamp(c, -kMaxCell, kMaxCell));
}

// Single precision rounded down / up, so that the rounded extent holds the exact one.
float below(double v) {
  float f = float(v);
  return double(f) > v ? std::nextafter(f, -INFINITY) : f;
}
float above(double v) {
  float f = float(v);
  return double(f) < v ? std::nextafter(f, INFINITY) : f;
}

bool meets(const Extent& e, double x0, double y0, double x1, double y1) {
  return e.x0 <= x1 && e.x1 >= x0 && e.y0 <= y1 && e.y1 >= y0;
}

// The outward rounding of an extent, and whether it holds the extent exactly.
KeptExtent kept(const Extent& e, bool* exact) {
  if (!e.valid()) {
    *exact = false;
    return {};
  }
  KeptExtent k{below(e.x0), below(e.y0), above(e.x1), above(e.y1)};
  *exact = k.x0 == e.x0 && k.y0 == e.y0 && k.x1 == e.x1 && k.y1 == e.y1;
  return k;
}

// A circle or an arc (kinds 64 and 72) keeps its centre as its first point and its radius in its
// attribute group of its kind: the box of the whole circle holds it.
void addCurve(const NodeBox* n, Extent& e) {
  const uint32_t k = n->kind & 0xFFFF;
  if ((k != 64 && k != 72) || n->fig.points.empty()) return;
  auto it = n->fig.attrs.find(k);
  if (it == n->fig.attrs.end() || it->second.size() < sizeof(double)) return;
  double r;
  std::memcpy(&r, it->second.data(), sizeof r);
  if (!(r > 0 && r <= kCoordLimit)) return;
  const tagRPT3& c = n->fig.points[0];
  e.add(c.x - r, c.y - r);
  e.add(c.x + r, c.y + r);
}

}  // namespace

// The extent of a figure and every live figure below it, walked with a list of its own, so
// that the nesting depth of a drawing never meets the depth of the stack.
void extentOf(const NodeBox* root, Extent& e) {
  if (root->kids().empty()) {   // most figures: no list needed
    for (const tagRPT3& p : shownPoints(root)) e.add(p.x, p.y);
    for (const FigPort& p : root->fig.ports) e.add(p.pos.x, p.pos.y);
    addCurve(root, e);
    return;
  }
  std::vector<const NodeBox*> todo{root};
  while (!todo.empty()) {
    const NodeBox* n = todo.back();
    todo.pop_back();
    for (const tagRPT3& p : shownPoints(n)) e.add(p.x, p.y);
    for (const FigPort& p : n->fig.ports) e.add(p.pos.x, p.pos.y);
    addCurve(n, e);
    for (const NodeBox* k : n->kids())
      if (k->alive) todo.push_back(k);
  }
}

// Whether the box meets, for certain, every extent that rounds outward to these sides: each side
// of the exact extent lies within a step of single precision inside the side kept.
static bool surelyMeets(float ex0, float ey0, float ex1, float ey1, double x0, double y0, double x1, double y1) {
  return std::nextafter(ex0, INFINITY) <= x1 && std::nextafter(ex1, -INFINITY) >= x0 &&
         std::nextafter(ey0, INFINITY) <= y1 && std::nextafter(ey1, -INFINITY) >= y0;
}

void NodeBox::setExt(const Extent& e) {
  bool exact;
  const KeptExtent k = kept(e, &exact);
  setExt(k, exact);
}

// Whether a figure's extent meets the box: from the extent kept where it tells, else from the
// figure's own points.
static bool extentMeets(const NodeBox* n, double x0, double y0, double x1, double y1) {
  const KeptExtent& k = n->ext();
  if (!k.meets(x0, y0, x1, y1)) return false;
  if (n->extExact || surelyMeets(k.x0, k.y0, k.x1, k.y1, x0, y0, x1, y1)) return true;
  Extent e;
  extentOf(n, e);
  return e.valid() && meets(e, x0, y0, x1, y1);
}

void adviseBigPages(void* p, size_t bytes) { ::madvise(p, bytes, MADV_HUGEPAGE); }

static uint64_t mix(uint64_t k) {
  k ^= k >> 33;
  k *= 0xff51afd7ed558ccdull;
  k ^= k >> 33;
  return k;
}

// Four neighbouring cells of a row share a run of slots, so that a figure over two cells and
// the next figure of a run mostly find their cells in the same cache line. The mark is the
// hash's top five bits beside the cell's place in its run: the cells of a run never share one.
Grid::Probe Grid::probe(uint32_t cx, uint32_t cy) const {
  const uint64_t h = mix((uint64_t(cx >> 2) << 32) | cy);
  return {(size_t(h << 2) | (cx & 3u)) & (m_slots.size() - 1), uint8_t(((h >> 59) << 2) | (cx & 3u))};
}

size_t Grid::candidate(const Probe& p) const {
  const size_t mask = m_marks.size() - 1;
  for (size_t i = p.at;; i = (i + 1) & mask) {
    const uint8_t m = m_marks[i];
    if (m == p.mark) return i;
    if (m == kFreeByte) return kNoSlot;
  }
}

const Grid::Slot* Grid::find(uint32_t cx, uint32_t cy) const {
  if (m_slots.empty()) return nullptr;
  const Probe p = probe(cx, cy);
  // The cell's slot mostly lies at its probe's start: it is asked for beside the bytes, so
  // that in a large table the two waits are one.
  __builtin_prefetch(&m_slots[p.at]);
  return findFrom(p.at, p.mark, cx, cy);
}

const Grid::Slot* Grid::findFrom(size_t at, uint8_t mark, uint32_t cx, uint32_t cy) const {
  const size_t mask = m_slots.size() - 1;
  for (size_t i = at;; i = (i + 1) & mask) {
    const uint8_t m = m_marks[i];
    if (m == kFreeByte) return nullptr;
    if (m != mark) continue;
    const Slot& s = m_slots[i];
    if (s.cx == cx && s.cy == cy) return s.node ? &s : nullptr;
  }
}

// The steps of a coordinate from the low edge of its cell: the low end rounded down and the
// high end rounded up, each by one step more than the rounding needs, so that the exact value
// lies within two steps of the stored one whatever the arithmetic's own rounding.
namespace {
uint16_t stepDown(double v, double edge) {
  double t = std::floor((v - edge) / kStep) - 1;
  return uint16_t(t > 0 ? (t < 65535 ? t : 65535) : 0);
}
uint16_t stepUp(double v, double edge) {
  double t = std::ceil((v - edge) / kStep) + 1;
  return uint16_t(t > 0 ? (t < 65535 ? t : 65535) : 0);
}
}  // namespace

void Grid::quantise(NodeBox* n, uint32_t cx, uint32_t cy, uint16_t (&q)[4], uint32_t& seq) {
  const KeptExtent& e = n->ext();
  const double ex = double(int32_t(cx)) * kCell, ey = double(int32_t(cy)) * kCell;
  seq = uint32_t(n->seq) & ~kRounded;
  q[0] = stepDown(e.x0, ex);
  q[1] = stepDown(e.y0, ey);
  q[2] = stepUp(e.x1, ex);
  q[3] = stepUp(e.y1, ey);
  if (std::fabs(double(int32_t(cx))) >= kMaxCell || std::fabs(double(int32_t(cy))) >= kMaxCell ||
      !(std::isfinite(e.x0) && std::isfinite(e.y0) && std::isfinite(e.x1) && std::isfinite(e.y1)))
    seq |= kRounded;
}

void Grid::setFirst(Slot& s, NodeBox* n) {
  s.node = n;
  quantise(n, s.cx, s.cy, s.q, s.seq);
}

Grid::CellBox Grid::cellBox(uint32_t cx, uint32_t cy, double x0, double y0, double x1, double y1) {
  const double ex = double(int32_t(cx)) * kCell, ey = double(int32_t(cy)) * kCell;
  const double far = std::max(std::max(std::fabs(ex), std::fabs(ex + kCell)), std::max(std::fabs(ey), std::fabs(ey + kCell)));
  return {(x0 - ex) / kStep, (x1 - ex) / kStep, (y0 - ey) / kStep, (y1 - ey) / kStep, 2.5 + far * 0x1p-23 / kStep};
}

// Whether a figure of a cell meets the box. In steps from the cell's corner the extent the node
// keeps lies within two steps inside the stored one, and the exact extent within a step of single
// precision inside that (at most the cell's largest coordinate over 2^23); the box's own figures
// are off by far less than half a step: a box clear of the stored extent by half a step misses
// the figure, one reaching two and a half steps and that precision into it meets it, and only the
// narrow band between asks for the node's extent. A figure that meets the box meets it within
// some cell both cover, where it is not taken for a miss.
bool Grid::keptMeets(const uint16_t (&q)[4], uint32_t seq, const NodeBox* node, const CellBox& c, double x0,
                     double y0, double x1, double y1) {
  if (seq & kRounded) return extentMeets(node, x0, y0, x1, y1);
  if (q[0] > c.a1 + 0.5 || q[2] < c.a0 - 0.5 || q[1] > c.b1 + 0.5 || q[3] < c.b0 - 0.5) return false;
  if (q[0] + c.in <= c.a1 && q[2] - c.in >= c.a0 && q[1] + c.in <= c.b1 && q[3] - c.in >= c.b0) return true;
  return extentMeets(node, x0, y0, x1, y1);
}

// A slot once used keeps its key (an emptied cell has no entries but stays in the probe chains);
// emptied cells are dropped when the table grows.
Grid::Slot& Grid::slot(uint32_t cx, uint32_t cy) {
  if ((m_used + 1) * 4 > m_slots.size() * 3) grow();
  const size_t mask = m_slots.size() - 1;
  const Probe p = probe(cx, cy);
  for (size_t i = p.at;; i = (i + 1) & mask) {
    Slot& s = m_slots[i];
    if (m_marks[i] == kFreeByte) {
      s = Slot{cx, cy, kNone, 0, nullptr, {0, 0, 0, 0}};
      m_marks[i] = p.mark;
      ++m_used;
      return s;
    }
    if (m_marks[i] == p.mark && s.cx == cx && s.cy == cy) return s;
  }
}

// A table at most three quarters full (the runs of a probe stay within a cache line or two) is
// rebuilt at most half full, without the emptied cells.
size_t Grid::roomFor(size_t cells) {
  size_t size = 1024;
  while ((cells + 1) * 2 > size) size *= 2;
  return size;
}

void Grid::grow() {
  size_t live = 0;
  for (size_t i = 0; i < m_slots.size(); ++i)
    if (m_marks[i] != kFreeByte && m_slots[i].node) ++live;
  rehash(roomFor(live));
}

void Grid::rehash(size_t size) {
  auto old = std::move(m_slots);
  auto oldMarks = std::move(m_marks);
  m_slots.assign(size, Slot{0, 0, kNone, 0, nullptr, {0, 0, 0, 0}});
  m_marks.assign(size, kFreeByte);
  m_used = 0;
  const size_t mask = size - 1;
  for (size_t k = 0; k < old.size(); ++k) {
    const Slot& o = old[k];
    if (oldMarks[k] == kFreeByte || !o.node) continue;
    const Probe p = probe(o.cx, o.cy);
    for (size_t i = p.at;; i = (i + 1) & mask)
      if (m_marks[i] == kFreeByte) {
        m_slots[i] = o;
        m_marks[i] = p.mark;
        ++m_used;
        break;
      }
  }
}

Grid::BigEntry Grid::bigEntryOf(NodeBox* n) {
  const KeptExtent& e = n->ext();
  BigEntry r{e.x0, e.y0, e.x1, e.y1, n, uint32_t(n->seq) & ~kRounded};
  if (!n->extExact) r.seq |= kRounded;
  return r;
}

uint32_t Grid::newEntry(NodeBox* n, uint32_t next, uint32_t cx, uint32_t cy) {
  Entry e;
  quantise(n, cx, cy, e.q, e.seq);
  e.node = n;
  e.next = next;
  if (m_free != kNone) {
    uint32_t i = m_free;
    m_free = m_pool[i].next;
    m_pool[i] = e;
    return i;
  }
  m_pool.push_back(e);
  return uint32_t(m_pool.size() - 1);
}

Grid::Cells Grid::cellsOf(const KeptExtent& e) {
  return {cellOf(e.x0), cellOf(e.y0), cellOf(e.x1), cellOf(e.y1)};
}

size_t Grid::cellsOf(NodeBox* n, const Cells& c) {
  // counted in floating point, as a query counts them
  double cells = (double(c.cx1) - c.cx0 + 1) * (double(c.cy1) - c.cy0 + 1);
  n->big = cells > double(kMaxCells);
  return n->big ? 0 : size_t(cells);
}

void Grid::place(NodeBox* n) {
  const Cells c = cellsOf(n->ext());
  if (cellsOf(n, c) == 0) m_big.push_back(bigEntryOf(n));
  else
    for (int64_t cx = c.cx0; cx <= c.cx1; ++cx)
      for (int64_t cy = c.cy0; cy <= c.cy1; ++cy) {
        Slot& s = slot(uint32_t(int32_t(cx)), uint32_t(int32_t(cy)));
        if (!s.node) setFirst(s, n);
        else s.more = newEntry(n, s.more, s.cx, s.cy);
      }
  n->indexed = true;
}

void Grid::insert(NodeBox* n) {
  if (n->indexed || !n->ext().valid()) return;
  place(n);
}

void Grid::remove(NodeBox* n) {
  if (!n->indexed) return;
  if (n->big) {
    for (size_t i = 0; i < m_big.size(); ++i)
      if (m_big[i].node == n) {
        m_big[i] = m_big.back();
        m_big.pop_back();
        break;
      }
  } else {
    const Cells c = cellsOf(n->ext());   // the extent it was placed with
    for (int64_t cx = c.cx0; cx <= c.cx1; ++cx)
      for (int64_t cy = c.cy0; cy <= c.cy1; ++cy) {
        Slot* s = const_cast<Slot*>(find(uint32_t(int32_t(cx)), uint32_t(int32_t(cy))));
        if (!s) continue;
        if (s->node == n) {   // the first figure goes; the next of the list takes its place
          s->node = nullptr;
          if (s->more != kNone) {
            uint32_t i = s->more;
            s->more = m_pool[i].next;
            setFirst(*s, m_pool[i].node);
            m_pool[i].node = nullptr;
            m_pool[i].next = m_free;
            m_free = i;
          }
          continue;
        }
        for (uint32_t* link = &s->more; *link != kNone; link = &m_pool[*link].next) {
          uint32_t i = *link;
          if (m_pool[i].node != n) continue;
          *link = m_pool[i].next;
          m_pool[i].node = nullptr;
          m_pool[i].next = m_free;
          m_free = i;
          break;
        }
      }
  }
  n->indexed = false;
}

void Grid::reserve(size_t figures) {
  // Figures mostly meet one or two cells, and neighbours share some: about one and a half
  // cells a figure, in a table up to three quarters full.
  size_t size = 1024;
  while ((figures + figures / 2 + 1) * 4 > size * 3) size *= 2;
  if (size > m_slots.size()) rehash(size);
}

void Grid::placeAll(NodeBox* const* tops, size_t count) {
  size_t entries = 0;
  for (size_t i = 0; i < count; ++i) {
    NodeBox* n = tops[i];
    if (n->indexed) continue;   // its extent stays the one it was placed with
    if (!n->kids().empty()) {
      Extent e;
      extentOf(n, e);
      n->setExt(e);
    }
    if (n->ext().valid()) entries += cellsOf(n, cellsOf(n->ext()));
  }
  // Room beyond what the opened figures need, so that the first figures made after an open do
  // not move the whole pool at once.
  // The first figure of each cell sits in the cell itself: mostly a few in four go to the pool.
  const size_t need = m_pool.size() + entries / 4;
  if (need > m_pool.capacity()) m_pool.reserve(std::max(need + need / 8, m_pool.capacity() * 2));
  // The cells of a large drawing lie all over a table far larger than the caches: the cell of
  // a figure a few ahead is asked for while this one is placed, so that the waits overlap.
  constexpr size_t kAhead = 8;
  for (size_t i = 0; i < count; ++i) {
    if (i + kAhead < count && !m_slots.empty()) {
      const NodeBox* a = tops[i + kAhead];
      if (a->ext().valid() && !a->indexed && !a->big) {
        const Probe p = probe(uint32_t(cellOf(a->ext().x0)), uint32_t(cellOf(a->ext().y0)));
        __builtin_prefetch(&m_marks[p.at], 1);
        __builtin_prefetch(&m_slots[p.at], 1);
      }
    }
    if (tops[i]->ext().valid() && !tops[i]->indexed) place(tops[i]);
  }
}

std::vector<B_FigNode*> Grid::query(const Drawing* d, double x0, double y0, double x1, double y1) const {
  // Hits with their creation numbers; a figure over several cells is found more than once.
  static thread_local std::vector<std::pair<uint32_t, NodeBox*>> hits;
  hits.clear();
  auto takeBig = [&](const BigEntry& e) {
    if (e.x0 <= x1 && e.x1 >= x0 && e.y0 <= y1 && e.y1 >= y0 &&
        (!(e.seq & kRounded) || surelyMeets(e.x0, e.y0, e.x1, e.y1, x0, y0, x1, y1) ||
         extentMeets(e.node, x0, y0, x1, y1)))
      hits.emplace_back(e.seq & ~kRounded, e.node);
  };
  int64_t cx0 = cellOf(x0), cy0 = cellOf(y0), cx1 = cellOf(x1), cy1 = cellOf(y1);
  double cells = double(cx1 - cx0 + 1) * double(cy1 - cy0 + 1);
  if (!std::isfinite(cells) || cells > double(m_used) || cells > 1e6) {
    forEachTop(d, [&](NodeBox* n) {   // the indexed figures are the live top-level ones
      if (n->indexed && extentMeets(n, x0, y0, x1, y1)) hits.emplace_back(uint32_t(n->seq) & ~kRounded, n);
    });
  } else {
    auto visit = [&](const Slot* s) {
      if (!s) return;
      if (s->more != kNone) __builtin_prefetch(&m_pool[s->more]);
      const CellBox c = cellBox(s->cx, s->cy, x0, y0, x1, y1);
      if (keptMeets(s->q, s->seq, s->node, c, x0, y0, x1, y1)) hits.emplace_back(s->seq & ~kRounded, s->node);
      for (uint32_t i = s->more; i != kNone; i = m_pool[i].next) {
        const Entry& e = m_pool[i];
        if (keptMeets(e.q, e.seq, e.node, c, x0, y0, x1, y1)) hits.emplace_back(e.seq & ~kRounded, e.node);
      }
    };
    // A table of a megabyte and more outgrows the caches.
    constexpr size_t kFarSlots = (size_t(1) << 20) / sizeof(Slot);
    if (cells > 1 && cells <= 4 && m_slots.size() >= kFarSlots) {
      // A small box (a point's, mostly) at a cell's edge meets a few cells that lie apart in a
      // large table: the bytes tell which of them are held and where, and the slots of those
      // are all asked for before the first is read, so that the waits for them overlap.
      Probe at[4];
      size_t from[4];
      size_t k = 0;
      for (int64_t cx = cx0; cx <= cx1; ++cx)
        for (int64_t cy = cy0; cy <= cy1; ++cy, ++k) {
          at[k] = probe(uint32_t(int32_t(cx)), uint32_t(int32_t(cy)));
          __builtin_prefetch(&m_marks[at[k].at]);
          __builtin_prefetch(&m_slots[at[k].at]);
        }
      for (k = 0; k < size_t(cells); ++k)
        if ((from[k] = candidate(at[k])) != kNoSlot) __builtin_prefetch(&m_slots[from[k]]);
      k = 0;
      for (int64_t cx = cx0; cx <= cx1; ++cx)
        for (int64_t cy = cy0; cy <= cy1; ++cy, ++k)
          if (from[k] != kNoSlot) visit(findFrom(from[k], at[k].mark, uint32_t(int32_t(cx)), uint32_t(int32_t(cy))));
    } else {
      for (int64_t cx = cx0; cx <= cx1; ++cx)
        for (int64_t cy = cy0; cy <= cy1; ++cy) visit(find(uint32_t(int32_t(cx)), uint32_t(int32_t(cy))));
    }
    for (const BigEntry& e : m_big) takeBig(e);
  }
  if (hits.size() > 1) {
    std::sort(hits.begin(), hits.end());
    hits.erase(std::unique(hits.begin(), hits.end()), hits.end());
  }
  std::vector<B_FigNode*> out;
  out.reserve(hits.size());
  for (auto& h : hits) out.push_back(h.second);
  return out;
}

void reindex(NodeBox* n) {
  NodeBox* f = founder(n);
  if (!f) return;
  Grid& g = drawingOfBox(f)->grid;
  if (!f->alive) {
    g.remove(f);
    return;
  }
  Extent e;
  extentOf(f, e);
  bool exact;
  const KeptExtent k = kept(e, &exact);
  if (f->indexed && k.valid() && k == f->ext() && exact == f->extExact) return;
  g.remove(f);
  f->setExt(k, exact);
  g.insert(f);
}

void reindexGrown(NodeBox* owner, NodeBox* added) {
  NodeBox* f = founder(owner);
  if (!f) return;
  if (!f->alive || !f->indexed || !f->ext().valid()) {
    reindex(owner);
    return;
  }
  Extent more;
  extentOf(added, more);
  if (!more.valid()) return;
  bool exact;
  const KeptExtent m = kept(more, &exact);
  const KeptExtent& was = f->ext();
  const KeptExtent k{std::min(was.x0, m.x0), std::min(was.y0, m.y0), std::max(was.x1, m.x1), std::max(was.y1, m.y1)};
  // Grown by members held exactly, the extent stays exact; a rounded side stays open to question.
  exact = exact && f->extExact;
  if (k == was && exact == f->extExact) return;
  Grid& g = drawingOfBox(f)->grid;
  g.remove(f);
  f->setExt(k, exact);
  g.insert(f);
}

}  // namespace hs::fig::detail

namespace hs::fig {
using namespace detail;

namespace {
std::vector<B_FigNode*> run(BGB_CZum* zum, double x0, double y0, double x1, double y1) {
  Drawing* d = drawingOf(zum);
  if (!d || !(x0 <= x1) || !(y0 <= y1)) return {};
  return d->grid.query(d, x0, y0, x1, y1);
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

bool pointsOk(const std::vector<tagRPT3>& points) {
  for (const tagRPT3& p : points)
    if (!pointOk(p)) return false;
  return true;
}

}  // namespace hs::fig
