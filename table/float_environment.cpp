#include "table/float_environment.h"

#include <cfenv>

#if defined(__x86_64__) || defined(__i386__)
#include <fpu_control.h>
#endif

namespace strevo {

namespace {

bool CheckEnvironment() {
  if (std::fegetround() != FE_TONEAREST) return false;
#if defined(__x86_64__) || defined(__i386__)
  // Products and quotients of long doubles must round to the full 64 bits.
  fpu_control_t control = 0;
  _FPU_GETCW(control);
  if ((control & _FPU_EXTENDED) != _FPU_EXTENDED) return false;
#endif
  return true;
}

}  // namespace

bool DefaultFloatEnvironment() {
  static const bool is_default = CheckEnvironment();
  return is_default;
}

}  // namespace strevo
