// Link and annotation check of a changed member (see aclLinkChknBziBokiDraw.h).
#include "aclLinkChknBziBokiDraw.h"
#include <string>
#include "figstore.h"
#include "win32/win32.h"
#include "win32/win32_internal.h"

int aclLinkChknBziBokiDraw(B_FigNode* member, int show, void* data, int mode) {
  if (!member || !bfigIsAlive(member)) return 0;
  hs::Event e;
  e.kind = "note";
  e.code = member->id;
  e.text = "aclLinkChknBziBokiDraw";
  e.detail = "show " + std::to_string(show) + " mode " + std::to_string(mode) + (data ? " data" : "");
  hs::logEvent(std::move(e));
  return 1;
}
