// The floor of the export benchmark: formats LINES point lines of three numbers
// with the program's fixed-point formatter and writes them to FILE, and does
// nothing else. Usage: write_floor LINES FILE
#include <cstdio>
#include <cstdlib>
#include <string>

#include "table/fixed_point_text.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: write_floor LINES FILE\n");
    return 2;
  }
  const long long lines = std::atoll(argv[1]);
  std::FILE* out = std::fopen(argv[2], "wb");
  if (out == nullptr) return 2;
  std::string buffer;
  for (long long i = 0; i < lines; ++i) {
    const long double t = static_cast<long double>(i % 4000) / 4000;
    strevo::AppendFixed(buffer, 60 * t - 3.25L, 15, 6);
    strevo::AppendFixed(buffer, 12 * t * (1 - t) - 1.5L, 15, 6);
    strevo::AppendFixed(buffer, 100 + static_cast<long double>(i / 4000), 15, 6);
    buffer += "\r\n";
    if (buffer.size() > (1 << 20)) {
      std::fwrite(buffer.data(), 1, buffer.size(), out);
      buffer.clear();
    }
  }
  std::fwrite(buffer.data(), 1, buffer.size(), out);
  return std::fclose(out) == 0 ? 0 : 1;
}
