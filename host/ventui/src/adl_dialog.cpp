// ventui's dialog layer: template-built headless dialogs with their controls and notifications.
#include "adl_dialog.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

std::vector<ADL_CDialog*>& openList() {
  static std::vector<ADL_CDialog*> v;
  return v;
}

const bool kRegistered = [] {
  hs::registerReset([] { openList().clear(); });
  return true;
}();

// A whole text that reads as a number (leading and trailing blanks allowed).
bool parseNumber(const std::string& s, double& out) {
  const char* b = s.c_str();
  while (*b == ' ' || *b == '\t') ++b;
  if (!*b) return false;
  char* end = nullptr;
  double v = std::strtod(b, &end);
  if (end == b) return false;
  while (*end == ' ' || *end == '\t') ++end;
  if (*end) return false;
  out = v;
  return true;
}

}  // namespace

const std::vector<ADL_CDialog*>& hs::ventui::openDialogs() { return openList(); }

ADL_CDialog* hs::ventui::findOpenDialog(int templateId) {
  auto& v = openList();
  for (auto it = v.rbegin(); it != v.rend(); ++it) {
    if ((*it)->TemplateId() == templateId) return *it;
  }
  return nullptr;
}

// ---- data exchange ---------------------------------------------------------------------------

void ADL_CDataExchange::Fail(int ctlId, const char* prompt) {
  if (m_failed) return;
  m_failed = true;
  MessageBoxA(m_dlg ? m_dlg->GetSafeHwnd() : nullptr, prompt, "", MB_OK | MB_ICONEXCLAMATION);
  if (m_dlg) m_dlg->SetFocusCtl(ctlId);
}

void ADL_DDX_Text(ADL_CDataExchange* dx, int id, double& value) {
  if (dx->Failed()) return;
  ADL_CDialog* d = dx->Dialog();
  if (dx->Saving()) {
    double v;
    if (!parseNumber(d->CtlText(id), v)) {
      dx->Fail(id, "数値を入力してください。");
      return;
    }
    value = v;
  } else {
    char buf[64];
    std::snprintf(buf, sizeof(buf), "%.15g", value);
    d->SetCtlText(id, buf);
  }
}

void ADL_DDX_Text(ADL_CDataExchange* dx, int id, int32_t& value) {
  if (dx->Failed()) return;
  ADL_CDialog* d = dx->Dialog();
  if (dx->Saving()) {
    std::string t = d->CtlText(id);
    const char* b = t.c_str();
    char* end = nullptr;
    long v = std::strtol(b, &end, 10);
    while (end && (*end == ' ' || *end == '\t')) ++end;
    if (end == b || !end || *end || v < INT32_MIN || v > INT32_MAX) {
      dx->Fail(id, "整数を入力してください。");
      return;
    }
    value = static_cast<int32_t>(v);
  } else {
    d->SetCtlText(id, std::to_string(value));
  }
}

void ADL_DDX_Text(ADL_CDataExchange* dx, int id, std::string& value) {
  if (dx->Failed()) return;
  if (dx->Saving()) {
    value = dx->Dialog()->CtlText(id);
  } else {
    dx->Dialog()->SetCtlText(id, value);
  }
}

namespace {
void rangePrompt(ADL_CDataExchange* dx, int id, const std::string& lo, const std::string& hi) {
  std::string msg = lo + " から " + hi + " までの数値を入力してください。";
  dx->Fail(id, msg.c_str());
}
std::string fmtG(double v) {
  char buf[64];
  std::snprintf(buf, sizeof(buf), "%g", v);
  return buf;
}
}  // namespace

void ADL_DDV_MinMaxDouble(ADL_CDataExchange* dx, int id, double value, double lo, double hi) {
  if (dx->Failed() || !dx->Saving()) return;
  if (value < lo || value > hi) rangePrompt(dx, id, fmtG(lo), fmtG(hi));
}

void ADL_DDV_MinMaxInt(ADL_CDataExchange* dx, int id, int32_t value, int32_t lo, int32_t hi) {
  if (dx->Failed() || !dx->Saving()) return;
  if (value < lo || value > hi) rangePrompt(dx, id, std::to_string(lo), std::to_string(hi));
}

// ---- the dialog ----------------------------------------------------------------------------

namespace {

const char* classOf(ADL_CtlKind k) {
  switch (k) {
    case ADL_CtlKind::Static: return WC_STATICA;
    case ADL_CtlKind::Edit: return WC_EDITA;
    case ADL_CtlKind::ComboList:
    case ADL_CtlKind::ComboEdit: return WC_COMBOBOXA;
    case ADL_CtlKind::Spin: return UPDOWN_CLASSA;
    default: return WC_BUTTONA;
  }
}

DWORD styleOf(const ADL_CtlDef& d, bool firstOfGroup) {
  DWORD st = WS_CHILD | (d.hidden ? 0 : WS_VISIBLE);
  switch (d.kind) {
    case ADL_CtlKind::Static: break;
    case ADL_CtlKind::Edit: st |= WS_TABSTOP | ES_AUTOHSCROLL | (d.digitsOnly ? ES_NUMBER : 0); break;
    case ADL_CtlKind::ComboList: st |= WS_TABSTOP | CBS_DROPDOWNLIST; break;
    case ADL_CtlKind::ComboEdit: st |= WS_TABSTOP | CBS_DROPDOWN; break;
    case ADL_CtlKind::Button: st |= WS_TABSTOP | (d.id == IDOK ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON); break;
    case ADL_CtlKind::Radio: st |= WS_TABSTOP | BS_AUTORADIOBUTTON | (firstOfGroup ? WS_GROUP : 0); break;
    case ADL_CtlKind::Check: st |= WS_TABSTOP | BS_AUTOCHECKBOX; break;
    case ADL_CtlKind::Group: st |= BS_GROUPBOX | WS_GROUP; break;
    case ADL_CtlKind::Spin: st |= UDS_ARROWKEYS | UDS_AUTOBUDDY | UDS_NOTHOUSANDS; break;
  }
  return st;
}

}  // namespace

ADL_CDialog::ADL_CDialog(const char* moduleName, int mode, const ADL_DlgTemplate* tmpl, HWND parent)
    : m_module(moduleName), m_mode(mode), m_tmpl(tmpl), m_parent(parent) {}

ADL_CDialog::~ADL_CDialog() {
  auto& v = openList();
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
  if (m_hwnd) {
    HWND h = m_hwnd;
    m_hwnd = nullptr;
    hs::setWindowUserData(h, nullptr);
    ::DestroyWindow(h);
  }
}

bool ADL_CDialog::Create(int templateId, HWND parent) {
  if (m_hwnd || !m_tmpl || m_tmpl->id != templateId) return false;
  if (parent) m_parent = parent;
  DWORD style = (m_mode == 0 ? (WS_POPUP | WS_CAPTION) : WS_CHILD);
  HWND h = hs::createWindow(WC_DIALOGA, m_tmpl->caption ? m_tmpl->caption : "", style, m_parent,
                            m_tmpl->id);
  if (!h) return false;
  m_hwnd = h;
  hs::setWindowUserData(h, this);
  hs::setWindowProc(h, &ADL_CDialog::WndProc);
  m_ctls.clear();
  ADL_CtlKind prev = ADL_CtlKind::Static;
  for (int i = 0; i < m_tmpl->count; ++i) {
    const ADL_CtlDef& d = m_tmpl->controls[i];
    bool first = d.kind == ADL_CtlKind::Radio && (i == 0 || prev != ADL_CtlKind::Radio);
    prev = d.kind;
    const char* caption = (d.kind == ADL_CtlKind::ComboList || d.kind == ADL_CtlKind::ComboEdit ||
                           !d.caption)
                              ? ""
                              : d.caption;
    HWND c = hs::createWindow(classOf(d.kind), caption, styleOf(d, first), h, d.id);
    m_ctls.push_back(ADL_CCtl{d.id, d.kind, c, RECT{d.x, d.y, d.x + d.cx, d.y + d.cy}});
    if (d.items) {
      const char* p = d.items;
      while (*p) {
        const char* e = std::strchr(p, '\n');
        std::string item = e ? std::string(p, e) : std::string(p);
        SendMessageA(c, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
        if (!e) break;
        p = e + 1;
      }
    }
  }
  if (m_sharedRect && m_sharedRect->right > m_sharedRect->left) {
    m_rect = *m_sharedRect;
  } else {
    m_rect = RECT{0, 0, m_tmpl->cx, m_tmpl->cy};
  }
  openList().push_back(this);
  OnInitDialog();
  return m_hwnd != nullptr;
}

bool ADL_CDialog::DestroyWindow() {
  if (!m_hwnd) return false;
  if (m_sharedRect) *m_sharedRect = m_rect;
  HWND h = m_hwnd;
  m_hwnd = nullptr;
  m_ctls.clear();
  auto& v = openList();
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
  hs::setWindowUserData(h, nullptr);
  ::DestroyWindow(h);
  return true;
}

LRESULT ADL_CDialog::WndProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  auto* self = static_cast<ADL_CDialog*>(hs::windowUserData(h));
  if (!self || self->m_hwnd != h) return DefWindowProcA(h, msg, wp, lp);
  return self->OnMessage(msg, wp, lp);
}

LRESULT ADL_CDialog::OnMessage(UINT msg, WPARAM wp, LPARAM lp) {
  HWND h = m_hwnd;
  switch (msg) {
    case WM_COMMAND: {
      int id = LOWORD(wp), code = HIWORD(wp);
      if (OnCtlNotify(id, code, lp)) return 0;
      if (code == BN_CLICKED && m_hwnd) {
        if (id == IDOK) {
          OnOK();
          return 0;
        }
        if (id == IDCANCEL) {
          OnCancel();
          return 0;
        }
      }
      return 0;
    }
    case WM_NOTIFY: {
      auto* hdr = reinterpret_cast<NMHDR*>(lp);
      if (hdr && hdr->code == UDN_DELTAPOS) {
        auto* nm = reinterpret_cast<NMUPDOWN*>(lp);
        OnCtlNotify(static_cast<int>(hdr->idFrom), ADL_UDN_DELTAPOS, nm->iDelta);
        return 0;
      }
      return 0;
    }
    case WM_CHAR:
      OnChar(static_cast<int>(wp));
      return 0;
    default:
      return hs::classWindowProc(h, msg, wp, lp);
  }
}

int ADL_CDialog::DoModal() {
  if (!m_tmpl) return -1;
  m_modal = true;
  m_modalResult = 0;
  if (!Create(m_tmpl->id, m_parent)) {
    m_modal = false;
    return -1;
  }
  hs::UiSession* s = hs::uiSession();
  hs::DialogAction a;
  while (m_hwnd && s && s->nextDialogAction(m_tmpl->id, a)) {
    HWND c = CtlHwnd(a.control);
    switch (a.kind) {
      case hs::DialogAction::Set:
        if (c) hs::setControlValue(c, a.value);
        break;
      case hs::DialogAction::Press:
        if (c) hs::pressControl(c);
        break;
      case hs::DialogAction::Ok:
        OnOK();
        break;
      case hs::DialogAction::Cancel:
        OnCancel();
        break;
    }
  }
  if (m_hwnd) {
    hs::logEvent({"dialog", m_tmpl->id, m_tmpl->caption ? m_tmpl->caption : "", "default",
                  "no answer queued: the default button is taken"});
    OnOK();
    // A default button that the data exchange refused leaves the dialog by Cancel.
    if (m_hwnd) OnCancel();
  }
  m_modal = false;
  return m_modalResult;
}

void ADL_CDialog::EndDialog(int result) {
  m_modalResult = result;
  DestroyWindow();
}

bool ADL_CDialog::UpdateData(bool save) {
  if (!m_hwnd) return false;
  ADL_CDataExchange dx(this, save);
  DoDataExchange(&dx);
  return !dx.Failed();
}

void ADL_CDialog::DoDataExchange(ADL_CDataExchange*) {}
bool ADL_CDialog::OnInitDialog() { return true; }
bool ADL_CDialog::OnCtlNotify(int, int, intptr_t) { return false; }
bool ADL_CDialog::PreTranslateMessage(ADL_Msg*) { return false; }
void ADL_CDialog::OnChar(int) {}

void ADL_CDialog::OnOK() {
  if (!UpdateData(true)) return;
  EndDialog(IDOK);
}

void ADL_CDialog::OnCancel() { EndDialog(IDCANCEL); }

ADL_CCtl* ADL_CDialog::Ctl(int id) {
  for (auto& c : m_ctls) {
    if (c.id == id) return &c;
  }
  return nullptr;
}

const ADL_CCtl* ADL_CDialog::Ctl(int id) const {
  for (auto& c : m_ctls) {
    if (c.id == id) return &c;
  }
  return nullptr;
}

HWND ADL_CDialog::CtlHwnd(int id) const {
  const ADL_CCtl* c = Ctl(id);
  return c ? c->hwnd : nullptr;
}

std::string ADL_CDialog::CtlText(int id) const {
  HWND c = CtlHwnd(id);
  if (!c) return {};
  int n = GetWindowTextLengthA(c);
  std::string t(static_cast<size_t>(n) + 1, '\0');
  GetWindowTextA(c, t.data(), n + 1);
  t.resize(static_cast<size_t>(n));
  return t;
}

void ADL_CDialog::SetCtlText(int id, const std::string& text) {
  if (HWND c = CtlHwnd(id)) SetWindowTextA(c, text.c_str());
}

void ADL_CDialog::EnableCtl(int id, bool on) {
  if (HWND c = CtlHwnd(id)) EnableWindow(c, on ? TRUE : FALSE);
}

bool ADL_CDialog::IsCtlEnabled(int id) const {
  HWND c = CtlHwnd(id);
  return c && IsWindowEnabled(c);
}

void ADL_CDialog::ShowCtl(int id, bool show) {
  if (HWND c = CtlHwnd(id)) ShowWindow(c, show ? SW_SHOW : SW_HIDE);
}

bool ADL_CDialog::IsCtlVisible(int id) const {
  HWND c = CtlHwnd(id);
  return c && (GetWindowLongA(c, GWL_STYLE) & WS_VISIBLE) != 0;
}

void ADL_CDialog::LimitCtlText(int id, int limit) {
  const ADL_CCtl* c = Ctl(id);
  if (!c) return;
  SendMessageA(c->hwnd, c->IsCombo() ? CB_LIMITTEXT : EM_LIMITTEXT, static_cast<WPARAM>(limit), 0);
}

void ADL_CDialog::CheckCtl(int id, int state) {
  if (HWND c = CtlHwnd(id)) SendMessageA(c, BM_SETCHECK, static_cast<WPARAM>(state), 0);
}

int ADL_CDialog::IsCtlChecked(int id) const {
  HWND c = CtlHwnd(id);
  return c ? static_cast<int>(SendMessageA(c, BM_GETCHECK, 0, 0)) : 0;
}

void ADL_CDialog::CheckRadio(int first, int last, int id) {
  for (int i = first; i <= last; ++i) CheckCtl(i, i == id ? 1 : 0);
}

void ADL_CDialog::ComboReset(int id) {
  if (HWND c = CtlHwnd(id)) SendMessageA(c, CB_RESETCONTENT, 0, 0);
}

int ADL_CDialog::ComboAdd(int id, const std::string& text, uintptr_t data) {
  return ComboInsert(id, -1, text, data);
}

int ADL_CDialog::ComboInsert(int id, int index, const std::string& text, uintptr_t data) {
  HWND c = CtlHwnd(id);
  if (!c) return -1;
  LRESULT at = index < 0 ? SendMessageA(c, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()))
                         : SendMessageA(c, CB_INSERTSTRING, static_cast<WPARAM>(index),
                                        reinterpret_cast<LPARAM>(text.c_str()));
  if (at >= 0) SendMessageA(c, CB_SETITEMDATA, static_cast<WPARAM>(at), static_cast<LPARAM>(data));
  return static_cast<int>(at);
}

int ADL_CDialog::ComboDelete(int id, int index) {
  HWND c = CtlHwnd(id);
  return c ? static_cast<int>(SendMessageA(c, CB_DELETESTRING, static_cast<WPARAM>(index), 0)) : -1;
}

int ADL_CDialog::ComboCount(int id) const {
  HWND c = CtlHwnd(id);
  return c ? static_cast<int>(SendMessageA(c, CB_GETCOUNT, 0, 0)) : 0;
}

int ADL_CDialog::ComboGetCurSel(int id) const {
  HWND c = CtlHwnd(id);
  return c ? static_cast<int>(SendMessageA(c, CB_GETCURSEL, 0, 0)) : -1;
}

int ADL_CDialog::ComboSetCurSel(int id, int index) {
  HWND c = CtlHwnd(id);
  return c ? static_cast<int>(SendMessageA(c, CB_SETCURSEL, static_cast<WPARAM>(index), 0)) : -1;
}

std::string ADL_CDialog::ComboItemText(int id, int index) const {
  HWND c = CtlHwnd(id);
  if (!c || index < 0) return {};
  LRESULT n = SendMessageA(c, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
  if (n < 0) return {};
  std::string t(static_cast<size_t>(n) + 1, '\0');
  SendMessageA(c, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(t.data()));
  t.resize(static_cast<size_t>(n));
  return t;
}

uintptr_t ADL_CDialog::ComboItemData(int id, int index) const {
  HWND c = CtlHwnd(id);
  if (!c) return static_cast<uintptr_t>(-1);
  return static_cast<uintptr_t>(SendMessageA(c, CB_GETITEMDATA, static_cast<WPARAM>(index), 0));
}

int ADL_CDialog::ComboFindExact(int id, const std::string& text) const {
  HWND c = CtlHwnd(id);
  if (!c) return -1;
  // Exact text, case included: the panels compare item texts byte for byte.
  int n = ComboCount(id);
  for (int i = 0; i < n; ++i) {
    if (ComboItemText(id, i) == text) return i;
  }
  return -1;
}

void ADL_CDialog::SetEditSel(int id, int start, int end) {
  const ADL_CCtl* c = Ctl(id);
  if (!c) return;
  if (c->IsCombo()) {
    SendMessageA(c->hwnd, CB_SETEDITSEL, 0, MAKELONG(start, end));
  } else {
    SendMessageA(c->hwnd, EM_SETSEL, static_cast<WPARAM>(start), end);
  }
}

void ADL_CDialog::GetEditSel(int id, int* start, int* end) const {
  const ADL_CCtl* c = Ctl(id);
  DWORD s = 0, e = 0;
  if (c) SendMessageA(c->hwnd, c->IsCombo() ? CB_GETEDITSEL : EM_GETSEL,
                      reinterpret_cast<WPARAM>(&s), reinterpret_cast<LPARAM>(&e));
  if (start) *start = static_cast<int>(s);
  if (end) *end = static_cast<int>(e);
}

RECT ADL_CDialog::CtlScreenRect(int id) const {
  const ADL_CCtl* c = Ctl(id);
  if (!c) return RECT{0, 0, 0, 0};
  return RECT{m_rect.left + c->rect.left, m_rect.top + c->rect.top, m_rect.left + c->rect.right,
              m_rect.top + c->rect.bottom};
}

void ADL_CDialog::MoveCtl(int id, const RECT& r) {
  if (ADL_CCtl* c = Ctl(id)) c->rect = r;
}

int ADL_CDialog::FocusId() const {
  HWND f = GetFocus();
  while (f && m_hwnd) {
    HWND p = GetParent(f);
    if (p == m_hwnd) return GetDlgCtrlID(f);
    f = p;
  }
  return 0;
}

void ADL_CDialog::SetFocusCtl(int id) {
  if (HWND c = CtlHwnd(id)) SetFocus(c);
}

void ADL_CDialog::RedrawWindow() {
  hs::logEvent({"note", TemplateId(), "redraw", "", "RedrawWindow update erase invalidate"});
}

// ---- user input --------------------------------------------------------------------------------

void ADL_CDialog::UserSetText(int id, const std::string& text) {
  if (HWND c = CtlHwnd(id)) hs::setControlValue(c, text);
}

void ADL_CDialog::UserSelect(int id, int index) {
  if (HWND c = CtlHwnd(id)) hs::selectControlItem(c, index);
}

void ADL_CDialog::UserClick(int id) {
  if (HWND c = CtlHwnd(id)) hs::pressControl(c);
}

void ADL_CDialog::UserFocus(int id) {
  if (HWND c = CtlHwnd(id)) SetFocus(c);
}

void ADL_CDialog::UserSpin(int id, int steps) {
  if (HWND c = CtlHwnd(id)) hs::spinControl(c, steps);
}

void ADL_CDialog::UserKey(int vk) {
  ADL_Msg m{WM_KEYDOWN, FocusId(), false, static_cast<WPARAM>(vk), POINT{0, 0}};
  if (PreTranslateMessage(&m)) return;
  // The dialog manager turns the key into its character.
  if (vk == VK_ESCAPE && m_hwnd) SendMessageA(m_hwnd, WM_CHAR, VK_ESCAPE, 0);
}

void ADL_CDialog::UserChar(int ch) {
  if (m_hwnd) SendMessageA(m_hwnd, WM_CHAR, static_cast<WPARAM>(ch), 0);
}

bool ADL_CDialog::UserLButtonDown(int id, POINT screen, bool editPart) {
  ADL_Msg m{WM_LBUTTONDOWN, id, editPart, 0, screen};
  if (PreTranslateMessage(&m)) return false;
  UserFocus(id);
  return true;
}
