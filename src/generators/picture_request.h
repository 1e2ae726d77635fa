#pragma once
// The main window's picture dialog "imag", as the dialogs that choose a picture ask for it: the
// classic web picture types first, then those today's pages use.

#include "platform/prompt_service.h"

namespace kestrava::picture {

FileRequest request();

} // namespace kestrava::picture
