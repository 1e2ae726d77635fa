#pragma once
// Loading the web module (see web_module_api.h) on first use.

#include <QString>

namespace kestrava::webmodule {

// The function `name` of the module, loading it now if needed; null (and *error set) when the module
// or the function cannot be found.
void *resolve(const char *name, QString *error = nullptr);
bool loaded();

} // namespace kestrava::webmodule
