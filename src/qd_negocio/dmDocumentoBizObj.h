// Unit dmDocumentoBizObj: the business object of a document made of a header
// and its detail rows (lines, payments, instalments) nested in the header's
// packet. The header query qryDados feeds the client dataset cdsDados through
// the provider, each detail query takes the header's key through DSMD, and one
// apply writes the header and its details in the object's transaction; the
// caller commits or rolls back.
#pragma once

#include <DBClient.h>
#include <dmDataSetBizObj.h>

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <deque>
#include <vector>

class TDocumentoBizObj : public TDataSetBizObj {
    Q_OBJECT
public:
    ~TDocumentoBizObj() override;

    TDataSet& GetDataSet() override;  // cdsDados

protected:
    // Tabela: the header's table; Chaves: the columns that name its row;
    // SoLeitura: its joined or computed columns, read and never written.
    TDocumentoBizObj(QObject* Owner, TDBContext Ctx, const QString& Tabela, TUpdateMode Modo, const QStringList& Chaves,
                     const QStringList& SoLeitura = {});

    // A detail hung from the header: Sql takes the header's key as the
    // integer parameter Parametro; Nome is its field in the header's packet,
    // Tabela the table its rows are written to. Owned by the document.
    TIBQuery& AdicionarDetalhe(const QString& Nome, const QString& Tabela, const QString& Sql, const QString& Parametro,
                               const QStringList& Chaves, const QStringList& SoLeitura = {});

    // How a row the apply refused is shown (the apply then stops): Titulo,
    // and Prefixo before the server's message. "Erro" and none by default.
    void DefinirMensagemRecusa(const QString& Titulo, const QString& Prefixo = {});
    // Texto shown as a refused row is shown.
    void MostrarRecusa(const QString& Texto);

    // From the header's AfterOpen: LigarDetalhe for each detail whose nested
    // dataset is new, then the AfterOpen of each open one (the nested rows
    // open with their header, before their handlers could be hooked).
    void LigarDetalhes();
    virtual void LigarDetalhe(const QString& Nome, TClientDataSet& Detalhe) = 0;

    // A detail row's change is applied with its header: the header goes into
    // edit, unless the document is being deleted.
    void EditarCabecalho();

    // Opens the document whose integer column Coluna equals Key, with the
    // conditions Outras before it; a Key that is no number opens none.
    bool AbrirPorId(const QString& Coluna, const QVariant& Key, const QStringList& Outras = {},
                    const QVariantMap& Parametros = {});
    // Every document of the current company (Coluna: its company column).
    bool AbrirDaEmpresa(const QString& Coluna);
    // Whether Tabela has a row whose id is the integer Key.
    bool ExisteId(const QString& Tabela, const QVariant& Key);
    // The next value of a generator, in the object's transaction.
    int ProximoValorGerador(const QString& Gerador);

    // Every detail row first, so that the apply undoes their effects before
    // the header's, then the header; nothing on an empty document.
    void ExcluirComDetalhes();
    // Posts the pending edits of the details and of the header, runs
    // AntesDeAplicar unless the document is being deleted, then applies;
    // afterwards the document is no longer being deleted.
    int AplicarDocumento();
    virtual void AntesDeAplicar() {}

    // Each row the apply writes, after the base's handling: the header's, or
    // a detail's (Nome: its field in the packet).
    virtual void AplicarCabecalho(TDeltaDataSet& DeltaDS, TUpdateKind UpdateKind);
    virtual void AplicarDetalhe(const QString& Nome, TDeltaDataSet& DeltaDS, TUpdateKind UpdateKind);
    void dspDadosBeforeUpdateRecord(QObject* Sender, TDataSet& SourceDS, TDeltaDataSet& DeltaDS, TUpdateKind UpdateKind,
                                    bool& Applied) override;

    // In lifetime order: the details go before the source they hang from.
    TDataSource DSMD;

private:
    struct TDetalhe {
        QString Nome, Tabela;
        QStringList Chaves, SoLeitura;
        TIBQuery* Consulta = nullptr;
        TClientDataSet* Aninhado = nullptr;  // owned by cdsDados
    };
    std::deque<TIBQuery> FConsultas;
    std::vector<TDetalhe> FDetalhes;
    QString FTabela;
    QStringList FChaves, FSoLeitura;
    QString FTituloRecusa, FPrefixoRecusa;

protected:
    TClientDataSet cdsDados;
    bool FExcluindo = false;  // ExcluirComDetalhes running, or its apply
};
