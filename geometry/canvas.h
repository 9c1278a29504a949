#pragma once

#include <cstdint>

namespace strevo {

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

// The colours of the drawing.
namespace colour {
inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kBlue{0, 0, 255};
inline constexpr Rgb kTurquoise{0, 255, 255};
inline constexpr Rgb kGreen{0, 128, 0};
inline constexpr Rgb kYellow{255, 255, 0};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kPurple{128, 0, 128};
inline constexpr Rgb kOlive{128, 128, 0};
}  // namespace colour

enum class PenStyle : std::uint8_t { kSolid, kDot };
enum class BrushStyle : std::uint8_t { kSolid, kClear };

struct CanvasSize {
  int width = 0;
  int height = 0;
  bool operator==(const CanvasSize&) const = default;
};

// A bitmap the drawing paints on, in pixels with y downwards. Lines use the
// pen (one pixel wide); ellipses are outlined with the pen and filled with the
// brush unless its style is clear; a rectangle fill uses the brush alone. The
// boxes of Ellipse and FillRect run from (left, top) to (right, bottom), the
// right and bottom edges excluded. Whatever falls outside the size is clipped.
class Canvas {
 public:
  virtual ~Canvas() = default;
  virtual CanvasSize Size() const = 0;
  virtual void SetPenColour(Rgb colour) = 0;
  virtual void SetPenStyle(PenStyle style) = 0;
  virtual void SetBrushColour(Rgb colour) = 0;
  virtual void SetBrushStyle(BrushStyle style) = 0;
  virtual void MoveTo(int x, int y) = 0;
  virtual void LineTo(int x, int y) = 0;
  virtual void Ellipse(int left, int top, int right, int bottom) = 0;
  virtual void FillRect(int left, int top, int right, int bottom) = 0;
};

// The three views of the window: the whole profiles, the leading-edge and the
// trailing-edge close-up.
struct ProfileViews {
  Canvas& main;
  Canvas& leading;
  Canvas& trailing;
};

}  // namespace strevo
