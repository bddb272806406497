// The arrow-tip choice box (see bif_tipcombo.h).
#include "bif_tipcombo.h"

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
