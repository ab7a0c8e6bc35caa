// Unit fmCadEmpresas: the registry of the companies the database serves:
// identity, tax numbers, address, contact, tax regime, SPED profile, logo and
// the economic activities (CNAE), exactly one of them the main one. Saving
// the company in use renews the process-wide copy at once.
#pragma once

#include <IBQuery.h>
#include <fmCadPessoa.h>
#include <uAppCore.h>

#include <memory>

class QLabel;
class QTabWidget;
class TDBCheckBox;
class TDBEdit;
class TDBLookupComboBox;
class TEmpresas;
class TRegioes;
class TztDBGrid;
class TztDbValueCombobox;

class TfrmCadEmpresas : public TfrmCadPessoa {
    Q_OBJECT
public:
    explicit TfrmCadEmpresas(QWidget* Owner = nullptr);
    ~TfrmCadEmpresas() override;

    QLabel* lblFantasia{};
    TDBEdit* edtFantasia{};
    TDBEdit* edtSigla{};
    TDBEdit* edtCNPJ{};
    TDBEdit* edtIE{};
    TDBEdit* edtIM{};
    QLabel* imgLogo{};
    TSpeedButton* spdOpenFile{};
    TSpeedButton* spdClearFoto{};
    QTabWidget* pgcDados{};
    QWidget* tsEndereco{};
    QWidget* tsContato{};
    QWidget* tsFiscal{};
    TDBEdit* edtCEP{};
    TSpeedButton* spdFindCEP{};
    TDBEdit* edtEndereco{};
    TDBEdit* edtNumero{};
    TDBEdit* edtBairro{};
    TDBLookupComboBox* lkUF{};
    TDBLookupComboBox* lkCidade{};
    TDBEdit* edtCodMunicipio{};
    TDBEdit* edtSite{};
    TDBEdit* edtEmail{};
    TDBEdit* edtFone{};
    TDBEdit* edtFax{};
    TDBEdit* edtNomeContato{};
    TDBEdit* edtEnderecoContato{};
    TDBEdit* edtNumeroContato{};
    TDBEdit* edtBairroContato{};
    TDBEdit* edtCidadeContato{};
    TDBEdit* edtUFContato{};
    TDBEdit* edtCEPContato{};
    TSpeedButton* spdFindCEPContato{};
    TDBEdit* edtFoneContato{};
    TztDbValueCombobox* cboCRT{};
    TztDbValueCombobox* cboPerfilSPED{};
    TDBEdit* edtCodReceitaSPED{};
    TDBCheckBox* chkEquiparadaIndustria{};
    TDBCheckBox* chkInclPrgConcessaoCred{};
    QLabel* lblCnae{};
    TztDBGrid* dbgCnae{};
    TDataSource DSCnae;
    TDataSource DSRegioes;
    TDataSource DSCidades;

    TEmpresas* Empresas() const { return FEmpresas; }

    void FormKeyDown(Word& Key, TShiftState Shift) override;

protected:
    void FormCreate() override;
    void FormShow() override;
    void Gravar() override;
    void ValidarDados() override;
    void ValidarEndereco() override;

    void edtCodigoExitEmpresa();
    void edtCNPJExit();
    void spdFindCEPClick(bool Contato);
    void spdOpenFileClick();
    void spdClearFotoClick();
    void actImprimirExecute();
    void DataChange(TField* Field);
    // The cities of the state in the record, reopened when the state changes.
    void cdsRegioesAfterScroll();
    void PesquisarCnae();
    void MostrarLogo();

    TIBQuery qryCidades;

private:
    void CriarComponentes();
    QWidget* CriarPaginaEndereco();
    QWidget* CriarPaginaContato();
    QWidget* CriarPaginaFiscal();
    void CriarGradeCnae(QWidget* Pai);
    // The activity rows: none at all passes; otherwise exactly one main
    // activity and a code of seven digits in every row.
    void ValidarAtividades();
    TEmpresas* FEmpresas = nullptr;  // owned by the form
    std::unique_ptr<TRegioes> FRegioes;
    int FCodUFCidades = -1;  // the state whose cities the list holds
};
