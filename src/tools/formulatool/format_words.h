#pragma once

#include "formula/picture_format.h"

#include <string>
#include <string_view>
#include <vector>

// The picture formats and text forms as formulatool's usage and messages name them, from their
// tables, so that a format added there is offered here.

// The words as a list: "a, b and c" with the separator ", " and the last one " and ".
std::string JoinedWords(const std::vector<std::string>& words, std::string_view separator, std::string_view last);

// Every format's name, "png", in the table's order.
std::vector<std::string> PictureNames();
// Every format's file name after stem: "OUT.png", or ".png" for no stem.
std::vector<std::string> PictureFiles(std::string_view stem);
// The same for what export writes: the pictures, then the text forms.
std::vector<std::string> ExportNames();
std::vector<std::string> ExportFiles(std::string_view stem);
// The names in capitals, "PNG", of the formats that have the quality.
std::vector<std::string> PictureTitles(bool (*has)(const PictureFileFormat& format));
