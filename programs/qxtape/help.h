#pragma once

namespace zar::qxtape {

void show_help();

}  // namespace zar::qxtape
