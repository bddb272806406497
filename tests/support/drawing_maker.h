// What a plug-in test does to the drawings that no command does for it: a fresh drawing, a
// further (work) drawing or sheet, and the drawing saved to or opened from a file, without the
// figure store's internals. What the drawing then holds is read through drawing_view.h.
#pragma once
#include <string>
#include <vector>

#include "figstore.h"

namespace hs::test {

BGB_CZum* newDrawing();                                   // the current drawing replaced by an empty one
BGB_CZum* addDrawing();                                   // a further drawing with the next window id
void closeDrawing(BGB_CZum* zum);                          // a drawing that is not the current one
BGB_CSheet* addSheet(BGB_CZum* zum, const std::string& name);
std::vector<BGB_CSheet*> sheetsOf(BGB_CZum* zum);         // in the drawing's order, the base sheet first
bool saveDrawing(const std::string& path, std::string* error);   // the current drawing
bool openDrawing(const std::string& path, std::string* error);   // becomes the current drawing

}  // namespace hs::test
