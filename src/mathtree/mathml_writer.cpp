#include "mathtree/mathml_writer.h"

std::string WriteMathMl(const MathNode&, const MathMlOptions&) { return {}; }
