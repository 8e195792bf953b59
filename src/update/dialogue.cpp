#include "update/dialogue.h"

#include <algorithm>
#include <cstdio>

#include "support/text.h"

namespace zar::update {
namespace {

constexpr size_t kLongestAnswer = 131;
constexpr std::string_view kConfirmText[] = {"ALL", "NO", "QUIT", "YES"};

void write_error(std::string_view text) { std::fwrite(text.data(), 1, text.size(), stderr); }

}  // namespace

std::optional<std::string_view> updte_seek_unique(std::string_view typed,
                                                  List<std::string_view> words) {
  const auto fits = [&](std::string_view word) { return word.starts_with(typed); };
  if (std::ranges::count_if(words, fits) != 1) return std::nullopt;
  return *std::ranges::find_if(words, fits);
}

Answer updte_ask_confirm(std::string_view prompt) {
  while (const auto typed = ask(prompt)) {
    if (const auto word = updte_seek_unique(*typed, kConfirmText)) return Answer{word->front()};
  }
  return Answer::kQuit;
}

std::optional<std::string> ask(std::string_view prompt) {
  std::fflush(stdout);
  write_error(prompt);
  int next = std::getchar();
  if (next == EOF) return std::nullopt;
  std::string line;
  for (; next != EOF && next != '\n'; next = std::getchar()) {
    if (line.size() < kLongestAnswer) line += to_upper(static_cast<char>(next));
  }
  return line;
}

void updte_log_message(std::string_view line) { write_error(std::string(line) + '\n'); }

void updte_display_message(const feedback& fb) {
  const std::string_view text = trimmed(fb.msg);
  std::fprintf(stderr, "\n%.*s\n", static_cast<int>(text.size()), text.data());
}

}  // namespace zar::update
