// Unit fmCadVendedores: sellers and brokers with their documents, address,
// contact, commissions and account, and — when the company asks for it — a
// password, stored as the MD5 of its upper-cased text as the seller prompt
// of the orders compares it.
#pragma once

#include <fmCadPessoa.h>
#include <System.h>

#include <functional>

class QGroupBox;
class TContas;
class TDBLookupComboBox;
class TDBMemo;
class TfmeEndereco;
class TVendedores;
class TztButton;
class TztDbValueCombobox;

class TfrmCadVendedores : public TfrmCadPessoa {
    Q_OBJECT
public:
    explicit TfrmCadVendedores(QWidget* Owner = nullptr);
    ~TfrmCadVendedores() override;

    // Opens the screen on a seller; "Acesso negado" without the query right
    // on VENDEDORES, once the screen exists.
    static void Exibir(const QVariant& Codigo);

    // The commission-invoice report dialog belongs to the commissions, not
    // built yet: the program sets it when they are. Unset, the action does
    // nothing.
    static std::function<void(const QString& CodigoFatura)>& FaturaComissoes();

    // "%.3d-%.4d%.2d/%s": seller, year, month and "A", or "B" for a
    // fortnightly seller after the 15th.
    static QString CodigoFatura(int Vendedor, const QString& Frequencia, TDateTime Hoje);

    TVendedores& Vendedores() const { return *FVendedores; }

    TSpeedButton* spdFindVendedor{};
    TDBEdit* edtApelido{};
    TztDbValueCombobox* cboTipoVendedor{};
    TztDbValueCombobox* cboTipoPessoa{};
    TDBEdit* edtCNPJ{};
    TDBEdit* edtCPF{};
    TDBEdit* edtRG{};
    TDBEdit* edtIE{};
    TfmeEndereco* fmeEndereco{};
    TDBEdit* edtFone{};
    TDBEdit* edtWhatsapp{};
    TDBEdit* edtContato{};
    TDBEdit* edtEmail{};
    TDBEdit* edtSite{};
    TDBEdit* edtInstagram{};
    TDBEdit* edtFacebook{};
    TDBEdit* edtTwitter{};
    TDBEdit* edtDataNasc{};
    TztDbValueCombobox* cboSexo{};
    TDBEdit* edtDataCadastro{};
    TztDbValueCombobox* cboInativo{};
    TDBMemo* memObservacoes{};
    TDBEdit* edtComissao{};
    TDBEdit* edtComissaoPrazo{};
    TztDbValueCombobox* cboFreqPgto{};
    TDBLookupComboBox* lkConta{};
    QGroupBox* grpSeguranca{};
    TztEdit* edtNovaSenha{};
    TztEdit* edtConfirmeSenha{};
    TztButton* btnSetPassword{};
    TAction* actImprimirFatura{};

    void btnSetPasswordClick();
    void actImprimirExecute();
    void actImprimirFaturaExecute();
    // The person kind's documents: CNPJ for Pessoa Jurídica, CPF and RG otherwise.
    void AplicarTipoPessoa();

protected:
    // The new-password dialog, the previous one checked against the stored
    // digest unless the user is a supervisor. Tests replace it.
    virtual bool SolicitarNovaSenha(bool ExigirSenhaAnterior, QString& NovaSenha);
    // The seller search (sellers and brokers); true with the chosen code. Tests replace it.
    virtual bool EscolherVendedor(int& Codigo);

    void FormCreate() override;
    void FormShow() override;
    // An account opened in another window meanwhile joins the list.
    void FormActivate() override;
    void Incluir() override;
    void Gravar() override;
    // The query right, unless a new record is being typed, before the code loads.
    void edtCodigoExit() override;
    void Cancelar() override;

private:
    void CriarComponentes();
    void MostrarSeguranca(bool Visivel);
    void ReabrirContas();
    // Posts the seller and commits, keeping the transaction open; an error
    // rolls back the same way and propagates.
    void AplicarVendedor();
    void Pesquisar();
    void PesquisarCEP();
    void edtCodigoExitVendedor();
    bool UsaSenha() const;
    TVendedores* FVendedores{};
    TContas* FContas{};
    TDataSource DSContas;
};
