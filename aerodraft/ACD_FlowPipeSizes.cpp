// The nominal sizes a pipe member's kind offers, from the standard-length master.
#include <cstdlib>
#include <string>
#include <vector>
#include "ACC_DraftFigNode.h"
#include "ACD_FlowSizeTable.h"
#include "ACD_ROT1_Kmt.h"
#include "bziattr.h"
#include "codekit.h"
#include "framekit.h"
#include "member_msgs.h"
#include "zfg_sizechg.h"

namespace {
// A size the pipe kinds list but a size change never offers.
constexpr int kNeverOffered = 175;
}  // namespace

// Looks up the nominal sizes for a pipe in two steps: the member's route attribute gives its
// usage, and the drawing's settings give the joint family of that usage, by which the
// standard-length master is read. Sizes are appended, so earlier entries of the list stay; when a
// step fails nothing is added.
void GetPipeSizeList(B_FigNode* member, CArray<int>* sizes) {
  if (!member || !sizes || bobjSend(member, ZFG_MSG_IS_PIPE, nullptr) == 0) return;
  ZFG_BziAttrQuery query;
  query.code = int16_t(BZA_ROUTE);
  int16_t usage = -1;
  if (bobjSend(member, ZFG_MSG_ATTR_QUERY, &query) == 0 && query.count > 0 && query.data &&
      query.dataBytes >= sizeof(ZBA_Route))
    usage = static_cast<const ZBA_Route*>(query.data)->usage;
  // The query is freed on success and failure alike, before the returns below; usage is already
  // copied out of its data.
  zfigBziAttrQueryFree(&query);
  ZGB_CShoki* shoki = ZGB_sCSys.GetShoki(acdFigNodeZum(member));
  if (!shoki || usage < 0 || usage >= ZGB_PIPE_YOTO_COUNT) return;

  // The fifth byte stays 0 and ends the four copied characters as a string.
  char family[5] = {0, 0, 0, 0, 0};
  for (int i = 0; i < 4; ++i) family[i] = shoki->pipeYoto[usage].jointFamily[i];
  std::string path = BGB_sCSys.pathData.GetDir_CommonData_CurrentEquip();
  path += ACD_KMT_FOLDER;
  path += ACD_KMT_TEIJAK_NAME;
  std::vector<int16_t> found;
  if (acdReadStdLengthSizes(path, family, found) != AcdStdLenRead::Found) return;
  for (int16_t size : found)
    if (size != kNeverOffered) sizes->Add(size);
}
