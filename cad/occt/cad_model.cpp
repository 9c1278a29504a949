/*
 * Builds the OpenCASCADE shapes of a blade from its sections: one closed wire and one planar face
 * per section, and a solid lofted through all of them. SectionWire turns each piece, a cubic
 * Bezier or a circular arc, into an edge at the section's height. It chains the edges through
 * shared vertices so the last edge closes on the first. BladeModel names every wire and requires
 * every section to bound a face. It then lofts, after CheckSequence has rejected sections whose
 * winding or height order would make the loft cross itself. Failures surface as std::runtime_error
 * naming the profile or the pair of sections.
 */
#include "cad/occt/cad_model.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRep_Tool.hxx>
#include <ElCLib.hxx>
#include <GProp_GProps.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Circle.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>
#include <cmath>
#include <stdexcept>

#include "cad/loft_sections.h"
#include "cad/occt/blade_loft.h"

namespace strevo {

namespace {

// The cubic Bezier as the B-spline of degree 3 on 0..1 that is exactly it.
Handle(Geom_BSplineCurve) CubicCurve(const CadPiece& piece, double z) {
  TColgp_Array1OfPnt poles(1, 4);
  for (int k = 0; k < 4; ++k)
    poles.SetValue(k + 1, PointAt(piece.poles[static_cast<size_t>(k)], z));
  TColStd_Array1OfReal knots(1, 2);
  knots.SetValue(1, 0.0);
  knots.SetValue(2, 1.0);
  TColStd_Array1OfInteger multiplicities(1, 2);
  // Multiplicity 4 at both ends of a one-span degree-3 curve clamps it, so the four poles are
  // exactly the Bezier control points and the curve runs from pole 1 at u=0 to pole 4 at u=1.
  multiplicities.Init(4);
  return new Geom_BSplineCurve(poles, knots, multiplicities, 3);
}

BRepBuilderAPI_MakeEdge PieceEdge(const CadPiece& piece, double z, const TopoDS_Vertex& from,
                                  const TopoDS_Vertex& to) {
  if (piece.kind == CadPiece::Kind::kBezier) {
    // The edge covers the curve's whole range 0..1 and ends on the given vertices, so neighbouring
    // edges share them.
    return BRepBuilderAPI_MakeEdge(CubicCurve(piece, z), from, to, 0.0, 1.0);
  }
  // A clockwise arc runs counter-clockwise about the downward axis.
  const gp_Dir axis(0, 0, piece.counter_clockwise ? 1 : -1);
  const gp_Circ circle(gp_Ax2(PointAt(piece.centre, z), axis), static_cast<double>(piece.radius));
  // ElCLib::Parameter gives the angle in [0, 2π) of the point's projection onto the circle.
  const double u1 = ElCLib::Parameter(circle, PointAt(piece.start, z));
  double u2 = ElCLib::Parameter(circle, PointAt(piece.end, z));
  // Keeps the arc running forward across the seam. For example, u1=5.5 and u2=0.5 become u2≈6.78,
  // an arc of about 1.28 rad. Equal parameters give a full circle.
  if (u2 <= u1) u2 += 2 * M_PI;
  return BRepBuilderAPI_MakeEdge(new Geom_Circle(circle), from, to, u1, u2);
}

std::runtime_error ProfileError(const CadSection& section, const std::string& what) {
  return std::runtime_error("Profile " + std::to_string(section.profile_number) + ": " + what);
}

// The planar face a section bounds; a wire that crosses itself bounds none.
TopoDS_Face SectionFace(const CadSection& section) {
  // The second argument asks for a planar face only, so a wire that is not planar fails here.
  BRepBuilderAPI_MakeFace face(SectionWire(section), Standard_True);
  // A self-crossing wire can still yield a face, so the analyzer checks validity as well as
  // IsDone.
  if (!face.IsDone() || !BRepCheck_Analyzer(face.Face()).IsValid()) {
    throw ProfileError(section, "the section crosses itself and bounds no planar face");
  }
  GProp_GProps area;
  BRepGProp::SurfaceProperties(face.Face(), area);
  // Mass of the surface properties is the area. The negated comparison also rejects a NaN area.
  if (!(std::abs(area.Mass()) > 0)) throw ProfileError(section, "the section encloses no area");
  return face.Face();
}

std::string PairText(const CadSection& a, const CadSection& b) {
  return "sections " + std::to_string(a.profile_number) + " and " +
         std::to_string(b.profile_number);
}

// The sense in which the outline runs round, as its edge arcs turn.
bool RunsCounterClockwise(const CadSection& section) {
  for (const CadPiece& piece : section.pieces) {
    // The first arc's sense stands for the whole outline. A section without arcs counts as
    // counter-clockwise.
    if (piece.kind == CadPiece::Kind::kArc) return piece.counter_clockwise;
  }
  return true;
}

// Sections must follow one another in one direction of the height and run
// round in one sense: a loft would otherwise cross or twist itself.
void CheckSequence(const std::vector<CadSection>& sections) {
  // Only neighbours are compared. The sense and the direction of height must each carry through
  // unchanged from one section to the next.
  for (size_t k = 1; k < sections.size(); ++k) {
    if (RunsCounterClockwise(sections[k]) != RunsCounterClockwise(sections[k - 1])) {
      throw std::runtime_error(
          "The blade cannot be lofted: " + PairText(sections[k - 1], sections[k]) +
          " run round in opposite senses, as if one were mirrored");
    }
    const long double step = sections[k].height - sections[k - 1].height;
    if (step == 0) {
      throw std::runtime_error("The blade cannot be lofted: " +
                               PairText(sections[k - 1], sections[k]) + " lie at the same height");
    }
    // From the third section on, each step must go the same way as the previous one. For example,
    // heights 0, 10, 5: at k=2 the step is -5 while 10>0 rose, so it throws.
    if (k >= 2 && (step > 0) != (sections[k - 1].height > sections[k - 2].height)) {
      throw std::runtime_error(
          "The blade cannot be lofted: " + PairText(sections[k - 1], sections[k]) +
          " turn back against the order of the heights");
    }
  }
}

TopoDS_Shape LoftedBlade(const std::vector<CadSection>& sections) {
  CheckSequence(sections);
  // LoftedSolid is given the sections after SectionsWithEqualPieceCounts, and a null shape from it
  // means the loft failed.
  const auto equal = SectionsWithEqualPieceCounts(sections);
  TopoDS_Shape solid = LoftedSolid(equal);
  if (!solid.IsNull()) return solid;
  // Name the first pair of neighbours through which no loft passes.
  for (size_t k = 1; k < equal.size(); ++k) {
    // When the whole loft fails, pairs are retried in order so the message can name the first pair
    // that cannot be lofted.
    if (LoftedSolid({equal[k - 1], equal[k]}).IsNull()) {
      throw std::runtime_error("The blade cannot be lofted between " +
                               PairText(sections[k - 1], sections[k]));
    }
  }
  // Reached only when every neighbouring pair lofts but the whole sequence does not.
  throw std::runtime_error("The blade cannot be lofted through " +
                           PairText(sections.front(), sections.back()) +
                           ", although every pair of neighbours can");
}

}  // namespace

TopoDS_Wire SectionWire(const CadSection& section) {
  if (section.pieces.empty()) throw ProfileError(section, "the section has no pieces");
  const double z = static_cast<double>(section.height);
  try {
    BRepBuilderAPI_MakeWire wire;
    // The first vertex is kept and reused as the last edge's end, so the wire closes on the same
    // vertex instead of on a nearby copy.
    const TopoDS_Vertex first = BRepBuilderAPI_MakeVertex(PointAt(section.pieces.front().start, z));
    TopoDS_Vertex from = first;
    for (size_t k = 0; k < section.pieces.size(); ++k) {
      const CadPiece& piece = section.pieces[k];
      const bool last = k + 1 == section.pieces.size();
      // Each interior vertex comes from the piece's end and becomes the next piece's start, so the
      // next piece's own start point is never used as a vertex.
      const TopoDS_Vertex to =
          last ? first : BRepBuilderAPI_MakeVertex(PointAt(piece.end, z)).Vertex();
      BRepBuilderAPI_MakeEdge edge = PieceEdge(piece, z, from, to);
      if (!edge.IsDone()) {
        throw ProfileError(section, "piece " + std::to_string(k + 1) +
                                        " of the section does not run between its end points");
      }
      wire.Add(edge.Edge());
      // MakeWire reports not done when the new edge does not connect to the wire built so far.
      if (!wire.IsDone()) {
        throw ProfileError(section, "piece " + std::to_string(k + 1) +
                                        " of the section does not continue the wire");
      }
      from = to;
    }
    if (!BRep_Tool::IsClosed(wire.Wire())) throw ProfileError(section, "the wire is not closed");
    return wire.Wire();
  } catch (const Standard_Failure& failure) {
    throw ProfileError(section, std::string("the section cannot be built as a closed wire (") +
                                    failure.GetMessageString() + ")");
  }
}

std::vector<NamedShape> BladeModel(const std::vector<CadSection>& sections) {
  if (sections.empty()) throw std::runtime_error("There are no sections to write");
  std::vector<NamedShape> model;
  std::vector<TopoDS_Face> faces;
  for (const CadSection& section : sections) {
    // Every wire is named in input order before the blade, so a throw at any section leaves no
    // partial model returned.
    model.push_back({"Profile " + std::to_string(section.profile_number), SectionWire(section)});
    // Built on a wire of its own: IGES writes a wire shared with a face as the
    // face's loop, where readers no longer find it as a named shape.
    faces.push_back(SectionFace(section));
  }
  // A single section cannot be lofted, so its planar face stands as the blade.
  if (sections.size() == 1) {
    model.push_back({"Blade", faces.front()});
  } else {
    model.push_back({"Blade", LoftedBlade(sections)});
  }
  return model;
}

}  // namespace strevo
