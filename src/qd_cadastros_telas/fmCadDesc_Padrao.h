// Unit fmCadDesc_Padrao: the registry of the ready-made texts users pick
// instead of typing, by category; edits the table directly and lists the
// texts of every company.
#pragma once

#include <fmCadDataSet.h>

class QLabel;
class TDBEdit;
class TztDBGrid;
class TztDbValueCombobox;

class TfrmCadDesc_Padrao : public TfrmCadDataSet {
    Q_OBJECT
public:
    explicit TfrmCadDesc_Padrao(QWidget* Owner = nullptr);
    ~TfrmCadDesc_Padrao() override;

    TztDBGrid* grdDados{};
    QLabel* lblCategoria{};
    TztDbValueCombobox* cboCategoria{};
    QLabel* lblCodigo{};
    TDBEdit* edtCodigo{};
    QLabel* lblDescricao{};
    TDBEdit* edtDescricao{};

    TIBTable& Tabela() { return tblDados; }

protected:
    void FormCreate() override;
    void actDataSetPostExecute();
    void actDataSetInsertExecute();
    void actDataSetDeleteExecute();
    void edtDescricaoChange();
    void edtDescricaoExit();
    void tblDadosNewRecord();
    void tblDadosBeforePost();
    void tblDadosAfterScroll();
    void tblDadosAfterOpen();

private:
    void CriarComponentes();
};
