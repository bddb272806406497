// The library throws its exceptions by pointer; a test that expects one frees it.
#pragma once
#include "mfc/afx.h"

template <class E, class F>
bool throwsByPointer(F f) {
  try {
    f();
  } catch (E* e) {
    e->Delete();
    return true;
  }
  return false;
}
