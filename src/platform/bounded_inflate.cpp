/*
 * Inflates a zlib stream in 64 KB pieces, checking each against the limit before keeping it.
 * InflateBounded runs the loop, while Inflater holds the z_stream, whose input position carries
 * over between Next calls.
 */
#include "platform/bounded_inflate.h"

#include <zlib.h>

#include <limits>

namespace {

constexpr size_t kPieceBytes = 64 * 1024;

// An inflating zlib stream, ended when it goes.
class Inflater {
public:
    explicit Inflater(std::string_view input)
    {
        stream_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
        stream_.avail_in = static_cast<uInt>(input.size());
        ready_ = inflateInit(&stream_) == Z_OK;
    }
    ~Inflater()
    {
        if (ready_)
            inflateEnd(&stream_);
    }
    // The zlib state belongs to this one stream object; a copy would end it twice.
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;

    bool Ready() const { return ready_; }

    // Inflates into piece; the zlib status, and in got how many bytes came.
    int Next(char* piece, size_t size, size_t& got)
    {
        stream_.next_out = reinterpret_cast<Bytef*>(piece);
        stream_.avail_out = static_cast<uInt>(size);
        const int status = inflate(&stream_, Z_NO_FLUSH);
        got = size - stream_.avail_out;
        return status;
    }

private:
    z_stream stream_{};
    bool ready_ = false;
};

}  // namespace

std::optional<std::string> InflateBounded(std::string_view stream, size_t limit)
{
    // avail_in is a uInt, so a longer input would be cut by the cast.
    if (stream.size() > std::numeric_limits<uInt>::max())
        return std::nullopt;
    Inflater inflater(stream);
    if (!inflater.Ready())
        return std::nullopt;
    std::string bytes;
    char piece[kPieceBytes];
    for (;;) {
        size_t got = 0;
        const int status = inflater.Next(piece, sizeof piece, got);
        // bytes never exceeds limit, so the subtraction cannot wrap. With limit 100000 and 65536
        // bytes held, a piece of 40000 is refused because 34464 remain.
        if (got > limit - bytes.size())
            return std::nullopt;
        bytes.append(piece, got);
        if (status == Z_STREAM_END)
            return bytes;
        // Input that runs out early ends here with Z_BUF_ERROR.
        if (status != Z_OK)
            return std::nullopt;
    }
}
