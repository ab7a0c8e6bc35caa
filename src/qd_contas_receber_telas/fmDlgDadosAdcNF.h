// Unit fmDlgDadosAdcNF: the complementary remarks of a title (or of a note):
// a memo bound to AOBS_ADICIONAL of its data source. The note's transport
// data sit in a group the titles never show. Whatever is typed is saved by
// the caller's next OK.
#pragma once

#include <fmDlgOkCancelHelpApp.h>

class QGroupBox;
class QLabel;
class TDataSource;
class TDBMemo;
class TztEdit;

class TfrmDlgDadosAdcNF : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgDadosAdcNF(QWidget* Owner = nullptr);

    // The data source the memo edits; not owned.
    void SetDataSource(TDataSource* DataSource);

    QLabel* lblDadosAdicionais{};
    TDBMemo* memDadosAdicionais{};
    QGroupBox* grpDadosNota{};

private:
    void CriarComponentes();
};
