// ventlib's flange services of the member insertion: whether a part's ends are flanged, the
// pair flange that goes with a flanged part and the creation of that flange at one of its ends.
#pragma once
#include <cstdint>

struct B_FigNode;
struct ZGB_CShoki;

// 1 when the part of the code has flanged ends (valves, strainers and units whose code ends in
// 'F', the flanged gate, check and butterfly valves); `node` (may be null) receives the flange
// kind the pair flange is made of (1: JIS 10K), 0 when not flanged.
int aclChkFlngNode(const char* code, uint8_t* node);
// The code of the pair flange of a part of flange kind `node` into `out` (13 bytes); 1 when
// there is one.
int aclGetFlangCode(B_FigNode* part, uint8_t node, char* out);
// A pair flange at port `tap` of the part: a flange of the port's size laid outside the port
// along its direction and joined to the part (and to what already lies at its far face). The
// flange, or null when the port does not exist or the flange cannot be made. With settings given
// the flange is drawn from them in the part's own usage (a copy whose entry of that usage carries
// the look the flange is to have); without, from the drawing's settings.
B_FigNode* aclBziPairFlangCreate(B_FigNode* part, uint8_t node, uint8_t tap, ZGB_CShoki* shoki = nullptr);
// The length of the pair flange of kind `node` at a nominal size.
double aclPairFlangLength(uint8_t node, double size);
// Pair flanges at every open port of the part (a port joined to nothing), each made as by
// aclBziPairFlangCreate; a joined port is passed over, since nothing made room for a flange
// there. The number made.
int aclBziPairFlangCreateAll(B_FigNode* part, uint8_t node, ZGB_CShoki* shoki = nullptr);
