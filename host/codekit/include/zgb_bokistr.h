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
  explicit ZGB_CBoki_String_Attr(const ZGB_CShoki* shoki) : m_shoki(shoki) {}
  // Attributes that may be changed: the setters write into these settings.
  explicit ZGB_CBoki_String_Attr(ZGB_CShoki* shoki) : m_shoki(shoki), m_edit(shoki) {}
  // The standard colour number of annotation texts.
  uint32_t GetColor() const { return ZGB_BOKI_TEXT_COLOR; }
  uint32_t GetSzType() const { return ZGB_BOKI_TEXT_SIZE_TYPE; }
  double GetRowSpc() const { return ZGB_BOKI_TEXT_ROW_SPACING; }
  const ZGB_CShoki* Settings() const { return m_shoki; }
  // The hide mode (1: the width hidden before and after the text is one character's space, 0:
  // the width set) and that width in millimetres on paper; 1 and 1.0 without settings. The
  // setters do nothing for read-only or missing settings.
  uint8_t GetHideSpcMode() const;
  double GetHideSpc() const;
  void SetHideSpcMode(uint8_t mode);
  void SetHideSpc(double width);

 private:
  const ZGB_CShoki* m_shoki;
  ZGB_CShoki* m_edit = nullptr;
};
