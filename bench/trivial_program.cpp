// The smallest C++ program: the start-up floor `strevo -h` is compared with.
#include <cstdio>

int main() {
  std::puts("");
  return 0;
}
