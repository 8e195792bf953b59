#pragma once

#include <string>
#include <string_view>
#include <vector>

// Words and quotes in a line that someone typed.
namespace zar {

// `text` less the blanks at both ends.
std::string_view stripped(std::string_view text);

// The runs of characters between `separators`; none is empty.
std::vector<std::string_view> words_of(std::string_view text, std::string_view separators);

// The place of the first `wanted` that stands outside double quotes, or npos.
size_t find_unquoted(std::string_view text, char wanted);

bool has_open_quote(std::string_view text);

// A command in upper case, but for its first path: the text from the last "=" before the first "/"
// outside quotes, or from the start when there is no "=", to the blank after it.
std::string upper_command(std::string_view line);

}  // namespace zar
