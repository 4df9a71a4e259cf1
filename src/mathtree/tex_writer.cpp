#include "mathtree/tex_writer.h"

std::string WriteTex(const MathNode&) { return {}; }
