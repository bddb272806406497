// propkit: the host's attribute-editing library: the drawing's scale data.
#pragma once

struct BGB_CZum;

// Sets the drawing's scale to 1:denominator (its view scale values stay). 1 done;
// 0, and nothing changed, for no drawing or a denominator that is not a number above 0.
int bgnlChangeZumScaleData(BGB_CZum* zum, double denominator, int reserved1, int reserved2);
