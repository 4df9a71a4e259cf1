#pragma once

// What an editing dialog's exec() gives, numbered as the original program's modal results: OK 1
// (Qt's QDialog::Accepted too), and Cancel 2 for the Cancel button, Escape and the close box alike,
// where Qt's QDialog::Rejected would be 0. A caller tells a confirmed dialog by kModalOk alone.
constexpr int kModalOk = 1;
constexpr int kModalCancel = 2;
