// The layer choice box and its chooser (see bif_layercombo.h).
#include "bif_layercombo.h"

#include <cstdlib>
#include <string>

#include "figstore_internal.h"
#include "win32/win32_internal.h"

namespace {

std::string entryText(HWND combo, LRESULT i) {
  const LRESULT n = ::SendMessageA(combo, CB_GETLBTEXTLEN, WPARAM(i), 0);
  if (n < 0) return {};
  std::string s(size_t(n) + 1, '\0');
  ::SendMessageA(combo, CB_GETLBTEXT, WPARAM(i), reinterpret_cast<LPARAM>(s.data()));
  s.resize(size_t(n));
  return s;
}

// The entry a chooser value names: a layer's name, or "#n"; -1 for none.
LRESULT entryNamed(HWND combo, const std::string& value) {
  const LRESULT n = ::SendMessageA(combo, CB_GETCOUNT, 0, 0);
  if (value.size() > 1 && value[0] == '#') {
    char* end = nullptr;
    const long i = std::strtol(value.c_str() + 1, &end, 10);
    return *end == 0 && i >= 0 && i < n ? LRESULT(i) : -1;
  }
  for (LRESULT i = 0; i < n; ++i)
    if (entryText(combo, i) == value) return i;
  return -1;
}

}  // namespace

BOOL BIF_CLayerComboBox::Attach(HWND combo) {
  m_combo = combo;
  return combo ? TRUE : FALSE;
}

int BIF_CLayerComboBox::Init(int mode, BGB_CZum* zum, int32_t layer, int32_t group) {
  if (!m_combo) return -1;
  ::SendMessageA(m_combo, CB_RESETCONTENT, 0, 0);
  if (zum)
    for (const hs::fig::Layer& l : hs::fig::layers(zum)) {
      if (l.name.empty() || (mode == 1 && l.appNo != group && l.appNo != 0)) continue;
      const LRESULT i = ::SendMessageA(m_combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(l.name.c_str()));
      if (i >= 0) ::SendMessageA(m_combo, CB_SETITEMDATA, WPARAM(i), LPARAM(uint32_t(l.number)));
    }
  SetCurLayer(layer);
  return int(::SendMessageA(m_combo, CB_GETCOUNT, 0, 0));
}

int BIF_CLayerComboBox::SetCurLayer(int32_t layer) {
  if (!m_combo) return -1;
  const LRESULT n = ::SendMessageA(m_combo, CB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < n; ++i)
    if (int32_t(uint32_t(::SendMessageA(m_combo, CB_GETITEMDATA, WPARAM(i), 0))) == layer) {
      ::SendMessageA(m_combo, CB_SETCURSEL, WPARAM(i), 0);
      return int(i);
    }
  ::SendMessageA(m_combo, CB_SETCURSEL, WPARAM(-1), 0);
  return -1;
}

int32_t BIF_CLayerComboBox::GetCurLayer() const {
  if (!m_combo) return -1;
  const LRESULT i = ::SendMessageA(m_combo, CB_GETCURSEL, 0, 0);
  return i < 0 ? -1 : int32_t(uint32_t(::SendMessageA(m_combo, CB_GETITEMDATA, WPARAM(i), 0)));
}

bool BIF_CLayerComboBox::SelectLayer() {
  if (!m_combo) return false;
  hs::UiSession* session = hs::uiSession();
  hs::DialogAction a;
  LRESULT chosen = -1;
  while (session && session->nextDialogAction(BIF_LAYER_CHOOSER_DIALOG, a)) {
    if (a.kind == hs::DialogAction::Set) {
      chosen = entryNamed(m_combo, a.value);
      if (chosen >= 0) break;   // one click on a layer chooses it and closes the chooser
      continue;
    }
    if (a.kind == hs::DialogAction::Ok) chosen = ::SendMessageA(m_combo, CB_GETCURSEL, 0, 0);
    break;
  }
  if (chosen >= 0) ::SendMessageA(m_combo, CB_SETCURSEL, WPARAM(chosen), 0);
  hs::logEvent({"dialog", BIF_LAYER_CHOOSER_DIALOG, "layer", chosen >= 0 ? entryText(m_combo, chosen) : "none", "chooser"});
  return chosen >= 0;
}
