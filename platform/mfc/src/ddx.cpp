// Dialog data exchange and validation. Reading a control that holds no valid value, or a
// value outside its range, shows the standard prompt (a message box, logged like every box),
// gives the focus back to the control and fails the exchange.
#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include "mfc/afx.h"
#include "win32/win32_internal.h"
#include "mfc/afxwin_internal.h"

namespace {

// %1 and %2 are the places that fill() replaces: the lower and upper bound in the range prompts,
// the limit in the last one.
const char kPromptInt[] = "整数を入力してください。";
const char kPromptUInt[] = "正の整数を入力してください。";
const char kPromptReal[] = "数値を入力してください。";
const char kPromptIntRange[] = "%1 から %2 までの整数を入力してください。";
const char kPromptRealRange[] = "%1 から %2 までの数値を入力してください。";
const char kPromptMaxChars[] = "%1 文字以内で入力してください。";

// %1 is replaced first, so a must not itself contain "%2". The callers pass only numbers as text.
CString fill(const char* prompt, const CString& a, const CString& b = CString()) {
  CString p(prompt);
  p.Replace("%1", a);
  p.Replace("%2", b);
  return p;
}

// Never returns, because Fail() ends by throwing. Callers rely on this: the assignment after a
// refused check is not reached, and the member keeps its old value. The box comes first so that
// the focus set by Fail() is not lost to it.
[[noreturn]] void refuse(CDataExchange* pDX, const CString& prompt) {
  AfxMessageBox(prompt, MB_ICONEXCLAMATION);
  pDX->Fail();
}

// Sets a control's text only when it differs, so that an unchanged field sends no change
// notification.
void setText(HWND ctl, const CString& text) {
  // The text is fetched only when the lengths agree, since different lengths already prove a
  // difference.
  int n = ::GetWindowTextLengthA(ctl);
  if (n == text.GetLength()) {
    std::string now(static_cast<size_t>(n) + 1, '\0');
    ::GetWindowTextA(ctl, now.data(), n + 1);
    now.resize(static_cast<size_t>(n));
    if (now == text.str()) return;
  }
  ::SetWindowTextA(ctl, text);
}

CString textOf(HWND ctl) {
  CString s;
  // GetBuffer(n) leaves room for n bytes and the terminator, hence n + 1 in the call.
  // ReleaseBuffer then cuts at the NUL, which also covers a control that returns less than it
  // announced.
  int n = ::GetWindowTextLengthA(ctl);
  ::GetWindowTextA(ctl, s.GetBuffer(n), n + 1);
  s.ReleaseBuffer();
  return s;
}

bool onlyBlanks(const char* p) {
  while (*p == ' ' || *p == '\t') ++p;
  return *p == '\0';
}

// A whole number with optional blanks around it.
bool parseInteger(const CString& text, long long& out, bool allowSign) {
  const char* p = text;
  while (*p == ' ' || *p == '\t') ++p;
  // Only the minus is refused here; "+5" is still read as 5.
  if (!allowSign && *p == '-') return false;
  if (*p == '\0') return false;
  char* end = nullptr;
  // strtoll reports overflow only through errno and never clears it, so an old error would refuse
  // a good number.
  errno = 0;
  out = std::strtoll(p, &end, 10);
  // end == p means that no digits were read. " 12 " passes with 12, while "12a" is refused because
  // the rest is not blank.
  return end != p && errno == 0 && onlyBlanks(end);
}

bool parseReal(const CString& text, double& out) {
  const char* p = text;
  while (*p == ' ' || *p == '\t') ++p;
  if (*p == '\0') return false;
  char* end = nullptr;
  errno = 0;
  out = std::strtod(p, &end);
  // strtod also accepts words such as "inf" and "nan"; isfinite turns them away. A number too
  // large for a double, such as 1e999, fails through errno.
  return end != p && errno == 0 && std::isfinite(out) && onlyBlanks(end);
}

template <class T>
void exchangeInteger(CDataExchange* pDX, int id, T& value, long long lo, long long hi, const char* prompt) {
  // Common path of most integer DDX_Text overloads; lo and hi are the limits of the member's type.
  // A lower limit of 0 also forbids the minus sign. The member is written only after the checks,
  // so the cast can't lose digits: 70000 for an unsigned short is refused at 65535.
  HWND ctl = pDX->PrepareEditCtrl(id);
  if (pDX->m_bSaveAndValidate) {
    long long v = 0;
    if (!parseInteger(textOf(ctl), v, lo < 0) || v < lo || v > hi) refuse(pDX, prompt);
    value = static_cast<T>(v);
  } else {
    setText(ctl, CString(std::to_string(value)));
  }
}

CString realText(double v, int digits) {
  CString s;
  // digits counts significant digits, not decimals. With 6 digits 0.5 gives "0.5" and 1000000
  // gives "1e+06", a form that parseReal reads back.
  s.Format("%.*g", digits, v);
  return s;
}

// The bounds' texts are made only for the prompt of a refused value: a panel checks its fields
// at every read, and nearly every value is in range.
template <class T>
void checkIntRange(CDataExchange* pDX, T value, T lo, T hi) {
  // Both bounds are allowed values. Nothing is checked while values are being shown, so an
  // out-of-range member still reaches its control.
  if (!pDX->m_bSaveAndValidate || !(value < lo || value > hi)) return;
  refuse(pDX, fill(kPromptIntRange, CString(std::to_string(lo)), CString(std::to_string(hi))));
}

template <class T>
void checkRealRange(CDataExchange* pDX, T value, T lo, T hi, int digits) {
  if (!pDX->m_bSaveAndValidate || !(value < lo || value > hi)) return;
  refuse(pDX, fill(kPromptRealRange, realText(lo, digits), realText(hi, digits)));
}

// The radio buttons of the group that starts at first.
std::vector<HWND> radioGroup(HWND first) {
  std::vector<HWND> out;
  // Follows the sibling order of the windows, so the buttons of a group must have been created one
  // after another. Other controls in between are passed over and don't count in the index.
  for (HWND h = first; h; h = ::GetWindow(h, GW_HWNDNEXT)) {
    // The first button normally carries WS_GROUP itself; from the second window on, the style
    // marks the start of the next group.
    if (h != first && (::GetWindowLongA(h, GWL_STYLE) & WS_GROUP)) break;
    char cls[16];
    ::GetClassNameA(h, cls, sizeof cls);
    // These low style bits name a button type only for the button class, so the class is compared
    // as well.
    DWORD type = static_cast<DWORD>(::GetWindowLongA(h, GWL_STYLE)) & BS_TYPEMASK;
    if (hs::compareNoCase(cls, WC_BUTTONA) == 0 && (type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON))
      out.push_back(h);
  }
  return out;
}

}  // namespace

CDataExchange::CDataExchange(CWnd* dlg, BOOL saveAndValidate) : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dlg) {}

// Each exchange starts here, directly or through PrepareEditCtrl. The control is remembered for
// Fail() and for DDV_MaxChars, which act on the last one prepared. A missing control, or no dialog
// at all, is logged and ends the exchange with an exception.
HWND CDataExchange::PrepareCtrl(int id) {
  HWND h = m_pDlgWnd ? ::GetDlgItem(m_pDlgWnd->m_hWnd, id) : nullptr;
  if (!h) {
    hs::logEvent({"diag", id, "data exchange with a control that does not exist", "", ""});
    AfxThrowUserException();
  }
  m_hWndLastControl = h;
  m_idLastControl = static_cast<UINT>(id);
  m_bEditLastControl = FALSE;
  return h;
}

HWND CDataExchange::PrepareEditCtrl(int id) {
  HWND h = PrepareCtrl(id);
  // Must follow PrepareCtrl, which clears the flag.
  m_bEditLastControl = TRUE;
  return h;
}

void CDataExchange::Fail() {
  // The control may have been destroyed while the prompt was shown. In an edit control the whole
  // text is selected, so that typing replaces the refused value.
  if (m_hWndLastControl && ::IsWindow(m_hWndLastControl)) {
    ::SetFocus(m_hWndLastControl);
    if (m_bEditLastControl) ::SendMessageA(m_hWndLastControl, EM_SETSEL, 0, -1);
  }
  AfxThrowUserException();
}

// ---- text -----------------------------------------------------------------------------------------

void DDX_Text(CDataExchange* pDX, int id, CString& value) {
  HWND ctl = pDX->PrepareEditCtrl(id);
  if (pDX->m_bSaveAndValidate) value = textOf(ctl);
  else setText(ctl, value);
}

// For the integer types the limits of the type serve as the range, so overflow is refused with the
// same prompt as text that is no number.
void DDX_Text(CDataExchange* pDX, int id, int& value) { exchangeInteger(pDX, id, value, INT_MIN, INT_MAX, kPromptInt); }
void DDX_Text(CDataExchange* pDX, int id, unsigned int& value) { exchangeInteger(pDX, id, value, 0, UINT_MAX, kPromptUInt); }
void DDX_Text(CDataExchange* pDX, int id, short& value) { exchangeInteger(pDX, id, value, SHRT_MIN, SHRT_MAX, kPromptInt); }
void DDX_Text(CDataExchange* pDX, int id, unsigned short& value) { exchangeInteger(pDX, id, value, 0, USHRT_MAX, kPromptUInt); }
void DDX_Text(CDataExchange* pDX, int id, BYTE& value) {
  HWND ctl = pDX->PrepareEditCtrl(id);
  if (pDX->m_bSaveAndValidate) {
    long long v = 0;
    // A byte names its range in the prompt: 300 is refused with 0 and 255 filled in. A negative v
    // can't occur, because the minus sign is not allowed.
    if (!parseInteger(textOf(ctl), v, false) || v > 255) refuse(pDX, fill(kPromptIntRange, "0", "255"));
    value = static_cast<BYTE>(v);
  } else {
    setText(ctl, CString(std::to_string(static_cast<unsigned>(value))));
  }
}
void DDX_Text(CDataExchange* pDX, int id, long& value) { exchangeInteger(pDX, id, value, LONG_MIN, LONG_MAX, kPromptInt); }
void DDX_Text(CDataExchange* pDX, int id, unsigned long& value) {
  HWND ctl = pDX->PrepareEditCtrl(id);
  if (pDX->m_bSaveAndValidate) {
    CString t = textOf(ctl);
    const char* p = t;
    while (*p == ' ' || *p == '\t') ++p;
    char* end = nullptr;
    errno = 0;
    // strtoull would accept "-1" and wrap it to a huge value, so the text must start with a digit.
    // Otherwise end stays null, and the next line refuses it. The type has its own code because
    // its upper limit can exceed that of long long.
    unsigned long long v = (*p >= '0' && *p <= '9') ? std::strtoull(p, &end, 10) : 0;
    if (!end || end == p || errno || !onlyBlanks(end) || v > ULONG_MAX) refuse(pDX, kPromptUInt);
    value = static_cast<unsigned long>(v);
  } else {
    setText(ctl, CString(std::to_string(value)));
  }
}
void DDX_Text(CDataExchange* pDX, int id, long long& value) { exchangeInteger(pDX, id, value, LLONG_MIN, LLONG_MAX, kPromptInt); }

void DDX_Text(CDataExchange* pDX, int id, double& value) {
  HWND ctl = pDX->PrepareEditCtrl(id);
  if (pDX->m_bSaveAndValidate) {
    double v = 0;
    if (!parseReal(textOf(ctl), v)) refuse(pDX, kPromptReal);
    value = v;
  } else {
    setText(ctl, realText(value, DBL_DIG));
  }
}

void DDX_Text(CDataExchange* pDX, int id, float& value) {
  HWND ctl = pDX->PrepareEditCtrl(id);
  if (pDX->m_bSaveAndValidate) {
    double v = 0;
    // Checked as a double before the cast, since converting a value outside the range of float is
    // undefined.
    if (!parseReal(textOf(ctl), v) || std::fabs(v) > FLT_MAX) refuse(pDX, kPromptReal);
    value = static_cast<float>(v);
  } else {
    // FLT_DIG hides the noise of the wider type: 0.1f shows as 0.1, where 15 digits would give
    // 0.100000001490116.
    setText(ctl, realText(value, FLT_DIG));
  }
}

// ---- buttons ----------------------------------------------------------------------------------------

void DDX_Check(CDataExchange* pDX, int id, int& value) {
  // The member holds the check state itself, so a three-state box can also give BST_INDETERMINATE.
  HWND ctl = pDX->PrepareCtrl(id);
  if (pDX->m_bSaveAndValidate) value = static_cast<int>(::SendMessageA(ctl, BM_GETCHECK, 0, 0));
  else ::SendMessageA(ctl, BM_SETCHECK, static_cast<WPARAM>(value), 0);
}

// id must name the first button of the group. value is the position among its radio buttons, from
// 0, or -1 when none is checked.
void DDX_Radio(CDataExchange* pDX, int id, int& value) {
  HWND first = pDX->PrepareCtrl(id);
  std::vector<HWND> group = radioGroup(first);
  if (pDX->m_bSaveAndValidate) {
    value = -1;
    for (size_t i = 0; i < group.size(); ++i)
      if (::SendMessageA(group[i], BM_GETCHECK, 0, 0) == BST_CHECKED) {
        value = static_cast<int>(i);
        break;
      }
  } else {
    // Each button is set or cleared explicitly, so an earlier choice does not stay checked; -1
    // clears them all.
    for (size_t i = 0; i < group.size(); ++i)
      ::SendMessageA(group[i], BM_SETCHECK, static_cast<int>(i) == value ? BST_CHECKED : BST_UNCHECKED, 0);
  }
}

// ---- combo and list boxes -----------------------------------------------------------------------------

namespace {
// An index of -1 stands for no selection in both directions: the controls report it so, and
// setting it removes the selection.
void exchangeIndex(CDataExchange* pDX, int id, int& index, UINT getMsg, UINT setMsg) {
  HWND ctl = pDX->PrepareCtrl(id);
  if (pDX->m_bSaveAndValidate) index = static_cast<int>(::SendMessageA(ctl, getMsg, 0, 0));
  else ::SendMessageA(ctl, setMsg, static_cast<WPARAM>(index), 0);
}

void exchangeString(CDataExchange* pDX, int id, CString& value, bool list, bool exact) {
  HWND ctl = pDX->PrepareCtrl(id);
  UINT getCur = list ? LB_GETCURSEL : CB_GETCURSEL;
  UINT getText = list ? LB_GETTEXT : CB_GETLBTEXT;
  UINT getLen = list ? LB_GETTEXTLEN : CB_GETLBTEXTLEN;
  if (pDX->m_bSaveAndValidate) {
    // A child window means that the combo box has an edit part, whose text need not be one of the
    // items.
    if (!list && ::GetWindow(ctl, GW_CHILD)) {
      value = textOf(ctl);   // a combo box with an edit part: what was typed there
      return;
    }
    int cur = static_cast<int>(::SendMessageA(ctl, getCur, 0, 0));
    // Without a selection there is no item to ask for, and the member becomes empty.
    if (cur < 0) {
      value.Empty();
      return;
    }
    int n = static_cast<int>(::SendMessageA(ctl, getLen, static_cast<WPARAM>(cur), 0));
    ::SendMessageA(ctl, getText, static_cast<WPARAM>(cur), reinterpret_cast<LPARAM>(value.GetBuffer(n)));
    value.ReleaseBuffer();
    return;
  }
  UINT find = exact ? (list ? LB_FINDSTRINGEXACT : CB_FINDSTRINGEXACT) : (list ? LB_FINDSTRING : CB_FINDSTRING);
  // The start position -1 searches the whole list. Without exact, an item that only begins with
  // the value is enough, so "ab" can select "abc".
  int i = static_cast<int>(::SendMessageA(ctl, find, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(static_cast<LPCTSTR>(value))));
  // A list box without a match keeps the selection it had.
  if (i >= 0) ::SendMessageA(ctl, list ? LB_SETCURSEL : CB_SETCURSEL, static_cast<WPARAM>(i), 0);
  else if (!list) setText(ctl, value);   // not an item: the edit part shows the text
}
}  // namespace

void DDX_CBIndex(CDataExchange* pDX, int id, int& index) { exchangeIndex(pDX, id, index, CB_GETCURSEL, CB_SETCURSEL); }
void DDX_LBIndex(CDataExchange* pDX, int id, int& index) { exchangeIndex(pDX, id, index, LB_GETCURSEL, LB_SETCURSEL); }
void DDX_CBString(CDataExchange* pDX, int id, CString& value) { exchangeString(pDX, id, value, false, false); }
void DDX_CBStringExact(CDataExchange* pDX, int id, CString& value) { exchangeString(pDX, id, value, false, true); }
void DDX_LBString(CDataExchange* pDX, int id, CString& value) { exchangeString(pDX, id, value, true, false); }
void DDX_LBStringExact(CDataExchange* pDX, int id, CString& value) { exchangeString(pDX, id, value, true, true); }

void DDX_Control(CDataExchange* pDX, int id, CWnd& control) {
  // The exchange runs again for each read and each show; only the first run attaches the object.
  if (control.m_hWnd) return;
  HWND ctl = pDX->PrepareCtrl(id);
  if (!control.SubclassWindow(ctl)) {
    hs::logEvent({"diag", id, "control already has an object", "", ""});
    AfxThrowUserException();
  }
}

// ---- validation ---------------------------------------------------------------------------------------

void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal) { checkIntRange(pDX, value, minVal, maxVal); }
// A DDV call belongs directly after the DDX call for the same field, because a refusal gives the
// focus to the last control prepared.
void DDV_MinMaxUInt(CDataExchange* pDX, unsigned int value, unsigned int minVal, unsigned int maxVal) {
  checkIntRange(pDX, value, minVal, maxVal);
}
void DDV_MinMaxShort(CDataExchange* pDX, short value, short minVal, short maxVal) { checkIntRange(pDX, value, minVal, maxVal); }
void DDV_MinMaxByte(CDataExchange* pDX, BYTE value, BYTE minVal, BYTE maxVal) {
  checkIntRange<int>(pDX, value, minVal, maxVal);
}
void DDV_MinMaxLong(CDataExchange* pDX, long value, long minVal, long maxVal) { checkIntRange(pDX, value, minVal, maxVal); }
void DDV_MinMaxDWord(CDataExchange* pDX, DWORD value, DWORD minVal, DWORD maxVal) { checkIntRange(pDX, value, minVal, maxVal); }
void DDV_MinMaxLongLong(CDataExchange* pDX, long long value, long long minVal, long long maxVal) {
  checkIntRange(pDX, value, minVal, maxVal);
}
void DDV_MinMaxDouble(CDataExchange* pDX, const double& value, double minVal, double maxVal) {
  // The same precision as DDX_Text for double, so the bounds in the prompt look like the values in
  // the control.
  checkRealRange(pDX, value, minVal, maxVal, DBL_DIG);
}
void DDV_MinMaxFloat(CDataExchange* pDX, const float& value, float minVal, float maxVal) {
  checkRealRange(pDX, value, minVal, maxVal, FLT_DIG);
}

void DDV_MaxChars(CDataExchange* pDX, const CString& value, int maxChars) {
  if (pDX->m_bSaveAndValidate) {
    // The length is in bytes, so a double-byte character takes two of the allowed places.
    if (value.GetLength() > maxChars) refuse(pDX, fill(kPromptMaxChars, CString(std::to_string(maxChars))));
    return;
  }
  // When values are shown, the limit is set in the control itself, so typing stops there. It
  // applies to the control of the DDX call just before; without one, nothing happens.
  HWND ctl = pDX->m_hWndLastControl;
  if (!ctl) return;
  char cls[16];
  ::GetClassNameA(ctl, cls, sizeof cls);
  ::SendMessageA(ctl, hs::compareNoCase(cls, WC_COMBOBOXA) == 0 ? CB_LIMITTEXT : EM_LIMITTEXT, static_cast<WPARAM>(maxChars), 0);
}
