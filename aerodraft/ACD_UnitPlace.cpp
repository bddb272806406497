// The members of a placed unit and their usages (see ACD_UnitPlace.h).
#include "ACD_UnitPlace.h"

#include <cstring>
#include <map>
#include <string>

#include "aclb_changebzi.h"
#include "codekit.h"
#include "figstore.h"
#include "zbo_boki.h"
#include "member_replace.h"
#include "zbzi.h"
#include "zfg_chgyoto.h"
#include "zfg_reibai.h"
#include "zfg_sizechg.h"

namespace {

// Carries the usages of a placed unit over to the usage rows of the drawing it is placed in. Each
// member is reduced to a key of equipment, duct flag and usage number; the key finds the target
// row in the caller's map, and its equipment part picks the table that holds the row. Default
// targets are searched by row, name and category in turn. Applying the map changes the usages
// first and then, on request, the pipe and joint kinds.
std::string rowName(const char* name, size_t size) { return std::string(name, strnlen(name, size)); }

}  // namespace

uint32_t acdUnitMemberKey(B_FigNode* member) {
  if (!member || bfigIsAlive(member) != 1) return 0;
  const uint32_t kind = bfigHandleID(member) & 0xFFFF;
  if (kind != FIG_KIND_MEMBER && kind != FIG_KIND_MEMBER_600) return 0;
  tagZ_FigAttrBzi_PDKyotu pd{};
  if (!zfigGetPDKyotu(member, &pd)) return 0;
  // A system class of 2 or more counts as a duct: a FIG_KIND_MEMBER figure of class 2 with
  // pipeKind 7 gives the key of equipment 5, duct 1, usage 7.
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
  // Rejects -1 and rows past the end before the row indexes an array of the table.
  if (!t || row < 0 || row > (duct ? 19 : 59)) return false;
  return duct ? t->ductYoto[row].inUse != 0 : t->pipeYoto[row].inUse != 0;
}

int acdUnitDefaultTarget(const ZGB_CShoki* t, uint32_t key, const ACD_UnitYotoInfo& info) {
  if (!t) return -1;
  const int duct = acdUnitYotoKeyDuct(key);
  const int rows = duct ? 20 : 60;
  // A targetRow of -1, as loaded from the library, fails this test and leads on to the searches.
  if (acdUnitRowInUse(t, duct, info.targetRow)) return info.targetRow;
  auto name = [&](int r) { return duct ? rowName(t->ductYoto[r].name, 21) : rowName(t->pipeYoto[r].name, 21); };
  auto code = [&](int r) { return duct ? int(t->ductYoto[r].code) : int(t->pipeYoto[r].code); };
  // An empty name is not searched for, since it would match the first row in use without a name.
  if (!info.name.IsEmpty())
    for (int r = 0; r < rows; ++r)
      if (acdUnitRowInUse(t, duct, r) && name(r) == info.name.str()) return r;
  // 254 is the category recorded for a usage whose row was not in use, so it tells nothing about a
  // duct.
  if (duct && info.category == 254) return -1;
  for (int r = 0; r < rows; ++r)
    if (acdUnitRowInUse(t, duct, r) && code(r) == info.category) return r;
  return -1;
}

int acmdUnitReplaceKinds(const ZGB_CShoki* table, int row, const std::vector<B_FigNode*>& members) {
  if (!table || row < 0 || row >= 60) return 0;
  const ZGB_CPipeYoto& u = table->pipeYoto[row];
  const std::string pipe(u.pipeFamily, strnlen(u.pipeFamily, 4)), joint(u.jointFamily, strnlen(u.jointFamily, 4));
  // The straights take the row's pipe kind and the joints its joint kind through the host's kind
  // change, which makes each member again and joins it to its neighbours.
  ACLB_CChangeBzi kinds;
  kinds.Add(members, 2, pipe.c_str(), joint.c_str());
  const int changed = kinds.Change(1);
  // The members made again keep the usage they were given.
  if (changed > 0)
    for (B_FigNode* m : members)
      if (bfigIsAlive(m) == 1) zfgBziChgYoto(m, row, nullptr, nullptr, 1);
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
    // Only pipe rows are looked up for kinds, so ducts are not collected. Two pipes for row 2 of
    // equipment 5 and one for row 2 of equipment 6 give two groups.
    if (replaceKinds && !duct) byRow[{acdUnitYotoKeyEquip(key), it->second.targetRow}].push_back(m);
  }
  // Runs after the loop, so every member of a group has its new usage before the kind change makes
  // it again.
  for (const auto& [where, list] : byRow) acmdUnitReplaceKinds(acdUnitTargetTable(zum, where.first), where.second, list);
  return changed;
}
