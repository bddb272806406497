// The string attributes of a drawing's annotations, read from its initial settings: the text
// colour, the text size type and the row spacing of annotation texts, and how wide a usage symbol
// hides its member before and after its text. A drawing whose settings hold none shows the
// host's defaults below.
#pragma once
#include <cstdint>

struct ZGB_CShoki;

inline constexpr uint32_t ZGB_BOKI_TEXT_COLOR = 7;     // standard colour number of annotation texts
inline constexpr uint32_t ZGB_BOKI_TEXT_SIZE_TYPE = 1;
inline constexpr double ZGB_BOKI_TEXT_ROW_SPACING = 1.0;

class ZGB_CBoki_String_Attr {
 public:
  // A free-standing set of text settings (the annotation-text settings dialog edits one): the
  // host's defaults until set.
  ZGB_CBoki_String_Attr() : m_shoki(nullptr) {}
  // The text settings the drawing's settings hold (the defaults while they hold none).
  explicit ZGB_CBoki_String_Attr(const ZGB_CShoki* shoki);
  // Attributes that may be changed: the setters of the hide settings write into these settings.
  explicit ZGB_CBoki_String_Attr(ZGB_CShoki* shoki);
  // The colour number of annotation texts (the standard one until set) and whether texts take
  // their member's colour instead.
  uint32_t GetColor() const { return m_color; }
  void SetColor(uint32_t color) { m_color = color; }
  uint8_t GetColorFlg() const { return m_colorFlg; }
  void SetColorFlg(uint8_t follow) { m_colorFlg = follow; }
  // The word-pattern number (0: none, the values below stand on their own).
  uint32_t GetSzType() const { return m_szType; }
  void SetSzType(uint32_t n) { m_szType = n; }
  // Character values in millimetres on paper (slant in degrees) and the font name (CP932).
  const char* GetFont() const { return m_font; }
  void SetFont(const char* font);
  double GetHeight() const { return m_height; }
  void SetHeight(double v) { m_height = v; }
  double GetWidth() const { return m_width; }
  void SetWidth(double v) { m_width = v; }
  double GetColuSpc() const { return m_coluSpc; }
  void SetColuSpc(double v) { m_coluSpc = v; }
  int8_t GetItalics() const { return m_italics; }
  void SetItalics(int8_t v) { m_italics = v; }
  // Spacing between rows and between the items of a row, in millimetres on paper.
  double GetRowSpc() const { return m_rowSpc; }
  void SetRowSpc(double v) { m_rowSpc = v; }
  double GetKouSpc() const { return m_kouSpc; }
  void SetKouSpc(double v) { m_kouSpc = v; }
  int IsSingleByte() const { return m_singleByte; }
  void SetSingleByteFlg(uint8_t on) { m_singleByte = on ? 1 : 0; }
  // Per member kind index (0 rectangular duct, 1 round duct, 2 pipe, all drawn double-line; 3 any
  // member drawn single-line): texts on the member's centre line (1) or outside it at a distance
  // (may be negative: the other side). Indices out of range read 0 and set nothing.
  uint8_t GetCenterFlg(int i) const { return i >= 0 && i < 4 ? m_center[i] : 0; }
  void SetCenterFlg(int i, uint8_t on) {
    if (i >= 0 && i < 4) m_center[i] = on ? 1 : 0;
  }
  double GetBziSpc(int i) const { return i >= 0 && i < 4 ? m_bziSpc[i] : 0.0; }
  void SetBziSpc(int i, double v) {
    if (i >= 0 && i < 4) m_bziSpc[i] = v;
  }
  const ZGB_CShoki* Settings() const { return m_shoki; }
  // The hide mode (1: the width hidden before and after the text is one character's space, 0:
  // the width set) and that width in millimetres on paper; 1 and 1.0 without settings. The
  // setters do nothing for read-only or missing settings.
  uint8_t GetHideSpcMode() const;
  double GetHideSpc() const;
  void SetHideSpcMode(uint8_t mode);
  void SetHideSpc(double width);
  // The designation words written with the sizes of pipes, ducts, sleeves, refrigerant pipes and
  // flexible ducts (CP932, at most 15 bytes; "" without settings) and whether each goes before
  // the size (1) or after it (0). The refrigerant and flexible-duct words belong to the
  // air-conditioning equipment: their accessors take `airCon`, 1 when the host's current
  // equipment is air conditioning (5); with 0 they read "" and 0 and set nothing. The setters do
  // nothing for read-only or missing settings; a longer word is cut at 15 bytes.
  const char* GetKosyoPipe() const { return kosyo(ZGB_KOSYO_PIPE); }
  const char* GetKosyoDuct() const { return kosyo(ZGB_KOSYO_DUCT); }
  const char* GetKosyoSleeve() const { return kosyo(ZGB_KOSYO_SLEEVE); }
  const char* GetKosyoReibai(int airCon) const { return airCon ? kosyo(ZGB_KOSYO_REIBAI) : ""; }
  const char* GetKosyoFureki(int airCon) const { return airCon ? kosyo(ZGB_KOSYO_FUREKI) : ""; }
  uint8_t IsKosyoAddFrontPipe() const { return front(ZGB_KOSYO_PIPE); }
  uint8_t IsKosyoAddFrontDuct() const { return front(ZGB_KOSYO_DUCT); }
  uint8_t IsKosyoAddFrontSleeve() const { return front(ZGB_KOSYO_SLEEVE); }
  uint8_t IsKosyoAddFrontReibai(int airCon) const { return airCon ? front(ZGB_KOSYO_REIBAI) : 0; }
  uint8_t IsKosyoAddFrontFureki(int airCon) const { return airCon ? front(ZGB_KOSYO_FUREKI) : 0; }
  void SetKosyoPipe(const char* word) { setKosyo(ZGB_KOSYO_PIPE, word); }
  void SetKosyoDuct(const char* word) { setKosyo(ZGB_KOSYO_DUCT, word); }
  void SetKosyoSleeve(const char* word) { setKosyo(ZGB_KOSYO_SLEEVE, word); }
  void SetKosyoReibai(const char* word, int airCon) {
    if (airCon) setKosyo(ZGB_KOSYO_REIBAI, word);
  }
  void SetKosyoFureki(const char* word, int airCon) {
    if (airCon) setKosyo(ZGB_KOSYO_FUREKI, word);
  }
  void SetKosyoAddFrontPipe(uint8_t on) { setFront(ZGB_KOSYO_PIPE, on); }
  void SetKosyoAddFrontDuct(uint8_t on) { setFront(ZGB_KOSYO_DUCT, on); }
  void SetKosyoAddFrontSleeve(uint8_t on) { setFront(ZGB_KOSYO_SLEEVE, on); }
  void SetKosyoAddFrontReibai(uint8_t on, int airCon) {
    if (airCon) setFront(ZGB_KOSYO_REIBAI, on);
  }
  void SetKosyoAddFrontFureki(uint8_t on, int airCon) {
    if (airCon) setFront(ZGB_KOSYO_FUREKI, on);
  }

 private:
  // The rows of the designation words in the settings.
  enum { ZGB_KOSYO_PIPE = 0, ZGB_KOSYO_DUCT = 1, ZGB_KOSYO_SLEEVE = 2, ZGB_KOSYO_REIBAI = 3, ZGB_KOSYO_FUREKI = 4 };
  const char* kosyo(int row) const;
  uint8_t front(int row) const;
  void setKosyo(int row, const char* word);
  void setFront(int row, uint8_t on);
  mutable char m_kosyo[5][16] = {};   // the words as last read, one row each
  void load();
  const ZGB_CShoki* m_shoki;
  ZGB_CShoki* m_edit = nullptr;
  uint32_t m_color = ZGB_BOKI_TEXT_COLOR;
  uint8_t m_colorFlg = 0;
  uint32_t m_szType = ZGB_BOKI_TEXT_SIZE_TYPE;
  char m_font[64] = {};
  double m_height = 3.0, m_width = 3.0, m_coluSpc = 0;
  int8_t m_italics = 0;
  double m_rowSpc = ZGB_BOKI_TEXT_ROW_SPACING, m_kouSpc = 0;
  uint8_t m_singleByte = 1;
  uint8_t m_center[4] = {0, 0, 0, 0};
  double m_bziSpc[4] = {0, 0, 0, 0};
};
