// A drawing's view display-mode flags and its paper kind.
//
// The view's flag byte holds display-mode bits the plug-ins switch while they work (bit 0x10 is
// switched off while a curve is drawn); a new drawing's view has none set, and the flags live
// as long as the drawing is open (they are not kept in its file). The paper kind (1 to 4) is
// kept with the drawing and saved in its file; 0 is a drawing whose paper kind was never set.
#pragma once
#include <cstdint>

struct BGB_CZum;

enum : uint8_t { BGB_VIEW_MODE_10 = 0x10 };

// The view's display-mode flag byte (0 for a missing drawing).
uint8_t bgbViewModeFlags(const BGB_CZum* zum);
// Makes the byte the view's display-mode flags; a missing drawing changes nothing.
void bgbViewSetModeFlags(BGB_CZum* zum, uint8_t flags);

// The drawing's paper kind: 1 to 4, 0 when never set (or for a missing drawing).
uint8_t bgbPaperKind(const BGB_CZum* zum);
// Sets the paper kind: 1 for a kind of 1 to 4 (the drawing is marked changed), 0 for any other
// kind or a missing drawing (nothing changes).
int bgbSetPaperKind(BGB_CZum* zum, int kind);
