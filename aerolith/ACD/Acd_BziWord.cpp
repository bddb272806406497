// The base word of a part object (see Acd_BziWord.h).
#include "Acd_BziWord.h"

#include "partindex.h"
#include "zbzi.h"

uint16_t acdBziBaseWord(const Z_CBziComn& part) {
  char code[16] = {};
  if (!part.GetNode() || part.GetBuzaiCode(code) != 1) return 0xFFFF;
  Z_CBziSrch srch;
  return srch.GetBziSrchData(code) ? srch.Data().subId : 0xFFFF;
}
