// The insert settings and listed parts kept per product (see agb_insert.h).
#include "agb_insert.h"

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
}  // namespace

tagAGB_Insert agbGetInsertData(int product) { return setOf(product).settings; }
void agbSetInsertData(int product, const tagAGB_Insert& settings) { setOf(product).settings = settings; }
std::vector<CString>& agbInsertListedParts(int product) { return setOf(product).listed; }
CString& agbInsertRegText(int product) { return setOf(product).regText; }
void agbInsertReset() {
  for (int p : {5, 6}) setOf(p) = ProductSet{};
}
