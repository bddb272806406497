// A fresh drawing of the stand-in host for the route creators' tests and benchmarks: its first
// sheet current, and rectangular duct straights made through the part engine.
#pragma once
#include <cstring>
#include "bzicreate.h"
#include "figstore.h"
#include "framekit.h"
#include "partengine.h"
#include "win32/win32.h"
#include "drawing_view.h"
#include "win32/win32_internal.h"

struct RouteDrawing {
  BGB_CZum* zum = nullptr;
  BGB_CSheet* sheet = nullptr;
  ZGB_CShoki* shoki = nullptr;

  void open() {
    hs::resetAll();
    zum = hs::test::drawing();
    sheet = zum->firstSheet;
    BGB_sCSys.curZid = zum->zid;
    shoki = ZGB_sCSys.GetShoki(zum);
  }
  // A rectangular duct straight of w x h from s to e, upright; joined to what meets its ends
  // when asked.
  B_FigNode* rectDuct(tagRPT3 s, tagRPT3 e, uint16_t w = 400, uint16_t h = 300, uint8_t sysKind = 0,
                      bool join = false) const {
    tagACD_BziAttrRec attr{};
    for (auto& p : attr.wh) {
      p[0] = w;
      p[1] = h;
    }
    attr.sysKind = sysKind;
    return laidStraight("DDCTD01STT", s, e, attr, join);
  }
  // A straight of another family (a round duct code, or "PIPE" and a pipe code) of diameter or
  // nominal size d, upright; joined to what meets its ends when asked.
  B_FigNode* straightOf(const char* code, tagRPT3 s, tagRPT3 e, uint16_t d, uint8_t sysKind, bool join) const {
    tagACD_BziAttrRec attr{};
    for (auto& v : attr.dia) v = d;
    for (auto& v : attr.pipe) v = d;
    attr.sysKind = sysKind;
    return laidStraight(code, s, e, attr, join);
  }

 private:
  // One straight of the given code and sizes from s to e, its up direction along z.
  B_FigNode* laidStraight(const char* code, tagRPT3 s, tagRPT3 e, tagACD_BziAttrRec& attr, bool join) const {
    tagACD_BziCreateParm rec{};
    std::memcpy(rec.code, code, strnlen(code, 12));
    rec.segCount = 1;
    rec.start = s;
    rec.pts[0] = e;
    rec.pts[1] = {s.x, s.y, s.z + 1};
    rec.attr = &attr;
    B_FigNode* n = bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
    if (n && join) zfigSetBziSetugoInfo(n, 0, 0, nullptr, nullptr);
    return n;
  }
};
