#pragma once

#include <QString>

#include <system_error>

// Why a file or a picture could not be written, in the window's language: the commonest
// reasons of the system each have a text of their own, the rest share one.
QString FailureReason(const std::error_code& error);
