// The line widths, colours and paint of the usage entries of the initial settings, kept in the
// entries' own bytes.
#include "zgb_bzidraw.h"

#include <cstring>

#include "codekit.h"

// Keeps the line widths, colours and paint of duct and pipe usage entries as bytes inside those
// entries. Getters and setters take the entry's start from entryBytes, then add the offset of the
// wanted value. With a null record or an index out of range, getters return zero or a default-made
// paint and setters change nothing. Values move by memcpy, so their offsets need no alignment.
static_assert(ZGB_DUCT_ENTRY_LINE_TYPE + 4 <= sizeof(ZGB_CDuctYoto) && ZGB_DUCT_ENTRY_WIDTH1 >= offsetof(ZGB_CDuctYoto, fluid) + 1);
static_assert(ZGB_PIPE_ENTRY_LINE_TYPE + 4 <= sizeof(ZGB_CPipeYoto) && ZGB_PIPE_ENTRY_WIDTH >= offsetof(ZGB_CPipeYoto, jointFamily) + 5);
// The paint takes nine bytes, four for the colour, four for the value and one for the switch, and
// must end before fluid.
static_assert(ZGB_PIPE_ENTRY_PAINT + 9 <= offsetof(ZGB_CPipeYoto, fluid));

namespace {

uint8_t* entryBytes(ZGB_CShoki* s, bool pipe, int entry) {
  if (!s || entry < 0) return nullptr;
  if (pipe) return entry < ZGB_PIPE_YOTO_COUNT ? reinterpret_cast<uint8_t*>(&s->pipeYoto[entry]) : nullptr;
  return entry < ZGB_DUCT_YOTO_COUNT ? reinterpret_cast<uint8_t*>(&s->ductYoto[entry]) : nullptr;
}

// Both duct tables live in the same entry, so only this offset tells them apart.
size_t widthOffset(int table) {
  return table == ZGB_ENTRY_DUCT1 ? ZGB_DUCT_ENTRY_WIDTH1 : table == ZGB_ENTRY_DUCT2 ? ZGB_DUCT_ENTRY_WIDTH2 : ZGB_PIPE_ENTRY_WIDTH;
}

bool kindOk(int kind) { return kind >= 0 && kind < ZGB_ATTR_KINDS; }

}  // namespace

int16_t ZGB_CLineWidth::Get(int table, int kind, int entry, int) const {
  const uint8_t* e = entryBytes(m_shoki, table == ZGB_ENTRY_PIPE, entry);
  int16_t w = 0;
  // Widths are packed two bytes apart: kind 1 lies 2 bytes after kind 0.
  if (e && kindOk(kind)) std::memcpy(&w, e + widthOffset(table) + 2 * kind, sizeof w);
  return w;
}

void ZGB_CLineWidth::Set(int table, int kind, int entry, int, int16_t width) {
  uint8_t* e = entryBytes(m_shoki, table == ZGB_ENTRY_PIPE, entry);
  if (e && kindOk(kind)) std::memcpy(e + widthOffset(table) + 2 * kind, &width, sizeof width);
}

uint32_t ZGB_CBziColor::Get(bool pipe, int kind, int entry) const {
  const uint8_t* e = entryBytes(m_shoki, pipe, entry);
  uint32_t c = 0;
  // Colours are packed four bytes apart, so kind 1 lies 4 bytes after kind 0.
  if (e && kindOk(kind)) std::memcpy(&c, e + (pipe ? ZGB_PIPE_ENTRY_COLOR : ZGB_DUCT_ENTRY_COLOR) + 4 * kind, sizeof c);
  return c;
}

void ZGB_CBziColor::Set(bool pipe, int kind, int entry, uint32_t color) {
  uint8_t* e = entryBytes(m_shoki, pipe, entry);
  if (e && kindOk(kind)) std::memcpy(e + (pipe ? ZGB_PIPE_ENTRY_COLOR : ZGB_DUCT_ENTRY_COLOR) + 4 * kind, &color, sizeof color);
}

ZGB_CEntryPaint ZGB_CBziColor::GetPaint(bool pipe, int entry) const {
  ZGB_CEntryPaint p;
  const uint8_t* e = entryBytes(m_shoki, pipe, entry);
  if (!e) return p;
  e += pipe ? ZGB_PIPE_ENTRY_PAINT : ZGB_DUCT_ENTRY_PAINT;
  std::memcpy(&p.color, e, 4);
  std::memcpy(&p.value, e + 4, 4);
  p.on = e[8];
  return p;
}

void ZGB_CBziColor::SetPaint(bool pipe, int entry, const ZGB_CEntryPaint& p) {
  uint8_t* e = entryBytes(m_shoki, pipe, entry);
  if (!e) return;
  // From here e points at the paint, with the same layout that GetPaint reads: colour at 0, value
  // at 4, switch at 8.
  e += pipe ? ZGB_PIPE_ENTRY_PAINT : ZGB_DUCT_ENTRY_PAINT;
  std::memcpy(e, &p.color, 4);
  std::memcpy(e + 4, &p.value, 4);
  e[8] = p.on;
}
