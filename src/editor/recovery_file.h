#pragma once

#include "platform/process_stamp.h"
#include "platform/text_lines.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A recovery copy: a head of "key=value" lines under "[Recovery]", then "[Formula]" and the
// formula text with its sign blocks as a save writes it. Lines end in CR LF.
struct TRecoveryHead {
    TProcessStamp Owner;   // the process that wrote the copy
    std::string Program;   // its program name
    std::string File;      // the formula's file, UTF-8; empty for a formula without one
    int32_t HostLink = 0;  // the host's link number in embedded mode, else 0
    int64_t Time = 0;      // when the copy was written, in seconds since 1970 (UTC)
    friend bool operator==(const TRecoveryHead&, const TRecoveryHead&) = default;
};

struct TRecoveryCopy {
    TRecoveryHead Head;
    TextLines Formula;
};

constexpr std::string_view kRecoverySuffix = ".frm-recovery";

// "<pid>-<start>.frm-recovery": the name says whose the copy is, so two editors never share one.
std::string RecoveryFileName(const TProcessStamp& owner);
// The owner a copy's name gives; none for a name not of that form.
std::optional<TProcessStamp> OwnerOfRecoveryFile(std::string_view fileName);

// The head's lines up to and including the "[Formula]" line.
std::string RecoveryHeadText(const TRecoveryHead& head);
// The copy in bytes; none when the head lacks a line or a value does not read.
std::optional<TRecoveryCopy> ReadRecoveryCopy(std::string bytes);
