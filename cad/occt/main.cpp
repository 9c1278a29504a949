// strevo-cad: reads the closed sections of a blade on standard input and writes
// a STEP ("step") or IGES ("iges") file of them to standard output. Errors go
// to standard error as one sentence, with a non-zero exit status.
#include <fcntl.h>
#include <unistd.h>

#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Standard_Failure.hxx>
#include <cerrno>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>

#include "cad/cad_description.h"
#include "cad/occt/cad_file_writer.h"
#include "cad/occt/cad_model.h"

namespace {

// Standard output carries the file alone: what the library prints (messages,
// transfer statistics) goes to /dev/null, and the file to a copy of the
// original descriptor. Returns that copy.
int TakeStandardOutputForData() {
  const int data = dup(STDOUT_FILENO);
  const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (data < 0 || null < 0 || dup2(null, STDOUT_FILENO) < 0) {
    throw std::runtime_error("Cannot set up standard output");
  }
  close(null);
  Message::DefaultMessenger()->ChangePrinters().Clear();
  return data;
}

void WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) throw std::runtime_error("Cannot write the CAD file to standard output");
    bytes.remove_prefix(static_cast<size_t>(n));
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::string format = argc == 2 ? argv[1] : "";
  if (format != "step" && format != "iges") {
    std::cerr << "Usage: strevo-cad step|iges < sections > file\n";
    return 2;
  }
  try {
    const int data = TakeStandardOutputForData();
    const std::string input(std::istreambuf_iterator<char>(std::cin), {});
    const auto model = strevo::BladeModel(strevo::ReadCadDescription(input));
    const auto kind = format == "step" ? strevo::CadFileKind::kStep : strevo::CadFileKind::kIges;
    WriteAll(data, strevo::CadFileBytes(model, kind));
    return 0;
  } catch (const Standard_Failure& failure) {
    std::cerr << "The CAD library failed: " << failure.GetMessageString() << "\n";
  } catch (const std::exception& error) {
    std::cerr << error.what() << "\n";
  }
  return 1;
}
