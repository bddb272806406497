// The replacement request of a member's part (see member_replace.h).
#include "member_replace.h"

#include <cmath>
#include <cstring>
#include <string>

#include "forms.h"
#include "partengine_internal.h"
#include "partindex.h"
#include "zfg_reibai.h"
#include "zfg_sizechg.h"

namespace hs::fit {

bool replaceInput(const PartState& st, const tagZFG_BziRegenParm& rq, PartInput* in) {
  if (rq.kind != ZFG_REGEN_REPLACE || !rq.convert || !rq.convert->code[0]) return false;
  std::string code(rq.convert->code, strnlen(rq.convert->code, sizeof rq.convert->code));
  for (char& c : code) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
  if (Z_CBziSrch s; !s.GetBziSrchData(code.c_str())) return false;
  *in = st.in;
  // A damper's handle as the request gives it; the same code without one keeps its own.
  if (rq.convert->handle > 0 && std::isfinite(rq.convert->handle)) in->handle = rq.convert->handle;
  else if (code != st.in.code) in->handle = 0;
  in->code = code;
  // A request that names points makes the new part on them (a straight: its start, its end and
  // the orientation point), with the request's rectangular sizes where it gives them.
  if (const B_CFormVctPt* pts = rq.convert->points; pts && pts->GetNum() >= 2) {
    in->pts = pts->Points();
    in->segCount = static_cast<int>(in->pts.size()) - 2;
    for (int k = 0; k < 4; ++k) {
      const int16_t a = rq.convert->sizes[2 * k], b = rq.convert->sizes[2 * k + 1];
      if (a > 0 && b > 0) in->wh[k][0] = static_cast<uint16_t>(a), in->wh[k][1] = static_cast<uint16_t>(b);
    }
    in->turned = 0;
  }
  return true;
}

}  // namespace hs::fit
