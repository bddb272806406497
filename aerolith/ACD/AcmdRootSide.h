// The route command's measure of an elbow leg: a trial elbow built into a temporary list on
// standard lines, measured as the creator left them.
#pragma once
#include <cstdint>

#include "AcmdRootContext.h"

#include "AcmdRouteSizeRec.h"
#include "figstore.h"

// A trial 90-degree (form45 0) or 45-degree (form45 1) elbow of the size and run kind between the
// line (-1, 0, 0)-(0, 0, 0) and the line from the origin to (0, 1, 0) or (1, 1, 0); the length of
// the first line (firstLine 1) or of the second (0) as the elbow left them; the largest double
// when the elbow cannot be made. The other words are the callers' (end state, elbow form, joint
// choice and attach selector) and pass through. The trial elbow is built with the caller's
// context (its panel's pipe sizes, its route state).
double acmdRouteSideLength(tagACD_RootContext& ctx, BGB_CSheet* sheet, const tagACD_RouteSize* size, uint8_t runKind,
                           uint8_t form45,
                           int32_t a5, int32_t a6, int32_t endState, uint8_t elbowForm, int32_t jointChoice,
                           uint8_t attachSel, int32_t firstLine);
