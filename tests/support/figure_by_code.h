// The first live figure of a part code in a drawing, for tests that find what a session made.
#pragma once
#include <string>

#include "drawing_view.h"

inline B_FigNode* figureWithCode(BGB_CZum* zum, const std::string& code) {
  return hs::test::figureWithCode(code, zum);
}
