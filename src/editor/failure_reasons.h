#pragma once

#include <QString>

#include <new>
#include <system_error>

// Why a file or a picture could not be written, in the window's language: the commonest
// reasons of the system each have a text of their own, the rest share one.
QString FailureReason(const std::error_code& error);

// Runs work, which tells its failure in error; running out of memory on the way fails the same
// way, with not_enough_memory, so that a save or an export too large for the memory ends with
// a message and harms neither the formula nor the window.
template <typename Work>
bool FailingWhenMemoryRunsOut(std::error_code& error, Work&& work)
{
    try {
        return work();
    } catch (const std::bad_alloc&) {
        error = std::make_error_code(std::errc::not_enough_memory);
        return false;
    }
}
