// Any difference between the fast number conversions and the C library aborts.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "fuzz/exact_conversion_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!strevo::FastConversionsAgree(data, size)) std::abort();
  return 0;
}
