// Unit fmLanContasPagar: the payable titles typed by hand, one title or a
// series of instalments of one document. Besides the entry base it names the
// supplier as the title's holder, creates the supplier's financial account
// on its first title and moves it by the value each save adds or removes,
// and keeps the priority, the originating note and the situation.
#pragma once

#include <fmLanTitulos.h>

#include <IBQuery.h>

class TztDbValueCombobox;

class TfrmLanContasPagar : public TfrmLanTitulos {
    Q_OBJECT
public:
    explicit TfrmLanContasPagar(QWidget* Owner = nullptr);
    ~TfrmLanContasPagar() override;

    // The supplier search (F3 in the supplier code): the chosen code goes to
    // the title, which enters editing when it is not.
    void spdFindFornClick();
    void FormKeyDown(Word& Key, TShiftState Shift) override;

    TSpeedButton* spdFindForn{};
    QLabel* lblPrioridade{};
    TztDbValueCombobox* ztDbValueCombobox1{};
    QLabel* lblSituacao{};
    TztDbValueCombobox* dvcbSituacao{};
    QLabel* lblNotas{};
    TDBLookupComboBox* dlcbNotas{};
    TIBQuery qry_Notas;
    TDataSource DSNotas;

protected:
    void AdicionarTituloNaLista() override;
    void AtualizarTituloNaLista() override;
    void GravarTitulo() override;
    bool ValidarTitulo() override;
    void FormCreate() override;
    void TitulosNewRecord(TDataSet& DataSet) override;
    void TitulosBeforePost(TDataSet& DataSet) override;
    void DSDadosDataChange(TField* Field) override;

private:
    void CriarComponentes();
    QString NomeFornecedor() const;
    // The supplier's bank, branch and account, as its registry holds them.
    void CopiarDadosBancarios();
};
