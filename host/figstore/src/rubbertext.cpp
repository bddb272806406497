// The texts of the rubber band (brubbertext.h).
#include "brubbertext.h"
#include <string>
#include "bform.h"
#include "figstore_internal.h"
#include "win32/win32_internal.h"

namespace hs::fig {
// The list is made on the first call and shared by reference, so changes are seen by all callers.
std::vector<B_CFormString>& lastRubberTexts() {
  static std::vector<B_CFormString> texts;
  return texts;
}
}  // namespace hs::fig

int brubberDrawText(int16_t zid, const B_CListForm* list, const B_CFormString* texts, int count) {
  // If the band itself is not drawn, no text is recorded or logged. Null texts still count as
  // success, and new texts are added after those already listed.
  if (!brubberDraw(zid, list, 0, 0)) return 0;
  auto& shown = hs::fig::lastRubberTexts();
  std::string detail = "zid=" + std::to_string(zid);
  for (int i = 0; texts && i < count; ++i) {
    shown.push_back(texts[i]);
    detail += " " + texts[i].text;
  }
  hs::logEvent({"display", int64_t(count), "rubber band texts", "", detail});
  return 1;
}
