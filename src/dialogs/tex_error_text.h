#pragma once

#include "tex/tex_error.h"

#include <QString>

// Why a TeX line cannot be laid out, in the user's language: "1:3: kétszeres felső index".
QString TexErrorText(const TexError& error);
