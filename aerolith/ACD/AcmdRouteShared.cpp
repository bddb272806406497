// The family rule of the fitting permissions and the removal of a preview figure that the route
// command's steps share.
#include "AcmdRouteShared.h"

#include <strings.h>

#include "codekit.h"
#include "figstore.h"

// Sets every permission to 1 before looking at the usage row, so null settings or a usage outside
// 0 to 59 leave all allowed.
void acmdRouteFamilyPermits(const ZGB_CShoki* shoki, int16_t usage, tagACD_RootMember* const* ends, int count) {
  for (int m = 0; m < count; ++m)
    for (int32_t& f : ends[m]->permit) f = 1;
  if (!shoki || usage < 0 || usage >= 60) return;
  const ZGB_CPipeYoto& row = shoki->pipeYoto[usage];
  const bool pfre = strncasecmp(row.pipeFamily, "PFRE", 4) == 0;
  const bool pstp = strncasecmp(row.pipeFamily, "PSTP", 4) == 0;
  if (!pfre && !pstp) return;
  const bool joint = strncasecmp(row.jointFamily, "JSAS", 4) == 0 || strncasecmp(row.jointFamily, "JTNY", 4) == 0 ||
                     strncasecmp(row.jointFamily, "JMRJ", 4) == 0;
  // PSTP with a JSAS joint loses 3 and 7; PFRE with an unlisted joint loses 0, 1 and 3.
  for (int m = 0; m < count; ++m) {
    int32_t* f = ends[m]->permit;
    if (pfre) f[0] = f[1] = 0;
    f[3] = 0;
    if (joint) f[7] = 0;
  }
}

// The handle ends at 0 even from 1, so a repeated call deletes nothing.
void acmdDropTempDisplay(intptr_t* handle) {
  if (*handle != 0 && *handle != 1) {
    BDP_HTEMP h = static_cast<BDP_HTEMP>(*handle);
    bdspTempDel(&h);
  }
  *handle = 0;
}
