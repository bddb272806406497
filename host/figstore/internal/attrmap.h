// A figure's attribute blocks by kind, kept with their bytes in one block of memory.
#pragma once
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <new>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

namespace hs::fig {

// The bytes of one attribute block as read from its map: they stay valid until the map that
// holds them changes. They read as a span and convert to a vector where a copy is wanted.
class AttrBytes : public std::span<const uint8_t> {
 public:
  AttrBytes() = default;
  AttrBytes(const uint8_t* p, size_t n) : std::span<const uint8_t>(p, n) {}
  AttrBytes(std::span<const uint8_t> s) : std::span<const uint8_t>(s) {}
  AttrBytes(const std::vector<uint8_t>& v) : std::span<const uint8_t>(v.data(), v.size()) {}
  // A copy is asked for by name: a vector made in passing would not keep the map's bytes.
  explicit operator std::vector<uint8_t>() const { return std::vector<uint8_t>(begin(), end()); }
  std::vector<uint8_t> copy() const { return std::vector<uint8_t>(begin(), end()); }
  friend bool operator==(AttrBytes a, AttrBytes b) { return std::equal(a.begin(), a.end(), b.begin(), b.end()); }
};

namespace detail {
// The bytes of a block that several maps hold alike, kept once: the members of a drawing repeat
// the same records (a part's name and code, its route data, the sizes it was made with) over and
// over. Its bytes follow the head, on a 16-byte boundary. A map refers to it by its number, in
// the word of the map's entry for it (a map of a part's records holds half a dozen of them).
struct SharedBlock {
  std::atomic<uint32_t> refs;
  uint32_t len;
  uint32_t hash;
  uint32_t number;
  const uint8_t* bytes() const { return reinterpret_cast<const uint8_t*>(this + 1); }
};
static_assert(sizeof(SharedBlock) == 16);
// The kept blocks by number: pages of 4096 made as the numbers are first handed out and never
// moved, so that a block is read by its number without a lock while others are kept. Beyond the
// numbers there are, bytes are no longer kept once (each map keeps its own).
constexpr unsigned kBlockPageShift = 12;
constexpr uint32_t kBlockNumbers = uint32_t(1) << 27;
extern std::atomic<const SharedBlock**> g_blockPages[kBlockNumbers >> kBlockPageShift];
inline const SharedBlock* blockNumbered(uint32_t number) {
  return g_blockPages[number >> kBlockPageShift].load(std::memory_order_acquire)[number & ((1u << kBlockPageShift) - 1)];
}
// The one kept block of these bytes, its holders counted one more (made when there is none);
// null when no number is left for a new one (the caller keeps the bytes its own).
const SharedBlock* shareBlock(const uint8_t* p, size_t n);
inline void holdBlock(const SharedBlock* b) {
  const_cast<SharedBlock*>(b)->refs.fetch_add(1, std::memory_order_relaxed);
}
// `holds` holders fewer; the block is freed with its last.
void dropBlock(const SharedBlock* b, uint32_t holds = 1);
// The count of blocks kept (for tests).
size_t sharedBlocks();
// Whether groups of this kind are kept once when read from a file (registerSharedAttrKind).
bool sharedAttrKind(uint32_t kind);
// The block each shared kind took last while one reader reads its rows, held until the reader is
// done: the rows of a file come in runs of figures that hold the same records, and a block that
// repeats the last one of its kind is held once more without the table of kept blocks. The holds
// it hands out are taken from the block's count a batch at a time, so that readers on several
// threads do not each update the one count row by row; those left over are given back with it.
class LastShared {
 public:
  LastShared() = default;
  LastShared(const LastShared&) = delete;
  LastShared& operator=(const LastShared&) = delete;
  ~LastShared() {
    for (auto& e : m_last) dropBlock(e.block, e.holds);
  }
  // The kept block of these bytes for a group of `kind`, with one hold that the caller takes
  // over (the map it makes gives it back); null when no block could be kept.
  const SharedBlock* blockFor(uint32_t kind, const uint8_t* p, size_t n) {
    Last* last = nullptr;
    for (auto& e : m_last)
      if (e.kind == kind) last = &e;
    if (!last || last->block->len != n || std::memcmp(last->block->bytes(), p, n) != 0) {
      const SharedBlock* b = shareBlock(p, n);   // one hold, the memo's
      if (!b) return nullptr;
      if (last) dropBlock(std::exchange(last->block, b), std::exchange(last->holds, 1));
      else last = &m_last.emplace_back(Last{kind, b, 1});
    }
    // the memo keeps one hold of its own till it lets the block go
    if (last->holds == 1) {
      const_cast<SharedBlock*>(last->block)->refs.fetch_add(kBatch, std::memory_order_relaxed);
      last->holds += kBatch;
    }
    --last->holds;
    return last->block;
  }

 private:
  static constexpr uint32_t kBatch = 256;
  struct Last {
    uint32_t kind;
    const SharedBlock* block;
    uint32_t holds;   // taken from the block's count and not handed out yet
  };
  std::vector<Last> m_last;
};
}  // namespace detail

// A small map from kind to bytes, as a figure holds a few attribute groups or alternate
// attributes (often none) and a drawing millions of figures. An empty map is a null word; the
// others are one block: a head, an entry {kind, length} per block in kind order, then the
// blocks' bytes, each starting on an 8-byte boundary so that a record read through a pointer
// to it is aligned. A block set with setShared (records that many figures hold alike) is kept
// once for all the maps that hold the same bytes (detail::SharedBlock), the map keeping a word
// that refers to it; a write in place makes it the map's own again first. It answers as std::map does, in kind
// order, except that its values are views: any change to the map moves the bytes, and views and
// iterators into it last until then.
class AttrMap {
 public:
  using key_type = uint32_t;
  using value_type = std::pair<uint32_t, AttrBytes>;

  class const_iterator {
   public:
    using value_type = AttrMap::value_type;
    using difference_type = std::ptrdiff_t;
    const_iterator() = default;
    const value_type& operator*() const { return m_v; }
    const value_type* operator->() const { return &m_v; }
    const_iterator& operator++() {
      m_at = uint32_t(AttrMap::next(m_at, stored(m_m->entry(m_i))));
      ++m_i;
      load();
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator t = *this;
      ++*this;
      return t;
    }
    friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.m_i == b.m_i; }

   private:
    friend class AttrMap;
    const_iterator(const AttrMap* m, uint32_t i, uint32_t at) : m_m(m), m_i(i), m_at(at) { load(); }
    void load() {
      if (m_i < m_m->size()) m_v = {m_m->entry(m_i).key, m_m->bytesAt(m_m->entry(m_i), m_at)};
    }
    const AttrMap* m_m = nullptr;
    uint32_t m_i = 0, m_at = 0;   // the entry and where its bytes start in the block
    value_type m_v{};             // the entry as read (the iterator's own, for -> and *)
  };
  using iterator = const_iterator;

  // Where a block of the map is written through: the map's own bytes of one kind. The block is
  // made (empty) when it is first read or written in place through the slot, not when the slot is
  // made, so that `map[k] = map.at(j)` copies bytes that are still there.
  class Slot {
   public:
    Slot(AttrMap* m, uint32_t key) : m_m(m), m_key(key) {}
    Slot& operator=(AttrBytes b) {
      m_m->set(m_key, b.data(), b.size());
      return *this;
    }
    Slot& operator=(const Slot& o) { return *this = AttrBytes(o); }
    Slot& operator=(std::initializer_list<uint8_t> b) {
      m_m->set(m_key, b.begin(), b.size());
      return *this;
    }
    template <class It>
    void assign(It first, It last) {
      const std::vector<uint8_t> b(first, last);
      m_m->set(m_key, b.data(), b.size());
    }
    // Keeps the first n bytes (zeros after the old end).
    void resize(size_t n) {
      m_m->made(m_key);
      m_m->resize(m_key, n);
    }
    uint8_t* data() const { return m_m->writable(m_m->made(m_key)); }
    size_t size() const { return AttrBytes(*this).size(); }
    bool empty() const { return size() == 0; }
    const uint8_t* begin() const { return data(); }
    const uint8_t* end() const { return data() + size(); }
    uint8_t operator[](size_t i) const { return data()[i]; }
    operator AttrBytes() const { return m_m->made(m_key)->second; }
    explicit operator std::vector<uint8_t>() const { return AttrBytes(*this).copy(); }
    friend bool operator==(const Slot& a, AttrBytes b) { return AttrBytes(a) == b; }

   private:
    AttrMap* m_m;
    uint32_t m_key;
  };

  // setShared keeps blocks longer than this once for the maps that hold them alike; shorter
  // ones stay the map's own, taking no more room than a kept block's head would.
  static constexpr size_t kShareAbove = sizeof(void*);

  AttrMap() = default;
  AttrMap(const AttrMap& o) {
    if (o.m_b) {
      m_b = static_cast<Head*>(::operator new(o.m_b->bytes));
      std::memcpy(m_b, o.m_b, o.m_b->bytes);
      forShared([](const detail::SharedBlock* b) { detail::holdBlock(b); });
    }
  }
  AttrMap(AttrMap&& o) noexcept : m_b(std::exchange(o.m_b, nullptr)) {}
  AttrMap& operator=(const AttrMap& o) {
    if (this != &o) {
      AttrMap t(o);
      swap(t);
    }
    return *this;
  }
  AttrMap& operator=(AttrMap&& o) noexcept {
    if (this != &o) {
      clear();
      m_b = std::exchange(o.m_b, nullptr);
    }
    return *this;
  }
  ~AttrMap() { clear(); }
  void swap(AttrMap& o) noexcept { std::swap(m_b, o.m_b); }

  bool empty() const { return !m_b; }
  const void* storage() const { return m_b; }   // the map's block (null when empty), to prefetch
  size_t storageBytes() const { return m_b ? m_b->bytes : 0; }   // the block's size
  size_t size() const { return m_b ? m_b->count : 0; }
  const_iterator begin() const { return {this, 0, m_b ? uint32_t(firstAt(m_b->count)) : 0}; }
  const_iterator end() const { return {this, uint32_t(size()), 0}; }
  const_iterator find(uint32_t k) const {
    uint32_t at = m_b ? uint32_t(firstAt(m_b->count)) : 0;
    for (uint32_t i = 0, n = uint32_t(size()); i < n; ++i) {
      const Entry& e = entry(i);
      if (e.key == k) return {this, i, at};
      if (e.key > k) break;
      at = uint32_t(next(at, stored(e)));
    }
    return end();
  }
  size_t count(uint32_t k) const { return find(k) != end() ? 1 : 0; }
  bool contains(uint32_t k) const { return find(k) != end(); }
  AttrBytes at(uint32_t k) const {
    const_iterator it = find(k);
    if (it == end()) throw std::out_of_range("AttrMap::at");
    return it->second;
  }
  // The block of kind k, made empty when there is none and it is read (as std::map's operator[]).
  Slot operator[](uint32_t k) { return Slot(this, k); }

  // Sets the block of kind k to n bytes from p (which may lie in this map).
  void set(uint32_t k, const void* p, size_t n) {
    const_iterator it = find(k);
    if (it != end() && entry(it.m_i).len == n) {
      if (n) std::memmove(base() + it.m_at, p, n);
      return;
    }
    rebuild(k, static_cast<const uint8_t*>(p), n, false);
  }
  // Sets the block of kind k as set does, its bytes kept once with every map that holds the same
  // (when longer than kShareAbove): for records that many figures hold alike.
  void setShared(uint32_t k, AttrBytes b) {
    const_iterator it = find(k);
    if (it != end() && (entry(it.m_i).len & kShared) && it->second == b) return;
    rebuild(k, b.data(), b.size(), false, false, b.size() > kShareAbove);
  }
  // Sets several kinds as setShared sets each (the last of a kind given twice), and drops the
  // kinds of `drop` that are not set, in one new block: a part's records are written together,
  // and a block made for each record in turn cost the map a copy of all the others every time.
  // A kind set to the bytes of a block it keeps with other maps keeps that block.
  struct SharedSet {
    uint32_t key;
    AttrBytes bytes;
  };
  void setSharedAll(SharedSet* sets, size_t n, std::span<const uint32_t> drop = {}) {
    for (size_t i = 1; i < n; ++i)   // into rising kinds (a part writes a few), the later of a kind after
      for (size_t j = i; j > 0 && sets[j - 1].key > sets[j].key; --j) std::swap(sets[j - 1], sets[j]);
    auto isDropped = [&](uint32_t k) { return std::find(drop.begin(), drop.end(), k) != drop.end(); };
    // The pieces of the new block: on the stack for the few a part's map holds.
    constexpr size_t kFew = 24;
    Piece few[kFew];
    std::vector<Piece> many;
    Piece* pieces = few;
    if (size() + n > kFew) {
      many.resize(size() + n);
      pieces = many.data();
    }
    size_t count = 0;
    bool changed = false;
    uint32_t at = m_b ? uint32_t(firstAt(m_b->count)) : 0;
    size_t s = 0;
    for (uint32_t i = 0, old = uint32_t(size()); i <= old; ++i) {
      const Entry* e = i < old ? &entry(i) : nullptr;
      // The kinds set that come before this entry's (all that are left after the last entry).
      for (; s < n && (!e || sets[s].key <= e->key); ++s) {
        if (s + 1 < n && sets[s + 1].key == sets[s].key) continue;   // the later one holds
        const AttrBytes& b = sets[s].bytes;
        const bool shares = b.size() > kShareAbove;
        if (e && e->key == sets[s].key && bool(e->len & kShared) == shares && bytesAt(*e, at) == b) {
          pieces[count++] = {e->key, b.data(), b.size(), false, shares ? keptOf(*e) : nullptr};   // as it was
        } else {
          pieces[count++] = {sets[s].key, b.data(), b.size(), shares};
          changed = true;
        }
      }
      if (!e) break;
      const bool set = count && pieces[count - 1].key == e->key;
      if (!set) {
        if (isDropped(e->key)) {
          changed = true;
        } else {
          const AttrBytes b = bytesAt(*e, at);
          pieces[count++] = {e->key, b.data(), b.size(), false, (e->len & kShared) ? keptOf(*e) : nullptr};
        }
      }
      at = uint32_t(next(at, stored(*e)));
    }
    if (!changed) return;
    AttrMap t;
    t.assign(pieces, count);   // the old block, whose bytes some pieces are, lives till here
    swap(t);
  }
  size_t erase(uint32_t k) {
    if (!contains(k)) return 0;
    rebuild(k, nullptr, 0, true);
    return 1;
  }
  // Removes the block at pos; answers the one after it.
  const_iterator erase(const_iterator pos) {
    const uint32_t i = pos.m_i;
    erase(pos->first);
    const_iterator it = begin();
    for (uint32_t j = 0; j < i; ++j) ++it;
    return it;
  }
  // The bytes of the block at it, to be written in place (its length stays). A block kept with
  // other maps becomes this map's own first; `it` still names it.
  uint8_t* writable(const_iterator it) {
    if (entry(it.m_i).len & kShared) rebuild(entry(it.m_i).key, nullptr, 0, false, true);
    return base() + it.m_at;
  }
  void clear() {
    if (!m_b) return;
    forShared([](const detail::SharedBlock* b) { detail::dropBlock(b); });
    ::operator delete(m_b);
    m_b = nullptr;
  }

  // A map made of pieces {kind, bytes, length}, the kinds in order and each once, in one block.
  // A piece is copied in as it stands, unless `share` is set (it is then kept once with the
  // maps that hold the same bytes) or `kept` is a kept block of its bytes (held once more, or,
  // when `held`, with the hold the caller gives the map).
  struct Piece {
    uint32_t key;
    const uint8_t* p;
    size_t len;
    bool share = false;
    const detail::SharedBlock* kept = nullptr;
    bool held = false;
  };
  void assign(const Piece* pieces, size_t n) {
    AttrMap t;
    if (n) {
      bool anyKept = false;
      for (size_t i = 0; i < n; ++i) anyKept = anyKept || pieces[i].kept || pieces[i].share;
      for (size_t i = 0; i < n; ++i)
        if (pieces[i].len >= kShared) {
          for (size_t j = 0; j < n; ++j)   // the holds given with the pieces go back
            if (pieces[j].kept && pieces[j].held) detail::dropBlock(pieces[j].kept);
          throw std::length_error("AttrMap: block too large");
        }
      // The blocks kept with other maps, on the stack for the few pieces a map has.
      constexpr size_t kFew = 16;
      const detail::SharedBlock* few[kFew];
      std::vector<const detail::SharedBlock*> many;
      const detail::SharedBlock** kept = few;
      if (anyKept) {
        if (n > kFew) {
          many.resize(n);
          kept = many.data();
        }
        for (size_t i = 0; i < n; ++i) {
          const detail::SharedBlock* b = pieces[i].kept;
          if (b && !pieces[i].held) detail::holdBlock(b);
          else if (!b && pieces[i].share) b = detail::shareBlock(pieces[i].p, pieces[i].len);
          kept[i] = b;
        }
      }
      auto keptOf = [&](size_t i) { return anyKept ? kept[i] : nullptr; };
      size_t bytes = firstAt(n);
      for (size_t i = 0; i < n; ++i) bytes = next(bytes, keptOf(i) ? 0 : pieces[i].len);
      try {
        t.m_b = make(n, bytes);
      } catch (...) {
        for (size_t i = 0; anyKept && i < n; ++i)
          if (kept[i]) detail::dropBlock(kept[i]);
        throw;
      }
      size_t at = firstAt(n);
      for (size_t i = 0; i < n; ++i) {
        if (const detail::SharedBlock* b = keptOf(i)) {
          t.entry(uint32_t(i)) = {pieces[i].key, b->number | kShared};
        } else {
          t.entry(uint32_t(i)) = {pieces[i].key, uint32_t(pieces[i].len)};
          if (pieces[i].len) std::memcpy(t.base() + at, pieces[i].p, pieces[i].len);
        }
        at = next(at, stored(t.entry(uint32_t(i))));
      }
    }
    swap(t);
  }

  friend bool operator==(const AttrMap& a, const AttrMap& b) {
    if (a.size() != b.size()) return false;
    for (const_iterator i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j)
      if ((*i).first != (*j).first || !((*i).second == (*j).second)) return false;
    return true;
  }

 private:
  struct Head {
    uint32_t count;
    uint32_t bytes;   // the whole block's
  };
  // An entry of a kept block (detail::SharedBlock) holds the block's number with kShared set in
  // place of its length, and takes no bytes of the map's block.
  struct Entry {
    uint32_t key;
    uint32_t len;
  };
  static_assert(sizeof(Head) == 8 && sizeof(Entry) == 8);
  static constexpr uint32_t kShared = 0x80000000u;
  static_assert(detail::kBlockNumbers - 1 <= ~kShared, "a block's number fits beside the flag");
  // The bytes the entry takes in the map's block.
  static constexpr size_t stored(const Entry& e) { return (e.len & kShared) ? 0 : e.len; }
  static const detail::SharedBlock* keptOf(const Entry& e) { return detail::blockNumbered(e.len & ~kShared); }
  AttrBytes bytesAt(const Entry& e, uint32_t at) const {
    if (e.len & kShared) {
      const detail::SharedBlock* b = keptOf(e);
      return AttrBytes(b->bytes(), b->len);
    }
    return AttrBytes(base() + at, e.len);
  }
  template <class F>
  void forShared(F&& f) const {
    for (uint32_t i = 0; i < m_b->count; ++i)
      if (entry(i).len & kShared) f(keptOf(entry(i)));
  }
  static constexpr size_t firstAt(size_t count) { return sizeof(Head) + count * sizeof(Entry); }
  static constexpr size_t next(size_t at, size_t len) { return (at + len + 7) & ~size_t(7); }
  static Head* make(size_t count, size_t bytes) {
    if (bytes > UINT32_MAX) throw std::length_error("AttrMap: blocks too large");
    Head* h = static_cast<Head*>(::operator new(bytes));
    std::memset(static_cast<void*>(h), 0, bytes);
    h->count = uint32_t(count);
    h->bytes = uint32_t(bytes);
    return h;
  }
  uint8_t* base() const { return reinterpret_cast<uint8_t*>(m_b); }
  Entry& entry(uint32_t i) const { return reinterpret_cast<Entry*>(base() + sizeof(Head))[i]; }

  // A new block: this map's with kind k dropped (drop), set to n bytes from p (kept with the
  // maps that hold the same when share), or (own) made the map's own where it was kept with
  // other maps.
  void rebuild(uint32_t k, const uint8_t* p, size_t n, bool drop, bool own = false, bool share = false) {
    std::vector<Piece> pieces;
    pieces.reserve(size() + 1);
    bool placed = drop || own;
    uint32_t at = m_b ? uint32_t(firstAt(m_b->count)) : 0;
    for (uint32_t i = 0, count = uint32_t(size()); i < count; ++i) {
      const Entry& e = entry(i);
      if (!placed && e.key >= k) {
        pieces.push_back({k, p, n, share});
        placed = true;
      }
      if (e.key != k || own) {
        const AttrBytes b = bytesAt(e, at);
        const bool keep = (e.len & kShared) && !(own && e.key == k);
        pieces.push_back({e.key, b.data(), b.size(), false, keep ? keptOf(e) : nullptr});
      }
      at = uint32_t(next(at, stored(e)));
    }
    if (!placed) pieces.push_back({k, p, n, share});
    AttrMap t;
    t.assign(pieces.data(), pieces.size());   // p may lie in the old block, which lives till here
    swap(t);
  }
  void resize(uint32_t k, size_t n) {
    const AttrBytes old = at(k);
    if (old.size() == n) return;
    std::vector<uint8_t> b(n, 0);
    if (const size_t keep = std::min(n, old.size())) std::memcpy(b.data(), old.data(), keep);
    set(k, b.data(), n);
  }
  const_iterator made(uint32_t k) {
    const_iterator it = find(k);
    if (it != end()) return it;
    set(k, nullptr, 0);
    return find(k);
  }

  Head* m_b = nullptr;
};

}  // namespace hs::fig
