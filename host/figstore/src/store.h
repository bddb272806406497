// Private layout of the drawing database, shared by its source files.
#pragma once
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <new>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>
#include "figstore.h"
#include "forms.h"
#include "figstore_internal.h"

namespace hs::fig::detail {

struct Drawing;

// Plan extent of a figure. One without points yet holds a NaN of its own in x0 (no arithmetic
// makes that one), so that an extent takes four numbers in a node.
struct Extent {
  double x0 = unset(), y0 = 0, x1 = 0, y1 = 0;
  bool valid() const { return std::bit_cast<uint64_t>(x0) != kUnset; }
  void add(double x, double y) {
    if (!valid()) {
      x0 = x1 = x;
      y0 = y1 = y;
      return;
    }
    if (x < x0) x0 = x;
    if (x > x1) x1 = x;
    if (y < y0) y0 = y;
    if (y > y1) y1 = y;
  }

 private:
  static constexpr uint64_t kUnset = 0x7FF8DEADBEEF0001ull;
  static constexpr double unset() { return std::bit_cast<double>(kUnset); }
};
static_assert(sizeof(Extent) == 32);

// The plan extent the spatial index keeps of a figure: its extent rounded outward to single
// precision, so that it holds the exact one and takes two words. Most drawings' coordinates are
// held by single precision exactly (a node notes whether its extent was); where one was rounded,
// a question the rounding leaves open is answered from the figure's own points.
struct KeptExtent {
  float x0 = unset(), y0 = 0, x1 = 0, y1 = 0;
  bool valid() const { return std::bit_cast<uint32_t>(x0) != kUnset; }
  bool meets(double a0, double b0, double a1, double b1) const { return x0 <= a1 && x1 >= a0 && y0 <= b1 && y1 >= b0; }
  friend bool operator==(const KeptExtent& a, const KeptExtent& b) {
    return std::bit_cast<uint32_t>(a.x0) == std::bit_cast<uint32_t>(b.x0) && a.y0 == b.y0 && a.x1 == b.x1 && a.y1 == b.y1;
  }

 private:
  static constexpr uint32_t kUnset = 0x7FC0BEEFu;
  static constexpr float unset() { return std::bit_cast<float>(kUnset); }
};
static_assert(sizeof(KeptExtent) == 16);

struct NodeBox;

// The members of a node: most figures have none and many one (a part's path), and a drawing
// holds millions of them, so one member is kept in the word itself and a list is made only when
// a second joins. The word holds the member, or the list with its low bit set.
class KidList {
 public:
  KidList() = default;
  KidList(const KidList&) = delete;
  KidList& operator=(const KidList&) = delete;
  ~KidList() { delete many(); }
  bool empty() const { return size() == 0; }
  size_t size() const {
    if (auto* v = many()) return v->size();
    return m_one ? 1 : 0;
  }
  NodeBox** begin() {
    if (auto* v = many()) return v->data();
    return &m_one;
  }
  NodeBox** end() { return begin() + size(); }
  NodeBox* const* begin() const { return const_cast<KidList*>(this)->begin(); }
  NodeBox* const* end() const { return const_cast<KidList*>(this)->end(); }
  NodeBox* operator[](size_t i) const { return begin()[i]; }
  void push_back(NodeBox* n) {
    if (auto* v = many()) {
      v->push_back(n);
    } else if (!m_one) {
      m_one = n;
    } else {
      auto* list = new std::vector<NodeBox*>{m_one, n};
      m_one = reinterpret_cast<NodeBox*>(reinterpret_cast<uintptr_t>(list) | 1u);
    }
  }
  // Puts `n` before the member at `pos` (at the end when `pos` is the size).
  void insert(size_t pos, NodeBox* n) {
    if (pos >= size()) {
      push_back(n);
      return;
    }
    if (auto* v = many()) {
      v->insert(v->begin() + ptrdiff_t(pos), n);
      return;
    }
    auto* list = new std::vector<NodeBox*>{n, m_one};   // before the one member
    m_one = reinterpret_cast<NodeBox*>(reinterpret_cast<uintptr_t>(list) | 1u);
  }
  // Drops [first, last) of this list, as std::vector::erase.
  void erase(NodeBox** first, NodeBox** last) {
    if (first == last) return;
    auto* v = many();
    if (!v) {
      m_one = nullptr;   // the one member
      return;
    }
    v->erase(v->begin() + (first - v->data()), v->begin() + (last - v->data()));
    if (v->size() <= 1) {
      NodeBox* rest = v->empty() ? nullptr : v->front();
      delete v;
      m_one = rest;
    }
  }

 private:
  std::vector<NodeBox*>* many() const {
    const uintptr_t w = reinterpret_cast<uintptr_t>(m_one);
    return (w & 1u) ? reinterpret_cast<std::vector<NodeBox*>*>(w & ~uintptr_t(1)) : nullptr;
  }
  NodeBox* m_one = nullptr;
};

// A node and everything kept with it. A box lives while its figure is alive or while the undo
// journal can still bring it back; then it is freed (see freeTree). Freed boxes are held back a
// while before their memory is given back, so that a handle to a figure that is gone is not
// soon taken by a new figure and stays safe to ask.
// Most boxes are branch boxes (BranchBox), with a member list and an extent of their own. A path
// child made below a member is a leaf box: it has neither (a drawing of a million laid ducts
// holds a million of them, and they hold no members and are no top-level figures). Should a leaf
// take members or become a top-level figure after all, its list and extent are kept aside for it
// (LeafMore). Read a box's members and extent through kids() and ext(); change them through
// kidsToChange() and setExt().
struct NodeBox : B_FigNode {
  FigData fig;
  // The creation number and the small fields share one word (a drawing holds millions of nodes).
  // The index's two flags take a byte of their own: the thread that indexes an opened drawing
  // writes them while the reading thread asks a figure's creation number.
  uint64_t seq : 40 = 0;        // creation order within the drawing (a trillion creations)
  uint64_t depth : 8 = 0;       // 0 for a top-level figure, at most kMaxFigureDepth
  bool alive : 1 = true;
  bool rebuildPending : 1 = false;   // opened from a file: the part engine's state is built when first asked
  bool followsOwner : 1 = false;     // a path child that shows its owner's first two points
                                     // while it holds none of its own (see shownPoints)
  bool leaf : 1 = false;             // a leaf box (see above)
  bool keptAside : 1 = false;        // a leaf whose members and extent are kept aside
  bool : 0;
  bool indexed : 1 = false;
  bool big : 1 = false;
  bool extExact : 1 = false;    // ext() holds the figure's extent exactly

  // The members, in creation order; dead ones only while the journal keeps them.
  const KidList& kids() const;
  KidList& kidsToChange();
  // The plan extent in the spatial index: unchanged while the figure is in the index (the cells
  // it sits in are worked out from it again when it leaves). setExt keeps an exact extent as
  // the index does (rounded outward, extExact noting whether it was held exactly).
  const KeptExtent& ext() const;
  void setExt(const Extent& e);
  void setExt(const KeptExtent& e, bool exact);
};
struct BranchBox : NodeBox {
  KidList kidList;
  KeptExtent extent;
};
// What a leaf box was given beside what a leaf holds.
struct KeptAside {
  KidList kids;
  KeptExtent ext;
};
// The members and extent kept aside for a leaf, made on first use; the ones kept (null when none);
// given back when the box is freed.
KeptAside& keepAside(NodeBox* n);
const KeptAside* keptAsideOf(const NodeBox* n);
void dropKeptAside(const NodeBox* n);
inline const KidList& NodeBox::kids() const {
  if (!leaf) return static_cast<const BranchBox*>(this)->kidList;
  static const KidList none;
  return keptAside ? keptAsideOf(this)->kids : none;
}
inline KidList& NodeBox::kidsToChange() {
  return leaf ? keepAside(this).kids : static_cast<BranchBox*>(this)->kidList;
}
inline const KeptExtent& NodeBox::ext() const {
  if (!leaf) return static_cast<const BranchBox*>(this)->extent;
  static const KeptExtent none;
  return keptAside ? keptAsideOf(this)->ext : none;
}
inline void NodeBox::setExt(const KeptExtent& e, bool exact) {
  if (!leaf) static_cast<BranchBox*>(this)->extent = e;
  else keepAside(this).ext = e;
  extExact = exact;
}
// The points a figure shows: its own, or, for a path child that follows its owner and holds none,
// its owner's first two (a member's axis starts with its two ends). A drawing of a million laid
// ducts keeps each axis once, in the member, instead of a second copy in each path child.
inline std::span<const tagRPT3> shownPoints(const NodeBox* n) {
  if (!n->followsOwner || !n->fig.points.empty() || (n->link & 1) || !n->link) return n->fig.points;
  const auto* owner = static_cast<const NodeBox*>(reinterpret_cast<const B_FigNode*>(n->link));
  const std::vector<tagRPT3>& a = owner->fig.points;
  return {a.data(), a.size() < 2 ? a.size() : 2};
}
// A figure that follows its owner takes the points it shows as its own, before it leaves the
// owner: from then on it shows those (a figure shows its own points whenever it holds any).
inline void keepOwnPoints(NodeBox* n) {
  if (!n->followsOwner || !n->fig.points.empty()) return;
  const std::span<const tagRPT3> shown = shownPoints(n);
  n->fig.points.assign(shown.begin(), shown.end());
}

static_assert(hs::fig::kMaxFigureDepth < 256, "a node's depth takes 8 bits");
static_assert(sizeof(NodeBox) == 152, "a leaf box takes 152 bytes");
static_assert(sizeof(BranchBox) == 176, "a branch box takes 176 bytes");

// Memory for the large tables of the index: blocks of 2 MiB and more are asked for in huge
// pages, so that scattered look-ups do not each miss the address cache.
template <class T>
struct BigPageAllocator {
  using value_type = T;
  BigPageAllocator() = default;
  template <class U>
  BigPageAllocator(const BigPageAllocator<U>&) {}
  T* allocate(size_t n);
  void deallocate(T* p, size_t n) { ::operator delete(static_cast<void*>(p), align(n * sizeof(T))); }
  static std::align_val_t align(size_t bytes) {
    return std::align_val_t(bytes >= kAlign ? kAlign : (alignof(T) > 16 ? alignof(T) : 16));
  }
  template <class U>
  bool operator==(const BigPageAllocator<U>&) const { return true; }
  static constexpr size_t kAlign = size_t(2) << 20;
};
void adviseBigPages(void* p, size_t bytes);
template <class T>
T* BigPageAllocator<T>::allocate(size_t n) {
  size_t bytes = n * sizeof(T);
  void* p = ::operator new(bytes, align(bytes));
  if (bytes >= kAlign) adviseBigPages(p, bytes);
  return static_cast<T*>(p);
}

// Uniform grid over the plan: each top-level figure sits in every cell its extent meets;
// figures that would cover very many cells are kept apart and always checked. The cells are an
// open-addressing table of slots of 20 bytes; a cell of one figure (most cells) holds the figure
// itself: its address and its extent within the cell in 255ths of the cell's side, rounded
// outward, so that a query of such a cell reads its slot alone. A cell of several figures holds a
// list of them in one pool of entries, each with its extent within the cell in 65535ths of the
// side. A figure kept apart has its extent rounded outward to single precision. Each form is
// compact, and a query looks at a node only when the compact extent leaves the answer open (and
// for the creation numbers that order an answer of several figures).
// A figure sits in the cells whose half-open span [c, c + 1) times the side its extent meets,
// so that one ending on a cell's low edge (a figure of round measures) is not held there; a
// query looks at every cell whose closed span its box meets, which holds each common point.
// The slots lie three to a cache line, beside a byte each (free, or seven bits of the cell's
// hash) and a note that a probe went on past the line (it was full): a cell is looked for in
// the line its hash names and, only while the lines it meets are so marked, in the ones after.
// A table of a large drawing is far larger than the caches, and a query of a cell mostly waits
// for one line of it.
class Grid {
 public:
  static constexpr double kCell = 2000.0;
  static constexpr int64_t kMaxCells = 256;
  void insert(NodeBox* n);
  void remove(NodeBox* n);
  void reserve(size_t figures);   // room for about this many figures of a cell or two each
  // Indexes top-level figures of a drawing being read from a file, not indexed yet. A figure
  // without members has its extent set already (the reader sets it while the figure's data is at
  // hand); the others' are worked out here.
  void placeAll(NodeBox* const* tops, size_t count);
  // The figures of drawing d (whose index this is) that meet the box.
  std::vector<B_FigNode*> query(const Drawing* d, double x0, double y0, double x1, double y1) const;
  // The bytes the index holds (its tables' capacity).
  size_t memoryBytes() const;

 private:
  static constexpr uint32_t kNone = 0xFFFFFFFFu;
  static constexpr uint8_t kFreeByte = 0x80;   // the byte of a slot never used
  // The low bits of a node's address (nodes lie on 16 bytes) in a slot's or an entry's word.
  static constexpr uint64_t kList = 1;      // the word holds a pool entry's number, shifted by 2
  static constexpr uint64_t kRounded = 2;   // the compact extent cannot be trusted (a cell held at
                                            // the edge of the coordinate range): a query asks the node
  static NodeBox* nodeOf(uint64_t w) { return reinterpret_cast<NodeBox*>(uintptr_t(w & ~uint64_t(15))); }
  // A figure of a cell of several.
  struct Entry {
    uint16_t q[4];   // x0, y0, x1, y1
    uint64_t node;   // the node's address, kRounded
    uint32_t next;   // next entry of the same cell, or kNone
  };
  static_assert(sizeof(Entry) == 24, "a figure of a shared cell takes three words");
  // A figure kept apart.
  struct BigEntry {
    float x0, y0, x1, y1;   // the extent, rounded outward
    NodeBox* node;
    bool rounded;           // the extent did not fit single precision
  };
  // A cell: its key and its word: 0 in an emptied cell, its one figure's address (kRounded), or
  // its list (kList). The one figure's extent, cut to the cell, is kept in 255ths of the cell's
  // side from its low corner, each side rounded outward by a step more.
  struct Slot {
    uint32_t cx, cy;
    uint32_t half[2];   // the word, in two halves (a slot takes 20 bytes)
    uint8_t q[4];       // x0, y0, x1, y1
    uint64_t word() const {
      uint64_t w;
      std::memcpy(&w, half, sizeof w);
      return w;
    }
    void setWord(uint64_t w) { std::memcpy(half, &w, sizeof w); }
  };
  static_assert(sizeof(Slot) == 20, "a cell takes twenty bytes");
  // A cache line of the table: three slots, the byte of each, and whether the probe of a cell
  // went on past this line (a cell held beyond it may have its start here or before).
  struct alignas(64) Line {
    uint8_t marks[3] = {kFreeByte, kFreeByte, kFreeByte};
    bool passed = false;
    Slot slots[3] = {};
  };
  static_assert(sizeof(Line) == 64, "a line of the table is a cache line");
  static_assert(offsetof(Line, passed) == 3, "a line starts with its bytes and its note, read as one word");
  static constexpr size_t kPerLine = 3;

  static void setOne(Slot& s, NodeBox* n);
  void add(Slot& s, NodeBox* n);
  void takeOut(Slot& s, NodeBox* n);
  // The extent of a figure within cell (cx, cy) in steps of the cell's side (65535ths or 255ths
  // by the type), and whether the steps cannot be trusted.
  template <class T>
  static bool quantise(const NodeBox* n, uint32_t cx, uint32_t cy, T (&q)[4]);
  // A query's box in the steps of one cell, and whether a figure kept in those steps meets it.
  struct CellBox {
    double a0, a1, b0, b1;   // the box in 65535ths of the side from the cell's corner
    double in;               // how far into the steps kept a box reaches that surely meets
  };
  static CellBox cellBox(uint32_t cx, uint32_t cy, double x0, double y0, double x1, double y1);
  template <class T>
  static bool keptMeets(const T (&q)[4], bool rounded, const NodeBox* node, const CellBox& c, double x0,
                        double y0, double x1, double y1);
  // The line where a cell's probe starts and the byte its slot is marked with.
  struct Probe {
    size_t at;
    uint8_t mark;
  };
  Probe probe(uint32_t cx, uint32_t cy) const;   // of a table with lines
  void prefetch(const Probe& p) const;
  // The cell's slot, emptied or not (null when the cell never was held), and the slot of a cell
  // that holds figures (null otherwise).
  const Slot* locate(const Probe& p, uint32_t cx, uint32_t cy) const;
  const Slot* find(uint32_t cx, uint32_t cy) const;
  const Slot* held(const Probe& p, uint32_t cx, uint32_t cy) const {
    const Slot* s = locate(p, cx, cy);
    return s && s->word() ? s : nullptr;
  }
  size_t slotCount() const { return m_lines.size() * kPerLine; }
  // A new slot for a cell not held, from its probe's start: the first free one of the lines on
  // from there, the full lines passed on the way marked so.
  Slot& take(const Probe& p);
  Slot& slot(uint32_t cx, uint32_t cy);
  static size_t roomFor(size_t cells);
  static size_t linesFor(size_t size);
  void grow();
  void rehash(size_t size);
  uint32_t newEntry(NodeBox* n, uint32_t next, uint32_t cx, uint32_t cy);
  void freeEntry(uint32_t i);
  static BigEntry bigEntryOf(NodeBox* n);
  void place(NodeBox* n);   // n->ext set, not yet indexed
  // The cells a figure's extent sits in (cx0, cy0, cx1, cy1).
  struct Cells {
    int32_t cx0, cy0, cx1, cy1;
  };
  static Cells cellsOf(const KeptExtent& e);
  // Sets whether the node (whose cells these are) is kept apart; its count of cells, 0 when it is.
  size_t cellsOf(NodeBox* n, const Cells& c);
  std::vector<Line, BigPageAllocator<Line>> m_lines;
  size_t m_used = 0;   // slots taken, emptied ones too
  std::vector<Entry, BigPageAllocator<Entry>> m_pool;
  uint32_t m_free = kNone;     // free entries, linked through next
  std::vector<BigEntry> m_big;
};

// A set of node addresses, as a bit for each 16 bytes of the memory the nodes lie in: a
// drawing holds millions of nodes, and a node costs a few bits of its 64 KiB page's bitmap (the
// pages of nodes are mostly full of nodes and what they hold) where a table of addresses took
// two to four words. Asking whether an address is a node of the drawing finds its page in a
// small open-addressing table and reads one bit: a cache line or two, as before.
class NodeSet {
 public:
  NodeSet() = default;
  NodeSet(NodeSet&&) noexcept = default;
  NodeSet& operator=(NodeSet&&) noexcept = default;
  bool contains(const B_FigNode* p) const {
    const uintptr_t a = reinterpret_cast<uintptr_t>(p);
    if (m_count == 0 || (a & (kGrain - 1))) return false;
    const Page* pg = find(a >> kPageShift);
    if (!pg || !pg->bits) return false;
    const size_t bit = (a & (kPageBytes - 1)) / kGrain;
    return (pg->bits[bit / 64] >> (bit % 64)) & 1u;
  }
  void insert(NodeBox* p);
  void erase(const NodeBox* p);
  void reserve(size_t count);
  size_t size() const { return m_count; }
  // Each node once, page by page in no particular order, by address within a page.
  template <class F>
  void forEach(F&& f) const {
    for (const Page& pg : m_pages) {
      if (!pg.bits) continue;
      for (size_t w = 0; w < kWords; ++w)
        for (uint64_t b = pg.bits[w]; b; b &= b - 1) {
          const size_t bit = w * 64 + size_t(std::countr_zero(b));
          f(reinterpret_cast<NodeBox*>(((pg.key - 1) << kPageShift) + bit * kGrain));
        }
    }
  }

 private:
  // Nodes come from operator new, on its 16-byte alignment: a bit for each 16 bytes tells every
  // node apart, and an address off that grain is no node.
  static constexpr size_t kGrain = 16;
  static_assert(__STDCPP_DEFAULT_NEW_ALIGNMENT__ >= kGrain, "nodes lie on the grain");
  static constexpr unsigned kPageShift = 16;
  static constexpr size_t kPageBytes = size_t(1) << kPageShift;
  static constexpr size_t kWords = kPageBytes / kGrain / 64;
  // A page of memory that holds or held nodes of the drawing: its number plus one (0 for a free
  // entry of the table), its nodes and their bits (none while it holds no node). A page that
  // held nodes keeps its entry, so that the table only grows (to the pages the drawing's memory
  // ever spanned, a few thousand for a million nodes).
  struct Page {
    uintptr_t key = 0;
    uint32_t count = 0;
    std::unique_ptr<uint64_t[]> bits;
  };
  static size_t hash(uintptr_t key) { return size_t((key * 0x9E3779B97F4A7C15ull) >> 32); }
  size_t mask() const { return m_pages.size() - 1; }
  const Page* find(uintptr_t page) const {
    const uintptr_t key = page + 1;
    for (size_t i = hash(key) & mask();; i = (i + 1) & mask()) {
      if (m_pages[i].key == key) return &m_pages[i];
      if (m_pages[i].key == 0) return nullptr;
    }
  }
  void rehash(size_t size);
  std::vector<Page> m_pages;   // open addressing, power-of-two size, at most half full
  size_t m_used = 0;           // entries taken
  size_t m_count = 0;          // nodes
};

// Live nodes by figure number: pages of 64 numbers, made when a number of theirs is first
// used and given back when their last node leaves. Numbers are handed out in order, so a page
// is mostly full and a node costs about a word.
class IdTable {
 public:
  NodeBox* get(uint32_t id) const {
    const size_t page = id >> kShift;
    if (page >= m_pages.size() || !m_pages[page]) return nullptr;
    return m_pages[page][id & kMask];
  }
  void put(uint32_t id, NodeBox* n);
  void erase(uint32_t id);
  void reserve(size_t count) { m_pages.reserve((count >> kShift) + 1); }

 private:
  static constexpr unsigned kShift = 6;
  static constexpr uint32_t kMask = (1u << kShift) - 1;
  std::vector<std::unique_ptr<NodeBox*[]>> m_pages;
};

// One undo record: what to restore when a mark is wound back. A connection change keeps the
// port it changed and that port's partner before; a change of anything else keeps a copy of the
// figure's data and its kind word; a deletion the nodes that died with the figure; a move to
// another owner (or out of one) the owner word before and the figure's place among the owner's
// members. A record holds one of these and owns what it holds. Journals of a million
// creations are common: a creation takes one word, the node's address with the kind in its low
// bits; the other kinds keep the node beside what they hold, the word referring to that.
struct UndoEntry {
  enum Kind : uint8_t { Create, Delete, Change, Port, Owner, Sheet };

  UndoEntry(Kind k, NodeBox* n)
      : m_w((k == Create ? reinterpret_cast<uintptr_t>(n) : reinterpret_cast<uintptr_t>(new Rec{n, {}})) | k) {}
  UndoEntry(UndoEntry&& o) noexcept : m_w(std::exchange(o.m_w, 0)) {}
  UndoEntry& operator=(UndoEntry&& o) noexcept {
    if (this != &o) {
      release();
      m_w = std::exchange(o.m_w, 0);
    }
    return *this;
  }
  UndoEntry(const UndoEntry&) = delete;
  UndoEntry& operator=(const UndoEntry&) = delete;
  ~UndoEntry() { release(); }

  Kind kind() const { return Kind(m_w & kKindBits); }
  NodeBox* node() const { return kind() == Create ? reinterpret_cast<NodeBox*>(m_w & ~kKindBits) : rec()->node; }

  // Port: the port index, its partner and the partner's port before.
  void setPort(int port, uint32_t partner, int16_t partnerPort) { rec()->u.port = {partner, int16_t(port), partnerPort}; }
  int port() const { return rec()->u.port.index; }
  uint32_t partner() const { return rec()->u.port.partner; }
  int16_t partnerPort() const { return rec()->u.port.partnerPort; }
  // Change: the data and the kind word before.
  struct Before {
    FigData data;
    uint32_t kindWord;
    bool statePending = false;   // the engine's state of the data was still to be built from them
  };
  void setBefore(std::unique_ptr<Before> b) { rec()->u.before = b.release(); }
  Before& before() const { return *rec()->u.before; }
  // Delete: the nodes that died with the figure.
  void setKilled(std::unique_ptr<std::vector<NodeBox*>> k) { rec()->u.killed = k.release(); }
  std::vector<NodeBox*>& killed() const { return *rec()->u.killed; }
  // Owner: the link word before (the owner, or the sheet of a free figure), the figure's place
  // in the owner's member list and the live members before it there.
  struct Place {
    uintptr_t link;
    uint32_t index, liveBefore;
  };
  void setPlace(std::unique_ptr<Place> p) { rec()->u.place = p.release(); }
  const Place& place() const { return *rec()->u.place; }
  // Sheet (no node): a sheet put on its drawing's chain (added), or taken off it, and the sheet
  // that stood before it then (null: it was the first).
  struct SheetMove {
    BGB_CSheet* sheet;
    BGB_CSheet* before;
    bool added;
  };
  void setSheetMove(std::unique_ptr<SheetMove> m) { rec()->u.sheetMove = m.release(); }
  const SheetMove& sheetMove() const { return *rec()->u.sheetMove; }

 private:
  static constexpr uintptr_t kKindBits = 7;
  union Held {
    struct {
      uint32_t partner;
      int16_t index, partnerPort;
    } port;
    Before* before;
    std::vector<NodeBox*>* killed;
    Place* place;
    SheetMove* sheetMove;
  };
  struct Rec {
    NodeBox* node;
    Held u;
  };
  static_assert(alignof(Rec) > kKindBits, "the kind takes the low bits of a record's address");
  Rec* rec() const { return reinterpret_cast<Rec*>(m_w & ~kKindBits); }
  void release() {
    if (kind() == Create) return;
    Rec* r = rec();
    if (kind() == Change) delete r->u.before;
    if (kind() == Delete) delete r->u.killed;
    if (kind() == Owner) delete r->u.place;
    if (kind() == Sheet) delete r->u.sheetMove;
    delete r;
  }
  uintptr_t m_w;   // the node's (a creation) or the record's address | the kind
};
static_assert(sizeof(UndoEntry) == 8);
static_assert(alignof(NodeBox) >= 8, "the kind takes the low bits of a node's address");

// The top-level figures of a drawing in creation order. A slot keeps its creation number while
// its figure is dead, so that a figure brought back by undo takes its old place; empty slots
// are dropped when they grow many.
struct TopSlot {
  uint64_t seq;
  NodeBox* node;   // null while the figure is dead
};

// Closed undo units a drawing keeps by default; older ones are forgotten and what only they
// kept is freed.
constexpr size_t kDefaultUndoDepth = 100;

struct Drawing : BGB_CZum {
  ~Drawing();
  std::vector<std::unique_ptr<BGB_CSheet>> sheetStore;
  // A sheet of the chain at or before its end (null: start from the first), so that appending
  // thousands of sheets does not walk the chain each time; a sheet taken off the chain stops
  // being it (sheetUnlinked).
  BGB_CSheet* chainHint = nullptr;
  std::vector<TopSlot> tops;                     // top-level figures by creation number
  size_t emptyTops = 0;                          // slots of tops whose figure is dead
  NodeSet owned;                                  // every box of this drawing, alive or kept for undo
  IdTable byId;                                  // live nodes
  uint32_t nextId = 1;
  uint64_t nextSeq = 1;
  std::vector<Layer> layerTable;
  std::vector<Layer> removedLayers;              // layers deleted since the drawing was opened
  int32_t curLayer = 0;
  Grid grid;
  std::deque<UndoEntry> journal;
  uint64_t journalBase = 0;                      // position of the first entry still held
  uint64_t keptFrom = 0;                         // position of the first entry undo can reach;
                                                 // the ones before it are freed a slice at a time
  std::vector<uint64_t> units;                   // journal positions where closed units end
  uint64_t serial = 0;                           // distinguishes drawings for undo marks
  // Changes whenever the placement group of one of the drawing's figures may have changed (the
  // group attribute written or taken away, a grouped figure deleted, revived or copied, an undo),
  // so that what is known of the drawing's groups is known to be stale.
  uint64_t groupEpoch = 0;
  std::shared_ptr<void> groupIndex;              // what bpg_placegroup.cpp knows of the groups
  // The ids of the figures that have held a placement group since the list was last made again:
  // every figure holding one now is among them (some may have left their group, been deleted or
  // be members of another figure since), so that the group index is found again from them and
  // not from a walk of every figure. Kept by noteGroupChange and by the reader of a drawing.
  std::vector<uint32_t> groupHolders;
  // The ids of the figures that have stood at the top level on each sheet since its list was last
  // made again (a figure may have left the sheet, the top level or the drawing since), so that the
  // figures of one sheet are found without a walk of every figure. Kept by noteSheetTop.
  std::unordered_map<const BGB_CSheet*, std::vector<uint32_t>> sheetTops;
  // The same ids again, per sheet and per kind (the low 16 bits of the kind word, which no change
  // of a figure alters), so that the figures of one kind on a sheet (a check's marks, the dummy
  // joints of a level change) are found without a walk of the sheet. Kept by noteSheetTop.
  struct KindTops {
    uint16_t kind = 0;
    std::vector<uint32_t> ids;
  };
  std::unordered_map<const BGB_CSheet*, std::vector<KindTops>> sheetKindTops;
  const BGB_CSheet* lastTopSheet = nullptr;       // the sheet of the last list written, and its
  std::vector<uint32_t>* lastTopList = nullptr;   // lists
  std::vector<KindTops>* lastKindLists = nullptr;
  // Figures whose creation number is at least this one were made after the last place the
  // journal can be wound back to (a mark, the end of a unit, the drawing's start): winding back
  // that far removes them whatever they held, so their changes and joints need no record.
  // Nothing counts as new until the drawing's start is such a place.
  uint64_t freshFrom = UINT64_MAX;
  bool isFresh(const NodeBox* n) const { return n->seq >= freshFrom; }
  void noteWindPoint() { freshFrom = nextSeq; }
  bool pendingRebuild = false;                   // some node has rebuildPending set
  uint8_t viewModeFlags = 0;                     // the view's display-mode flags (bgbzumview.h)
  uint8_t paperKind = 0;                         // 1 to 4, 0 never set (bgbzumview.h)
};

// The drawing a box of a drawing belongs to: its top-level figure's sheet's (figures move only
// between owners and sheets of their own drawing).
inline Drawing* drawingOfBox(const NodeBox* n) {
  while (n->link && !(n->link & 1)) n = static_cast<const NodeBox*>(reinterpret_cast<const B_FigNode*>(n->link));
  const auto* sheet = reinterpret_cast<const BGB_CSheet*>(n->link & ~uintptr_t(3));
  return sheet ? static_cast<Drawing*>(sheet->zum) : nullptr;
}

// A list of figure ids that a figure is added to each time it is noted again: kept to about twice
// the figures on it.
inline void keepIdListShort(std::vector<uint32_t>& h) {
  if (h.size() >= 4096 && h.size() == std::bit_ceil(h.size())) {
    std::sort(h.begin(), h.end());
    h.erase(std::unique(h.begin(), h.end()), h.end());
  }
}

// The alternate attribute that holds a figure's placement group (bpg_placegroup.h).
constexpr uint32_t kPlaceGroupAlt = 293;
inline bool holdsPlaceGroup(const NodeBox* n) { return n && n->fig.altAttrs.count(kPlaceGroupAlt) != 0; }
// What is known of the groups of the box's drawing is stale from now.
inline void noteGroupChange(const NodeBox* n) {
  Drawing* d = n ? drawingOfBox(n) : nullptr;
  if (!d) return;
  ++d->groupEpoch;
  if (!holdsPlaceGroup(n)) return;
  d->groupHolders.push_back(n->id);
  keepIdListShort(d->groupHolders);
}

// A figure standing at the top level of a sheet from now (made there, freed from its owner,
// brought back, moved to the sheet): listed with the sheet's figures and with the sheet's figures
// of its kind.
inline void noteSheetTop(Drawing* d, const NodeBox* n) {
  if (!(n->link & 1)) return;
  const auto* sheet = reinterpret_cast<const BGB_CSheet*>(n->link & ~uintptr_t(3));
  if (sheet != d->lastTopSheet || !d->lastTopList) {
    d->lastTopList = &d->sheetTops[sheet];
    d->lastKindLists = &d->sheetKindTops[sheet];
    d->lastTopSheet = sheet;
  }
  std::vector<uint32_t>& h = *d->lastTopList;
  h.push_back(n->id);
  keepIdListShort(h);
  const auto kind = static_cast<uint16_t>(n->kind & 0xFFFFu);
  std::vector<Drawing::KindTops>& lists = *d->lastKindLists;
  auto it = std::find_if(lists.begin(), lists.end(), [kind](const Drawing::KindTops& k) { return k.kind == kind; });
  if (it == lists.end()) it = lists.insert(lists.end(), Drawing::KindTops{kind, {}});
  it->ids.push_back(n->id);
  keepIdListShort(it->ids);
}

// Live top-level figures in creation order, without visiting the dead.
template <class F>
void forEachTop(const Drawing* d, F&& f) {
  for (const TopSlot& t : d->tops)
    if (t.node) f(t.node);
}
// A figure and every live figure below it, parents before children.
template <class F>
void forEachLive(NodeBox* root, F&& f) {
  if (root->kids().empty()) {   // most figures: no list needed
    f(root);
    return;
  }
  std::vector<NodeBox*> todo{root};
  while (!todo.empty()) {
    NodeBox* n = todo.back();
    todo.pop_back();
    f(n);
    const KidList& kids = n->kids();
    for (size_t i = kids.size(); i-- > 0;)
      if (kids[i]->alive) todo.push_back(kids[i]);
  }
}

Drawing* drawingOf(BGB_CZum* zum);               // null when not a live drawing
NodeBox* box(B_FigNode* node);                   // null when not a node of a live drawing
// Tells box() of a node of a live drawing that is about to be asked about many times (an
// export hands each figure to the writers of other libraries), so that it is not looked up.
void rememberBox(NodeBox* n);
NodeBox* liveBox(B_FigNode* node);               // null unless alive
NodeBox* founder(NodeBox* n);
BGB_CSheet* sheetOf(NodeBox* n);

// Building drawings (the open path builds one aside and installs it only when complete).
std::unique_ptr<Drawing> makeDrawing(int16_t zid, bool withSheet);
BGB_CSheet* addSheetTo(Drawing* d, const std::string& name);
NodeBox* makeNode(Drawing* d, BGB_CSheet* sheet, NodeBox* parent, uint32_t id, uint32_t kindWord,
                  uint32_t flags);
// A box not yet in any drawing (its flags, kind and data may be filled on any thread), the
// joining of such a box to a drawing as makeNode does, and the freeing of one that never joined.
// A leaf box for a path child made below a member (see NodeBox).
NodeBox* newBox(bool leaf = false);
bool makesLeaf(uint32_t kindWord, bool hasOwner);
void attachNode(Drawing* d, NodeBox* n, BGB_CSheet* sheet, NodeBox* parent, uint32_t id);
void dropBox(NodeBox* n);
// Replaces the current drawing; `ready` (when given) runs once the drawing is the current one,
// before the drawing-replaced procedures are told.
void installCurrent(std::unique_ptr<Drawing> d, const std::function<void()>& ready = {});
// A live figure that became top-level (its owner let it go) or stopped being one (it joined
// an owner): the list of top-level figures follows.
void becameTop(NodeBox* n);
void leftTop(NodeBox* n);
// The members of a figure whose making is undone let go of it and become top-level figures of
// its sheet again: those that existed before it keep living, those made after the point wound
// back to are taken by their own creation records.
void releaseMembers(NodeBox* owner);
// Before a figure moves to another owner or out of one: its owner and place are noted for undo
// (not for a figure made since the last wind point, whose making is undone whole). The undo
// puts it back there: under its owner at its place among the members, or free in its place in
// the order of the drawing; the extents in the spatial index follow.
void noteOwner(NodeBox* n);
void putBack(NodeBox* n, const UndoEntry::Place& place);
void reserveNodes(Drawing* d, size_t count);       // room for this many nodes
void reindex(NodeBox* n);                          // recompute a founder's extent
// After `added` was attached below `owner`: the founder's extent grows by the added subtree's
// alone (a full recompute when the founder is not indexed yet), so that attaching the members
// of a group one by one costs each member once.
void reindexGrown(NodeBox* owner, NodeBox* added);
// The plan extent of a figure and every live figure below it.
void extentOf(const NodeBox* root, Extent& e);
// Whether engines rebuild their state of figures opened from a file (see NodeBox::rebuildPending).
bool rebuildsAfterOpen();

// Undo units seen by other libraries (units.cpp): the procedures told before the current
// drawing's unit closes and after a closed unit of a drawing was wound back (with the journal
// position where it ended); and the closing of a drawing's open unit, which answers where the
// unit ends (0 when it held nothing and no unit was made).
void unitClosing(Drawing* d);
void unitUndone(Drawing* d, uint64_t end);
uint64_t closeUnitOf(Drawing* d);

// The log of a session, converted for the exports.
std::string toUtf8(const std::string& cp932);

}  // namespace hs::fig::detail
