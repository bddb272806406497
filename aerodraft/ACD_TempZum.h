// A holder of a target sheet for a batch of figure copies: the sheet, the colours the copies
// take and, when one was opened for it, a work drawing. When the holder goes it deletes the
// sheet it owns (not one attached to it) and closes the drawing it opened.
#pragma once
#include <cstdint>
#include "mfc/afxstr.h"

struct BGB_CSheet;

struct ACD_CTempZum {
  CString name;
  int16_t tag = 0;
  uint16_t drawingId = 0;       // work drawing opened for the holder, 0 none
  BGB_CSheet* sheet = nullptr;
  uint32_t penColor = 0;        // colour of painted figures
  uint32_t lineColor = 0;       // line colour of copied figures
  int32_t colorsSet = 0;
  int32_t needsDrawing = 0;     // 1: usable only with an open drawing
  int32_t ownsSheet = 1;
  int32_t mode = 0;             // 0: copies take lineColor; else they keep their own

  ACD_CTempZum() = default;
  ~ACD_CTempZum();
  ACD_CTempZum(const ACD_CTempZum&) = delete;
  ACD_CTempZum& operator=(const ACD_CTempZum&) = delete;

  void AttachSheet(BGB_CSheet* target) {
    sheet = target;
    ownsSheet = 0;
  }
  void SetMode(int32_t m) { mode = m; }
  void SetColors(uint32_t pen, uint32_t line) {
    penColor = pen;
    lineColor = line;
    colorsSet = 1;
  }
  int Ready() const { return colorsSet == 1 && sheet && (needsDrawing == 0 || drawingId != 0) ? 1 : 0; }
};
