// The arrow-tip choice box (see bif_tipcombo.h).
#include "bif_tipcombo.h"

#include <string>

namespace {

const char* const kTipNames[BIF_TIP_COUNT] = {"なし", "矢印", "塗り矢印", "黒丸", "白丸", "斜線"};

}  // namespace

const char* bifTipName(int32_t id) { return id >= 0 && id < BIF_TIP_COUNT ? kTipNames[id] : nullptr; }

BOOL BIF_CTip::Attach(HWND combo) {
  m_combo = combo;
  return combo ? TRUE : FALSE;
}

int BIF_CTip::Set(int, int, int, int, const void*, const void*, int, int) {
  if (!m_combo) return -1;
  ::SendMessageA(m_combo, CB_RESETCONTENT, 0, 0);
  for (int32_t id = 0; id < BIF_TIP_COUNT; ++id) {
    const LRESULT i = ::SendMessageA(m_combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(kTipNames[id]));
    if (i >= 0) ::SendMessageA(m_combo, CB_SETITEMDATA, WPARAM(i), LPARAM(id));
  }
  return int(::SendMessageA(m_combo, CB_GETCOUNT, 0, 0));
}

int BIF_CTip::SetCurItem(const B_CIfTip& tip) {
  if (!m_combo) return -1;
  const LRESULT n = ::SendMessageA(m_combo, CB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < n; ++i)
    if (int32_t(::SendMessageA(m_combo, CB_GETITEMDATA, WPARAM(i), 0)) == tip.id1) {
      ::SendMessageA(m_combo, CB_SETCURSEL, WPARAM(i), 0);
      return int(i);
    }
  ::SendMessageA(m_combo, CB_SETCURSEL, WPARAM(-1), 0);
  return -1;
}

bool BIF_CTip::GetCurItem(B_CIfTip* tip) const {
  if (!m_combo || !tip) return false;
  const LRESULT i = ::SendMessageA(m_combo, CB_GETCURSEL, 0, 0);
  if (i < 0) return false;
  const int32_t id = int32_t(::SendMessageA(m_combo, CB_GETITEMDATA, WPARAM(i), 0));
  tip->id1 = id;
  tip->size1.kind = id;
  tip->id2 = -1;
  tip->size2.kind = 0;
  return true;
}

void BIF_CTip::ResetContent() {
  if (m_combo) ::SendMessageA(m_combo, CB_RESETCONTENT, 0, 0);
}

int BIF_CTip::InsertFixedItem(int kind, int style, int, int, int pos) {
  if (!m_combo) return -1;
  const std::string text = "tip " + std::to_string(kind) + "/" + std::to_string(style);
  const LPARAM data = LPARAM((uint32_t(uint16_t(kind)) << 16) | uint16_t(style));
  const LRESULT at = pos < 0 || pos >= GetCount()
                         ? ::SendMessageA(m_combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()))
                         : ::SendMessageA(m_combo, CB_INSERTSTRING, WPARAM(pos), reinterpret_cast<LPARAM>(text.c_str()));
  if (at >= 0) ::SendMessageA(m_combo, CB_SETITEMDATA, WPARAM(at), data);
  return at >= 0 ? int(at) : -1;
}

bool BIF_CTip::GetItem(int index, int* kind, int* style) const {
  if (!m_combo || index < 0 || index >= GetCount()) return false;
  const uint32_t data = uint32_t(::SendMessageA(m_combo, CB_GETITEMDATA, WPARAM(index), 0));
  if (kind) *kind = int16_t(data >> 16);
  if (style) *style = int16_t(data & 0xFFFF);
  return true;
}

int BIF_CTip::GetCount() const { return m_combo ? int(::SendMessageA(m_combo, CB_GETCOUNT, 0, 0)) : 0; }

int BIF_CTip::GetCurValue() const { return m_combo ? int(::SendMessageA(m_combo, CB_GETCURSEL, 0, 0)) : -1; }

int BIF_CTip::SelectValue(int value) {
  if (!m_combo || value < 0 || value >= GetCount()) return -1;
  return int(::SendMessageA(m_combo, CB_SETCURSEL, WPARAM(value), 0));
}
