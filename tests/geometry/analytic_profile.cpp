/*
 * Builds blade profiles from formulas for tests and writes them into the window table. Frame lays
 * a circular-arc mean line from the leading edge centre at the origin to the trailing centre at
 * (chord, 0). Its Side method gives points on the envelope of circles whose radius runs linearly
 * from R to r plus a sine bump. MakeSide chains the leading nose points, the cosine-spaced
 * envelope points and the reversed trailing nose points. MakeAnalyticShape then turns the result
 * by the stagger and shifts it to the leading centre. FillTable writes the shapes in the state's
 * layout, and SampleBlade builds five such profiles.
 */
#include "analytic_profile.h"

#include <cmath>
#include <numbers>

#include "table/cell_number.h"
#include "table/table_layout.h"

namespace strevo::testing {

namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;

long double Radians(long double degrees) {
  return degrees / 180 * kPi;
}

// Turns p counterclockwise about the origin, so that (1, 0) turned by π/2 gives (0, 1).
TRealPoint Turned(const TRealPoint& p, long double angle) {
  const long double c = std::cos(angle), s = std::sin(angle);
  return {p.x * c - p.y * s, p.x * s + p.y * c};
}

// The profile in its own frame: leading edge centre at the origin, trailing
// edge centre at (chord, 0), mean line bulging towards +y.
class Frame {
 public:
  // The arc through both edge centres satisfies chord = 2·radius·sin(camber/2). For example, chord
  // 60 with camber 60° gives radius 60. The centre sits below the chord's midpoint at depth
  // radius·cos(camber/2), so the arc bulges towards +y. camber_deg must be non-zero, because its
  // sine is the divisor. The frame keeps a reference to the profile, so it must not outlive it.
  explicit Frame(const AnalyticProfile& p) : p_(p), camber_(Radians(p.camber_deg)) {
    radius_ = p.chord / (2 * std::sin(camber_ / 2));
    centre_ = {p.chord / 2, -radius_ * std::cos(camber_ / 2)};
  }

  // Envelope point of the side at mean-line parameter u (suction: +1, pressure: -1).
  TRealPoint Side(long double u, int sign) const {
    // The polar angle about centre_ falls as u rises. At u = 0 the point is (chord/2 −
    // radius·sin(camber/2), 0) = (0, 0), and at u = 1 it is (chord, 0).
    const long double phi = kPi / 2 + camber_ / 2 - u * camber_;
    const TRealPoint mean{centre_.x + radius_ * std::cos(phi), centre_.y + radius_ * std::sin(phi)};
    // The tangent points towards increasing u. The normal points away from the arc's centre, which
    // is the +y, suction, side.
    const TRealPoint tangent{std::sin(phi), -std::cos(phi)};
    const TRealPoint normal{std::cos(phi), std::sin(phi)};
    const long double rho = InscribedRadius(u);
    // Rate of the radius along the mean line's arc length.
    const long double slope =
        (p_.trailing_radius - p_.leading_radius + p_.thickness * kPi * std::cos(kPi * u)) /
        (radius_ * camber_);
    // This is the envelope condition: the touching point leans back along the tangent by the
    // radius's rate of growth. It needs |slope| < 1, otherwise the square root has no real value.
    const long double across = sign * std::sqrt(1 - slope * slope);
    return {mean.x + rho * (-slope * tangent.x + across * normal.x),
            mean.y + rho * (-slope * tangent.y + across * normal.y)};
  }

  // Direction from the edge centre to the tip of the nose (leading: -tangent at 0).
  TRealPoint NoseDirection(bool leading) const {
    // At the leading edge the nose lies against the direction of travel, and at the trailing edge
    // along it.
    const long double phi = kPi / 2 + camber_ / 2 - (leading ? 0 : 1) * camber_;
    const TRealPoint tangent{std::sin(phi), -std::cos(phi)};
    return leading ? TRealPoint{-tangent.x, -tangent.y} : tangent;
  }

  TRealPoint EdgeCentre(bool leading) const {
    return leading ? TRealPoint{0, 0} : TRealPoint{p_.chord, 0};
  }

 private:
  long double InscribedRadius(long double u) const {
    // The radius equals R at u = 0 and r at u = 1, and exceeds the linear blend by
    // thickness·sin(πu), most at u = 0.5.
    return p_.leading_radius * (1 - u) + p_.trailing_radius * u + p_.thickness * std::sin(kPi * u);
  }

  const AnalyticProfile& p_;
  long double camber_;
  long double radius_;
  TRealPoint centre_;
};

// Points just inside an edge circle between the nose and where the side touches it.
std::vector<TRealPoint> NosePoints(const Frame& frame, bool leading, const TRealPoint& touch,
                                   long double radius, int count) {
  const TRealPoint centre = frame.EdgeCentre(leading);
  const TRealPoint nose = frame.NoseDirection(leading);
  const long double from = std::atan2(nose.y, nose.x);
  // The sweep is wrapped into [−π, π] so the points take the short way round from nose tip to
  // touching point.
  long double sweep = std::atan2(touch.y - centre.y, touch.x - centre.x) - from;
  if (sweep > kPi) sweep -= 2 * kPi;
  if (sweep < -kPi) sweep += 2 * kPi;
  std::vector<TRealPoint> points;
  // The points sit at fractions k/(count+1) of the sweep, so both the nose tip and the touching
  // point are left out. For example, count 2 gives 1/3 and 2/3. A count of 0 gives no points. The
  // 0.98 factor keeps them strictly inside the circle.
  for (int k = 1; k <= count; ++k) {
    const long double angle = from + sweep * k / (count + 1);
    points.push_back(
        {centre.x + 0.98L * radius * std::cos(angle), centre.y + 0.98L * radius * std::sin(angle)});
  }
  return points;
}

std::vector<TRealPoint> MakeSide(const AnalyticProfile& p, const Frame& frame, int sign) {
  std::vector<TRealPoint> side =
      NosePoints(frame, true, frame.Side(0, sign), p.leading_radius, p.nose_points);
  const int n = p.points_per_side;
  for (int i = 1; i <= n; ++i) {
    // Cosine spacing, dense near the edges; the touching points themselves are left out.
    side.push_back(frame.Side((1 - std::cos(kPi * i / (n + 1))) / 2, sign));
  }
  std::vector<TRealPoint> tail =
      NosePoints(frame, false, frame.Side(1, sign), p.trailing_radius, p.nose_points);
  // NosePoints runs from the nose towards the side, so the trailing points are reversed. Each side
  // then runs from the leading nose to the trailing nose and holds points_per_side + 2·nose_points
  // points.
  side.insert(side.end(), tail.rbegin(), tail.rend());
  return side;
}

}  // namespace

AnalyticShape MakeAnalyticShape(const AnalyticProfile& p) {
  const Frame frame(p);
  const long double stagger = Radians(p.stagger_deg);
  // The frame's origin is the leading edge centre, so turning about it and then shifting places
  // that centre at p.leading_centre.
  const auto place = [&](const TRealPoint& q) {
    const TRealPoint t = Turned(q, stagger);
    return TRealPoint{t.x + p.leading_centre.x, t.y + p.leading_centre.y};
  };
  AnalyticShape shape;
  for (const TRealPoint& q : MakeSide(p, frame, 1)) shape.suction.push_back(place(q));
  for (const TRealPoint& q : MakeSide(p, frame, -1)) shape.pressure.push_back(place(q));
  shape.leading = {place(frame.EdgeCentre(true)), p.leading_radius};
  shape.trailing = {place(frame.EdgeCentre(false)), p.trailing_radius};
  shape.height = p.height;
  // The touching points are recomputed from Side at u = 0 and u = 1 and placed exactly like the
  // side points.
  shape.le_suction_touch = place(frame.Side(0, 1));
  shape.le_pressure_touch = place(frame.Side(0, -1));
  shape.te_suction_touch = place(frame.Side(1, 1));
  shape.te_pressure_touch = place(frame.Side(1, -1));
  return shape;
}

ProfileOutline OutlineOf(const AnalyticShape& shape, int profile_number) {
  ProfileOutline outline;
  outline.profile_number = profile_number;
  outline.section_height = shape.height;
  outline.suction = shape.suction;
  outline.pressure = shape.pressure;
  outline.leading_centre = shape.leading.centre;
  outline.leading_radius = shape.leading.radius;
  outline.trailing_centre = shape.trailing.centre;
  outline.trailing_radius = shape.trailing.radius;
  return outline;
}

namespace {

// Writes the seven parameter rows in the table's order h, R, X_R, Y_R, r, X_r, Y_r, using the
// state's decimal separator.
void WriteParameters(WindowState& state, int column, const AnalyticShape& shape) {
  const auto cell = [&](int row, long double value) {
    state.table.SetCell(column, row, NumberToCell(value, state.decimal_separator));
  };
  cell(kRowH, shape.height);
  cell(kRowR, shape.leading.radius);
  cell(kRowXR, shape.leading.centre.x);
  cell(kRowYR, shape.leading.centre.y);
  cell(kRowr, shape.trailing.radius);
  cell(kRowXr, shape.trailing.centre.x);
  cell(kRowYr, shape.trailing.centre.y);
}

// One point per row, starting at first_row, with x and y written to the given columns.
void WritePoints(WindowState& state, int x_column, int y_column, int first_row,
                 const std::vector<TRealPoint>& side) {
  for (size_t i = 0; i < side.size(); ++i) {
    const int row = first_row + static_cast<int>(i);
    state.table.SetCell(x_column, row, NumberToCell(side[i].x, state.decimal_separator));
    state.table.SetCell(y_column, row, NumberToCell(side[i].y, state.decimal_separator));
  }
}

}  // namespace

// In the VIRO layout, profile k owns columns 4k−2 to 4k+1 and both of its sides start at the first
// point row. For example, profile 2 uses columns 6 and 7 for suction and 8 and 9 for pressure. In
// the shared-X layout, column 1 holds every x. Profile k has Y columns 2k and 2k+1, swapped
// according to suction_first. `row` keeps advancing across profiles, so no two points share a row.
void FillTable(WindowState& state, const std::vector<AnalyticShape>& shapes) {
  const int count = static_cast<int>(shapes.size());
  const TableLayout layout = state.Layout();
  if (layout == TableLayout::Viro) {
    SetUpViro(state.table, count);
  } else {
    SetUpSharedX(state.table, count, state.suction_first.checked);
  }
  state.selector.SetUp(count);
  int row = ProfileTable::kFirstPointRow;
  for (int k = 1; k <= count; ++k) {
    const AnalyticShape& shape = shapes[static_cast<size_t>(k - 1)];
    WriteParameters(state, ParameterColumn(layout, k), shape);
    if (layout == TableLayout::Viro) {
      WritePoints(state, 4 * k - 2, 4 * k - 1, ProfileTable::kFirstPointRow, shape.suction);
      WritePoints(state, 4 * k, 4 * k + 1, ProfileTable::kFirstPointRow, shape.pressure);
      continue;
    }
    const bool suction_first = state.suction_first.checked;
    WritePoints(state, 1, suction_first ? 2 * k : 2 * k + 1, row, shape.suction);
    row += static_cast<int>(shape.suction.size());
    WritePoints(state, 1, suction_first ? 2 * k + 1 : 2 * k, row, shape.pressure);
    row += static_cast<int>(shape.pressure.size());
  }
}

std::vector<AnalyticShape> SampleBlade(int points_per_side) {
  std::vector<AnalyticShape> blade;
  // Five profiles from hub to tip. At k = 4 the values are height 200, chord 48, camber 23°,
  // stagger 44°, R 0.8, r 0.4, thickness 1.4, and leading centre (6, 2). Each side has two nose
  // points at either end.
  for (int k = 0; k < 5; ++k) {
    AnalyticProfile p;
    p.height = 100 + 25 * k;
    p.chord = 60 - 3 * k;
    p.camber_deg = 55 - 8 * k;
    p.stagger_deg = 20 + 6 * k;
    p.leading_centre = {1.5L * k, 0.5L * k};
    p.leading_radius = 1.2L - 0.1L * k;
    p.trailing_radius = 0.6L - 0.05L * k;
    p.thickness = 3 - 0.4L * k;
    p.points_per_side = points_per_side;
    p.nose_points = 2;
    blade.push_back(MakeAnalyticShape(p));
  }
  return blade;
}

}  // namespace strevo::testing
