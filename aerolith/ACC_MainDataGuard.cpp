// The main-data guard with its connection-scope bracket.
#include "ACC_MainDataGuard.h"
#include "ACC_SourceInfo.h"
#include "datagate.h"

// Brackets a drawing change: main data is entered before a connection scope may open, and the
// destructor closes them in reverse order.
ACMD_SOURCE_INFO(".\\ACC_MainDataGuard.cpp");

ACC_CMainDataGuard::ACC_CMainDataGuard(int32_t reserved, int32_t begin) : m_reserved(reserved), m_opened(0) {
  bbthEnterMainData();
  if (!bfigIsConnectBegin() && begin == 1) {
    m_connect.Begin();
    m_opened = 1;
  }
}

ACC_CMainDataGuard::~ACC_CMainDataGuard() {
  if (m_opened) m_connect.End();
  bbthLeaveMainData();
}
