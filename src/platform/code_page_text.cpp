#include "platform/code_page_text.h"

#include <iconv.h>
#include <cerrno>

namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";
const auto kFailed = static_cast<size_t>(-1);

class Converter {
public:
    explicit Converter(const std::string& from) : handle_(iconv_open("UTF-8", from.c_str())) {}
    ~Converter()
    {
        if (IsOpen())
            iconv_close(handle_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool IsOpen() const { return handle_ != reinterpret_cast<iconv_t>(-1); }

    // Converts as much of the input as it can, appending to out; without input it writes
    // out the characters a page holds back for combining marks. kFailed on a byte it
    // cannot convert, with in left on that byte.
    size_t Convert(char** in, size_t* inLeft, std::string& out)
    {
        for (;;) {
            char buffer[1024];
            char* end = buffer;
            size_t room = sizeof buffer;
            const size_t result = iconv(handle_, in, inLeft, &end, &room);
            out.append(buffer, end);
            if (result != kFailed || errno != E2BIG)
                return result;
        }
    }

private:
    iconv_t handle_;
};

}  // namespace

std::optional<std::string> CodePageTextToUtf8(int codePage, std::string_view bytes)
{
    Converter converter("CP" + std::to_string(codePage));
    if (!converter.IsOpen())
        return std::nullopt;
    std::string text;
    text.reserve(bytes.size() * 2);
    // iconv takes a non-const pointer but only reads the input
    char* in = const_cast<char*>(bytes.data());
    size_t inLeft = bytes.size();
    while (inLeft > 0) {
        if (converter.Convert(&in, &inLeft, text) == kFailed) {
            text += kReplacementCharacter;
            ++in;
            --inLeft;
        }
    }
    converter.Convert(nullptr, nullptr, text);
    return text;
}
