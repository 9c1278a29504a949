/*
 * Writes profile outlines as blocks of an APDL point file, converting millimetres to metres. Each
 * block has a heading with the section height, then four titled runs of points, each with a count.
 * The runs are: the pressure array forward, four points of the trailing arc, the suction array
 * backward and four points of the leading arc. Consecutive runs go round the outline in one
 * direction. Every point is one line of height, negated Y and X.
 */
#include "export/apdl_block.h"

#include "export/export_text.h"

namespace strevo {

namespace {

constexpr long double kMillimetresPerMetre = 1000;

// Height, mirrored Y and X, each 10:6 in metres.
void AppendApdlPoint(std::string& out, const TRealPoint& p, long double z) {
  // For example, x=12.5 mm and y=3 mm at z=250 mm give 0.250000, -0.003000 and 0.012500, each 10
  // wide with 6 decimals.
  AppendFixed(out, z / kMillimetresPerMetre, 10, 6);
  AppendFixed(out, -p.y / kMillimetresPerMetre, 10, 6);
  AppendFixed(out, p.x / kMillimetresPerMetre, 10, 6);
  out += kLineEnd;
}

void AppendCount(std::string& out, long long count) {
  AppendInteger(out, count);
  out += kLineEnd;
}

void AppendPressureSide(std::string& out, const ProfileOutline& o) {
  AppendLine(out,
             "# Points on Suction side (Koritse): Count, Z-Y-X ordered from Inlet-tip to "
             "Outlet-tip");
  // The interior points last-first+1 plus the two edge points. For example, first 2 and last 40
  // give a count of 41.
  AppendCount(out, o.last_pressure - o.first_pressure + 3);
  AppendApdlPoint(out, o.le_pressure, o.section_height);
  for (int i = o.first_pressure; i <= o.last_pressure; ++i) {
    AppendApdlPoint(out, o.pressure[static_cast<size_t>(i)], o.section_height);
  }
  AppendApdlPoint(out, o.te_pressure, o.section_height);
}

void AppendSuctionSide(std::string& out, const ProfileOutline& o) {
  AppendLine(out,
             "# Points on Pressure side (Spinka): Count, Z-Y-X ordered from Outlet-tip to "
             "Inlet-tip");
  AppendCount(out, o.last_suction - o.first_suction + 3);
  AppendApdlPoint(out, o.te_suction, o.section_height);
  // Walks the array backward so this run goes from the trailing edge to the leading edge.
  for (int i = o.last_suction; i >= o.first_suction; --i) {
    AppendApdlPoint(out, o.suction[static_cast<size_t>(i)], o.section_height);
  }
  AppendApdlPoint(out, o.le_suction, o.section_height);
}

// Four points of an edge arc, at the given indices in order.
void AppendTip(std::string& out, const char* title, const std::array<TRealPoint, 13>& arc,
               std::array<int, 4> indices, long double z) {
  AppendLine(out, title);
  AppendCount(out, 4);
  for (const int i : indices) AppendApdlPoint(out, arc[static_cast<size_t>(i)], z);
}

}  // namespace

void AppendApdlOpening(std::string& out, int profile_count) {
  AppendLine(out, "# Profiles Count");
  AppendCount(out, profile_count);
}

void AppendApdlBlock(std::string& out, const ProfileOutline& o) {
  const long double z = o.section_height;
  out += "# Profile ";
  AppendInteger(out, o.profile_number);
  out += " at ";
  AppendFixed(out, z / kMillimetresPerMetre, 10, 6);
  out += " (";
  // The second figure is the height less gcs_z_offset.
  AppendFixed(out, (z - o.gcs_z_offset) / kMillimetresPerMetre, 10, 6);
  AppendLine(out, ") m");

  AppendPressureSide(out, o);
  AppendTip(out,
            "# Points on Outlet Tip: Count, Z-Y-X ordered from Suction side (Koritse) to "
            "Pressure side (Spinka)",
            o.trailing_arc, {9, 7, 5, 3}, z);
  AppendSuctionSide(out, o);
  AppendTip(out,
            "# Points on Inlet Tip: Count, Z-Y-X ordered from Pressure side (Spinka) to "
            "Suction side (Koritse)",
            o.leading_arc, {3, 5, 7, 9}, z);
  // The empty line ends the block.
  out += kLineEnd;
}

}  // namespace strevo
