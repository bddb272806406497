// The panels of the member placement: the member view panel of a member drawn in several views,
// the size bar's level index as the picks go on, its height written into the level table, and
// the alignment of a rectangular part.
#include <algorithm>

#include "ACC_Bsubset1.h"
#include "ACC_RecInit.h"
#include "ACD_BziSizeDsp.h"
#include "ACD_Bzi_Denpyo.h"
#include "framekit.h"
#include "zfg_bziview.h"
#include "ventui.h"

void ACC_CBsubset1::SyncBarIndices() {
  if (!m_bar || !m_bar->HasWindow()) return;
  m_bar->m_fixedFL = m_area || m_line;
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
  if (!zfigBziHasViews(m_code)) {
    DestroyPanels();
    return 1;
  }
  if (m_viewPanel && m_viewPanel->HasWindow()) return 1;
  if (!m_viewPanel) m_viewPanel = new ACD_Bzi_Denpyo();
  m_viewPanel->SetCode(m_code);
  m_viewPanel->SetRectPtr(&m_viewRect);
  if (!m_viewPanel->Create(ACD_BZI_DENPYO_TEMPLATE, bwndGetMainFrame())) {
    DestroyPanels();
    return 0;
  }
  m_viewPanel->ShowWindow(SW_SHOWNOACTIVATE);
  return 1;
}

void ACC_CBsubset1::ShowPanels(int cmd) {
  if (m_viewPanel && m_viewPanel->HasWindow()) m_viewPanel->ShowWindow(cmd);
}

void ACC_CBsubset1::DestroyPanels() {
  if (!m_viewPanel) return;
  m_viewPanel->DestroyWindow();
  delete m_viewPanel;
  m_viewPanel = nullptr;
}
