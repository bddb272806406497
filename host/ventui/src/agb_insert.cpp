// The insert settings and listed parts kept per product (see agb_insert.h), back to none when
// the host restarts.
#include "agb_insert.h"
#include "ventui.h"

#include "win32/win32_internal.h"

namespace {
struct ProductSet {
  tagAGB_Insert settings;
  std::vector<CString> listed;
  CString regText;
};
ProductSet& setOf(int product) {
  static ProductSet air, san;
  return product == 6 ? san : air;
}

// A restarted host keeps no settings and no listed parts.
const bool kRegistered = [] {
  hs::registerReset([] {
    for (int p : {5, 6}) setOf(p) = ProductSet{};
  });
  return true;
}();
}  // namespace

tagAGB_Insert agbGetInsertData(int product) { return setOf(product).settings; }
void agbSetInsertData(int product, const tagAGB_Insert& settings) { setOf(product).settings = settings; }
std::vector<CString>& agbInsertListedParts(int product) { return setOf(product).listed; }
CString& agbInsertRegText(int product) { return setOf(product).regText; }

void AGB_CSys::GetInsertAirData(tagAGB_Insert* out) const {
  if (out) *out = agbGetInsertData(5);
}

void AGB_CSys::SetInsertAirData(const tagAGB_Insert& in) { agbSetInsertData(5, in); }

void AGB_CSys::GetInsertSanData(tagAGB_Insert* out) const {
  if (out) *out = agbGetInsertData(6);
}

void AGB_CSys::SetInsertSanData(const tagAGB_Insert& in) { agbSetInsertData(6, in); }
