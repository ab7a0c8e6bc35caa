// Unit dmClientes: the customers of the company (table cliente), with the
// agreement holders, cheque issuers and card administrators kept in the same
// table. Rows are edited through cdsDados and written at once, in the
// object's transaction, with their record digest; the caller commits.
#pragma once

#include <DBClient.h>
#include <IBQuery.h>
#include <dmPessoas.h>

#include <QString>
#include <QVariant>

class TClientes : public TPessoas {
    Q_OBJECT
public:
    explicit TClientes(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());
    // For a reader of the rows found (the emission reads one customer): they
    // are read from the query itself, without the client dataset's copy, and
    // nothing is written through the object.
    struct TSoLeitura {};
    TClientes(QObject* Owner, TDBContext Ctx, TSoLeitura);
    ~TClientes() override;

    TDataSet& GetDataSet() override;  // cdsDados, or the query of a read-only object
    // Customers of the current company only; a Null key opens no row.
    bool FindByKey(const QVariant& Key) override;
    // Opcoes: bit 4 agreement customers only, bits 1 and 2 natural and legal
    // persons; -1 and 7 no filter. Ordem is the order list.
    bool FindAll(const QString& Ordem, int Opcoes) override;
    bool CheckExist(const QVariant& Key) override;  // any company
    QVariant GetCodigo() override;
    QString GetNome() override;
    void SetCodigo(const QVariant& Value) override;
    void SetNome(const QString& Value) override;
    void SetObservacoes(const QString& Value) override;
    QString GetObservacoes() override;
    void CarregarFoto(QPixmap& Picture) override;  // customers have no photo
    virtual void ValidarVendedor(TField& Field);
    virtual void ValidarCorretor(TField& Field);

    bool FindAdministradora(const QVariant& Key);
    bool FindByCPF(const QString& CPF);    // any company
    bool FindByCNPJ(const QString& CNPJ);  // any company
    bool FindByCNPJCPF(const QVariant& Key);
    bool FindByCNPJCPFTexto(const QString& Texto);
    // Tipos: letters among N, C, Q and A; blank means every registration type.
    bool FindByApelido(const QString& Apelido, const QString& Tipos);
    bool FindByCodigoTipos(int Codigo, const QString& Tipos);
    bool FindAdministradoraPorConta(const QString& CodigoConta);

    static bool ObterNome(int Codigo, QString& Nome);
    static bool ObterNomeConvenio(int Codigo, QString& Nome);
    static void ObterEmailNFe(int Codigo, QString& Email);
    static bool ExisteCNPJCPF(const QString& CNPJCPF);  // current company; digits compared

    // False when overdue titles pass the company's tolerated days, or when any
    // protest, lawyer, returned-cheque or slot count is not zero.
    bool VerificarSituacaoCredito(bool Emitente, int& DiasAtraso, int& EmAtraso, int& EmProtesto, int& EmAdvogado,
                                  int& Devolvidos, int& Slot1, int& Slot2, int& Slot3, int& Slot4, int& Slot5);
    void ValidarContaCredito(const QVariant& Conta);
    void ValidarCNPJ(TField& Field);
    // A supplier from the current customer, in the object's transaction,
    // committed retaining (rolled back retaining on any error). ESecurityError
    // without the right to include suppliers ("FORNECEDORES").
    void CriarFornecedor();
    void GetContaID(QVariant& ID);
    void CalcularHash(QString& Texto);

    QString GetTipoCadastro();
    void SetTipoCadastro(const QString& Value);
    QVariant GetVendedorID();
    int GetContaCreditoID();
    QString GetEmailNFe();
    void SetEmailNFe(const QString& Value);
    QString GetCRT();
    void SetCRT(const QString& Value);
    QString GetIndIE();
    void SetIndIE(const QString& Value);
    QString GetDocEstrangeiro();
    void SetDocEstrangeiro(const QString& Value);
    QString GetCelular();
    void SetCelular(const QString& Value);
    void SetNumero2(int Value);
    void SetDataNascimento(TDateTime Value);
    QVariant GetRotaID();
    QString GetWhatsapp();
    void SetWhatsapp(const QString& Value);
    QString GetFacebook();
    void SetFacebook(const QString& Value);
    QString GetInstagram();
    void SetInstagram(const QString& Value);
    QString GetTwitter();
    void SetTwitter(const QString& Value);
    bool GetNaoDestacRefProdNFe();
    void SetNaoDestacRefProdNFe(bool Value);

    // While on, the field validators and the before-post checks return at once.
    bool ValidacoesDesligadas = false;

protected:
    TClientDataSet cdsDados;
    TIBQuery IBQuery1;

    void ClientesCreate();
    void qryDadosAfterOpen(TDataSet& DataSet);
    void qryDadosUpdateRecord(TDataSet& DataSet, TUpdateKind UpdateKind, TIBUpdateAction& UpdateAction);
    void cdsDadosNewRecord(TDataSet& DataSet);
    void cdsDadosBeforePost(TDataSet& DataSet);
    void dspDadosBeforeUpdateRecord(QObject* Sender, TDataSet& SourceDS, TDeltaDataSet& DeltaDS, TUpdateKind UpdateKind,
                                    bool& Applied) override;
    void dspDadosAfterUpdateRecord(QObject* Sender, TDataSet& SourceDS, TDeltaDataSet& DeltaDS, TUpdateKind UpdateKind);
    void dspDadosGetTableName(QObject* Sender, TDataSet& DataSet, QString& TableName);
    void dspDadosUpdateData(QObject* Sender, TDeltaDataSet& DataSet);

private:
    bool FSoLeitura = false;
    IConsultaPtr NovaConsulta();
    void InserirAntes(TDeltaDataSet& DeltaDS);
    void ModificarAntes(TDeltaDataSet& DeltaDS);
    void RegistrarInclusao(TDeltaDataSet& DeltaDS);
    void ValidarTipoVendedor(TField& Field, bool Corretor);
};

// A card administrator (a cliente row of registration type A), looked up by code.
class TAdmCartoes : public TClientes {
    Q_OBJECT
public:
    using TClientes::TClientes;
};

// The process-wide customers, owned by the start-up module (Tdm1).
extern TClientes* Clientes;
