// Save and open of a drawing file.
#include "store.h"

namespace hs::fig {
namespace {
int s_saveFault = -1;
}
void setSaveFaultAfter(int rows) { s_saveFault = rows; }
bool saveDrawing(const std::string&, std::string* error) {
  if (error) *error = "saving is not available yet";
  return false;
}
bool openDrawing(const std::string&, std::string* error) {
  if (error) *error = "opening is not available yet";
  return false;
}
std::string drawingJson() { return "{}"; }
std::string drawingSvg() { return "<svg xmlns=\"http://www.w3.org/2000/svg\"/>"; }
}  // namespace hs::fig
