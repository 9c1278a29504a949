// Writes an analytic blade as a native profile file (VIRO layout): every
// section has a circular-arc mean line, a smooth thickness law, and edge
// circles to which both sides are tangent (the sides are the envelope of the
// circles rolled along the mean line).
//
//   blade_generator [--sections N] [--points M] [--spacing cosine|uniform] [--viro] OUTPUT
//
// With --viro the blade is written as a VIRO blade file instead.
//
// Cosine spacing (the default) puts the points densely near the edges, as
// measuring machines do; for blades of hundreds of points per side use uniform
// spacing, since points closer than the file's 0.001 mm rounding make jagged sides.
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "table/command_error.h"
#include "formats/native_file.h"
#include "formats/staged_file.h"
#include "geometry/real_point.h"
#include "table/cell_number.h"
#include "table/fixed_point_text.h"
#include "table/table_layout.h"

namespace {

using strevo::TRealPoint;
constexpr long double kPi = 3.141592653589793238462643383279L;

struct SectionShape {
  long double chord, camber, stagger;           // mm, radians, radians
  long double le_radius, te_radius, thickness;  // mm
  long double height;                           // mm
};

struct Section {
  std::vector<TRealPoint> suction, pressure;
  TRealPoint le_centre, te_centre;
  long double le_radius, te_radius;
};

// Shape of the section at relative span eta (0 hub, 1 tip) of a turbine blade.
SectionShape ShapeAt(long double eta) {
  SectionShape s;
  s.chord = 60 - 12 * eta;
  s.camber = (95 - 35 * eta) * kPi / 180;
  s.stagger = (30 + 15 * eta) * kPi / 180;
  s.le_radius = 0.045L * s.chord * (1 - 0.3L * eta);
  s.te_radius = 0.012L * s.chord;
  s.thickness = 0.20L * s.chord * (1 - 0.35L * eta);
  s.height = 200 * eta;
  return s;
}

class SectionBuilder {
 public:
  explicit SectionBuilder(const SectionShape& shape) : s_(shape) {
    arc_radius_ = s_.chord / (2 * std::sin(s_.camber / 2));
  }

  Section Build(int points, bool cosine) const {
    Section section;
    section.le_centre = Place(MeanPoint(0));
    section.te_centre = Place(MeanPoint(1));
    section.le_radius = HalfThickness(0);
    section.te_radius = HalfThickness(1);
    for (int j = 0; j < points; ++j) {
      // The ends stay off the edge circles; uniform spacing keeps a wider margin
      // where the sides bend fastest.
      const long double f = static_cast<long double>(j) / (points - 1);
      const long double w = cosine ? 0.5L * (1 - std::cos(kPi * f)) : f;
      const long double margin = cosine ? 0.004L : 0.02L;
      const long double u = margin + (1 - 2 * margin) * w;
      section.suction.push_back(Place(SidePoint(u, +1)));
      section.pressure.push_back(Place(SidePoint(u, -1)));
    }
    return section;
  }

 private:
  long double Angle(long double u) const { return -s_.camber / 2 + u * s_.camber; }

  TRealPoint MeanPoint(long double u) const {
    const long double phi = Angle(u);
    return {arc_radius_ * std::sin(phi), arc_radius_ * (std::cos(phi) - std::cos(s_.camber / 2))};
  }

  // Edge radii at the ends, a smooth hump with its maximum near 35% of the chord.
  long double HalfThickness(long double u) const {
    const long double w = u + 0.6L * u * (1 - u);
    const long double hump = s_.thickness / 2 - (s_.le_radius * 0.65L + s_.te_radius * 0.35L);
    return s_.le_radius * (1 - u) + s_.te_radius * u + hump * std::sin(kPi * w);
  }

  // Point of the envelope of the circles rolled along the mean line; side +1 is
  // the convex (suction) side.
  TRealPoint SidePoint(long double u, int side) const {
    const long double h = 1e-6L;
    const long double ds_du = arc_radius_ * s_.camber;
    const long double slope = (HalfThickness(u + h) - HalfThickness(u - h)) / (2 * h) / ds_du;
    const long double phi = Angle(u);
    const TRealPoint tangent{std::cos(phi), -std::sin(phi)};
    const TRealPoint normal{-tangent.y, tangent.x};
    const long double along = -slope, across = side * std::sqrt(1 - slope * slope);
    const long double rho = HalfThickness(u);
    const TRealPoint m = MeanPoint(u);
    return {m.x + rho * (along * tangent.x + across * normal.x),
            m.y + rho * (along * tangent.y + across * normal.y)};
  }

  // Turned by the stagger angle about the leading-edge end of the chord.
  TRealPoint Place(const TRealPoint& p) const {
    const TRealPoint start = MeanPoint(0);
    const long double x = p.x - start.x, y = p.y - start.y;
    const long double c = std::cos(-s_.stagger), s = std::sin(-s_.stagger);
    return {x * c - y * s, x * s + y * c};
  }

  SectionShape s_;
  long double arc_radius_;
};

void WriteSection(strevo::ProfileTable& table, int i, const Section& section, long double h) {
  const auto cell = [](long double v) { return strevo::NumberToCell(v, '.'); };
  const int col = strevo::ParameterColumn(strevo::TableLayout::Viro, i);
  const long double parameters[] = {h,
                                    section.le_radius,
                                    section.le_centre.x,
                                    section.le_centre.y,
                                    section.te_radius,
                                    section.te_centre.x,
                                    section.te_centre.y};
  for (int row = 1; row <= 7; ++row) table.SetCell(col, row, cell(parameters[row - 1]));
  for (size_t j = 0; j < section.suction.size(); ++j) {
    const int row = 9 + static_cast<int>(j);
    table.SetCell(1, row, std::to_string(j + 1));
    table.SetCell(col, row, cell(section.suction[j].x));
    table.SetCell(col + 1, row, cell(section.suction[j].y));
    table.SetCell(col + 2, row, cell(section.pressure[j].x));
    table.SetCell(col + 3, row, cell(section.pressure[j].y));
  }
}

// A VIRO blade file: title, counts, then one block per profile, the last profile first.
std::string FormatViroFile(const std::vector<Section>& sections,
                           const std::vector<long double>& heights) {
  const auto number = [](long double v) { return strevo::FormatFixed(v, 0, 6); };
  std::string out = "Analytic turbine blade\r\n";
  out += std::to_string(sections.size()) + " " + std::to_string(sections[0].suction.size()) +
         " 0 0\r\n";
  for (size_t i = 0; i < sections.size(); ++i) out += "0 ";
  out += "\r\n";
  for (size_t k = sections.size(); k-- > 0;) {
    const Section& s = sections[k];
    for (const auto* side : {&s.suction, &s.pressure}) {
      for (const bool x : {true, false}) {
        for (const TRealPoint& p : *side) out += number(x ? p.x : p.y) + " ";
        out += "\r\n";
      }
    }
    for (const long double v :
         {s.le_radius, s.te_radius, s.le_centre.x, s.te_centre.x, s.le_centre.y, s.te_centre.y}) {
      out += number(v) + " ";
    }
    out += "\r\n0 0 0 0 0 0\r\n" + number(heights[k]) + "\r\n";
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  int sections = 5, points = 40;
  bool cosine = true, viro = false;
  std::string output;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--sections" && i + 1 < argc) {
      sections = std::atoi(argv[++i]);
    } else if (arg == "--points" && i + 1 < argc) {
      points = std::atoi(argv[++i]);
    } else if (arg == "--viro") {
      viro = true;
    } else if (arg == "--spacing" && i + 1 < argc) {
      cosine = std::string(argv[++i]) != "uniform";
    } else {
      output = arg;
    }
  }
  if (output.empty() || sections < 1 || points < 4) {
    std::cerr << "usage: blade_generator [--sections N>=1] [--points M>=4] [--spacing "
                 "cosine|uniform] [--viro] OUTPUT\n";
    return 2;
  }
  strevo::WindowState state('.');
  strevo::SetViroLayout(state, true);
  strevo::SetUpViro(state.table, sections);
  state.selector.SetUp(sections);
  std::vector<Section> built;
  std::vector<long double> heights;
  for (int i = 1; i <= sections; ++i) {
    const long double eta = sections == 1 ? 0 : static_cast<long double>(i - 1) / (sections - 1);
    const SectionShape shape = ShapeAt(eta);
    built.push_back(SectionBuilder(shape).Build(points, cosine));
    heights.push_back(shape.height);
    WriteSection(state.table, i, built.back(), shape.height);
  }
  try {
    strevo::WriteFileAtomically(
        output, viro ? FormatViroFile(built, heights) : strevo::FormatNativeFile(state));
  } catch (const strevo::CommandError& error) {
    std::cerr << error.message().ConsoleText() << "\n";
    return 1;
  }
  return 0;
}
