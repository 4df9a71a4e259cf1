#pragma once

#include <QValidator>

#include <string>
#include <utility>

// Keeps a text box to the characters its font's bytes can give: in the Symbol encoding a typed
// letter becomes the character its byte draws ('a' shows as alpha), and a character that no
// byte gives is refused with a beep.
class TFontTextValidator : public QValidator {
public:
    explicit TFontTextValidator(QObject* parent) : QValidator(parent) {}

    // The font the box shows bytes in, by its bytes in code page 1250.
    const std::string& FontName() const { return fontName_; }
    void SetFontName(std::string name) { fontName_ = std::move(name); }

    State validate(QString& input, int& pos) const override;

private:
    std::string fontName_;
};
