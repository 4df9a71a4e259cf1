/*
 * Writes and reads the head that stands before the formula text in a recovery copy, and the file
 * name that carries its owner's stamp. Both directions share the same tags, time format and
 * escapes, so a change on one side needs its match on the other. Reading is strict: a missing key,
 * or a number, time or escape that does not parse, gives no copy at all rather than a half-filled
 * head. The formula text itself is not examined here.
 */
#include "editor/recovery_file.h"

#include <charconv>
#include <ctime>
#include <map>

namespace {

constexpr std::string_view kHeadTag = "[Recovery]";
constexpr std::string_view kFormulaTag = "[Formula]";
constexpr std::string_view kTimeFormat = "%Y-%m-%dT%H:%M:%SZ";

// The whole text must be the number: from_chars skips no leading blanks and takes no plus sign,
// and "12x" fails because parsing stops before the x. A value too large for the type gives none as
// well.
template <typename Number>
std::optional<Number> NumberOf(std::string_view text)
{
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

// A file name may hold any byte but the zero; line ends and the escape itself are escaped.
std::string Escaped(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out;
}

// Undoes Escaped. A backslash at the very end, or before anything but a backslash, r or n, gives
// none, since Escaped writes no such pair.
std::optional<std::string> Unescaped(std::string_view text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        if (++i == text.size())
            return std::nullopt;
        const char code = text[i];
        if (code != '\\' && code != 'r' && code != 'n')
            return std::nullopt;
        out += code == 'r' ? '\r' : code == 'n' ? '\n' : '\\';
    }
    return out;
}

std::string TimeText(int64_t seconds)
{
    const std::time_t time = seconds;
    std::tm parts{};
    gmtime_r(&time, &parts);
    char text[32];
    return std::string(text, std::strftime(text, sizeof text, kTimeFormat.data(), &parts));
}

// timegm takes the parts as UTC, the counterpart of gmtime_r in TimeText, so the local time zone
// plays no part: 0 is written as 1970-01-01T00:00:00Z and comes back as 0. Text left after the Z
// is refused.
std::optional<int64_t> TimeOf(const std::string& text)
{
    std::tm parts{};
    const char* end = strptime(text.c_str(), kTimeFormat.data(), &parts);
    if (!end || *end != '\0')
        return std::nullopt;
    return timegm(&parts);
}

std::optional<TRecoveryHead> HeadOf(const std::map<std::string, std::string, std::less<>>& values)
{
    const auto value = [&values](std::string_view key) -> const std::string* {
        const auto found = values.find(key);
        return found == values.end() ? nullptr : &found->second;
    };
    const std::string *pid = value("Pid"), *start = value("Start"), *program = value("Program"), *file = value("File"),
                      *host = value("Host"), *time = value("Time");
    // The pointers tell a missing key from an empty value: "File=" is valid, while a head with no
    // File line is refused.
    if (!pid || !start || !program || !file || !host || !time)
        return std::nullopt;
    TRecoveryHead head;
    const auto pidNumber = NumberOf<int64_t>(*pid);
    const auto startNumber = NumberOf<uint64_t>(*start);
    const auto hostNumber = NumberOf<int32_t>(*host);
    const auto programName = Unescaped(*program);
    const auto fileName = Unescaped(*file);
    const auto seconds = TimeOf(*time);
    if (!pidNumber || !startNumber || !programName || !hostNumber || !fileName || !seconds)
        return std::nullopt;
    return TRecoveryHead{{*pidNumber, *startNumber}, *programName, *fileName, *hostNumber, *seconds};
}

}  // namespace

std::string RecoveryFileName(const TProcessStamp& owner)
{
    return std::to_string(owner.Pid) + "-" + std::to_string(owner.Start) + std::string(kRecoverySuffix);
}

std::optional<TProcessStamp> OwnerOfRecoveryFile(std::string_view fileName)
{
    if (!fileName.ends_with(kRecoverySuffix))
        return std::nullopt;
    fileName.remove_suffix(kRecoverySuffix.size());
    // "412-98765.frm-recovery" splits into pid 412 and start 98765. A name that begins with a dash
    // leaves an empty pid, which NumberOf refuses.
    const size_t dash = fileName.find('-');
    if (dash == std::string_view::npos)
        return std::nullopt;
    const auto pid = NumberOf<int64_t>(fileName.substr(0, dash));
    const auto start = NumberOf<uint64_t>(fileName.substr(dash + 1));
    if (!pid || !start || *pid <= 0)
        return std::nullopt;
    return TProcessStamp{*pid, *start};
}

std::string RecoveryHeadText(const TRecoveryHead& head)
{
    std::string text;
    const auto line = [&text](std::string_view part) {
        text += part;
        text += TextLines::kLineEnd;
    };
    line(kHeadTag);
    line("Pid=" + std::to_string(head.Owner.Pid));
    line("Start=" + std::to_string(head.Owner.Start));
    line("Program=" + Escaped(head.Program));
    line("File=" + Escaped(head.File));
    line("Host=" + std::to_string(head.HostLink));
    line("Time=" + TimeText(head.Time));
    // This line comes last so that the formula's bytes can be written straight after the head
    // text.
    line(kFormulaTag);
    return text;
}

std::optional<TRecoveryCopy> ReadRecoveryCopy(std::string bytes)
{
    const std::string headStart = std::string(kHeadTag) + std::string(TextLines::kLineEnd);
    if (!bytes.starts_with(headStart))
        return std::nullopt;
    const std::string formulaLine =
        std::string(TextLines::kLineEnd) + std::string(kFormulaTag) + std::string(TextLines::kLineEnd);
    // The first match ends the head, even if the formula holds the same line further on. A value
    // cannot end it early, because Escaped leaves no line end in one.
    const size_t formulaAt = bytes.find(formulaLine);
    if (formulaAt == std::string::npos)
        return std::nullopt;
    std::map<std::string, std::string, std::less<>> values;
    const TextLines headLines = TextLines::FromBytes(bytes.substr(headStart.size(), formulaAt - headStart.size()));
    for (size_t index = 0; index < headLines.size(); ++index) {
        const std::string_view line = headLines[index];
        const size_t equals = line.find('=');
        if (equals == std::string_view::npos)
            return std::nullopt;
        // The split is at the first equals sign, so "File=a=b" gives the value "a=b". Of two lines
        // with the same key emplace keeps the first, and HeadOf ignores keys it does not ask for.
        values.emplace(line.substr(0, equals), line.substr(equals + 1));
    }
    std::optional<TRecoveryHead> head = HeadOf(values);
    if (!head)
        return std::nullopt;
    bytes.erase(0, formulaAt + formulaLine.size());
    return TRecoveryCopy{std::move(*head), TextLines::FromBytes(std::move(bytes))};
}
