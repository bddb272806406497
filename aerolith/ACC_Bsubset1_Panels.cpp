// The panels of the member placement: the member view panel of a member drawn in several views,
// the size bar's level index as the picks go on, its height written into the level table, and
// the alignment of a rectangular part.
#include <algorithm>
#include <cmath>

#include "ACC_Bsubset1.h"
#include "ACC_RecInit.h"
#include "ACD_BziSizeDsp.h"
#include "ACD_Bzi_Denpyo.h"
#include "framekit.h"
#include "zfg_bziview.h"
#include "zfg_parametricex.h"
#include "ventui.h"

void ACC_CBsubset1::SyncBarIndices() {
  if (!m_bar || !m_bar->HasWindow()) return;
  if (m_barPick != m_pickCount) {
    m_barPick = m_pickCount;
    // The height field keeps what it shows: the pick's entry holds it already, or the user has
    // typed the height for this pick. An entry the user chose for it stays.
    // After a point placed at a chosen entry the field shows the level of the new pick's own.
    if (!m_bar->m_flChosen) m_bar->SetFLIndex(std::clamp(m_pickCount - 1, 0, 19), m_barReload);
    m_barReload = false;
  }
  m_bar->ShowPlacement();
}

int ACC_CBsubset1::PickLevelIndex() const {
  if (!m_area && m_bar && m_bar->HasWindow() && m_barPick == m_pickCount) return m_bar->GetFLIndex();
  return std::clamp(m_pickCount - 1, 0, 19);
}

void ACC_CBsubset1::StoreBarLevel() {
  if (!m_bar || !m_bar->HasWindow()) return;
  SyncBarIndices();
  if (!m_bar->IsCtlEnabled(IDC_BSB_HEIGHT)) return;
  const int k = PickLevelIndex();
  if (k == std::clamp(m_pickCount - 1, 0, 19)) {
    // Writing a level to the pick's entry k stores it in the entries k to 19.
    accFillHeights(AGB_sCSys.block.fl, m_bar->m_height, k);
  } else {
    m_bar->StoreFL();
    m_barReload = true;
  }
  // The choice is the pick's: the next pick follows its own entry again.
  m_bar->m_flChosen = false;
}

double ACC_CBsubset1::AlignOffset() const {
  if (!m_sized || m_round || m_pipe || m_area || m_line) return 0;
  switch (AGB_sCSys.placeAlign) {
    case 1: return m_H / 2.0;
    case 2: return -m_H / 2.0;
    default: return 0;
  }
}

int ACC_CBsubset1::CreatePanels() {
  DestroyPanels();
  // The member view panel, for a member drawn in several views.
  if (!m_viewPanel) m_viewPanel = new ACD_Bzi_Denpyo();
  m_viewPanel->SetCode(m_code);
  if (m_viewPanel->StsDenpyo()) {
    if (m_viewPanel->HasWindow()) return 0;
    m_viewPanel->SetRectPtr(&m_viewRect);
    if (!m_viewPanel->Create(ACD_BZI_DENPYO_TEMPLATE, bwndGetMainFrame())) {
      m_viewPanel->DestroyWindow();
      return 0;
    }
    m_viewPanel->ShowWindow(SW_SHOWNOACTIVATE);
  }
  // The bar: its owner flags, the part's code and values, then its window.
  if (!m_bar) m_bar = new ACD_BziSizeDsp();
  m_bar->m_bFixedKind = m_class >= 1 && m_class <= 8 ? 1 : 0;
  m_bar->m_bFixedFL = m_fixedLevel || m_area || m_line ? 1 : 0;
  m_bar->m_bParametric = zfigIsParametricExBuzai(m_code);
  m_bar->SetRectPtr(&m_barRect);
  m_bar->SetBziCode(m_code);
  m_bar->m_name = m_name;
  m_bar->m_sized = !m_area;
  m_bar->m_twoSizes = !m_round && !m_pipe;
  m_bar->m_pipe = m_pipe;
  m_bar->m_longFlex = m_longFlex;
  m_bar->m_W = m_W;
  m_bar->m_H = m_H;
  m_bar->m_height = int32_t(std::lround(AGB_sCSys.block.fl[0]));
  if (!m_bar->Create(ACD_BZISIZEDSP_TEMPLATE, bwndGetMainFrame())) {
    m_bar->DestroyWindow();
    return 0;
  }
  m_bar->ShowValues();
  m_bar->EnableCtl(IDC_BSB_HEIGHT, true);
  m_bar->EnableCtl(IDC_BSB_SPIN, true);
  m_bar->ShowWindow(SW_SHOWNOACTIVATE);
  BGB_sCSys.cmdBarWord = 1;
  m_bar->SetViewPanel(m_viewPanel && m_viewPanel->HasWindow() ? m_viewPanel : nullptr);
  m_barPick = 0;
  SyncBarIndices();
  return 1;
}

void ACC_CBsubset1::ShowPanels(int cmd) {
  if (m_viewPanel && m_viewPanel->HasWindow()) m_viewPanel->ShowWindow(cmd);
  if (m_bar && m_bar->HasWindow()) {
    m_bar->ShowWindow(cmd);
    if (cmd) m_bar->SyncYoto();
  }
}

void ACC_CBsubset1::DestroyPanels() {
  if (m_viewPanel && m_viewPanel->HasWindow()) m_viewPanel->DestroyWindow();
  if (m_bar && m_bar->HasWindow()) m_bar->DestroyWindow();
}
