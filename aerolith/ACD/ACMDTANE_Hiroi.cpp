// The take-off records of air outlets (see ACMDTANE_Hiroi.h).
#include "ACMDTANE_Hiroi.h"

#include <cstring>

#include "acmd_hiroi.h"
#include "figstore.h"

namespace {

// The figures linked to a figure under the keys of connected figures (0x1000000 to 0x1000064):
// `apply` is called for each; 1 when every call answered 1 (also when there is none).
template <typename F>
int acdHiroiForConnected(B_FigNode* figure, F apply) {
  // A failing call lowers the result but does not end the walk, so the remaining connected figures
  // still get their turn.
  int result = 1;
  for (BFG_CEnumConnect e(figure, 0); e.GetKey() != 0; e.Next()) {
    const uint32_t key = e.GetKey();
    B_FigNode* other = e.GetNode();
    // Other links of the figure, and keys with no figure behind them, are passed over without
    // counting as failures.
    if (key < BFG_LINK_PLAN || key > BFG_LINK_SECTION_LAST || !other) continue;
    if (apply(other) != 1) result = 0;
  }
  return result;
}

}  // namespace

// A stored record fills `out` directly; otherwise the sizes come from the figure, and m_value
// keeps zeros when acmdhGetSizeInfo gives none.
int ACD_HHiroiSizeWHL::Get(B_FigNode* figure, tagHiroiSizeWHL* out) {
  if (C_CFigAttrUser::Get(figure, out)) return 1;
  m_value = tagHiroiSizeWHL{};
  uint32_t sizes[3] = {0, 0, 0};
  if (acmdhGetSizeInfo(figure ? figure : m_figure, sizes)) m_value = {sizes[0], sizes[1], sizes[2]};
  if (out) *out = m_value;
  return 0;
}

int ACD_HHiroiSizeWHL::SetToConnected(B_FigNode* figure, const tagHiroiSizeWHL& value) {
  // Propagate 0 keeps the walk one link deep; passing 1 here would let two figures linked to each
  // other call back and forth without end.
  return acdHiroiForConnected(figure ? figure : m_figure, [&](B_FigNode* n) { return Apply(n, value, 0); });
}

int ACD_HHiroiSizeWHL::Apply(B_FigNode* figure, const tagHiroiSizeWHL& value, int propagate) {
  B_FigNode* f = figure ? figure : m_figure;
  // One size other than zero is enough to store: 300, 0, 0 is kept, 0, 0, 0 removes the attribute.
  const bool zero = value.w == 0 && value.h == 0 && value.l == 0;
  const int stored = zero ? Remove(f) : Set(f, value);
  // With `propagate` 1 the answer is that of the connected figures alone, and the figure's own
  // result is dropped.
  return propagate == 1 ? SetToConnected(f, value) : stored;
}

int ACD_HHiroiSyoon::Get(B_FigNode* figure, double* out) {
  m_value = 0;
  if (C_CFigAttrUser::Get(figure, out)) return 1;
  double area = 0;
  if (acmdHGetDefSyoonMenseki(figure ? figure : m_figure, &area)) m_value = area;
  if (out) *out = m_value;
  return 0;
}

int ACD_HHiroiSyoon::SetToConnected(B_FigNode* figure, double value, int removeIfZero) {
  return acdHiroiForConnected(figure ? figure : m_figure,
                              [&](B_FigNode* n) { return Apply(n, value, 0, removeIfZero, 0); });
}

int ACD_HHiroiSyoon::Apply(B_FigNode* figure, double value, int propagate, int removeIfZero, int alsoInner) {
  B_FigNode* f = figure ? figure : m_figure;
  // The condition groups as (value == 0 && removeIfZero), so a 0 without the flag is stored as a
  // real area of 0 and then hides the default area in Get.
  const int stored = value == 0 && removeIfZero ? Remove(f) : Set(f, value);
  // The inner outlet is called with removeIfZero 1: a 0 clears its record even where the box
  // itself stores the 0. Its result is not passed back.
  if (alsoInner && acmdHAnemoWithBox(f))
    if (B_FigNode* inner = acmdHGetAnemoNode(f)) Apply(inner, value, 0, 1, 0);
  return propagate == 1 ? SetToConnected(f, value, removeIfZero) : stored;
}

int ACD_HHiroiBuzaiZokusei::SetConnected(B_FigNode* figure, uint16_t value) {
  return acdHiroiForConnected(figure ? figure : m_figure, [&](B_FigNode* n) { return SetEx(n, value, 0); });
}

int ACD_HHiroiBuzaiZokusei::SetEx(B_FigNode* figure, uint16_t value, int connected) {
  B_FigNode* f = figure ? figure : m_figure;
  // 0 is stored like other classes here; there is no removing value.
  const int stored = Set(f, value);
  return connected == 1 ? SetConnected(f, value) : stored;
}

template <typename T, int Id>
int ACD_HHiroiAttrBase<T, Id>::SetConnected(B_FigNode* figure, const T& value) {
  return acdHiroiForConnected(figure ? figure : this->m_figure, [&](B_FigNode* n) { return SetEx(n, value, 0, 0); });
}

template <typename T, int Id>
int ACD_HHiroiAttrBase<T, Id>::SetEx(B_FigNode* figure, const T& value, int connected, int withBox) {
  B_FigNode* f = figure ? figure : this->m_figure;
  // The compare is bounded by the field size, so a text that fills the field without a terminator
  // is not read past its end.
  const bool given = value.text[0] && std::strncmp(value.text, ACD_HIROI_NOT_GIVEN, sizeof value.text) != 0;
  // Remove's own answer is dropped and 1 reported, so clearing a figure that had no record still
  // counts as done.
  int result = given ? this->Set(f, value) : (this->Remove(f), 1);
  // For a box with an outlet, the outlet's result replaces the box's own.
  if (withBox && acmdHAnemoWithBox(f))
    if (B_FigNode* inner = acmdHGetAnemoNode(f)) result = SetEx(inner, value, 0, 0);
  return connected == 1 ? SetConnected(f, value) : result;
}

// The template bodies are in this source file and not in the header, so a text record with another
// id needs its own instantiation here to link.
template class ACD_HHiroiAttrBase<tagACD_HTYPE_SYURUI, 814>;
template class ACD_HHiroiAttrBase<tagACD_HTYPE_SIZE_STR, 829>;

template <int Id>
int ACD_HHiroiSizeUINT<Id>::Get(B_FigNode* figure, uint32_t* out) {
  if (out) *out = 0;
  // Exists decides and not the value, so a stored 0 is returned as 0 instead of being replaced by
  // the figure's own size.
  if (this->Exists(figure)) return C_CFigAttrUser<uint32_t, 5, Id, 0>::Get(figure, out);
  uint32_t sizes[8] = {};
  this->m_value = 0;
  if (acmdhGetSizeInfo(figure ? figure : this->m_figure, sizes)) this->m_value = sizes[0];
  if (out) *out = this->m_value;
  return 0;
}

template <int Id>
int ACD_HHiroiSizeUINT<Id>::SetConnected(B_FigNode* figure, uint32_t value, int deleteWhenZero) {
  return acdHiroiForConnected(figure ? figure : this->m_figure,
                              [&](B_FigNode* n) { return SetEx(n, value, 0, deleteWhenZero, 0); });
}

template <int Id>
int ACD_HHiroiSizeUINT<Id>::SetEx(B_FigNode* figure, uint32_t value, int connected, int deleteWhenZero,
                                  int withBox) {
  B_FigNode* f = figure ? figure : this->m_figure;
  // Example: 250 is stored; 0 with deleteWhenZero 0 is stored as 0; 0 with deleteWhenZero 1
  // removes the record and answers 1.
  int result = value != 0 || deleteWhenZero == 0 ? this->Set(f, value) : (this->Remove(f), 1);
  if (withBox && acmdHAnemoWithBox(f))
    if (B_FigNode* inner = acmdHGetAnemoNode(f)) result = SetEx(inner, value, 0, 1, 0);
  return connected == 1 ? SetConnected(f, value, deleteWhenZero) : result;
}

template class ACD_HHiroiSizeUINT<824>;
