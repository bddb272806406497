// propkit: what the line-type and line-width choice boxes share: a drop-down list of the dialog
// whose entries each carry a number (the type or width), the current entry found and read by
// that number, and the colour the box draws its samples in.
#pragma once
#include <cstdint>

#include "win32/win32.h"

class BBATRIF_CValueList {
 public:
  // Makes the first entry of the number current; its index, -1 when none has it.
  int SetCurItem(int32_t value);
  // The number of the current entry, -1 when none is current.
  int32_t GetCurItem() const;
  // The colour the box draws its samples in (0 until one is given).
  void SetDrawColor(uint32_t colour) { m_drawColour = colour; }
  uint32_t GetDrawColor() const { return m_drawColour; }

 protected:
  // Adds an entry of the text carrying the number, at the head or the end; its index, -1 when
  // the list refuses it.
  int AddValue(const char* text, int32_t value, bool atHead);

  HWND m_combo = nullptr;
  uint32_t m_drawColour = 0;
};
