// xformkit's isometric projection. A model point is taken about a base point: scaled by the X, Y
// and Z scales, then drawn on the sheet with the model's x axis rising to the right at the right
// angle, its y axis rising to the left at the left angle and its height straight up; the base
// point stays where it is. Angles in degrees.
#pragma once
#include <cstdint>
#include <vector>

#include "geomtypes.h"

// The drawn point of p (its z is 0); 1 done, 0 for an angle outside 0 to 90 or a missing point.
int zlmAisomeChgBuzaiVct(const tagRPT3* p, const tagRPT3* base, tagRPT3* out, double sx, double sy, double sz,
                         double right, double left);
// A model point turned about the vertical through the base point by the view's rotation: the
// rotation angle 45 is the plain view and turns nothing; another angle turns by (angle - 45).
tagRPT3 zlmAisomeTurnView(const tagRPT3& p, const tagRPT3& base, double rotation);

// The joint-vector display of an isometric fitting. Its drawn form is the path of its legs: the
// first joint, the centre, the second joint, the centre again, the third joint and so on (the
// odd points are the centre). Each joint is drawn at the fitting magnification along its leg
// from the centre, but never nearer to it than the mark size on paper (`size` millimetres at the
// drawing's scale fraction, so 1/50 makes 1 mm 50 units); a leg whose bit is set in
// `keepMask` (bit k for the k-th joint: a leg that meets another fitting) keeps its length. 1
// done, 0 for a path that is no legs' path (fewer than three points, or an even count).
// A drawing's scale as a fraction of two whole numbers (1/50: num 1, den 50).
struct tagFRACT {
  int32_t num = 1, den = 1;
};
int zlmAisomeVctFixDisp(std::vector<tagRPT3>* path, double fittingScale, const tagFRACT& scale, double size,
                        uint32_t keepMask);

// ---- the projection as a matrix of the 3-D stack ----------------------------------------------
#include "lmtrans_affine.h"

// The isometric projection about the base point as a 3-D matrix: x and y are the drawn point of
// zlmAisomeChgBuzaiVct (scales 1), z keeps the model's height, so that the matrix can be
// inverted (its determinant is the sine of right + left). 1 and the matrix, 0 for
// an angle outside 0 to 90 (out untouched).
int zlmAisomeMatrix(double right, double left, const tagRPT3* base, tagRMATX3* out);
// The projection put on the 3-D stack: Set replaces the current matrix, Ope applies it after the
// current one (so that a scale or turn set before is projected as well). 1 done, 0 for an angle
// outside 0 to 90 (the current matrix unchanged).
int zlmSetAisomeMatrix(double right, double left, const tagRPT3* base);
int zlmOpeAisomeMatrix(double right, double left, const tagRPT3* base);
// The inverse of the projection about the origin (it takes a drawn offset from the base point,
// with the height above it, back to the model's offset): 1 and the matrix, 0 when the angles give no
// inverse (both 0, or outside 0 to 90).
int zlmGetAisomeMatxInverse(double right, double left, tagRMATX3* out);
