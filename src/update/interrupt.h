#pragma once

namespace zar::update {

// Makes SIGINT set the interrupt flag. A read that is waiting goes on waiting.
void catch_interrupts();

bool interrupted();
void forget_interrupt();

}  // namespace zar::update
