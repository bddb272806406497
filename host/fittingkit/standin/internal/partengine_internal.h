// The part engine: one pure function builds a part's state (axis, ports, outline, length) from
// its code, sizes and placement. Creation (figstore creation code 6), copies and reshapes
// (0x50001), the static part message 0xE0052711 and every read-back use it, so all answers about
// a part agree by construction. The requests it serves are in partengine.h.
#pragma once
#include <cstdint>
#include <compare>
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include "bziattr.h"
#include "figstore_internal.h"
#include "partengine.h"
#include "partindex_internal.h"

class B_CListForm;

struct FigData;
struct FigPort;
struct tagZFG_BziRegenParm;

namespace hs::fit {

// One outline figure of a part: 16 a segment (two points), 56 a polyline.
// A polyline may be the chords of a plan arc (the bend of a flexible part): `arcRadius` is then
// its radius and `arcCentre` its centre, the points run counter-clockwise from its start to its end.
struct PartForm {
  uint16_t kind = 56;
  std::vector<tagRPT3> pts;
  double arcRadius = 0;
  tagRPT3 arcCentre{0, 0, 0};
  int32_t arcVertex = 0;             // the bend it rounds (vertex k of the axis)
};

// A list of a part's state kept behind one word, none when empty: a state holds several lists
// that most parts leave empty (a damper's handle, the points a fitting answers, a flexible
// part's bend radii), and a drawing holds millions of states. It reads as the vector it holds.
template <class T>
class OwnList {
 public:
  using List = std::vector<T>;
  OwnList() = default;
  OwnList(std::initializer_list<T> v) { *this = List(v); }
  OwnList(const OwnList& o) { *this = o.get(); }
  OwnList(OwnList&&) noexcept = default;
  OwnList& operator=(const OwnList& o) {
    if (this != &o) *this = o.get();
    return *this;
  }
  OwnList& operator=(OwnList&&) noexcept = default;
  OwnList& operator=(const List& v) {
    m_v = v.empty() ? nullptr : std::make_unique<List>(v);   // v may be the list held
    return *this;
  }
  OwnList& operator=(List&& v) {
    m_v = v.empty() ? nullptr : std::make_unique<List>(std::move(v));
    return *this;
  }
  OwnList& operator=(std::initializer_list<T> v) { return *this = List(v); }
  const List& get() const { return m_v ? *m_v : none(); }
  operator const List&() const { return get(); }
  size_t size() const { return get().size(); }
  bool empty() const { return get().empty(); }
  const T* data() const { return get().data(); }
  typename List::const_iterator begin() const { return get().begin(); }
  typename List::const_iterator end() const { return get().end(); }
  const T& operator[](size_t i) const { return get()[i]; }
  const T& front() const { return get().front(); }
  const T& back() const { return get().back(); }
  T& operator[](size_t i) { return own()[i]; }
  void push_back(const T& v) { own().push_back(v); }
  void resize(size_t n) { own().resize(n); }
  void clear() { m_v.reset(); }

 private:
  static const List& none() {
    static const List empty;
    return empty;
  }
  List& own() {
    if (!m_v) m_v = std::make_unique<List>();
    return *m_v;
  }
  std::unique_ptr<List> m_v;
};

// A list a state keeps of its own, behind one word, or a list of the figure's (or the state's
// itself) it refers to instead, in the same word: the low bit tells the two apart. A state holds
// several such lists and a drawing holds millions of states.
template <class List, class Ref>
class OwnOrRef {
 public:
  OwnOrRef() = default;
  OwnOrRef(const OwnOrRef&) = delete;
  OwnOrRef& operator=(const OwnOrRef&) = delete;
  OwnOrRef(OwnOrRef&& o) noexcept : m_w(std::exchange(o.m_w, 0)) {}
  OwnOrRef& operator=(OwnOrRef&& o) noexcept {
    if (this != &o) {
      reset();
      m_w = std::exchange(o.m_w, 0);
    }
    return *this;
  }
  ~OwnOrRef() { reset(); }
  // The list owned, null when it refers or holds none.
  List* own() const { return (m_w & 1u) ? nullptr : reinterpret_cast<List*>(m_w); }
  // What it refers to, null when it does not.
  const Ref* ref() const { return (m_w & 1u) ? reinterpret_cast<const Ref*>(m_w & ~uintptr_t(1)) : nullptr; }
  void setOwn(std::unique_ptr<List> l) {
    reset();
    m_w = reinterpret_cast<uintptr_t>(l.release());
  }
  void setRef(const Ref* r) {
    static_assert(alignof(Ref) >= 2 && alignof(List) >= 2, "the low bit tells the two apart");
    reset();
    m_w = reinterpret_cast<uintptr_t>(r) | 1u;
  }
  void reset() {
    delete own();
    m_w = 0;
  }
  // The list owned, or an empty one when it owns none.
  const List& ownOrEmpty() const {
    static const List empty;
    const List* o = own();
    return o ? *o : empty;
  }
  // Owns a copy of `l` (nothing when it is empty); the copy is made before the old value goes, so
  // `l` may be the list referred to.
  void assign(const List& l) { setOwn(l.empty() ? nullptr : std::make_unique<List>(l)); }
  void assign(List&& l) { setOwn(l.empty() ? nullptr : std::make_unique<List>(std::move(l))); }
  // The list owned, made first: from `current()` while it refers, empty while it holds none.
  template <class Current>
  List& makeOwn(Current current) {
    if (ref()) setOwn(std::make_unique<List>(current()));
    else if (!own()) setOwn(std::make_unique<List>());
    return *own();
  }

 private:
  uintptr_t m_w = 0;
};

// A point list of a part's state (its axis, the points it was built from). While the engine
// builds a state the list is the state's own; once the state is kept with its member, whose
// figure holds the same points, the list refers to the figure's instead of keeping a second
// copy. A copy of a state owns its points, and a change through the state makes the list its
// own again first.
class PointList {
 public:
  using List = std::vector<tagRPT3>;
  PointList() = default;
  PointList(std::initializer_list<tagRPT3> pts) { assignList(List(pts)); }
  PointList(const PointList& o) { assignList(o.get()); }
  PointList(PointList&& o) {
    if (o.m.ref()) assignList(*o.m.ref());
    else m = std::move(o.m);
  }
  PointList& operator=(const PointList& o) {
    if (this != &o) assignList(o.get());
    return *this;
  }
  PointList& operator=(const List& pts) {
    assignList(pts);
    return *this;
  }
  PointList& operator=(std::initializer_list<tagRPT3> pts) {
    assignList(List(pts));
    return *this;
  }
  const List& get() const {
    if (const List* r = m.ref()) return *r;
    return m.ownOrEmpty();
  }
  operator const List&() const { return get(); }
  size_t size() const { return get().size(); }
  bool empty() const { return get().empty(); }
  const tagRPT3* data() const { return get().data(); }
  List::const_iterator begin() const { return get().begin(); }
  List::const_iterator end() const { return get().end(); }
  const tagRPT3& operator[](size_t i) const { return get()[i]; }
  const tagRPT3& front() const { return get().front(); }
  const tagRPT3& back() const { return get().back(); }
  void push_back(const tagRPT3& p) { own().push_back(p); }
  tagRPT3& operator[](size_t i) { return own()[i]; }
  void resize(size_t n) { own().resize(n); }
  void clear() { m.reset(); }
  template <class It>
  void assign(It first, It last) {
    assignList(List(first, last));
  }
  // Refers to `pts`, which holds the same points and lives as long as the state is used with
  // it; the state's own copy is given back.
  void referTo(const List* pts) { m.setRef(pts); }

 private:
  List& own() {
    return m.makeOwn([this] { return *m.ref(); });
  }
  void assignList(const List& pts) { m.assign(pts); }
  void assignList(List&& pts) { m.assign(std::move(pts)); }
  // The state's own points (none when empty), or the figure's it refers to.
  OwnOrRef<List, List> m;
};

struct PartState;

// A random-access iterator over a list whose reads answer each element by value (the element may
// be worked out from the figure rather than stored).
template <class L, class V>
class ByValueIterator {
 public:
  using iterator_category = std::random_access_iterator_tag;
  using value_type = V;
  using difference_type = std::ptrdiff_t;
  using reference = V;
  struct pointer {
    V v;
    const V* operator->() const { return &v; }
  };
  ByValueIterator() = default;
  ByValueIterator(const L* l, size_t i) : m_l(l), m_i(i) {}
  V operator*() const { return (*m_l)[m_i]; }
  pointer operator->() const { return {(*m_l)[m_i]}; }
  V operator[](difference_type k) const { return (*m_l)[size_t(difference_type(m_i) + k)]; }
  ByValueIterator& operator++() { ++m_i; return *this; }
  ByValueIterator operator++(int) { ByValueIterator t = *this; ++m_i; return t; }
  ByValueIterator& operator--() { --m_i; return *this; }
  ByValueIterator operator--(int) { ByValueIterator t = *this; --m_i; return t; }
  ByValueIterator& operator+=(difference_type k) { m_i = size_t(difference_type(m_i) + k); return *this; }
  ByValueIterator& operator-=(difference_type k) { m_i = size_t(difference_type(m_i) - k); return *this; }
  friend ByValueIterator operator+(ByValueIterator a, difference_type k) { return a += k; }
  friend ByValueIterator operator+(difference_type k, ByValueIterator a) { return a += k; }
  friend ByValueIterator operator-(ByValueIterator a, difference_type k) { return a -= k; }
  friend difference_type operator-(const ByValueIterator& a, const ByValueIterator& b) {
    return difference_type(a.m_i) - difference_type(b.m_i);
  }
  friend bool operator==(const ByValueIterator& a, const ByValueIterator& b) { return a.m_i == b.m_i; }
  friend auto operator<=>(const ByValueIterator& a, const ByValueIterator& b) { return a.m_i <=> b.m_i; }

 private:
  const L* m_l = nullptr;
  size_t m_i = 0;
};

// The outline of a part's state. While the engine builds a state the forms are the state's own;
// once the state is kept with its member, forms that follow from the state's axis and sizes alone
// (a straight's band and centre line) are worked out again on each read instead of being kept: a
// drawing holds millions of straights. A copy of a state owns its forms, and a change through the
// state makes them its own again first. Reading through a const list answers each form by value.
class FormList {
 public:
  using List = std::vector<PartForm>;
  // Form i of a state's outline, worked out from the state.
  using Derive = PartForm (*)(const PartState& st, size_t i);
  FormList() = default;
  FormList(std::initializer_list<PartForm> f) { assignList(List(f)); }
  FormList(const List& f) { assignList(f); }
  FormList(const FormList& o) { assignList(o.list()); }
  FormList(FormList&& o) {
    if (o.m.ref()) assignList(o.list());
    else m = std::move(o.m);
  }
  FormList& operator=(const FormList& o) {
    if (this != &o) assignList(o.list());
    return *this;
  }
  FormList& operator=(FormList&& o) {
    if (this != &o) {
      if (o.m.ref()) assignList(o.list());
      else m = std::move(o.m);
    }
    return *this;
  }
  FormList& operator=(const List& f) {
    assignList(f);
    return *this;
  }
  FormList& operator=(std::initializer_list<PartForm> f) {
    assignList(List(f));
    return *this;
  }

  size_t size() const { return m.ref() ? m_n : mine().size(); }
  bool empty() const { return size() == 0; }
  PartForm operator[](size_t i) const {
    const PartState* of = m.ref();
    return of ? rule(m_rule)(*of, i) : mine()[i];
  }
  PartForm at(size_t i) const {
    if (i >= size()) return mine().at(i);   // throws as a vector's would
    return (*this)[i];
  }
  PartForm front() const { return (*this)[0]; }
  PartForm back() const { return (*this)[size() - 1]; }
  List list() const {
    const PartState* of = m.ref();
    if (!of) return mine();
    List out;
    out.reserve(m_n);
    for (size_t i = 0; i < m_n; ++i) out.push_back(rule(m_rule)(*of, i));
    return out;
  }
  operator List() const { return list(); }

  using const_iterator = ByValueIterator<FormList, PartForm>;
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, size()}; }

  // Changes: the list becomes the state's own first.
  PartForm& operator[](size_t i) { return own()[i]; }
  PartForm& at(size_t i) { return own().at(i); }
  PartForm& front() { return own().front(); }
  PartForm& back() { return own().back(); }
  List::iterator begin() { return own().begin(); }
  List::iterator end() { return own().end(); }
  void push_back(const PartForm& f) { own().push_back(f); }
  void push_back(PartForm&& f) { own().push_back(std::move(f)); }
  template <class... A>
  PartForm& emplace_back(A&&... a) { return own().emplace_back(std::forward<A>(a)...); }
  void resize(size_t n) { own().resize(n); }
  void reserve(size_t n) { own().reserve(n); }
  void clear() { m.reset(); }
  List::iterator erase(List::const_iterator a, List::const_iterator b) { return own().erase(a, b); }
  List::iterator erase(List::const_iterator a) { return own().erase(a); }
  List::iterator insert(List::const_iterator at, const PartForm& f) { return own().insert(at, f); }
  template <class It>
  List::iterator insert(List::const_iterator at, It first, It last) { return own().insert(at, first, last); }

  // Works the forms out from `st` (the state this list belongs to) from now on when `derive`
  // gives back these very forms, the same bytes; true when it does (the own copy is given back).
  bool deriveFrom(const PartState* st, Derive derive);
  // Whether the forms are worked out on each read.
  bool derived() const { return m.ref() != nullptr; }

 private:
  const List& mine() const { return m.ownOrEmpty(); }
  List& own() {
    return m.makeOwn([this] { return list(); });
  }
  void assignList(const List& f) { m.assign(f); }
  void assignList(List&& f) { m.assign(std::move(f)); }
  static constexpr size_t kMaxDerived = 8;
  // The state's own forms (none when empty), or the state they are worked out from.
  OwnOrRef<List, PartState> m;
  // The rule the forms are worked out by, as its number among the rules met so far (a word less
  // in each of millions of states than the rule itself).
  static Derive rule(uint8_t number);
  static uint8_t numberOf(Derive derive);   // 0 when no more rules fit
  uint8_t m_rule = 0;
  uint8_t m_n = 0;
};

// A few numbers of a part's input that most parts leave 0 (the sizes of one side of a refrigerant
// pair at the four ends, the bend radii given to a part), kept behind one word: a drawing holds
// millions of parts. They read as N numbers, 0 where none are kept; a write through a list that
// keeps none makes the N first, and a copy of numbers all 0 keeps none.
template <size_t N>
class SparseNumbers {
 public:
  SparseNumbers() = default;
  SparseNumbers(const SparseNumbers& o) { assign(o.data()); }
  SparseNumbers(SparseNumbers&& o) noexcept : m_v(std::move(o.m_v)) { dropZeros(); }
  SparseNumbers& operator=(const SparseNumbers& o) {
    if (this != &o) assign(o.data());
    return *this;
  }
  SparseNumbers& operator=(SparseNumbers&& o) noexcept {
    m_v = std::move(o.m_v);
    dropZeros();
    return *this;
  }
  double operator[](size_t i) const { return m_v ? m_v[i] : 0; }
  double& operator[](size_t i) { return own()[i]; }
  // The N numbers (zeros when none are kept).
  const double* data() const {
    static const double none[N] = {};
    return m_v ? m_v.get() : none;
  }
  void assign(const double v[N]) {
    if (allZero(v)) {
      m_v.reset();
      return;
    }
    double* to = own();
    std::memmove(to, v, N * sizeof(double));   // v may be these very numbers
  }
  void copyTo(double out[N]) const { std::memcpy(out, data(), N * sizeof(double)); }

 private:
  static bool allZero(const double* v) {
    for (size_t i = 0; i < N; ++i)
      if (v[i] != 0) return false;
    return true;
  }
  void dropZeros() {
    if (m_v && allZero(m_v.get())) m_v.reset();
  }
  double* own() {
    if (!m_v) m_v.reset(new double[N]{});
    return m_v.get();
  }
  std::unique_ptr<double[]> m_v;
};
using EndSizes = SparseNumbers<4>;

// What a part is built from: code, placement points and sizes of the creation record.
struct PartInput {
  hs::fig::PartCode code;            // upper-case: a word referring to the one copy of the code
  PointList pts;                     // start point, the axis points, then the orientation point
  uint16_t wh[4][2] = {};
  uint16_t dia[4] = {};
  uint16_t pipe[8] = {};
  EndSizes refr1, refr2;             // refrigerant pairs: gas and liquid side
  uint8_t sysKind = 0;
  int16_t usage = 0;
  uint8_t drawStyle = 0;             // 1 single line, 2 double line, 0 by the part
  uint8_t capByte = 0;               // 1 plug, 2 cap
  bool undecided = false;            // made in design mode: a size of 0 (not decided yet) is
                                     // made, with no width, and drawn as its centre line
  uint8_t levelRef = 0;              // rectangular ducts: where the duct's height lies against
                                     // the run line (0 centred on it, 1 above it, 2 below it)
  bool whole = false;                // a straight over its whole axis (outlines), not cut at
                                     // the longest piece the engine makes
  uint8_t turned = 0;                // rectangular parts: bit k set when port k holds its pair
                                     // height first (its width lies where the part's height
                                     // would: a bend standing in a vertical plane); the part is
                                     // built with that pair the other way round and the port
                                     // keeps it as given, with the turn mark
  uint16_t fixedLength = 0;          // the first fixed length the creation record hands in its
                                     // length block, whole millimetres: the body length of an
                                     // inline part of its own length (0: the part's own)
  int segCount = 1;                  // axis points after the start point (beside the small
                                     // fields, where it takes no room of its own)
  SparseNumbers<2> radius;           // bend radii given to the part (0: by its code): a curvature
                                     // ratio for elbows and branch fittings, the value itself
                                     // for flexible parts
  OwnList<double> bendRadii;         // flexible parts: the radius at each inner vertex (entry k-1
                                     // for vertex k, 0: the part's own), used while the part keeps
                                     // that many vertices
  double handle = 0;                 // a damper's operating handle: its length beyond the
                                     // damper's side (0 none), kept in the route group (1284)
  double viewFactor = 1;             // the sheet's view factor (viewFactor): the standard
                                     // lengths are kept in the drawing's units, pieces lie on
                                     // the sheet at its view's scale
};

struct PartPort {
  tagRPT3 pt, dir;                   // position and outward unit direction
  double size[4] = {0, 0, 0, 0};     // width/height, diameter, nominal size or the two diameters
  char family[5] = {0};              // part family of the part that owns the port
  uint8_t joint = 0;                 // joint kind (0 a run joint)
  int ctr = 0;                       // index of the port's point in the axis polyline
};

// The ports of a part's state. While the engine builds a state they are the state's own; once
// the state is kept with its member, whose figure holds the same ports first, they are read from
// the figure's ports (the axis point each stands at kept here) instead of a second copy. A copy
// of a state owns its ports, and a change through the state makes them its own again first.
// Reading through a const list answers each port by value.
class PortList {
 public:
  using List = std::vector<PartPort>;
  PortList() = default;
  PortList(std::initializer_list<PartPort> p) { assignList(List(p)); }
  PortList(const List& p) { assignList(p); }
  PortList(const PortList& o) { assignList(o.list()); }
  PortList(PortList&& o) {
    if (o.m.ref()) assignList(o.list());
    else m = std::move(o.m);
  }
  PortList& operator=(const PortList& o) {
    if (this != &o) assignList(o.list());
    return *this;
  }
  PortList& operator=(const List& p) {
    assignList(p);
    return *this;
  }
  PortList& operator=(std::initializer_list<PartPort> p) {
    assignList(List(p));
    return *this;
  }

  size_t size() const { return m.ref() ? m_n : mine().size(); }
  bool empty() const { return size() == 0; }
  PartPort operator[](size_t i) const { return m.ref() ? fromFigure(i) : mine()[i]; }
  PartPort at(size_t i) const { return m.ref() ? (i < m_n ? fromFigure(i) : mine().at(i)) : mine().at(i); }
  PartPort front() const { return (*this)[0]; }
  PartPort back() const { return (*this)[size() - 1]; }
  List list() const {
    if (!m.ref()) return mine();
    List out;
    out.reserve(m_n);
    for (size_t i = 0; i < m_n; ++i) out.push_back(fromFigure(i));
    return out;
  }
  operator List() const { return list(); }

  using const_iterator = ByValueIterator<PortList, PartPort>;
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, size()}; }

  // Changes: the list becomes the state's own first.
  PartPort& operator[](size_t i) { return own()[i]; }
  PartPort& at(size_t i) { return own().at(i); }
  PartPort& front() { return own().front(); }
  PartPort& back() { return own().back(); }
  List::iterator begin() { return own().begin(); }
  List::iterator end() { return own().end(); }
  void push_back(const PartPort& p) { own().push_back(p); }
  template <class... A>
  PartPort& emplace_back(A&&... a) { return own().emplace_back(std::forward<A>(a)...); }
  void resize(size_t n) { own().resize(n); }
  void reserve(size_t n) { own().reserve(n); }
  void clear() { m.reset(); }
  List::iterator erase(List::const_iterator a, List::const_iterator b) { return own().erase(a, b); }
  List::iterator erase(List::const_iterator a) { return own().erase(a); }
  List::iterator insert(List::const_iterator at, const PartPort& p) { return own().insert(at, p); }

  // Reads the ports from `figure` from now on when its first ports are these very ports (the
  // state's own copy is given back); true when it does. `figure` lives as long as the state is
  // used with it.
  bool referTo(const std::vector<FigPort>* figure);
  // Whether the ports are read from `figure`.
  bool refersTo(const std::vector<FigPort>* figure) const { return m.ref() && m.ref() == figure; }

 private:
  PartPort fromFigure(size_t i) const;
  const List& mine() const { return m.ownOrEmpty(); }
  List& own() {
    return m.makeOwn([this] { return list(); });
  }
  void assignList(const List& p) { m.assign(p); }
  void assignList(List&& p) { m.assign(std::move(p)); }
  static constexpr size_t kMaxShared = 7;   // the axis points and the count take one word
  // The state's own ports (none when empty), or the figure's they are read from.
  OwnOrRef<List, std::vector<FigPort>> m;
  int8_t m_ctr[kMaxShared] = {};
  uint8_t m_n = 0;
};

// The points a few parts keep beside their axis (a damper's handle: its root on the damper's
// side and its tip; the points the engine answers in a creation record and to the part figure
// message when they are not the axis), behind one word: most parts keep neither, and a drawing
// holds millions of parts.
class SidePoints {
 public:
  using List = std::vector<tagRPT3>;
  SidePoints() = default;
  SidePoints(const SidePoints& o) : m(o.m ? std::make_unique<Both>(*o.m) : nullptr) {}
  SidePoints(SidePoints&&) noexcept = default;
  SidePoints& operator=(const SidePoints& o) {
    if (this != &o) m = o.m ? std::make_unique<Both>(*o.m) : nullptr;
    return *this;
  }
  SidePoints& operator=(SidePoints&&) noexcept = default;
  const OwnList<tagRPT3>& handle() const { return m ? m->handle : none(); }
  const OwnList<tagRPT3>& answer() const { return m ? m->answer : none(); }
  void setHandle(List pts) { set(&Both::handle, std::move(pts)); }
  void setAnswer(List pts) { set(&Both::answer, std::move(pts)); }

 private:
  struct Both {
    OwnList<tagRPT3> handle, answer;
  };
  static const OwnList<tagRPT3>& none() {
    static const OwnList<tagRPT3> empty;
    return empty;
  }
  void set(OwnList<tagRPT3> Both::*which, List pts) {
    if (!m && pts.empty()) return;
    if (!m) m = std::make_unique<Both>();
    (*m).*which = std::move(pts);
    if (m->handle.empty() && m->answer.empty()) m.reset();
  }
  std::unique_ptr<Both> m;
};

double longestPiece(const PartInput& in);

// The search record of a state not built from a code.
inline const tagZ_BziSrchData kNoSearchRecord{};

struct PartState {
  static constexpr uint8_t kEccentricJoint = 23;   // hs::parts::Gen::EccSocket
  PartInput in;                      // as built (sizes as used)
  const tagZ_BziSrchData* srch = &kNoSearchRecord;   // search record of the code: one stored
                                                     // copy shared by every part it describes
  PointList axis;                    // axis polyline: start, end ..., orientation point last
  PortList ports;
  FormList outline;
  double length = 0;                 // length of the part made
  double bendRatio = 0;              // an elbow's radius divided by its size across, 0 none
  SidePoints side;                   // a damper's handle, the points answered beside the axis
  // The longest piece the engine makes of this code on its sheet, 0 none.
  double maxLength() const { return longestPiece(in); }
  bool straight() const { return (srch->flags & BZI_FLAG_STRAIGHT) != 0; }
  // The axis point an end's line comes from: the second point for the first end, else the
  // point before the end's own; -1 when the part has a single point.
  int innerPoint(int ctr) const {
    int n = in.segCount + 1;
    if (ctr < 0 || ctr >= n) return -1;
    // An eccentric joint's second end comes from its own base, set off beside the first one.
    if (srch->generator == kEccentricJoint && ctr == 2 && n >= 4) return 3;
    return ctr == 0 ? (n > 1 ? 1 : -1) : ctr - 1;
  }
  uint16_t subGroup() const { return srch->subId & 0xF000; }
  // A sheath pipe ("ＣＤ管", member kind 0x7060): a flexible pipe that may carry two sizes, the
  // first and second diameters of the refrigerant size groups, in place of a nominal size.
  bool sheath() const { return srch->subId == 0x7060; }
  bool sheathSized() const { return sheath() && (in.refr1[0] > 0 || in.refr2[0] > 0); }
};
// A drawing holds millions of kept states: with the head of its holder a state takes 200 bytes.
static_assert(sizeof(PartState) == 192, "a part's state takes 192 bytes");

// A part code in upper case, as a part's input keeps it.
std::string upperCode(std::string_view code);

// The factor by which a sheet that scales by its view shows the drawing's lengths; 1 on every
// other sheet and on a sheet whose scales make no usable factor.
double viewFactor(const BGB_CSheet* sheet);
// The longest piece the engine makes of a straight code on the input's sheet (its standard
// length converted once by the view factor); 0 when the code is no straight or has none.
double longestPiece(const PartInput& in);

// How the outline of a kept state of this part is worked out again from the state on each read
// instead of being kept (straights), or null when it is kept as built.
FormList::Derive outlineRule(const PartState& st);

// Port classes that may join: rectangular duct, round duct, pipe (pipes and their joints),
// refrigerant pipe pair.
int portClass(const char* family);

// Builds the state of a part; false (with the reason) when the code is unknown, has no
// generator, or the placement or sizes cannot make a part.
bool build(const PartInput& in, PartState* out, std::string* why = nullptr);

// Reads the creation record (its attribute record supplies the sizes); false without a code.
bool inputFromRecord(const tagACD_BziCreateParm& rec, PartInput* out);
// The fixed length of the record's length block (byte 544, eight 32-bit lengths). The block
// counts when the record's length (byte 520) is 0, the lengths being handed through the block,
// or when the block's first length differs from it (a part of its own fixed lengths); a block
// that only repeats the record's length gives none.
void fixedLengthsFromRecord(const tagACD_BziCreateParm& rec, PartInput* in);
// The one rule of where a part lies against its run: a part's axis and ports lie on the run line
// the user drew, whatever the level reference; the level reference only says where a
// rectangular duct's height lies against that line. The straight creators hand the run line
// itself; the rectangular fitting creators lift (level reference 1) or lower (2) their lines by
// half the duct height, scaled to the sheet, before they fill a creation record. This takes the
// points of such a record back onto the run line, leg by leg as those creators moved them.
void levelToRunLine(PartInput* in, const BGB_CSheet* sheet);
// Writes what the engine used back into the record: the length at 520, the axis points, and
// the sizes into the attribute record.
void writeBack(const PartState& st, tagACD_BziCreateParm* rec);
// Writes the sizes the part was built with into an attribute record (outlines do this too).
void writeSizes(const PartState& st, tagACD_BziAttrRec* attr);

// The part state of a member made by the engine, or null.
const PartState* partOf(B_FigNode* node);
// The part state of a live member figure (kinds 0x500, 0x600, 0x480), or null for anything else.
const PartState* memberPartOf(B_FigNode* node);
// The port class of a part (1 rectangular, 2 round, 3 pipe, 4 refrigerant) by its family; an inline
// part of a family of its own (a valve in a pipe run) is of the class of its ends, which take the
// run's.
int partPortClass(const PartState& st);
// The member kind code of a part as made (zfigBziGetSubID): its part row's (a pipe socket is a
// reducer whether its two sizes differ or not).
uint16_t memberSubId(const PartState& st);
// Rebuilds a member with new axis points (start, end, orientation point); false when the
// engine refuses (the member is unchanged). Ports that moved lose their connections. `whole`: a
// straight lies over the whole span given from now on, also beyond its standard length.
bool reshape(B_FigNode* node, const std::vector<tagRPT3>& pts, bool whole = false);
// The input of a member's part rebuilt on new points (the points its creator takes).
PartInput reshapedInput(const PartState& cur, const std::vector<tagRPT3>& pts);
// The points a member is made from for a form handed in as the member reads it back (its axis):
// a part whose creator takes its points in another order (a round socket starts at the end
// before its joint) gets them in that order when the part so made reads back as the form given;
// otherwise the points stay as given (a caller may hand the creator's own order).
std::vector<tagRPT3> inputPointsOfForm(B_FigNode* node, const std::vector<tagRPT3>& form);
// Rebuilds a member from a whole input (code, points and sizes); false when the engine refuses.
bool rebuild(B_FigNode* node, PartInput in);
// The input of a member's part made again with a code (empty: its own), four end sizes (none, or
// 0 at an end: its own), points (none: its own) and a representation (1 single line, 0 double,
// 255 as it is); false for a code the tables do not hold or a size its part row is not made in.
bool remakeInput(const PartState& st, const std::string& code, const int16_t sizes[4], const std::vector<tagRPT3>* pts,
                 uint8_t repr, PartInput* out);
// Adds the outline forms of a part's state to a list, one entry per form.
void outlineInto(const PartState& st, B_CListForm* list);
// Joins the open ports of a member (or of a placed component) to the members that touch them (same point within tolerance,
// opposite directions, same class and size). With a port list only those ports are joined.
// Returns the number of joins made.
int join(B_FigNode* node, const std::vector<int>* onlyPorts = nullptr,
         const std::vector<B_FigNode*>* onlyMembers = nullptr);
// The system type word (codekit ZGB_sCSys.statusWord) seen by each re-attachment to a node
// array since the last reset, in call order: a record of the host's own, for tests.
std::vector<int32_t>& rejoinTypeWords();
// The connection entries (group 1281) of a figure's joined ports as the ports stand: one per
// port joined to a live figure whose port points back at it, marked when that figure lies on
// another sheet of the drawing.
std::vector<ZBA_ConnEntry> connectionEntries(B_FigNode* node);
// Writes the figure's connection group from its ports (none kept when no port is joined), so
// that the group kept with the drawing says what the ports say.
void syncConnections(B_FigNode* node);
// Clears the member's connections on both sides.
void unlinkAll(B_FigNode* node);
// Opens the member's joints with figures on other sheets (both sides); the number opened.
int unlinkOtherSheets(B_FigNode* node);

constexpr double kJoinTolerance = 0.01;

// The engine's own attribute group (kept with the drawing): the sizes and drawing options a
// part was built with, so that every part it made, ends or not (supports have none), is built
// again the same after the drawing is opened.
enum : uint32_t { BZA_ENGINE_INPUT = 1520 };
// The engine's turn marks of a part's rectangular ports (one byte, bit k for port k), kept with
// the drawing beside the input record, only while a port is turned.
enum : uint32_t { BZA_ENGINE_TURN = 1521 };
// The fixed length a part was made at (PartInput::fixedLength, 16 bits), kept with the drawing
// beside the input record, only while the part has one.
enum : uint32_t { BZA_ENGINE_FIXED_LENGTH = 1524 };
// Whether port k of a member holds its pair height first: its own turn mark, or the member-wide
// mark of a riser or a turned inline part (the orientation byte of its duct end).
bool portTurned(const FigData* d, size_t k);
// The reference point of a rectangular port: its centre moved half its first size along the side
// that size runs across (level ports: level and square to the run; the vertical end of a bend:
// its level end's side; a riser: the side of the part it meets there, else its own frame's;
// turned ports: the other side of the section). False for a port of no rectangular member.
bool portReferencePoint(B_FigNode* node, size_t k, tagRPT3* out);
struct PartInputRec {
  uint16_t wh[4][2];
  uint16_t dia[4];
  uint16_t pipe[8];
  double refr1[4], refr2[4];
  int16_t usage;
  uint8_t sysKind, drawStyle, capByte, whole, levelRef, undecided;
};
static_assert(sizeof(PartInputRec) == 112);
// The record of a part's input, and the input's sizes and options from a record (the code and
// points stay as they are).
PartInputRec inputRecord(const PartInput& in);
void applyInputRecord(const PartInputRec& rec, PartInput* in);

// Regeneration with new bend radii (kinds 1282 and 1297 of zfg_radius.h): the answer of the
// figure message.
int regenerateRadius(B_FigNode* node, const tagZFG_BziRegenParm& rq);
// The radii a part keeps in its duct information (1286), and a flexible part's radii at single
// bends (1312), back into its input after an open.
void radiusFromGroups(const FigData* d, PartInput* in);

// Lengths that the engine cuts a straight stretch of the code into (longest pieces first, the
// rest last); empty when the code is no straight.
std::vector<double> pieceLengths(const PartInput& in, double stretchLength);

}  // namespace hs::fit
