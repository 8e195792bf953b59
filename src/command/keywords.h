#pragma once

#include <string_view>

#include "command/syntax.h"

namespace zar::cli {

// Enters the keywords that `text` begins with under their parameter. Gives the text after them.
Rest enter_keywords(const parse_key& parameter, const cld_kwdesc& qualifiers,
                    std::string_view text);

// Enters each row of `list`, if there is one, that the tree does not have under any owner.
void enter_absent_keywords(const cld_kwdesc* list);

}  // namespace zar::cli
