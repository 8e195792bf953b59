#pragma once

#include <csignal>

namespace zar {

// Holds one signal back while it lives; one that arrives meanwhile is delivered at the end.
class HeldSignal {
 public:
  explicit HeldSignal(int number);
  HeldSignal(const HeldSignal&) = delete;
  ~HeldSignal();

  // The mask from before, for a child program to start with.
  const sigset_t& earlier_mask() const { return earlier_mask_; }

 private:
  sigset_t earlier_mask_{};
};

// Installs a handler for good. System calls that it interrupts go on.
void install_lasting_handler(int number, void (*handler)(int));

}  // namespace zar
