// The drawing database's own services beside figstore.h: the data it keeps of a figure, the one
// handler table, drawings and sheets, layers, figure creation and the raw tree, the spatial
// index, the undo units, save/open and the exports, with the test hooks. The host's libraries,
// hostsim and the tests use them; a deliverable reaches figures only through figstore.h.
#pragma once
#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <new>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>
#include "attrmap.h"
#include "figstore.h"

class B_CFormString;
class B_CForm;

namespace hs::fig {

// A small map kept as one sorted array behind a single pointer: a figure holds a few attribute
// groups, links or alternate attributes at most, often none, and a drawing holds millions of
// figures. An empty map takes a word and no memory of its own; the entries of one take a single
// block. It answers as std::map does (in key order), except that an insertion or removal moves
// the entries: references and iterators into the map last until its next change.
template <class K, class V>
class FlatMap {
 public:
  using key_type = K;
  using mapped_type = V;
  using value_type = std::pair<K, V>;
  using iterator = value_type*;
  using const_iterator = const value_type*;
  using size_type = size_t;

  FlatMap() = default;
  FlatMap(const FlatMap& o) {
    if (o.empty()) return;
    reserveExact(o.size());
    for (const value_type& v : o) {
      new (items() + m_b->size) value_type(v);
      ++m_b->size;
    }
  }
  FlatMap(FlatMap&& o) noexcept : m_b(std::exchange(o.m_b, nullptr)) {}
  FlatMap& operator=(const FlatMap& o) {
    if (this != &o) {
      FlatMap t(o);
      swap(t);
    }
    return *this;
  }
  FlatMap& operator=(FlatMap&& o) noexcept {
    if (this != &o) {
      clear();
      m_b = std::exchange(o.m_b, nullptr);
    }
    return *this;
  }
  ~FlatMap() { clear(); }
  void swap(FlatMap& o) noexcept { std::swap(m_b, o.m_b); }
  // Room for n entries in all (an empty map only), so that filling it takes one block.
  void reserve(size_t n) {
    if (!m_b && n) reserveExact(n);
  }

  bool empty() const { return !m_b || m_b->size == 0; }
  size_t size() const { return m_b ? m_b->size : 0; }
  iterator begin() { return m_b ? items() : nullptr; }
  iterator end() { return m_b ? items() + m_b->size : nullptr; }
  const_iterator begin() const { return m_b ? items() : nullptr; }
  const_iterator end() const { return m_b ? items() + m_b->size : nullptr; }

  const_iterator lower_bound(const K& k) const {
    const_iterator lo = begin(), hi = end();
    while (lo != hi) {
      const_iterator mid = lo + (hi - lo) / 2;
      if (mid->first < k) lo = mid + 1;
      else hi = mid;
    }
    return lo;
  }
  iterator lower_bound(const K& k) { return const_cast<iterator>(std::as_const(*this).lower_bound(k)); }
  const_iterator upper_bound(const K& k) const {
    const_iterator it = lower_bound(k);
    return it != end() && !(k < it->first) ? it + 1 : it;
  }
  iterator upper_bound(const K& k) { return const_cast<iterator>(std::as_const(*this).upper_bound(k)); }
  const_iterator find(const K& k) const {
    const_iterator it = lower_bound(k);
    return it != end() && !(k < it->first) ? it : end();
  }
  iterator find(const K& k) { return const_cast<iterator>(std::as_const(*this).find(k)); }
  size_t count(const K& k) const { return find(k) != end() ? 1 : 0; }
  bool contains(const K& k) const { return find(k) != end(); }
  V& at(const K& k) {
    iterator it = find(k);
    if (it == end()) throw std::out_of_range("FlatMap::at");
    return it->second;
  }
  const V& at(const K& k) const {
    const_iterator it = find(k);
    if (it == end()) throw std::out_of_range("FlatMap::at");
    return it->second;
  }
  V& operator[](const K& k) { return try_emplace(k).first->second; }

  template <class... A>
  std::pair<iterator, bool> try_emplace(const K& k, A&&... a) {
    iterator it = lower_bound(k);
    if (it != end() && !(k < it->first)) return {it, false};
    return {insertAt(size_t(it - begin()), k, std::forward<A>(a)...), true};
  }
  template <class M>
  std::pair<iterator, bool> insert_or_assign(const K& k, M&& v) {
    auto r = try_emplace(k, std::forward<M>(v));
    if (!r.second) r.first->second = std::forward<M>(v);
    return r;
  }
  std::pair<iterator, bool> insert(const value_type& v) { return try_emplace(v.first, v.second); }
  std::pair<iterator, bool> insert(value_type&& v) { return try_emplace(v.first, std::move(v.second)); }
  template <class M>
  std::pair<iterator, bool> emplace(const K& k, M&& v) {
    return try_emplace(k, std::forward<M>(v));
  }

  size_t erase(const K& k) {
    iterator it = find(k);
    if (it == end()) return 0;
    erase(it);
    return 1;
  }
  iterator erase(const_iterator pos) {
    const size_t at = size_t(pos - begin());
    iterator p = items() + at;
    std::move(p + 1, end(), p);
    --m_b->size;
    items()[m_b->size].~value_type();
    if (m_b->size == 0) {
      clear();
      return nullptr;
    }
    return items() + at;
  }
  void clear() {
    if (!m_b) return;
    for (size_t i = 0; i < m_b->size; ++i) items()[i].~value_type();
    ::operator delete(m_b);
    m_b = nullptr;
  }
  friend bool operator==(const FlatMap& a, const FlatMap& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
      if (!(a.begin()[i] == b.begin()[i])) return false;
    return true;
  }

 private:
  struct Head {
    uint32_t size, cap;
  };
  static constexpr size_t kAt = (sizeof(Head) + alignof(value_type) - 1) / alignof(value_type) * alignof(value_type);
  static_assert(alignof(value_type) <= alignof(std::max_align_t));
  value_type* items() const { return reinterpret_cast<value_type*>(reinterpret_cast<char*>(m_b) + kAt); }
  static Head* newBlock(size_t cap) {
    Head* h = static_cast<Head*>(::operator new(kAt + cap * sizeof(value_type)));
    h->size = 0;
    h->cap = uint32_t(cap);
    return h;
  }
  void reserveExact(size_t cap) { m_b = newBlock(cap); }
  template <class... A>
  iterator insertAt(size_t at, const K& k, A&&... a) {
    const size_t n = size();
    if (!m_b || n == m_b->cap) {
      // A new block, the entries moved into it around the new one: one more while the map is
      // small (as most are), half as many more beyond.
      Head* h = newBlock(n < 8 ? n + 1 : n + n / 2);
      value_type* to = reinterpret_cast<value_type*>(reinterpret_cast<char*>(h) + kAt);
      new (to + at) value_type(std::piecewise_construct, std::forward_as_tuple(k),
                               std::forward_as_tuple(std::forward<A>(a)...));
      for (size_t i = 0; i < n; ++i) {
        new (to + (i < at ? i : i + 1)) value_type(std::move(items()[i]));
        items()[i].~value_type();
      }
      if (m_b) ::operator delete(m_b);
      m_b = h;
      m_b->size = uint32_t(n + 1);
      return to + at;
    }
    value_type made(std::piecewise_construct, std::forward_as_tuple(k), std::forward_as_tuple(std::forward<A>(a)...));
    value_type* p = items();
    if (at == n) {
      new (p + n) value_type(std::move(made));
    } else {
      new (p + n) value_type(std::move(p[n - 1]));
      std::move_backward(p + at, p + n - 1, p + n);
      p[at] = std::move(made);
    }
    ++m_b->size;
    return p + at;
  }
  Head* m_b = nullptr;
};

// What a text kept in a figure answers when read: the std::string that D::str() gives (an
// empty one when none), so that it reads where a const std::string does.
template <class D>
class TextReads {
 public:
  operator const std::string&() const { return s(); }
  bool empty() const { return s().empty(); }
  size_t size() const { return s().size(); }
  size_t length() const { return s().size(); }
  const char* c_str() const { return s().c_str(); }
  const char* data() const { return s().data(); }
  std::string::const_iterator begin() const { return s().begin(); }
  std::string::const_iterator end() const { return s().end(); }
  char operator[](size_t i) const { return s()[i]; }
  char back() const { return s().back(); }
  size_t rfind(const std::string& t, size_t at = std::string::npos) const { return s().rfind(t, at); }
  size_t rfind(char c, size_t at = std::string::npos) const { return s().rfind(c, at); }
  bool starts_with(const std::string& t) const { return s().starts_with(t); }
  bool ends_with(const std::string& t) const { return s().ends_with(t); }
  size_t find(const std::string& t, size_t at = 0) const { return s().find(t, at); }
  size_t find(char c, size_t at = 0) const { return s().find(c, at); }
  std::string substr(size_t at = 0, size_t n = std::string::npos) const { return s().substr(at, n); }
  int compare(const std::string& t) const { return s().compare(t); }
  int compare(size_t at, size_t n, const std::string& t) const { return s().compare(at, n, t); }
  int compare(size_t at, size_t n, const char* t) const { return s().compare(at, n, t); }
  friend bool operator==(const D& a, const std::string& b) { return a.str() == b; }
  friend bool operator==(const D& a, const char* b) { return a.str() == b; }
  friend std::string operator+(const D& a, const std::string& b) { return a.str() + b; }
  friend std::string operator+(const std::string& a, const D& b) { return a + b.str(); }
  friend std::string operator+(const char* a, const D& b) { return a + b.str(); }
  friend std::string operator+(const D& a, const char* b) { return a.str() + b; }
  friend std::ostream& operator<<(std::ostream& o, const D& t) { return o << t.str(); }

 protected:
  static const std::string& none() {
    static const std::string empty;
    return empty;
  }

 private:
  const std::string& s() const { return static_cast<const D*>(this)->str(); }
};

// A figure's text, kept only when it has one (most figures hold none): a word in the figure.
class FigText : public TextReads<FigText> {
 public:
  FigText() = default;
  FigText(const FigText& o) { assign(o.str()); }
  FigText(FigText&& o) noexcept = default;
  FigText(const std::string& s) { assign(s); }
  FigText& operator=(const FigText& o) {
    if (this != &o) assign(o.str());
    return *this;
  }
  FigText& operator=(FigText&& o) noexcept = default;
  FigText& operator=(const std::string& s) {
    assign(s);
    return *this;
  }
  FigText& operator=(std::string&& s) {
    if (s.empty()) m_s.reset();
    else if (m_s) *m_s = std::move(s);
    else m_s = std::make_unique<std::string>(std::move(s));
    return *this;
  }
  FigText& operator=(const char* s) { return *this = std::string(s ? s : ""); }
  const std::string& str() const { return m_s ? *m_s : none(); }
  FigText& operator+=(const std::string& t) {
    if (!t.empty()) *this = str() + t;
    return *this;
  }
  void clear() { m_s.reset(); }
  friend bool operator==(const FigText& a, const FigText& b) { return a.str() == b.str(); }

 private:
  void assign(const std::string& s) {
    if (s.empty()) m_s.reset();
    else if (m_s) *m_s = s;
    else m_s = std::make_unique<std::string>(s);
  }
  std::unique_ptr<std::string> m_s;
};

// A figure's part code: a word that refers to the one copy of that code the process keeps (a
// drawing of a million members holds a few hundred codes), null for none. Copies and
// comparisons of codes are of the word alone; the codes kept are never given back.
class PartCode : public TextReads<PartCode> {
 public:
  PartCode() = default;
  PartCode(const std::string& s) : m_s(intern(s)) {}
  PartCode(const char* s) : m_s(s ? intern(s) : nullptr) {}
  PartCode& operator=(const std::string& s) {
    m_s = intern(s);
    return *this;
  }
  PartCode& operator=(const char* s) {
    m_s = s ? intern(s) : nullptr;
    return *this;
  }
  void assign(std::string_view s) { m_s = intern(s); }
  const std::string& str() const { return m_s ? *m_s : none(); }
  void clear() { m_s = nullptr; }
  friend bool operator==(const PartCode& a, const PartCode& b) { return a.m_s == b.m_s; }

 private:
  static const std::string* intern(std::string_view s);   // null for the empty code
  const std::string* m_s = nullptr;
};

// The private state an engine keeps of a figure (the part engine's), shared by the copies of the
// figure's data (an undo record keeps the data as it was): a word in the figure, the count of its
// holders and the number of its type (which tells how to free it) kept in front of the state
// itself, in a word of their own.
class EngineState {
 public:
  EngineState() = default;
  EngineState(std::nullptr_t) {}
  // A state of type T made of `a`, held once.
  template <class T, class... A>
  static EngineState make(A&&... a) {
    static_assert(alignof(T) <= kAt, "the state follows its head");
    static const uint32_t type = typeNumber([](void* p) { std::launder(static_cast<T*>(p))->~T(); });
    void* mem = ::operator new(kAt + sizeof(T));
    try {
      new (static_cast<char*>(mem) + kAt) T(std::forward<A>(a)...);
    } catch (...) {
      ::operator delete(mem);
      throw;
    }
    EngineState s;
    s.m_h = new (mem) Head{{1}, type};
    return s;
  }
  EngineState(const EngineState& o) noexcept : m_h(o.m_h) {
    if (m_h) m_h->refs.fetch_add(1, std::memory_order_relaxed);
  }
  EngineState(EngineState&& o) noexcept : m_h(std::exchange(o.m_h, nullptr)) {}
  EngineState& operator=(const EngineState& o) noexcept {
    EngineState t(o);
    std::swap(m_h, t.m_h);
    return *this;
  }
  EngineState& operator=(EngineState&& o) noexcept {
    EngineState t(std::move(o));
    std::swap(m_h, t.m_h);
    return *this;
  }
  ~EngineState() { reset(); }
  void reset() noexcept {
    Head* h = std::exchange(m_h, nullptr);
    if (h && h->refs.fetch_sub(1, std::memory_order_acq_rel) == 1) drop(h);
  }
  void* get() const { return m_h ? reinterpret_cast<char*>(m_h) + kAt : nullptr; }
  explicit operator bool() const { return m_h != nullptr; }

 private:
  struct Head {
    std::atomic<uint32_t> refs;
    uint32_t type;
  };
  static constexpr size_t kAt = sizeof(Head);
  static_assert(kAt == 8);
  // The number of a type of state, given its destructor (a few types in all).
  static uint32_t typeNumber(void (*destroy)(void*));
  static void drop(Head* h) noexcept;
  Head* m_h = nullptr;
};

// The forms of the last rubber band drawn (brubberDraw), each as its points: what a command's
// preview showed, for tests.
std::vector<std::vector<tagRPT3>>& lastRubberBand();
// The forms of the last rubber band drawn in one drawing's window (empty when none was), so that
// a preview shown in two windows at once can be read back from each.
std::vector<std::vector<tagRPT3>> lastRubberBandIn(int16_t zid);
// Forgets every rubber band shown (a new session).
void clearRubberBands();
// The texts drawn with the last rubber band (brubberDrawText of brubbertext.h), for tests.
std::vector<B_CFormString>& lastRubberTexts();

}  // namespace hs::fig

// A 3-D connection port of a figure.
struct FigPort {
  tagRPT3 pos;
  tagRPT3 dir;                 // outward unit direction
  double size[4] = {0, 0, 0, 0};   // width/height, or diameter(s)
  char family[5] = {0};        // joint family (4 characters, then a zero)
  uint8_t joint = 0;           // joint kind
  uint32_t partner = 0;        // figure number of the connected figure, 0 when open
  int16_t partnerPort = -1;    // its port index, -1 open
  int16_t tap = -1;
};
// A drawing holds millions of ports: the family and the joint kind share the word before the
// partner, and the families' letters fill no more than a family takes.
static_assert(sizeof(FigPort) == 96, "a port takes 96 bytes");

// Files and packs keep a port's family in 8 bytes: the four letters, the rest zero. The letters
// are read up to the first zero; anything after the fourth is not kept.
constexpr size_t kSavedFamilyBytes = 8;
inline void savedFamily(const FigPort& p, char (&out)[kSavedFamilyBytes]) {
  std::memset(out, 0, sizeof out);
  std::memcpy(out, p.family, sizeof p.family - 1);
}
inline void takeSavedFamily(FigPort& p, const void* saved) {
  std::memcpy(p.family, saved, sizeof p.family - 1);
  p.family[sizeof p.family - 1] = 0;
}

// Everything the database keeps of one figure. The part engine and the handlers read and
// write it; save, open and the exports use it as it stands.
struct FigData {
  hs::fig::PartCode code;                             // part code, when a part
  int32_t layer = 0;
  uint32_t color = 0;
  int32_t lineType = 0;
  int32_t lineWidth = 0;
  std::vector<tagRPT3> points;                        // figure points or axis polyline
  hs::fig::AttrMap attrs;                             // attribute groups by kind (1280, 1283 ...)
  hs::fig::AttrMap altAttrs;                          // numbered alternate attributes
  std::vector<FigPort> ports;
  hs::fig::FlatMap<uint32_t, FigLink> links;                  // keyed links (bfigSetConnect)
  hs::fig::FigText text;                              // CP932, for text figures
  hs::fig::EngineState engineState;                   // private state of the part engine
};

namespace hs::fig {

using MsgHandler = int (*)(B_FigNode* node, uint32_t code, void* data);
using StaticHandler = int (*)(uint32_t kind, BGB_CSheet* sheet, uint32_t code, void* req);
using CreateHandler = B_FigNode* (*)(BGB_CSheet* sheet, uint32_t kind, uint32_t mode, void* rec, int flag);
using DeleteHandler = int (*)(B_FigNode* node, uint32_t mode);

// The one handler table, keyed numerically. Registration usually happens from a static
// initialiser in the library that owns the figure class. A handler registered for a kind
// (extended kind) answers before the one registered for every kind.
void registerMsg(uint32_t code, MsgHandler h);
void registerStatic(uint32_t code, StaticHandler h);
void registerCreate(uint32_t mode, CreateHandler h);
// A creation handler for one extended kind and mode: answers before the one of the mode alone.
void registerKindCreate(uint32_t extKind, uint32_t mode, CreateHandler h);
void registerDelete(uint32_t mode, DeleteHandler h);
void registerKindMsg(uint32_t extKind, uint32_t code, MsgHandler h);
// The keyed messages of the event log as the drawing's JSON shows them: from an event's code and
// its joined inserts, the message's text with the inserts filled in, and the inserts. The
// framework, which keeps the message table, registers it at load; until then a keyed message
// shows its joined inserts as they stand.
using KeyedMessageText = std::string (*)(uint32_t code, const std::string& joined, std::vector<std::string>* inserts);
void registerKeyedMessageText(KeyedMessageText text);
// The drawing-global settings records a drawing file keeps: two records of `size` bytes each (the
// settings library's ZGB_CZZumGbl). The library that owns them registers at load how a drawing's
// records are reached, how the blocks an older file left unset are filled, and whether the numbers
// of a record read from a file are sound (its unset blocks filled first).
struct DrawingSettings {
  size_t size = 0;
  std::array<void*, 2> (*records)(BGB_CZum* zum) = nullptr;
  void (*fillUnset)(void* record) = nullptr;
  bool (*numbersOk)(const uint8_t* bytes) = nullptr;
};
void registerDrawingSettings(const DrawingSettings& settings);
void registerKindStatic(uint32_t extKind, uint32_t code, StaticHandler h);
// Called for a figure of an opened drawing when its engine state is first asked for (or before
// its data first changes), so an engine can rebuild its state from what the file kept.
void registerAfterOpen(void (*fn)(B_FigNode* node));
// Attribute groups of a kind that many figures hold alike (the records an engine writes of the
// parts it makes, with AttrMap::setShared): a drawing opened from a file keeps the bytes of each
// such group once for all its figures that hold the same, as the engine's own writes do. Register
// from a static initialiser, before any drawing is opened.
void registerSharedAttrKind(uint32_t kind);
// A writer of a numbered alternate attribute into the figure's JSON (drawingJson): it appends
// `,"name":value` for the figure, which carries that attribute. One writer per number.
void registerJsonAlternate(uint32_t altKind, void (*write)(B_FigNode* node, std::string& json));
// A writer of what an engine draws of a figure into its JSON (after its alternates): it appends
// `,"name":value` for a figure that has it, nothing for the others.
void registerJsonExtra(void (*write)(B_FigNode* node, std::string& json));
// A writer of further members of the JSON's drawing object (each starts with a comma).
void registerJsonDrawingExtra(void (*write)(BGB_CZum* zum, std::string& json));
// Called, once each, for the figures whose joints an undo gave back, so that an engine can make
// again what it keeps of them (a member's connection group).
void registerAfterJointsRestored(void (*fn)(B_FigNode* node));
// The private state of the part engine (FigData::engineState), rebuilt first when the figure
// came from a file; null when it has none.
void* engineState(B_FigNode* node);

// Kind conversions: extended kind <-> kind word.
constexpr uint32_t kindWord(uint32_t extKind) {
  return (extKind & 0xFFFFu) | (((extKind >> 16) & 0xFu) << 18);
}
constexpr uint32_t extKind(uint32_t kindWord) {
  return ((kindWord >> 2) & 0xF0000u) | (kindWord & 0xFFFFu);
}

// Drawings.
BGB_CZum* newDrawing();                        // replaces the current drawing with an empty one
BGB_CZum* currentDrawing();
BGB_CZum* addDrawing();                        // a further (work) drawing with the next zid
void closeDrawing(BGB_CZum* zum);              // not the current drawing
// Makes an open drawing the current one (its window was activated); false for a drawing that is
// not open.
bool setCurrentDrawing(BGB_CZum* zum);
BGB_CZum* drawingById(int16_t zid);
// A number no other drawing of this session shares (a reopened file gets a new one); 0 when the
// address is not a live drawing. Caches keyed by drawing compare it instead of the address.
uint64_t drawingSerial(BGB_CZum* zum);
// A sheet added to the end of the drawing's chain. Undoable: the command's undo takes it away
// again; a drawing being set up (a section's or a work drawing's copy of a plan's sheets) passes
// false.
BGB_CSheet* addSheet(BGB_CZum* zum, const std::string& name, bool undoable = true);
// A top-level figure (and the figures below it) moves to another sheet of its drawing, as the
// CAD's move-to-sheet command moves it: its joints stay as they are. Recorded for undo. False for
// a dead figure, one below another figure, or a sheet of another drawing.
bool moveToSheet(B_FigNode* figure, BGB_CSheet* sheet);
std::vector<BGB_CSheet*> sheets(BGB_CZum* zum);

// Layers of a drawing: {number, name, application number, state, colour}.
struct Layer {
  int32_t number = 0;
  std::string name;   // CP932
  int32_t appNo = 0;
  int32_t state = 0;
  uint32_t color = 0;
};
std::vector<Layer>& layers(BGB_CZum* zum);
// Appends a layer to the drawing's table under a number no layer of the drawing has had since it
// was opened (at least `lowest`): a layer deleted while the undo history may still bring back a
// figure that lay on it keeps its number. Returns the number given.
int32_t addLayer(BGB_CZum* zum, Layer layer, int32_t lowest);
// Takes a layer out of the drawing's table and keeps it aside; false when the table has none of
// that number.
bool removeLayer(BGB_CZum* zum, int32_t number);
// Puts back into the table, with their numbers, the layers taken out that live figures of the
// drawing lie on again (after an undo).
void restoreLayersInUse(BGB_CZum* zum);
const Layer* findLayer(BGB_CZum* zum, int32_t number);
int32_t currentLayer(BGB_CZum* zum);
void setCurrentLayer(BGB_CZum* zum, int32_t number);
// Message 57 (set layer) takes the public record; 0xC0000209 writes the layer number into an int32.
using LayerChoice = BFG_LayerChoice;

// The pieces a figure's regions are made of (figregion.h): a chain of segments through the
// points, or an area inside them (BENT_REGION_CHAIN, BENT_REGION_POLYGON, BENT_REGION_BOX), in 3-D.
struct OutlinePiece {
  int32_t kind = 4;   // BENT_REGION_CHAIN
  std::vector<tagRPT3> pts;
};
// The pieces of a figure and its members; curves as chords within the tolerance (0: 5 degrees
// a chord), with the points where they reach furthest along x and y among them.
std::vector<OutlinePiece> outlinePieces(B_FigNode* node, double tolerance);
// A source of pieces for the figures whose shape an engine keeps (the part engine's members):
// true when it gave the figure's pieces, whose members are then not walked.
using OutlineSource = bool (*)(B_FigNode* node, double tolerance, std::vector<OutlinePiece>& out);
void registerOutlineSource(OutlineSource fn);
// The plan distance from a point to a segment (to its one point when it has no length).
double planDistToSeg(const tagRPT& p, const tagRPT& a, const tagRPT& b);
// The plan distance from a point to a form: to an arc along its sweep (else its nearer end), to a
// polyline's nearest segment.
double planDistToForm(const tagRPT3& p, const B_CForm& f);
// A source of elements (bfigelem.h) for the figures whose drawn figures an engine keeps: true
// when it gave the figure's element forms in order, with their element kind.
using ElementSource = bool (*)(B_FigNode* node, std::vector<B_CForm>& forms, uint16_t* kind);
void registerElementSource(ElementSource fn);

// Figures nest at most this deep below a top-level figure: a creation below that depth fails
// and a drawing file that holds one is refused as damaged, so walks over a figure tree stay
// within a small stack.
constexpr int kMaxFigureDepth = 100;

// A plain figure in the database (the creation handlers use it). `kind` is the extended kind.
B_FigNode* createFigure(BGB_CSheet* sheet, uint32_t kind, B_FigNode* parent = nullptr);
// Removes a figure and its children (recorded for undo; partners' ports are opened). True when done.
bool deleteFigure(B_FigNode* node);
std::vector<B_FigNode*> figures(BGB_CZum* zum);  // live top-level figures, in creation order
std::vector<B_FigNode*> figuresOnSheet(BGB_CSheet* sheet);  // those of them on the sheet
std::vector<B_FigNode*> figuresOnSheet(BGB_CSheet* sheet, uint16_t kind);  // and of the 16-bit kind
// Calls `f` with each live top-level figure, in creation order, as figures() lists them; while
// `f` runs, asking about the figure it was handed takes no look-up (for walks over a whole
// drawing, such as its exports).
void forEachFigure(BGB_CZum* zum, const std::function<void(B_FigNode*)>& f);
std::vector<B_FigNode*> children(B_FigNode* node);
FigData* data(B_FigNode* node);                  // the figure's data, also for no-data nodes
void setFlags(B_FigNode* node, uint32_t flags);   // keeps the data pointer in step with 0x40000000
// Records the figure's state before a change, so a wound-back mark restores it. Call before
// writing to its data from outside the handlers.
void noteChange(B_FigNode* node);
// After writing a figure's alternate attributes wholesale from outside figstore (a copy that takes
// another figure's): what is known of the drawing's placement groups is stale.
void noteAlternatesCopied(B_FigNode* node);
// The placement-group epoch of a drawing: it changes whenever a figure's group may have changed.
uint64_t placeGroupEpoch(BGB_CZum* zum);
// Joins two ports at once (both ways) or opens one (and its partner's end).
bool connect(B_FigNode* a, int portA, B_FigNode* b, int portB);
void disconnect(B_FigNode* a, int port);

// The plan coordinates a drawing holds: finite and within +-kCoordLimit sheet units (a million
// kilometres in millimetres). Points from outside (session input, drawing files, creation
// records) are checked against it and refused with a clear error beyond it.
constexpr double kCoordLimit = 1e12;
constexpr bool coordinateOk(double v) { return v >= -kCoordLimit && v <= kCoordLimit; }   // false for NaN
constexpr bool pointOk(const tagRPT3& p) { return coordinateOk(p.x) && coordinateOk(p.y) && coordinateOk(p.z); }
bool pointsOk(const std::vector<tagRPT3>& points);

// The spatial index: figures whose extent holds the point (within tol) or meets the box, in plan
// (x, y). Figures are the top-level ones; a figure's extent covers its points, ports and children.
std::vector<B_FigNode*> queryPoint(BGB_CZum* zum, const tagRPT3& p, double tol);
std::vector<B_FigNode*> queryBox(BGB_CZum* zum, const tagRPT3& lo, const tagRPT3& hi);
// Call after a figure's points or ports changed, so the index follows.
void touch(B_FigNode* node);

// Undo units of the current drawing.
size_t undoUnits();            // closed units
bool undoLast();               // rolls back the last closed unit; false when there is none
// The undo depth: closed units each drawing keeps (100 after a reset). Older units are
// forgotten, and figures only they could bring back are freed.
void setUndoDepth(size_t units);

// Undo units of any open drawing (a command working in one drawing may change another).
// The top-level figures the open unit of a drawing touched, each once, in the order the unit
// first touched them: made in it (and alive), changed in it (alive, made before it; a change of
// a figure below counts for its top-level figure), deleted in it (made before it).
struct UnitFigures {
  std::vector<B_FigNode*> created, changed, deleted;
  bool empty() const { return created.empty() && changed.empty() && deleted.empty(); }
};
UnitFigures openUnitFigures(BGB_CZum* zum);
// Closes the open unit of an open drawing: the journal position where it ends, 0 when it held
// nothing (no unit is made). The position of the drawing's last closed unit, 0 when none.
uint64_t closeUnit(BGB_CZum* zum);
uint64_t lastUnitEnd(BGB_CZum* zum);
// Procedures told by burPartition before it closes the current drawing's unit (they may change
// other drawings and close their units), and after a closed unit of a drawing was wound back
// (an undo, or a mark wound back past it), with the position where that unit ended. A procedure
// is told once however often it registers.
void registerUnitClosing(void (*fn)(BGB_CZum* current));
void registerUnitUndone(void (*fn)(BGB_CZum* zum, uint64_t end));
// Makes a live figure a copy of another live one in place, as bobjCopy makes a new copy (data,
// and the figures below it made again), keeping its number, its sheet, its keyed links and the
// alternate attributes `keep` names: its ports are opened first (their partners' ends too) and
// the copy's ports are open. Recorded for undo. False when either figure is dead or it is the
// same figure.
bool remakeFigure(B_FigNode* node, B_FigNode* from, const std::vector<uint32_t>& keep);

// The temporary displays shown and removed, in order (for tests and the session log).
struct TempDisplay {
  BDP_HTEMP handle = 0;
  int16_t zid = 0;
  uint32_t color = 0;
  size_t forms = 0;
  bool live = true;
  std::vector<std::vector<tagRPT3>> shapes;   // the points of each form shown
  // The line type and width each form is drawn in: the display's locked ones, else the form's own.
  std::vector<int32_t> lineTypes, lineWidths;
};
const std::vector<TempDisplay>& tempDisplays();

// Save and open: one SQLite file, written in one transaction through a temporary file
// "<file>.saving-XXXXXX" beside it. A save through a symbolic link writes the file the link
// points to; temporary files of that file that an interrupted save left behind are removed.
// False with a message in `error` on failure; a failed open leaves the current drawing as it was.
bool saveDrawing(const std::string& path, std::string* error);
bool openDrawing(const std::string& path, std::string* error);
// Test hook: a save fails after writing this many figure rows (-1: never); with `abandon` the
// process ends there at once, as a killed one would, leaving its temporary file.
void setSaveFaultAfter(int rows, bool abandon = false);
// Test hook: an open reads the figure rows in ranges of this many row numbers (0: the usual
// size), several ranges at once on threads of their own when there is more than one.
void setOpenRangeRows(size_t rows);

// Bytes of figures' memory the database holds free for figures to come (the memory of freed
// figures is kept for new ones; the process's allocator counts it as in use).
size_t figureMemoryHeldFree();
// Bytes the spatial index of a drawing holds (its tables' capacity); 0 for no live drawing.
size_t spatialIndexBytes(BGB_CZum* zum);

// Exports (UTF-8).
// A CP932 text in UTF-8; a text of ASCII letters only is taken as it stands.
std::string textUtf8(const std::string& cp932);
std::string drawingJson();     // figures with the session's messages, posted texts, diagnostics

}  // namespace hs::fig
