// Support creator: one support part under a rectangular duct, a round duct or a pipe run. It
// always creates the part, without the joint-family scope.
#include "AcmdRolb2.h"
#include "AcmdRolb2_Frame.h"
#include "figstore.h"
#include "AcmdRunKind.h"

int acmdRouteMakeSupportSet(tagACD_SupportArgs a) {
  ACD_CRouteFitFrame f;
  if (!f.Init(a.sheet, ACD_RUN_RECT, 1, 0)) return 0;
  f.Usage(a.sysKind, a.usage);
  f.attr.flag14 = 0;
  f.attr.flag15 = 0;
  f.attr.levelRef = 0;
  f.attr.flag466 = 1;
  f.attr.flag465 = 1;
  f.attr.refrSingle = 0;
  f.rec.flag552 = 0;
  f.rec.flag553 = 0;
  f.rec.drawStyle = 1;
  f.rec.segCount = 3;
  switch (a.kind) {
    case 0:
      f.SetCode("DSNTD01SED");
      f.rec.segCount = 4;
      for (int k = 0; k < 4; ++k) f.SetPair(k, a.size);
      break;
    case 1:
      f.SetCode("DSNTD01SEC");
      for (auto& d : f.attr.dia) d = static_cast<uint16_t>(a.size.size1);
      break;
    case 2:
    case 3:
      f.SetCode("ZPMPT01SEP");
      for (int k = 0; k < 4; ++k) f.attr.pipe[k] = static_cast<uint16_t>(a.size.size1);
      break;
    default: break;   // no part code: the host refuses the record
  }
  f.rec.start = a.pts[0];
  for (int k = 1; k < 4; ++k) f.rec.pts[k - 1] = a.pts[k];
  if (a.kind == 0) f.rec.pts[3] = a.pts[1].Add(a.offset);
  B_FigNode* node = f.Create(nullptr);
  if (!node) return 0;
  ACD_CRouteFitFrame::Join(node);
  return 1;
}
