/*
 * Carries the window's enabling rules and its small layout rules. Ticking a box runs
 * ApplyOptionRule, and that can cascade: reverse engineering decides whether "spline" can be used,
 * "spline" decides whether "^3" and "%" can be used, and those decide whether the share field can
 * be used. The cascade always runs top-down, so each check reads flags that have already been
 * updated.
 */
#include "table/window_rules.h"

namespace strevo {

namespace {

// The share of "%" is used only with "%" and "^3" both on.
void UpdateShareField(WindowState& state) {
  // "%" counts only while it is itself enabled. Unticking "spline" therefore turns the share field
  // off even if "%" stays ticked.
  state.share.enabled =
      state.tangent_spline.checked && state.tangent_spline.enabled && state.cubic_spline.checked;
}

// "^3" and "%" refine the spline mean line: usable while "spline" is on and usable.
void UpdateSplineOptions(WindowState& state) {
  const bool spline = state.mean_line_spline.checked && state.mean_line_spline.enabled;
  state.cubic_spline.enabled = spline;
  state.tangent_spline.enabled = spline;
  UpdateShareField(state);
}

}  // namespace

void ApplyOptionRule(WindowState& state, OptionBox box) {
  switch (box) {
    case OptionBox::kGlobalSystem: {
      const bool on = state.global_system.checked;
      // The four coordinate fields and both invert boxes follow the tick of "ГСК:".
      for (EditField* field : {&state.gcs_angle, &state.gcs_x, &state.gcs_y, &state.gcs_z}) {
        field->enabled = on;
      }
      state.invert_x.enabled = on;
      state.invert_y.enabled = on;
      return;
    }
    case OptionBox::kUgOutput:
      state.ug_edges.enabled = state.ug_output.checked;
      return;
    case OptionBox::kReverseEngineering:
      state.mean_line_spline.enabled = state.reverse_engineering.checked;
      // "spline" has to be enabled before the cascade reads it.
      return UpdateSplineOptions(state);
    case OptionBox::kMeanLineSpline:
    case OptionBox::kUgEdges:
      return UpdateSplineOptions(state);
    case OptionBox::kCubicSpline:
    case OptionBox::kTangentSpline:
      return UpdateShareField(state);
    case OptionBox::kExtraFunctions:
      return;  // only the tool bar's height changes
  }
}

int ToolBarRows(const WindowState& state) {
  return state.extra_functions.checked ? 2 : 1;
}

void SetColumnOrder(WindowState& state, bool suction_first) {
  state.suction_first.checked = suction_first;
  if (state.Layout() != TableLayout::SharedX) return;
  WriteColumnOrderTitles(state.table, state.ProfileCount(), suction_first);
}


EdgeViewSizes EdgeViewSizesFor(int width) {
  // Both sizes come from integer division, so a width of 801 gives 400 for each.
  const int height = width / 2;
  return {height, height};
}

}  // namespace strevo
