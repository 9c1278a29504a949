// Any bytes as a command line (words split at NUL bytes), run through the
// parser and the pipeline inside a scratch folder.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/batch_driver.h"

namespace {

// The pipeline reads and writes relative names inside this folder only.
struct ScratchFolder {
  ScratchFolder() {
    path = std::filesystem::temp_directory_path() / ("strevo_fuzz_" + std::to_string(getpid()));
    std::filesystem::create_directories(path);
    std::filesystem::current_path(path);
  }
  std::filesystem::path path;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static ScratchFolder scratch;
  std::vector<std::string> args(1);
  for (size_t i = 0; i < size && args.size() <= 24; ++i) {
    const char c = static_cast<char>(data[i]);
    if (c == '\0') {
      args.emplace_back();
    } else if (c != '/' || !args.back().empty()) {  // no absolute paths
      args.back() += c;
    } else {
      args.back() += '-';
    }
  }
  for (auto& arg : args) {
    if (arg.empty()) arg = "x";
    if (arg.find("..") != std::string::npos) arg = "x";  // stay inside the scratch folder
  }
  strevo::WindowState state('.');
  std::ostringstream out;
  strevo::RunBatch(args, state, strevo::CoreBatchCommands(), out);
  return 0;
}
