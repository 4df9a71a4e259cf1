/*
 * Loads one example formula and its sign library on first use and shares them with all callers.
 */
#include "every_kind_example.h"

#include "formula/formula_file.h"
#include "formula/formula_signs.h"
#include "platform/text_file.h"

#include <cstdlib>
#include <memory>

LoadedExample& EveryKindExample()
{
    // The pointer is const but the example is not, so a change by one caller is seen by the next.
    static const std::unique_ptr<LoadedExample> example = [] {
        auto loaded = std::make_unique<LoadedExample>();
        std::error_code error;
        const std::optional<TextLines> lines = ReadTextLinesFile(DATA_DIR "/examples/every-kind.frm", error);
        if (!lines || !ReadSignLibraryFile(DATA_DIR "/LIB/Alap.Tlb", loaded->Signs, error))
            std::abort();
        LoadFormulaText(loaded->Formula, *lines, loaded->Signs);
        return loaded;
    }();
    return *example;
}
