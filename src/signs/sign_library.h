#pragma once

#include "platform/text_lines.h"
#include "signs/lib_item.h"

#include <string_view>
#include <vector>

// Loaded user signs in order; a name finds its first match.
using SignList = std::vector<TLibItem>;

const TLibItem* FindSign(const SignList& signs, std::string_view name);

// A library file: a five-line header, then sign blocks. Appends the signs of lines to signs.
void ReadSignLibrary(const TextLines& lines, SignList& signs);

// Header and one block per sign, each sign moved to its bounding origin and measured first.
TextLines WriteSignLibrary(const SignList& signs);
