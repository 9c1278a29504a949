// The floors of the export benchmark: reads every number of INPUT and writes
// LINES point lines of three numbers (15:6) to FILE in blocks of 1 MiB, and
// does nothing else. "printf" reads with strtold and formats with snprintf;
// "fast" reads and formats with the program's own exact conversions.
// Usage: write_floor printf|fast INPUT LINES FILE
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "table/cell_number.h"
#include "table/fixed_point_text.h"

namespace {

// Sum of every blank-separated number of the file, so that none is skipped.
long double ReadNumbers(const char* path, bool fast) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  const std::string text = content.str();
  long double sum = 0;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && std::strchr(" \t\r\n", text[i]) != nullptr) ++i;
    const size_t start = i;
    while (i < text.size() && std::strchr(" \t\r\n", text[i]) == nullptr) ++i;
    if (start == i) break;
    if (fast) {
      if (const auto value = strevo::ParseFileNumber({text.data() + start, i - start}))
        sum += *value;
    } else {
      const std::string word = text.substr(start, i - start);
      sum += std::strtold(word.c_str(), nullptr);
    }
  }
  return sum;
}

void AppendNumber(std::string& out, long double value, bool fast) {
  if (fast) {
    strevo::AppendFixed(out, value, 15, 6);
    return;
  }
  char text[64];
  out.append(text, static_cast<size_t>(std::snprintf(text, sizeof text, "%15.6Lf", value)));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5 || (std::strcmp(argv[1], "printf") != 0 && std::strcmp(argv[1], "fast") != 0)) {
    std::fprintf(stderr, "usage: write_floor printf|fast INPUT LINES FILE\n");
    return 2;
  }
  const bool fast = std::strcmp(argv[1], "fast") == 0;
  const long double sum = ReadNumbers(argv[2], fast);
  const long long lines = std::atoll(argv[3]);
  std::FILE* out = std::fopen(argv[4], "wb");
  if (out == nullptr) return 2;
  std::string buffer;
  for (long long i = 0; i < lines; ++i) {
    const long double t = static_cast<long double>(i % 4000) / 4000;
    AppendNumber(buffer, 60 * t - 3.25L + sum * 1e-30L, fast);
    AppendNumber(buffer, 12 * t * (1 - t) - 1.5L, fast);
    AppendNumber(buffer, 100 + static_cast<long double>(i / 4000), fast);
    buffer += "\r\n";
    if (buffer.size() >= (1 << 20)) {
      std::fwrite(buffer.data(), 1, buffer.size(), out);
      buffer.clear();
    }
  }
  std::fwrite(buffer.data(), 1, buffer.size(), out);
  return std::fclose(out) == 0 ? 0 : 1;
}
