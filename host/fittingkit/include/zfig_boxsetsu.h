// fittingkit: whether a box part is set on an outlet (zfigCheckBoxSetsu): the test the outlet
// lists use to tell which box of the drawing belongs to which outlet, by the outlet's points
// lying inside the box as it lies.
#pragma once

struct B_FigNode;
class B_CFormVctPt;

// 0 when every point of `points` lies inside the box part as it lies in the drawing (its plan box
// turned with it, from its level up to its top), each within 1 mm; 1 when a point lies outside;
// -1 for a figure that is no placed component (or whose box cannot be read) or no points. A box
// part of the part tables (kinds 1406, 1438, 1439) stands from its point up, its outline data
// giving its sizes (Z_CBziComn::GetGbxData).
int zfigCheckBoxSetsu(B_FigNode* box, const B_CFormVctPt* points);
