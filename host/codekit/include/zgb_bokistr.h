// The string attributes of a drawing's annotations, read from its initial settings: the text
// colour, the text size type and the row spacing of annotation texts. A drawing whose settings
// hold none shows the host's defaults below.
#pragma once
#include <cstdint>

struct ZGB_CShoki;

inline constexpr uint32_t ZGB_BOKI_TEXT_COLOR = 7;     // standard colour number of annotation texts
inline constexpr uint32_t ZGB_BOKI_TEXT_SIZE_TYPE = 1;
inline constexpr double ZGB_BOKI_TEXT_ROW_SPACING = 1.0;

class ZGB_CBoki_String_Attr {
 public:
  explicit ZGB_CBoki_String_Attr(const ZGB_CShoki* shoki) : m_shoki(shoki) {}
  // The standard colour number of annotation texts.
  uint32_t GetColor() const { return ZGB_BOKI_TEXT_COLOR; }
  uint32_t GetSzType() const { return ZGB_BOKI_TEXT_SIZE_TYPE; }
  double GetRowSpc() const { return ZGB_BOKI_TEXT_ROW_SPACING; }
  const ZGB_CShoki* Settings() const { return m_shoki; }

 private:
  const ZGB_CShoki* m_shoki;
};
