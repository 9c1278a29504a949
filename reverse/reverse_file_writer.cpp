/*
 * Formats the reverse-engineering text file into a string, with every line ending in CR LF.
 * WriteReverseHeader writes one of two headers: the two-line version 1 header, or the version 2.2
 * header with three zeroed variation blocks and a coordinate-system line. WriteReverseProfile then
 * adds one section per call: a circle chain for the Honest method and spline data otherwise.
 * Numbers go through AppendFixed with fixed widths and decimal counts, and the spline section uses
 * the keys and line order that ReadSplineProfile reads back.
 */
#include "reverse/reverse_file_writer.h"

#include <numbers>

#include "geometry/bezier.h"
#include "reverse/reverse_file_format.h"
#include "table/fixed_point_text.h"

namespace strevo {

namespace {

constexpr const char* kEnd = "\r\n";

void Line(std::string& out, const std::string& text) {
  out += text;
  out += kEnd;
}

// A key followed by its value; the field's leading blanks separate the two.
void KeyLine(std::string& out, const char* key, long double value, int width, int decimals) {
  out += key;
  AppendFixed(out, value, width, decimals);
  out += kEnd;
}

void PointLine(std::string& out, const TRealPoint& p, int decimals) {
  AppendFixed(out, p.x, 16, decimals);
  AppendFixed(out, p.y, 18, decimals);
  out += kEnd;
}

// The file holds the turn negated and in degrees: a turn of 0.5236 rad (pi/6) is written as -30.
long double TurnDegrees(const ReverseParameters& p) {
  return -p.turn * 180 / std::numbers::pi_v<long double>;
}

void VariationBlock(std::string& out, const ReverseFileHeader& header, int block) {
  // Only blocks 2 and 3 get the blank, and only with viro_layout. The block must be 1 to 3, since
  // it indexes section_heights as block - 1.
  const std::string blank = block > 1 && header.viro_layout ? " " : "";
  const std::string key = "#--" + std::to_string(block) + "_Profile_at:" + blank;
  KeyLine(out, key.c_str(), header.section_heights[static_cast<size_t>(block - 1)], 16, 6);
  KeyLine(out, "dShift_X:", 0, 16, 6);
  KeyLine(out, "dShift_Y:", 0, 16, 6);
  KeyLine(out, "dRotate_angle(deg)", 0, 16, 6);
  KeyLine(out, "dB:", 0, 16, 6);
  const int points = header.cubic ? 4 : 3;
  Line(out, "dSpline_points: " + std::to_string(points));
  for (int i = 0; i < points; ++i) PointLine(out, {0, 0}, 6);
}

void Flag(std::string& out, bool on) {
  out += on ? "  1" : "  0";
}

// With gcs_on only x and y carry values: the angle and z are zeros in 5-wide fields and both flags
// are written as 0. Otherwise the angle, x, y, z and both invert flags are written as held.
void GcsLine(std::string& out, const ReverseFileHeader& h) {
  if (h.gcs_on) {
    AppendFixed(out, 0, 5, 1);
    AppendFixed(out, h.gcs_x, 10, 3);
    AppendFixed(out, h.gcs_y, 10, 3);
    AppendFixed(out, 0, 5, 1);
    Flag(out, false);
    Flag(out, false);
  } else {
    AppendFixed(out, h.gcs_angle_degrees, 10, 3);
    AppendFixed(out, h.gcs_x, 10, 3);
    AppendFixed(out, h.gcs_y, 10, 3);
    AppendFixed(out, h.gcs_z, 10, 3);
    Flag(out, h.invert_x);
    Flag(out, h.invert_y);
  }
  out += kEnd;
}

void ChainProfile(std::string& out, const ReverseParameters& p) {
  KeyLine(out, "#Profile_at", p.section_height, 16, 6);
  KeyLine(out, "Shift_X", p.shift_x, 16, 6);
  KeyLine(out, "Shift_Y", p.shift_y, 16, 6);
  KeyLine(out, "Rotate_angle(deg)", TurnDegrees(p), 16, 6);
  KeyLine(out, "B", p.chord, 16, 6);
  KeyLine(out, "Leading_angle(deg)", p.leading_angle, 16, 6);
  KeyLine(out, "Trailing_angle(deg)", p.trailing_angle, 15, 6);
  // The count is the last row index, one less than the rows that follow: a leading edge, five
  // stations and a trailing edge give seven rows and "Points_count: 6".
  Line(out, "Points_count: " + std::to_string(p.chain.size() - 1));
  for (const ChainEntry& entry : p.chain) {
    AppendFixed(out, entry.centre.x, 16, 6);
    AppendFixed(out, entry.centre.y, 18, 6);
    AppendFixed(out, entry.radius, 18, 6);
    out += kEnd;
  }
}

void Samples(std::string& out, const char* key, const std::vector<ThicknessSample>& samples) {
  Line(out, key + std::to_string(samples.size() - 1));
  for (const ThicknessSample& s : samples) PointLine(out, {s.tau, s.d}, 7);
}

// The "3" or "4" on the kind line equals the number of point rows written after it.
void SplineProfile(std::string& out, const ReverseParameters& p) {
  KeyLine(out, "#Profile_at:", p.section_height, 16, 6);
  KeyLine(out, "Shift_X:", p.shift_x, 16, 6);
  KeyLine(out, "Shift_Y:", p.shift_y, 16, 6);
  KeyLine(out, "Rotate_angle(deg):", TurnDegrees(p), 16, 6);
  KeyLine(out, "B:", p.chord, 16, 6);
  Line(out,
       std::string(p.approximate ? "Spline_approximate_points: " : "Spline_interpolate_points: ") +
           (p.cubic ? "4" : "3"));
  const TBezier& m = p.mean_line;
  PointLine(out, m.P0, 7);
  // Approximate lines write control points. Interpolated lines write curve points at the
  // parameters the reader passes to BezierThroughPoints, so the reader rebuilds the same curve
  // through them.
  if (p.approximate) {
    PointLine(out, m.P1, 7);
    if (p.cubic) PointLine(out, m.P2, 7);
  } else if (p.cubic) {
    PointLine(out, BezierPoint(m, kInterpolateAt1), 7);
    PointLine(out, BezierPoint(m, kInterpolateAt2), 7);
  } else {
    PointLine(out, BezierPoint(m, kInterpolateMiddle), 7);
  }
  PointLine(out, m.P3, 7);
  KeyLine(out, "Leading_angle(deg):", p.leading_angle, 16, 7);
  KeyLine(out, "Trailing_angle(deg):", p.trailing_angle, 15, 7);
  // Writing "yes" for interpolated lines keeps ReadSplineProfile from turning their inner points
  // onto the written edge angles.
  Line(out, p.approximate ? "Ignore_angles: no" : "Ignore_angles: yes");
  Samples(out, "Points_count_on_suction_side(spinka): ", p.suction_samples);
  Samples(out, "Points_count_on_pressure_side(koritse): ", p.pressure_samples);
}

}  // namespace

void WriteReverseHeader(std::string& out, const ReverseFileHeader& header) {
  const std::string count = "#Number_of_profiles: " + std::to_string(header.profile_count);
  if (!header.spline) {
    Line(out, kReverseVersion1);
    Line(out, count);
    return;
  }
  Line(out, kReverseVersion22);
  Line(out, "#Variations of parameters (deltas on three sections):");
  for (int block = 1; block <= 3; ++block) VariationBlock(out, header, block);
  Line(out, "#Parameters of others sections:");
  Line(out, "#GSK:");
  GcsLine(out, header);
  Line(out, count);
}

void WriteReverseProfile(std::string& out, const ReverseParameters& parameters) {
  // The version line comes from header.spline, not from this method, so the caller must keep the
  // two consistent.
  if (parameters.method == MeanLineMethod::Honest) {
    ChainProfile(out, parameters);
  } else {
    SplineProfile(out, parameters);
  }
}

}  // namespace strevo
