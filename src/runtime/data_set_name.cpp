#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>

#include "support/guarded.h"
#include "support/text.h"
#include "zar/zardsn.h"

namespace zar {
namespace {

constexpr int kVersionsInGeneration = 100;

// In the suffix of ZARDSN_GENERATION, '9' stands for any digit.
constexpr std::string_view kGenerationSuffix = ".G9999V99";

struct NameParts {
  std::string_view base;
  int16_t gen = 1;
  int16_t ver = 0;
};

int16_t dot_position(std::string_view name) {
  const size_t place = name.find('.');
  return static_cast<int16_t>(place == std::string_view::npos ? 0 : place + 1);
}

NameParts split_numbered(std::string_view name) {
  const size_t mark = name.find(';');
  if (mark == std::string_view::npos) return {name};
  const int64_t number = std::abs(int64_t{leading_number(name.substr(mark + 1))});
  if (number == 0) return {name.substr(0, mark)};
  const int64_t gen = (number - 1) / kVersionsInGeneration + 1;
  if (!std::in_range<int16_t>(gen)) return {name};
  return {name.substr(0, mark), static_cast<int16_t>(gen),
          static_cast<int16_t>((number - 1) % kVersionsInGeneration)};
}

NameParts split_generation(std::string_view name) {
  const size_t start = name.size() - std::min(name.size(), kGenerationSuffix.size());
  const std::string_view suffix = name.substr(start);
  const auto shape = [](char c) { return is_digit(c) ? '9' : c; };
  if (!std::ranges::equal(suffix, kGenerationSuffix, {}, shape)) return {name};
  const auto number_after = [&](char mark) {
    return static_cast<int16_t>(leading_number(suffix.substr(suffix.find(mark) + 1)));
  };
  return {name.substr(0, start), number_after('G'), number_after('V')};
}

void put_parts(NameParts parts, dsn_info& info) {
  assign_padded(info.base, parts.base);
  info.gen = parts.gen;
  info.ver = parts.ver;
}

uint32_t split(dsn_info& info) {
  const std::string_view name = first_word(info.full);
  put_parts({}, info);
  info.dotpos = 0;
  switch (info.style) {
    case ZARDSN_NUMBERED: put_parts(split_numbered(name), info); break;
    case ZARDSN_GENERATION: put_parts(split_generation(name), info); break;
    case ZARDSN_PLAIN: put_parts({name}, info); break;
    default: return ZARDSN_UNKNOWN_STYLE;
  }
  info.namelen = static_cast<int16_t>(first_word(info.base).size());
  if (info.style != ZARDSN_PLAIN) info.dotpos = dot_position(name);
  return ZAR_SUCCESS;
}

std::optional<std::string> suffix_of(const dsn_info& info) {
  if (info.gen == 0 && info.ver == 0) return "";
  const int earlier_numbers = info.gen >= 1 ? (info.gen - 1) * kVersionsInGeneration + 1 : 0;
  switch (info.style) {
    case ZARDSN_NUMBERED: return formatted(";%d", earlier_numbers + info.ver);
    case ZARDSN_GENERATION: return formatted(".G%04dV%02d", info.gen, info.ver);
    case ZARDSN_PLAIN: return "";
    default: return {};
  }
}

uint32_t build(dsn_info& info) {
  assign_padded(info.full, "");
  const std::string_view base = first_word(info.base);
  const std::optional<std::string> suffix = suffix_of(info);
  if (!suffix) return ZARDSN_UNKNOWN_STYLE;
  if (base.size() + suffix->size() > sizeof info.full) return ZARDSN_TOO_LONG;
  base.copy(info.full, base.size());
  suffix->copy(info.full + base.size(), suffix->size());
  info.namelen = static_cast<int16_t>(base.size() + suffix->size());
  info.dotpos = dot_position(base);
  return ZAR_SUCCESS;
}

}  // namespace
}  // namespace zar

using namespace zar;

uint32_t zardsn(dsn_info* name, int32_t mode) {
  switch (mode) {
    case ZARDSN_SPLIT: return split(*name);
    case ZARDSN_BUILD: return guarded(ZARDSN_TOO_LONG, [&] { return build(*name); });
    default: return ZARDSN_UNKNOWN_MODE;
  }
}
