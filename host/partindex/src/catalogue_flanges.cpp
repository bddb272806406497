// The joint bytes of the search records (partjoint.h): which parts have flanged ends and what
// kind of flange face they show, so that the member insertion can tell a flanged neighbour from
// a plain one when it finishes the joints of an inserted part.
#include <cstring>
#include <string>
#include "partindex.h"
#include "partjoint.h"

tagZ_BziJointData zbiGetJointData(const tagZ_BziSrchData& rec) {
  tagZ_BziJointData d;
  std::memcpy(&d, reinterpret_cast<const uint8_t*>(&rec) + ZBI_JOINT_OFFSET, sizeof d);
  return d;
}

void zbiSetJointData(tagZ_BziSrchData* rec, const tagZ_BziJointData& data) {
  if (rec) std::memcpy(reinterpret_cast<uint8_t*>(rec) + ZBI_JOINT_OFFSET, &data, sizeof data);
}

namespace hs::parts {

void fillJointBytes(tagZ_BziSrchData* d);

void fillJointBytes(tagZ_BziSrchData* d) {
  if (!d) return;
  const std::string c(d->code, strnlen(d->code, sizeof d->code));
  tagZ_BziJointData j;
  if (c.size() == 10 && c[0] == 'Z') {
    if (c.compare(0, 4, "ZFLG") == 0) {
      // The pair flanges: a plate flange ending in 'W' is welded on (welded neck), the others
      // slip on.
      j.jointClass = BZI_JOINT_FLANGED;
      j.jointStyle = c[9] == 'W' ? BZI_JOINT_STYLE_WELDNECK : BZI_JOINT_STYLE_SLIPON;
    } else if (c[9] == 'F' || c.compare(0, 6, "ZVLVGF") == 0 || c.compare(0, 6, "ZVLVCF") == 0 ||
               c.compare(0, 6, "ZVLVBT") == 0) {
      // Valves, strainers and units with flanged ends: codes ending in 'F' and the flanged
      // gate, check and butterfly valves.
      j.jointClass = BZI_JOINT_FLANGED;
      j.jointStyle = BZI_JOINT_STYLE_SLIPON;
    }
  }
  zbiSetJointData(d, j);
}

}  // namespace hs::parts
