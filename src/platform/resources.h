#pragma once
// Registers the resources compiled into Kestrava's library (icons, built-in texts and lists). A static
// library's resources are not registered by themselves; every entry point calls this first.

namespace kestrava {
void initResources();
}
