// The creation record of a part made by code, as the sleeve and steel commands start it: the
// record and its drawing-attribute record initialised, the current air-conditioning settings in
// the attribute record and the code at the record's start. The callers then write the points,
// the drawing and the sizes their part takes.
#pragma once
#include "ACC_RecInit.h"
#include "AcmdRootSvc.h"
#include "bzicreate.h"
#include "codekit.h"

inline void acdPartRecordInit(tagACD_BziCreateParm* rec, tagACD_BziAttrRec* attr, const char* code) {
  accInitSettingsParm(rec);
  accBziAttrRecInit(attr);
  acmdCopySettingsInto(attr);
  lstrCopyField(rec->code, code, sizeof(rec->code) - 1);
}
