#pragma once

#include <functional>
#include <optional>

#include "geometry/canvas.h"
#include "geometry/curvature_assessment.h"
#include "geometry/mean_line_path.h"
#include "geometry/profile_outline.h"
#include "geometry/view_mapping.h"

namespace strevo {

struct DrawingOptions {
  bool splines = true;    // "сплайны": sides along local cubics instead of straight lines
  bool curvature = true;  // "оценка кривизны": kept points of wrong curvature turquoise
};

// Receives each profile's curvature classes as the drawing assesses them.
using CurvatureListener = std::function<void(const ProfileOutline&, const CurvatureClasses&)>;

// The drawing of the draw pass: at the first profile of a pass it clears the
// three views and fixes their scales (the main view fits that profile and the
// origin, each close-up fits its edge circle's width); every profile then adds
// its edge circles, its mean line (when `mean_line` has one), its sides and
// the marks of its points. A view that cannot be scaled (an extent of zero
// width or height, an edge radius of zero) ends the pass with a message naming
// the profile; no coordinate that is no number reaches a canvas.
class ProfileDrawingSink : public OutlineSink {
 public:
  ProfileDrawingSink(ProfileViews views, DrawingOptions options,
                     MeanLineSource* mean_line = nullptr,
                     CurvatureListener on_assessed = nullptr);

  void BeginPass(int first_profile, int last_profile) override;
  void AddProfile(const ProfileOutline& outline) override;
  void EndPass(bool) override {}

  // The mappings fixed at the first profile (close-ups centred on its edges).
  const ViewMapping& MainMapping() const { return main_; }

 private:
  void SetUp(const ProfileOutline& first);
  void DrawEdgeCircles(const ProfileOutline& outline);
  void DrawMeanLine(const MeanLinePath& path);
  void DrawSides(const ProfileOutline& outline);
  void DrawPointMarks(const ProfileOutline& outline, const CurvatureClasses* classes);
  void DrawEdgeMarks(const ProfileOutline& outline);

  void SetMarkColour(Rgb colour);
  void DrawMark(const TRealPoint& p);
  void MoveTo(const TRealPoint& p);
  void LineTo(const TRealPoint& p);

  ProfileViews views_;
  DrawingOptions options_;
  MeanLineSource* mean_line_;
  CurvatureListener on_assessed_;

  bool set_up_ = false;
  ViewMapping main_, leading_, trailing_;
  std::optional<Rgb> mark_colour_;
  std::optional<Pixel> pen_at_;  // where the main view's pen stands
};

}  // namespace strevo
