#include "mathtree/speech.h"

std::string SpeakMath(const MathNode&) { return {}; }
