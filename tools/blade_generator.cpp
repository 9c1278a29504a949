// Writes an analytic blade as a native profile file (VIRO layout): every
// section has a circular-arc mean line, a smooth thickness law, and edge
// circles to which both sides are tangent (the sides are the envelope of the
// circles rolled along the mean line).
//
//   blade_generator [--sections N] [--points M] [--spacing cosine|uniform] [--viro] OUTPUT
//   blade_generator [--sections N] --figures
//
// With --viro the blade is written as a VIRO blade file instead. With
// --figures the exact figures of the sections (angles, chord, thickness, area,
// moments, as the section report names them) are printed as CSV instead.
//
// Cosine spacing (the default) puts the points densely near the edges, as
// measuring machines do; for blades of hundreds of points per side use uniform
// spacing, since points closer than the file's 0.001 mm rounding make jagged sides.
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "formats/native_file.h"
#include "formats/staged_file.h"
#include "geometry/real_point.h"
#include "table/cell_number.h"
#include "table/command_error.h"
#include "table/fixed_point_text.h"
#include "table/table_layout.h"
#include "tools/blade_figures.h"
#include "tools/blade_section.h"

namespace {

using strevo::TRealPoint;
using strevo::tools::Section;
using strevo::tools::SectionBuilder;
using strevo::tools::SectionShape;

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
  bool cosine = true, viro = false, figures = false;
  std::string output;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--sections" && i + 1 < argc) {
      sections = std::atoi(argv[++i]);
    } else if (arg == "--points" && i + 1 < argc) {
      points = std::atoi(argv[++i]);
    } else if (arg == "--viro") {
      viro = true;
    } else if (arg == "--figures") {
      figures = true;
    } else if (arg == "--spacing" && i + 1 < argc) {
      cosine = std::string(argv[++i]) != "uniform";
    } else {
      output = arg;
    }
  }
  if ((output.empty() && !figures) || sections < 1 || points < 4) {
    std::cerr << "usage: blade_generator [--sections N>=1] [--points M>=4] [--spacing "
                 "cosine|uniform] [--viro] OUTPUT\n"
                 "       blade_generator [--sections N>=1] --figures\n";
    return 2;
  }
  const auto eta_of = [&](int i) {
    return sections == 1 ? 0 : static_cast<long double>(i - 1) / (sections - 1);
  };
  if (figures) {
    std::vector<strevo::tools::AnalyticFigures> rows;
    for (int i = 1; i <= sections; ++i) {
      rows.push_back(strevo::tools::ComputeAnalyticFigures(strevo::tools::ShapeAt(eta_of(i)), i));
    }
    std::cout << strevo::tools::FormatAnalyticFigures(rows);
    return 0;
  }
  strevo::WindowState state('.');
  strevo::SetViroLayout(state, true);
  strevo::SetUpViro(state.table, sections);
  state.selector.SetUp(sections);
  std::vector<Section> built;
  std::vector<long double> heights;
  for (int i = 1; i <= sections; ++i) {
    const SectionShape shape = strevo::tools::ShapeAt(eta_of(i));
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
