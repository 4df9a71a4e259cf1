#include "editor/failure_reasons.h"

#include "formula/export_error.h"
#include "support/lang_texts.h"

#include <cerrno>

namespace {

struct Reason {
    int SystemError;
    const char* Key;
    const char* Text;
};

// A quota reached is the same to the user as a full disk; a file in place of a folder
// fails as EEXIST when the folder is created and as ENOTDIR when it is gone through.
constexpr Reason kSystemReasons[] = {
    {EACCES, "132", "Nincs jogosultsága a fájl vagy a mappa írásához."},
    {EPERM, "132", "Nincs jogosultsága a fájl vagy a mappa írásához."},
    {EROFS, "133", "A kötet csak olvasható."},
    {ENOSPC, "134", "Nincs elég szabad hely a lemezen."},
    {EDQUOT, "134", "Nincs elég szabad hely a lemezen."},
    {ENOTDIR, "135", "Az útvonal egy része fájl, nem mappa."},
    {EEXIST, "135", "Az útvonal egy része fájl, nem mappa."},
    {EISDIR, "136", "A megadott néven egy mappa áll."},
    {ENAMETOOLONG, "137", "A fájlnév túl hosszú."},
    {EFBIG, "138", "A fájl túl nagy."},
    {ELOOP, "139", "A fájlnév túl sok hivatkozáson át vezet."},
    {ENOMEM, "175", "Nincs elég memória."},
};

}  // namespace

QString FailureReason(const std::error_code& error)
{
    if (error == ExportError::FrameTooLarge)
        return LangText("131", "A határoló elem túl nagy: a kép oldala legfeljebb 16384 képpont lehet.");
    for (const Reason& reason : kSystemReasons) {
        if (error == std::error_condition(reason.SystemError, std::generic_category()))
            return LangText(reason.Key, reason.Text);
    }
    return LangText("130", "A fájl írása nem sikerült.");
}
