// Private to host/: the one Qt application object that fonts, the clipboard and
// windows need. Made on first use when the program has not made it.
#pragma once

void EnsureQtApplication();
