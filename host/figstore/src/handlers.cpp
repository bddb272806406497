// Form records and the generic handlers that need no part engine: plain figures from a form
// (creation mode 5), deletion, the layer messages, the planar transform and the display state.
#include <algorithm>
#include <cstring>
#include <cmath>
#include "geomkit.h"
#include "store.h"
#include "figstore_internal.h"
#include "win32/win32_internal.h"

// ---- form records ----------------------------------------------------------------------------

void B_CStdAttr::SetDefault(uint32_t k) {
  kind = k;
  flags = 0;
  layer = 0;
  color = 0;
  lineType = 0;
  lineWidth = 0;
}

// Only the layer is set; the other fields keep what they held, and the int argument is ignored.
void B_CStdAttr::SetCurrent(BGB_CZum* zum, int) { layer = hs::fig::currentLayer(zum); }

// The defaults come first because SetDefault zeroes the layer, which would wipe out the current
// one.
void B_CStdAttr::SetCurrent(uint32_t k, BGB_CZum* zum, int flag) {
  SetDefault(k);
  SetCurrent(zum, flag);
}

// The growth settings are copied before SetNum, which reads growStep when it has to enlarge the
// block. Points are copied one by one into this form's own block, but extra is copied as a
// pointer, so both forms then refer to the same bytes.
void B_CFormVctPt::Copy(const B_CFormVctPt& src) {
  B_CStdAttr::Copy(src);
  growInit = src.growInit;
  growStep = src.growStep;
  closed = src.closed;
  extra = src.extra;
  extraSize = src.extraSize;
  extraKind = src.extraKind;
  SetNum(src.GetNum());
  if (count) std::memcpy(block, src.block, sizeof(tagRPT3) * count);
}

// Sets the number of points and reallocates only when n exceeds the capacity or no block exists
// yet. Capacity grows by at least growStep, or 10 if that is not positive: from 10 with no step, n
// = 11 gives 20, while n = 50 gives 50. Shrinking keeps the block.
int B_CFormVctPt::SetNum(uint32_t n) {
  if (n > m_capacity || !block) {
    uint32_t step = growStep > 0 ? uint32_t(growStep) : 10;
    uint32_t cap = std::max<uint32_t>(n, m_capacity + step);
    tagRPT3* nb = new tagRPT3[cap];
    for (uint32_t i = 0; i < count && i < n; ++i) nb[i] = block[i];
    delete[] block;
    block = nb;
    m_capacity = cap;
  }
  // Clears the places gained, which may still hold points from before an earlier shrink.
  for (uint32_t i = count; i < n; ++i) block[i] = tagRPT3{};
  count = n;
  return 1;
}

int B_CFormVctPt::Add(const tagRPT3& p) {
  SetNum(count + 1);
  block[count - 1] = p;
  return 1;
}

// Replaces an existing point only; an index at or past count returns 0 and never grows the block.
int B_CFormVctPt::SetPt(uint32_t i, const tagRPT3& p) {
  if (i >= count || !block) return 0;
  block[i] = p;
  return 1;
}

int B_CListForm::Entry(const B_CFormVctPt& form) { return Entry(new B_CFormVctPt(form)); }

// The list takes ownership: DelAll deletes the form, so it must come from new and not be entered
// twice. Null is refused with 0.
int B_CListForm::Entry(B_CFormVctPt* owned) {
  if (!owned) return 0;
  Node* n = new Node{owned, nullptr};
  if (m_last) m_last->next = n;
  else m_first = n;
  m_last = n;
  ++m_count;
  return 1;
}

void B_CListForm::DelAll() {
  for (Node* n = m_first; n;) {
    Node* next = n->next;
    delete n->form;
    delete n;
    n = next;
  }
  m_first = m_last = nullptr;
  m_count = 0;
}

B_CListForm& B_CListForm::operator+=(const B_CListForm& src) {
  std::vector<const B_CFormVctPt*> forms;   // src may be this list
  // Entry appends nodes, so walking the list directly while adding it to itself would never reach
  // the end.
  for (Node* n = src.m_first; n; n = n->next) forms.push_back(n->form);
  for (const B_CFormVctPt* f : forms) Entry(*f);
  return *this;
}

// ---- generic handlers ------------------------------------------------------------------------

namespace {
using namespace hs::fig::detail;

// Checks the points before a figure is made, so a refused form leaves nothing behind in the sheet.
// A zero kind falls back to the form's own.
B_FigNode* createPlain(BGB_CSheet* sheet, uint32_t kind, uint32_t, void* rec, int) {
  auto* form = static_cast<B_CFormVctPt*>(rec);
  if (!form) return nullptr;
  if (!hs::fig::pointsOk(form->Points())) {
    hs::logEvent({"diag", 0, "bobjCreate", "", "coordinates out of range"});
    return nullptr;
  }
  B_FigNode* node = hs::fig::createFigure(sheet, kind ? kind : form->kind);
  if (!node) return nullptr;
  if (form->kind & STDATTR_TEMPORARY) node->kind |= STDATTR_TEMPORARY;   // shown as a temporary display
  FigData& d = *hs::fig::data(node);
  d.layer = form->layer;
  d.color = form->color;
  d.lineType = form->lineType;
  d.lineWidth = form->lineWidth;
  d.points = form->Points();
  // The extra bytes are copied into the figure, which keeps no pointer into the form.
  if (form->extra && form->extraSize) {
    auto* p = static_cast<const uint8_t*>(form->extra);
    d.attrs[form->extraKind ? form->extraKind : kind] = std::vector<uint8_t>(p, p + form->extraSize);
  }
  // The points were written straight into the figure's data, so the spatial index must be brought
  // up to date afterwards.
  hs::fig::touch(node);
  return node;
}

// Turns deleteFigure's true into the handler result 0, and its failure into 1.
int deletePlain(B_FigNode* node, uint32_t) { return hs::fig::deleteFigure(node) ? 0 : 1; }

int setLayer(B_FigNode* node, uint32_t, void* data) {
  if (!data) return FIG_MSG_REFUSED;
  int32_t layer = static_cast<const hs::fig::LayerChoice*>(data)->number;
  // A list of pending figures replaces recursion, so deep nesting uses no call stack. No touch
  // follows, since the layer has no part in a figure's extent.
  std::vector<B_FigNode*> todo{node};
  // The layer belongs to the figure and every figure below it.
  while (!todo.empty()) {
    B_FigNode* n = todo.back();
    todo.pop_back();
    hs::fig::noteChange(n);
    hs::fig::data(n)->layer = layer;
    for (B_FigNode* k : hs::fig::children(n)) todo.push_back(k);
  }
  return 0;
}

// The caller's buffer must have room for four bytes; memcpy lets it be unaligned.
int getLayer(B_FigNode* node, uint32_t, void* data) {
  if (!data) return FIG_MSG_REFUSED;
  int32_t v = hs::fig::data(node)->layer;
  std::memcpy(data, &v, sizeof v);
  return 0;
}

// Message 21: the figure and its children are carried by the current planar transform (plan
// coordinates; heights stay). A figure whose part engine keeps a state of its own is refused.
void transformTree(B_FigNode* node, const tagRMATX& m) {
  FigData& d = *hs::fig::data(node);
  hs::fig::noteChange(node);
  for (tagRPT3& p : d.points) {
    tagRPT in{p.x, p.y}, out;
    lfigMatxPt(&m, &in, &out);
    p.x = out.x, p.y = out.y;
  }
  for (FigPort& port : d.ports) {
    tagRPT in{port.pos.x, port.pos.y}, out;
    lfigMatxPt(&m, &in, &out);
    port.pos.x = out.x, port.pos.y = out.y;
    // A direction takes only the linear part of the matrix, without the shift. It is then scaled
    // back to its former plan length: (1, 0) under a doubling becomes (2, 0) and returns to (1,
    // 0). One that collapses to zero length keeps its old value.
    double dx = m.a * port.dir.x + m.b * port.dir.y, dy = m.c * port.dir.x + m.d * port.dir.y;
    double l = std::hypot(dx, dy), l0 = std::hypot(port.dir.x, port.dir.y);
    if (l > 0) port.dir.x = dx / l * l0, port.dir.y = dy / l * l0;
  }
  for (B_FigNode* k : hs::fig::children(node)) transformTree(k, m);
  // Comes after the children, so that the extent is computed from points that have all been moved.
  hs::fig::touch(node);
}

int transformFigure(B_FigNode* node, uint32_t, void*) {
  if (!node || !bfigIsAlive(node) || hs::fig::engineState(node)) return FIG_MSG_REFUSED;
  transformTree(node, lmtransGet());
  return 0;
}

// Message 60: the display state, bit 31 of the first word of the figure's standard attribute
// (its kind word): 1 temporary display, 0 real display.
int setDisplayState(B_FigNode* node, uint32_t, void* data) {
  // The pointer itself carries the value 0 or 1 and is never dereferenced, so null is a valid
  // request for real display.
  const intptr_t v = reinterpret_cast<intptr_t>(data);
  if (v != 0 && v != 1) return FIG_MSG_REFUSED;
  if (v) node->kind |= STDATTR_TEMPORARY;
  else node->kind &= ~STDATTR_TEMPORARY;
  return 0;
}

// The constructor of the static object below does the registering, during static initialisation.
struct Registrar {
  Registrar() {
    hs::fig::registerMsg(FIG_MSG_TRANSFORM, &transformFigure);
    hs::fig::registerCreate(5, &createPlain);
    hs::fig::registerDelete(0, &deletePlain);
    hs::fig::registerDelete(0x50001, &deletePlain);
    hs::fig::registerMsg(FIG_MSG_SET_LAYER, &setLayer);
    hs::fig::registerMsg(FIG_MSG_GET_LAYER, &getLayer);
    hs::fig::registerMsg(FIG_MSG_DISPLAY_STATE, &setDisplayState);
  }
} s_registrar;

}  // namespace
