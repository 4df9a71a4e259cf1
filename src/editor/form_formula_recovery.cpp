// Recovery copies: the unsaved formula kept in the user's state folder while it is edited, and
// the copies of editors that ended without saving offered at the start.
#include "editor/form_formula_private.h"

#include "editor/messages.h"
#include "editor/recovery_dialog.h"
#include "editor/recovery_keeper.h"
#include "editor/status_panel.h"
#include "formula/formula_signs.h"
#include "support/lang_texts.h"

#include <QFileInfo>
#include <QLayout>

void TFormFormula::StartRecovery()
{
    auto* warning = new TStatusPanel(d_->panelFoot_);
    warning->setObjectName("PanelRecovery");
    warning->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    warning->hide();
    d_->panelFoot_->layout()->addWidget(warning);
    d_->recovery_ = std::make_unique<TRecoveryKeeper>(this, warning, [this] { return RecoveryContent(); });
}

// A host's formula is named by its link, never by the caption's stand-in name.
std::optional<TRecoveryContent> TFormFormula::RecoveryContent() const
{
    if (!d_->session_.IsModified())
        return std::nullopt;
    if (d_->session_.Embedded())
        return TRecoveryContent{d_->session_.CurrentSnapshot(), QString(), d_->start_.SharedId};
    const QString& name = d_->session_.FileName();
    const QString file = name.isEmpty() ? QString() : QFileInfo(name).absoluteFilePath();
    return TRecoveryContent{d_->session_.CurrentSnapshot(), file, 0};
}

// Not in embedded mode: a host waits for its editor, and no question may stand in the way.
void TFormFormula::OfferRecoveredCopies()
{
    if (d_->start_.Embedded)
        return;
    TRecoveryFindings found = FindOrphanedCopies(RecoveryFolder(), ProcessRunsAs);
    if (!found.SetAside.empty()) {
        QStringList names;
        for (const std::filesystem::path& path : found.SetAside)
            names << QString::fromStdString(path.string());
        const QString text =
            LangText("2708", "Ezek a helyreállítási másolatok nem olvashatók, ezért félretéve megmaradtak:|%s");
        ShowMessage(d_->dialogs_, MessageKind::Error, WithFileName(text, names.join("\r")));
    }
    if (found.Orphaned.empty())
        return;
    TRecoveryDialog dialog(this, std::move(found.Orphaned));
    if (dialog.exec() == QDialog::Accepted)
        OpenRecoveredCopy(dialog.Chosen());
}

// The copy becomes this editor's own before its formula is shown, so that no other editor
// takes it meanwhile; its formula opens as modified, under the file it belongs to.
void TFormFormula::OpenRecoveredCopy(const TFoundCopy& found)
{
    std::error_code error;
    if (!ClaimCopy(found.Path, OwnProcessStamp(), error)) {
        ShowMessage(d_->dialogs_, MessageKind::Error,
                    WithFileName(LangText("2709", "%s helyreállítási másolatát közben egy másik szerkesztő vette át."),
                                 RecoveredFormulaName(found.Copy.Head)));
        return;
    }
    const TRecoveryHead& head = found.Copy.Head;
    const QString file = head.HostLink == 0 ? QString::fromStdString(head.File) : QString();
    d_->session_.Replace(&found.Copy.Formula, file, false, TFormulaSession::TSavedState::Unsaved);
    d_->recovery_->Keep();
}
