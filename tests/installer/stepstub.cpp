// Stand-ins for the steps that the silent installation runs by name: each answers the result
// that the installation's property "StubResult_<step>" holds (0 when unset).
#include <string>
#include "msi/msi.h"

namespace {
UINT answer(MSIHANDLE install, const char16_t* step) {
  std::u16string name = std::u16string(u"StubResult_") + step;
  char16_t buf[32] = {};
  DWORD n = 32;
  if (MsiGetPropertyW(install, name.c_str(), buf, &n) != ERROR_SUCCESS || !buf[0]) return 0;
  UINT v = 0;
  for (const char16_t* p = buf; *p >= u'0' && *p <= u'9'; ++p) v = v * 10 + UINT(*p - u'0');
  return v;
}
}  // namespace

#define STEP(name) \
  extern "C" __attribute__((visibility("default"))) UINT Stub_##name(MSIHANDLE h) { return answer(h, u## #name); }
STEP(GetInstallInfoData)
STEP(CreateVerShiftFile)
STEP(Upkeeper_Backup)
