// The list-table column widths of the air-conditioning system object, back to their defaults
// when the host restarts.
#include "agb_list.h"
#include "ventui.h"

#include "win32/win32_internal.h"

namespace {

tagAGB_List& stored() {
  static tagAGB_List s;
  return s;
}

const bool kRegistered = [] {
  hs::registerReset([] { stored() = tagAGB_List{}; });
  return true;
}();

}  // namespace

int agbGetListData(tagAGB_List* out) {
  if (!out) return 0;
  *out = stored();
  return 1;
}

int agbSetListData(const tagAGB_List& in) {
  stored() = in;
  return 1;
}

int AGB_CSys::GetListData(tagAGB_List* out) const { return agbGetListData(out); }
int AGB_CSys::SetListData(const tagAGB_List& in) { return agbSetListData(in); }
