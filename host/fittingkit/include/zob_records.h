// fittingkit: the parameter records exchanged with the part engine inside figure messages and
// engine calls. Their field order and widths are an interface. The inline members below are
// compiled into, and exported by, every module that includes this header (ZOB_INLINE), as the
// part engine's export declaration makes them; the non-inline members live in fittingkit.
// Records without addresses keep their byte layout (asserted); records with addresses keep
// the field order with pointer-sized address fields, asserted up to the first address.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "bliCAEAR.h"
#include "corekit.h"
#include "forms.h"
#include "framekit.h"
#include "geomtypes.h"
#include "mfc/afxcoll.h"

#define ZOB_EXPORT __attribute__((visibility("default")))
#define ZOB_INLINE __attribute__((visibility("default"), used)) inline

struct B_FigNode;

#ifndef HS_B_CRAREA_DEFINED
#define HS_B_CRAREA_DEFINED
// An area of the plane: two corners. Empty is (1e50, 1e50) - (-1e50, -1e50): the first corner
// above every point, the second below, so that the first point added sets both.
struct B_CRArea {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  void SetEmpty() {
    x1 = y1 = 1e50;
    x2 = y2 = -1e50;
  }
};
static_assert(sizeof(B_CRArea) == 32);
#endif

// ---- prefabrication numbers of a member ------------------------------------------------------

struct tagZOB_PrfabBlock {
  char keitoName[256];   // system name, NUL-terminated (CP932)
  int32_t haikanNo;      // pipe number
  int32_t no;
  uint8_t host[24];
};
static_assert(sizeof(tagZOB_PrfabBlock) == 288);

// The prefabrication numbers of a member as the host keeps them (attribute record); the class
// below is the same record with its accessors.
struct tagZOB_FigAttrBzi_GPrfabInfo {
  int32_t word0;
  int32_t word1;
  tagZOB_PrfabBlock piece;
  tagZOB_PrfabBlock unit;
};
static_assert(sizeof(tagZOB_FigAttrBzi_GPrfabInfo) == 584);

class ZOB_EXPORT ZOB_CPrfabInfo : public tagZOB_FigAttrBzi_GPrfabInfo {
 public:
  // A record without numbers: names empty, the four numbers -1.
  ZOB_INLINE ZOB_CPrfabInfo() : tagZOB_FigAttrBzi_GPrfabInfo{} {
    piece.haikanNo = piece.no = unit.haikanNo = unit.no = -1;
  }
  ZOB_INLINE ZOB_CPrfabInfo(const tagZOB_FigAttrBzi_GPrfabInfo& src) : tagZOB_FigAttrBzi_GPrfabInfo(src) {}
  ZOB_CPrfabInfo(const ZOB_CPrfabInfo&) = default;
  ZOB_CPrfabInfo& operator=(const ZOB_CPrfabInfo&) = default;

  ZOB_INLINE char* GetPieceKeitoName() { return piece.keitoName; }
  ZOB_INLINE char* GetUnitKeitoName() { return unit.keitoName; }
  ZOB_INLINE int32_t GetPieceHaikanNo() const { return piece.haikanNo; }
  ZOB_INLINE int32_t GetPieceNo() const { return piece.no; }
  ZOB_INLINE int32_t GetUnitHaikanNo() const { return unit.haikanNo; }
  ZOB_INLINE int32_t GetUnitNo() const { return unit.no; }
};
static_assert(sizeof(ZOB_CPrfabInfo) == 584 && offsetof(ZOB_CPrfabInfo, piece) == 8 &&
              offsetof(ZOB_CPrfabInfo, unit) == 296);

// ---- static pressure -------------------------------------------------------------------------

class ZOB_EXPORT ZOB_CSeiatuRec {
 public:
  ZOB_INLINE ZOB_CSeiatuRec() { Clear(); }
  ZOB_INLINE ZOB_CSeiatuRec(const ZOB_CSeiatuRec& src) { std::memcpy(static_cast<void*>(this), &src, sizeof *this); }
  ZOB_INLINE void Clear() {
    word0 = 0;
    flag = 0;
    word1 = 0;
    for (double& v : values) v = 0.0;
  }
  ZOB_INLINE ZOB_CSeiatuRec& operator=(const ZOB_CSeiatuRec& src) {
    std::memmove(static_cast<void*>(this), &src, sizeof *this);
    return *this;
  }
  int32_t word0;
  uint8_t flag;
  int32_t word1;
  double values[22];
};
static_assert(sizeof(ZOB_CSeiatuRec) == 192 && offsetof(ZOB_CSeiatuRec, flag) == 4 &&
              offsetof(ZOB_CSeiatuRec, word1) == 8 && offsetof(ZOB_CSeiatuRec, values) == 16);

class ZOB_EXPORT ZOB_CSeiatuInfo {
 public:
  ZOB_INLINE ZOB_CSeiatuInfo() : word16(0), word1(0), word2(0) {}
  ZOB_INLINE ZOB_CSeiatuInfo(const ZOB_CSeiatuInfo& src)
      : rows(src.rows), word16(src.word16), word1(src.word1), word2(src.word2) {}
  ZOB_INLINE ~ZOB_CSeiatuInfo() {}
  ZOB_INLINE ZOB_CSeiatuInfo& operator=(const ZOB_CSeiatuInfo& src) {
    rows = src.rows;
    word16 = src.word16;
    word1 = src.word1;
    word2 = src.word2;
    return *this;
  }
  // The words go back to 0; the rows stay.
  ZOB_INLINE void Clear() {
    word16 = 0;
    word1 = 0;
    word2 = 0;
  }
  std::vector<ZOB_CSeiatuRec> rows;
  int16_t word16;
  int32_t word1;
  int32_t word2;
};

// ---- group attributes ------------------------------------------------------------------------

struct tagZ_FigAttrGrpS_Head;
struct tagZ_FigAttrGrpS_HeadFlg;
struct tagZ_FigAttrGrpS_BokiLead;
struct tagZ_FigAttrGrpS_BokiLeadFlg;

class ZOB_EXPORT ZOB_CGrpSAttrParm {
 public:
  ZOB_INLINE ZOB_CGrpSAttrParm() : m_head(nullptr), m_headFlg(nullptr), m_bokiLead(nullptr), m_bokiLeadFlg(nullptr) {}
  ZOB_INLINE ZOB_CGrpSAttrParm& operator=(const ZOB_CGrpSAttrParm& src) {
    m_head = src.m_head;
    m_headFlg = src.m_headFlg;
    m_bokiLead = src.m_bokiLead;
    m_bokiLeadFlg = src.m_bokiLeadFlg;
    return *this;
  }
  ZOB_INLINE void SetHead(tagZ_FigAttrGrpS_Head* head, tagZ_FigAttrGrpS_HeadFlg* flags) {
    m_head = head;
    m_headFlg = flags;
  }
  ZOB_INLINE void SetBokiLead(tagZ_FigAttrGrpS_BokiLead* lead, tagZ_FigAttrGrpS_BokiLeadFlg* flags) {
    m_bokiLead = lead;
    m_bokiLeadFlg = flags;
  }
  ZOB_INLINE tagZ_FigAttrGrpS_Head* GetHead() const { return m_head; }
  ZOB_INLINE tagZ_FigAttrGrpS_HeadFlg* GetHeadFlg() const { return m_headFlg; }
  ZOB_INLINE tagZ_FigAttrGrpS_BokiLead* GetBokiLead() const { return m_bokiLead; }
  ZOB_INLINE tagZ_FigAttrGrpS_BokiLeadFlg* GetBokiLeadFlg() const { return m_bokiLeadFlg; }
 private:
  tagZ_FigAttrGrpS_Head* m_head;
  tagZ_FigAttrGrpS_HeadFlg* m_headFlg;
  tagZ_FigAttrGrpS_BokiLead* m_bokiLead;
  tagZ_FigAttrGrpS_BokiLeadFlg* m_bokiLeadFlg;
};

// ---- prefabrication report figures -----------------------------------------------------------

struct tagZ_FigAttrPRFAB_ChohyoHeader;
struct tagZCM_SChoMemFigPieceLayout;
struct tagZCM_SChoMemFigUnitLayout;

// Seven pointers; a setter keeps the previous pointer when given null.
class ZOB_EXPORT ZOB_CPRFBChohyoAttrParm {
 public:
  ZOB_INLINE ZOB_CPRFBChohyoAttrParm()
      : m_head(nullptr), m_pieceLayout(nullptr), m_pieceLayArea(nullptr), m_unitLayout(nullptr),
        m_unitLayArea(nullptr), m_dispSet(nullptr), m_data(nullptr) {}
  ZOB_INLINE ZOB_CPRFBChohyoAttrParm& operator=(const ZOB_CPRFBChohyoAttrParm& src) {
    m_head = src.m_head;
    m_pieceLayout = src.m_pieceLayout;
    m_pieceLayArea = src.m_pieceLayArea;
    m_unitLayout = src.m_unitLayout;
    m_unitLayArea = src.m_unitLayArea;
    m_dispSet = src.m_dispSet;
    m_data = src.m_data;
    return *this;
  }
  ZOB_INLINE void SetHead(tagZ_FigAttrPRFAB_ChohyoHeader* p) { if (p) m_head = p; }
  ZOB_INLINE void SetPieceLayout(tagZCM_SChoMemFigPieceLayout* p) { if (p) m_pieceLayout = p; }
  ZOB_INLINE void SetPieceLayArea(void* p) { if (p) m_pieceLayArea = p; }
  ZOB_INLINE void SetUnitLayout(tagZCM_SChoMemFigUnitLayout* p) { if (p) m_unitLayout = p; }
  ZOB_INLINE void SetUnitLayArea(void* p) { if (p) m_unitLayArea = p; }
  ZOB_INLINE void SetDispSet(void* p) { if (p) m_dispSet = p; }
  ZOB_INLINE void SetData(void* p) { if (p) m_data = p; }
  ZOB_INLINE tagZ_FigAttrPRFAB_ChohyoHeader* GetHead() const { return m_head; }
  ZOB_INLINE tagZCM_SChoMemFigPieceLayout* GetPieceLayout() const { return m_pieceLayout; }
  ZOB_INLINE void* GetPieceLayArea() const { return m_pieceLayArea; }
  ZOB_INLINE tagZCM_SChoMemFigUnitLayout* GetUnitLayout() const { return m_unitLayout; }
  ZOB_INLINE void* GetUnitLayArea() const { return m_unitLayArea; }
  ZOB_INLINE void* GetDispSet() const { return m_dispSet; }
  ZOB_INLINE void* GetData() const { return m_data; }
 private:
  tagZ_FigAttrPRFAB_ChohyoHeader* m_head;
  tagZCM_SChoMemFigPieceLayout* m_pieceLayout;
  void* m_pieceLayArea;
  tagZCM_SChoMemFigUnitLayout* m_unitLayout;
  void* m_unitLayArea;
  void* m_dispSet;
  void* m_data;
};

// One element of the report-layout array.
struct ZOB_EXPORT ZOB_PRFAB_Chohaizu_Elem {
  ZOB_INLINE ZOB_PRFAB_Chohaizu_Elem() : word0(0), word1(-1), host{0, 0, 0, 0}, flag(0) { area.SetEmpty(); }
  int32_t word0;
  int32_t word1;
  uint8_t host[4];
  CString text;
  CArray<tagRPT3> points1;
  CArray<tagRPT3> points2;
  B_CRArea area;
  uint8_t flag;
};

class ZOB_PRFAB_Chohaizu_Elem_Array : public CArray<ZOB_PRFAB_Chohaizu_Elem> {};

class ZOB_EXPORT ZOB_CPRFBChohaizuAttrParm {
 public:
  ZOB_INLINE ZOB_CPRFBChohaizuAttrParm() : m_drawAreaOnly(0) {}
  ZOB_INLINE ~ZOB_CPRFBChohaizuAttrParm() {}
  ZOB_INLINE ZOB_CPRFBChohaizuAttrParm& operator=(const ZOB_CPRFBChohaizuAttrParm& src) {
    if (this != &src) m_elems.Copy(src.m_elems);
    m_drawAreaOnly = src.m_drawAreaOnly;
    return *this;
  }
  ZOB_INLINE ZOB_PRFAB_Chohaizu_Elem_Array& CHZ_Elem() { return m_elems; }
  ZOB_INLINE ZOB_PRFAB_Chohaizu_Elem& CHZ_Elem(int i) {
    if (i < 0 || i >= m_elems.GetSize()) AfxThrowInvalidArgException();
    return m_elems.ElementAt(i);
  }
  ZOB_INLINE void SetDrawAreaOnly(uint8_t b) { m_drawAreaOnly = b; }
  ZOB_INLINE uint8_t GetDrawAreaOnly() const { return m_drawAreaOnly; }
 private:
  ZOB_PRFAB_Chohaizu_Elem_Array m_elems;
  uint8_t m_drawAreaOnly;
};

// ---- prefabrication pipe drawing -------------------------------------------------------------

class ZOB_EXPORT ZOB_CPRFBPipeDrawArea {
 public:
  ZOB_INLINE ZOB_CPRFBPipeDrawArea() : m_width(0.0), m_height(0.0) {}
  ZOB_INLINE ZOB_CPRFBPipeDrawArea(const tagRPT& base, double width, double height)
      : m_base(base), m_width(width), m_height(height) {}
  ZOB_INLINE ZOB_CPRFBPipeDrawArea& operator=(const ZOB_CPRFBPipeDrawArea& src) {
    std::memmove(static_cast<void*>(this), &src, sizeof *this);
    return *this;
  }
  ZOB_INLINE tagRPT& GetBase() { return m_base; }
  ZOB_INLINE void SetBase(const tagRPT& base) { m_base = base; }
  ZOB_INLINE double GetWidth() const { return m_width; }
  ZOB_INLINE void SetWidth(double w) { m_width = w; }
  ZOB_INLINE double GetHeight() const { return m_height; }
  ZOB_INLINE void SetHeight(double h) { m_height = h; }
 private:
  tagRPT m_base;
  double m_width;
  double m_height;
};
static_assert(sizeof(ZOB_CPRFBPipeDrawArea) == 32);

class ZOB_EXPORT ZOB_CPRFBPipeDrawXYScaleMoveParm {
 public:
  ZOB_INLINE ZOB_CPRFBPipeDrawXYScaleMoveParm() : m_puFlg(0), m_incChkn(0) {}
  ZOB_INLINE ZOB_CPRFBPipeDrawXYScaleMoveParm& operator=(const ZOB_CPRFBPipeDrawXYScaleMoveParm& src) {
    std::memmove(static_cast<void*>(this), &src, sizeof *this);
    return *this;
  }
  ZOB_INLINE ZOB_CPRFBPipeDrawArea& GetCurArea() { return m_curArea; }
  ZOB_INLINE void SetCurArea(const ZOB_CPRFBPipeDrawArea& a) { m_curArea = a; }
  ZOB_INLINE ZOB_CPRFBPipeDrawArea& GetNewArea() { return m_newArea; }
  ZOB_INLINE void SetNewArea(const ZOB_CPRFBPipeDrawArea& a) { m_newArea = a; }
  ZOB_INLINE uint8_t GetPUflg() const { return m_puFlg; }
  ZOB_INLINE void SetPUflg(uint8_t b) { m_puFlg = b; }
  ZOB_INLINE uint8_t GetIncChkn() const { return m_incChkn; }
  ZOB_INLINE void SetIncChkn(uint8_t b) { m_incChkn = b; }
 private:
  uint8_t m_puFlg;
  ZOB_CPRFBPipeDrawArea m_curArea;
  ZOB_CPRFBPipeDrawArea m_newArea;
  uint8_t m_incChkn;
  friend struct ZOB_LayoutCheck;
};

class ZOB_CPRFBPipeDrawCreateParm;

class ZOB_EXPORT ZOB_CPRFBPipeDrawRemakeMoveParm {
 public:
  ZOB_INLINE explicit ZOB_CPRFBPipeDrawRemakeMoveParm(ZOB_CPRFBPipeDrawCreateParm* create) : m_create(create) {
    m_oldArea.SetEmpty();
    m_newArea.SetEmpty();
  }
  ZOB_INLINE ZOB_CPRFBPipeDrawRemakeMoveParm& operator=(const ZOB_CPRFBPipeDrawRemakeMoveParm& src) {
    m_oldArea = src.m_oldArea;
    m_newArea = src.m_newArea;
    m_create = src.m_create;
    return *this;
  }
  ZOB_INLINE B_CRArea& GetOldArea() { return m_oldArea; }
  ZOB_INLINE void SetOldArea(const B_CRArea& a) { m_oldArea = a; }
  ZOB_INLINE B_CRArea& GetNewArea() { return m_newArea; }
  ZOB_INLINE void SetNewArea(const B_CRArea& a) { m_newArea = a; }
  ZOB_INLINE ZOB_CPRFBPipeDrawCreateParm* GetCreateParm() const { return m_create; }
  ZOB_INLINE void SetCreateParm(ZOB_CPRFBPipeDrawCreateParm* p) { m_create = p; }
 private:
  B_CRArea m_oldArea;
  B_CRArea m_newArea;
  ZOB_CPRFBPipeDrawCreateParm* m_create;
  friend struct ZOB_LayoutCheck;
};

class ZOB_EXPORT ZOB_CPRFBChoHittestParm {
 public:
  ZOB_INLINE ZOB_CPRFBChoHittestParm() : m_node(nullptr), m_word(0) {}
  ZOB_INLINE ZOB_CPRFBChoHittestParm& operator=(const ZOB_CPRFBChoHittestParm& src) {
    m_poi = src.m_poi;
    m_node = src.m_node;
    m_word = src.m_word;
    return *this;
  }
  ZOB_INLINE void SetPoi(const tagRPT& p) { m_poi = p; }
  ZOB_INLINE void SetNode(B_FigNode* node) { m_node = node; }
  tagRPT m_poi;
  B_FigNode* m_node;
  int32_t m_word;
};
static_assert(offsetof(ZOB_CPRFBChoHittestParm, m_node) == 16);

class ZOB_EXPORT ZOB_CPRFBChoAddNodeParm {
 public:
  ZOB_INLINE ZOB_CPRFBChoAddNodeParm() : m_nodes(16, 16) {}
  ZOB_INLINE ZOB_CPRFBChoAddNodeParm(const ZOB_CPRFBChoAddNodeParm& src) : m_poi(src.m_poi), m_nodes(src.m_nodes) {}
  ZOB_INLINE ~ZOB_CPRFBChoAddNodeParm() { m_nodes.Destroy(); }
  ZOB_INLINE ZOB_CPRFBChoAddNodeParm& operator=(const ZOB_CPRFBChoAddNodeParm& src) {
    m_poi = src.m_poi;
    m_nodes = src.m_nodes;
    return *this;
  }
  ZOB_INLINE void SetPoi(const tagRPT& p) { m_poi = p; }
  // Appends the node; earlier nodes stay.
  ZOB_INLINE void SetNode(B_FigNode* node) { m_nodes.Add(node); }
  tagRPT m_poi;
  B_CAEAR<B_FigNode*> m_nodes;
};

// ---- annotation leaders ----------------------------------------------------------------------

// Creation of an annotation leader: its point form (standard attribute of kind 56), its tip
// record and six words that the default constructor leaves as they are.
class ZOB_EXPORT ZOB_CBokiLeadCreateParm {
 public:
  ZOB_INLINE ZOB_CBokiLeadCreateParm() { form.SetDefault(56); }
  ZOB_INLINE ZOB_CBokiLeadCreateParm(const ZOB_CBokiLeadCreateParm& src) {
    form.SetDefault(56);
    form.Copy(src.form);
    tip.Set(src.tip);
    std::memcpy(words, src.words, sizeof words);
  }
  // The form gives its point block back with it.
  ZOB_INLINE ~ZOB_CBokiLeadCreateParm() {}
  ZOB_INLINE ZOB_CBokiLeadCreateParm& operator=(const ZOB_CBokiLeadCreateParm& src) {
    if (this == &src) return *this;
    form.Copy(src.form);
    tip.Set(src.tip);
    std::memcpy(words, src.words, sizeof words);
    return *this;
  }
  B_CFormVctPt form;
  B_CIfTip tip;
  int32_t words[6];
};

class ZOB_EXPORT ZOB_CBokiLeadRemakeParm {
 public:
  ZOB_INLINE ZOB_CBokiLeadRemakeParm& operator=(const ZOB_CBokiLeadRemakeParm& src) {
    std::memmove(bytes, src.bytes, sizeof bytes);
    return *this;
  }
  uint8_t bytes[32];
};
static_assert(sizeof(ZOB_CBokiLeadRemakeParm) == 32);

class ZOB_EXPORT ZOB_CBokiLeadConnectParm {
 public:
  ZOB_INLINE ZOB_CBokiLeadConnectParm& operator=(const ZOB_CBokiLeadConnectParm& src) {
    word0 = src.word0;
    word1 = src.word1;
    return *this;
  }
  int32_t word0;
  int32_t word1;
};
static_assert(sizeof(ZOB_CBokiLeadConnectParm) == 8);

class ZOB_EXPORT ZOB_CGetBokiArea {
 public:
  ZOB_INLINE ZOB_CGetBokiArea() : flag(0), hostWord(0), word0(0), word1(1) { std::memset(zero, 0, sizeof zero); }
  ZOB_INLINE ~ZOB_CGetBokiArea() {}
  ZOB_INLINE ZOB_CGetBokiArea& operator=(const ZOB_CGetBokiArea& src) {
    std::memmove(static_cast<void*>(this), &src, sizeof *this);
    return *this;
  }
  uint8_t flag;
  int32_t hostWord;
  int32_t word0;
  int32_t word1;
  uint8_t zero[64];
};
static_assert(sizeof(ZOB_CGetBokiArea) == 80 && offsetof(ZOB_CGetBokiArea, hostWord) == 4 &&
              offsetof(ZOB_CGetBokiArea, word0) == 8 && offsetof(ZOB_CGetBokiArea, word1) == 12 &&
              offsetof(ZOB_CGetBokiArea, zero) == 16);

// ---- flexible ducts --------------------------------------------------------------------------

struct tagZOB_FlexKeitoEnd {
  int32_t id1;
  int32_t id2;
  int32_t word;
  int16_t w1;
  int16_t w2;
  tagRPT3 p1;
  tagRPT3 p2;
};
static_assert(sizeof(tagZOB_FlexKeitoEnd) == 64);

class ZOB_EXPORT ZOB_GetFlexKeito {
 public:
  ZOB_INLINE ZOB_GetFlexKeito() {
    std::memset(static_cast<void*>(this), 0, sizeof *this);
    for (tagZOB_FlexKeitoEnd* e : {&end0, &end1, &end2}) e->id1 = e->id2 = e->w1 = e->w2 = -1;
  }
  ZOB_INLINE ZOB_GetFlexKeito& operator=(const ZOB_GetFlexKeito& src) {
    std::memmove(static_cast<void*>(this), &src, sizeof *this);
    return *this;
  }
  tagZOB_FlexKeitoEnd end0;
  int32_t word0;
  tagZOB_FlexKeitoEnd end1;
  int32_t word1;
  tagZOB_FlexKeitoEnd end2;
};
static_assert(sizeof(ZOB_GetFlexKeito) == 208 && offsetof(ZOB_GetFlexKeito, word0) == 64 &&
              offsetof(ZOB_GetFlexKeito, end1) == 72 && offsetof(ZOB_GetFlexKeito, word1) == 136 &&
              offsetof(ZOB_GetFlexKeito, end2) == 144);

// One section of a flexible duct (64 bytes as the part engine hands it over): its number, the
// number of the run it belongs to (ZOB_BziGetFlexKukanInfo::GetKeito), the start and end of its
// centre line.
struct tagZOB_FlexKukan {
  int32_t id = -1;
  int32_t word = -1;
  uint8_t zero[8] = {};
  tagRPT3 start;
  tagRPT3 end;
};
static_assert(sizeof(tagZOB_FlexKukan) == 64 && offsetof(tagZOB_FlexKukan, start) == 16);

class ZOB_EXPORT ZOB_BziGetFlexKukanInfo {
 public:
  ZOB_INLINE ZOB_BziGetFlexKukanInfo() : word(0), words{0, 0, 0, 0}, s1(-1), s2(-1) {}
  ZOB_INLINE ~ZOB_BziGetFlexKukanInfo() { sections.RemoveAll(); }
  ZOB_INLINE ZOB_BziGetFlexKukanInfo& operator=(const ZOB_BziGetFlexKukanInfo& src) {
    if (this == &src) return *this;
    word = src.word;
    sections.Copy(src.sections);
    for (int i = 0; i < 4; ++i) words[i] = src.words[i];
    s1 = src.s1;
    s2 = src.s2;
    return *this;
  }
  // The run a section belongs to: the stretch of the duct's consecutive sections that lie along
  // one straight line. From the section's id in `keito->end0.id1` (and, when it is not -1, the
  // run's id in `end0.id2`, which must be the section's) the host writes the run's id into
  // `end0.id2`, its first and last vertex into `end0.w1` and `end0.w2` and its two end points
  // into `end0.p1` and `end0.p2`. 0 (the record unchanged) when no section has that id.
  int GetKeito(ZOB_GetFlexKeito* keito) const;
  int32_t word;
  CArray<tagZOB_FlexKukan> sections;   // the duct's sections in order
  int32_t words[4];                     // words[3]: the number of sections
  int16_t s1;
  int16_t s2;
};

// ---- joints ----------------------------------------------------------------------------------

class ZOB_EXPORT ZOB_CBziAttrSetugo {
 public:
  ZOB_INLINE ZOB_CBziAttrSetugo() : words{0, 0, 0, 0}, flag(0) {}
  ZOB_INLINE ~ZOB_CBziAttrSetugo() {}
  ZOB_INLINE ZOB_CBziAttrSetugo& operator=(const ZOB_CBziAttrSetugo& src) {
    std::memmove(static_cast<void*>(this), &src, sizeof *this);
    return *this;
  }
  // Reads the member's connection group (1281): words[0] the number of its connections that
  // join a figure, words[1] the number of those that cross to another sheet, flag 1 when read.
  // The number of joined connections, 0 for a dead figure or one without the group.
  int Read(B_FigNode* member);
  // Whether the member read joins anything.
  ZOB_INLINE bool IsConnect() const { return flag == 1 && words[0] > 0; }
  int32_t words[4];
  uint8_t flag;
};
static_assert(sizeof(ZOB_CBziAttrSetugo) == 20 && offsetof(ZOB_CBziAttrSetugo, flag) == 16);

// The part engine's record of a changed member vector: a point form, a byte and an int array,
// two arrays of the engine's own and two host memory blocks. Only its destructor comes with the
// header; the rest of it is the part engine's.
class ZOB_EXPORT ZOB_CVectChangeInfo {
 public:
  ZOB_CVectChangeInfo() = default;
  ZOB_CVectChangeInfo(const ZOB_CVectChangeInfo&) = delete;
  ZOB_CVectChangeInfo& operator=(const ZOB_CVectChangeInfo&) = delete;
  ZOB_INLINE ~ZOB_CVectChangeInfo() {
    bytes.RemoveAll();
    ints.RemoveAll();
    points.RemoveAll();
    nodes.RemoveAll();
    lmemFree(block1);
    lmemFree(block2);
    block1 = block2 = nullptr;
  }
  // Edits of the form, each recorded in order (kind in `bytes`: 1 changed, 2 removed, 3
  // inserted; the point's index in `ints`; the new point in `points`, the origin for a removal):
  // point i becomes p; point i is removed and the later points move down one; p is put before
  // point i (at the end for i equal to the point count) and the later points move up one. 1
  // done, 0 for an index outside the form (nothing changed or recorded).
  int ChgPt(int i, const tagRPT3& p);
  int DelPtShift(int i);
  int InsPtShift(int i, const tagRPT3& p);
  B_CFormVctPt form;
  CByteArray bytes;
  CArray<int32_t> ints;
  CArray<tagRPT3> points;
  CArray<B_FigNode*> nodes;
  void* block1 = nullptr;   // host memory blocks (lmemAlloc), given back with the record
  void* block2 = nullptr;
};

class ZOB_EXPORT ZCM_CBurringPipeSet {
 public:
  ZOB_INLINE uint8_t IsWalked() const { return m_walked; }
  ZOB_INLINE void SetWalked(uint8_t walked) { m_walked = walked; }
 private:
  uint8_t m_walked = 0;
};

// Layout checks of the records with private fields.
struct ZOB_LayoutCheck {
  static_assert(sizeof(ZOB_CPRFBPipeDrawXYScaleMoveParm) == 80);
  static_assert(offsetof(ZOB_CPRFBPipeDrawXYScaleMoveParm, m_curArea) == 8);
  static_assert(offsetof(ZOB_CPRFBPipeDrawXYScaleMoveParm, m_newArea) == 40);
  static_assert(offsetof(ZOB_CPRFBPipeDrawXYScaleMoveParm, m_incChkn) == 72);
  static_assert(offsetof(ZOB_CPRFBPipeDrawRemakeMoveParm, m_newArea) == 32);
  static_assert(offsetof(ZOB_CPRFBPipeDrawRemakeMoveParm, m_create) == 64);
};

// The answer record of the change query: two points (bytes 8 and 32), the line from the second
// to the first being where a run may attach.
struct ZOB_BziChgAnswer {
  int32_t word0 = 0;
  int32_t word4 = 0;
  tagRPT3 at;                 // 8: the attach point (the joint)
  tagRPT3 from;               // 32: the point the attach line comes from
};
static_assert(offsetof(ZOB_BziChgAnswer, at) == 8 && offsetof(ZOB_BziChgAnswer, from) == 32);

// The reply records of the end-joint query (end mask 0x80000080): the joint at the end asked
// about (its partner given directly, the end's point and a point one port width out along the
// end's direction, the partner) and the end itself (its joint kind, 1 joined and 0 open; byte 7
// 0xFF when no point is given; the end's point).
struct ZOB_BziChgJoint {
  uint8_t word0[4] = {};
  uint8_t direct = 0;          // 4: 1 = the partner is given directly
  uint8_t pad[3] = {};
  tagRPT3 p1{};                // 8: the end's point
  tagRPT3 p2{};                // 32: a point out along the end's direction
  B_FigNode* partner = nullptr;   // 56
};
struct ZOB_BziChgEnd {
  uint8_t word0[6] = {};
  uint8_t jointKind = 0;       // 6
  uint8_t noPoint = 0;         // 7: 0xFF = no point
  tagRPT3 end{};               // 8
};
static_assert(offsetof(ZOB_BziChgJoint, direct) == 4 && offsetof(ZOB_BziChgJoint, p1) == 8 &&
              offsetof(ZOB_BziChgJoint, p2) == 32 && offsetof(ZOB_BziChgJoint, partner) == 56);
static_assert(offsetof(ZOB_BziChgEnd, jointKind) == 6 && offsetof(ZOB_BziChgEnd, end) == 8);

// Change query record of a member (figure message 0xC005272C): two figure lists and an error
// list, then the request. The constructor leaves the lists empty, the two words 0 and the index
// word -1; the answer and reply records belong to the record and go with it.
class ZOB_CBziChgParm {
 public:
  ZOB_CBziChgParm() = default;
  ~ZOB_CBziChgParm() {
    delete answer;
    delete joint;
    delete endRec;
  }
  ZOB_CBziChgParm(const ZOB_CBziChgParm&) = delete;
  ZOB_CBziChgParm& operator=(const ZOB_CBziChgParm&) = delete;

  B_CListForm before;          // figures before the change
  B_CListForm after;           // figures after it
  std::vector<int32_t> errors;
  uint32_t mode = 0;           // 24: 0x88000010 = where a run attaches at a joint
  int32_t word0 = 0, word1 = 0;
  int32_t index = -1;
  int32_t joinedId = 0;        // 88: the member at the joint
  int32_t result = 0;          // 144: non-zero = answered
  ZOB_BziChgAnswer* answer = nullptr;   // 152
  // The end-joint query: the end mask (callers set ZOB_CHG_END_JOINT) and the block whose byte
  // 22 (`endBlock[6]`) names the end asked about by its connection number (1 the first end, 2
  // the second, 3 a branch); the replies.
  uint32_t endMask = 0;        // 12
  uint8_t endBlock[8] = {};    // 16
  ZOB_BziChgJoint* joint = nullptr;     // 148
  ZOB_BziChgEnd* endRec = nullptr;      // 152
};
constexpr uint32_t ZOB_CHG_ATTACH_AT_JOINT = 0x88000010u;
constexpr uint32_t ZOB_CHG_END_JOINT = 0x80000080u;
// The cut joint of two straights of one run (mode of 0xC005272C sent to the outer piece of a cut,
// `joinedId` the piece inside the changed stretch; the same record then re-seats it with 0x5272E,
// zfg_jointreseat.h).
constexpr uint32_t ZOB_CHG_CUT_JOINT = 0x88000008u;
