// codekit: the colour-and-width set of equipment figures.
#include "zgb_compcw.h"

#include "codekit.h"

namespace {
// Guards the colour, width and flag tables of equipment figures with row and range checks, and
// writes the whole set as JSON. Outside the tables the getters return a fallback and the setters
// change nothing. The JSON function takes the set from the drawing's settings and reads its arrays
// directly.
bool rowOk(int row) { return row >= 0 && row < ZGB_COMP_LAYERS; }
bool cellOk(int row, int range) { return rowOk(row) && range >= 0 && range < ZGB_COMP_RANGES; }

// Widens each element to int64_t so that byte flags print as numbers like the colours and widths;
// the values 1, 0, 2 give [1,0,2].
std::string numbers(const auto* v, int n) {
  std::string o = "[";
  for (int i = 0; i < n; ++i) o += (i ? "," : "") + std::to_string(int64_t(v[i]));
  return o + "]";
}
}  // namespace

uint32_t ZGB_CCompColorWidth::GetColor(int row, int) const { return rowOk(row) ? color[row] : ZGB_COMP_DEFAULT_COLOR; }
uint8_t ZGB_CCompColorWidth::GetColorFlag(int row, int) const { return rowOk(row) ? colorFlag[row] : 0; }
int16_t ZGB_CCompColorWidth::GetWidth(int row, int range, int) const {
  return cellOk(row, range) ? width[row][range] : ZGB_COMP_NORMAL_WIDTH;
}
uint8_t ZGB_CCompColorWidth::GetWidthFlag(int row, int range, int) const {
  return cellOk(row, range) ? widthFlag[row][range] : 0;
}
void ZGB_CCompColorWidth::SetColor(int row, uint32_t c) {
  if (rowOk(row)) color[row] = c;
}
void ZGB_CCompColorWidth::SetColorFlag(int row, uint8_t f) {
  // Any nonzero flag is stored as 1.
  if (rowOk(row)) colorFlag[row] = f ? 1 : 0;
}
void ZGB_CCompColorWidth::SetWidth(int row, int range, int16_t w) {
  if (cellOk(row, range)) width[row][range] = w;
}
void ZGB_CCompColorWidth::SetWidthFlag(int row, int range, uint8_t f) {
  if (cellOk(row, range)) widthFlag[row][range] = f ? 1 : 0;
}
int32_t ZGB_CCompColorWidth::GetLayerData(int row, BGB_CZum*, int32_t baseLayer) const {
  // Rows map to consecutive layers: base 100 and row 3 give 103. A row outside the table gives 0,
  // not the base layer.
  return rowOk(row) ? baseLayer + row : 0;
}

std::string zgbCompColorWidthJson(BGB_CZum* zum) {
  ZGB_CShoki* shoki = zum ? ZGB_sCSys.GetShoki(zum) : nullptr;
  // A missing drawing or missing settings gives the JSON literal null, so the result can still be
  // placed in a larger JSON text.
  if (!shoki) return "null";
  const ZGB_CCompColorWidth& s = shoki->compColorWidth;
  std::string o = "{\"color\":" + numbers(s.color, ZGB_COMP_LAYERS);
  o += ",\"colorFlag\":" + numbers(s.colorFlag, ZGB_COMP_LAYERS);
  o += ",\"width\":[";
  for (int r = 0; r < ZGB_COMP_LAYERS; ++r) o += (r ? "," : "") + numbers(s.width[r], ZGB_COMP_RANGES);
  o += "],\"widthFlag\":[";
  for (int r = 0; r < ZGB_COMP_LAYERS; ++r) o += (r ? "," : "") + numbers(s.widthFlag[r], ZGB_COMP_RANGES);
  o += "],\"sameColor\":" + std::to_string(s.sameColor);
  o += ",\"sameWidth\":" + std::to_string(s.sameWidth);
  return o + "}";
}
