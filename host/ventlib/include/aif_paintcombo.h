// ventlib: the paint choice box of the settings pages, over a drop-down list of the dialog. Its
// entries are "なし" (no paint) and the paint colours: the box's initial colour and the colour of
// the paint it was last shown; an entry's data is its colour as 0xRRGGBB, "なし" has
// AIF_PAINT_NONE. The box keeps the colour and effect of the paint it shows, so that a paint
// switched off still hands them on. A session chooses an entry by its text ("#B54A4A", "なし") or
// by its place ("#0").
#pragma once
#include <cstdint>

#include "bfig_paint.h"
#include "win32/win32.h"

constexpr uintptr_t AIF_PAINT_NONE = 0xFFFFFFFFu;

class AIF_CPaintColorComboBox {
 public:
  // The colour offered when no paint was given yet (0xRRGGBB).
  explicit AIF_CPaintColorComboBox(uint32_t initialColor = 0xB54A4A) : m_initial(initialColor & 0xFFFFFFu) {}
  // Takes the dialog's drop-down list and fills it with "なし" and the initial colour, "なし"
  // current; FALSE without a list.
  BOOL Attach(HWND combo);
  HWND GetHwnd() const { return m_combo; }
  // Shows a paint: with the pen bit its colour is listed (after the initial colour when it differs)
  // and made current; without it "なし" is current. The colour and the effect (the paint's
  // pattern word) are kept either way.
  void SetPaint(const B_FigAttrPaint& paint);
  // The paint chosen: the pen bit for a colour entry (none for "なし"), the pen colour of the
  // entry chosen or the one kept, the effect kept.
  void GetPaint(B_FigAttrPaint* out) const;

 private:
  HWND m_combo = nullptr;
  uint32_t m_initial;
  uint32_t m_color = 0;
  uint32_t m_effect = 0;
};
