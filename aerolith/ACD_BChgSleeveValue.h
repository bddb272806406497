// The sleeve value of a sleeve or box (the "SLEB" parts): its first duct end's joint offset, a
// hundredth of how far its sides stand out of the duct's, both sides together. Both plug-ins'
// member replacements read and write it when a box is made the inner flange or back.
#pragma once

struct B_FigNode;

// The value, 0 for none (or a value that is no number).
float acdBChgSleeveValue(B_FigNode* sleeve);
void acdBChgSetSleeveValue(B_FigNode* sleeve, float value);
