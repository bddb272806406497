// The error base of the member edit command and the geometric helpers of its insertion step.
#include "AcmdBEdit01.h"

#include "ACMDSRCH.h"
#include "AcmdDriver.h"

// The error base of the member edit command: the driver and both steps report with it.
LDE_CSourceInfo acmdBEditSourceInfo(".\\ACD\\AcmdBEdit01");
[[maybe_unused]] static const bool acmdBEditSourceSet = acmdSetStepSource(acmdSteps_bedit, &acmdBEditSourceInfo);

double acdSegDot(const tagRVCT3& a, const tagRVCT3& b) {
  return (a.e.x - a.s.x) * (b.e.x - b.s.x) + (a.e.y - a.s.y) * (b.e.y - b.s.y);
}
