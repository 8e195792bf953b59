#pragma once

#include <dlfcn.h>

// A test makes a platform service fail by defining the one call itself. Inside that definition,
// REAL_CALL(name) is the platform library's own.
#define REAL_CALL(name) (reinterpret_cast<decltype(&(name))>(dlsym(RTLD_NEXT, #name)))
