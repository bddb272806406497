// xformkit: a point spline (a form of figure kind 96: a smooth curve through each of its points
// in order) turned into the polyline that draws it. Previews that show curved symbols, such as
// the ear of a bulk omission, draw the polyline.
#pragma once
#include <cstdint>

struct BGB_CZum;
class B_CFormVctPt;

enum : uint32_t { ZLM_SPLINE_KIND = 96 };
// Samples taken on each span between two points of the spline.
constexpr int ZLM_HOKAN_STEPS = 8;

// Interpolates the spline through its points (a Catmull-Rom curve, the first and the last span
// taking their end points as their outer neighbours, so the curve meets every point and keeps to
// the straight line through points in line) into `out`: its points are replaced by the first
// point, ZLM_HOKAN_STEPS samples of each span, the last being the span's end; `out` takes the
// spline's attribute and is left open. The drawing and the mode are not used by this form. 1
// done; 0 for no spline or no result, or a spline of fewer than two points (`out` unchanged).
int zlmHokan(BGB_CZum* zum, const B_CFormVctPt* spline, B_CFormVctPt* out, int mode);
