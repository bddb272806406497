// The pipe and joint kind change of ventlib (see aclb_changebzi.h).
#include "aclb_changebzi.h"

#include <cstring>

#include "figstore.h"
#include "member_replace.h"
#include "partengine.h"
#include "partindex.h"
#include "zfg_reibai.h"
#include "zfg_sizechg.h"

namespace {

std::string codeOf(B_FigNode* n) {
  char c[16] = {};
  if (zfigBziGetBziCode(n, c) != 1) return {};
  return std::string(c, strnlen(c, sizeof c));
}

// The code a member takes with the kinds given, empty when it takes none.
std::string newCode(const std::string& code, const std::string& pipe, const std::string& joint) {
  if (code.size() == 8 && code.compare(0, 4, "PIPE") == 0 && pipe.size() == 4) return "PIPE" + pipe;
  // Fittings of the joint families (not the refrigerant family) take the joint kind.
  if (code.size() == 10 && code[0] == 'J' && code.compare(0, 4, "JREI") != 0 && joint.size() == 4)
    return joint + code.substr(4);
  return {};
}

}  // namespace

int ACLB_CChangeBzi::Add(const std::vector<B_FigNode*>& members, int mode, const char* pipeCode, const char* jointCode) {
  if (mode != 2) return 0;
  const std::string pipe = pipeCode ? std::string(pipeCode, strnlen(pipeCode, 4)) : std::string();
  const std::string joint = jointCode ? std::string(jointCode, strnlen(jointCode, 4)) : std::string();
  for (B_FigNode* n : members) m_entries.push_back({n, pipe, joint});
  return 1;
}

int ACLB_CChangeBzi::Change(int) {
  int changed = 0;
  for (const Entry& e : m_entries) {
    if (!e.node || bfigIsAlive(e.node) != 1) continue;
    const std::string code = codeOf(e.node);
    const std::string to = newCode(code, e.pipe, e.joint);
    if (to.empty() || to == code) continue;
    if (Z_CBziSrch s; !s.GetBziSrchData(to.c_str())) continue;
    tagACD_SlatConvertParm conv{};
    std::memcpy(conv.code, to.data(), to.size());
    tagZFG_BziRegenParm rq{};
    rq.kind = ZFG_REGEN_REPLACE;
    rq.convert = &conv;
    if (bobjSend(e.node, ZFG_MSG_REBUILD, &rq) != 0) continue;
    // The member made again is joined where its ends meet its neighbours.
    zfigSetBziSetugoInfo(e.node, 0, 0, nullptr, nullptr);
    ++changed;
  }
  m_entries.clear();
  return changed;
}
