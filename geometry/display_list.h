#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "geometry/canvas.h"

namespace strevo {

// One canvas call with its arguments (a colour as r, g, b; a style as 0 or 1).
struct CanvasCall {
  enum class Op : std::uint8_t {
    kPenColour,
    kPenStyle,
    kBrushColour,
    kBrushStyle,
    kMoveTo,
    kLineTo,
    kEllipse,
    kFillRect
  };
  Op op;
  int a = 0, b = 0, c = 0, d = 0;
  bool operator==(const CanvasCall&) const = default;
};

// A canvas that keeps its calls, to be checked or to be replayed elsewhere.
class RecordingCanvas : public Canvas {
 public:
  explicit RecordingCanvas(CanvasSize size) : size_(size) {}

  CanvasSize Size() const override { return size_; }
  void SetPenColour(Rgb colour) override;
  void SetPenStyle(PenStyle style) override;
  void SetBrushColour(Rgb colour) override;
  void SetBrushStyle(BrushStyle style) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void Ellipse(int left, int top, int right, int bottom) override;
  void FillRect(int left, int top, int right, int bottom) override;

  const std::vector<CanvasCall>& Calls() const { return calls_; }

 private:
  CanvasSize size_;
  std::vector<CanvasCall> calls_;
};

// A view of a picture: where it lies in the picture, and what is drawn on it.
struct PlacedView {
  int left = 0, top = 0;
  CanvasSize size;
  std::vector<CanvasCall> calls;
};

// The display list as text: per view a line "view left top width height", then
// one line per call ("pen r g b", "pen_style solid|dot", "brush r g b",
// "brush_style solid|clear", "move x y", "line x y", "ellipse l t r b",
// "fill l t r b").
void AppendDisplayList(std::string& out, int left, int top, CanvasSize size,
                       const std::vector<CanvasCall>& calls);
// Reads the text back; throws std::runtime_error naming the line of anything else.
std::vector<PlacedView> ParseDisplayList(std::string_view text);

// Draws the calls onto another canvas.
void Replay(const std::vector<CanvasCall>& calls, Canvas& canvas);

}  // namespace strevo
