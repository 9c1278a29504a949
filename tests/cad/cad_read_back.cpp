/*
 * Test helpers that read a STEP or IGES file into a temporary XCAF document and measure what came
 * back. ReadCadFile collects the named top-level shapes. OneClosedWire joins a shape's edges into
 * the single closed wire the tests require, and that wire feeds LargestKinkAtArcs and
 * EnclosedArea. Distance, Area, Volume and IsValidClosedSolid measure the shapes directly. Failed
 * checks are recorded with non-fatal gtest expectations, so every helper still returns a value,
 * possibly a null wire, after a failure.
 */
#include "cad_read_back.h"

#include <gtest/gtest.h>

#include <BRepAdaptor_Curve.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepGProp.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <IGESCAFControl_Reader.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <STEPCAFControl_Reader.hxx>
#include <ShapeAnalysis_FreeBounds.hxx>
#include <TDataStd_Name.hxx>
#include <TDocStd_Document.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_HSequenceOfShape.hxx>
#include <TopoDS.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <vector>

namespace strevo::testing {

namespace {

// Read into a document of the application, closed when it goes out of scope.
struct ReadDocument {
  // Creates the document and reads the file into it; a failed read or transfer is recorded as a
  // test failure and construction still completes.
  explicit ReadDocument(const std::string& path);
  // Closing through the application releases the document at the end of each ReadCadFile call, so
  // reads never share a document.
  ~ReadDocument() { XCAFApp_Application::GetApplication()->Close(document); }
  Handle(TDocStd_Document) document;
};

ReadDocument::ReadDocument(const std::string& path) {
  // Clearing the default messenger's printers keeps the readers quiet, for every later read in the
  // process as well.
  Message::DefaultMessenger()->ChangePrinters().Clear();
  XCAFApp_Application::GetApplication()->NewDocument("MDTV-XCAF", document);
  // Only a lowercase ".step" ending picks the STEP reader: "a.step" has size 6, and substr(1) is
  // ".step"; ".stp" or ".STEP" goes to the IGES reader.
  const bool step = path.size() > 5 && path.substr(path.size() - 5) == ".step";
  bool read = false;
  if (step) {
    STEPCAFControl_Reader reader;
    // The && means Transfer runs only after ReadFile has returned IFSelect_RetDone.
    read = reader.ReadFile(path.c_str()) == IFSelect_RetDone && reader.Transfer(document);
  } else {
    IGESCAFControl_Reader reader;
    read = reader.ReadFile(path.c_str()) == IFSelect_RetDone && reader.Transfer(document);
  }
  EXPECT_TRUE(read) << path;
}

// The unit tangent of an edge at its start or end, along the wire's direction.
gp_Dir TangentAt(const TopoDS_Edge& edge, bool at_end) {
  const BRepAdaptor_Curve curve(edge);
  const bool reversed = edge.Orientation() == TopAbs_REVERSED;
  // The curve is evaluated at its last parameter when exactly one of at_end and reversed holds;
  // for example, the start of a reversed edge is the curve's last parameter.
  const bool last = at_end != reversed;
  gp_Pnt point;
  gp_Vec tangent;
  curve.D1(last ? curve.LastParameter() : curve.FirstParameter(), point, tangent);
  // A reversed edge runs against its curve, so its derivative is negated to follow the wire.
  return gp_Dir(reversed ? -tangent : tangent);
}

bool IsArc(const TopoDS_Edge& edge) {
  return BRepAdaptor_Curve(edge).GetType() == GeomAbs_Circle;
}

}  // namespace

std::map<std::string, TopoDS_Shape> ReadCadFile(const std::string& path) {
  const ReadDocument read(path);
  const auto tool = XCAFDoc_DocumentTool::ShapeTool(read.document->Main());
  TDF_LabelSequence labels;
  // Free shapes are the document's top-level shapes, not those used only as components of others.
  tool->GetFreeShapes(labels);
  std::map<std::string, TopoDS_Shape> shapes;
  for (const TDF_Label& label : labels) {
    Handle(TDataStd_Name) name;
    // Shapes with no name attribute are filed under "(unnamed)", and a repeated name keeps only
    // the last shape, so the map can hold fewer shapes than there are labels.
    std::string text = "(unnamed)";
    if (label.FindAttribute(TDataStd_Name::GetID(), name)) {
      text = TCollection_AsciiString(name->Get()).ToCString();
    }
    shapes[text] = XCAFDoc_ShapeTool::GetShape(label);
  }
  return shapes;
}

TopoDS_Wire OneClosedWire(const TopoDS_Shape& shape) {
  Handle(TopTools_HSequenceOfShape) edges = new TopTools_HSequenceOfShape;
  for (TopExp_Explorer it(shape, TopAbs_EDGE); it.More(); it.Next()) edges->Append(it.Current());
  Handle(TopTools_HSequenceOfShape) wires;
  // Shared end points: a gap as small as a thousandth of a micrometre breaks the wire.
  ShapeAnalysis_FreeBounds::ConnectEdgesToWires(edges, 1e-9, Standard_False, wires);
  // Exactly one wire is expected, but when there are more the first is still returned.
  EXPECT_EQ(wires->Length(), 1);
  // With no wire, a null wire is returned after the recorded failure.
  if (wires->Length() < 1) return {};
  const TopoDS_Wire wire = TopoDS::Wire(wires->Value(1));
  EXPECT_TRUE(BRep_Tool::IsClosed(wire));
  return wire;
}

double LargestKinkAtArcs(const TopoDS_Wire& wire) {
  std::vector<TopoDS_Edge> edges;
  // The wire explorer yields the edges in connected order with the orientations that TangentAt
  // relies on.
  for (BRepTools_WireExplorer it(wire); it.More(); it.Next()) edges.push_back(it.Current());
  double largest = 0;
  for (size_t k = 0; k < edges.size(); ++k) {
    const TopoDS_Edge& before = edges[k];
    // The modulo pairs the last edge with the first, because the wire is closed.
    const TopoDS_Edge& after = edges[(k + 1) % edges.size()];
    // Only junctions where exactly one side is an arc are measured; with edges B0 B1 A2 B3, only
    // the pairs (B1, A2) and (A2, B3) count. A wire without such a junction gives 0.
    if (IsArc(before) == IsArc(after)) continue;
    largest = std::max(largest, TangentAt(before, true).Angle(TangentAt(after, false)));
  }
  return largest;
}

double Distance(const gp_Pnt& point, const TopoDS_Shape& shape) {
  BRepExtrema_DistShapeShape distance(BRepBuilderAPI_MakeVertex(point).Vertex(), shape);
  EXPECT_TRUE(distance.IsDone());
  return distance.Value();
}

double Area(const TopoDS_Shape& face) {
  GProp_GProps area;
  BRepGProp::SurfaceProperties(face, area);
  // The absolute value keeps the area non-negative whatever sign the integration returns.
  return std::abs(area.Mass());
}

double EnclosedArea(const TopoDS_Wire& wire) {
  return Area(BRepBuilderAPI_MakeFace(wire, Standard_True).Face());
}

double Volume(const TopoDS_Shape& solid) {
  // Adaptive integration: the fixed Gauss rule is not exact on rational faces.
  GProp_GProps volume;
  // The volume is returned with the sign the integration gives; unlike Area, no absolute value is
  // taken.
  BRepGProp::VolumeProperties(solid, volume, 1e-12);
  return volume.Mass();
}

bool IsValidClosedSolid(const TopoDS_Shape& shape) {
  int solids = 0;
  // Solids nested in compounds are counted too, so a compound of two solids fails.
  for (TopExp_Explorer it(shape, TopAbs_SOLID); it.More(); it.Next()) ++solids;
  bool closed = true;
  for (TopExp_Explorer it(shape, TopAbs_SHELL); it.More(); it.Next()) {
    closed = closed && BRep_Tool::IsClosed(it.Current());
  }
  // The analyzer runs only after the count and closedness checks have passed.
  return solids == 1 && closed && BRepCheck_Analyzer(shape).IsValid();
}

}  // namespace strevo::testing
