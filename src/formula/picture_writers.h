#pragma once

#include "formula/picture_format.h"

// The writers of the picture formats: the drawing as the bytes of a file of that format.

std::optional<std::string> WriteBmp(const PictureDrawing& drawing, std::error_code& error);
std::optional<std::string> WritePng(const PictureDrawing& drawing, std::error_code& error);
std::optional<std::string> WriteSvg(const PictureDrawing& drawing, std::error_code& error);
std::optional<std::string> WritePdf(const PictureDrawing& drawing, std::error_code& error);
