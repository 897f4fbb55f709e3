// Sound and HTTP are built as modules of their own, beside the program, and loaded when first wanted: the libraries
// that they bring with them would otherwise all be loaded, and bound, before the program's first line runs.
#pragma once

namespace engine {

/// The function `name` of the module `module` ("zarvolun-sound" for libzarvolun-sound.so), or null, said in the log
/// once, when either is missing. Any thread may ask; a module is loaded once.
void* moduleFunction(const char* module, const char* name);

}  // namespace engine
