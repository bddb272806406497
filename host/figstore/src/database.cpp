// The drawing database: drawings, sheets, the figure tree, the handler table and its dispatch,
// the connection scope, the undo journal and the temporary displays.
#include "bfig_altattr.h"
#include <malloc.h>
#include <pthread.h>
#include <unistd.h>
#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <map>
#include <sanitizer/asan_interface.h>
#include <mutex>
#include <thread>
#include "bgb_zumundo.h"
#include "brubberdel.h"
#include "bgbsys.h"
#include "store.h"
#include "figpath.h"
#include "figstore_internal.h"
#include "figstore_sheets.h"
#include "figstate_pending.h"
#include "win32/win32_internal.h"

namespace hs::fig::detail {
namespace {

// A drawing of a million figures is read by several threads at once, and the allocator gives
// each thread a heap of its own that it makes writable a page at a time as the thread's data
// grows: a call into the system for every 4 KiB, each of which stops the other threads' use of
// new memory while it lasts (an open of 1,000,000 figures made some 140,000 of them). With a pad
// of a whole heap (64 MiB) a thread's heap is writable from the start, and memory freed with a
// closed drawing stays with the process for the next one instead of going back to the system
// and coming in again page by page.
[[maybe_unused]] const bool s_heapPadSet = [] {
  ::mallopt(M_TOP_PAD, 64 << 20);
  return true;
}();

// The last few handles box() answered for, so that the calls on a figure and its members that
// usually follow each other (a member, its path, the member again) look each up once; all
// forgotten whenever a box is freed.
struct LastBoxes {
  static constexpr size_t kWays = 4;
  const B_FigNode* handle[kWays] = {};
  size_t next = 0;   // the way the next new handle takes
  NodeBox* find(const B_FigNode* node) const {
    for (size_t i = 0; i < kWays; ++i)
      if (handle[i] == node) return static_cast<NodeBox*>(const_cast<B_FigNode*>(node));
    return nullptr;
  }
  void add(const B_FigNode* node) {
    handle[next] = node;
    next = (next + 1) % kWays;
  }
  void clear() {
    std::fill(std::begin(handle), std::end(handle), nullptr);
    ++freed;
  }
  uint64_t freed = 0;   // how often boxes were freed
} s_last;

// The members and extents kept aside for leaf boxes, for every drawing (few: a leaf mostly holds
// neither). Boxes of a replaced drawing are freed on a thread of their own, hence the lock.
struct AsideTable {
  std::mutex lock;
  std::unordered_map<const NodeBox*, std::unique_ptr<KeptAside>> kept;
};
AsideTable& aside() {
  static AsideTable& t = *new AsideTable;   // kept to the end: boxes are freed while statics go
  return t;
}

// The memory of branch boxes: blocks cut into boxes with nothing between them (the allocator
// would round each up by a further 16 bytes), on the 16-byte grain the node set asks for. A
// freed box goes to a list the next box is taken from; the blocks stay for the process's life.
// Boxes are made on the threads that read a drawing and freed on the one that frees a replaced
// drawing, hence the lock. A thread takes its boxes from a run of its own, which it fills under
// the lock kRun boxes at a time, so that threads reading a drawing together do not wait for each
// other at every box; what is left of a run goes back to the pool when its thread ends.
class BranchPool;
BranchPool& branchPool();
class BranchPool {
 public:
  static constexpr size_t kSize = sizeof(BranchBox);
  static_assert(kSize % 16 == 0, "boxes lie on the node set's grain");
  BranchPool() {
    // A copy of the process (fork) made while another thread held the lock finds it free.
    ::pthread_atfork([] { branchPool().m_lock.lock(); }, [] { branchPool().m_lock.unlock(); },
                     [] { branchPool().m_lock.unlock(); });
  }
  void* take() {
    Run& r = t_run;
    if (!r.free && r.next == r.end) fill(r);
    if (r.free) {
      void* p = r.free;
      ASAN_UNPOISON_MEMORY_REGION(p, kSize);
      r.free = *static_cast<void**>(p);
      --r.freeCount;
      return p;
    }
    void* p = r.next;
    r.next += kSize;
    return p;
  }
  void give(void* p) {
    std::lock_guard<std::mutex> l(m_lock);
    push(p);
  }
  // The bytes of the boxes freed and of the block's rest not cut yet, the calling thread's run
  // among them.
  size_t freeBytes() {
    std::lock_guard<std::mutex> l(m_lock);
    const Run& r = t_run;
    return (m_freeCount + r.freeCount) * kSize + size_t(m_end - m_next) + size_t(r.end - r.next);
  }

 private:
  static constexpr size_t kBlock = size_t(64) << 10;
  static constexpr size_t kRun = 64;   // boxes a thread takes at once
  // A thread's boxes: freed ones taken from the pool's list, and a stretch of a block not cut yet.
  struct Run {
    void* free = nullptr;
    size_t freeCount = 0;
    char* next = nullptr;
    char* end = nullptr;
  };
  // Gives a thread's run back when the thread ends. The run itself has no destructor, so that
  // boxes taken after this (while the statics of the process go) still find it.
  struct RunReturn {
    bool armed = false;
    ~RunReturn() {
      if (armed) branchPool().giveBack(t_run);
    }
  };
  static thread_local Run t_run;
  static thread_local RunReturn t_return;

  // The freed boxes are a list of runs of up to kRun boxes, the last freed first, so that a
  // thread takes its boxes a run at once without walking them under the lock. A freed box
  // begins with its successor in its run (null at the run's end); the first box of a run also
  // knows the next run, its own run's last box and how many boxes it has. Only the first run
  // can be short (boxes go to it until it is full). The boxes come out in the order they were
  // freed, the last first, as from one list.
  struct FreeBox {
    void* next;
    FreeBox* nextRun;
    FreeBox* last;
    size_t count;
  };
  static_assert(sizeof(FreeBox) <= kSize, "a freed box holds its links");
  static void unseal(FreeBox* b) { ASAN_UNPOISON_MEMORY_REGION(b, sizeof(FreeBox)); }
  static void seal(FreeBox* b) { ASAN_POISON_MEMORY_REGION(b, kSize); }   // a freed box is read by nobody, the list aside
  void push(void* p) {
    auto* f = static_cast<FreeBox*>(p);
    auto* top = static_cast<FreeBox*>(m_free);
    if (top) unseal(top);
    if (top && top->count < kRun) *f = {top, top->nextRun, top->last, top->count + 1};
    else *f = {nullptr, top, f, 1};
    if (top) seal(top);
    m_free = f;
    ++m_freeCount;
    seal(f);
  }
  // Fills an empty run: the first run of freed boxes when the pool has some (with the one after
  // it when it is short, as while a replaced drawing is being freed), else a stretch of the block.
  void fill(Run& r) {
    t_return.armed = true;
    std::lock_guard<std::mutex> l(m_lock);
    if (m_free) {
      auto* head = static_cast<FreeBox*>(m_free);
      unseal(head);
      size_t count = head->count;
      FreeBox* rest = head->nextRun;
      if (count < kRun && rest) {
        FreeBox* last = head->last;
        unseal(last);
        unseal(rest);
        last->next = rest;   // the two runs as one
        count += rest->count;
        FreeBox* after = rest->nextRun;
        seal(rest);
        if (last != head) seal(last);
        rest = after;
      }
      r.free = head;
      r.freeCount = count;
      m_free = rest;
      m_freeCount -= count;
      seal(head);
      return;
    }
    if (m_next == m_end) {
      m_next = static_cast<char*>(::operator new(kBlock));
      m_end = m_next + kBlock / kSize * kSize;
      m_blocks.push_back(m_next);
    }
    r.next = m_next;
    r.end = m_next + std::min<size_t>(kRun, size_t(m_end - m_next) / kSize) * kSize;
    m_next = r.end;
  }
  void giveBack(Run& r) {
    std::lock_guard<std::mutex> l(m_lock);
    for (; r.next != r.end; r.next += kSize) push(r.next);
    while (r.free) {
      void* p = r.free;
      ASAN_UNPOISON_MEMORY_REGION(p, kSize);
      r.free = *static_cast<void**>(p);
      push(p);
    }
    r = Run{};
  }

  std::mutex m_lock;
  void* m_free = nullptr;
  size_t m_freeCount = 0;
  char* m_next = nullptr;
  char* m_end = nullptr;
  std::vector<void*> m_blocks;
};
thread_local BranchPool::Run BranchPool::t_run;
thread_local BranchPool::RunReturn BranchPool::t_return;
BranchPool& branchPool() {
  static BranchPool& p = *new BranchPool;   // kept to the end, as the boxes taken from it
  return p;
}

// Ends the life of a box of either form (its memory stays); whether it was a leaf.
bool destroyBox(NodeBox* n) {
  if (n->keptAside) dropKeptAside(n);
  const bool leaf = n->leaf;
  if (leaf) n->~NodeBox();
  else static_cast<BranchBox*>(n)->~BranchBox();
  return leaf;
}
// Gives back the memory of a box whose life ended.
void freeBoxMemory(void* p, bool leaf) {
  if (leaf) ::operator delete(p);
  else branchPool().give(p);
}

// Freed boxes, held back before their memory is given back (see NodeBox); a leaf's address has
// its low bit set.
struct HeldBoxes {
  static constexpr size_t kHeld = 4096;
  std::deque<uintptr_t> boxes;
  ~HeldBoxes() {
    for (uintptr_t w : boxes) give(w);
  }
  void release(NodeBox* n) {
    s_last.clear();
    const bool leaf = destroyBox(n);
    boxes.push_back(reinterpret_cast<uintptr_t>(n) | (leaf ? 1u : 0u));
    if (boxes.size() > kHeld) {
      give(boxes.front());
      boxes.pop_front();
    }
  }
  static void give(uintptr_t w) { freeBoxMemory(reinterpret_cast<void*>(w & ~uintptr_t(1)), w & 1u); }
};
HeldBoxes& held() {
  static HeldBoxes h;
  return h;
}

// The figures of a large drawing that is replaced are given back on a thread of their own, so
// that the drawing opened or made in its place is ready without waiting for that. One such
// freeing runs at a time; the next waits for it, and so does the end of the process.
constexpr size_t kFreeAsideFrom = 20000;   // boxes; smaller drawings go at once, as any other
class BoxReaper {
 public:
  ~BoxReaper() { finish(); }
  void take(std::vector<NodeBox*> boxes) {
    finish();
    m_owner = ::getpid();
    m_thread = std::thread([b = std::move(boxes)] {
      for (NodeBox* n : b) dropBox(n);
    });
  }
  void finish() {
    if (!m_thread.joinable()) return;
    if (::getpid() == m_owner) m_thread.join();
    else m_thread.detach();   // a copy of the process (fork): the thread did not come with it
  }

 private:
  std::thread m_thread;
  pid_t m_owner = 0;
};
BoxReaper& reaper() {
  static BoxReaper r;
  return r;
}

struct State {
  std::vector<std::unique_ptr<Drawing>> drawings;
  Drawing* current = nullptr;
  size_t undoDepth = kDefaultUndoDepth;
  int connectDepth = 0;
  std::vector<std::pair<BFG_CConnect*, int>> queue;
  std::vector<std::pair<BFG_CConnect*, int>> table;   // message handlers
  ~State() {
    for (auto& t : table)
      if (t.second) delete t.first;
  }
  std::vector<TempDisplay> temps;
  BDP_HTEMP nextTemp = 2;
  uint64_t nextSerial = 1;
};
State& st() {
  held();   // made first, so it outlives the drawings
  reaper();
  static State s;
  return s;
}

// The handler table outlives resets: it is filled by static initialisers.
struct Handlers {
  std::unordered_map<uint64_t, MsgHandler> msg;
  std::unordered_map<uint64_t, StaticHandler> stat;
  std::unordered_map<uint32_t, CreateHandler> create;
  std::unordered_map<uint64_t, CreateHandler> kindCreate;
  std::unordered_map<uint32_t, DeleteHandler> del;
  std::vector<void (*)(B_FigNode*)> afterOpen;
  std::vector<void (*)(B_FigNode*)> afterJointsRestored;
};
Handlers& handlers() {
  static Handlers h;
  return h;
}
uint64_t msgKey(uint32_t kind, uint32_t code) { return (uint64_t(kind) << 32) | code; }

void logUnknown(const char* what, uint32_t code, uint32_t kind) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "%s 0x%08X (kind 0x%X)", what, code, kind);
  hs::logEvent({"diag", int64_t(code), buf, "", "unknown message"});
}

bool isTop(const NodeBox* n) { return n->link & 1; }
NodeBox* parentOf(const NodeBox* n) {
  return isTop(n) ? nullptr : static_cast<NodeBox*>(reinterpret_cast<B_FigNode*>(n->link));
}

// The slot of a top-level figure, or null when it was dropped.
TopSlot* topSlot(Drawing* d, uint64_t seq) {
  auto it = std::lower_bound(d->tops.begin(), d->tops.end(), seq,
                             [](const TopSlot& t, uint64_t s) { return t.seq < s; });
  return it != d->tops.end() && it->seq == seq ? &*it : nullptr;
}

void dropEmptyTops(Drawing* d) {
  if (d->emptyTops < 64 || d->emptyTops * 2 < d->tops.size()) return;
  d->tops.erase(std::remove_if(d->tops.begin(), d->tops.end(), [](const TopSlot& t) { return !t.node; }),
                d->tops.end());
  d->emptyTops = 0;
}

void killTree(NodeBox* root, std::vector<NodeBox*>* killed) {
  forEachLive(root, [&](NodeBox* n) {
    if (holdsPlaceGroup(n)) noteGroupChange(n);
    n->alive = false;
    if (killed) killed->push_back(n);
    Drawing* d = drawingOfBox(n);
    d->byId.erase(n->id);
    if (n->indexed) d->grid.remove(n);
  });
  Drawing* d = drawingOfBox(root);
  if (isTop(root))
    if (TopSlot* t = topSlot(d, root->seq); t && t->node == root) {
      t->node = nullptr;
      ++d->emptyTops;
    }
}

void takeTopSlot(NodeBox* n) {
  Drawing* d = drawingOfBox(n);
  noteSheetTop(d, n);
  if (TopSlot* t = topSlot(d, n->seq)) {
    if (t->node != n) {
      if (!t->node) --d->emptyTops;
      t->node = n;
    }
    return;
  }
  auto it = std::lower_bound(d->tops.begin(), d->tops.end(), n->seq,
                             [](const TopSlot& t, uint64_t s) { return t.seq < s; });
  d->tops.insert(it, TopSlot{n->seq, n});
}

void revive(NodeBox* n) {
  n->alive = true;
  if (holdsPlaceGroup(n)) noteGroupChange(n);
  drawingOfBox(n)->byId.put(n->id, n);
  if (isTop(n)) takeTopSlot(n);
}

// Gives back a dead figure and everything below it, once nothing can bring them back.
void freeTree(NodeBox* root) {
  Drawing* d = drawingOfBox(root);
  if (NodeBox* p = parentOf(root)) {
    auto& k = p->kidsToChange();
    k.erase(std::remove(k.begin(), k.end(), root), k.end());
  }
  std::vector<NodeBox*> todo{root};
  while (!todo.empty()) {
    NodeBox* n = todo.back();
    todo.pop_back();
    todo.insert(todo.end(), n->kids().begin(), n->kids().end());
    if (n->indexed) d->grid.remove(n);
    d->owned.erase(n);
    held().release(n);
  }
  dropEmptyTops(d);
}

uint64_t journalEnd(const Drawing* d) { return d->journalBase + d->journal.size(); }

namespace {

// Takes a sheet off its drawing's chain; false when it is not on it.
bool takeOffChain(Drawing* d, BGB_CSheet* sheet) {
  BGB_CSheet** link = &d->firstSheet;
  while (*link && *link != sheet) link = &(*link)->next;
  if (!*link) return false;
  *link = sheet->next;
  sheet->next = nullptr;
  if (d->chainHint == sheet) d->chainHint = nullptr;
  return true;
}

// Puts a sheet back on its drawing's chain after `before` (first when null), at the end when
// `before` is no longer on it; nothing when the sheet is on the chain already.
void putOnChain(Drawing* d, BGB_CSheet* sheet, BGB_CSheet* before) {
  BGB_CSheet** link = &d->firstSheet;
  BGB_CSheet** after = before ? nullptr : &d->firstSheet;
  for (; *link; link = &(*link)->next) {
    if (*link == sheet) return;
    if (*link == before) after = &(*link)->next;
  }
  if (!after) after = link;
  sheet->next = *after;
  *after = sheet;
  d->chainHint = nullptr;
}

void noteSheetMove(Drawing* d, BGB_CSheet* sheet, BGB_CSheet* before, bool added) {
  UndoEntry e(UndoEntry::Sheet, nullptr);
  e.setSheetMove(std::make_unique<UndoEntry::SheetMove>(UndoEntry::SheetMove{sheet, before, added}));
  d->journal.push_back(std::move(e));
}

}  // namespace

void windTo(Drawing* d, uint64_t pos) {
  // The figures whose joints came back: what an engine derives from them is made again after.
  std::vector<NodeBox*> rejoined;
  if (journalEnd(d) > pos) ++d->groupEpoch;   // the undone changes may have regrouped figures
  while (journalEnd(d) > pos) {
    UndoEntry e = std::move(d->journal.back());
    d->journal.pop_back();
    NodeBox* const node = e.node();
    switch (e.kind()) {
      case UndoEntry::Create:
        // Only the figure itself goes. Members it still holds joined it after it was made (a
        // group takes figures made before it): older ones stay, newer ones are taken by their
        // own creation records further back in the journal.
        releaseMembers(node);
        killTree(node, nullptr);
        reindex(node);
        freeTree(node);
        continue;
      case UndoEntry::Delete:
        for (NodeBox* k : e.killed()) revive(k);
        break;
      case UndoEntry::Change:
        node->fig = std::move(e.before().data);
        if (((node->kind ^ e.before().kindWord) & 0xFFFFu) != 0) {
          node->kind = e.before().kindWord;
          if (isTop(node)) noteSheetTop(drawingOfBox(node), node);   // listed with its kind again
        }
        node->kind = e.before().kindWord;
        // Data noted before the engine built its state from them: built from them again.
        if (e.before().statePending && !node->fig.engineState) node->rebuildPending = true;
        if (holdsPlaceGroup(node)) noteGroupChange(node);   // a group attribute may have come back
        break;
      case UndoEntry::Port:
        if (size_t(e.port()) < node->fig.ports.size()) {
          FigPort& p = node->fig.ports[size_t(e.port())];
          p.partner = e.partner();
          p.partnerPort = e.partnerPort();
          rejoined.push_back(node);
        }
        continue;   // nothing moved
      case UndoEntry::Owner:
        putBack(node, e.place());
        continue;   // the extents were made again there
      case UndoEntry::Sheet:
        // The figures made on an added sheet are gone by now (made later, wound back first);
        // those of a taken-off sheet come back after it is on the chain again.
        if (e.sheetMove().added) takeOffChain(d, e.sheetMove().sheet);
        else putOnChain(d, e.sheetMove().sheet, e.sheetMove().before);
        continue;
    }
    reindex(node);
  }
  std::vector<uint64_t> dropped;   // ends of the closed units wound back
  while (!d->units.empty() && d->units.back() > pos) {
    dropped.push_back(d->units.back());
    d->units.pop_back();
  }
  d->noteWindPoint();
  std::sort(rejoined.begin(), rejoined.end());
  rejoined.erase(std::unique(rejoined.begin(), rejoined.end()), rejoined.end());
  for (NodeBox* n : rejoined)
    if (n->alive)
      for (auto fn : handlers().afterJointsRestored) fn(n);
  for (uint64_t end : dropped) unitUndone(d, end);
}

// Rolls back the last closed unit of a drawing; false when it has none.
bool undoUnit(Drawing* d) {
  if (d->units.empty()) return false;
  const uint64_t end = d->units.back();
  d->units.pop_back();
  windTo(d, d->units.empty() ? d->keptFrom : d->units.back());
  unitUndone(d, end);
  if (!d->removedLayers.empty()) restoreLayersInUse(d);
  return true;
}

// Entries a trim frees at least, beyond the unit just closed: a unit that falls past the undo
// depth is given back over the following commands, a slice each, so that no command pays at
// once for a history of a million entries.
constexpr size_t kTrimSlice = 4096;

// Frees up to `count` entries before the first one undo can still reach, with what only they
// kept, oldest first.
void freeForgotten(Drawing* d, size_t count) {
  while (count-- > 0 && d->journalBase < d->keptFrom && !d->journal.empty()) {
    UndoEntry& e = d->journal.front();
    if (e.kind() == UndoEntry::Delete && !e.node()->alive) freeTree(e.node());
    d->journal.pop_front();
    ++d->journalBase;
  }
}

// Forgets the oldest closed units beyond the undo depth. What they held is freed in slices:
// each call frees as many entries as the newest unit holds and a slice more, so the backlog
// never grows and drains while commands go on.
void trimJournal(Drawing* d) {
  size_t forget = d->units.size() > st().undoDepth ? d->units.size() - st().undoDepth : 0;
  if (forget) {
    d->keptFrom = std::max(d->keptFrom, d->units[forget - 1]);
    d->units.erase(d->units.begin(), d->units.begin() + ptrdiff_t(forget));
  }
  if (d->journalBase >= d->keptFrom) return;
  uint64_t newest = 0;
  if (!d->units.empty()) {
    const uint64_t start = d->units.size() > 1 ? d->units[d->units.size() - 2] : d->keptFrom;
    newest = d->units.back() - std::min(start, d->units.back());
  }
  freeForgotten(d, kTrimSlice + size_t(newest));
}

void notePort(NodeBox* n, int port) {
  Drawing* d = drawingOfBox(n);
  if (d->isFresh(n)) return;
  const FigPort& p = n->fig.ports[size_t(port)];
  UndoEntry e(UndoEntry::Port, n);
  e.setPort(port, p.partner, p.partnerPort);
  d->journal.push_back(std::move(e));
}

// The part engine's state of a figure opened from a file is built when it is first asked for.
void rebuildIfPending(NodeBox* n) {
  if (!n->rebuildPending) return;
  n->rebuildPending = false;
  for (auto fn : handlers().afterOpen) fn(n);
}

int addDisplay(int16_t zid, uint32_t color, size_t forms) {
  BDP_HTEMP h = st().nextTemp++;
  st().temps.push_back({h, zid, color, forms, true, {}, {}, {}});
  hs::logEvent({"display", int64_t(h), "temp show", "", std::to_string(forms) + " forms"});
  return int(h);
}

void resetDatabase() {
  State& s = st();
  for (auto& q : s.queue)
    if (q.second) delete q.first;
  s.queue.clear();
  for (auto& t : s.table)
    if (t.second) delete t.first;
  s.table.clear();
  s.connectDepth = 0;
  s.temps.clear();
  s.nextTemp = 2;
  s.undoDepth = kDefaultUndoDepth;
  s.drawings.clear();
  s.current = nullptr;
  hs::fig::clearRubberBands();
  installCurrent(makeDrawing(1, true));
}

struct Registrar {
  Registrar() {
    hs::registerReset(&resetDatabase);
  }
} s_registrar;

}  // namespace

Drawing* drawingOf(BGB_CZum* zum) {
  if (!zum) return nullptr;
  for (auto& p : st().drawings)
    if (static_cast<BGB_CZum*>(p.get()) == zum) return p.get();
  return nullptr;
}

void IdTable::put(uint32_t id, NodeBox* n) {
  const size_t page = id >> kShift;
  if (page >= m_pages.size()) m_pages.resize(page + 1);
  if (!m_pages[page]) {
    if (!n) return;
    m_pages[page] = std::make_unique<NodeBox*[]>(size_t(1) << kShift);   // all null
  }
  m_pages[page][id & kMask] = n;
}

void IdTable::erase(uint32_t id) {
  const size_t page = id >> kShift;
  if (page >= m_pages.size() || !m_pages[page]) return;
  NodeBox** slots = m_pages[page].get();
  slots[id & kMask] = nullptr;
  for (uint32_t i = 0; i <= kMask; ++i)
    if (slots[i]) return;
  m_pages[page].reset();
}

void NodeSet::rehash(size_t size) {
  std::vector<Page> old = std::move(m_pages);
  m_pages.clear();
  m_pages.resize(size);
  for (Page& pg : old)
    if (pg.key)
      for (size_t i = hash(pg.key) & mask();; i = (i + 1) & mask())
        if (m_pages[i].key == 0) {
          m_pages[i] = std::move(pg);
          break;
        }
}

// Room for the pages of about this many nodes: a node and what it holds take a few hundred
// bytes, so a page holds a hundred or more.
void NodeSet::reserve(size_t count) {
  size_t size = 16;
  while (size < (count / 64 + 1) * 2) size *= 2;
  if (size > m_pages.size()) rehash(size);
}

void NodeSet::insert(NodeBox* p) {
  const uintptr_t a = reinterpret_cast<uintptr_t>(p);   // on the grain (see kGrain)
  if ((m_used + 1) * 2 > m_pages.size()) rehash(m_pages.empty() ? 16 : m_pages.size() * 2);
  const uintptr_t key = (a >> kPageShift) + 1;
  size_t i = hash(key) & mask();
  while (m_pages[i].key != key && m_pages[i].key != 0) i = (i + 1) & mask();
  Page& pg = m_pages[i];
  if (pg.key == 0) {
    pg.key = key;
    ++m_used;
  }
  if (!pg.bits) pg.bits = std::make_unique<uint64_t[]>(kWords);   // all clear
  const size_t bit = (a & (kPageBytes - 1)) / kGrain;
  uint64_t& w = pg.bits[bit / 64];
  const uint64_t m = uint64_t(1) << (bit % 64);
  if (w & m) return;
  w |= m;
  ++pg.count;
  ++m_count;
}

void NodeSet::erase(const NodeBox* p) {
  if (!contains(p)) return;
  const uintptr_t a = reinterpret_cast<uintptr_t>(p);
  Page& pg = const_cast<Page&>(*find(a >> kPageShift));
  const size_t bit = (a & (kPageBytes - 1)) / kGrain;
  pg.bits[bit / 64] &= ~(uint64_t(1) << (bit % 64));
  --m_count;
  if (--pg.count == 0) pg.bits.reset();   // the entry stays: the page may hold nodes again
}

Drawing::~Drawing() {
  owned.forEach([](NodeBox* n) { held().release(n); });
}

NodeBox* box(B_FigNode* node) {
  if (!node) return nullptr;
  if (NodeBox* b = s_last.find(node)) return b;
  for (auto& p : st().drawings)
    if (p->owned.contains(node)) {
      s_last.add(node);
      return static_cast<NodeBox*>(node);
    }
  return nullptr;
}

void rememberBox(NodeBox* n) {
  if (!s_last.find(n)) s_last.add(n);
}

NodeBox* liveBox(B_FigNode* node) {
  NodeBox* b = box(node);
  return b && b->alive ? b : nullptr;
}

NodeBox* founder(NodeBox* n) {
  while (n && n->link && !(n->link & 1)) n = static_cast<NodeBox*>(reinterpret_cast<B_FigNode*>(n->link));
  return n;
}

BGB_CSheet* sheetOf(NodeBox* n) {
  NodeBox* f = founder(n);
  return f && (f->link & 1) ? reinterpret_cast<BGB_CSheet*>(f->link & ~uintptr_t(3)) : nullptr;
}

std::unique_ptr<Drawing> makeDrawing(int16_t zid, bool withSheet) {
  auto d = std::make_unique<Drawing>();
  d->zid = zid;
  d->pickWindow = zid;
  d->serial = st().nextSerial++;
  d->layerTable.push_back({0, "0", 0, 3, 0});
  if (withSheet) addSheetTo(d.get(), "1");
  return d;
}

BGB_CSheet* addSheetTo(Drawing* d, const std::string& name) {
  auto sh = std::make_unique<BGB_CSheet>();
  sh->zum = d;
  sh->name = name;
  sh->sheetNo = int16_t(d->sheetStore.size() + 1);
  BGB_CSheet* raw = sh.get();
  // Appended to the drawing's chain of sheets (a deleted sheet stays in the store, off the chain).
  BGB_CSheet** tail = d->chainHint ? &d->chainHint->next : &d->firstSheet;
  while (*tail) tail = &(*tail)->next;
  *tail = raw;
  d->chainHint = raw;
  d->sheetStore.push_back(std::move(sh));
  return raw;
}

NodeBox* newBox(bool leaf) {
  if (!leaf) return new (branchPool().take()) BranchBox;
  NodeBox* n = new (::operator new(sizeof(NodeBox))) NodeBox;
  n->leaf = true;
  return n;
}

bool makesLeaf(uint32_t kindWord, bool hasOwner) { return hasOwner && (kindWord & 0xFFFFu) == FIG_KIND_PATH; }

KeptAside& keepAside(NodeBox* n) {
  AsideTable& t = aside();
  std::lock_guard<std::mutex> l(t.lock);
  std::unique_ptr<KeptAside>& k = t.kept[n];
  if (!k) k = std::make_unique<KeptAside>();
  n->keptAside = true;
  return *k;
}

const KeptAside* keptAsideOf(const NodeBox* n) {
  AsideTable& t = aside();
  std::lock_guard<std::mutex> l(t.lock);
  auto it = t.kept.find(n);
  return it != t.kept.end() ? it->second.get() : nullptr;
}

void dropKeptAside(const NodeBox* n) {
  AsideTable& t = aside();
  std::unique_ptr<KeptAside> gone;   // freed outside the lock
  std::lock_guard<std::mutex> l(t.lock);
  auto it = t.kept.find(n);
  if (it == t.kept.end()) return;
  gone = std::move(it->second);
  t.kept.erase(it);
}

}  // namespace hs::fig::detail

size_t hs::fig::figureMemoryHeldFree() { return hs::fig::detail::branchPool().freeBytes(); }

namespace hs::fig::detail {

void dropBox(NodeBox* n) {
  freeBoxMemory(n, destroyBox(n));
}

NodeBox* makeNode(Drawing* d, BGB_CSheet* sheet, NodeBox* parent, uint32_t id, uint32_t kindWord,
                  uint32_t flags) {
  NodeBox* n = newBox(makesLeaf(kindWord, parent != nullptr));
  n->flags = flags;
  n->kind = kindWord;
  attachNode(d, n, sheet, parent, id);
  return n;
}

void attachNode(Drawing* d, NodeBox* n, BGB_CSheet* sheet, NodeBox* parent, uint32_t id) {
  d->owned.insert(n);
  n->id = id & 0x7FFFFFFu;
  const uint32_t flags = n->flags;
  n->reserved = (uint32_t(uint16_t(d->zid)) << 16) | (n->id & 0xFFFFu);
  n->link = parent ? reinterpret_cast<uintptr_t>(static_cast<B_FigNode*>(parent))
                   : (reinterpret_cast<uintptr_t>(sheet) | 1u);
  n->data = (flags & FIG_NODE_NODATA) ? nullptr : &n->fig;
  n->seq = d->nextSeq++;
  if (parent) {
    parent->kidsToChange().push_back(n);
    n->depth = parent->depth + 1;
  }
  else {
    d->tops.push_back(TopSlot{n->seq, n});
    noteSheetTop(d, n);
  }
  d->byId.put(n->id, n);
  if (n->id >= d->nextId) d->nextId = n->id + 1;
}

void becameTop(NodeBox* n) {
  if (n->alive) takeTopSlot(n);
}

void leftTop(NodeBox* n) {
  Drawing* d = drawingOfBox(n);
  if (TopSlot* t = topSlot(d, n->seq); t && t->node == n) {
    t->node = nullptr;
    ++d->emptyTops;
    dropEmptyTops(d);
  }
}

void reserveNodes(Drawing* d, size_t count) {
  d->owned.reserve(count);
  d->byId.reserve(count);
  d->tops.reserve(count + count / 8);   // room for the first figures made after it, as the index has
  d->grid.reserve(count);
}

// A drawing that goes away is no longer the plan of any section.
static void forgetInViews(BGB_CZum* gone) {
  for (auto& p : st().drawings) {
    if (p.get() == gone) continue;
    if (tagBGB_Danmen* dm = p->side.GetDanmenInf(); dm && dm->plan == gone) dm->plan = nullptr;
  }
}

// The drawing-replaced procedures, for the process's life (a host reset keeps them: the modules
// that registered them are still loaded).
static std::vector<void (*)(int16_t)>& replaceProcs() {
  static std::vector<void (*)(int16_t)> procs;
  return procs;
}

void installCurrent(std::unique_ptr<Drawing> d, const std::function<void()>& ready) {
  State& s = st();
  const bool replacing = s.current != nullptr;
  if (s.current) {
    forgetInViews(s.current);
    auto it = std::find_if(s.drawings.begin(), s.drawings.end(),
                           [&](auto& p) { return p.get() == s.current; });
    if (it != s.drawings.end()) {
      if (Drawing* old = it->get(); old->owned.size() >= kFreeAsideFrom) {
        std::vector<NodeBox*> boxes;
        boxes.reserve(old->owned.size());
        old->owned.forEach([&](NodeBox* n) { boxes.push_back(n); });
        old->owned = NodeSet{};   // the drawing goes without its boxes, which go aside
        s_last.clear();
        reaper().take(std::move(boxes));
      }
      s.drawings.erase(it);
    }
  }
  d->noteWindPoint();   // its start: an opened drawing's figures are not new
  s.current = d.get();
  s.drawings.insert(s.drawings.begin(), std::move(d));
  BGB_sCSys.curZid = s.current->zid;   // the new or opened drawing is the current one
  if (ready) ready();
  if (replacing) {
    const std::vector<void (*)(int16_t)> procs = replaceProcs();   // a procedure may register more
    for (auto proc : procs) proc(s.current->zid);
  }
}

bool rebuildsAfterOpen() { return !handlers().afterOpen.empty(); }

}  // namespace hs::fig::detail

using namespace hs::fig::detail;

// ---- the public database -------------------------------------------------------------------

namespace hs::fig {

namespace {
// Two libraries answering one message, creation mode or kind would leave the answer to the order
// in which their static initialisers ran; a second, different handler for a key already taken is a
// build fault, stopped when the libraries load rather than found later as a wrong answer.
template <class Map, class Key, class H>
void registerOnce(Map& map, Key key, H h, const char* what) {
  auto [it, added] = map.emplace(key, h);
  if (added || it->second == h) return;
  std::fprintf(stderr, "figstore: a second %s handler for 0x%llX\n", what, static_cast<unsigned long long>(key));
  std::abort();
}
}  // namespace

void registerMsg(uint32_t code, MsgHandler h) { registerOnce(handlers().msg, msgKey(0, code), h, "message"); }
void registerKindMsg(uint32_t kind, uint32_t code, MsgHandler h) { registerOnce(handlers().msg, msgKey(kind, code), h, "message"); }
void registerStatic(uint32_t code, StaticHandler h) { registerOnce(handlers().stat, msgKey(0, code), h, "static message"); }
void registerKindStatic(uint32_t kind, uint32_t code, StaticHandler h) {
  registerOnce(handlers().stat, msgKey(kind, code), h, "static message");
}
void registerCreate(uint32_t mode, CreateHandler h) { registerOnce(handlers().create, mode, h, "creation"); }
void registerKindCreate(uint32_t kind, uint32_t mode, CreateHandler h) {
  registerOnce(handlers().kindCreate, msgKey(kind, mode), h, "creation");
}
void registerDelete(uint32_t mode, DeleteHandler h) { registerOnce(handlers().del, mode, h, "deletion"); }
void registerAfterOpen(void (*fn)(B_FigNode*)) { handlers().afterOpen.push_back(fn); }
void registerAfterJointsRestored(void (*fn)(B_FigNode*)) { handlers().afterJointsRestored.push_back(fn); }

}  // namespace hs::fig

int bgbRegisterZumReplaceProc(void (*proc)(int16_t zid)) {
  if (!proc) return 0;
  auto& procs = hs::fig::detail::replaceProcs();
  if (std::find(procs.begin(), procs.end(), proc) == procs.end()) procs.push_back(proc);
  return 1;
}

namespace hs::fig {

BGB_CZum* newDrawing() {
  int16_t zid = st().current ? st().current->zid : 1;
  installCurrent(makeDrawing(zid, true));
  return st().current;
}

BGB_CZum* currentDrawing() {
  if (!st().current) installCurrent(makeDrawing(1, true));
  return st().current;
}

BGB_CZum* addDrawing() {
  int16_t zid = 1;
  for (auto& p : st().drawings) zid = std::max<int16_t>(zid, int16_t(p->zid + 1));
  auto d = makeDrawing(zid, true);
  d->noteWindPoint();
  Drawing* raw = d.get();
  st().drawings.push_back(std::move(d));
  return raw;
}

void closeDrawing(BGB_CZum* zum) {
  Drawing* d = drawingOf(zum);
  if (!d || d == st().current) return;
  forgetInViews(d);
  auto& v = st().drawings;
  v.erase(std::find_if(v.begin(), v.end(), [&](auto& p) { return p.get() == d; }));
}

bool setCurrentDrawing(BGB_CZum* zum) {
  Drawing* d = drawingOf(zum);
  if (!d) return false;
  st().current = d;
  BGB_sCSys.curZid = d->zid;
  return true;
}

BGB_CZum* drawingById(int16_t zid) {
  currentDrawing();
  for (auto& p : st().drawings)
    if (p->zid == zid) return p.get();
  return nullptr;
}

uint64_t drawingSerial(BGB_CZum* zum) {
  Drawing* d = drawingOf(zum);
  return d ? d->serial : 0;
}

BGB_CSheet* addSheet(BGB_CZum* zum, const std::string& name, bool undoable) {
  Drawing* d = drawingOf(zum);
  if (!d) return nullptr;
  BGB_CSheet* sheet = addSheetTo(d, name);
  if (undoable) noteSheetMove(d, sheet, nullptr, true);
  return sheet;
}

BGB_CSheet* lastSheet(BGB_CZum* zum) {
  Drawing* d = drawingOf(zum);
  BGB_CSheet* s = d ? (d->chainHint ? d->chainHint : d->firstSheet) : zum ? zum->firstSheet : nullptr;
  while (s && s->next) s = s->next;
  if (d) d->chainHint = s;
  return s;
}

void sheetUnlinked(BGB_CZum* zum, BGB_CSheet* sheet, BGB_CSheet* before) {
  Drawing* d = drawingOf(zum);
  if (!d) return;
  if (d->chainHint == sheet) d->chainHint = nullptr;
  // Undone, the sheet comes back where it stood, with the figures deleted with it.
  noteSheetMove(d, sheet, before, false);
}

namespace {
// The live figures of a list of ids that stand at the top level of the sheet (and are of the kind,
// when one is given), in creation order. The list is mostly in creation order already (figures are
// listed as they are made): it is sorted and written again only when a figure stands out of order
// or twice, or when some of it no longer belongs there.
std::vector<B_FigNode*> liveTopsOf(Drawing* d, std::vector<uint32_t>& ids, BGB_CSheet* sheet, int kind) {
  std::vector<NodeBox*> on;
  on.reserve(ids.size());
  const uintptr_t link = reinterpret_cast<uintptr_t>(sheet) | 1u;
  for (uint32_t id : ids)
    if (NodeBox* n = d->byId.get(id); n && n->alive && n->link == link && (kind < 0 || int(n->kind & 0xFFFFu) == kind))
      on.push_back(n);
  const bool outOfOrder =
      std::adjacent_find(on.begin(), on.end(), [](const NodeBox* a, const NodeBox* b) { return a->seq >= b->seq; }) != on.end();
  if (outOfOrder) {
    std::sort(on.begin(), on.end(), [](const NodeBox* a, const NodeBox* b) { return a->seq < b->seq; });
    on.erase(std::unique(on.begin(), on.end()), on.end());
  }
  if (outOfOrder || on.size() != ids.size()) {
    ids.clear();
    for (NodeBox* n : on) ids.push_back(n->id);
  }
  return {on.begin(), on.end()};
}
}  // namespace

std::vector<B_FigNode*> figuresOnSheet(BGB_CSheet* sheet) {
  Drawing* d = sheet ? drawingOf(sheet->zum) : nullptr;
  if (!d) return {};
  auto it = d->sheetTops.find(sheet);
  return it == d->sheetTops.end() ? std::vector<B_FigNode*>{} : liveTopsOf(d, it->second, sheet, -1);
}

std::vector<B_FigNode*> figuresOnSheet(BGB_CSheet* sheet, uint16_t kind) {
  Drawing* d = sheet ? drawingOf(sheet->zum) : nullptr;
  if (!d) return {};
  auto it = d->sheetKindTops.find(sheet);
  if (it == d->sheetKindTops.end()) return {};
  for (Drawing::KindTops& k : it->second)
    if (k.kind == kind) return liveTopsOf(d, k.ids, sheet, kind);
  return {};
}

std::vector<BGB_CSheet*> sheets(BGB_CZum* zum) {
  std::vector<BGB_CSheet*> out;
  for (BGB_CSheet* s = zum ? zum->firstSheet : nullptr; s; s = s->next) out.push_back(s);
  return out;
}

std::vector<Layer>& layers(BGB_CZum* zum) {
  Drawing* d = drawingOf(zum);
  if (!d) d = static_cast<Drawing*>(currentDrawing());
  return d->layerTable;
}

const Layer* findLayer(BGB_CZum* zum, int32_t number) {
  for (auto& l : layers(zum))
    if (l.number == number) return &l;
  return nullptr;
}

int32_t currentLayer(BGB_CZum* zum) {
  Drawing* d = drawingOf(zum);
  return d ? d->curLayer : 0;
}

void setCurrentLayer(BGB_CZum* zum, int32_t number) {
  if (Drawing* d = drawingOf(zum)) d->curLayer = number;
}

B_FigNode* createFigure(BGB_CSheet* sheet, uint32_t kind, B_FigNode* parent) {
  NodeBox* p = nullptr;
  if (parent) {
    p = liveBox(parent);
    if (!p) return nullptr;
    if (p->depth >= kMaxFigureDepth) {
      hs::logEvent({"diag", 0, "createFigure", "", "figures nested too deep"});
      return nullptr;
    }
    sheet = sheetOf(p);
  }
  Drawing* d = sheet ? drawingOf(sheet->zum) : nullptr;
  if (!d) return nullptr;
  NodeBox* n = makeNode(d, sheet, p, d->nextId, kindWord(kind), 0);
  UndoEntry e(UndoEntry::Create, n);
  d->journal.push_back(std::move(e));
  return n;
}

bool deleteFigure(B_FigNode* node) {
  NodeBox* n = liveBox(node);
  if (!n) return false;
  Drawing* d = drawingOfBox(n);
  // Open the partners' ends first, so no live figure points at a dead one.
  forEachLive(n, [](NodeBox* t) {
    for (size_t i = 0; i < t->fig.ports.size(); ++i)
      if (t->fig.ports[i].partner) disconnect(t, int(i));
  });
  UndoEntry e(UndoEntry::Delete, n);
  e.setKilled(std::make_unique<std::vector<NodeBox*>>());
  killTree(n, &e.killed());
  reindex(n);
  d->journal.push_back(std::move(e));
  return true;
}

std::vector<B_FigNode*> figures(BGB_CZum* zum) {
  std::vector<B_FigNode*> out;
  Drawing* d = drawingOf(zum);
  if (!d) return out;
  out.reserve(d->tops.size() - d->emptyTops);
  forEachTop(d, [&](NodeBox* n) { out.push_back(n); });
  return out;
}

void forEachFigure(BGB_CZum* zum, const std::function<void(B_FigNode*)>& f) {
  Drawing* d = drawingOf(zum);
  if (!d) return;
  std::vector<NodeBox*> list;
  list.reserve(d->tops.size() - d->emptyTops);
  forEachTop(d, [&](NodeBox* n) { list.push_back(n); });
  // A figure `f` deletes is not handed after; should `f` free boxes, the rest are each made
  // sure of again.
  const uint64_t freed = s_last.freed;
  for (NodeBox* n : list) {
    if (s_last.freed == freed) {
      if (!n->alive) continue;
      rememberBox(n);
    } else if (!liveBox(n)) {
      continue;
    }
    f(n);
  }
}

std::vector<B_FigNode*> children(B_FigNode* node) {
  std::vector<B_FigNode*> out;
  if (NodeBox* n = box(node))
    for (NodeBox* k : n->kids())
      if (k->alive) out.push_back(k);
  return out;
}

FigData* data(B_FigNode* node) {
  NodeBox* n = box(node);
  return n ? &n->fig : nullptr;
}

void setFlags(B_FigNode* node, uint32_t flags) {
  NodeBox* n = box(node);
  if (!n) return;
  n->flags = flags;
  n->data = (flags & FIG_NODE_NODATA) ? nullptr : &n->fig;
}

void noteAlternatesCopied(B_FigNode* node) {
  if (NodeBox* n = liveBox(node)) noteGroupChange(n);
}

uint64_t placeGroupEpoch(BGB_CZum* zum) {
  const Drawing* d = drawingOf(zum);
  return d ? d->groupEpoch : 0;
}

void noteChange(B_FigNode* node) {
  NodeBox* n = liveBox(node);
  if (!n) return;
  rebuildIfPending(n);   // from the data as it was opened
  noteChangeKeepingState(n);
}

void noteChangeKeepingState(B_FigNode* node) {
  NodeBox* n = liveBox(node);
  if (!n) return;
  Drawing* d = drawingOfBox(n);
  if (d->isFresh(n)) return;
  UndoEntry e(UndoEntry::Change, n);
  e.setBefore(std::make_unique<UndoEntry::Before>(UndoEntry::Before{n->fig, n->kind, n->rebuildPending}));
  d->journal.push_back(std::move(e));
}

bool followOwnerPoints(B_FigNode* child) {
  NodeBox* n = liveBox(child);
  if (!n || (n->link & 1) || !n->link) return false;
  std::vector<tagRPT3>().swap(n->fig.points);
  n->followsOwner = true;
  return true;
}

bool followsOwnerPoints(B_FigNode* node) {
  NodeBox* n = box(node);
  return n && n->followsOwner && n->fig.points.empty();
}

std::span<const tagRPT3> shownPoints(B_FigNode* node) {
  NodeBox* n = box(node);
  if (!n) return {};
  return detail::shownPoints(n);
}

bool engineStatePending(B_FigNode* node) {
  const NodeBox* n = box(node);
  return n && n->rebuildPending;
}

void* engineState(B_FigNode* node) {
  NodeBox* n = box(node);
  if (!n) return nullptr;
  rebuildIfPending(n);
  return n->fig.engineState.get();
}

void setUndoDepth(size_t units) {
  st().undoDepth = units;
  for (auto& d : st().drawings) trimJournal(d.get());
}

bool connect(B_FigNode* a, int pa, B_FigNode* b, int pb) {
  NodeBox* x = liveBox(a);
  NodeBox* y = liveBox(b);
  if (!x || !y || x == y || drawingOfBox(x) != drawingOfBox(y)) return false;
  if (pa < 0 || pb < 0 || size_t(pa) >= x->fig.ports.size() || size_t(pb) >= y->fig.ports.size())
    return false;
  FigPort& p = x->fig.ports[size_t(pa)];
  FigPort& q = y->fig.ports[size_t(pb)];
  if (p.partner == y->id && p.partnerPort == pb && q.partner == x->id && q.partnerPort == pa) return true;
  if (p.partner) disconnect(x, pa);
  if (q.partner) disconnect(y, pb);
  notePort(x, pa);
  notePort(y, pb);
  FigPort& p2 = x->fig.ports[size_t(pa)];
  FigPort& q2 = y->fig.ports[size_t(pb)];
  p2.partner = y->id;
  p2.partnerPort = int16_t(pb);
  q2.partner = x->id;
  q2.partnerPort = int16_t(pa);
  return true;
}

void disconnect(B_FigNode* a, int port) {
  NodeBox* x = liveBox(a);
  if (!x || port < 0 || size_t(port) >= x->fig.ports.size()) return;
  FigPort& p = x->fig.ports[size_t(port)];
  if (!p.partner) return;
  if (NodeBox* y = drawingOfBox(x)->byId.get(p.partner)) {
    int16_t pp = p.partnerPort;
    if (pp >= 0 && size_t(pp) < y->fig.ports.size() && y->fig.ports[size_t(pp)].partner == x->id &&
        y->fig.ports[size_t(pp)].partnerPort == port) {
      notePort(y, pp);
      y->fig.ports[size_t(pp)].partner = 0;
      y->fig.ports[size_t(pp)].partnerPort = -1;
    }
  }
  notePort(x, port);
  x->fig.ports[size_t(port)].partner = 0;
  x->fig.ports[size_t(port)].partnerPort = -1;
}

size_t undoUnits() {
  Drawing* d = static_cast<Drawing*>(currentDrawing());
  return d->units.size();
}

bool undoLast() { return undoUnit(static_cast<Drawing*>(currentDrawing())); }

const std::vector<TempDisplay>& tempDisplays() { return st().temps; }

}  // namespace hs::fig

// ---- the host calls ------------------------------------------------------------------------

B_FigNode* bobjCreate(BGB_CSheet* sheet, uint32_t kind, uint32_t mode, void* rec, int flag) {
  auto& hk = handlers().kindCreate;
  if (auto k = hk.find(msgKey(kind, mode)); k != hk.end()) {
    if (!sheet || !drawingOf(sheet->zum)) return nullptr;
    return k->second(sheet, kind, mode, rec, flag);
  }
  auto& h = handlers().create;
  auto it = h.find(mode);
  if (it == h.end()) {
    logUnknown("bobjCreate mode", mode, kind);
    return nullptr;
  }
  if (!sheet || !drawingOf(sheet->zum)) return nullptr;
  return it->second(sheet, kind, mode, rec, flag);
}

int bobjDelete(B_FigNode* node, uint32_t mode) {
  NodeBox* n = liveBox(node);
  if (!n) return 1;
  auto& h = handlers().del;
  auto it = h.find(mode);
  if (it == h.end()) {
    logUnknown("bobjDelete mode", mode, hs::fig::extKind(n->kind));
    return 1;
  }
  return it->second(node, mode);
}

int bobjSend(B_FigNode* node, uint32_t code, void* data) {
  NodeBox* n = liveBox(node);
  if (!n) return FIG_MSG_REFUSED;
  auto& h = handlers().msg;
  uint32_t kind = hs::fig::extKind(n->kind);
  auto it = h.find(msgKey(kind, code));
  if (it == h.end()) it = h.find(msgKey(0, code));
  if (it == h.end()) {
    logUnknown("bobjSend", code, kind);
    return 0;
  }
  return it->second(node, code, data);
}

int bobjSendStatic(uint32_t kind, BGB_CSheet* sheet, uint32_t code, void* req) {
  auto& h = handlers().stat;
  auto it = h.find(msgKey(kind, code));
  if (it == h.end()) it = h.find(msgKey(0, code));
  if (it == h.end()) {
    logUnknown("bobjSendStatic", code, kind);
    return 0;
  }
  return it->second(kind, sheet, code, req);
}

int bfigIsAlive(B_FigNode* node) { return liveBox(node) ? 1 : 0; }

B_FigNode* bfigNodeFounder(B_FigNode* node) {
  while (node && node->link && !(node->link & 1)) node = reinterpret_cast<B_FigNode*>(node->link);
  return node;
}

B_FigNode* bfigNode(BGB_CZum* zum, uint32_t id) {
  Drawing* d = drawingOf(zum ? zum : hs::fig::currentDrawing());
  if (!d) return nullptr;
  return d->byId.get(id & 0x7FFFFFFu);
}

B_FigNode* bfigNodeChild(B_FigNode* node, int index) {
  if (index < 0) return nullptr;
  auto kids = hs::fig::children(node);
  return size_t(index) < kids.size() ? kids[size_t(index)] : nullptr;
}

void bgbSheetScalePair(const BGB_CSheet* sheet, double* a, double* b) {
  if (sheet->flagA && sheet->flagB && sheet->own1 != 0) {
    *a = sheet->own1;
    *b = sheet->own2;
    return;
  }
  *a = 1.0;
  *b = sheet->zum ? sheet->zum->scaleDen : 1.0;
}

double bgbSheetScaleRatio(const BGB_CSheet* sheet) {
  if (!sheet) return 1.0;
  double a, b, c, d;
  bgbSheetScalePair(sheet, &a, &b);
  const BGB_CSheet* base = sheet->zum && sheet->zum->firstSheet ? sheet->zum->firstSheet : sheet;
  bgbSheetScalePair(base, &c, &d);
  if (a == 0 || b == 0 || c == 0) return 1.0;   // a pair without terms scales nothing
  return (d / c) / (b / a);
}

BGB_CSheet* bfigGetNodeSheet(B_FigNode* node) {
  if (!node || !node->link) return nullptr;
  B_FigNode* f = bfigNodeFounder(node);
  return (f->link & 1) ? reinterpret_cast<BGB_CSheet*>(f->link & ~uintptr_t(3)) : nullptr;
}

BGB_CZum* bfigGetNodeZum(B_FigNode* node) {
  BGB_CSheet* s = bfigGetNodeSheet(node);
  return s ? s->zum : nullptr;
}

void* bfigGetNodeData(B_FigNode* node) { return node ? node->data : nullptr; }

uint32_t bfigHandleID(B_FigNode* node) { return node ? hs::fig::extKind(node->kind) : 0; }

int bobjGetForm(B_FigNode* node, B_CFormVctPt* form) {
  if (!form || !node || !bfigIsAlive(node)) return 0;
  const FigData* d = hs::fig::data(node);
  if (!d) return 0;
  form->SetDefault(node->kind);
  form->kind = node->kind;
  form->flags = node->flags;
  form->layer = d->layer;
  form->color = d->color;
  form->lineType = d->lineType;
  form->lineWidth = d->lineWidth;
  form->SetNum(0);
  for (const tagRPT3& p : hs::fig::shownPoints(node)) form->Add(p);
  return 1;
}

int bfigGetChildren(B_FigNode* node, B_CAEAR<B_FigNode*>* out) {
  if (!out) return 0;
  int n = 0;
  for (B_FigNode* k : hs::fig::children(node))
    if (out->Add(k)) ++n;
  return n;
}

const void* bfigAttr(B_FigNode* node, uint32_t kind, BFG_AttrInfo* info) {
  NodeBox* n = liveBox(node);
  if (!n) return nullptr;
  auto a = n->fig.attrs.find(kind);
  if (a == n->fig.attrs.end()) {
    a = n->fig.altAttrs.find(kind);
    if (a == n->fig.altAttrs.end()) return nullptr;
  }
  const hs::fig::AttrBytes blob = a->second;
  if (info) {
    info->length = uint32_t(blob.size());
    info->kind = kind;
    info->value = 0;
  }
  static const uint8_t empty = 0;
  return blob.empty() ? &empty : blob.data();
}

int bfigAltAttrAdd(B_FigNode* node, const BFG_AttrInfo* header, const void* data) {
  NodeBox* n = liveBox(node);
  if (!n || !header || (header->length && !data)) return 0;
  hs::fig::noteChangeKeepingState(n);   // the engine builds nothing of them
  const uint8_t* p = static_cast<const uint8_t*>(data);
  n->fig.altAttrs[header->kind] = std::vector<uint8_t>(p, p + header->length);
  if (header->kind == kPlaceGroupAlt) noteGroupChange(n);
  return 1;
}

int bfigAltAttr(B_FigNode* node, const BFG_AttrInfo* header, const void* data) {
  NodeBox* n = liveBox(node);
  if (!n || !header || (header->length && !data) || !n->fig.altAttrs.count(header->kind)) return 0;
  hs::fig::noteChangeKeepingState(n);   // the engine builds nothing of them
  const uint8_t* p = static_cast<const uint8_t*>(data);
  n->fig.altAttrs[header->kind].assign(p, p + header->length);
  if (header->kind == kPlaceGroupAlt) noteGroupChange(n);
  return 1;
}

int bfigAltAttrDel(B_FigNode* node, uint32_t kind) {
  NodeBox* n = liveBox(node);
  if (!n || !n->fig.altAttrs.count(kind)) return 0;
  hs::fig::noteChangeKeepingState(n);   // the engine builds nothing of them
  n->fig.altAttrs.erase(kind);
  if (kind == kPlaceGroupAlt) noteGroupChange(n);
  return 1;
}

// ---- connection scope ----------------------------------------------------------------------

int bfigIsConnectBegin() { return st().connectDepth > 0 ? 1 : 0; }

BFG_CConnectMng::BFG_CConnectMng() = default;
BFG_CConnectMng::~BFG_CConnectMng() {
  if (m_open) End();
}

int BFG_CConnectMng::Begin() {
  if (m_open) return 0;
  m_open = 1;
  ++st().connectDepth;
  return 1;
}

int BFG_CConnectMng::End() {
  if (!m_open) return 0;
  m_open = 0;
  if (--st().connectDepth > 0) return 1;
  // Entries queued while applying run at once (no scope is open any more).
  auto queued = std::move(st().queue);
  st().queue.clear();
  for (auto& q : queued) {
    q.first->Apply();
    if (q.second) delete q.first;
  }
  return 1;
}

int bfigConnectTblEntry(BFG_CConnect* entry, int own) {
  if (!entry) return 0;
  if (entry->MessageId() != 0) {
    for (auto& t : st().table)
      if (t.first == entry) return 1;
    st().table.emplace_back(entry, own);
    return 1;
  }
  if (st().connectDepth > 0) {
    st().queue.emplace_back(entry, own);
    return 1;
  }
  entry->Apply();
  if (own) delete entry;
  return 1;
}

BFG_CConnect* bfigGetConnectTbl(int i) {
  if (i < 0 || static_cast<size_t>(i) >= st().table.size()) return nullptr;
  return st().table[static_cast<size_t>(i)].first;
}

int BFG_CPortJoin::Apply() { return hs::fig::connect(m_a, m_pa, m_b, m_pb) ? 1 : 0; }

// ---- undo ------------------------------------------------------------------------------------

int burPartition() {
  Drawing* d = static_cast<Drawing*>(hs::fig::currentDrawing());
  unitClosing(d);
  closeUnitOf(d);
  return 1;
}

namespace hs::fig::detail {
uint64_t closeUnitOf(Drawing* d) {
  uint64_t last = d->units.empty() ? d->keptFrom : d->units.back();
  d->noteWindPoint();
  if (journalEnd(d) <= last) return 0;
  d->units.push_back(journalEnd(d));
  trimJournal(d);
  return d->units.empty() ? 0 : d->units.back();
}
}  // namespace hs::fig::detail

int BFGUR_CMark::Now(int) {
  Drawing* d = static_cast<Drawing*>(hs::fig::currentDrawing());
  m_zum = d;
  m_pos = journalEnd(d);
  d->noteWindPoint();
  m_serial = d->serial;
  return 1;
}

int BFGUR_CMark::Wind() {
  Drawing* d = drawingOf(m_zum);
  // A mark older than the journal keeps cannot be wound back to.
  if (!d || d->serial != m_serial || m_pos > journalEnd(d) || m_pos < d->keptFrom) return 0;
  windTo(d, m_pos);
  return 1;
}

// ---- temporary displays ----------------------------------------------------------------------

BDP_HTEMP bdspTempFig(int16_t zid, const BDP_CTempInf* info, const B_CListForm* list, int) {
  if (!list || !hs::fig::drawingById(zid)) {
    hs::logEvent({"display", 1, "temp failed", "", ""});
    return 1;
  }
  const BDP_HTEMP h = BDP_HTEMP(addDisplay(zid, info && info->locked ? info->lockColor : 0, list->GetEntryNum()));
  hs::fig::TempDisplay& shown = st().temps.back();
  for (const B_CListForm::Node* n = list->GetFirstNode(); n; n = list->GetNextNode(n)) {
    if (!n->form) continue;
    shown.shapes.push_back(n->form->Points());
    shown.lineTypes.push_back(info && info->styleLocked ? info->lockStyle : n->form->lineType);
    shown.lineWidths.push_back(info && info->widthLocked ? info->lockWidth : n->form->lineWidth);
  }
  return h;
}

int bdspTempDel(BDP_HTEMP* handle) {
  if (!handle || *handle == 1 || *handle == 0) return 0;
  for (auto& t : st().temps)
    if (t.handle == *handle && t.live) {
      t.live = false;
      hs::logEvent({"display", int64_t(t.handle), "temp delete", "", ""});
      *handle = 1;
      return 1;
    }
  return 0;
}

// ---- undo from the commands, rubber band and highlight ----------------------------------------

int BLI_CNotePilot::Undo() {
  Drawing* d = drawingOf(m_zum);
  return d && undoUnit(d) ? 1 : 0;
}

int BLI_CNotePilot::Chapter() {
  if (!drawingOf(m_zum)) return 0;
  hs::fig::closeUnit(m_zum);
  return 1;
}

int BGB_CZumUndo::UndoReset(int) {
  Drawing* d = drawingOf(m_zum);
  if (!d) return 0;
  hs::fig::closeUnit(m_zum);
  if (!d->units.empty()) d->keptFrom = std::max(d->keptFrom, d->units.back());
  d->units.clear();
  // What only the forgotten units kept is given back over the following commands.
  freeForgotten(d, kTrimSlice);
  return 1;
}

namespace hs::fig {
std::vector<std::vector<tagRPT3>>& lastRubberBand() {
  static std::vector<std::vector<tagRPT3>> forms;
  return forms;
}
namespace {
std::map<int16_t, std::vector<std::vector<tagRPT3>>>& bandsByDrawing() {
  static std::map<int16_t, std::vector<std::vector<tagRPT3>>> bands;
  return bands;
}
}  // namespace
std::vector<std::vector<tagRPT3>> lastRubberBandIn(int16_t zid) {
  const auto it = bandsByDrawing().find(zid);
  return it == bandsByDrawing().end() ? std::vector<std::vector<tagRPT3>>{} : it->second;
}
void clearRubberBands() {
  lastRubberBand().clear();
  bandsByDrawing().clear();
}
}  // namespace hs::fig

int brubberDraw(int16_t zid, const B_CListForm* list, int, int) {
  if (!list || !hs::fig::drawingById(zid)) return 0;
  auto& shown = hs::fig::lastRubberBand();
  shown.clear();
  hs::fig::lastRubberTexts().clear();
  for (const B_CListForm::Node* n = list->GetFirstNode(); n; n = list->GetNextNode(n))
    if (n->form) shown.push_back(n->form->Points());
  hs::fig::bandsByDrawing()[zid] = shown;
  hs::logEvent({"display", int64_t(list->GetEntryNum()), "rubber band", "", "zid=" + std::to_string(zid)});
  return 1;
}

int brubberDelete(int mode) {
  auto& shown = hs::fig::lastRubberBand();
  const bool had = !shown.empty() || !hs::fig::bandsByDrawing().empty();
  hs::fig::clearRubberBands();
  hs::fig::lastRubberTexts().clear();
  hs::logEvent({"display", int64_t(mode), "rubber band off", "", ""});
  return had ? 1 : 0;
}

int bdspTempUnlock() {
  hs::logEvent({"display", 0, "temporary display unlocked", "", ""});
  return 1;
}

int bdspVivid(B_FigNode* node, uint32_t mode, int) {
  hs::logEvent({"display", int64_t(mode), mode == 0x10001 ? "highlight" : "highlight off", "",
                node ? "fig#" + std::to_string(node->id) : ""});
  return 1;
}
