/*
 * Stores outlines by packing their side points into a SpillFile while keeping everything else in
 * memory. Add writes the suction points, then the pressure points, ten bytes per coordinate. It
 * keeps the point counts and the offset, together with a copy of the outline whose sides are
 * emptied. Load reads the bytes back and reassembles the outline, reusing the caller's side
 * vectors.
 */
#include "export/spilled_outlines.h"

#include <cfloat>
#include <cstring>
#include <utility>

namespace strevo {

namespace {

static_assert(LDBL_MANT_DIG == 64, "ten bytes hold the 80-bit long double");
// Ten bytes hold the 64-bit mantissa and the sign and exponent of the extended format, and long
// double's padding is not stored, so one point takes 20 bytes.
constexpr std::size_t kRealBytes = 10;
constexpr std::size_t kPointBytes = 2 * kRealBytes;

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
  return file_.Open();
}

void SpilledOutlines::Clear() {
  file_.Close();
  entries_.clear();
  entries_.shrink_to_fit();
  bytes_.clear();
  bytes_.shrink_to_fit();
}

bool SpilledOutlines::Add(const ProfileOutline& outline) {
  const std::size_t points = outline.suction.size() + outline.pressure.size();
  bytes_.resize(points * kPointBytes);
  // The inner call packs the suction side and returns where the pressure side begins; 100 suction
  // and 80 pressure points take 3600 bytes.
  PackSide(outline.pressure, PackSide(outline.suction, bytes_.data()));
  off_t offset = 0;
  if (!file_.Append(bytes_.data(), bytes_.size(), offset)) return false;
  Entry entry;
  entry.suction_points = outline.suction.size();
  entry.pressure_points = outline.pressure.size();
  entry.offset = offset;
  entry.rest = outline;
  for (auto* side : {&entry.rest.suction, &entry.rest.pressure}) {
    side->clear();
    side->shrink_to_fit();
  }
  entries_.push_back(std::move(entry));
  return true;
}

void SpilledOutlines::Load(std::size_t index, ProfileOutline& outline) const {
  const Entry& entry = entries_.at(index);
  bytes_.resize((entry.suction_points + entry.pressure_points) * kPointBytes);
  file_.Read(entry.offset, bytes_.size(), bytes_.data());
  // The caller's side vectors are moved out before the assignment from the stored copy would empty
  // them, so their capacity is reused.
  std::vector<TRealPoint> suction = std::move(outline.suction);
  std::vector<TRealPoint> pressure = std::move(outline.pressure);
  outline = entry.rest;
  UnpackSide(UnpackSide(bytes_.data(), entry.suction_points, suction), entry.pressure_points,
             pressure);
  outline.suction = std::move(suction);
  outline.pressure = std::move(pressure);
}

}  // namespace strevo
