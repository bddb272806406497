// The members of a placed unit and their usages (see ACD_UnitPlace.h).
#include "ACD_UnitPlace.h"

#include <cstring>
#include <map>
#include <string>

#include "codekit.h"
#include "figstore.h"
#include "zbo_boki.h"
#include "member_replace.h"
#include "zbzi.h"
#include "zfg_chgyoto.h"
#include "zfg_reibai.h"
#include "zfg_sizechg.h"

namespace {

std::string rowName(const char* name, size_t size) { return std::string(name, strnlen(name, size)); }

}  // namespace

uint32_t acdUnitMemberKey(B_FigNode* member) {
  if (!member || bfigIsAlive(member) != 1) return 0;
  const uint32_t kind = bfigHandleID(member) & 0xFFFF;
  if (kind != FIG_KIND_MEMBER && kind != FIG_KIND_MEMBER_600) return 0;
  tagZ_FigAttrBzi_PDKyotu pd{};
  if (!zfigGetPDKyotu(member, &pd)) return 0;
  return acdUnitYotoKey(kind == FIG_KIND_MEMBER ? 5 : 6, pd.sysClass >= 2 ? 1 : 0, uint16_t(pd.pipeKind));
}

std::vector<B_FigNode*> acdUnitUsageMembers(const std::vector<B_FigNode*>& figures) {
  std::vector<B_FigNode*> out;
  for (B_FigNode* f : figures)
    if (acdUnitMemberKey(f) != 0) out.push_back(f);
  return out;
}

ZGB_CShoki* acdUnitTargetTable(BGB_CZum* zum, int equip) {
  if (!zum) return nullptr;
  return ZGB_sCSys.GetShokiFigEqup(equip == 6 ? FIG_KIND_MEMBER_600 : FIG_KIND_MEMBER, zum);
}

bool acdUnitRowInUse(const ZGB_CShoki* t, int duct, int row) {
  if (!t || row < 0 || row > (duct ? 19 : 59)) return false;
  return duct ? t->ductYoto[row].inUse != 0 : t->pipeYoto[row].inUse != 0;
}

int acdUnitDefaultTarget(const ZGB_CShoki* t, uint32_t key, const ACD_UnitYotoInfo& info) {
  if (!t) return -1;
  const int duct = acdUnitYotoKeyDuct(key);
  const int rows = duct ? 20 : 60;
  if (acdUnitRowInUse(t, duct, info.targetRow)) return info.targetRow;
  auto name = [&](int r) { return duct ? rowName(t->ductYoto[r].name, 21) : rowName(t->pipeYoto[r].name, 21); };
  auto code = [&](int r) { return duct ? int(t->ductYoto[r].code) : int(t->pipeYoto[r].code); };
  if (!info.name.IsEmpty())
    for (int r = 0; r < rows; ++r)
      if (acdUnitRowInUse(t, duct, r) && name(r) == info.name.str()) return r;
  if (duct && info.category == 254) return -1;
  for (int r = 0; r < rows; ++r)
    if (acdUnitRowInUse(t, duct, r) && code(r) == info.category) return r;
  return -1;
}

int acmdUnitReplaceKinds(const ZGB_CShoki* table, int row, const std::vector<B_FigNode*>& members) {
  if (!table || row < 0 || row >= 60) return 0;
  const ZGB_CPipeYoto& u = table->pipeYoto[row];
  const std::string pipe(u.pipeFamily, strnlen(u.pipeFamily, 4)), joint(u.jointFamily, strnlen(u.jointFamily, 4));
  int changed = 0;
  for (B_FigNode* m : members) {
    if (bfigIsAlive(m) != 1 || !m->data) continue;
    // A straight pipe takes the row's pipe kind, a joint its joint kind; a code the part tables do
    // not hold leaves the member as it is.
    char buf[16] = {0};
    if (!Z_CBzi(m, 1).GetBuzaiCode(buf)) continue;
    const std::string code = buf;
    std::string next;
    if (code.compare(0, 4, "PIPE") == 0 && pipe.size() == 4) next = "PIPE" + pipe;
    else if (code.size() > 4 && code[0] == 'J' && joint.size() == 4) next = joint + code.substr(4);
    if (next.empty() || next == code || next.size() > 12) continue;
    tagACD_SlatConvertParm conv{};
    std::memcpy(conv.code, next.data(), next.size());
    tagZFG_BziRegenParm rq{};
    rq.kind = ZFG_REGEN_REPLACE;
    rq.convert = &conv;
    rq.zum = bfigGetNodeZum(m);
    if (bobjSend(m, ZFG_MSG_REBUILD, &rq) != 0) continue;
    // The member made again keeps the usage it was given.
    zfgBziChgYoto(m, row, nullptr, nullptr, 1);
    ++changed;
  }
  return changed;
}

int acdUnitApplyUsages(BGB_CZum* zum, const ACD_UnitYotoMap& map, const std::vector<B_FigNode*>& members, int replaceKinds) {
  int changed = 0;
  // The pipe members changed, by equipment and target row, for the kinds of their new usage.
  std::map<std::pair<int, int>, std::vector<B_FigNode*>> byRow;
  for (B_FigNode* m : members) {
    const uint32_t key = acdUnitMemberKey(m);
    auto it = map.find(key);
    if (!key || it == map.end() || it->second.targetRow < 0) continue;
    const int duct = acdUnitYotoKeyDuct(key);
    if (!acdUnitRowInUse(acdUnitTargetTable(zum, acdUnitYotoKeyEquip(key)), duct, it->second.targetRow)) continue;
    if (!zfgBziChgYoto(m, it->second.targetRow, nullptr, nullptr, 1)) continue;
    ++changed;
    if (replaceKinds && !duct) byRow[{acdUnitYotoKeyEquip(key), it->second.targetRow}].push_back(m);
  }
  for (const auto& [where, list] : byRow) acmdUnitReplaceKinds(acdUnitTargetTable(zum, where.first), where.second, list);
  return changed;
}
