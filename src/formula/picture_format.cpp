#include "formula/picture_format.h"

#include "formula/picture_writers.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>

namespace {

constexpr PictureFileFormat kBmp{PictureFormat::Bmp, ".bmp", PictureKind::Bmp, true, false, WriteBmp, nullptr};
constexpr PictureFileFormat kPng{PictureFormat::Png, ".png", PictureKind::Png, true, true, WritePng, ReadPngNote};
constexpr PictureFileFormat kSvg{PictureFormat::Svg, ".svg", PictureKind::Svg, false, false, WriteSvg, ReadMarkupNote};
constexpr PictureFileFormat kPdf{PictureFormat::Pdf, ".pdf", PictureKind::Pdf, false, false, WritePdf, ReadMarkupNote};

// The switch has no default: a format added to the enumeration without its description is a
// compiler warning here (-Wswitch), never a picture of another format.
constexpr const PictureFileFormat* Described(PictureFormat format)
{
    switch (format) {
    case PictureFormat::Bmp: return &kBmp;
    case PictureFormat::Png: return &kPng;
    case PictureFormat::Svg: return &kSvg;
    case PictureFormat::Pdf: return &kPdf;
    }
    return nullptr;
}

// The enumeration's values run from 0 without a gap, up to the first that has no description.
constexpr size_t CountFormats()
{
    size_t count = 0;
    while (Described(static_cast<PictureFormat>(count)) != nullptr)
        ++count;
    return count;
}

constexpr std::array<PictureFileFormat, CountFormats()> kFormats = [] {
    std::array<PictureFileFormat, CountFormats()> formats{};
    for (size_t i = 0; i < formats.size(); ++i)
        formats[i] = *Described(static_cast<PictureFormat>(i));
    return formats;
}();

constexpr bool IsWhole(const PictureFileFormat& format, size_t place)
{
    return static_cast<size_t>(format.Format) == place && format.Extension.size() > 1 &&
           format.Extension.starts_with('.') && format.Content != PictureKind::None;
}

// Each format describes itself, has an extension, and is told apart from the others by its
// extension and its bytes. That each has a writer is a test's concern: with the sanitizers, a
// function's address is no constant the compiler can compare.
constexpr bool EveryFormatIsWhole()
{
    for (size_t i = 0; i < kFormats.size(); ++i) {
        if (!IsWhole(kFormats[i], i))
            return false;
        for (size_t j = 0; j < i; ++j) {
            if (kFormats[j].Extension == kFormats[i].Extension || kFormats[j].Content == kFormats[i].Content)
                return false;
        }
    }
    return true;
}
static_assert(EveryFormatIsWhole());

}  // namespace

std::span<const PictureFileFormat> PictureFileFormats() { return kFormats; }

const PictureFileFormat& FileFormatOf(PictureFormat format)
{
    const auto place = static_cast<size_t>(format);
    if (place >= kFormats.size())
        throw std::invalid_argument("no picture format " + std::to_string(place));
    return kFormats[place];
}

const PictureFileFormat* FileFormatOfContent(PictureKind kind)
{
    const auto format = std::find_if(kFormats.begin(), kFormats.end(),
                                     [kind](const PictureFileFormat& entry) { return entry.Content == kind; });
    return format == kFormats.end() ? nullptr : &*format;
}

std::optional<PictureFormat> PictureFormatOfFile(const std::filesystem::path& path)
{
    std::string extension = path.extension().string();
    if (extension.empty())
        return std::nullopt;
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return PictureFormatNamed(std::string_view(extension).substr(1));
}

std::optional<PictureFormat> PictureFormatNamed(std::string_view name)
{
    for (const PictureFileFormat& entry : kFormats) {
        if (entry.Name() == name)
            return entry.Format;
    }
    return std::nullopt;
}

std::string_view PictureExtension(PictureFormat format) { return FileFormatOf(format).Extension; }
