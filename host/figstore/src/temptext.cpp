// Temporary text displays (bdsptemptext.h): a temporary display of no figures that carries its
// texts; the session log names each text with its place and alignment.
#include "bdsptemptext.h"

#include <cstdio>
#include <map>
#include <string>

#include "figstore_internal.h"
#include "temptext_internal.h"
#include "win32/win32_internal.h"

namespace {

std::map<BDP_HTEMP, std::vector<B_CFormString>>& shown() {
  static std::map<BDP_HTEMP, std::vector<B_CFormString>> texts;
  return texts;
}
// A reset of the host removes every temporary display, and their texts with them.
const bool g_reset = (hs::registerReset([] { shown().clear(); }), true);

bool isLive(BDP_HTEMP h) {
  for (const hs::fig::TempDisplay& t : hs::fig::tempDisplays())
    if (t.handle == h) return t.live;
  return false;
}

}  // namespace

BDP_HTEMP bdspTempText(int16_t zid, const BDP_CTempInf* info, const B_CFormString* texts, int count) {
  if (!texts || count <= 0 || !hs::fig::drawingById(zid)) {
    hs::logEvent({"display", 1, "temp texts failed", "", ""});
    return 1;
  }
  B_CListForm none;
  const BDP_HTEMP h = bdspTempFig(zid, info, &none, 0);
  if (h == 1) return 1;
  // The texts of displays deleted since are forgotten.
  for (auto it = shown().begin(); it != shown().end();) it = isLive(it->first) ? std::next(it) : shown().erase(it);
  std::vector<B_CFormString>& list = shown()[h];
  std::string detail = "zid=" + std::to_string(zid);
  for (int i = 0; i < count; ++i) {
    list.push_back(texts[i]);
    char at[96];
    std::snprintf(at, sizeof at, "@(%g,%g)/%u", texts[i].str.x, texts[i].str.y, (texts[i].str.flags >> 16) & 0xFu);
    detail += " " + texts[i].text + at;
  }
  hs::logEvent({"display", int64_t(h), "temp texts", "", detail});
  return h;
}

namespace hs::fig {

std::vector<B_CFormString> tempTexts(BDP_HTEMP handle) {
  auto it = shown().find(handle);
  return it != shown().end() && isLive(handle) ? it->second : std::vector<B_CFormString>{};
}

std::vector<B_CFormString> liveTempTexts() {
  std::vector<B_CFormString> out;
  for (const TempDisplay& t : tempDisplays())
    if (t.live)
      for (const B_CFormString& s : tempTexts(t.handle)) out.push_back(s);
  return out;
}

}  // namespace hs::fig
