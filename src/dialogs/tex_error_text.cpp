/*
 * Turns a TeX layout error into one line for the user, made of the line, the column and a reason.
 * The kind of the error picks a text through LangText, and its markers are then filled in: the
 * construct from the error itself, the limit from the layout's constants. The position is put in
 * front last. Nothing is kept between calls.
 */
#include "dialogs/tex_error_text.h"

#include "support/lang_texts.h"

namespace {

// The text of each kind; %s stands for the construct as typed, %d for the limit passed.
QString KindText(TexErrorKind kind)
{
    // The switch has no default, so a compiler that checks enum switches can point out a newly
    // added kind that has no text yet.
    switch (kind) {
    case TexErrorKind::UnknownCommand: return LangText("2610", "%s ismeretlen parancs");
    case TexErrorKind::NotDrawable: return LangText("2612", "%s nem rajzolható: nincs az 1250-es kódlapon");
    case TexErrorKind::NoSign: return LangText("2613", "%s nem rajzolható: nincs hozzá jel");
    case TexErrorKind::BadUtf8: return LangText("2614", "a szöveg nem UTF-8");
    case TexErrorKind::MissingArgument: return LangText("2615", "hiányzik %s argumentuma");
    case TexErrorKind::DoubleSuperscript: return LangText("2616", "kétszeres felső index");
    case TexErrorKind::DoubleSubscript: return LangText("2617", "kétszeres alsó index");
    case TexErrorKind::ExtraLeft: return LangText("2618", "fölösleges \\left");
    case TexErrorKind::ExtraRight: return LangText("2619", "fölösleges \\right");
    case TexErrorKind::ExtraCloseBrace: return LangText("2620", "fölösleges }");
    case TexErrorKind::MissingEnd: return LangText("2621", "hiányzik %s lezáró \\end parancsa");
    case TexErrorKind::ExtraEnd: return LangText("2622", "fölösleges %s");
    case TexErrorKind::MismatchedEnd: return LangText("2623", "%s egy másik környezetet zár le");
    case TexErrorKind::UnknownEnvironment: return LangText("2624", "%s ismeretlen környezet");
    case TexErrorKind::BadDelimiter: return LangText("2625", "%s nem határolójel");
    case TexErrorKind::BadColumn: return LangText("2626", "%s nem oszlopa az array-nek (l, c vagy r)");
    case TexErrorKind::ExtraColumn: return LangText("2627", "több oszlop, mint amennyit az array megad");
    case TexErrorKind::Misplaced: return LangText("2628", "rossz helyen álló %s");
    case TexErrorKind::AmbiguousFraction: return LangText("2629", "kétértelmű %s: az egyiket tegye kapcsos zárójelbe");
    case TexErrorKind::MissingClose: return LangText("2630", "hiányzik a záró %s");
    case TexErrorKind::TooDeep: return LangText("2631", "%d szintnél mélyebb egymásba ágyazás");
    case TexErrorKind::TooManyAtoms: return LangText("2632", "több mint %d atom");
    case TexErrorKind::TooManyItems: return LangText("2633", "több mint %d képletelem");
    case TexErrorKind::TooLong: return LangText("2634", "%d karakternél hosszabb");
    }
    return {};
}

// Kinds whose text has %d need their limit here; the rest get 0, which is not seen because their
// texts have no such marker.
int LimitOf(TexErrorKind kind)
{
    switch (kind) {
    case TexErrorKind::TooDeep: return kTexMaxNesting;
    case TexErrorKind::TooManyAtoms: return kTexMaxAtoms;
    case TexErrorKind::TooManyItems: return kTexMaxItems;
    case TexErrorKind::TooLong: return kTexMaxLength;
    default: return 0;
    }
}

}  // namespace

QString TexErrorText(const TexError& error)
{
    QString text = KindText(error.kind);
    text.replace("%s", QString::fromStdString(error.construct));
    text.replace("%d", QString::number(LimitOf(error.kind)));
    // The text goes in by the last arg call, so a %1 typed by the user within the construct is not
    // taken for a place to fill.
    return QString("%1:%2: %3").arg(error.where.line).arg(error.where.column).arg(text);
}
