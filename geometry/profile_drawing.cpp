#include "geometry/profile_drawing.h"

#include <algorithm>
#include <cmath>

#include "geometry/geometry_errors.h"
#include "geometry/global_system.h"
#include "geometry/side_bezier.h"

namespace strevo {

namespace {

// Half the side of a point mark's box, in pixels.
constexpr int kMarkHalf = 3;
// The share of a view the profile (or an edge circle's width) fills.
constexpr long double kFill = 0.9L;
// Straight pieces per side interval along its local cubic.
constexpr int kPiecesPerInterval = 5;

struct Extent {
  long double xmin = 0, xmax = 0, ymin = 0, ymax = 0;  // the origin is always inside

  void Add(const TRealPoint& p) {
    xmin = std::min(xmin, p.x), xmax = std::max(xmax, p.x);
    ymin = std::min(ymin, p.y), ymax = std::max(ymax, p.y);
  }
  void AddCircle(const TRealPoint& c, long double r) {
    Add({c.x - r, c.y - r});
    Add({c.x + r, c.y + r});
  }
};

Extent ExtentOf(const ProfileOutline& o) {
  Extent e;
  for (const TRealPoint& p : o.suction) e.Add(p);
  for (const TRealPoint& p : o.pressure) e.Add(p);
  e.AddCircle(o.leading_centre, o.leading_radius);
  e.AddCircle(o.trailing_centre, o.trailing_radius);
  return e;
}

bool Empty(const CanvasSize& size) {
  return size.width <= 0 || size.height <= 0;
}

// A scale of a non-empty view must be a positive number for every mapping.
void RequireScale(long double scale, const CanvasSize& size, int profile, const Message& cause) {
  if (Empty(size) || (scale > 0 && std::isfinite(scale))) return;
  throw DrawingScaleError(profile, cause);
}

long double MainScale(const Extent& e, const CanvasSize& size, int profile) {
  const long double width = e.xmax - e.xmin, height = e.ymax - e.ymin;
  if (width == 0) {
    throw DrawingScaleError(profile, {"все точки и круги кромок лежат на одной вертикали",
                                      "all points and edge circles lie on one vertical line"});
  }
  if (height == 0) {
    throw DrawingScaleError(profile, {"все точки и круги кромок лежат на одной горизонтали",
                                      "all points and edge circles lie on one horizontal line"});
  }
  const long double k = kFill * std::min(size.width / width, size.height / height);
  RequireScale(k, size, profile, {"профиль слишком велик", "the profile is too large"});
  return k;
}

long double CloseUpScale(long double radius, const CanvasSize& size, int profile, bool leading) {
  if (radius == 0) {
    throw DrawingScaleError(profile, leading ? Message{"радиус входной кромки R равен нулю",
                                                       "the leading edge radius R is zero"}
                                             : Message{"радиус выходной кромки r равен нулю",
                                                       "the trailing edge radius r is zero"});
  }
  const long double k = kFill * size.width / (2 * radius);
  RequireScale(k, size, profile, {"радиус кромки слишком мал", "an edge radius is too small"});
  return k;
}

void ClearView(Canvas& canvas) {
  const CanvasSize size = canvas.Size();
  canvas.SetPenColour(colour::kBlack);
  canvas.SetPenStyle(PenStyle::kSolid);
  canvas.SetBrushStyle(BrushStyle::kSolid);
  canvas.SetBrushColour(colour::kWhite);
  canvas.FillRect(0, 0, size.width, size.height);
}

void DrawCircle(Canvas& canvas, const ViewMapping& mapping, const TRealPoint& c, long double r) {
  const Pixel top_left = mapping.Map({c.x - r, c.y + r});
  const Pixel bottom_right = mapping.Map({c.x + r, c.y - r});
  canvas.Ellipse(top_left.x, top_left.y, bottom_right.x, bottom_right.y);
}

}  // namespace

ProfileDrawingSink::ProfileDrawingSink(ProfileViews views, DrawingOptions options,
                                       MeanLineSource* mean_line,
                                       CurvatureListener on_assessed)
    : views_(views),
      options_(options),
      mean_line_(mean_line),
      on_assessed_(std::move(on_assessed)) {}

void ProfileDrawingSink::BeginPass(int, int) {
  set_up_ = false;
}

void ProfileDrawingSink::AddProfile(const ProfileOutline& outline) {
  if (!set_up_) SetUp(outline);
  for (ViewMapping* m : {&main_, &leading_, &trailing_}) m->profile = outline.profile_number;
  leading_.centre = outline.leading_centre;
  trailing_.centre = outline.trailing_centre;

  // Assessed first, so that coincident points are named before a side fails to draw.
  std::optional<CurvatureClasses> classes;
  if (options_.curvature) {
    classes = AssessCurvature(outline);
    if (on_assessed_) on_assessed_(outline, *classes);
  }
  DrawEdgeCircles(outline);
  if (mean_line_) {
    if (const MeanLinePath* path = mean_line_->MeanLineOf(outline)) DrawMeanLine(*path);
  }
  DrawSides(outline);
  DrawPointMarks(outline, classes ? &*classes : nullptr);
  DrawEdgeMarks(outline);
}

// The views are cleared and scaled for the whole pass by its first profile.
void ProfileDrawingSink::SetUp(const ProfileOutline& first) {
  const int profile = first.profile_number;
  const Extent e = ExtentOf(first);
  main_.size = views_.main.Size();
  main_.scale = MainScale(e, main_.size, profile);
  main_.centre = {(e.xmin + e.xmax) / 2, (e.ymin + e.ymax) / 2};
  main_.profile = profile;
  leading_.size = views_.leading.Size();
  leading_.scale = CloseUpScale(first.leading_radius, leading_.size, profile, true);
  trailing_.size = views_.trailing.Size();
  trailing_.scale = CloseUpScale(first.trailing_radius, trailing_.size, profile, false);

  Canvas& main = views_.main;
  ClearView(main);
  pen_at_.reset();
  if (!Empty(main_.size)) {
    const long double half = main_.size.width / (2 * main_.scale);
    if (first.gcs.on) {
      // The global system's axes, half as long as the profile's own.
      main.SetPenColour(colour::kOlive);
      for (const auto& [from, to] :
           {std::pair<TRealPoint, TRealPoint>{{-half / 2, 0}, {half / 2, 0}},
            std::pair<TRealPoint, TRealPoint>{{0, -half / 2}, {0, half / 2}}}) {
        TRealPoint a = from, b = to;
        RotateTranslatePoint(a, first.gcs);
        RotateTranslatePoint(b, first.gcs);
        MoveTo(a);
        LineTo(b);
      }
      main.SetPenColour(colour::kBlack);
    }
    MoveTo({-half, 0});
    LineTo({half, 0});
    MoveTo({0, -half});
    LineTo({0, half});
  }
  ClearView(views_.leading);
  ClearView(views_.trailing);
  mark_colour_ = colour::kWhite;
  set_up_ = true;
}

void ProfileDrawingSink::DrawEdgeCircles(const ProfileOutline& o) {
  for (Canvas* c : {&views_.main, &views_.leading, &views_.trailing}) {
    c->SetBrushStyle(BrushStyle::kClear);
  }
  DrawCircle(views_.main, main_, o.leading_centre, o.leading_radius);
  DrawCircle(views_.leading, leading_, o.leading_centre, o.leading_radius);
  DrawCircle(views_.main, main_, o.trailing_centre, o.trailing_radius);
  DrawCircle(views_.trailing, trailing_, o.trailing_centre, o.trailing_radius);
  for (Canvas* c : {&views_.main, &views_.leading, &views_.trailing}) {
    c->SetBrushStyle(BrushStyle::kSolid);
  }
}

void ProfileDrawingSink::DrawMeanLine(const MeanLinePath& path) {
  Canvas& main = views_.main;
  main.SetPenStyle(PenStyle::kDot);
  main.SetBrushColour(colour::kWhite);
  mark_colour_.reset();  // the close-ups keep their brush
  if (path.kind == MeanLinePath::Kind::kChain) {
    for (size_t i = 0; i < path.centres.size(); ++i) {
      if (i == 0) {
        MoveTo(path.centres[i]);
      } else {
        LineTo(path.centres[i]);
      }
    }
  } else {
    // The control polygon, not the curve: P0-P1, then P2-P3 for a cubic or P1-P3.
    const TBezier& m = path.curve;
    MoveTo(m.P0);
    LineTo(m.P1);
    if (path.cubic) MoveTo(m.P2);
    LineTo(m.P3);
  }
  main.SetPenStyle(PenStyle::kSolid);
  SetMarkColour(colour::kPurple);
  if (path.kind == MeanLinePath::Kind::kChain) {
    for (const TRealPoint& c : path.centres) DrawMark(c);
  } else {
    for (const long double tau : path.sample_parameters) DrawMark(BezierPoint(path.curve, tau));
  }
}

void ProfileDrawingSink::DrawSides(const ProfileOutline& o) {
  if (!options_.splines) {
    // One polyline around the whole outline, ending next to the suction side.
    MoveTo(o.le_suction);
    for (const TRealPoint& p : SuctionWalk(o)) LineTo(p);
    for (const TRealPoint& p : o.trailing_arc) LineTo(p);
    const std::vector<TRealPoint> pressure = PressureWalk(o);
    for (auto p = pressure.rbegin(); p != pressure.rend(); ++p) LineTo(*p);
    for (auto p = o.leading_arc.rbegin(); p != o.leading_arc.rend(); ++p) LineTo(*p);
    return;
  }
  const auto draw = [&](const SideInterval& interval) {
    const long double h = (interval.tb - interval.ta) / kPiecesPerInterval;
    MoveTo(BezierPoint(interval.bezier, interval.ta));
    // At most the six points ta, ta + h, ..., tb, also when h is too small to advance t.
    long double t = interval.ta;
    for (int k = 0; k <= kPiecesPerInterval && t - interval.tb <= 1e-10L; ++k, t += h) {
      LineTo(BezierPoint(interval.bezier, t));
    }
  };
  for (const SideInterval& s :
       SideIntervals(o.suction, o.first_suction, o.last_suction, o.le_suction, o.te_suction)) {
    draw(s);
  }
  // The pressure side runs from the trailing edge back to the leading edge.
  const std::vector<SideInterval> pressure =
      SideIntervals(o.pressure, o.first_pressure, o.last_pressure, o.le_pressure, o.te_pressure);
  for (auto s = pressure.rbegin(); s != pressure.rend(); ++s) draw(*s);
}

void ProfileDrawingSink::DrawPointMarks(const ProfileOutline& o, const CurvatureClasses* classes) {
  // White marks on every point; a kept point's is left out, since its blue or
  // turquoise mark comes later on the same pixels and covers all of it.
  SetMarkColour(colour::kWhite);
  const auto mark_removed = [&](const std::vector<TRealPoint>& side, int first, int last) {
    for (int i = 0; i < static_cast<int>(side.size()); ++i) {
      if (i < first || i > last) DrawMark(side[static_cast<size_t>(i)]);
    }
  };
  mark_removed(o.suction, o.first_suction, o.last_suction);
  mark_removed(o.pressure, o.first_pressure, o.last_pressure);
  const auto mark_side = [&](const std::vector<TRealPoint>& side, int first, int last,
                             const std::vector<bool>* wrong) {
    for (int i = first; i <= last; ++i) {
      const bool turquoise = wrong && (*wrong)[static_cast<size_t>(i - first)];
      SetMarkColour(turquoise ? colour::kTurquoise : colour::kBlue);
      DrawMark(side[static_cast<size_t>(i)]);
    }
  };
  mark_side(o.suction, o.first_suction, o.last_suction,
            classes ? &classes->suction_wrong : nullptr);
  mark_side(o.pressure, o.first_pressure, o.last_pressure,
            classes ? &classes->pressure_wrong : nullptr);
}

void ProfileDrawingSink::DrawEdgeMarks(const ProfileOutline& o) {
  SetMarkColour(colour::kGreen);
  for (int i = 2; i <= 10; ++i) {
    DrawMark(o.trailing_arc[static_cast<size_t>(i)]);
    DrawMark(o.leading_arc[static_cast<size_t>(i)]);
  }
  SetMarkColour(colour::kYellow);
  for (const TRealPoint& p :
       {o.le_suction_lead[1], o.le_pressure_lead[1], o.te_suction_lead[1], o.te_pressure_lead[1],
        o.trailing_arc[1], o.trailing_arc[11], o.leading_arc[1], o.leading_arc[11]}) {
    DrawMark(p);
  }
  SetMarkColour(colour::kRed);
  for (const TRealPoint& p : {o.le_suction, o.le_pressure, o.te_suction, o.te_pressure}) {
    DrawMark(p);
  }
  SetMarkColour(colour::kWhite);
}

// The brush of all three views; unchanged colours are not set again.
void ProfileDrawingSink::SetMarkColour(Rgb colour) {
  if (mark_colour_ == colour) return;
  for (Canvas* c : {&views_.main, &views_.leading, &views_.trailing}) c->SetBrushColour(colour);
  mark_colour_ = colour;
}

// A filled circle around the point on every view; marks wholly outside a view are left out.
void ProfileDrawingSink::DrawMark(const TRealPoint& p) {
  const auto mark = [&](Canvas& canvas, const ViewMapping& mapping) {
    const Pixel q = mapping.Map(p);
    if (q.x + kMarkHalf < 0 || q.y + kMarkHalf < 0 || q.x - kMarkHalf > mapping.size.width ||
        q.y - kMarkHalf > mapping.size.height) {
      return;
    }
    canvas.Ellipse(q.x - kMarkHalf, q.y - kMarkHalf, q.x + kMarkHalf, q.y + kMarkHalf);
  };
  mark(views_.main, main_);
  mark(views_.leading, leading_);
  mark(views_.trailing, trailing_);
}

// Pen moves on the main view; a move or line to where the pen stands draws nothing and is left out.
void ProfileDrawingSink::MoveTo(const TRealPoint& p) {
  const Pixel q = main_.Map(p);
  if (pen_at_ == q) return;
  views_.main.MoveTo(q.x, q.y);
  pen_at_ = q;
}

void ProfileDrawingSink::LineTo(const TRealPoint& p) {
  const Pixel q = main_.Map(p);
  if (pen_at_ == q) return;
  views_.main.LineTo(q.x, q.y);
  pen_at_ = q;
}

}  // namespace strevo
