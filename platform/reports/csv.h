#pragma once

#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zar::reports {

using Record = std::vector<std::string>;

// False when the stream has failed, now or before.
bool write_record(FILE* stream, std::span<const char* const> fields);

// Takes the first record off `text`. Nothing when it is malformed or cut short.
std::optional<Record> take_record(std::string_view& text);

}  // namespace zar::reports
