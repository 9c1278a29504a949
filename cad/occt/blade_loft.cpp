/*
 * Builds a solid blade from planar sections stacked at their heights. Piece k of each section
 * becomes a curve in u: a single cubic Bezier, or an arc split into rational quadratic spans.
 * PieceFace interpolates each row of poles across the sections with cubic splines over the
 * normalised heights, giving one B-spline face per piece. LoftedSolid sews these faces together
 * with the first and last sections as planar caps, and makes the result a solid. The solid is kept
 * only if it is closed, valid and of positive volume; otherwise, or on any Standard_Failure, a
 * null shape is returned.
 */
#include "cad/occt/blade_loft.h"

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeSolid.hxx>
#include <BRepBuilderAPI_Sewing.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRepLib.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <GeomAPI_Interpolate.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColgp_HArray1OfPnt.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "cad/occt/cad_model.h"

namespace strevo {

namespace {

// A pole of a piece in homogeneous form: the point and its weight.
struct WeightedPole {
  gp_Pnt point;
  // Pieces that are not rational keep weight 1.
  double weight = 1;
};

// The poles of one piece in the u direction of its face, and how u runs.
struct PieceCurve {
  std::vector<WeightedPole> poles;
  std::vector<double> knots;
  std::vector<int> multiplicities;
  int degree = 3;
  bool rational = false;
};

// The result lies in (0, 2π]. Equal start and end angles give a full turn, not zero.
double Sweep(const CadPiece& arc) {
  const double a = std::atan2(static_cast<double>(arc.start.y - arc.centre.y),
                              static_cast<double>(arc.start.x - arc.centre.x));
  const double b = std::atan2(static_cast<double>(arc.end.y - arc.centre.y),
                              static_cast<double>(arc.end.x - arc.centre.x));
  double sweep = arc.counter_clockwise ? b - a : a - b;
  while (sweep <= 0) sweep += 2 * std::numbers::pi;
  return sweep;
}

// The arc as `spans` rational quadratic spans; its end poles are its ends exactly.
PieceCurve ArcCurve(const CadPiece& arc, double z, int spans) {
  PieceCurve curve;
  curve.degree = 2;
  curve.rational = true;
  const double cx = static_cast<double>(arc.centre.x), cy = static_cast<double>(arc.centre.y);
  const double r = static_cast<double>(arc.radius);
  const double start =
      std::atan2(static_cast<double>(arc.start.y) - cy, static_cast<double>(arc.start.x) - cx);
  // The step is negative for a clockwise arc, so the angles advance in the arc's own sense.
  const double step = (arc.counter_clockwise ? 1 : -1) * Sweep(arc) / spans;
  // Each span is a rational quadratic circular arc: its middle pole lies on the bisector at r /
  // cos(half step), with weight cos(half step). For example, a 120-degree span gives weight 0.5
  // and a middle pole at 2r.
  const double middle_weight = std::cos(std::abs(step) / 2);
  curve.poles.push_back({PointAt(arc.start, z), 1});
  for (int k = 0; k < spans; ++k) {
    const double m = start + (k + 0.5) * step, e = start + (k + 1) * step;
    const double far = r / middle_weight;
    curve.poles.push_back(
        {gp_Pnt(cx + far * std::cos(m), cy + far * std::sin(m), z), middle_weight});
    // The last pole is the given end point itself rather than a computed one, so the edge ends
    // exactly where the next piece begins.
    curve.poles.push_back({k + 1 == spans ? PointAt(arc.end, z)
                                          : gp_Pnt(cx + r * std::cos(e), cy + r * std::sin(e), z),
                           1});
  }
  for (int k = 0; k <= spans; ++k) {
    curve.knots.push_back(static_cast<double>(k) / spans);
    // Interior knots of multiplicity 2 separate the spans at their shared poles. For example, 2
    // spans give knots 0, 0.5, 1 with multiplicities 3, 2, 3 and 5 poles.
    curve.multiplicities.push_back(k == 0 || k == spans ? 3 : 2);
  }
  return curve;
}

PieceCurve BezierCurve(const CadPiece& piece, double z) {
  PieceCurve curve;
  for (const auto& pole : piece.poles) curve.poles.push_back({PointAt(pole, z), 1});
  curve.knots = {0, 1};
  // Knots 0 and 1 of multiplicity 4 make the degree-3 B-spline exactly the Bezier on its four
  // poles.
  curve.multiplicities = {4, 4};
  return curve;
}

// Spans of the arcs at piece k: enough for the widest sweep, at most 120 degrees each.
int ArcSpans(const std::vector<CadSection>& sections, size_t k) {
  double widest = 0;
  for (const auto& section : sections) widest = std::max(widest, Sweep(section.pieces[k]));
  // All sections use this count at piece k, so every curve of the face has the same number of
  // poles. For example, a widest sweep of 200 degrees gives ceil(200/120) = 2 spans.
  return std::max(1, static_cast<int>(std::ceil(widest / (2 * std::numbers::pi / 3))));
}

// The cubic spline through values given at the section parameters; one run of
// it per coordinate gives every row the same knots.
Handle(Geom_BSplineCurve) Interpolated(const std::vector<gp_Pnt>& points,
                                       const Handle(TColStd_HArray1OfReal) & parameters) {
  Handle(TColgp_HArray1OfPnt) table = new TColgp_HArray1OfPnt(1, static_cast<int>(points.size()));
  for (size_t j = 0; j < points.size(); ++j) table->SetValue(static_cast<int>(j) + 1, points[j]);
  GeomAPI_Interpolate interpolate(table, parameters, Standard_False, 1e-12);
  interpolate.Perform();
  // A failure here becomes an exception, which LoftedSolid catches and turns into a null shape.
  if (!interpolate.IsDone()) throw Standard_Failure("interpolation across the sections failed");
  return interpolate.Curve();
}

// The face of piece k through all sections.
TopoDS_Face PieceFace(const std::vector<CadSection>& sections, size_t k,
                      const Handle(TColStd_HArray1OfReal) & parameters) {
  std::vector<PieceCurve> curves;
  // The first section decides the kind, and ArcSpans and ArcCurve read every section's piece k the
  // same way, so all sections must match here.
  const bool arc = sections.front().pieces[k].kind == CadPiece::Kind::kArc;
  const int spans = arc ? ArcSpans(sections, k) : 0;
  for (const auto& section : sections) {
    const double z = static_cast<double>(section.height);
    curves.push_back(arc ? ArcCurve(section.pieces[k], z, spans)
                         : BezierCurve(section.pieces[k], z));
  }
  const PieceCurve& u = curves.front();
  const int rows = static_cast<int>(u.poles.size());
  std::vector<Handle(Geom_BSplineCurve)> points(static_cast<size_t>(rows)), weights(points.size());
  for (int i = 0; i < rows; ++i) {
    std::vector<gp_Pnt> row, row_weights;
    for (size_t j = 0; j < curves.size(); ++j) {
      const WeightedPole& pole = curves[j].poles[static_cast<size_t>(i)];
      // Poles are scaled by their weight before interpolation, so rows run in homogeneous
      // coordinates; dividing by the interpolated weight below undoes this.
      row.push_back(gp_Pnt(pole.point.XYZ() * pole.weight));
      // The second coordinate keeps the points apart; only the first is used.
      row_weights.push_back(gp_Pnt(pole.weight, parameters->Value(static_cast<int>(j) + 1), 0));
    }
    points[static_cast<size_t>(i)] = Interpolated(row, parameters);
    // For Bezier pieces the weight curves stay unset and are never read.
    if (u.rational) weights[static_cast<size_t>(i)] = Interpolated(row_weights, parameters);
  }
  const Handle(Geom_BSplineCurve)& v = points.front();
  // Rows are the u poles and columns the v poles. The column count comes from the first row's
  // spline, which all rows share.
  TColgp_Array2OfPnt poles(1, rows, 1, v->NbPoles());
  TColStd_Array2OfReal pole_weights(1, rows, 1, v->NbPoles());
  for (int i = 1; i <= rows; ++i) {
    for (int m = 1; m <= v->NbPoles(); ++m) {
      const double w = u.rational ? weights[static_cast<size_t>(i - 1)]->Pole(m).X() : 1.0;
      // An interpolated weight can fall to zero or below between sections; !(w > 0) also catches
      // NaN.
      if (!(w > 0)) throw Standard_Failure("a weight of the lofted edge became negative");
      poles.SetValue(i, m, gp_Pnt(points[static_cast<size_t>(i - 1)]->Pole(m).XYZ() / w));
      pole_weights.SetValue(i, m, w);
    }
  }
  TColStd_Array1OfReal u_knots(1, static_cast<int>(u.knots.size()));
  TColStd_Array1OfInteger u_mults(1, static_cast<int>(u.knots.size()));
  for (size_t n = 0; n < u.knots.size(); ++n) {
    u_knots.SetValue(static_cast<int>(n) + 1, u.knots[n]);
    u_mults.SetValue(static_cast<int>(n) + 1, u.multiplicities[n]);
  }
  Handle(Geom_BSplineSurface) surface =
      u.rational ? new Geom_BSplineSurface(poles, pole_weights, u_knots, v->Knots(), u_mults,
                                           v->Multiplicities(), u.degree, v->Degree())
                 : new Geom_BSplineSurface(poles, u_knots, v->Knots(), u_mults, v->Multiplicities(),
                                           u.degree, v->Degree());
  return BRepBuilderAPI_MakeFace(surface, Precision::Confusion());
}

}  // namespace

TopoDS_Shape LoftedSolid(const std::vector<CadSection>& sections) {
  try {
    // Heights map to the parameters 0 to 1. For example, heights 10, 20, 40 give 0, 1/3, 1, and
    // falling heights 40, 20, 10 give 0, 2/3, 1.
    const double low = static_cast<double>(sections.front().height);
    const double span = static_cast<double>(sections.back().height) - low;
    Handle(TColStd_HArray1OfReal) parameters =
        new TColStd_HArray1OfReal(1, static_cast<int>(sections.size()));
    for (size_t j = 0; j < sections.size(); ++j) {
      parameters->SetValue(static_cast<int>(j) + 1,
                           (static_cast<double>(sections[j].height) - low) / span);
    }
    // Neighbouring faces meet edge to edge, so no edge needs cutting.
    BRepBuilderAPI_Sewing sewing(1e-6, Standard_True, Standard_True, Standard_False);
    for (size_t k = 0; k < sections.front().pieces.size(); ++k) {
      sewing.Add(PieceFace(sections, k, parameters));
    }
    for (const CadSection* cap : {&sections.front(), &sections.back()}) {
      sewing.Add(BRepBuilderAPI_MakeFace(SectionWire(*cap), Standard_True).Face());
    }
    sewing.Perform();
    TopoDS_Shape sewn = sewing.SewedShape();
    // Only the first shell of the sewn shape is used; if there is none, the faces did not join.
    TopExp_Explorer shell(sewn, TopAbs_SHELL);
    if (!shell.More()) return {};
    BRepBuilderAPI_MakeSolid make(TopoDS::Shell(shell.Current()));
    TopoDS_Solid solid = make.Solid();
    // May reverse the solid's orientation; the volume check below rejects a result whose volume is
    // still not positive.
    BRepLib::OrientClosedSolid(solid);
    if (!BRep_Tool::IsClosed(shell.Current()) || !BRepCheck_Analyzer(solid).IsValid()) return {};
    GProp_GProps volume;
    BRepGProp::VolumeProperties(solid, volume);
    if (!(volume.Mass() > 0)) return {};
    return solid;
  } catch (const Standard_Failure&) {
    return {};
  }
}

}  // namespace strevo
