// Unit dmFornecedores: suppliers, manufacturers, representatives, carriers
// and sellers registered as firms (table fornecedor), each with its contacts
// and the product classes it supplies. Rows are edited through cdsDados and
// written at once in the object's transaction; the caller commits.
#pragma once

#include <DBClient.h>
#include <IBDatabase.h>
#include <IBQuery.h>
#include <dmPessoas.h>

#include <QString>
#include <QVariant>

class TFornecedores : public TPessoas {
    Q_OBJECT
public:
    explicit TFornecedores(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());
    ~TFornecedores() override;

    TDataSet& GetDataSet() override;  // cdsDados
    // Suppliers of the current company whose registration type is in
    // TiposCadastro; a Null key opens no row.
    bool FindByKey(const QVariant& Key) override;
    // Opcoes: registration types F=32, R=4, B=16, T=8 and person kinds F=1,
    // J=2; -1 and 63 no filter.
    bool FindAll(const QString& Ordem, int Opcoes) override;
    bool CheckExist(const QVariant& Key) override;  // any company
    QVariant GetCodigo() override;
    QString GetNome() override;
    void SetCodigo(const QVariant& Value) override;
    void SetNome(const QString& Value) override;
    void SetRazaoSocial(const QString& Value) override;
    QString GetRazaoSocial() override;
    void SetFantasia(const QString& Value) override;
    QString GetFantasia() override;
    virtual void SetRepresentanteID(const QVariant& Value);
    virtual QVariant GetRepresentanteID();
    virtual void SetTipoCadastro(const QString& Value);
    virtual QString GetTipoCadastro();

    bool FindByCNPJ(const QString& Key);
    bool FindByCNPJCPF(const QString& Key);

    static bool ObterNome(int Codigo, QString& Nome);
    static bool ObterRazaoSocial(const QVariant& Codigo, QString& Nome);
    static bool ObterNomeTransportador(int Codigo, QString& Nome);
    static bool ExisteTransportadorCNPJCPF(const QString& CNPJCPF);
    static bool ExisteCNPJCPF(const QString& CNPJCPF);  // current company
    static void ObterEmailNFe(int Codigo, QString& Email);
    static void ObterEmailNFePorCNPJCPF(const QString& CNPJCPF, QString& Email);

    // A customer from the supplier Codigo, in IBTransaction1, committed
    // retaining (rolled back retaining on any error). Nothing for an unknown code.
    void CriarCliente(int Codigo);
    void GetContaID(QVariant& ID);
    void ValidarRepresentante(TField& Field);
    QString GetEmailNFe();
    QString GetCRT();
    QString GetDocEstrangeiro();
    QString GetIndIE();
    QString GetWhatsapp();
    QString GetFacebook();
    QString GetInstagram();
    QString GetTwitter();
    bool GetNaoDestacRefProdNFe();
    void SetClienteID(int Value);

    // Bits F=1, R=2, B=4, T=8 of the types FindByKey accepts; 15 and -1: all.
    int TiposCadastro = 15;

    // The nested lists of the current supplier; they exist once a look-up has opened the object.
    TClientDataSet& Contatos() { return *cdsContatos; }
    TClientDataSet& Fornecimentos() { return *cdsFornecimentos; }

protected:
    // The module's components after the inherited ones, in lifetime order.
    TDataSource DSMD;
    TIBQuery qryContatos;
    TIBQuery qryFornecimentos;
    TClientDataSet cdsDados;
    TClientDataSet* cdsContatos = nullptr;       // owned by cdsDados, its field "qryContatos"
    TClientDataSet* cdsFornecimentos = nullptr;  // owned by cdsDados, its field "qryFornecimentos"
    TDataSource DSFornecimentos;
    TIBTransaction IBTransaction1;

    void DataModuleCreate();
    void qryDadosAfterOpen(TDataSet& DataSet);
    void qryContatosAfterOpen(TDataSet& DataSet);
    void qryFornecimentosAfterOpen(TDataSet& DataSet);
    void cdsDadosAfterOpen(TDataSet& DataSet);
    void cdsDadosNewRecord(TDataSet& DataSet);
    void cdsDadosBeforePost(TDataSet& DataSet);
    void cdsDadosBeforeDelete(TDataSet& DataSet);
    void cdsContatosAfterOpen(TDataSet& DataSet);
    void cdsContatosBeforeEdit(TDataSet& DataSet);
    void cdsContatosBeforeDelete(TDataSet& DataSet);
    void cdsContatosNewRecord(TDataSet& DataSet);
    void cdsFornecimentosAfterOpen(TDataSet& DataSet);
    void cdsFornecimentosBeforeEdit(TDataSet& DataSet);
    void cdsFornecimentosBeforeDelete(TDataSet& DataSet);
    void cdsFornecimentosNewRecord(TDataSet& DataSet);
    void DSFornecimentosDataChange(TField* Field);
    void dspDadosBeforeUpdateRecord(QObject* Sender, TDataSet& SourceDS, TDeltaDataSet& DeltaDS, TUpdateKind UpdateKind,
                                    bool& Applied) override;
    void dspDadosAfterUpdateRecord(QObject* Sender, TDataSet& SourceDS, TDeltaDataSet& DeltaDS, TUpdateKind UpdateKind);
    void dspDadosGetTableName(QObject* Sender, TDataSet& DataSet, QString& TableName);
    void dspDadosUpdateData(QObject* Sender, TDeltaDataSet& DataSet);

private:
    bool Abrir(const QStringList& Condicoes, const QVariantMap& Parametros);
    IConsultaPtr NovaConsulta();
    int ProximoCodigo(const char* Gerador);
    void InserirAntes(TDataSet& SourceDS, TDeltaDataSet& DeltaDS);
    void ModificarAntes(TDeltaDataSet& DeltaDS);
    void AtualizarCliente(TDeltaDataSet& DeltaDS);
    void RegistrarExclusao(TDeltaDataSet& DeltaDS);
    void NovoDetalhe(TDataSet& DataSet);
    void EditarFornecedor();
    void VerificarDescricao(TField& Codigo, const char* Repetida, const char* Sql, const char* NaoCadastrada,
                            const char* Descricao);
};

// The process-wide suppliers, owned by the start-up module (Tdm1).
extern TFornecedores* Fornecedores;
