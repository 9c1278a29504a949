#include "cad/loft_sections.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

#include "geometry/point_distance.h"

namespace strevo {

namespace {

TRealPoint Lerp(const TRealPoint& a, const TRealPoint& b, long double t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

// The cubic Bezier cut at t into its parts before and after (de Casteljau).
std::pair<CadPiece, CadPiece> Split(const CadPiece& piece, long double t) {
  const auto& p = piece.poles;
  const TRealPoint a = Lerp(p[0], p[1], t), b = Lerp(p[1], p[2], t), c = Lerp(p[2], p[3], t);
  const TRealPoint d = Lerp(a, b, t), e = Lerp(b, c, t);
  const TRealPoint m = Lerp(d, e, t);
  CadPiece first = piece, second = piece;
  first.poles = {p[0], a, d, m};
  first.end = m;
  second.poles = {m, e, c, p[3]};
  second.start = m;
  return {first, second};
}

// A side is the run of Bezier pieces before the trailing-edge arc (suction)
// or between the two arcs (pressure).
struct SideRun {
  size_t begin = 0, end = 0;
  size_t Size() const { return end - begin; }
};

std::pair<SideRun, SideRun> SideRuns(const std::vector<CadPiece>& pieces) {
  const auto is_arc = [](const CadPiece& p) { return p.kind == CadPiece::Kind::kArc; };
  const auto trailing = std::find_if(pieces.begin(), pieces.end(), is_arc);
  const auto pressure_begin = trailing == pieces.end() ? trailing : trailing + 1;
  const auto leading = std::find_if(pressure_begin, pieces.end(), is_arc);
  const auto at = [&](auto it) { return static_cast<size_t>(it - pieces.begin()); };
  return {{0, at(trailing)}, {at(pressure_begin), at(leading)}};
}

// Where the junctions of a run lie, as fractions 0 ... 1 of its chord lengths.
std::vector<long double> JunctionFractions(const std::vector<CadPiece>& pieces, SideRun run) {
  std::vector<long double> fractions{0};
  for (size_t k = run.begin; k < run.end; ++k) {
    fractions.push_back(fractions.back() + PointDistance(pieces[k].start, pieces[k].end));
  }
  const long double total = fractions.back();
  for (auto& f : fractions) f = total > 0 ? f / total : 0;
  return fractions;
}

// For each junction of `own` (n + 1 fractions), the index of the junction of
// `reference` (N + 1 >= n + 1 fractions) it stands for: the ends for the ends,
// and increasing indices in between whose fractions lie nearest in total.
std::vector<size_t> MatchJunctions(const std::vector<long double>& own,
                                   const std::vector<long double>& reference) {
  const size_t n = own.size() - 1, big_n = reference.size() - 1;
  constexpr long double kNone = std::numeric_limits<long double>::infinity();
  // cost[i][j]: own junctions 1..i matched, junction i to reference junction j.
  std::vector<std::vector<long double>> cost(n, std::vector<long double>(big_n, kNone));
  std::vector<std::vector<size_t>> from(n, std::vector<size_t>(big_n, 0));
  for (size_t i = 1; i < n; ++i) {
    long double best = i == 1 ? 0 : kNone;
    size_t best_j = 0;
    for (size_t j = i; j + (n - i) <= big_n; ++j) {
      if (i > 1 && cost[i - 1][j - 1] < best) best = cost[i - 1][j - 1], best_j = j - 1;
      cost[i][j] = best + std::fabs(own[i] - reference[j]);
      from[i][j] = best_j;
    }
  }
  std::vector<size_t> match(n + 1, 0);
  match[n] = big_n;
  if (n > 1) {
    size_t j = static_cast<size_t>(std::min_element(cost[n - 1].begin(), cost[n - 1].end()) -
                                   cost[n - 1].begin());
    for (size_t i = n - 1; i >= 1; --i) {
      match[i] = j;
      j = from[i][j];
    }
  }
  return match;
}

// Cuts the run's pieces so that it has a junction near every junction of the
// reference run.
void Refine(std::vector<CadPiece>& pieces, SideRun run, const std::vector<long double>& reference) {
  const auto own = JunctionFractions(pieces, run);
  if (run.Size() == 0 || own.size() >= reference.size()) return;
  const auto match = MatchJunctions(own, reference);
  std::vector<CadPiece> side;
  for (size_t k = 0; k < run.Size(); ++k) {
    CadPiece rest = pieces[run.begin + k];
    // The reference junctions between this piece's ends, by their share of it.
    const long double from = reference[match[k]], to = reference[match[k + 1]];
    long double done = 0;
    for (size_t j = match[k] + 1; j < match[k + 1]; ++j) {
      const long double at = to > from ? (reference[j] - from) / (to - from) : 0.5L;
      const long double t = std::clamp((at - done) / (1 - done), 0.01L, 0.99L);
      auto [first, second] = Split(rest, t);
      side.push_back(first);
      rest = second;
      done = at;
    }
    side.push_back(rest);
  }
  pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(run.begin),
               pieces.begin() + static_cast<std::ptrdiff_t>(run.end));
  pieces.insert(pieces.begin() + static_cast<std::ptrdiff_t>(run.begin), side.begin(), side.end());
}

}  // namespace

std::vector<CadSection> SectionsWithEqualPieceCounts(std::vector<CadSection> sections) {
  // The reference of each side: that of the section with the most pieces there.
  std::vector<long double> suction{0, 1}, pressure{0, 1};
  for (const CadSection& section : sections) {
    const auto [s, p] = SideRuns(section.pieces);
    if (s.Size() + 1 > suction.size()) suction = JunctionFractions(section.pieces, s);
    if (p.Size() + 1 > pressure.size()) pressure = JunctionFractions(section.pieces, p);
  }
  for (CadSection& section : sections) {
    // The pressure side first: refining the suction side moves it.
    const auto [s, p] = SideRuns(section.pieces);
    Refine(section.pieces, p, pressure);
    Refine(section.pieces, s, suction);
  }
  return sections;
}

}  // namespace strevo
