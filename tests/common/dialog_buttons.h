#pragma once

#include "dialogs/button_panel.h"

#include <QPushButton>
#include <QTest>

// Clicks the OK or the Cancel picture button of an editing dialog.
template <class Dialog>
void Confirm(Dialog& dialog)
{
    QTest::mouseClick(dialog.Controls().Panel1->OkButton(), Qt::LeftButton);
}

template <class Dialog>
void Cancel(Dialog& dialog)
{
    QTest::mouseClick(dialog.Controls().Panel1->CancelButton(), Qt::LeftButton);
}
