#pragma once

#include "platform/color_value.h"
#include "platform/geometry.h"
#include "signs/lib_item.h"

#include <cstdint>
#include <memory>
#include <string>

// Item kind codes; files store them as a byte and the tool buttons carry them as tags.
enum TFormulaKind : uint8_t {
    fkSqr = 0,
    fkSumma = 1,
    fkOpen1 = 2,
    fkClose1 = 3,
    fkOpen2 = 4,
    fkClose2 = 5,
    fkOpen3 = 6,
    fkClose3 = 7,
    fkHLine = 8,
    fkVLine = 9,
    fkInt = 10,
    fkReserved11 = 11,  // accepted and stored, never drawn
    fkReserved12 = 12,
    fkUser = 13,
    fkText = 14,
    fkSymbol = 15,
    fkBound = 16,
    fkSelect = 17,  // no kind: the value of a fresh record
};

// Codes 0 to 12 are the drawn signs.
constexpr bool IsSignKind(TFormulaKind kind) { return kind <= fkReserved12; }

// One placed item of a formula; every kind is drawn inside Rect.
struct TFormulaItem {
    TFormulaKind Kind = fkSelect;  // any byte a file holds, named or not
    TRect Rect;
    std::string Text;  // code page 1250 bytes; Symbol-font bytes for a Greek item
    int32_t FontIndex = 0;
    int32_t FontSize = 13;
    ColorValue Color = kColorBlack;
    bool Bold = false;
    bool Italic = false;
    bool Selected = false;
    std::unique_ptr<TLibItem> Sign;  // set only for a user-sign item
};
