// The first live figure of a part code in a drawing, for tests that find what a session made.
#pragma once
#include <string>

#include "figstore.h"
#include "figstore_internal.h"

inline B_FigNode* figureWithCode(BGB_CZum* zum, const std::string& code) {
  for (B_FigNode* n : hs::fig::figures(zum))
    if (hs::fig::data(n)->code == code) return n;
  return nullptr;
}
