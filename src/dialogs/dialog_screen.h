#pragma once

class QWidget;

// Puts a window in the middle of the primary screen.
void CentreOnScreen(QWidget& window);
