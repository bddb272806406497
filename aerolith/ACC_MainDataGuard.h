// The scope every change of the drawing runs in: the host's main data is entered for the
// guard's life, and a connection scope is opened when none is open yet and the caller asks
// for one; only the guard that opened it closes it.
#pragma once
#include <cstdint>
#include "figstore.h"

class ACC_CMainDataGuard {
 public:
  ACC_CMainDataGuard(int32_t reserved, int32_t begin);
  ~ACC_CMainDataGuard();
  ACC_CMainDataGuard(const ACC_CMainDataGuard&) = delete;
  ACC_CMainDataGuard& operator=(const ACC_CMainDataGuard&) = delete;

  bool OpenedConnectScope() const { return m_opened != 0; }

 private:
  int32_t m_reserved;
  int32_t m_opened;
  BFG_CConnectMng m_connect;
};
