#pragma once

#include <QFont>

// The dialogs draw in Arial, asked for by pixel height (11 for the forms).
QFont ArialFont(int pixels);
