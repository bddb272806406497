// framekit's layout of sizeable dialogs (see bdl_winmgr.h).
#include "bdl_winmgr.h"

#include <algorithm>

namespace {

uint32_t rule(const WINRECT& w) { return w.flags & 0x0F; }
uint32_t type(const WINRECT& w) { return w.flags & 0xF0; }

// A size in pixels along x or y: dialog units when negative.
int pixels(HWND wnd, intptr_t size, bool vertical) {
  if (size >= 0) return int(size);
  RECT r{0, 0, LONG(-size), LONG(-size)};
  ::MapDialogRect(wnd, &r);
  return vertical ? r.bottom : r.right;
}

}  // namespace

CWinMgr::CWinMgr(const WINRECT* map) {
  for (const WINRECT* w = map; w && w->flags != 0; ++w) m_map.push_back(*w);
  m_rc.assign(m_map.size(), RECT{0, 0, 0, 0});
  m_own.assign(m_map.size(), SIZE{-1, -1});
}

bool CWinMgr::group(size_t i) const { return type(m_map[i]) == WRCT_ROWS || type(m_map[i]) == WRCT_COLS; }

size_t CWinMgr::groupEnd(size_t i) const {
  int depth = 0;
  for (size_t k = i; k < m_map.size(); ++k) {
    if (group(k)) ++depth;
    else if (type(m_map[k]) == WRCT_END && --depth == 0) return k;
  }
  return m_map.size();
}

// The entries of the group at i (a group counts as one, its own entries not).
std::vector<size_t> CWinMgr::entries(size_t i) const {
  std::vector<size_t> out;
  const size_t end = groupEnd(i);
  for (size_t k = i + 1; k < end; k = group(k) ? groupEnd(k) + 1 : k + 1) out.push_back(k);
  return out;
}

bool CWinMgr::IsValid() const {
  if (m_map.empty() || !group(0)) return false;
  const size_t end = groupEnd(0);
  if (end >= m_map.size()) return false;
  for (size_t k = end + 1; k < m_map.size(); ++k)
    if (type(m_map[k]) != WRCT_END) return false;
  return true;
}

SIZE CWinMgr::naturalSize(CWnd* wnd, size_t i) const {
  const WINRECT& e = m_map[i];
  HWND h = wnd ? wnd->GetSafeHwnd() : nullptr;
  if (!group(i)) {
    if (e.id == -1) {
      // A space: its fixed size along either direction.
      const intptr_t s = rule(e) == WRCF_FIXED ? e.param : 0;
      return SIZE{pixels(h, s, false), pixels(h, s, true)};
    }
    NMWINMGR nm;
    nm.idFrom = UINT(e.id);
    // A control's own size is the one it had when it was first measured (a layout may have
    // shrunk its window since).
    if (m_own[i].cx < 0)
      if (CWnd* c = wnd ? wnd->GetDlgItem(e.id) : nullptr) {
        RECT r{};
        c->GetWindowRect(&r);
        m_own[i] = SIZE{r.right - r.left, r.bottom - r.top};
      }
    if (m_own[i].cx >= 0) nm.desired = m_own[i];
    if (h) ::SendMessageA(h, WM_WINMGR, WPARAM(e.id), reinterpret_cast<LPARAM>(&nm));
    return nm.desired;
  }
  // A group: its entries one after the other along its direction, the largest across.
  const bool rows = type(e) == WRCT_ROWS;
  LONG len = 0, across = 0;
  for (size_t k : entries(i)) {
    const SIZE s = naturalSize(wnd, k);
    len += along(wnd, k, rows);
    across = std::max(across, rows ? s.cx : s.cy);
  }
  const LONG mx = pixels(h, e.param & 0xFFFF, false), my = pixels(h, (e.param >> 16) & 0xFFFF, true);
  return rows ? SIZE{across + 2 * mx, len + 2 * my} : SIZE{len + 2 * mx, across + 2 * my};
}

int CWinMgr::along(CWnd* wnd, size_t i, bool vertical) const {
  const WINRECT& e = m_map[i];
  if (rule(e) == WRCF_REST) return 0;
  if (rule(e) == WRCF_FIXED && !group(i)) return pixels(wnd ? wnd->GetSafeHwnd() : nullptr, e.param, vertical);
  const SIZE s = naturalSize(wnd, i);
  return vertical ? s.cy : s.cx;
}

void CWinMgr::layGroup(CWnd* wnd, size_t i, const RECT& rc) {
  m_rc[i] = rc;
  const WINRECT& g = m_map[i];
  HWND h = wnd ? wnd->GetSafeHwnd() : nullptr;
  const bool rows = type(g) == WRCT_ROWS;
  const int mx = pixels(h, g.param & 0xFFFF, false), my = pixels(h, (g.param >> 16) & 0xFFFF, true);
  RECT in{rc.left + mx, rc.top + my, std::max(rc.left + mx, rc.right - mx), std::max(rc.top + my, rc.bottom - my)};
  const std::vector<size_t> kids = entries(i);
  // Sized entries first; what they leave is shared equally by the others, the last share
  // taking what the division leaves over.
  std::vector<int> len(kids.size(), 0);
  int used = 0, shares = 0;
  for (size_t n = 0; n < kids.size(); ++n) {
    if (rule(m_map[kids[n]]) == WRCF_REST) {
      ++shares;
      continue;
    }
    len[n] = along(wnd, kids[n], rows);
    used += len[n];
  }
  const int total = rows ? in.bottom - in.top : in.right - in.left;
  const int left = std::max(0, total - used);
  int shared = 0, seen = 0;
  for (size_t n = 0; n < kids.size(); ++n)
    if (rule(m_map[kids[n]]) == WRCF_REST) {
      len[n] = ++seen == shares ? left - shared : left / shares;
      shared += len[n];
    }
  int at = rows ? in.top : in.left;
  for (size_t n = 0; n < kids.size(); ++n) {
    RECT r = in;
    if (rows) {
      r.top = at;
      r.bottom = at + len[n];
    } else {
      r.left = at;
      r.right = at + len[n];
    }
    at += len[n];
    if (group(kids[n])) layGroup(wnd, kids[n], r);
    else m_rc[kids[n]] = r;
  }
}

void CWinMgr::CalcLayout(CWnd* wnd) {
  if (!IsValid() || !wnd || !wnd->GetSafeHwnd()) return;
  RECT client{};
  wnd->GetClientRect(&client);
  layGroup(wnd, 0, client);
}

void CWinMgr::SetWindowPositions(CWnd* wnd) const {
  if (!wnd || !wnd->GetSafeHwnd()) return;
  for (size_t k = 0; k < m_map.size(); ++k) {
    if (group(k) || type(m_map[k]) == WRCT_END || m_map[k].id == -1) continue;
    if (CWnd* c = wnd->GetDlgItem(m_map[k].id)) {
      const RECT& r = m_rc[k];
      c->MoveWindow(r.left, r.top, r.right - r.left, r.bottom - r.top, FALSE);
    }
  }
}

const RECT* CWinMgr::GetRect(int id) const {
  for (size_t k = 0; k < m_map.size(); ++k)
    if (!group(k) && type(m_map[k]) != WRCT_END && m_map[k].id == id && id != -1) return &m_rc[k];
  return nullptr;
}

BDLSizeableDlg::BDLSizeableDlg(const char* moduleName, UINT templateId, CWnd* parent, const WINRECT* map)
    : BDL_CDialog(moduleName, templateId, parent), m_winMgr(map) {}

BEGIN_MESSAGE_MAP(BDLSizeableDlg, BDL_CDialog)
ON_MESSAGE(WM_WINMGR, OnWinMgr)
END_MESSAGE_MAP()

LRESULT BDLSizeableDlg::OnWinMgr(WPARAM, LPARAM) { return 0; }

void BDLSizeableDlg::Relayout() {
  m_winMgr.CalcLayout(this);
  m_winMgr.SetWindowPositions(this);
}

BDL_CSizeableDlg::BDL_CSizeableDlg(CWnd* parent, UINT templateId, const char* moduleName, const WINRECT* map)
    : BDLSizeableDlg(moduleName, templateId, parent, map) {}

BOOL BDL_CSizeableDlg::OnInitDialog() {
  const BOOL r = BDLSizeableDlg::OnInitDialog();
  RECT rc{};
  GetWindowRect(&rc);
  m_minSize = SIZE{rc.right - rc.left, rc.bottom - rc.top};
  return r;
}
