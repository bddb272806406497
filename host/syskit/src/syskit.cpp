// The host's shared system settings and the 3-D view request record; both return to their
// fresh state when the host is reset.
#include "syskit.h"
#include "win32/win32.h"
#include "win32/win32_internal.h"

CGB_CSys CGB_sCSys;
CCD_CThreeDGbl CCD_sCThreeDGbl;

namespace {

struct SysState {
  int machineRoom = 0;
  std::string interfereKind;
};

SysState& state() {
  static SysState s;
  return s;
}

const bool kRegistered = [] {
  hs::registerReset([] {
    state() = SysState{};
    CCD_sCThreeDGbl.Clear();
  });
  return true;
}();

}  // namespace

int CGB_CSys::GetKikaishitsuOption() { return state().machineRoom; }
void CGB_CSys::SetKikaishitsuOption(int on) { state().machineRoom = on ? 1 : 0; }

const char* CGB_CSys::GetInterfereKind() { return state().interfereKind.c_str(); }
void CGB_CSys::SetInterfereKind(const char* flags) { state().interfereKind = flags ? flags : ""; }
