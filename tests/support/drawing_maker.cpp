// The drawings a test makes, saves and opens (drawing_maker.h).
#include "drawing_maker.h"

#include "figstore_internal.h"

namespace hs::test {

// Hands each call to the figure store with its arguments unchanged and returns the store's own
// result, pointers included. Saving and opening take no drawing pointer, because both work on
// whichever drawing is current at that moment.
BGB_CZum* newDrawing() { return hs::fig::newDrawing(); }
BGB_CZum* addDrawing() { return hs::fig::addDrawing(); }
void closeDrawing(BGB_CZum* zum) { hs::fig::closeDrawing(zum); }
BGB_CSheet* addSheet(BGB_CZum* zum, const std::string& name) { return hs::fig::addSheet(zum, name); }
std::vector<BGB_CSheet*> sheetsOf(BGB_CZum* zum) { return hs::fig::sheets(zum); }
bool saveDrawing(const std::string& path, std::string* error) { return hs::fig::saveDrawing(path, error); }
bool openDrawing(const std::string& path, std::string* error) { return hs::fig::openDrawing(path, error); }

}  // namespace hs::test
