#pragma once

#include <QValidator>

// Keeps a text box to the characters its font's bytes can give: in the Symbol encoding a typed
// letter becomes the character its byte draws ('a' shows as alpha), and a character that no
// byte gives is refused with a beep.
class TFontTextValidator : public QValidator {
public:
    explicit TFontTextValidator(QObject* parent) : QValidator(parent) {}

    bool Symbol() const { return symbol_; }
    void SetSymbol(bool symbol) { symbol_ = symbol; }

    State validate(QString& input, int& pos) const override;

private:
    bool symbol_ = false;
};
