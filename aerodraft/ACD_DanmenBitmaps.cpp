// The bitmaps of the plug-in's resources that the section command's view switching panel shows:
// the arrows, green for the side a section is seen from and blue for the others (29 x 29
// pixels; the left side's blue arrow 28 x 29), and the picture of the plan seen from above.
#include "ACC_DraftProfile.h"
#include "win32/ctlimage.h"

HS_BITMAP_RESOURCE(ADFT_MODULE_NAME, 4442, 29, 29);   // right side, green
HS_BITMAP_RESOURCE(ADFT_MODULE_NAME, 4443, 29, 29);   // front, blue
HS_BITMAP_RESOURCE(ADFT_MODULE_NAME, 4444, 29, 29);   // front, green
HS_BITMAP_RESOURCE(ADFT_MODULE_NAME, 4445, 29, 29);   // left side, green
HS_BITMAP_RESOURCE(ADFT_MODULE_NAME, 4448, 29, 29);   // back, green
HS_BITMAP_RESOURCE(ADFT_MODULE_NAME, 5001, 29, 29);   // right side, blue
HS_BITMAP_RESOURCE(ADFT_MODULE_NAME, 5002, 29, 29);   // back, blue
HS_BITMAP_RESOURCE(ADFT_MODULE_NAME, 5003, 28, 29);   // left side, blue
HS_BITMAP_RESOURCE(ADFT_MODULE_NAME, 5004, 106, 106);   // the plan seen from above
