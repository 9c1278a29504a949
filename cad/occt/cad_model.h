#pragma once

#include <TopoDS_Shape.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Pnt.hxx>
#include <string>
#include <vector>

#include "cad/cad_section.h"

namespace strevo {

// A shape as the CAD file names it.
struct NamedShape {
  std::string name;
  TopoDS_Shape shape;
};

// A point of a section's plane at height z.
inline gp_Pnt PointAt(const TRealPoint& p, double z) {
  return gp_Pnt(static_cast<double>(p.x), static_cast<double>(p.y), z);
}

// The closed section as one wire at its height; consecutive edges share their
// vertices. Throws std::runtime_error naming the profile when it cannot be built.
TopoDS_Wire SectionWire(const CadSection& section);

// "Profile N" for every section's wire, then "Blade": the solid lofted smoothly
// through the wires in their order, or the planar face of a single section.
// Throws std::runtime_error naming the profile, or the pair of sections
// between which the blade cannot be lofted.
std::vector<NamedShape> BladeModel(const std::vector<CadSection>& sections);

}  // namespace strevo
