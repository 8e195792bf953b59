#pragma once

#include <string>
#include <string_view>

#include "zar/cli.h"

namespace zar::update {

// The command definition routine of the update language.
int32_t ZARUPDCL_CLD(char** text, void* context, parse_key** tree);

// The entry of the parse tree that holds the object word, and owns the qualifiers.
inline std::string object_parameter(std::string_view verb) { return std::string(verb) + "_OBJECT"; }

}  // namespace zar::update
