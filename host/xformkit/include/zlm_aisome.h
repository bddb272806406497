// xformkit's isometric projection. A model point is taken about a base point: scaled by the X, Y
// and Z scales, then drawn on the sheet with the model's x axis rising to the right at the right
// angle, its y axis rising to the left at the left angle and its height straight up; the base
// point stays where it is. Angles in degrees.
#pragma once
#include "geomtypes.h"

// The drawn point of p (its z is 0); 1 done, 0 for an angle outside 0 to 90 or a missing point.
int zlmAisomeChgBuzaiVct(const tagRPT3* p, const tagRPT3* base, tagRPT3* out, double sx, double sy, double sz,
                         double right, double left);
// A model point turned about the vertical through the base point by the view's rotation: the
// rotation angle 45 is the plain view and turns nothing; another angle turns by (angle - 45).
tagRPT3 zlmAisomeTurnView(const tagRPT3& p, const tagRPT3& base, double rotation);
