/*
 * Records canvas calls, writes them as a line-based text display list, reads that text back into
 * placed views, and replays calls onto another canvas. RecordingCanvas turns each canvas method
 * into a CanvasCall. AppendDisplayList writes a view header and then one line per call, taking
 * names from kWords. ParseDisplayList splits lines, reads them with LineReader and ParseCall, and
 * groups the calls under the preceding view line. Replay maps each CanvasCall back to the canvas
 * method it stands for.
 */
#include "geometry/display_list.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace strevo {

using Op = CanvasCall::Op;

void RecordingCanvas::SetPenColour(Rgb c) {
  calls_.push_back({Op::kPenColour, c.r, c.g, c.b});
}
void RecordingCanvas::SetPenStyle(PenStyle style) {
  // Styles are stored as 0 or 1 in a: 1 means dot for the pen and clear for the brush.
  calls_.push_back({Op::kPenStyle, style == PenStyle::kDot});
}
void RecordingCanvas::SetBrushColour(Rgb c) {
  calls_.push_back({Op::kBrushColour, c.r, c.g, c.b});
}
void RecordingCanvas::SetBrushStyle(BrushStyle style) {
  calls_.push_back({Op::kBrushStyle, style == BrushStyle::kClear});
}
void RecordingCanvas::MoveTo(int x, int y) {
  calls_.push_back({Op::kMoveTo, x, y});
}
void RecordingCanvas::LineTo(int x, int y) {
  calls_.push_back({Op::kLineTo, x, y});
}
void RecordingCanvas::Ellipse(int left, int top, int right, int bottom) {
  calls_.push_back({Op::kEllipse, left, top, right, bottom});
}
void RecordingCanvas::FillRect(int left, int top, int right, int bottom) {
  calls_.push_back({Op::kFillRect, left, top, right, bottom});
}

namespace {

struct Word {
  Op op;
  const char* name;
  int arguments;
};

// Listed in the order of CanvasCall::Op, because WordOf indexes this array by the enum's value;
// reordering either one gives calls the wrong names and argument counts when written.
constexpr Word kWords[] = {
    {Op::kPenColour, "pen", 3},     {Op::kPenStyle, "pen_style", 1},
    {Op::kBrushColour, "brush", 3}, {Op::kBrushStyle, "brush_style", 1},
    {Op::kMoveTo, "move", 2},       {Op::kLineTo, "line", 2},
    {Op::kEllipse, "ellipse", 4},   {Op::kFillRect, "fill", 4},
};

const Word& WordOf(Op op) {
  return kWords[static_cast<int>(op)];
}

const char* StyleName(const CanvasCall& call) {
  if (call.op == Op::kPenStyle) return call.a ? "dot" : "solid";
  return call.a ? "clear" : "solid";
}

void AppendNumber(std::string& out, int value) {
  // An int needs at most 11 characters, so 16 always suffice.
  char digits[16];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out += ' ';
  out.append(digits, end);
}

}  // namespace

void AppendDisplayList(std::string& out, int left, int top, CanvasSize size,
                       const std::vector<CanvasCall>& calls) {
  out += "view";
  for (const int v : {left, top, size.width, size.height}) AppendNumber(out, v);
  out += '\n';
  // For example, a red pen colour becomes the line "pen 255 0 0" and a dotted pen becomes
  // "pen_style dot".
  for (const CanvasCall& call : calls) {
    const Word& word = WordOf(call.op);
    out += word.name;
    if (call.op == Op::kPenStyle || call.op == Op::kBrushStyle) {
      out += ' ';
      out += StyleName(call);
    } else {
      const int values[] = {call.a, call.b, call.c, call.d};
      // Only the first `arguments` fields are written. ParseCall reads back the same count and
      // leaves the rest at 0.
      for (int k = 0; k < word.arguments; ++k) AppendNumber(out, values[k]);
    }
    out += '\n';
  }
}

namespace {

class LineReader {
 public:
  // 2^26, that is 67108864.
  static constexpr int kLargest = 1 << 26;

  LineReader(std::string_view line, int number) : rest_(line), number_(number) {}

  // Splits on spaces only: runs of spaces are skipped, but a tab or a trailing carriage return
  // stays inside a token and makes it fail as a number or a name. Returns an empty view once the
  // line is used up.
  std::string_view Token() {
    while (!rest_.empty() && rest_.front() == ' ') rest_.remove_prefix(1);
    const size_t end = std::min(rest_.find(' '), rest_.size());
    const std::string_view token = rest_.substr(0, end);
    rest_.remove_prefix(end);
    return token;
  }
  int Number() {
    const std::string_view token = Token();
    int value = 0;
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
    // The end check rejects a token with trailing text such as "12x". An empty token, from a
    // missing argument, fails too.
    if (token.empty() || error != std::errc() || end != token.data() + token.size()) Fail();
    // Far beyond what the drawing writes, and safe for a canvas's integer sizes.
    if (value > kLargest || value < -kLargest) Fail();
    return value;
  }
  // Maps "solid" to 0 and the given alternative name to 1. No return follows Fail because it never
  // returns.
  int Style(const char* second) {
    const std::string_view token = Token();
    if (token == "solid") return 0;
    if (token == second) return 1;
    Fail();
  }
  void End() {
    // Rejects extra trailing arguments, such as "move 1 2 3".
    if (!Token().empty()) Fail();
  }
  [[noreturn]] void Fail() const {
    throw std::runtime_error("display list, line " + std::to_string(number_) + ": unexpected text");
  }

 private:
  std::string_view rest_;
  int number_;
};

CanvasCall ParseCall(LineReader& in, std::string_view name) {
  for (const Word& word : kWords) {
    if (name != word.name) continue;
    CanvasCall call{word.op};
    if (word.op == Op::kPenStyle) {
      call.a = in.Style("dot");
    } else if (word.op == Op::kBrushStyle) {
      call.a = in.Style("clear");
    } else {
      int* values[] = {&call.a, &call.b, &call.c, &call.d};
      // Tokens are read in field order: a, b, c, d.
      for (int k = 0; k < word.arguments; ++k) *values[k] = in.Number();
      const bool colour = word.op == Op::kPenColour || word.op == Op::kBrushColour;
      // Colour components must lie in 0..255, so Replay's casts to uint8_t keep their values.
      for (int k = 0; colour && k < 3; ++k) {
        if (*values[k] < 0 || *values[k] > 255) in.Fail();
      }
    }
    return call;
  }
  // A name that matches no word in kWords, an empty one included, fails here.
  in.Fail();
}

}  // namespace

std::vector<PlacedView> ParseDisplayList(std::string_view text) {
  std::vector<PlacedView> views;
  int number = 0;
  while (!text.empty()) {
    // A last line without '\n' is taken whole. A final '\n' ends the loop without producing an
    // empty line.
    const size_t end = std::min(text.find('\n'), text.size());
    LineReader in(text.substr(0, end), ++number);
    text.remove_prefix(std::min(end + 1, text.size()));
    const std::string_view name = in.Token();
    if (name == "view") {
      PlacedView view;
      view.left = in.Number(), view.top = in.Number();
      // A braced list evaluates its elements left to right, so width is read before height.
      view.size = {in.Number(), in.Number()};
      if (view.size.width < 0 || view.size.height < 0) in.Fail();
      views.push_back(std::move(view));
    } else if (views.empty()) {
      in.Fail();
    } else {
      views.back().calls.push_back(ParseCall(in, name));
    }
    in.End();
  }
  return views;
}

void Replay(const std::vector<CanvasCall>& calls, Canvas& canvas) {
  const auto rgb = [](const CanvasCall& c) {
    return Rgb{static_cast<std::uint8_t>(c.a), static_cast<std::uint8_t>(c.b),
               static_cast<std::uint8_t>(c.c)};
  };
  for (const CanvasCall& c : calls) {
    switch (c.op) {
      case Op::kPenColour:
        canvas.SetPenColour(rgb(c));
        break;
      case Op::kPenStyle:
        canvas.SetPenStyle(c.a ? PenStyle::kDot : PenStyle::kSolid);
        break;
      case Op::kBrushColour:
        canvas.SetBrushColour(rgb(c));
        break;
      case Op::kBrushStyle:
        canvas.SetBrushStyle(c.a ? BrushStyle::kClear : BrushStyle::kSolid);
        break;
      case Op::kMoveTo:
        canvas.MoveTo(c.a, c.b);
        break;
      case Op::kLineTo:
        canvas.LineTo(c.a, c.b);
        break;
      case Op::kEllipse:
        canvas.Ellipse(c.a, c.b, c.c, c.d);
        break;
      case Op::kFillRect:
        canvas.FillRect(c.a, c.b, c.c, c.d);
        break;
    }
  }
}

}  // namespace strevo
