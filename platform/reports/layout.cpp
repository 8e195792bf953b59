#include "reports/layout.h"

#include <algorithm>
#include <ctime>
#include <utility>

#include "support/text.h"

namespace zar::reports {
namespace {

constexpr size_t kWidest = 999;

// What stands before the first `separator`, and what after it.
std::pair<std::string_view, std::string_view> split(std::string_view text,
                                                    std::string_view separator) {
  const size_t at = text.find(separator);
  if (at == std::string_view::npos) return {text, ""};
  return {text.substr(0, at), text.substr(at + separator.size())};
}

std::optional<size_t> position_of(std::string_view name, const Record& names) {
  const auto found = std::ranges::find(names, name);
  if (found == names.end()) return std::nullopt;
  return found - names.begin();
}

std::string date_and_time() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[sizeof "YYYY-MM-DD hh:mm"];
  return {text, std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local)};
}

// A value must not break the line that it stands in, nor command the printer.
std::string printable(std::string_view value) {
  std::string text(trimmed(value));
  std::ranges::replace_if(text, is_control, '?');
  return text;
}

}  // namespace

std::optional<Layout> Layout::parse(std::string_view text, const Record& names) {
  Layout layout;
  Section* section = nullptr;
  while (!text.empty()) {
    const auto [line, rest] = split(text, "\n");
    text = rest;
    if (line.starts_with('#') || (!section && line.empty())) continue;
    if (Section* named = layout.section_named(line)) {
      section = named;
    } else if (!section || !parse_line(line, names, *section)) {
      return std::nullopt;
    }
  }
  if (layout.row_.empty()) return std::nullopt;
  return layout;
}

Layout::Section* Layout::section_named(std::string_view line) {
  if (line == "[head]") return &head_;
  if (line == "[row]") return &row_;
  return line == "[foot]" ? &foot_ : nullptr;
}

bool Layout::parse_line(std::string_view line, const Record& names, Section& section) {
  while (line.find('{') != std::string_view::npos) {
    const auto [text, braced] = split(line, "{");
    const auto [value, rest] = split(braced, "}");
    const auto piece = parse_value(value, names);
    if (!piece || value == braced) return false;
    section.push_back({.text = std::string(text)});
    section.push_back(*piece);
    line = rest;
  }
  section.push_back({.text = std::string(line)});
  section.push_back({.text = "\n"});
  return true;
}

std::optional<Layout::Piece> Layout::parse_value(std::string_view value, const Record& names) {
  const auto [what, digits] = split(value, ":");
  const size_t width = leading_number(digits);
  if (!std::ranges::all_of(digits, is_digit) || width > kWidest) return std::nullopt;
  if (what == "@date") return Piece{.text = date_and_time(), .width = width};
  if (what == "@count") return Piece{.kind = Piece::Kind::kCount, .width = width};

  const auto [word, condition] = split(what, " ");
  const auto [name, excluded] = split(condition, "<>");
  const bool counts = word == "@count";
  const auto field = position_of(counts ? name : what, names);
  if (!field) return std::nullopt;
  return Piece{counts ? Piece::Kind::kCount : Piece::Kind::kField, std::string(excluded), field,
               width};
}

std::string Layout::row(const Record& record) {
  for (Section* section : {&row_, &foot_}) {
    for (Piece& piece : *section) {
      if (piece.kind != Piece::Kind::kCount) continue;
      if (!piece.field || trimmed(record[*piece.field]) != piece.text) ++piece.count;
    }
  }
  return print(row_, record);
}

std::string Layout::print(const Section& section, const Record& record) {
  std::string lines;
  for (const Piece& piece : section) {
    std::string text = piece.text;
    if (piece.kind == Piece::Kind::kField) text = printable(record[*piece.field]);
    if (piece.kind == Piece::Kind::kCount) text = std::to_string(piece.count);
    if (text == "\n") lines.erase(lines.find_last_not_of(' ') + 1);
    lines += padded(text, std::max(piece.width, text.size()));
  }
  return lines;
}

}  // namespace zar::reports
