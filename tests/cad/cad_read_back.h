#pragma once

#include <TopoDS_Shape.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Pnt.hxx>
#include <map>
#include <string>

namespace strevo::testing {

// The top-level shapes of a STEP or IGES file (by its extension) under their
// names, as OpenCascade's readers find them.
std::map<std::string, TopoDS_Shape> ReadCadFile(const std::string& path);

// The edges of `shape` joined end to end (a wire, or the loose edges a STEP
// curve set reads back as); fails the test unless they form one closed wire.
TopoDS_Wire OneClosedWire(const TopoDS_Shape& shape);

// The largest angle (radians) between the tangents of two consecutive edges of
// `wire` where a circle arc meets another curve.
double LargestKinkAtArcs(const TopoDS_Wire& wire);

double Distance(const gp_Pnt& point, const TopoDS_Shape& shape);

// Area of the planar face the closed wire bounds.
double EnclosedArea(const TopoDS_Wire& wire);

double Area(const TopoDS_Shape& face);

double Volume(const TopoDS_Shape& solid);

// A valid shape holding one solid whose shells are closed.
bool IsValidClosedSolid(const TopoDS_Shape& shape);

}  // namespace strevo::testing
