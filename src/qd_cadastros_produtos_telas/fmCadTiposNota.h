// Unit fmCadTiposNota: the registry of the invoice types: the kind of
// operation (fixed once the type exists), what posting a note updates, the
// CFOPs the type takes, the taxes of a sales return's NF-e and the
// tax-reform parameters. The screen edits its own client dataset in its own
// transaction; TCadastroTiposNota reads and writes it (a change of an
// existing type leaves audit lines).
#pragma once

#include <DBClient.h>
#include <fmCad2Flds.h>
#include <uAppCore.h>
#include <uCadastroTiposNota.h>

#include <memory>

class QTabWidget;
class TDBCheckBox;
class TDBEdit;
class TTiposNota;
class TztDBGrid;
class TztDbValueCombobox;

class TfrmCadTiposNota : public TfrmCad2Flds {
    Q_OBJECT
public:
    explicit TfrmCadTiposNota(QWidget* Owner = nullptr);
    ~TfrmCadTiposNota() override;

    QTabWidget* pgcDados{};
    QWidget* tsGeral{};
    QWidget* tsReforma{};
    TztDbValueCombobox* cboTipo{};
    TDBCheckBox* chkAtlzPrecoCompra{};
    TDBCheckBox* chkAtlzFrete{};
    TDBCheckBox* chkAtlzICMS{};
    TDBCheckBox* chkAtlzIPI{};
    TDBCheckBox* chkImprimeObs{};
    TDBCheckBox* chkExcluirIcmsPisCofins{};
    TztDbValueCombobox* cboObsNFeExcluirIcmsPisCofins{};
    TztDbValueCombobox* cboCSTPis{};
    TztDbValueCombobox* cboCSTCofins{};
    TztDbValueCombobox* cboCSTIPI{};
    TDBEdit* edtSerieNFe{};
    TDBCheckBox* chkEmitirDevProprioNome{};
    TztDBGrid* dbgCFOP{};
    TztDbValueCombobox* cboCSTIbsCbs{};
    TDBEdit* edtCodigoClassTribIbsCbs{};
    TSpeedButton* spdFindClassTribIbsCbs{};
    TDBEdit* edtDescrClassTribIbsCbs{};
    TDBEdit* edtDescModOperacao{};
    TDBCheckBox* chkAtualizar{};

    // The screen's data, in lifetime order: the rules' queries and provider,
    // the client dataset and its nested CFOP rows.
    std::unique_ptr<TCadastroTiposNota> FCadastro;
    TClientDataSet cdsDados;
    TClientDataSet* cdsCFOP = nullptr;  // owned by cdsDados, its field "qryCFOP"
    TDataSource dsCFOP;

    void FormKeyDown(Word& Key, TShiftState Shift) override;
    // The CFOP grid gets every key it is typed: Enter stays in the grid.
    void FormKeyPress(QChar& Key) override;
    // The "NF" default descriptions of the current company, in query order.
    void CarregarObservacoes();
    // The CFOP row's code from the CFOP search.
    void PesquisarCFOP();

protected:
    void FormCreate() override;
    void Gravar() override;
    void Pesquisar() override;
    void edtCodigoExit() override;
    // The code field is closed while a type is being typed.
    void DSDadosStateChange() override;

    // Every CFOP that does not fit the type's kind is asked about.
    void ConferirCFOPs();
    void spdFindClassTribIbsCbsClick();
    void DSDadosDataChange(TField* Field);
    void dsCFOPDataChange(TField* Field);
    void cdsDadosAfterOpen();
    void cdsDadosNewRecord();
    void cdsDadosBeforePost();
    void cdsDadosATIPOValidate();
    void cdsCFOPCFOPValidate(TField& Field);

private:
    void CriarComponentes();
    QWidget* CriarPaginaGeral();
    QWidget* CriarPaginaReforma();
    // Code and description of the query's rows as the choice's items.
    void CarregarLista(TztDbValueCombobox& Lista, const QString& SQL);
    std::unique_ptr<TTiposNota> FTiposNota;
};
