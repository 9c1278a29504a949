/*
 * Checks the exact text that WriteReverseHeader and WriteReverseProfile append to a string. A
 * chain (Honest) profile with a spline-free header gives version 1. A spline header gives version
 * 2.2, with zeroed variation blocks at its section heights, a GSK line and the profile count.
 * ChainProfile, SplineHeader and SplineProfile build fixed inputs. The expected strings pin down
 * field widths, decimals (six for header and chain values, seven for spline points and thickness
 * samples), CRLF line ends and key spellings. The spline-point lines depend on the profile's cubic
 * and approximate flags.
 */
#include "reverse/reverse_file_writer.h"

#include <gtest/gtest.h>

#include <numbers>

namespace strevo {
namespace {

// Radians per degree: turns are held in radians and shown in degrees.
constexpr long double kDegree = std::numbers::pi_v<long double> / 180;

ReverseParameters ChainProfile() {
  ReverseParameters p;
  p.method = MeanLineMethod::Honest;
  p.section_height = 12.5L;
  p.shift_x = -1.25L;
  p.shift_y = 3.5L;
  p.turn = -0.5L;  // the file shows -turn in degrees: 28.6478897...
  p.chord = 62.4L;
  // At six decimals this is printed as 10.123457.
  p.leading_angle = 10.123456789L;
  p.trailing_angle = -5.5L;
  // Each entry is a centre and a radius, written as one line of x, y and radius. Points_count
  // shows 3 for these four entries.
  p.chain = {{{0.043269L, 0}, 0.043269L},
             {{0.5L, -0.0123456L}, 0.0625L},
             {{0.7L, 0.01L}, 0.05L},
             {{0.988782L, 0}, 0.011218L}};
  return p;
}

TEST(ReverseFileWriter, Version1HeaderAndChainProfile) {
  std::string out;
  ReverseFileHeader header;
  header.spline = false;
  // The header prints this count even though only one profile follows it.
  header.profile_count = 3;
  WriteReverseHeader(out, header);
  WriteReverseProfile(out, ChainProfile());
  EXPECT_EQ(out,
            "#Strevo_reverse_engineering_file_version_1\r\n"
            "#Number_of_profiles: 3\r\n"
            "#Profile_at       12.500000\r\n"
            "Shift_X       -1.250000\r\n"
            "Shift_Y        3.500000\r\n"
            "Rotate_angle(deg)       28.647890\r\n"
            "B       62.400000\r\n"
            "Leading_angle(deg)       10.123457\r\n"
            "Trailing_angle(deg)      -5.500000\r\n"
            "Points_count: 3\r\n"
            "        0.043269          0.000000          0.043269\r\n"
            "        0.500000         -0.012346          0.062500\r\n"
            "        0.700000          0.010000          0.050000\r\n"
            "        0.988782          0.000000          0.011218\r\n");
}

ReverseFileHeader SplineHeader() {
  ReverseFileHeader header;
  header.profile_count = 5;
  header.cubic = true;
  header.viro_layout = true;
  // Three heights give three variation blocks, each with all deltas zero.
  header.section_heights = {0, 100, 200};
  header.gcs_angle_degrees = 12.5L;
  header.gcs_x = 1;
  header.gcs_y = -2;
  header.gcs_z = 0.25L;
  // The GSK line ends in two flags; this one prints as the first "1".
  header.invert_x = true;
  return header;
}

TEST(ReverseFileWriter, Version22HeaderWithViroKeysAndFourSplinePoints) {
  std::string out;
  WriteReverseHeader(out, SplineHeader());
  // Four zero point lines because the header is cubic. The quadratic variant below writes three.
  const std::string zeros4 =
      "        0.000000          0.000000\r\n"
      "        0.000000          0.000000\r\n"
      "        0.000000          0.000000\r\n"
      "        0.000000          0.000000\r\n";
  const std::string deltas =
      "dShift_X:        0.000000\r\n"
      "dShift_Y:        0.000000\r\n"
      "dRotate_angle(deg)        0.000000\r\n"
      "dB:        0.000000\r\n"
      "dSpline_points: 4\r\n" +
      zeros4;
  EXPECT_EQ(out,
            "#Strevo_reverse_engineering_file_version_2.2\r\n"
            "#Variations of parameters (deltas on three sections):\r\n"
            "#--1_Profile_at:        0.000000\r\n" +
                deltas + "#--2_Profile_at:       100.000000\r\n" + deltas +
                "#--3_Profile_at:       200.000000\r\n" + deltas +
                "#Parameters of others sections:\r\n"
                "#GSK:\r\n"
                "    12.500     1.000    -2.000     0.250  1  0\r\n"
                "#Number_of_profiles: 5\r\n");
}

TEST(ReverseFileWriter, Version22HeaderVariants) {
  ReverseFileHeader header = SplineHeader();
  header.cubic = false;
  header.viro_layout = false;
  // The expected line keeps x and y, prints 0.0 for the angle and for z, and prints 0 for both
  // flags.
  header.gcs_on = true;  // the line then shows only the origin
  std::string out;
  WriteReverseHeader(out, header);
  // The block ends after three zero point lines, and the VIRO-off height field for 100 is one
  // character narrower than in the VIRO header above.
  EXPECT_NE(out.find("dSpline_points: 3\r\n"
                     "        0.000000          0.000000\r\n"
                     "        0.000000          0.000000\r\n"
                     "        0.000000          0.000000\r\n"
                     "#--2_Profile_at:      100.000000\r\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("#GSK:\r\n  0.0     1.000    -2.000  0.0  0  0\r\n"), std::string::npos)
      << out;
}

ReverseParameters SplineProfile(bool cubic, bool approximate) {
  ReverseParameters p;
  p.method = MeanLineMethod::Spline;
  p.cubic = cubic;
  p.approximate = approximate;
  p.section_height = 50;
  p.shift_x = -2.7L;
  // 30 degrees is written as "Rotate_angle(deg): -30.000000".
  p.turn = 30 * kDegree;
  p.chord = 60;
  p.leading_angle = 20;
  p.trailing_angle = -15;
  // A straight mean line with evenly spaced control points: M(t) = (0.045 + 0.91 t, 0).
  p.mean_line = {{0.045L, 0}, {0.045L + 0.91L / 3, 0}, {0.045L + 0.91L * 2 / 3, 0}, {0.955L, 0}};
  // In the quadratic case the fourth point just repeats the end.
  if (!cubic) p.mean_line = {{0.045L, 0}, {0.5L, 0}, {0.955L, 0}, {0.955L, 0}};
  // Samples are pairs of a position and an offset. -0.7 / 60 prints as -0.0116667.
  p.suction_samples = {{0, -0.045L}, {0.5L, -0.1L}, {1, -0.7L / 60}};
  p.pressure_samples = {{0, -0.045L}, {0.25L, 0.02L}, {1, -0.7L / 60}};
  return p;
}

TEST(ReverseFileWriter, Version22ProfileWithApproximatedCubic) {
  std::string out;
  // An approximated cubic writes its control points themselves and "Ignore_angles: no".
  WriteReverseProfile(out, SplineProfile(true, true));
  EXPECT_EQ(out,
            "#Profile_at:       50.000000\r\n"
            "Shift_X:       -2.700000\r\n"
            "Shift_Y:        0.000000\r\n"
            "Rotate_angle(deg):      -30.000000\r\n"
            "B:       60.000000\r\n"
            "Spline_approximate_points: 4\r\n"
            "       0.0450000         0.0000000\r\n"
            "       0.3483333         0.0000000\r\n"
            "       0.6516667         0.0000000\r\n"
            "       0.9550000         0.0000000\r\n"
            "Leading_angle(deg):      20.0000000\r\n"
            "Trailing_angle(deg):    -15.0000000\r\n"
            "Ignore_angles: no\r\n"
            "Points_count_on_suction_side(spinka): 2\r\n"
            "       0.0000000        -0.0450000\r\n"
            "       0.5000000        -0.1000000\r\n"
            "       1.0000000        -0.0116667\r\n"
            "Points_count_on_pressure_side(koritse): 2\r\n"
            "       0.0000000        -0.0450000\r\n"
            "       0.2500000         0.0200000\r\n"
            "       1.0000000        -0.0116667\r\n");
}

TEST(ReverseFileWriter, SplinePointLinesFollowTheKind) {
  const struct {
    bool cubic, approximate;
    const char* kind;
    const char* points;  // the lines between the kind line and the leading angle
    const char* ignore;
  } cases[] = {
      {true, false, "Spline_interpolate_points: 4",
       "       0.0450000         0.0000000\r\n"
       "       0.3453000         0.0000000\r\n"  // M(0.33)
       "       0.6547000         0.0000000\r\n"  // M(0.67)
       "       0.9550000         0.0000000\r\n",
       "Ignore_angles: yes"},
      {false, false, "Spline_interpolate_points: 3",
       "       0.0450000         0.0000000\r\n"
       "       0.5000000         0.0000000\r\n"  // M(0.5)
       "       0.9550000         0.0000000\r\n",
       "Ignore_angles: yes"},
      {false, true, "Spline_approximate_points: 3",
       "       0.0450000         0.0000000\r\n"
       "       0.5000000         0.0000000\r\n"  // P1
       "       0.9550000         0.0000000\r\n",
       "Ignore_angles: no"},
  };
  for (const auto& c : cases) {
    std::string out;
    WriteReverseProfile(out, SplineProfile(c.cubic, c.approximate));
    EXPECT_NE(out.find(std::string(c.kind) + "\r\n" + c.points + "Leading_angle(deg):"),
              std::string::npos)
        << out;
    // The ignore line is searched with its surrounding CRLFs so only a whole line matches.
    EXPECT_NE(out.find(std::string("\r\n") + c.ignore + "\r\n"), std::string::npos) << out;
  }
}

}  // namespace
}  // namespace strevo
