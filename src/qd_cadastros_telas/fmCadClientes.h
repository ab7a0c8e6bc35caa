// Unit fmCadClientes: the customer registry — one customer of the types
// normal, agreement and cheque issuer at a time, with its identity, contacts,
// two addresses and the address list, payment and credit data, attachments,
// employer and commercial references, all written through one TClientesMD.
#pragma once

#include <dmConsulta.h>
#include <fmCadDataSet.h>
#include <Currency.h>
#include <uAppCore.h>

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

class QLabel;
class QTabWidget;
class TCidades;
class TClientesMD;
class TDataSet;
class TDBEdit;
class TDBLookupComboBox;
class TDBMemo;
class TfmeEndereco;
class TztDBGrid;
class TztDbValueCombobox;
class TztEdit;

class TfrmCadClientes : public TfrmCadDataSet {
    Q_OBJECT
public:
    explicit TfrmCadClientes(QWidget* Owner = nullptr);
    ~TfrmCadClientes() override;

    // Opens the screen on a customer (types N, C, Q); "Acesso negado" without
    // the query right on CLIENTES, once the screen exists.
    static void Exibir(const QVariant& Codigo);

    // What this screen opens of other screens and services: the JPEG preview
    // (size and compression percentages; false when cancelled), the
    // company-number look-up, the credit-approval wizard (the suggested limit
    // and the account group; false when cancelled), the account properties,
    // the record sheet and the customer situation. Servicos() starts with
    // ServicosPadrao(), the real ones; a test puts its own in. A slot left
    // empty keeps its button's plain behaviour, told in its comment below.
    struct TServicos {
        // Unset: the picture is stored at 100 % with compression 60 %.
        std::function<bool(const QString& Arquivo, int& Tamanho, int& Compressao)> PreverJpeg;
        // Unset: "Consulta de CNPJ indisponível". False: no answer (a refusal
        // was already shown). The bundle's keys: "situacao", "razao_social",
        // "fantasia", "cep", "endereco", "numero", "complemento", "bairro",
        // "cidade", "uf", "telefone".
        std::function<bool(const QString& CNPJ, IBundlePtr& Dados)> ConsultarCNPJ;
        // Unset: "Aprovação de crédito indisponível".
        std::function<bool(Currency& LimiteSugerido, QVariant& GrupoConta)> AprovarCredito;
        // Unset: "Este cliente ainda não tem conta".
        std::function<void(int ContaID)> PropriedadesConta;
        // Unset: printing does nothing.
        std::function<void(int Cliente)> ImprimirFicha;
        // Unset: nothing opens.
        std::function<void(int Cliente)> ConsultarSituacao;
    };
    static TServicos ServicosPadrao();
    static TServicos& Servicos();

    // Credit approval and the account's properties of customer Codigo, as
    // this screen and the card administrators' registry run them: the
    // rights, the messages under Titulo, the wizard and the dialog of
    // Servicos(); the account is created and linked in Sessao. A row in
    // edit is refused; TiposCadastro are the registration types the account
    // dialog finds the customer among ("N,C,Q", "A").
    static void AprovarCreditoDe(const QVariant& Codigo, bool EmEdicao, IConnectionSession* Sessao,
                                 const QString& Titulo);
    static void PropriedadesContaDe(const QVariant& Codigo, const QString& TiposCadastro, IConnectionSession* Sessao,
                                    const QString& Titulo);

    TClientesMD& Clientes() const { return *FClientes; }

    // Each raises (or answers a question "Não" with EAbort) to stop the save.
    void ValidarDados();
    void ValidarEnderecos();
    void ValidarListaEnderecos(bool Estrito);
    // The attachment of the file under Assunto; refused with its box.
    void InserirAnexo(const QString& Assunto, const QString& Arquivo);
    void CEPSelecionado(TfmeEndereco* Frame, const IBundlePtr& Dados);
    void CopiarEndereco();
    // The customer's code typed in the code edit.
    void AbrirCodigo();
    // The company data of the CNPJ from the company-number look-up.
    void CarregarDadosCNPJ();
    // The attachment's content in a private temporary file, opened by the
    // desktop's program for it; the file's path, empty when none is open.
    QString AbrirAnexo();
    // The chosen payment form written into the current row of the list.
    void PesquisarFormaPgto();
    // The names beside the seller, broker, group, agreement, carrier,
    // default payment form (only a selectable one), payment profile, bank and
    // consignment account codes; blank for a blank or unknown code.
    void ExibirNomesRelacionados();
    QString NomeRelacionado(const char* Campo) const;
    // Raises "Cidade não localizada", the focus back on the employer's city,
    // when it names no city of the table.
    void ValidarCidadeEmpregador();

    QLabel* lblCodigo{};
    TztEdit* edtCodigo{};
    TztDbValueCombobox* cboTipo{};
    TDBEdit* edtNome{};
    TDBEdit* edtApelido{};
    TDBEdit* edtCPF{};
    TDBEdit* edtCNPJ{};
    TztDbValueCombobox* cboIndIE{};
    TDBEdit* edtIE{};
    TDBEdit* edtRG{};
    QTabWidget* PageControl1{};
    TfmeEndereco* fmeEndereco1{};
    TfmeEndereco* fmeEndereco2{};
    TztDBGrid* grdEnderecos{};
    TztDBGrid* grdFormasPgto{};
    TztDBGrid* grdAnexos{};
    TztDBGrid* grdRefComerciais{};
    TDBLookupComboBox* lkEmpUF{};        // the employer's state
    TDBLookupComboBox* dlcbEmpCidade{};  // a city of that state
    TztEdit* edtAssunto{};
    TztEdit* edtAnexo{};
    TztDbValueCombobox* cboTipoCadastro{};
    TztDbValueCombobox* cboClasseABC{};
    TAction* actIncluirFormasAVista{};
    TAction* actExcluirFormaPgto{};
    TAction* actInserirAnexo{};
    TAction* actExcluirAnexo{};
    TAction* actAprovarCredito{};
    TAction* actCriarFornecedor{};
    TAction* actAbrirAnexo{};
    TAction* actSituacao{};
    TAction* actConta{};

protected:
    void FormCreate() override;
    void FormShow() override;
    void Incluir() override;
    void Gravar() override;
    void Excluir() override;
    void Cancelar() override;
    void AntesExcluir() override;
    // Creates the screen's business object.
    virtual void CriarBizObj();
    // Run after the customer is applied and before the commit.
    virtual void AposGravar() {}

private:
    void CriarComponentes();
    void CancelarLinhasDetalhe();
    void DSDadosDataChange(TField* Field);
    void PreencherPorCEP(const char* Sufixo);
    // A postal code accepted for its state, switched off, or declared right.
    bool CEPAceito(const QString& CEP, const QString& UF);
    void ValidarCEPLocal();
    void MostrarDocumento();
    void ExcluirAnexo();
    void AprovarCredito();
    void PropriedadesConta();
    void CriarFornecedor();
    void EscolherAnexo();
    // Customer (code editor), payment form or address postal code, by the focus.
    void Pesquisar();
    void PesquisarCliente();
    void PesquisarRelacionado(const char* Campo);
    void PesquisarCEPEndereco();
    // The first column of the first row of SQL with :codigo bound; empty when none.
    static QString PrimeiroValor(const QString& SQL, const QVariant& Codigo);
    // The customer in edit and the detail's current row (a new one in an empty list) too.
    void EditarLinhaDetalhe(TDataSet& Detalhe);
    // The cities of the current address row's state in the list's drop-down.
    void AtualizarCidadesLista();
    // The cities of the employer's state in its city look-up.
    void AtualizarCidadesEmpregador();
    TClientesMD* FClientes = nullptr;  // owned by the form
    TDataSource DSEnderecos;
    TDataSource DSFormasPgto;
    TDataSource DSAnexos;
    TDataSource DSRefComerciais;
    TDataSource DSEmpregador;
    TDataSource DSRotas;
    IConsultaPtr FRotas;
    // The names beside their code editors, by the column they name.
    QList<QPair<QString, QLabel*>> FNomes;
    QString FUFCidadesLista;
    IConsultaPtr FUFsEmpregador;
    std::unique_ptr<TCidades> FCidadesEmpregador;
    TDataSource DSUFsEmpregador;
    TDataSource DSCidadesEmpregador;
    QString FUFCidadesEmpregador;
};
