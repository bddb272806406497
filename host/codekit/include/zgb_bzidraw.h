// The drawing attributes of the usage entries of a drawing's initial settings: per pipe entry
// and per duct entry the five line widths and five colours members of that usage are drawn
// with (thick W, medium M, thin S, single line Tan, single line with flanges TanFlg), the line
// type and the body paint. The part engine draws a new member with the attributes of the entry
// of its usage; a value of 0 leaves the engine's own (the figure's plain attribute).
//
// Rectangular ducts (Duct1) and round ducts (Duct2) share the duct entries but keep their widths
// apart; their colours are one set. The widths are kept per entry for every display-scale band
// alike: the band (`fract`, ZGB_CShoki::GetShowScaleFract) is taken by the calls and names no
// other table.
#pragma once
#include <cstddef>
#include <cstdint>

struct ZGB_CShoki;

// Byte offsets inside one entry (duct entries 152 bytes, pipe entries 216 bytes).
constexpr size_t ZGB_DUCT_ENTRY_WIDTH1 = 92;       // 5 int16: rectangular ducts
constexpr size_t ZGB_DUCT_ENTRY_WIDTH2 = 102;      // 5 int16: round ducts
constexpr size_t ZGB_DUCT_ENTRY_COLOR = 112;       // 5 uint32
constexpr size_t ZGB_DUCT_ENTRY_PAINT = 132;       // uint32 pen colour, int32 value, uint8 flag
constexpr size_t ZGB_DUCT_ENTRY_LINE_TYPE = 148;   // int32 (B_CIfLineType)
constexpr size_t ZGB_PIPE_ENTRY_WIDTH = 116;       // 5 int16
constexpr size_t ZGB_PIPE_ENTRY_COLOR = 128;       // 5 uint32
constexpr size_t ZGB_PIPE_ENTRY_PAINT = 148;       // uint32 pen colour, int32 value, uint8 flag
constexpr size_t ZGB_PIPE_ENTRY_LINE_TYPE = 212;   // int32 (B_CIfLineType)

// The five kinds of a width or colour set, in the order of a member's attribute groups 0x518 and
// 0x524.
enum : int { ZGB_ATTR_W = 0, ZGB_ATTR_M, ZGB_ATTR_S, ZGB_ATTR_TAN, ZGB_ATTR_TANFLG, ZGB_ATTR_KINDS };
// The entry tables of the widths: rectangular ducts, round ducts, pipes.
enum : int { ZGB_ENTRY_DUCT1 = 0, ZGB_ENTRY_DUCT2, ZGB_ENTRY_PIPE };

// The body paint of an entry.
struct ZGB_CEntryPaint {
  uint32_t color = 0;
  int32_t value = 0;
  uint8_t on = 0;
};

// Line widths of the entries. An entry index outside the table reads 0 and takes nothing.
class ZGB_CLineWidth {
 public:
  explicit ZGB_CLineWidth(ZGB_CShoki* shoki) : m_shoki(shoki) {}
  int16_t Get(int table, int kind, int entry, int fract) const;
  void Set(int table, int kind, int entry, int fract, int16_t width);

  // The kinds W, M, S, Tan and TanFlg of each table.
  int16_t GetLineWidthWDuct1(int entry, int fract) const { return Get(ZGB_ENTRY_DUCT1, ZGB_ATTR_W, entry, fract); }
  void SetLineWidthWDuct1(int entry, int fract, int16_t w) { Set(ZGB_ENTRY_DUCT1, ZGB_ATTR_W, entry, fract, w); }
  int16_t GetLineWidthMDuct1(int entry, int fract) const { return Get(ZGB_ENTRY_DUCT1, ZGB_ATTR_M, entry, fract); }
  void SetLineWidthMDuct1(int entry, int fract, int16_t w) { Set(ZGB_ENTRY_DUCT1, ZGB_ATTR_M, entry, fract, w); }
  int16_t GetLineWidthSDuct1(int entry, int fract) const { return Get(ZGB_ENTRY_DUCT1, ZGB_ATTR_S, entry, fract); }
  void SetLineWidthSDuct1(int entry, int fract, int16_t w) { Set(ZGB_ENTRY_DUCT1, ZGB_ATTR_S, entry, fract, w); }
  int16_t GetLineWidthTanDuct1(int entry, int fract) const { return Get(ZGB_ENTRY_DUCT1, ZGB_ATTR_TAN, entry, fract); }
  void SetLineWidthTanDuct1(int entry, int fract, int16_t w) { Set(ZGB_ENTRY_DUCT1, ZGB_ATTR_TAN, entry, fract, w); }
  int16_t GetLineWidthTanFlgDuct1(int entry, int fract) const { return Get(ZGB_ENTRY_DUCT1, ZGB_ATTR_TANFLG, entry, fract); }
  void SetLineWidthTanFlgDuct1(int entry, int fract, int16_t w) { Set(ZGB_ENTRY_DUCT1, ZGB_ATTR_TANFLG, entry, fract, w); }
  int16_t GetLineWidthWDuct2(int entry, int fract) const { return Get(ZGB_ENTRY_DUCT2, ZGB_ATTR_W, entry, fract); }
  void SetLineWidthWDuct2(int entry, int fract, int16_t w) { Set(ZGB_ENTRY_DUCT2, ZGB_ATTR_W, entry, fract, w); }
  int16_t GetLineWidthMDuct2(int entry, int fract) const { return Get(ZGB_ENTRY_DUCT2, ZGB_ATTR_M, entry, fract); }
  void SetLineWidthMDuct2(int entry, int fract, int16_t w) { Set(ZGB_ENTRY_DUCT2, ZGB_ATTR_M, entry, fract, w); }
  int16_t GetLineWidthSDuct2(int entry, int fract) const { return Get(ZGB_ENTRY_DUCT2, ZGB_ATTR_S, entry, fract); }
  void SetLineWidthSDuct2(int entry, int fract, int16_t w) { Set(ZGB_ENTRY_DUCT2, ZGB_ATTR_S, entry, fract, w); }
  int16_t GetLineWidthTanDuct2(int entry, int fract) const { return Get(ZGB_ENTRY_DUCT2, ZGB_ATTR_TAN, entry, fract); }
  void SetLineWidthTanDuct2(int entry, int fract, int16_t w) { Set(ZGB_ENTRY_DUCT2, ZGB_ATTR_TAN, entry, fract, w); }
  int16_t GetLineWidthTanFlgDuct2(int entry, int fract) const { return Get(ZGB_ENTRY_DUCT2, ZGB_ATTR_TANFLG, entry, fract); }
  void SetLineWidthTanFlgDuct2(int entry, int fract, int16_t w) { Set(ZGB_ENTRY_DUCT2, ZGB_ATTR_TANFLG, entry, fract, w); }
  int16_t GetLineWidthWPipe(int entry, int fract) const { return Get(ZGB_ENTRY_PIPE, ZGB_ATTR_W, entry, fract); }
  void SetLineWidthWPipe(int entry, int fract, int16_t w) { Set(ZGB_ENTRY_PIPE, ZGB_ATTR_W, entry, fract, w); }
  int16_t GetLineWidthMPipe(int entry, int fract) const { return Get(ZGB_ENTRY_PIPE, ZGB_ATTR_M, entry, fract); }
  void SetLineWidthMPipe(int entry, int fract, int16_t w) { Set(ZGB_ENTRY_PIPE, ZGB_ATTR_M, entry, fract, w); }
  int16_t GetLineWidthSPipe(int entry, int fract) const { return Get(ZGB_ENTRY_PIPE, ZGB_ATTR_S, entry, fract); }
  void SetLineWidthSPipe(int entry, int fract, int16_t w) { Set(ZGB_ENTRY_PIPE, ZGB_ATTR_S, entry, fract, w); }
  int16_t GetLineWidthTanPipe(int entry, int fract) const { return Get(ZGB_ENTRY_PIPE, ZGB_ATTR_TAN, entry, fract); }
  void SetLineWidthTanPipe(int entry, int fract, int16_t w) { Set(ZGB_ENTRY_PIPE, ZGB_ATTR_TAN, entry, fract, w); }
  int16_t GetLineWidthTanFlgPipe(int entry, int fract) const { return Get(ZGB_ENTRY_PIPE, ZGB_ATTR_TANFLG, entry, fract); }
  void SetLineWidthTanFlgPipe(int entry, int fract, int16_t w) { Set(ZGB_ENTRY_PIPE, ZGB_ATTR_TANFLG, entry, fract, w); }

 private:
  ZGB_CShoki* m_shoki;
};

// Member colours and body paint of the entries (duct entries for both duct families).
class ZGB_CBziColor {
 public:
  explicit ZGB_CBziColor(ZGB_CShoki* shoki) : m_shoki(shoki) {}
  uint32_t Get(bool pipe, int kind, int entry) const;
  void Set(bool pipe, int kind, int entry, uint32_t color);
  ZGB_CEntryPaint GetPaint(bool pipe, int entry) const;
  void SetPaint(bool pipe, int entry, const ZGB_CEntryPaint& paint);

  // The kinds W, M, S, Tan and TanFlg of the duct and the pipe entries.
  uint32_t GetColorWDuct(int entry) const { return Get(false, ZGB_ATTR_W, entry); }
  void SetColorWDuct(int entry, uint32_t c) { Set(false, ZGB_ATTR_W, entry, c); }
  uint32_t GetColorMDuct(int entry) const { return Get(false, ZGB_ATTR_M, entry); }
  void SetColorMDuct(int entry, uint32_t c) { Set(false, ZGB_ATTR_M, entry, c); }
  uint32_t GetColorSDuct(int entry) const { return Get(false, ZGB_ATTR_S, entry); }
  void SetColorSDuct(int entry, uint32_t c) { Set(false, ZGB_ATTR_S, entry, c); }
  uint32_t GetColorTanDuct(int entry) const { return Get(false, ZGB_ATTR_TAN, entry); }
  void SetColorTanDuct(int entry, uint32_t c) { Set(false, ZGB_ATTR_TAN, entry, c); }
  uint32_t GetColorTanFlgDuct(int entry) const { return Get(false, ZGB_ATTR_TANFLG, entry); }
  void SetColorTanFlgDuct(int entry, uint32_t c) { Set(false, ZGB_ATTR_TANFLG, entry, c); }
  uint32_t GetColorWPipe(int entry) const { return Get(true, ZGB_ATTR_W, entry); }
  void SetColorWPipe(int entry, uint32_t c) { Set(true, ZGB_ATTR_W, entry, c); }
  uint32_t GetColorMPipe(int entry) const { return Get(true, ZGB_ATTR_M, entry); }
  void SetColorMPipe(int entry, uint32_t c) { Set(true, ZGB_ATTR_M, entry, c); }
  uint32_t GetColorSPipe(int entry) const { return Get(true, ZGB_ATTR_S, entry); }
  void SetColorSPipe(int entry, uint32_t c) { Set(true, ZGB_ATTR_S, entry, c); }
  uint32_t GetColorTanPipe(int entry) const { return Get(true, ZGB_ATTR_TAN, entry); }
  void SetColorTanPipe(int entry, uint32_t c) { Set(true, ZGB_ATTR_TAN, entry, c); }
  uint32_t GetColorTanFlgPipe(int entry) const { return Get(true, ZGB_ATTR_TANFLG, entry); }
  void SetColorTanFlgPipe(int entry, uint32_t c) { Set(true, ZGB_ATTR_TANFLG, entry, c); }
  // The colour a pipe of that usage is drawn in: the body (W) colour of the usage's pipe entry
  // (0 for a usage outside the table).
  uint32_t GetBziColor_Flx_v1_Pipe(int usage) const { return GetColorWPipe(usage); }
  // The colour parametric members are drawn in (zgb_bzicolor.h): 0 without settings; the setter
  // does nothing then.
  uint32_t GetColorPrmBzi() const;
  void SetColorPrmBzi(uint32_t color);

 private:
  ZGB_CShoki* m_shoki;
};
