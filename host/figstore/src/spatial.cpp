// The spatial index: a uniform grid over the plan extents of the top-level figures, so that
// point and box queries look at the figures near the place asked about only.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <sys/mman.h>
#include "store.h"
#include "figstore_internal.h"

namespace hs::fig::detail {
namespace {

// The cell of a coordinate. Coordinates are checked where they come in; a value that got past
// that anyway is held to a range where cell numbers fit 32 bits and cell counts cannot overflow
// (NaN counts as 0).
constexpr double kMaxCell = 1e9;
constexpr double kStep = Grid::kCell / 65535.0;   // the unit of a query box within a cell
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

// The hash of a cell (a full mix of both numbers: the cells of a drawing lie in runs and rows,
// and each must land in a line of its own as often as chance allows).
static uint64_t hashOf(uint32_t cx, uint32_t cy) {
  uint64_t k = uint64_t(cx) << 32 | cy;
  k ^= k >> 33;
  k *= 0xff51afd7ed558ccdull;
  k ^= k >> 33;
  k *= 0xc4ceb9fe1a85ec53ull;
  k ^= k >> 33;
  return k;
}

// The line from the hash's high bits (scaled to the count of lines, which need not be a power
// of two), the mark from its low seven.
Grid::Probe Grid::probe(uint32_t cx, uint32_t cy) const {
  const uint64_t h = hashOf(cx, cy);
  return {size_t((unsigned __int128)h * m_lines.size() >> 64), uint8_t(h & 0x7F)};
}

// The line a probe starts in and the next one: a cell's slot is in one of the two but for a few.
void Grid::prefetch(const Probe& p) const {
  __builtin_prefetch(&m_lines[p.at]);
  __builtin_prefetch(&m_lines[p.at + 1 < m_lines.size() ? p.at + 1 : 0]);
}

// The bytes of a line are read as one word: a byte equal to the mark is a zero byte of the word
// xor the mark in each byte, and the test for zero bytes below finds each of them (and maybe a
// byte above one, which the key then turns down) without a branch a byte.
const Grid::Slot* Grid::locate(const Probe& p, uint32_t cx, uint32_t cy) const {
  const size_t lines = m_lines.size();
  const uint32_t marks = 0x010101u * p.mark;
  for (size_t i = p.at;;) {
    const Line& l = m_lines[i];
    uint32_t w;
    std::memcpy(&w, &l, sizeof w);   // the three bytes and the note
    w = (w ^ marks) | 0xFF000000u;
    for (uint32_t z = (w - 0x01010101u) & ~w & 0x80808080u; z; z &= z - 1) {
      const Slot& s = l.slots[std::countr_zero(z) >> 3];
      if (s.cx == cx && s.cy == cy) return &s;
    }
    // A line is passed only while full, and the table never is: a line not passed ends it.
    if (!l.passed) return nullptr;
    if (++i == lines) i = 0;
  }
}

const Grid::Slot* Grid::find(uint32_t cx, uint32_t cy) const {
  if (m_lines.empty()) return nullptr;
  return held(probe(cx, cy), cx, cy);
}

// The steps of a coordinate from the low edge of its cell, `top` steps to the side: the low end
// rounded down and the high end rounded up, each by one step more than the rounding needs, so
// that the exact value lies within two steps of the stored one whatever the arithmetic's own
// rounding.
namespace {
double stepDown(double v, double edge, double top) {
  double t = std::floor((v - edge) / (Grid::kCell / top)) - 1;
  return t > 0 ? (t < top ? t : top) : 0;
}
double stepUp(double v, double edge, double top) {
  double t = std::ceil((v - edge) / (Grid::kCell / top)) + 1;
  return t > 0 ? (t < top ? t : top) : 0;
}
}  // namespace

template <class T>
bool Grid::quantise(const NodeBox* n, uint32_t cx, uint32_t cy, T (&q)[4]) {
  constexpr double top = double(std::numeric_limits<T>::max());
  const KeptExtent& e = n->ext();
  const double ex = double(int32_t(cx)) * kCell, ey = double(int32_t(cy)) * kCell;
  q[0] = T(stepDown(e.x0, ex, top));
  q[1] = T(stepDown(e.y0, ey, top));
  q[2] = T(stepUp(e.x1, ex, top));
  q[3] = T(stepUp(e.y1, ey, top));
  return std::fabs(double(int32_t(cx))) >= kMaxCell || std::fabs(double(int32_t(cy))) >= kMaxCell ||
         !(std::isfinite(e.x0) && std::isfinite(e.y0) && std::isfinite(e.x1) && std::isfinite(e.y1));
}

void Grid::setOne(Slot& s, NodeBox* n) {
  const bool rounded = quantise(n, s.cx, s.cy, s.q);
  s.setWord(uint64_t(reinterpret_cast<uintptr_t>(n)) | (rounded ? kRounded : 0));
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
// some cell both cover, where it is not taken for a miss. The box is in 65535ths of the side; a
// figure kept in 255ths is 257 of those a step.
template <class T>
bool Grid::keptMeets(const T (&q)[4], bool rounded, const NodeBox* node, const CellBox& c, double x0, double y0,
                     double x1, double y1) {
  if (rounded) return extentMeets(node, x0, y0, x1, y1);
  constexpr double k = 65535.0 / double(std::numeric_limits<T>::max());
  const double q0 = q[0] * k, q1 = q[1] * k, q2 = q[2] * k, q3 = q[3] * k, in = c.in + 2 * (k - 1);
  if (q0 > c.a1 + 0.5 || q2 < c.a0 - 0.5 || q1 > c.b1 + 0.5 || q3 < c.b0 - 0.5) return false;
  if (q0 + in <= c.a1 && q2 - in >= c.a0 && q1 + in <= c.b1 && q3 - in >= c.b0) return true;
  return extentMeets(node, x0, y0, x1, y1);
}

// A slot once used keeps its key (an emptied cell has no figures but stays in the probes);
// emptied cells are dropped when the table grows.
Grid::Slot& Grid::take(const Probe& p) {
  const size_t lines = m_lines.size();
  for (size_t i = p.at;;) {
    Line& l = m_lines[i];
    for (size_t k = 0; k < kPerLine; ++k)
      if (l.marks[k] == kFreeByte) {
        l.marks[k] = p.mark;
        ++m_used;
        return l.slots[k];
      }
    l.passed = true;
    if (++i == lines) i = 0;
  }
}

Grid::Slot& Grid::slot(uint32_t cx, uint32_t cy) {
  if ((m_used + 1) * 4 > slotCount() * 3) grow();
  const Probe p = probe(cx, cy);
  if (const Slot* s = locate(p, cx, cy)) return const_cast<Slot&>(*s);
  Slot& s = take(p);
  s = Slot{cx, cy, {0, 0}, {0, 0, 0, 0}};
  return s;
}

// A table at most three quarters full (most cells are found in the line they start in) is
// rebuilt at most about half full, without the emptied cells.
size_t Grid::roomFor(size_t cells) {
  size_t size = 1024;
  while ((cells + 1) * 2 > size) size *= 2;
  return size;
}

void Grid::grow() {
  size_t live = 0;
  for (const Line& l : m_lines)
    for (size_t k = 0; k < kPerLine; ++k)
      if (l.marks[k] != kFreeByte && l.slots[k].word()) ++live;
  rehash(roomFor(live));
}

// The lines of a table of about `size` slots: the memory of that many slots of 21 bytes (a slot
// and its byte), in whole blocks of huge pages once it takes one (a large table's memory comes
// in those).
size_t Grid::linesFor(size_t size) {
  constexpr size_t kBlock = BigPageAllocator<Line>::kAlign / sizeof(Line);
  const size_t lines = (size * (sizeof(Slot) + 1) + sizeof(Line) - 1) / sizeof(Line);
  return lines < kBlock ? lines : (lines + kBlock - 1) / kBlock * kBlock;
}

void Grid::rehash(size_t size) {
  auto old = std::move(m_lines);
  m_lines.assign(linesFor(size), Line{});
  m_used = 0;
  for (const Line& l : old)
    for (size_t k = 0; k < kPerLine; ++k) {
      const Slot& o = l.slots[k];
      if (l.marks[k] != kFreeByte && o.word()) take(probe(o.cx, o.cy)) = o;
    }
}

size_t Grid::memoryBytes() const {
  return m_lines.capacity() * sizeof(Line) + m_pool.capacity() * sizeof(Entry) +
         m_big.capacity() * sizeof(BigEntry);
}

Grid::BigEntry Grid::bigEntryOf(NodeBox* n) {
  const KeptExtent& e = n->ext();
  return {e.x0, e.y0, e.x1, e.y1, n, !n->extExact};
}

uint32_t Grid::newEntry(NodeBox* n, uint32_t next, uint32_t cx, uint32_t cy) {
  Entry e;
  const bool rounded = quantise(n, cx, cy, e.q);
  e.node = uint64_t(reinterpret_cast<uintptr_t>(n)) | (rounded ? kRounded : 0);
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

void Grid::freeEntry(uint32_t i) {
  m_pool[i].node = 0;
  m_pool[i].next = m_free;
  m_free = i;
}

// A cell of one figure takes a second: both go to the pool, where each keeps its extent in the
// finer steps.
void Grid::add(Slot& s, NodeBox* n) {
  const uint64_t w = s.word();
  if (!w) {
    setOne(s, n);
    return;
  }
  const uint32_t rest = (w & kList) ? uint32_t(w >> 2) : newEntry(nodeOf(w), kNone, s.cx, s.cy);
  s.setWord(uint64_t(newEntry(n, rest, s.cx, s.cy)) << 2 | kList);
}

// A list left with one figure goes back into the slot.
void Grid::takeOut(Slot& s, NodeBox* n) {
  const uint64_t w = s.word();
  if (!(w & kList)) {
    if (nodeOf(w) == n) s.setWord(0);
    return;
  }
  uint32_t head = uint32_t(w >> 2);
  for (uint32_t* link = &head; *link != kNone; link = &m_pool[*link].next) {
    const uint32_t i = *link;
    if (nodeOf(m_pool[i].node) != n) continue;
    *link = m_pool[i].next;
    freeEntry(i);
    break;
  }
  if (head == kNone) {
    s.setWord(0);
  } else if (m_pool[head].next == kNone) {
    NodeBox* last = nodeOf(m_pool[head].node);
    freeEntry(head);
    setOne(s, last);
  } else {
    s.setWord(uint64_t(head) << 2 | kList);
  }
}

namespace {
// The last cell of a figure's extent along one axis: a high side on a cell's low edge ends the
// extent in the cell below, unless the extent starts in that cell (see Grid).
int32_t lastCellOf(double lo, double hi) {
  const int32_t c = cellOf(hi);
  return c > cellOf(lo) && double(c) * Grid::kCell == hi ? c - 1 : c;
}
// The first cell a query's box looks at along one axis: a low side on a cell's low edge also
// touches the cell below.
int64_t firstCellMet(double lo) {
  const int32_t c = cellOf(lo);
  return double(c) * Grid::kCell == lo ? int64_t(c) - 1 : int64_t(c);
}
}  // namespace

Grid::Cells Grid::cellsOf(const KeptExtent& e) {
  return {cellOf(e.x0), cellOf(e.y0), lastCellOf(e.x0, e.x1), lastCellOf(e.y0, e.y1)};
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
      for (int64_t cy = c.cy0; cy <= c.cy1; ++cy) add(slot(uint32_t(int32_t(cx)), uint32_t(int32_t(cy))), n);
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
      for (int64_t cy = c.cy0; cy <= c.cy1; ++cy)
        if (const Slot* s = find(uint32_t(int32_t(cx)), uint32_t(int32_t(cy)))) takeOut(const_cast<Slot&>(*s), n);
  }
  n->indexed = false;
}

void Grid::reserve(size_t figures) {
  // Figures mostly meet one or two cells, and neighbours share some: about one and a half
  // cells a figure, in a table up to three quarters full.
  size_t size = 1024;
  while ((figures + figures / 2 + 1) * 4 > linesFor(size) * kPerLine * 3) size *= 2;
  if (linesFor(size) > m_lines.size()) rehash(size);
}

void Grid::placeAll(NodeBox* const* tops, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    NodeBox* n = tops[i];
    if (n->indexed || n->kids().empty()) continue;   // an indexed extent stays the one it was placed with
    Extent e;
    extentOf(n, e);
    n->setExt(e);
  }
  // The cells of a large drawing lie all over a table far larger than the caches: the lines of
  // the cells of a figure some way ahead (of one that meets a few) are asked for while this one
  // is placed, so that the waits overlap.
  constexpr size_t kAhead = 16;
  for (size_t i = 0; i < count; ++i) {
    if (i + kAhead < count && !m_lines.empty()) {
      const NodeBox* a = tops[i + kAhead];
      if (a->ext().valid() && !a->indexed) {
        const Cells c = cellsOf(a->ext());
        if ((int64_t(c.cx1) - c.cx0 + 1) * (int64_t(c.cy1) - c.cy0 + 1) <= 4)
          for (int64_t cx = c.cx0; cx <= c.cx1; ++cx)
            for (int64_t cy = c.cy0; cy <= c.cy1; ++cy)
              prefetch(probe(uint32_t(int32_t(cx)), uint32_t(int32_t(cy))));
      }
    }
    if (tops[i]->ext().valid() && !tops[i]->indexed) place(tops[i]);
  }
}

namespace {
// The figures a query meets, as found (a figure over several cells more than once): a few kept
// on the stack, more in a list.
class Hits {
 public:
  void add(NodeBox* n) {
    if (m_count < kFew) m_few[m_count++] = n;
    else more(n);
  }
  NodeBox* const* begin() const { return m_many.empty() ? m_few : m_many.data(); }
  NodeBox* const* end() const { return m_many.empty() ? m_few + m_count : m_many.data() + m_many.size(); }
  size_t size() const { return size_t(end() - begin()); }

 private:
  void more(NodeBox* n) {
    if (m_many.empty()) m_many.assign(m_few, m_few + kFew);
    m_many.push_back(n);
  }
  static constexpr size_t kFew = 16;
  NodeBox* m_few[kFew];
  size_t m_count = 0;
  std::vector<NodeBox*> m_many;
};
}  // namespace

std::vector<B_FigNode*> Grid::query(const Drawing* d, double x0, double y0, double x1, double y1) const {
  Hits hits;
  auto takeBig = [&](const BigEntry& e) {
    if (e.x0 <= x1 && e.x1 >= x0 && e.y0 <= y1 && e.y1 >= y0 &&
        (!e.rounded || surelyMeets(e.x0, e.y0, e.x1, e.y1, x0, y0, x1, y1) || extentMeets(e.node, x0, y0, x1, y1)))
      hits.add(e.node);
  };
  int64_t cx0 = firstCellMet(x0), cy0 = firstCellMet(y0), cx1 = cellOf(x1), cy1 = cellOf(y1);
  double cells = double(cx1 - cx0 + 1) * double(cy1 - cy0 + 1);
  if (!std::isfinite(cells) || cells > double(m_used) || cells > 1e6) {
    forEachTop(d, [&](NodeBox* n) {   // the indexed figures are the live top-level ones
      if (n->indexed && extentMeets(n, x0, y0, x1, y1)) hits.add(n);
    });
  } else {   // some slot is taken: the table has lines
    auto visit = [&](const Slot* s, uint32_t cx, uint32_t cy) {
      if (!s) return;
      const uint64_t w = s->word();
      if (w & kList) __builtin_prefetch(&m_pool[w >> 2]);
      const CellBox c = cellBox(cx, cy, x0, y0, x1, y1);
      if (!(w & kList)) {
        if (keptMeets(s->q, w & kRounded, nodeOf(w), c, x0, y0, x1, y1)) hits.add(nodeOf(w));
        return;
      }
      for (uint32_t i = uint32_t(w >> 2); i != kNone; i = m_pool[i].next) {
        const Entry& e = m_pool[i];
        if (keptMeets(e.q, e.node & kRounded, nodeOf(e.node), c, x0, y0, x1, y1)) hits.add(nodeOf(e.node));
      }
    };
    if (cells <= 4) {
      // A small box (a point's, mostly) meets a cell or a few at a cell's edge, whose lines lie
      // apart in a large table: all are asked for before the first is read, so that the waits
      // for them overlap.
      Probe at[4];
      uint32_t kx[4], ky[4];
      size_t k = 0;
      for (int64_t cx = cx0; cx <= cx1; ++cx)
        for (int64_t cy = cy0; cy <= cy1; ++cy, ++k) {
          kx[k] = uint32_t(int32_t(cx));
          ky[k] = uint32_t(int32_t(cy));
          at[k] = probe(kx[k], ky[k]);
          prefetch(at[k]);
        }
      for (size_t i = 0; i < k; ++i) visit(held(at[i], kx[i], ky[i]), kx[i], ky[i]);
    } else {
      for (int64_t cx = cx0; cx <= cx1; ++cx)
        for (int64_t cy = cy0; cy <= cy1; ++cy)
          visit(find(uint32_t(int32_t(cx)), uint32_t(int32_t(cy))), uint32_t(int32_t(cx)), uint32_t(int32_t(cy)));
    }
    for (const BigEntry& e : m_big) takeBig(e);
  }
  if (hits.size() <= 1) return {hits.begin(), hits.end()};
  // Several: in creation order, each once.
  static thread_local std::vector<std::pair<uint64_t, NodeBox*>> order;
  order.clear();
  order.reserve(hits.size());
  for (NodeBox* n : hits) order.emplace_back(uint64_t(n->seq), n);
  std::sort(order.begin(), order.end());
  order.erase(std::unique(order.begin(), order.end()), order.end());
  std::vector<B_FigNode*> out;
  out.reserve(order.size());
  for (auto& h : order) out.push_back(h.second);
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

size_t spatialIndexBytes(BGB_CZum* zum) {
  const Drawing* d = drawingOf(zum);
  return d ? d->grid.memoryBytes() : 0;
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
