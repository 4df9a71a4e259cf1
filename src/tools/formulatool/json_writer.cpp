/*
 * Appends JSON to one string as the calls come in, with a stack that holds a flag for each open
 * container. Values and opening brackets pass through BeforeValue, which decides on the comma. The
 * calls must be balanced and in a valid order, since nothing here checks them.
 */
#include "tools/formulatool/json_writer.h"

#include <cstdio>

void JsonWriter::BeforeValue()
{
    // The value after a key takes no comma, as the key has already placed it: in {"a":1,"b":2} the
    // comma comes from writing "b".
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!hasMember_.empty()) {
        if (hasMember_.back())
            out_ += ',';
        hasMember_.back() = true;
    }
}

void JsonWriter::Open(char bracket)
{
    BeforeValue();
    out_ += bracket;
    hasMember_.push_back(false);
}

void JsonWriter::Close(char bracket)
{
    // No comma is handled here, because the container was counted in its parent when it opened.
    // pop_back needs an open container.
    out_ += bracket;
    hasMember_.pop_back();
}

JsonWriter& JsonWriter::BeginObject()
{
    Open('{');
    return *this;
}

JsonWriter& JsonWriter::EndObject()
{
    Close('}');
    return *this;
}

JsonWriter& JsonWriter::BeginArray()
{
    Open('[');
    return *this;
}

JsonWriter& JsonWriter::EndArray()
{
    Close(']');
    return *this;
}

JsonWriter& JsonWriter::Key(std::string_view key)
{
    // Written as a string, so the key gets its comma and escapes. The flag must be set afterwards,
    // or this call would use it up.
    String(key);
    out_ += ':';
    afterKey_ = true;
    return *this;
}

JsonWriter& JsonWriter::String(std::string_view utf8)
{
    BeforeValue();
    out_ += '"';
    for (char c : utf8) {
        switch (c) {
        case '"': out_ += "\\\""; break;
        case '\\': out_ += "\\\\"; break;
        case '\n': out_ += "\\n"; break;
        case '\r': out_ += "\\r"; break;
        case '\t': out_ += "\\t"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
                out_ += escape;
            } else {
                out_ += c;
            }
        }
    }
    out_ += '"';
    return *this;
}

JsonWriter& JsonWriter::Int(int64_t value)
{
    BeforeValue();
    out_ += std::to_string(value);
    return *this;
}

JsonWriter& JsonWriter::Bool(bool value)
{
    BeforeValue();
    out_ += value ? "true" : "false";
    return *this;
}

JsonWriter& JsonWriter::Null()
{
    BeforeValue();
    out_ += "null";
    return *this;
}
