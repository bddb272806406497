// What the route panel calls outside itself: the route steps' re-layout entry and drawing test
// (acmdRouteIsDrawing, from the route driver), the host's plan kind, focus and keyed messages,
// and the number tests the panel applies to typed texts.
#pragma once
#include <cstdint>

#include "AcmdRootDrv.h"
#include "figstore.h"
#include "geomkit.h"

// Re-lays the run for a panel change (type 5 a level step, 6 a typed transition); -1 when no
// junction is pending. With fromConnStep 1 it re-lays the member-connection step's pair instead
// (-1 unless both of its members are given). Defined with the re-layout (Acmdrolb_RelayoutRun).
int acmdRouteRelayoutFromPanel(BGB_CZum* drawing, int32_t type, int32_t value, uint8_t fromConnStep);

// The plan kind of a drawing (2 = section view), from its view record.
int acdRouteKindOfPlan(BGB_CZum* zum);
// Gives the keyboard focus back to the host's view window, or to the main window.
void acdRouteFocusView();
// Shows a keyed host message (kind 4) as a message box.
void acdRouteShowMessage(uint32_t code);
// The host's test of a number text: an optional sign, digits with at most one decimal point.
bool acdRouteIsNumberText(const char* text);
