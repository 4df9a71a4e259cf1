#pragma once

#include <QString>

#include <functional>

class QObject;

// Opens a page in the desktop's browser through xdg-open, watching how it ends: xdg-open starts
// well and then fails when the desktop has no program for the page, which Qt's own opening never
// tells. Without xdg-open on the path, Qt's own way is taken. failed runs on the interface thread,
// at once or when xdg-open has ended, when no program could show the page; not once context is
// gone (null: for as long as the application runs).
void OpenWithDesktop(const QString& url, const QObject* context, std::function<void()> failed);
