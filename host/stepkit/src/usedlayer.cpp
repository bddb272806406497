// The layers a drawing's figures lie on (see bclb_usedlayer.h).
#include "bclb_usedlayer.h"

#include "figstore.h"

int bclbResearchUsedLayer(BGB_CZum* zum, std::set<int32_t>* used, bool topOnly) {
  if (!zum || !used) return 0;
  const size_t before = used->size();
  auto add = [&](B_FigNode* f) {
    int32_t number = -1;
    if (bfigIsAlive(f) != 1) return;
    bobjSend(f, FIG_MSG_GET_LAYER, &number);
    if (number >= 0) used->insert(number);
  };
  if (topOnly) {
    BFG_CWalkTop top(zum);
    for (B_FigNode* f = top.Current(); f; f = top.Next()) add(f);
  } else {
    BFG_CWalkNode walk(zum, 16);
    for (B_FigNode* f = walk.Next(); f; f = walk.Next()) add(f);
  }
  return int(used->size() - before);
}
