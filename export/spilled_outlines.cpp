#include "export/spilled_outlines.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cfloat>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>

#include "table/command_error.h"

namespace strevo {

namespace {

static_assert(LDBL_MANT_DIG == 64, "ten bytes hold the 80-bit long double");
constexpr std::size_t kRealBytes = 10;
constexpr std::size_t kPointBytes = 2 * kRealBytes;

// A file nobody else can open, gone when closed: O_TMPFILE where the file
// system has it, else a fresh name removed at once.
int OpenUnnamedFile() {
  std::error_code ec;
  const std::string folder = std::filesystem::temp_directory_path(ec).string();
  if (ec) return -1;
  const int fd = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (fd >= 0) return fd;
  std::string name = folder + "/strevo_pass.XXXXXX";
  const int named = ::mkostemp(name.data(), O_CLOEXEC);
  if (named >= 0) ::unlink(name.c_str());
  return named;
}

unsigned char* PackSide(const std::vector<TRealPoint>& side, unsigned char* out) {
  for (const TRealPoint& p : side) {
    std::memcpy(out, &p.x, kRealBytes);
    std::memcpy(out + kRealBytes, &p.y, kRealBytes);
    out += kPointBytes;
  }
  return out;
}

const unsigned char* UnpackSide(const unsigned char* in, std::size_t count,
                                std::vector<TRealPoint>& side) {
  side.assign(count, TRealPoint{});
  for (TRealPoint& p : side) {
    std::memcpy(&p.x, in, kRealBytes);
    std::memcpy(&p.y, in + kRealBytes, kRealBytes);
    in += kPointBytes;
  }
  return in;
}

}  // namespace

bool SpilledOutlines::Start() {
  Clear();
  fd_ = OpenUnnamedFile();
  return fd_ >= 0;
}

void SpilledOutlines::Clear() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  end_ = 0;
  entries_.clear();
  entries_.shrink_to_fit();
  bytes_.clear();
  bytes_.shrink_to_fit();
}

bool SpilledOutlines::Add(const ProfileOutline& outline) {
  if (fd_ < 0) return false;
  const std::size_t points = outline.suction.size() + outline.pressure.size();
  bytes_.resize(points * kPointBytes);
  PackSide(outline.pressure, PackSide(outline.suction, bytes_.data()));
  for (std::size_t done = 0; done < bytes_.size();) {
    const ssize_t written =
        ::pwrite(fd_, bytes_.data() + done, bytes_.size() - done, end_ + static_cast<off_t>(done));
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    done += static_cast<std::size_t>(written);
  }
  Entry entry;
  entry.suction_points = outline.suction.size();
  entry.pressure_points = outline.pressure.size();
  entry.offset = end_;
  entry.rest = outline;
  for (auto* side : {&entry.rest.suction, &entry.rest.pressure}) {
    side->clear();
    side->shrink_to_fit();
  }
  entries_.push_back(std::move(entry));
  end_ += static_cast<off_t>(bytes_.size());
  return true;
}

void SpilledOutlines::Load(std::size_t index, ProfileOutline& outline) const {
  const Entry& entry = entries_.at(index);
  bytes_.resize((entry.suction_points + entry.pressure_points) * kPointBytes);
  for (std::size_t done = 0; done < bytes_.size();) {
    const ssize_t got = ::pread(fd_, bytes_.data() + done, bytes_.size() - done,
                                entry.offset + static_cast<off_t>(done));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      const std::string why = got < 0 ? std::strerror(errno) : "file too short";
      throw CommandError({"Не удалось прочитать сохранённые контуры профилей: " + why,
                          "Cannot read the kept profile outlines back: " + why});
    }
    done += static_cast<std::size_t>(got);
  }
  std::vector<TRealPoint> suction = std::move(outline.suction);
  std::vector<TRealPoint> pressure = std::move(outline.pressure);
  outline = entry.rest;
  UnpackSide(UnpackSide(bytes_.data(), entry.suction_points, suction), entry.pressure_points,
             pressure);
  outline.suction = std::move(suction);
  outline.pressure = std::move(pressure);
}

}  // namespace strevo
