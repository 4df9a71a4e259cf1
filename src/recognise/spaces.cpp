/*
 * Turns a pixel gap back into an em width, preferring the first named width that comes to the same
 * pixels.
 */
#include "recognise/spaces.h"

#include "tex/tex_font.h"

#include <array>

MathNode SpaceOfPixels(int32_t pixels, int points)
{
    const TexSizeParams p(points, 0, 0);
    MathNode space;
    space.Kind = MathNodeKind::Space;
    constexpr std::array<double, 6> kNamed = {3.0 / 18, 4.0 / 18, 5.0 / 18, -3.0 / 18, 1.0, 2.0};
    for (double em : kNamed) {
        if (p.Of(em) == pixels) {
            space.Em = em;
            return space;
        }
    }
    // At 12 points an em is 16 pixels, so a gap of 8 becomes 0.5.
    space.Em = pixels / (points * 96.0 / 72.0);
    return space;
}
