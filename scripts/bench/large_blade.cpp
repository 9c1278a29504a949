// Writes a large blade as a native profile file (VIRO layout) for the export
// benchmark: SECTIONS profiles of POINTS points per side, from formulas.
// Usage: large_blade SECTIONS POINTS FILE
//
// Each profile has a circular-arc mean line between its edge centres and sides
// that are the envelope of circles centred on it, whose radius runs from R to r
// with a sine bump, so the sides touch both edge circles tangentially.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <vector>

namespace {

constexpr double kPi = std::numbers::pi;

struct Point {
  double x, y;
};

struct Profile {
  double height, chord, camber, stagger, leading_radius, trailing_radius, thickness;
  Point leading_centre;
  std::vector<Point> suction, pressure;
  Point trailing_centre;
};

Point Turned(Point p, double angle) {
  return {p.x * std::cos(angle) - p.y * std::sin(angle),
          p.x * std::sin(angle) + p.y * std::cos(angle)};
}

// Side point at mean-line parameter u in the profile's own frame (sign +1 suction).
Point Side(const Profile& p, double u, int sign) {
  const double radius = p.chord / (2 * std::sin(p.camber / 2));
  const Point centre{p.chord / 2, -radius * std::cos(p.camber / 2)};
  const double phi = kPi / 2 + p.camber / 2 - u * p.camber;
  const Point mean{centre.x + radius * std::cos(phi), centre.y + radius * std::sin(phi)};
  const Point tangent{std::sin(phi), -std::cos(phi)};
  const Point normal{std::cos(phi), std::sin(phi)};
  const double rho =
      p.leading_radius * (1 - u) + p.trailing_radius * u + p.thickness * std::sin(kPi * u);
  const double slope =
      (p.trailing_radius - p.leading_radius + p.thickness * kPi * std::cos(kPi * u)) /
      (radius * p.camber);
  const double across = sign * std::sqrt(1 - slope * slope);
  return {mean.x + rho * (-slope * tangent.x + across * normal.x),
          mean.y + rho * (-slope * tangent.y + across * normal.y)};
}

Profile MakeProfile(int k, int sections, int points) {
  const double s = sections > 1 ? double(k) / (sections - 1) : 0;  // hub 0 .. tip 1
  Profile p{};
  p.height = 100 + 200 * s;
  p.chord = 60 - 12 * s;
  p.camber = (55 - 32 * s) / 180 * kPi;
  p.stagger = (20 + 24 * s) / 180 * kPi;
  p.leading_radius = 1.2 - 0.4 * s;
  p.trailing_radius = 0.6 - 0.2 * s;
  p.thickness = 2.5 - 1.0 * s;
  p.leading_centre = {6 * s, 2 * s};
  const auto place = [&](Point q) {
    const Point t = Turned(q, p.stagger);
    return Point{t.x + p.leading_centre.x, t.y + p.leading_centre.y};
  };
  for (int i = 1; i <= points; ++i) {
    // Even spacing along the mean line.
    const double u = double(i) / (points + 1);
    p.suction.push_back(place(Side(p, u, 1)));
    p.pressure.push_back(place(Side(p, u, -1)));
  }
  p.trailing_centre = place({p.chord, 0});
  return p;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: large_blade SECTIONS POINTS FILE\n");
    return 2;
  }
  const int sections = std::atoi(argv[1]);
  const int points = std::atoi(argv[2]);
  std::FILE* out = std::fopen(argv[3], "wb");
  if (out == nullptr || sections < 1 || points < 4) return 2;
  std::vector<Profile> blade;
  for (int k = 0; k < sections; ++k) blade.push_back(MakeProfile(k, sections, points));

  std::fprintf(out, "Strevolan_file_version_2.5\r\n");
  std::fprintf(out, "  0  0  1  1%5d     0.000     0.000     0.000     0.000\r\n", sections);
  const auto parameters = [&](auto value) {
    for (const Profile& p : blade) std::fprintf(out, " %.6f", value(p));
    std::fprintf(out, "\r\n");
  };
  parameters([](const Profile& p) { return p.height; });
  parameters([](const Profile& p) { return p.leading_radius; });
  parameters([](const Profile& p) { return p.leading_centre.x; });
  parameters([](const Profile& p) { return p.leading_centre.y; });
  parameters([](const Profile& p) { return p.trailing_radius; });
  parameters([](const Profile& p) { return p.trailing_centre.x; });
  parameters([](const Profile& p) { return p.trailing_centre.y; });
  for (int i = 0; i < points; ++i) {
    std::fprintf(out, "%d", i + 1);  // the point number column of the VIRO layout
    for (const Profile& p : blade) {
      std::fprintf(out, " %.6f %.6f %.6f %.6f", p.suction[i].x, p.suction[i].y, p.pressure[i].x,
                   p.pressure[i].y);
    }
    std::fprintf(out, "\r\n");
  }
  return std::fclose(out) == 0 ? 0 : 1;
}
