#pragma once

#include "table/window_state.h"

namespace strevo {

// The option boxes whose clicks change what else can be used.
enum class OptionBox {
  kGlobalSystem,        // CheckBox2 "ГСК:"
  kUgOutput,            // CheckBox6 "UG"
  kReverseEngineering,  // CheckBox9 "реверс-инжиниринг"
  kMeanLineSpline,      // CheckBox12 "spline"
  kUgEdges,             // CheckBox15 "кромки"
  kCubicSpline,         // CheckBox13 "^3"
  kTangentSpline,       // CheckBox14 "%"
  kExtraFunctions,      // CheckBox10 "доп.функции"
};

// Runs the rule of `box` after its state changed: which boxes and fields are enabled.
void ApplyOptionRule(WindowState& state, OptionBox box);

// Rows of the tool bar on show: the second only with "доп.функции" ticked.
int ToolBarRows(const WindowState& state);

// The column-order rule ("Yсп, Yк"): row-8 titles of every shared-X profile.
// The values stay where they are; the box decides which column is which side.
void SetColumnOrder(WindowState& state, bool suction_first);


// Sizes of the two edge close-ups under the main view for a drawing area of
// `width` pixels: the bottom panel half as high as it is wide, the
// leading-edge view square, the trailing-edge view the rest.
struct EdgeViewSizes {
  int panel_height;
  int leading_edge_width;
};
EdgeViewSizes EdgeViewSizesFor(int width);

}  // namespace strevo
