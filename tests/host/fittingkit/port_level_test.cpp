// Connection-port figures drawn on their own: the record they keep (read, written), their level
// (the height of the end point, moved with the line when set) and their JSON.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <nlohmann/json.hpp>

#include "figstore.h"
#include "forms.h"
#include "host_test.h"
#include "zfg_portattach.h"
#include "zfg_portlevel.h"
#include "zfg_reibai.h"
#include "figstore_internal.h"

namespace {

// Creates port figures straight on the first sheet, with or without a connection record, and
// exercises them through messages. The record travels in the form's extra data at creation and is
// afterwards read and replaced by the record messages, while the level messages work on the height
// of the line. The JSON is parsed at the end to see both changes together.
class PortFigure : public HostTest {
 protected:
  B_FigNode* freePort(const ZOB_CConnectAttrParm& rec) {
    B_CFormVctPt f;
    f.SetDefault(104);
    f.Add({0, 0, 2500});
    f.Add({100, 0, 2500});
    // The form holds the address of the caller's record, so the record must stay alive until
    // bobjCreate has run.
    f.extra = &rec;
    f.extraSize = sizeof rec;
    f.extraKind = ZFG_PORT_RECORD_GROUP;
    return bobjCreate(hs::fig::currentDrawing()->firstSheet, FIG_KIND_PORT, 5, &f, 1);
  }
};

TEST_F(PortFigure, RecordAndLevel) {
  ZOB_CConnectAttrParm rec;
  std::memset(static_cast<void*>(&rec), 0, sizeof rec);
  rec.kind = 2;
  rec.usage = 5;
  rec.size1 = 400;
  rec.size2 = 300;
  rec.flow = 2400;
  B_FigNode* p = freePort(rec);
  ASSERT_TRUE(p);
  ZOB_CConnectAttrParm got;
  ASSERT_EQ(bobjSend(p, ZFG_MSG_PORT_RECORD_GET, &got), 0);
  EXPECT_EQ(got.kind, 2);
  EXPECT_EQ(got.size2, 300);
  EXPECT_EQ(got.flow, 2400);
  double level = 0;
  ASSERT_EQ(bobjSend(p, ZFG_MSG_PORT_LEVEL_GET, &level), 0);
  EXPECT_EQ(level, 2500) << "the height of the end point";
  // The record just read is altered and sent back, so the fields not touched here, such as size2
  // and flow, go back with their values.
  got.kind = 3;
  got.size1 = 250;
  ASSERT_EQ(bobjSend(p, ZFG_MSG_PORT_RECORD_SET, &got), 0);
  // The line lies flat at 2500, so a level of 3000 must raise both of its ends by 500.
  double up = 3000;
  ASSERT_EQ(bobjSend(p, ZFG_MSG_PORT_LEVEL_SET, &up), 0);
  const nlohmann::json j = nlohmann::json::parse(hs::fig::drawingJson());
  // The port is the one figure this test makes, hence the first entry.
  const auto& f = j["figures"][0];
  EXPECT_EQ(f["portRecord"]["kind"], 3);
  EXPECT_EQ(f["portRecord"]["size1"], 250);
  EXPECT_EQ(f["portLevel"], 3000);
  EXPECT_EQ(f["points"][0][2], 3000) << "the line moves with the level";
  EXPECT_EQ(f["points"][1][2], 3000);
  double nan = std::nan("");
  EXPECT_NE(bobjSend(p, ZFG_MSG_PORT_LEVEL_SET, &nan), 0);
}

// The form carries no extra data here, so the figure has no record to hand out and the request
// must not answer 0.
TEST_F(PortFigure, WithoutRecordRefused) {
  B_CFormVctPt f;
  f.SetDefault(104);
  f.Add({0, 0, 0});
  f.Add({100, 0, 0});
  B_FigNode* p = bobjCreate(hs::fig::currentDrawing()->firstSheet, FIG_KIND_PORT, 5, &f, 1);
  ZOB_CConnectAttrParm got;
  EXPECT_NE(bobjSend(p, ZFG_MSG_PORT_RECORD_GET, &got), 0);
}

}  // namespace

namespace {

class PortAttach : public PortFigure {};

TEST_F(PortAttach, OnlyEquipmentTakesAPort) {
  ZOB_CConnectAttrParm rec;
  std::memset(static_cast<void*>(&rec), 0, sizeof rec);
  rec.kind = 0;
  rec.size1 = 25;
  B_FigNode* port = freePort(rec);
  B_CFormVctPt line;
  line.SetDefault(16);
  line.Add({0, 0, 0});
  line.Add({10, 0, 0});
  B_FigNode* other = bobjCreate(hs::fig::currentDrawing()->firstSheet, 16, 5, &line, 1);
  EXPECT_NE(bobjSend(other, ZFG_MSG_PORT_ATTACH, port), 0) << "a line is no equipment";
  EXPECT_NE(bobjSend(port, ZFG_MSG_PORT_ATTACH, port), 0) << "nor is a port";
  // Bit 0 of link is tested after both refusals: a refused attach must leave the port where it
  // was.
  EXPECT_TRUE(port->link & 1) << "the port stays on its sheet";
}

}  // namespace
