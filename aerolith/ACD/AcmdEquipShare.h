// Small services the equipment commands (akiki, kiban, xselect ...) share: the input items of a
// step record by index, the line-attribute record of a placed outlet, the drawing-global settings
// of a window, the pick check for members and components, the next child of a figure and the
// clearing and copying of 48-byte records.
#pragma once
#include <cstdint>

#include "stepkit.h"
#include "zco_tanemotbl.h"

class B_CFigAttrString;
class B_CFormString;
class BOB_CAltAttrParm;
class B_CListForm;
class B_CFormVctPt;
struct B_CStdAttr;
class BGB_CZum;
class ZGB_CSys;
struct ZGB_CZZumGblPair;
struct tagRPT;

// The index-th input item of a step record (its window id, picked figure and picked point), or
// null when the record has no items or the index lies outside its inputs.
tagBCD_InputItem* acmdWizdItemAt(tagBCD_WIZD_Save* rec, int index);
// The drawing-global settings of the drawing shown in window zid: the first record holds the
// initial settings of air conditioning, the second those of sanitary; null when no drawing has
// that window id.
ZGB_CZZumGblPair* acdZumGblOf(ZGB_CSys& sys, int16_t zid);
// Pick check of an input that takes a member or a component: 0 when the pick's window exists and
// the figure is alive with the handle id 0x500, 0x600, 0x50120 or 0x60120, else BCD_CB_REFUSE.
int acmdPickMemberOrPart(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
// The line attributes that make a placed outlet follow its layer (sent with ZCO_MSG_LINE_ATTR):
// the host's record, whose line type, colour and width are each built with selector 2.
using tagACD_LineAttrSel = ZCO_LineAttrSel;
// The host's model index of a line outlet of the auto-placement bar from its list index: the
// bar lists fewer lengths than the host's model table, so kind 4 ("BL", four slot kinds a
// length) skips four models after the first length and eight after the second, kind 5 ("CL",
// thirteen slot counts a length) thirteen and twenty-six; any other kind gives 0.
int acdLineOutletKataban(int kind, int index);
// A length on paper in millimetres as a length of the current drawing: unchanged on a sheet that
// is not scaled, else scaled as the sheet's view scale says.
double acdAkiToDrawLength(double mm);
// The four corners of the box a text takes in a drawing (at the drawing's scale), turned with
// the text: its top left, top right, bottom right and bottom left corner. Returns `out`, left
// alone for an empty text.
tagRPT* acdStringFrame(tagRPT out[4], const B_CFormString& text, BGB_CZum* zum);
// A vector form made empty with the drawing's current attribute of a figure kind (the default one
// without a drawing), growing from one point by ten; the form, null for none.
B_CFormVctPt* acdFormAttrInit(B_CFormVctPt* form, uint32_t kind, BGB_CZum* zum);
// A polygon form made fresh for the drawing: no points, the drawing's current attribute of the
// polygon kind (56). Returns the form.
B_CFormVctPt* acdStdAttrInitKind56(B_CFormVctPt* poly, BGB_CZum* zum);
// The drawing's current attribute of the line kind (16) for a record that begins with a standard
// attribute; nothing else of it changes. Returns the record.
B_CStdAttr* acdStdAttrInitKind16(B_CStdAttr* rec, BGB_CZum* zum);
// Appends a copy of each form of the source to the target, its points put through the current
// planar transformation (geomkit's lmtrans stack); 0 when the source holds no form, else 1.
int acdCopyFormsTransformed(const B_CListForm& source, B_CListForm* target);
// The figure after a node among its parent's live children: null for a null node, for the last
// child and for a top-level figure (whose owner is its sheet, not a child list).
struct B_FigNode;
B_FigNode* acdNextFigNode(B_FigNode* node);
// A 48-byte record (a port or string attribute record before the host fills it) set to zeros;
// returns the record.
void* acdClearRecord48(void* rec);
// The 48 bytes of the source record copied onto the target, unless both are the same record;
// returns the target.
void* acdCopyRec48(void* target, const void* source);
// The string attribute an alternate-attribute record gives: a record whose select byte is set is
// kept (the parameter names it and holds its copy); a null record, or one whose select byte is
// 0, leaves the parameter without a string attribute (its copy cleared).
void acdSetFigAttrString(BOB_CAltAttrParm* parm, const B_CFigAttrString* rec);
// Gives a text figure the user's string attribute with the colour and line type of the text's own
// standard attribute (select byte 2), as the placement bars' information texts carry it; 0 when
// the text took it (figure message 0x220), non-zero when it refused.
int acdTextTakeUserStringAttr(B_FigNode* text, const B_CStdAttr& attr);
