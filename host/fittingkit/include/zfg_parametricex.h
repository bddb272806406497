// Whether a part is a parametric member: one drawn along a path of vertices that its placement
// gives (flexible ducts, flexible and sheath pipes), whose vertices the parametric move changes
// (zfg_parametric.h). Its usage and pop-in are its path's, not the size bar's.
#pragma once

#include "partindex.h"
#include "zba_xbziparm.h"

// 1 for the code of a parametric member, else 0 (also for a code the part tables do not hold).
inline int zfigIsParametricExBuzai(const char* code) {
  if (!code || !*code) return 0;
  Z_CBziSrch srch;
  if (!srch.GetBziSrchData(code)) return 0;
  const ZbaComn cls(code, 1);
  return cls.bSetugo2 && (srch.Data().flags & (BZI_FLAG_ROUND | BZI_FLAG_PIPE)) ? 1 : 0;
}
