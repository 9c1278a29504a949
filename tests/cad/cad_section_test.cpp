// The closed sections the CAD writer receives: pieces that chain exactly, the
// drawing's local Beziers reproduced, arcs in the right sense, and the text
// that carries them to the writer program.
#include "cad/cad_section.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "drawn_outlines.h"
#include "cad/cad_description.h"
#include "cad/loft_sections.h"
#include "geometry/bezier.h"
#include "geometry/point_distance.h"
#include "geometry/side_bezier.h"
#include "table/command_error.h"

namespace strevo {
namespace {

// The outlines of the analytic sample blade as the draw pass builds them.
std::vector<ProfileOutline> DrawnSample(bool mirrored = false, int points_per_side = 40) {
  // Runs the draw pass over SampleBlade with the given number of points per side, mirrored or not.
  return testing::DrawnOutlines(testing::SampleBlade(points_per_side), mirrored);
}

// Evaluates a piece's four poles as a cubic, to compare with the drawn local Beziers.
TRealPoint CubicAt(const std::array<TRealPoint, 4>& p, long double t) {
  return BezierPoint({p[0], p[1], p[2], p[3]}, t);
}

TEST(CadSection, PiecesChainExactlyFromTheLeadingEdgeRoundTheOutline) {
  for (const ProfileOutline& outline : DrawnSample()) {
    const CadSection section = CadSectionOf(outline);
    const auto& pieces = section.pieces;
    EXPECT_EQ(section.height, outline.section_height);
    // The suction pieces run from le_suction through the kept points first..last to te_suction,
    // which is last-first intervals plus 2. The arc, the pressure side's P+2 pieces and the
    // closing arc follow, so the total is S+P+6.
    ASSERT_EQ(pieces.size(),
              static_cast<size_t>(outline.last_suction - outline.first_suction +
                                  outline.last_pressure - outline.first_pressure + 6));
    EXPECT_EQ(pieces.front().start, outline.le_suction);
    for (size_t k = 0; k < pieces.size(); ++k) {
      // The equality is exact, not within a tolerance, and the modulo checks that the closing arc
      // ends where the first piece starts.
      EXPECT_EQ(pieces[k].end, pieces[(k + 1) % pieces.size()].start) << k;
      if (pieces[k].kind == CadPiece::Kind::kBezier) {
        // Each Bezier's outer poles are its end points, so a Bezier cannot drift from the chain.
        EXPECT_EQ(pieces[k].poles[0], pieces[k].start);
        EXPECT_EQ(pieces[k].poles[3], pieces[k].end);
      }
    }
    // The two arcs sit after the suction and after the pressure side.
    const size_t suction = static_cast<size_t>(outline.last_suction - outline.first_suction + 2);
    EXPECT_EQ(pieces[suction].kind, CadPiece::Kind::kArc);
    EXPECT_EQ(pieces[suction].start, outline.te_suction);
    EXPECT_EQ(pieces.back().kind, CadPiece::Kind::kArc);
    // The last piece, the leading arc, starts at le_pressure and closes the loop back onto
    // le_suction.
    EXPECT_EQ(pieces.back().start, outline.le_pressure);
  }
}

// Each side piece runs along the drawing's local Bezier over its interval.
TEST(CadSection, SidePiecesAreTheDrawnIntervalsOfTheLocalBeziers) {
  const ProfileOutline outline = DrawnSample().front();
  const CadSection section = CadSectionOf(outline);
  const auto suction = SideIntervals(outline.suction, outline.first_suction, outline.last_suction,
                                     outline.le_suction, outline.te_suction);
  const auto pressure =
      SideIntervals(outline.pressure, outline.first_pressure, outline.last_pressure,
                    outline.le_pressure, outline.te_pressure);
  long double largest = 0;
  for (const long double u : {0.0L, 0.1L, 0.5L, 0.77L, 1.0L}) {
    for (size_t k = 0; k < suction.size(); ++k) {
      const auto& local = suction[k];
      // The piece's parameter u in [0,1] maps to ta + u(tb - ta); with ta 0.2, tb 0.6 and u 0.5,
      // the drawn curve is evaluated at 0.4.
      const TRealPoint drawn = BezierPoint(local.bezier, local.ta + u * (local.tb - local.ta));
      largest = std::max(largest, PointDistance(drawn, CubicAt(section.pieces[k].poles, u)));
    }
    // The pressure side runs backwards, from the trailing edge.
    for (size_t k = 0; k < pressure.size(); ++k) {
      const auto& local = pressure[k];
      const TRealPoint drawn = BezierPoint(local.bezier, local.ta + u * (local.tb - local.ta));
      // Pressure pieces are counted back from the end, skipping the final leading arc: k = 0 is
      // the piece at size-2.
      const auto& piece = section.pieces[section.pieces.size() - 2 - k];
      // The piece runs opposite to the local Bezier, so u on the drawing matches 1-u on the piece.
      largest = std::max(largest, PointDistance(drawn, CubicAt(piece.poles, 1 - u)));
    }
  }
  EXPECT_LT(largest, 1e-12L);
}

// Mirroring the blade turns the outline round: both arcs change their sense,
// and each still runs through the middle of its edge.
TEST(CadSection, ArcsRunThroughTheMiddleOfTheirEdgeInEitherSense) {
  for (const bool mirrored : {false, true}) {
    for (const ProfileOutline& outline : DrawnSample(mirrored)) {
      const CadSection section = CadSectionOf(outline);
      for (const CadPiece* arc :
           {&section.pieces.back(),
            &section
                 .pieces[static_cast<size_t>(outline.last_suction - outline.first_suction + 2)]}) {
        // Both arcs turn counterclockwise exactly when the blade is mirrored.
        EXPECT_EQ(arc->counter_clockwise, mirrored);
        // The middle lies on the side of the chord start-end that the sense sweeps first.
        const TRealPoint& middle =
            arc == &section.pieces.back() ? outline.leading_arc[6] : outline.trailing_arc[6];
        // This is the z component of (end-start)×(middle-start). For start (0,0), end (2,0) and
        // middle (1,-1) it is -2: a counterclockwise arc about (1,0) leaves (0,0) heading down
        // through (1,-1).
        const long double cross = (arc->end.x - arc->start.x) * (middle.y - arc->start.y) -
                                  (arc->end.y - arc->start.y) * (middle.x - arc->start.x);
        EXPECT_EQ(cross < 0, arc->counter_clockwise);
      }
    }
  }
}

size_t ArcIndex(const CadSection& section, int which) {
  for (size_t k = 0; k < section.pieces.size(); ++k) {
    // The post-decrement counts the arcs passed; the one found when which reaches zero is
    // returned.
    if (section.pieces[k].kind == CadPiece::Kind::kArc && which-- == 0) return k;
  }
  // If there are fewer arcs than asked for, the result is the piece count.
  return section.pieces.size();
}

// Sections of 30 and 47 points per side: the smaller gets as many pieces on
// each side, keeps all its junctions and still chains exactly.
TEST(LoftSections, CutsTheSectionsWithFewerPiecesToEqualCounts) {
  const CadSection few = CadSectionOf(DrawnSample(false, 30)[2]);
  const CadSection many = CadSectionOf(DrawnSample(false, 47)[0]);
  const auto equal = SectionsWithEqualPieceCounts({few, many});
  ASSERT_EQ(equal.size(), 2u);
  // Both sections come out with the larger section's count, so only the smaller one is cut.
  EXPECT_EQ(equal[1].pieces.size(), many.pieces.size());
  EXPECT_EQ(equal[0].pieces.size(), many.pieces.size());
  // Matching arc positions mean the suction and pressure sides each got equal counts, not just the
  // totals.
  EXPECT_EQ(ArcIndex(equal[0], 0), ArcIndex(many, 0));
  EXPECT_EQ(ArcIndex(equal[0], 1), ArcIndex(many, 1));
  const auto& cut = equal[0].pieces;
  size_t next = 0;  // the next junction of the original to find
  for (size_t k = 0; k < cut.size(); ++k) {
    EXPECT_EQ(cut[k].end, cut[(k + 1) % cut.size()].start) << k;
    // The original starts must appear among the cut starts in order, because next advances only on
    // a match with the next one.
    if (next < few.pieces.size() && cut[k].start == few.pieces[next].start) ++next;
  }
  EXPECT_EQ(next, few.pieces.size());
}

TEST(CadDescription, ReadsBackWhatItWritesToDoublePrecision) {
  std::vector<CadSection> sections;
  for (const ProfileOutline& outline : DrawnSample()) sections.push_back(CadSectionOf(outline));
  const auto read = ReadCadDescription(CadDescription(sections));
  ASSERT_EQ(read.size(), sections.size());
  for (size_t s = 0; s < sections.size(); ++s) {
    EXPECT_EQ(read[s].profile_number, sections[s].profile_number);
    // Values are compared as double, because the text carries double precision and drops long
    // double's extra digits.
    EXPECT_EQ(static_cast<double>(read[s].height), static_cast<double>(sections[s].height));
    ASSERT_EQ(read[s].pieces.size(), sections[s].pieces.size());
    for (size_t k = 0; k < read[s].pieces.size(); ++k) {
      const CadPiece &a = read[s].pieces[k], &b = sections[s].pieces[k];
      EXPECT_EQ(a.kind, b.kind);
      EXPECT_EQ(a.counter_clockwise, b.counter_clockwise);
      EXPECT_EQ(static_cast<double>(a.end.x), static_cast<double>(b.end.x));
      // Only sampled fields are compared: the end x, the second pole's y and the radius.
      EXPECT_EQ(static_cast<double>(a.poles[1].y), static_cast<double>(b.poles[1].y));
      EXPECT_EQ(static_cast<double>(a.radius), static_cast<double>(b.radius));
    }
  }
}

TEST(CadDescription, NamesTheLineThatIsNotAsWritten) {
  const std::string head = "strevo-cad-sections 1\n";
  const struct {
    std::string text;
    std::string message;
  } cases[] = {
      {"", "line 1: the description ends early"},
      {"strevo-cad-sections 2\n", "line 1: expected"},
      {head + "section 1 0 2\nbezier 0 0 1 1 2 2 3 3\n", "line 4: the description ends early"},
      {head + "section 1 0 1\nline 0 0 1 1\n", "line 3: expected \"bezier\" or \"arc\""},
      {head + "section 1 0 1\nbezier 0 0 1 1 2 2 3\n", "line 3: the line ends early"},
      {head + "section 1 0 1\nbezier 0 0 1 1 2 2 3 3 4\n", "line 3: more words"},
      {head + "section 1 nan 0\n", "line 2: \"nan\" is not a finite number"},
      {head + "section 1 0 1\narc 0 0 1 2 1 0 0 1\n", "line 3: the sense of an arc"},
      {head + "section 1 0 99999999\n", "line 2: more pieces than the text holds"},
      {head + "section -1 0 0\n", "line 2: expected a count"},
  };
  // Each case must throw a runtime_error whose message contains the fragment, which names the
  // failing line.
  for (const auto& c : cases) {
    try {
      ReadCadDescription(c.text);
      // Reaching this line means the malformed text was accepted.
      ADD_FAILURE() << c.text;
    } catch (const std::runtime_error& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos)
          << error.what() << " / " << c.text;
    }
  }
}

TEST(CadDescription, RefusesACoordinateThatIsNotFinite) {
  CadSection section;
  section.profile_number = 3;
  section.pieces.resize(1);
  // One infinite pole is enough for writing to refuse the section.
  section.pieces[0].poles[2].x = std::numeric_limits<long double>::infinity();
  try {
    CadDescription({section});
    ADD_FAILURE();
  } catch (const CommandError& error) {
    // The message names the section's profile number, here 3.
    EXPECT_EQ(error.message().ConsoleText(), "Profile 3: a coordinate is not a finite number");
  }
}

}  // namespace
}  // namespace strevo
