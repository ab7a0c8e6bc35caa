// Unit fmCadFornecedores: every outside party of table fornecedor —
// suppliers, manufacturers, representatives, carriers and sellers — with
// documents, address, contacts, the product groups it supplies and its
// representative. Only suppliers (kind F) go through the address and
// document checks; the others are saved with their names alone.
#pragma once

#include <fmCadPessoa.h>

class QLabel;
class QTabWidget;
class TBancos;
class TDBCheckBox;
class TDBLookupComboBox;
class TDBMemo;
class TfmeEndereco;
class TFornecedores;
class TztDBGrid;
class TztDbValueCombobox;

class TfrmCadFornecedores : public TfrmCadPessoa {
    Q_OBJECT
public:
    explicit TfrmCadFornecedores(QWidget* Owner = nullptr);
    ~TfrmCadFornecedores() override;

    // Opens the screen on a supplier; "Acesso negado" without the query
    // right on FORNECEDORES, once the screen exists.
    static void Exibir(const QVariant& Codigo);

    TFornecedores& Fornecedores() const { return *FFornecedores; }
    // The supplier shown before the last jump to a representative; -1 none.
    int FornecedorAnterior() const { return FAnterior; }

    QTabWidget* PageControl1{};
    TSpeedButton* spdFindForn{};
    TDBEdit* edtFantasia{};
    TztDbValueCombobox* cboTipoCadastro{};
    TztDbValueCombobox* cboTipoPessoa{};
    TDBEdit* edtCNPJ{};
    TDBEdit* edtCPF{};
    TDBEdit* edtRG{};
    TDBEdit* edtIE{};
    TztDbValueCombobox* cboIndIE{};
    TztDbValueCombobox* cboCRT{};
    TDBEdit* edtDocEstrangeiro{};
    TDBEdit* edtDataCadastro{};
    TztDbValueCombobox* cboInativo{};
    TfmeEndereco* fmeEndereco{};
    TDBEdit* edtEmail{};
    TDBEdit* edtSite{};
    TDBEdit* edtEmailNFe{};
    TDBEdit* edtContato{};
    TDBEdit* edtCargo{};
    TDBEdit* edtFone{};
    TDBEdit* edtFax{};
    TDBEdit* edtCelular{};
    TDBEdit* edtWhatsapp{};
    TztDBGrid* grdContatos{};
    TDBEdit* edtCodBanco{};
    TDBLookupComboBox* lkBanco{};
    TDBEdit* edtAgencia{};
    TDBEdit* edtConta{};
    TDBEdit* edtRepresentante{};
    TSpeedButton* spdFindRepresentante{};
    TSpeedButton* spdGotoRepresentante{};
    TSpeedButton* spdVoltar{};
    TDBEdit* edtNomeRepresentante{};
    TDBCheckBox* chkNaoDestacRef{};
    TDBMemo* memObservacoes{};
    TztDBGrid* grdClasses{};
    TDBEdit* edtDiasAtualizacao{};
    TDBEdit* edtPrazoEntrega{};
    TAction* actCriarCliente{};

    // Hooks run before saving; each raises (or answers a question "Não"
    // with EAbort) to stop the save.
    void ValidarDados() override;
    void ValidarEndereco() override;
    void actCriarClienteExecute();
    void spdGotoRepresentanteClick();
    void spdVoltarClick();
    void spdFindFornClick();
    void spdFindRepresentanteClick();
    // F3 in the supplied-groups grid: the group or subgroup search by the column.
    void PesquisarClasseGrade();
    // The foreign document for a party abroad (country not "1058"), the
    // Brazilian documents otherwise.
    void MostrarDocumentos();

protected:
    // The postal-code warning dialog; true when the user switched the
    // warning off for the code. Tests replace it.
    virtual bool ConfirmarCEP(const QString& CEP, const QString& UF);
    // The party search with the options text; true with the chosen code. Tests replace it.
    virtual bool EscolherFornecedor(const QString& Opcoes, int& Codigo);

    void FormCreate() override;
    void FormShow() override;
    // A bank registered in another window meanwhile joins the list.
    void FormActivate() override;
    void Gravar() override;
    // The query right, unless a new record is being typed, before the code loads.
    void edtCodigoExit() override;

private:
    void CriarComponentes();
    QWidget* CriarGeral();
    QWidget* CriarContato();
    QWidget* CriarOutros();
    // After the base's own reaction (the address from a changed CEP).
    void FornecedorDataChange(TField* Field);
    void Abrir(int Codigo);
    // Soft for manufacturers (a question), hard (a validation error) otherwise.
    void Recusar(bool Suave, const QString& Erro, const QString& Pergunta);
    TFornecedores* FFornecedores{};
    TFornecedores* FRepresentantes{};
    TBancos* FBancos{};
    TDataSource DSBancos;
    TDataSource DSContatos;
    TDataSource DSClasses;
    int FAnterior = -1;
};
