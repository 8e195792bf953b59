#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The names of the codes that the catalogue stores.
namespace zar {

// A code is the number of its row. The names are padded as they are shown.
using CodeTable = std::span<const std::string_view>;

inline constexpr std::string_view TM_RECFM_TABLE[] = {"",    "VBS", "VBA", "VBM", "VB ", "VS ",
                                                      "VA ", "V  ", "FBS", "FBA", "FBM", "FB ",
                                                      "FA ", "FM ", "F  ", "DB ", "U  "};
inline constexpr std::string_view TM_LBLTYPE_TABLE[] = {"UNK", "NL ", "SL ", "NSL", "SUL", "BLP",
                                                        "AL1", "AU1", "AL3", "AU3", "FOR"};
inline constexpr std::string_view TM_OPSYS_TABLE[] = {"UNKNOWN ", "VMS     ", "MVS     ",
                                                      "VSE     ", "VM      ", "UNIX    "};

constexpr std::optional<std::string_view> name_of_code(CodeTable table, int32_t code) {
  if (code < 0 || code >= std::ssize(table)) return std::nullopt;
  return table[code];
}

// Trailing blanks do not count; case does.
std::optional<int16_t> code_of_name(CodeTable table, std::string_view name);

// As the platform names them; empty for a number that it does not know.
std::string device_class_name(int32_t device_class);
std::string media_type_name(int32_t type, int32_t device_class);
std::string tape_media_name(int32_t type);

}  // namespace zar
