#pragma once

#include "formula/picture_export.h"

#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <system_error>

// The benchmark's loop: the formula's picture encoded once an iteration; a failure ends the
// benchmark with its reason.
inline void EncodeEachIteration(benchmark::State& state, const TmFormula& formula, const PictureOptions& options)
{
    std::error_code error;
    for (auto _ : state) {
        const std::optional<std::string> bytes = EncodeFramePicture(formula, options, error);
        if (!bytes) {
            state.SkipWithError(error.message().c_str());
            break;
        }
        benchmark::DoNotOptimize(bytes->data());
    }
}
