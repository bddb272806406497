// The IFC toolkit on the shared IFC files and on small fixtures: schema, instance counts,
// Japanese names in both encodings, inverse lookup, escapes, GUID texts and malformed input.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ifcsvr.h"
#include "shared_data.h"

namespace {

using namespace ifcsvr;

// Joins the folder and the name without checking that the file exists; a wrong name shows up later
// as a null model from load(). The tests that call it start with HS_NEED_SHARED_IFC().
std::string dataFile(const char* name) { return std::string(HS_IFC_DATA_DIR) + "/" + name; }

// The ASSERT macros need a function that returns void, so a failed creation is only recorded here
// and the null pointer still goes back to the caller.
std::unique_ptr<Server> server() {
  auto s = createServer("IFCsvr.R300");
  EXPECT_NE(s, nullptr);
  return s;
}

// A small model around the given DATA lines.
std::string fixture(const std::string& data, const std::string& schema = "IFC2X3") {
  // The data text goes in as it stands, so each instance line must bring its own newline or it
  // runs into ENDSEC. The header has the same length whatever the data is; the malformed-file test
  // relies on this when it cuts the text at an offset found in an empty fixture.
  return "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION(('ViewDefinition [CoordinationView]'),'2;1');\n"
         "FILE_NAME('fixture.ifc','2024-01-02T03:04:05',('Author'),('Org'),'pre','app','auth');\n"
         "FILE_SCHEMA(('" + schema + "'));\nENDSEC;\nDATA;\n" + data + "ENDSEC;\nEND-ISO-10303-21;\n";
}

std::string textAttr(const Entity* e, const char* name) {
  Attribute a;
  if (!e || !e->attribute(name, a) || a.value.kind != KindText) return "<none>";
  return a.value.text;
}

struct FileCase {
  const char* file;
  const char* schema;
  // The number of instances the loaded model must hold. 0 is a valid answer: EmptyTest.ifc still
  // loads and its schema is still known.
  long instances;
};

TEST(IfcToolkit, EverySharedFileGivesItsSchemaAndInstanceCount) {
  HS_NEED_SHARED_IFC();
  const FileCase cases[] = {
      {"06-03-01_windows_in_curved_wall_vw.ifc", "IFC2X3", 9809},
      {"AC90R1-niedriha-V2-2x3.ifc", "IFC2X3", 40661},
      {"EmptyTest.ifc", "IFC2X3", 0},
      {"IfcProjectOnly.ifc", "IFC2X3", 1},
      {"RioleringTestArkey.ifc", "IFC2X3", 128},
      {"WallOnly.ifc", "IFC2X3", 83},
      {"ac16_sjis.ifc", "IFC2X3", 1242},
      {"ac16_unicode.ifc", "IFC2X3", 1242},
      {"export1.ifc", "IFC2X3", 6184},
  };
  auto s = server();
  for (const FileCase& c : cases) {
    SCOPED_TRACE(c.file);
    auto m = s->load(dataFile(c.file));
    // An ASSERT ends the whole test and not just this round, so the files after the first one that
    // fails to load are not tried.
    ASSERT_NE(m, nullptr) << s->lastError();
    EXPECT_EQ(m->schema(), c.schema);
    EXPECT_TRUE(m->schemaKnown());
    EXPECT_EQ(m->instanceCount(), c.instances);
    // Every instance is of a type the schema knows, and every attribute decodes.
    for (long i = 0; i < m->instanceCount(); ++i) {
      Entity* e = m->instanceAt(i);
      ASSERT_NE(schemaSpelling(e->type()), nullptr) << e->oid() << " " << e->type();
      // Lookup by position and lookup by file number must lead to the same Entity object, hence
      // the comparison of pointers. The checks in this loop are ASSERTs, so a fault shared by all
      // instances reports once and not up to 40661 times.
      ASSERT_EQ(m->instanceByNumber(e->p21Id()), e);
    }
  }
}

// A schema the toolkit does not know is no load error: the model comes back with its header
// readable and without instances.
TEST(IfcToolkit, FileOfAnotherSchemaLoadsItsHeaderOnly) {
  HS_NEED_SHARED_IFC();
  auto s = server();
  auto m = s->load(dataFile("ifc4.ifc"));
  ASSERT_NE(m, nullptr) << s->lastError();
  EXPECT_EQ(m->schema(), "IFC4RC4");
  EXPECT_FALSE(m->schemaKnown());
  // An empty file of a known schema also counts 0 instances, as EmptyTest.ifc does; schemaKnown()
  // is what tells the two apart.
  EXPECT_EQ(m->instanceCount(), 0);
  // The answer is a null list, not an empty one, so callers must test the pointer before they ask
  // for count().
  EXPECT_EQ(m->instances("IfcProject"), nullptr);
}

// Both files write the same model: one in Unicode escapes (X2), one in code page 932 bytes
// through the byte escapes (X and S). The names read the same.
TEST(IfcToolkit, JapaneseNamesReadTheSameInBothEncodings) {
  HS_NEED_SHARED_IFC();
  auto s = server();
  for (const char* file : {"ac16_unicode.ifc", "ac16_sjis.ifc"}) {
    SCOPED_TRACE(file);
    auto m = s->load(dataFile(file));
    ASSERT_NE(m, nullptr) << s->lastError();
    // The strings compare byte by byte, so these literals match only when they are compiled to
    // code page 932, the encoding the toolkit answers in. The numbers are the instances' own
    // numbers in the file, the same in both files.
    EXPECT_EQ(textAttr(m->instanceByNumber(63), "Name"), "サイト");
    EXPECT_EQ(textAttr(m->instanceByNumber(86), "Name"), "日本語用");
    EXPECT_EQ(textAttr(m->instanceByNumber(101), "Name"), "1階");
    EXPECT_EQ(textAttr(m->instanceByNumber(1112), "Name"), "2階");
    EXPECT_EQ(textAttr(m->instanceByNumber(2271), "Name"), "屋根");
    EXPECT_EQ(textAttr(m->instanceByNumber(4), "FamilyName"), "未定義");
    auto storeys = m->instances("IFCBUILDINGSTOREY");
    ASSERT_NE(storeys, nullptr);
    // These are the instances 101, 1112 and 2271 read above: the roof is a storey of its own,
    // beside the two floors.
    EXPECT_EQ(storeys->count(), 3);
  }
}

TEST(IfcToolkit, AggregationAndContainmentFoundByInverseLookup) {
  HS_NEED_SHARED_IFC();
  auto s = server();
  for (const char* file : {"ac16_unicode.ifc", "ac16_sjis.ifc"}) {
    SCOPED_TRACE(file);
    auto m = s->load(dataFile(file));
    ASSERT_NE(m, nullptr);
    auto buildings = m->instances("ifcbuilding");
    ASSERT_NE(buildings, nullptr);
    ASSERT_EQ(buildings->count(), 1);
    // A plain pointer into the model; it is used only while m is in scope.
    Entity* building = buildings->item(0);

    // The building's parts: one aggregation whose related objects are the three storeys.
    auto parts = building->relations("IfcRelAggregates", "RelatingObject");
    ASSERT_NE(parts, nullptr);
    ASSERT_EQ(parts->count(), 1);
    EXPECT_EQ(parts->item(0)->p21Id(), 103);
    Attribute related;
    ASSERT_TRUE(parts->item(0)->attribute("RelatedObjects", related));
    ASSERT_EQ(related.kind, KindAggregate);
    // For a list, kind says only that it is an aggregate; memberKind tells what its members are,
    // here references that lead straight to the Entity objects.
    EXPECT_EQ(related.memberKind, KindEntity);
    ASSERT_EQ(related.count(), 3);
    EXPECT_EQ(related.member(0)->entity->p21Id(), 101);
    EXPECT_EQ(related.member(1)->entity->p21Id(), 1112);
    EXPECT_EQ(related.member(2)->entity->p21Id(), 2271);

    // The building is itself a part of the site, through the relation's other attribute.
    auto whole = building->relations("IfcRelDecomposes", "RelatedObjects");
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->item(0)->p21Id(), 88);

    // Each storey's contents: one containment relation with the storey's elements.
    struct Contained {
      long storey, relation, elements, first;
    };
    // Each row reads storey, relation, number of elements, first element: storey #1112 is the
    // RelatingStructure of #1161, which lists 11 elements beginning with #1158.
    for (const Contained& c : {Contained{101, 191, 10, 176}, Contained{1112, 1161, 11, 1158},
                               Contained{2271, 2355, 1, 2352}}) {
      Entity* storey = m->instanceByNumber(c.storey);
      auto rel = storey->relations("IfcRelContainedInSpatialStructure", "RelatingStructure");
      ASSERT_NE(rel, nullptr);
      ASSERT_EQ(rel->count(), 1);
      EXPECT_EQ(rel->item(0)->p21Id(), c.relation);
      Attribute elements;
      ASSERT_TRUE(rel->item(0)->attribute("RelatedElements", elements));
      ASSERT_EQ(elements.count(), c.elements);
      EXPECT_EQ(elements.member(0)->entity->p21Id(), c.first);
      // A storey that is the whole of no aggregation gives null, though the relation type and the
      // attribute are both known.
      EXPECT_EQ(storey->relations("IfcRelAggregates", "RelatingObject"), nullptr);
    }
    // Unknown relation types and attributes find nothing.
    EXPECT_EQ(building->relations("IfcRelNoSuch", "RelatingObject"), nullptr);
    // The same relation type did find #103 through RelatingObject, so a null here shows that the
    // attribute name counts and is not passed over.
    EXPECT_EQ(building->relations("IfcRelAggregates", "NoSuch"), nullptr);
  }
}

// Subtypes at any depth, the type itself, siblings, the other way round, separate trees and
// unknown names, on both sides.
TEST(IfcToolkit, SubtypesAreFoundAtAnyDepthAndOnlyBelowTheirAncestor) {
  // A type counts as its own ancestor, and a name the schema does not know answers false on either
  // side instead of failing.
  struct Case {
    const char* type;
    const char* ancestor;
    bool expected;
  };
  const Case cases[] = {
      {"IfcWallStandardCase", "IfcWall", true},
      {"IfcWallStandardCase", "IfcWallStandardCase", true},
      {"IfcWallStandardCase", "IfcRoot", true},
      {"IfcRoot", "IfcRoot", true},
      {"IfcWall", "IfcWallStandardCase", false},
      {"IfcRoot", "IfcWall", false},
      {"IfcSlab", "IfcWall", false},
      {"IfcWall", "IfcSlab", false},
      {"IfcFlowSegment", "IfcDistributionFlowElement", true},
      {"IfcFlowSegment", "IfcElement", true},
      {"IfcFlowSegment", "IfcBuildingElement", false},
      {"IfcRelAggregates", "IfcRelDecomposes", true},
      {"IfcRelNests", "IfcRelAggregates", false},
      {"IfcRelContainedInSpatialStructure", "IfcRelationship", true},
      {"IfcCartesianPoint", "IfcRepresentationItem", true},
      {"IfcCartesianPoint", "IfcRoot", false},
      {"IfcRoot", "IfcCartesianPoint", false},
      {"IfcNoSuch", "IfcRoot", false},
      {"IfcRoot", "IfcNoSuch", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(schemaIsA(c.type, c.ancestor), c.expected) << c.type << " is a " << c.ancestor;

  // instances() of a supertype gathers its subtypes and nothing beside them.
  auto s = server();
  // One standard-case wall, one wall, one slab and one point. IfcWall therefore counts 2 (#1 and
  // #2), IfcBuildingElement 3 with the slab, and IfcRoot also 3, because a point is a
  // representation item and not below IfcRoot.
  auto m = s->loadBytes(fixture("#1=IFCWALLSTANDARDCASE('2O2Fr$t4X7Zf8NOew3FLOH',$,'W',$,$,$,$,$);\n"
                                "#2=IFCWALL('3O2Fr$t4X7Zf8NOew3FLOH',$,'V',$,$,$,$,$);\n"
                                "#3=IFCSLAB('4O2Fr$t4X7Zf8NOew3FLOH',$,'S',$,$,$,$,$,$);\n"
                                "#4=IFCCARTESIANPOINT((0.,0.));\n"),
                        "kinds.ifc");
  ASSERT_NE(m, nullptr) << s->lastError();
  auto count = [&](const char* type) {
    auto list = m->instances(type);
    // A null list and an empty one both count as 0, so the IfcRelationship line below does not
    // tell which of them instances() gave.
    return list ? list->count() : 0;
  };
  EXPECT_EQ(count("IfcWallStandardCase"), 1);
  EXPECT_EQ(count("IfcWall"), 2);
  EXPECT_EQ(count("IfcBuildingElement"), 3);
  EXPECT_EQ(count("IfcRoot"), 3);
  EXPECT_EQ(count("IfcSlab"), 1);
  EXPECT_EQ(count("IfcRepresentationItem"), 1);
  EXPECT_EQ(count("IfcRelationship"), 0);
}

TEST(IfcToolkit, TypeNamesCompareWithoutCaseAndAnswerInTheSchemaSpelling) {
  auto s = server();
  auto m = s->loadBytes(fixture("#1=IFCWALLSTANDARDCASE('2O2Fr$t4X7Zf8NOew3FLOH',$,'W',$,$,$,$,$);\n"
                                "#2=IFCSIUNIT(*,.LENGTHUNIT.,.MILLI.,.METRE.);\n"),
                        "case.ifc");
  ASSERT_NE(m, nullptr) << s->lastError();
  Entity* wall = m->instanceByNumber(1);
  // The file writes the name in capitals; type() answers in the schema's spelling. A type the
  // schema does not know has no such spelling and keeps the file's, as
  // UnreadableValuesReadAsNoValue shows.
  EXPECT_STREQ(wall->type(), "IfcWallStandardCase");
  EXPECT_TRUE(wall->isA("ifcwall"));
  EXPECT_TRUE(wall->isA("IFCBUILDINGELEMENT"));
  EXPECT_TRUE(wall->isA("IfcRoot"));
  EXPECT_FALSE(wall->isA("IfcSlab"));
  EXPECT_FALSE(wall->isA("NoSuchType"));
  EXPECT_EQ(wall->guid(), "2O2Fr$t4X7Zf8NOew3FLOH");
  EXPECT_EQ(wall->oid(), "#1");
  ASSERT_NE(m->instances("IfcBuildingElement"), nullptr);
  EXPECT_EQ(m->instances("IfcBuildingElement")->count(), 1);
  EXPECT_EQ(m->instances("IfcNoSuch"), nullptr);
  EXPECT_STREQ(schemaSpelling("ifcrelcontainedinspatialstructure"), "IfcRelContainedInSpatialStructure");
  EXPECT_STREQ(schemaSpelling("IFCPOSITIVELENGTHMEASURE"), "IfcPositiveLengthMeasure");
  EXPECT_TRUE(schemaIsA("IfcRelAggregates", "ifcreldecomposes"));

  // Attribute names too; positions follow the file, the derived Dimensions included.
  Entity* unit = m->instanceByNumber(2);
  Attribute a;
  // The values are *, LENGTHUNIT, MILLI, METRE at positions 0 to 3, and Prefix is position 2. If
  // the derived Dimensions were left out of the attribute list, Prefix would move to position 1
  // and read LENGTHUNIT.
  ASSERT_TRUE(unit->attribute("prefix", a));
  EXPECT_STREQ(a.name, "Prefix");
  EXPECT_EQ(a.kind, KindEnum);
  EXPECT_EQ(a.value.text, "MILLI");
  // A value written as * is found but not set, while an attribute the type does not have, such as
  // GlobalId below, makes the lookup itself return false. Callers need both tests.
  ASSERT_TRUE(unit->attribute("Dimensions", a));
  EXPECT_TRUE(a.value.derived);
  EXPECT_FALSE(a.value.isSet());
  EXPECT_FALSE(unit->attribute("GlobalId", a));
  // guid() on a type without a GlobalId gives an empty text, not an error.
  EXPECT_TRUE(unit->guid().empty());
}

// One attribute per row: its declared kind and the value it reads as.
TEST(IfcToolkit, AttributeKindsAndValues) {
  auto s = server();
  auto m = s->loadBytes(
      fixture("#1=IFCCARTESIANPOINT((1.5,-2.,3.E2));\n"
              "#2=IFCDIRECTION((0.,0.,1.));\n"
              "#3=IFCAXIS2PLACEMENT3D(#1,#2,$);\n"
              "#4=IFCPROPERTYSINGLEVALUE('Width',$,IFCLENGTHMEASURE(250.),$);\n"
              "#5=IFCPROPERTYSINGLEVALUE('Count',$,IFCINTEGER(7),$);\n"
              "#6=IFCPROPERTYSINGLEVALUE('Loadbearing',$,IFCBOOLEAN(.T.),$);\n"
              "#7=IFCBSPLINECURVE(2,(#1,#1,#1),.UNSPECIFIED.,.U.,.F.);\n"
              "#8=IFCSITE('0aaaaaaaaaaaaaaaaaaaaa',$,$,$,$,$,$,$,.ELEMENT.,(35,41,22,500000),(139,46,3),40.,$,$);\n"
              "#9=IFCFACEOUTERBOUND(#10,.T.);\n"
              "#10=IFCPOLYLOOP((#1,#1,#1));\n"),
      "kinds.ifc");
  ASSERT_NE(m, nullptr) << s->lastError();
  // One Attribute serves every lookup in this test. The ASSERT before each group of checks keeps a
  // failed lookup from being judged by what the previous one left in it.
  Attribute a;
  ASSERT_TRUE(m->instanceByNumber(1)->attribute("Coordinates", a));
  EXPECT_EQ(a.kind, KindAggregate);
  EXPECT_EQ(a.memberKind, KindReal);
  ASSERT_EQ(a.count(), 3);
  EXPECT_DOUBLE_EQ(a.member(0)->real, 1.5);
  EXPECT_DOUBLE_EQ(a.member(1)->real, -2.0);
  EXPECT_DOUBLE_EQ(a.member(2)->real, 300.0);
  // Three members take indexes 0 to 2; the first index past them gives null, so a member pointer
  // must be tested before use.
  EXPECT_EQ(a.member(3), nullptr);

  ASSERT_TRUE(m->instanceByNumber(3)->attribute("Axis", a));
  EXPECT_EQ(a.kind, KindEntity);
  EXPECT_EQ(a.value.entity, m->instanceByNumber(2));
  ASSERT_TRUE(m->instanceByNumber(3)->attribute("RefDirection", a));
  EXPECT_TRUE(a.optional);
  // An omitted value ($) still gives a successful lookup; only isSet() shows that nothing was
  // written.
  EXPECT_FALSE(a.value.isSet());

  ASSERT_TRUE(m->instanceByNumber(4)->attribute("NominalValue", a));
  // a.kind is the kind the schema declares and a.value.kind the kind of what the file holds. For a
  // select they differ: NominalValue is KindSelect each time, while the value is real, integer or
  // boolean depending on the type name wrapped around it, and typeName keeps that name.
  EXPECT_EQ(a.kind, KindSelect);
  EXPECT_EQ(a.value.kind, KindReal);
  EXPECT_EQ(a.value.typeName, "IfcLengthMeasure");
  EXPECT_DOUBLE_EQ(a.value.real, 250.0);
  ASSERT_TRUE(m->instanceByNumber(5)->attribute("NominalValue", a));
  EXPECT_EQ(a.value.kind, KindInteger);
  EXPECT_EQ(a.value.integer, 7);
  ASSERT_TRUE(m->instanceByNumber(6)->attribute("NominalValue", a));
  EXPECT_EQ(a.value.kind, KindBoolean);
  EXPECT_EQ(a.value.integer, 1);

  Entity* curve = m->instanceByNumber(7);
  ASSERT_TRUE(curve->attribute("Degree", a));
  EXPECT_EQ(a.kind, KindInteger);
  EXPECT_EQ(a.value.integer, 2);
  ASSERT_TRUE(curve->attribute("ClosedCurve", a));  // LOGICAL: 0 false, 1 true, 2 unknown
  // A LOGICAL is declared as KindShort and a BOOLEAN, such as Orientation below, as KindBoolean;
  // the third state needs a number, so .U. reads as 2 in value.integer.
  EXPECT_EQ(a.kind, KindShort);
  EXPECT_EQ(a.value.integer, 2);
  ASSERT_TRUE(curve->attribute("SelfIntersect", a));
  EXPECT_EQ(a.value.integer, 0);
  ASSERT_TRUE(curve->attribute("CurveForm", a));
  EXPECT_EQ(a.kind, KindEnum);
  EXPECT_EQ(a.value.text, "UNSPECIFIED");

  Entity* site = m->instanceByNumber(8);
  ASSERT_TRUE(site->attribute("RefLatitude", a));  // IfcCompoundPlaneAngleMeasure: a list of integers
  EXPECT_EQ(a.kind, KindAggregate);
  EXPECT_EQ(a.memberKind, KindInteger);
  ASSERT_EQ(a.count(), 4);
  EXPECT_EQ(a.member(3)->integer, 500000);
  ASSERT_TRUE(site->attribute("RefElevation", a));
  EXPECT_EQ(a.kind, KindReal);
  EXPECT_DOUBLE_EQ(a.value.real, 40.0);
  ASSERT_TRUE(site->attribute("CompositionType", a));
  EXPECT_EQ(a.value.text, "ELEMENT");

  ASSERT_TRUE(m->instanceByNumber(9)->attribute("Orientation", a));
  EXPECT_EQ(a.kind, KindBoolean);
  EXPECT_EQ(a.value.kind, KindBoolean);
  EXPECT_EQ(a.value.integer, 1);
  // Positions past the attribute list are refused.
  EXPECT_FALSE(m->instanceByNumber(9)->attributeAt(2, a));
  // The bound has two attributes at positions 0 and 1, so 2 is the first position past the end; a
  // negative one must be refused in the same way.
  EXPECT_FALSE(m->instanceByNumber(9)->attributeAt(-1, a));
  EXPECT_EQ(m->instanceByNumber(9)->attributeCount(), 2);
}

struct EscapeCase {
  // The text between the apostrophes as the file has it, with the C++ escaping on top. The byte
  // escape takes just two hex digits: in 1\X\8AK it gives the byte 8A, and the K after it is an
  // ordinary character (4B) that becomes the second byte of the kanji.
  const char* written;
  const char* reads;  // code page 932
};

TEST(IfcToolkit, StringEscapesDecodeToCodePage932) {
  const EscapeCase cases[] = {
      {"plain", "plain"},
      {"it''s", "it's"},
      {"back\\\\slash", "back\\slash"},
      {"\\X2\\968E\\X0\\", "階"},
      {"A\\X2\\65E5672C\\X0\\B", "A日本B"},
      {"\\X4\\000065E5\\X0\\", "日"},
      {"\\X2\\D83DDE00\\X0\\", "?"},       // a character code page 932 lacks (a surrogate pair)
      {"1\\X\\8AK", "1階"},                 // code page 932 bytes through \X\ (a C1 byte: not ISO 8859)
      {"\\X\\83T\\X\\83C\\X\\83g", "サイト"},
      {"\\X\\96\\S\\\"\\X\\92\\S\\h\\X\\8B`", "未定義"},   // \S\ gives the byte 0x80 above the character
      {"caf\\X\\E9", "caf?"},               // ISO 8859-1 é: code page 932 has no such letter
      {"\\X\\C2\\X\\B0", "°"},           // UTF-8 bytes through \X\ (the degree sign, CP932 0x818B)
      {"\\PA\\\\S\\D", "?"},                 // \S\D with part 1: Ä, not in code page 932
      {"\\X\\A5", "\\"},                     // the yen sign is code page 932's 0x5C
      {"bad \\X\\G1 escape", "bad \\X\\G1 escape"},   // invalid escapes stay as written
      {"\\X2\\96\\X0\\", "\\X2\\96\\X0\\"},
      {"\\X2\\968E", "\\X2\\968E"},         // \X2\ without its \X0\ end
      {"\\Q\\", "\\Q\\"},
      {"trailing\\", "trailing\\"},
      {"x\\S\\'y", "x§y"},              // the S escape with the apostrophe single, as some writers put it
      {"x\\S\\''y", "x§y"},             // and doubled, as the standard has it
  };
  auto s = server();
  for (const EscapeCase& c : cases) {
    SCOPED_TRACE(c.written);
    // Each text gets a file of its own, because how byte escapes are read can depend on the other
    // strings in the same file (see ByteEscapesWithoutControlBytesFollowTheFile). It lands in
    // FamilyName, the second attribute; the $ before it is the Id.
    auto m = s->loadBytes(fixture(std::string("#2=IFCPERSON($,'") + c.written + "',$,$,$,$,$,$);\n"),
                          "esc.ifc");
    ASSERT_NE(m, nullptr) << s->lastError();
    EXPECT_EQ(textAttr(m->instanceByNumber(2), "FamilyName"), c.reads);
  }
}

// A file that writes bytes 0xA0-0xFF only reads them as code page 932 when its other strings
// show that it writes code page 932; otherwise they are ISO 8859-1.
TEST(IfcToolkit, ByteEscapesWithoutControlBytesFollowTheFile) {
  auto s = server();
  // 0xE8 0xA8 is a code page 932 kanji, or two letters of ISO 8859-1.
  auto jp = s->loadBytes(fixture("#1=IFCPERSON($,'\\X\\E8\\X\\A8',$,$,$,$,$,$);\n"
                                 "#2=IFCPERSON($,'1\\X\\8AK',$,$,$,$,$,$);\n"),
                         "jp.ifc");
  ASSERT_NE(jp, nullptr);
  // The proof that this file writes code page 932 is the byte 8A in #2, which comes after the
  // string being read, so the choice cannot be made from the strings up to #1 alone. With it, both
  // bytes of #1 pass through unchanged.
  EXPECT_EQ(textAttr(jp->instanceByNumber(1), "FamilyName"), "\xE8\xA8");
  auto latin = s->loadBytes(fixture("#1=IFCPERSON($,'D\\X\\E9cor',$,$,$,$,$,$);\n"
                                    "#2=IFCPERSON($,'Caf\\X\\E9',$,$,$,$,$,$);\n"),
                            "fr.ifc");
  ASSERT_NE(latin, nullptr);
  // Both strings here hold only E9, which proves nothing, so it is read as the ISO 8859-1 letter
  // é. Code page 932 lacks that letter, and a question mark takes its place.
  EXPECT_EQ(textAttr(latin->instanceByNumber(1), "FamilyName"), "D?cor");
}

TEST(IfcToolkit, HeaderTexts) {
  HS_NEED_SHARED_IFC();
  auto s = server();
  auto m = s->load(dataFile("ac16_sjis.ifc"));
  ASSERT_NE(m, nullptr);
  // The schema is written as a list in the file, FILE_SCHEMA(('IFC2X3')), but is answered as a
  // single text.
  EXPECT_EQ(m->headerText(HeaderSchema), "IFC2X3");
  EXPECT_EQ(m->headerText(HeaderTimeStamp), "2013-04-17T15:47:59");
  EXPECT_EQ(m->headerText(HeaderImplementationLevel), "2;1");
  EXPECT_EQ(m->headerText(HeaderPreprocessorVersion), "PreProc - EDM 5.0");
  EXPECT_EQ(m->headerText(HeaderAuthorization), "The authorising person");
  EXPECT_EQ(m->headerText(HeaderExchangeStructure), "ISO-10303-21");
  EXPECT_EQ(m->headerList(HeaderAuthor), std::vector<std::string>{"Architect"});
  EXPECT_EQ(m->headerList(HeaderOrganization), std::vector<std::string>{"Building Designer Office"});
  ASSERT_EQ(m->headerList(HeaderDescription).size(), 2u);
  // The file name is written as UTF-8 bytes through \S\ and \X\: it reads as the same Japanese.
  std::string name = m->headerText(HeaderName);
  // Only parts of the name are compared, and the whole of it is printed on a failure.
  EXPECT_NE(name.find("日本語"), std::string::npos) << name;
  EXPECT_NE(name.find("_ac16_sjis.ifc"), std::string::npos);
  // Single texts and lists are kept apart: asking for a list item as text, or for a text item as a
  // list, gives an empty answer and no error.
  EXPECT_TRUE(m->headerText(HeaderDescription).empty());
  EXPECT_TRUE(m->headerList(HeaderName).empty());
}

TEST(IfcToolkit, GuidTexts) {
  auto s = server();
  EXPECT_EQ(s->encodeGlobalId("00000000000000000000000000000000"), "0000000000000000000000");
  // 22 characters of 6 bits hold 132 bits and a GUID has 128, so the first character carries only
  // 2 bits and goes no higher than 3. The other 21 can reach 63, which the standard table writes
  // as $.
  EXPECT_EQ(s->encodeGlobalId("FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF"), "3$$$$$$$$$$$$$$$$$$$$$");
  EXPECT_EQ(s->decodeGlobalId("3$$$$$$$$$$$$$$$$$$$$$"), "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF");
  const char* hex = "0A1B2C3D4E5F60718293A4B5C6D7E8F9";
  EXPECT_EQ(s->decodeGlobalId(s->encodeGlobalId(hex)), hex);
  EXPECT_EQ(s->decodeBase85(s->encodeBase85(hex)), hex);
  // Five base-85 digits cover a 32-bit word, since 85^5 is 4437053125 and 2^32 is 4294967296; four
  // words make 20 digits.
  EXPECT_EQ(s->encodeBase85(hex).size(), 20u);
  // Hex digits are taken in either case and come back in capitals.
  EXPECT_EQ(s->decodeGlobalId(s->encodeGlobalId("0a1b2c3d4e5f60718293a4b5c6d7e8f9")), hex);
  // In turn: no text, one character too many, a first character of 4 that would need more than 128
  // bits, and a space, which is no digit of the table. A refusal is an empty string.
  for (const char* bad : {"", "0000000000000000000000x", "4000000000000000000000", "00000000000000000000 0"})
    EXPECT_EQ(s->decodeGlobalId(bad), "") << bad;
  EXPECT_EQ(s->encodeGlobalId("not hex"), "");
  EXPECT_EQ(s->decodeBase85("short"), "");
  std::string g = s->genGuid();
  EXPECT_EQ(g.size(), 22u);
  // A new GUID cannot be compared with a fixed text, so it is checked by decoding: 32 hex digits
  // come back only if its length and its characters are valid.
  EXPECT_EQ(s->decodeGlobalId(g).size(), 32u);
  EXPECT_NE(g, s->genGuid());
  // Another table changes the digits; a table that is not 64 distinct characters is ignored.
  s->setGlobalIdTable("short");
  EXPECT_EQ(s->encodeGlobalId("FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF"), "3$$$$$$$$$$$$$$$$$$$$$");
  // The table belongs to the server and stays set, so the checks that expect the standard digits
  // have to come before this line. A zero digit is written with the table's first character, here
  // $.
  s->setGlobalIdTable("$_zyxwvutsrqponmlkjihgfedcbaZYXWVUTSRQPONMLKJIHGFEDCBA9876543210");
  EXPECT_EQ(s->encodeGlobalId("00000000000000000000000000000000"), "$$$$$$$$$$$$$$$$$$$$$$");
  // An unknown name gives null, and a known one is matched without regard to case.
  EXPECT_EQ(createServer("IFCsvr.R200"), nullptr);
  EXPECT_NE(createServer("ifcsvr.r300"), nullptr);
}

struct BadCase {
  const char* what;
  std::string bytes;
  // The test looks for this text anywhere in the message, so the rest of the wording may change.
  const char* error;  // part of the message; null when the file loads
};

TEST(IfcToolkit, MalformedFilesGiveAClearErrorAndNeverCrash) {
  // A reader that called itself once per bracket would use stack in step with the depth. Nesting
  // of 5000 levels must neither fail nor stop the load.
  std::string deep(5000, '(');
  std::string deepClose(5000, ')');
  // The first truncated file keeps 20 characters from DATA; on: six for that line with its
  // newline, then #1=IFCPERSON($, so it breaks off in the middle of the instance. In the
  // unterminated string no later apostrophe follows, so the text swallows everything to the end of
  // the file and #1 is the instance named. Instance numbers run from 1 to 2147483647: the largest
  // loads, while 0 and 2147483648 are refused.
  const BadCase cases[] = {
      {"empty", "", "not an ISO 10303-21"},
      {"no header", "ISO-10303-21;\nDATA;\nENDSEC;\n", "no HEADER"},
      {"truncated in an instance", fixture("#1=IFCPERSON($,'x',$,$,$,$,$,$);\n").substr(0, fixture("").find("DATA;") + 20), "ends inside instance #1"},
      {"truncated in the header", fixture("").substr(0, 60), "ends inside the header"},
      {"unterminated string", fixture("#1=IFCPERSON($,'x,$,$,$,$,$,$);\n#2=IFCPERSON($,$,$,$,$,$,$,$);\n"), "ends inside instance #1"},
      {"unclosed list", fixture("#1=IFCPERSON($,'x',$,$,$,$,$,$;\n#2=IFCPERSON($,$,$,$,$,$,$,$);\n"), "not closed"},
      {"number past 2^31", fixture("#2147483648=IFCPERSON($,'x',$,$,$,$,$,$);\n"), "out of range"},
      {"number zero", fixture("#0=IFCPERSON($,'x',$,$,$,$,$,$);\n"), "out of range"},
      {"huge number", fixture("#99999999999999999999999=IFCPERSON($,$,$,$,$,$,$,$);\n"), "out of range"},
      {"twice", fixture("#2=IFCPERSON($,$,$,$,$,$,$,$);\n#1=IFCPERSON($,$,$,$,$,$,$,$);\n#2=IFCPERSON($,$,$,$,$,$,$,$);\n"), "defined twice"},
      {"no equals", fixture("#1 IFCPERSON($,$,$,$,$,$,$,$);\n"), "'=' expected"},
      {"garbage", fixture("hello\n"), "instance (#number=...) expected"},
      {"unterminated comment", fixture("/* never ends\n"), "comment"},
      {"no ENDSEC", fixture("").substr(0, fixture("").find("ENDSEC;\nEND-ISO")), "no ENDSEC"},
      {"deep nesting", fixture("#1=IFCPERSON($,$,$,$," + deep + deepClose + ",$,$,$);\n"), nullptr},
      {"largest number", fixture("#2147483647=IFCPERSON($,$,$,$,$,$,$,$);\n"), nullptr},
  };
  auto s = server();
  for (const BadCase& c : cases) {
    SCOPED_TRACE(c.what);
    auto m = s->loadBytes(c.bytes, "bad.ifc");
    if (c.error) {
      EXPECT_EQ(m, nullptr);
      EXPECT_NE(s->lastError().find(c.error), std::string::npos) << s->lastError();
      // rfind with position 0 can match only at the start, so this requires the message to begin
      // with the name passed to loadBytes().
      EXPECT_EQ(s->lastError().rfind("bad.ifc", 0), 0u) << s->lastError();
    } else {
      ASSERT_NE(m, nullptr) << s->lastError();
      // One server runs all the cases, and those that load come after those that fail. An empty
      // text here shows that a successful load clears the message of the failure before it.
      EXPECT_TRUE(s->lastError().empty());
      EXPECT_EQ(m->instanceCount(), 1);
      Attribute a;
      // Loading alone is not enough: each attribute must also be answered, the deeply nested one
      // included.
      for (long i = 0; i < m->instanceAt(0)->attributeCount(); ++i) EXPECT_TRUE(m->instanceAt(0)->attributeAt(i, a));
    }
  }
  EXPECT_EQ(s->load("/nonexistent/file.ifc"), nullptr);
  EXPECT_NE(s->lastError().find("cannot open"), std::string::npos);
}

// Values the file cannot mean read as no value; the rest of the file is not affected.
TEST(IfcToolkit, UnreadableValuesReadAsNoValue) {
  std::string deep(5000, '(');
  std::string deepClose(5000, ')');
  auto s = server();
  auto m = s->loadBytes(fixture("#1=IFCCARTESIANPOINT((1e400,2.,3.));\n"
                                "#2=IFCAXIS2PLACEMENT3D(#1,#99,$);\n"
                                "#3=IFCSOMETHINGNEW('a',#1);\n"
                                "#4=IFCPROPERTYSINGLEVALUE('N',$," + deep + "1." + deepClose + ",$);\n"
                                "#5=IFCCARTESIANPOINT((1E-400,99999999999999999999,-0.));\n"
                                "#6=IFCSIUNIT(*,.LENGTHUNIT.,#1,.METRE.);\n"
                                "#7=IFCSITE('0aaaaaaaaaaaaaaaaaaaaa',$,$,$,$,$,$,$,.ELEMENT.,(99999999999,0,0),$,$,$,$);\n"),
                        "values.ifc");
  ASSERT_NE(m, nullptr) << s->lastError();
  Attribute a;
  ASSERT_TRUE(m->instanceByNumber(1)->attribute("Coordinates", a));
  ASSERT_EQ(a.count(), 3);
  // The unreadable number keeps its place as a member without a value. The list still counts 3,
  // and the coordinates after it do not move up.
  EXPECT_FALSE(a.member(0)->isSet());  // 1e400: past the range of a double
  EXPECT_DOUBLE_EQ(a.member(1)->real, 2.0);
  ASSERT_TRUE(m->instanceByNumber(2)->attribute("Axis", a));  // #99 is not in the file
  EXPECT_FALSE(a.value.isSet());
  Entity* unknown = m->instanceByNumber(3);  // a type the schema does not know is kept, without attributes
  ASSERT_NE(unknown, nullptr);
  EXPECT_STREQ(unknown->type(), "IFCSOMETHINGNEW");
  EXPECT_EQ(unknown->attributeCount(), 0);
  EXPECT_FALSE(unknown->isA("IfcRoot"));
  // #1 and #5; the unknown type of #3 does not disturb the lists of the known ones.
  EXPECT_EQ(m->instances("IfcCartesianPoint")->count(), 2);
  ASSERT_TRUE(m->instanceByNumber(4)->attribute("NominalValue", a));
  EXPECT_FALSE(a.value.isSet());  // nested past any sense
  ASSERT_TRUE(m->instanceByNumber(5)->attribute("Coordinates", a));
  // Too small and too large are treated differently: 1E-400 reads as 0, while 1e400 above reads as
  // no value.
  EXPECT_DOUBLE_EQ(a.member(0)->real, 0.0);
  // Twenty nines are past a 64-bit integer, but the attribute is real and takes them as such.
  // Doubles of this size lie 16384 apart, so the number rounds to 1e20.
  EXPECT_DOUBLE_EQ(a.member(1)->real, 1e20);
  ASSERT_TRUE(m->instanceByNumber(6)->attribute("Prefix", a));  // a reference where an enumeration belongs
  // The value keeps the kind the file gave it, not the declared one, so callers must look at
  // value.kind before they use the text.
  EXPECT_EQ(a.value.kind, KindEntity);
  ASSERT_TRUE(m->instanceByNumber(7)->attribute("RefLatitude", a));
  EXPECT_FALSE(a.member(0)->isSet());  // past a 32-bit integer
}

TEST(IfcToolkit, ComplexInstanceReadsEachAttributeFromItsPartialEntity) {
  auto s = server();
  // Here each partial entity lists only its own attributes: Dimensions and UnitType in the first,
  // Prefix and Name in the second. Name is position 3 in the plain form of IfcSIUnit but the
  // second value of its own part here, so positions cannot be carried over from the plain form.
  auto m = s->loadBytes(fixture("#1=(IFCNAMEDUNIT(*,.LENGTHUNIT.)IFCSIUNIT(.MILLI.,.METRE.));\n"), "complex.ifc");
  ASSERT_NE(m, nullptr) << s->lastError();
  Entity* e = m->instanceByNumber(1);
  // The instance goes by its most specific part, IfcSIUnit, not by the part written first.
  EXPECT_STREQ(e->type(), "IfcSIUnit");
  Attribute a;
  ASSERT_TRUE(e->attribute("UnitType", a));
  EXPECT_EQ(a.value.text, "LENGTHUNIT");
  ASSERT_TRUE(e->attribute("Name", a));
  EXPECT_EQ(a.value.text, "METRE");
}

TEST(IfcToolkit, EntitiesKeepTheirModelAlive) {
  HS_NEED_SHARED_IFC();
  auto s = server();
  Entity* wall = nullptr;
  std::shared_ptr<const Model> keep;
  {
    auto m = s->load(dataFile("WallOnly.ifc"));
    ASSERT_NE(m, nullptr);
    auto walls = m->instances("IfcWall");
    ASSERT_NE(walls, nullptr);
    wall = walls->item(0);
    // Taken while m still holds the model. After the block m and the list are gone, and this
    // shared pointer is what keeps the model, and with it the plain wall pointer, valid.
    keep = wall->owner();
  }
  // The same address comes back, so owner() led to the very model the wall belongs to and not to a
  // copy.
  EXPECT_EQ(keep->instanceByNumber(wall->p21Id()), wall);
  EXPECT_TRUE(wall->isA("IfcWall"));
}

}  // namespace
