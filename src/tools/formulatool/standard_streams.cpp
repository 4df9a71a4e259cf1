#include "tools/formulatool/standard_streams.h"

#include "platform/text_file.h"

#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

// Control characters other than tabs and line ends mark bytes that are no text (a PNG's
// signature has them, a PDF's streams do); code page 1250 and UTF-8 letters are text.
bool IsText(std::string_view bytes)
{
    return std::none_of(bytes.begin(), bytes.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return (byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r') || byte == 0x7F;
    });
}

}  // namespace

bool IsStandardStream(std::string_view name) { return name == "-"; }

std::optional<std::string> ReadStandardInput(std::error_code& error)
{
    return ReadDescriptorBytes(STDIN_FILENO, error);
}

std::optional<std::string> WriteStandardOutput(std::string_view bytes)
{
    if (::isatty(STDOUT_FILENO) == 1 && !IsText(bytes))
        return "standard output is a terminal, which takes no picture: redirect it or name a file";
    while (!bytes.empty()) {
        const ssize_t written = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return std::strerror(written < 0 ? errno : EIO);
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return std::nullopt;
}
