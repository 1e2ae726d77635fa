#pragma once
// How Kestrava's dialogs ask the desktop for their frame: a tool window with a title bar and a close
// box only. Named hints rather than the desktop's defaults, which some desktops read as minimise and
// maximise buttons too.

#include <Qt>

namespace kestrava {

inline constexpr Qt::WindowFlags kToolWindow
    = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

} // namespace kestrava
