#pragma once

#include <functional>

// The default system beep that refused keys and steps play; tests listen through the handler.
void Beep();

// Replaces what Beep does; an empty handler restores the system beep.
void SetBeepHandler(std::function<void()> handler);
