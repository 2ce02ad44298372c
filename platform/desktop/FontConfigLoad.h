#pragma once
// The desktop's font configuration, loaded on a thread of its own from the
// start of the program. Parsing it takes several milliseconds, which the
// window's first measured text would otherwise spend on the way to the
// first paint; Qt's font database then finds it loaded.

namespace hb {

// Starts loading the font configuration, at the start of the program before
// anything draws or measures text.
void StartLoadingFontConfig();
// Waits for a load that was started to end; returns at once when none was.
void WaitForFontConfig();

} // namespace hb
