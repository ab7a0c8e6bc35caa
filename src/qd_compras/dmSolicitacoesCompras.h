// Unit dmSolicitacoesCompras: purchase requests, one product each. The object
// loads, checks and saves a request with its history notes, attachments and
// workflow events (nested datasets of the request row); its class operations
// move a request through its workflow by id, inside the caller's transaction,
// and never commit. The shared transaction only reads: writers pass the
// context of their session.
#pragma once

#include <DBClient.h>
#include <IBQuery.h>
#include <dmDataSetBizObj.h>

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

class TSolicitacoesCompras : public TDataSetBizObj {
    Q_OBJECT
public:
    // The request with its three detail levels (history, attachments, events).
    explicit TSolicitacoesCompras(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());
    // Only the request rows, bound to the caller's transaction: what the
    // quotation and purchase-order objects use.
    static std::unique_ptr<TSolicitacoesCompras> CreateNaTransacao(QObject* Owner, TDBContext Ctx);
    ~TSolicitacoesCompras() override;

    TDataSet& GetDataSet() override;  // cdsDados
    bool FindByKey(const QVariant& Key) override;
    bool FindByCodigo(const QVariant& Codigo);
    // Every request of the current company; both arguments are ignored.
    bool FindAll(const QString& Filtro, int Opcao) override;
    bool CheckExist(const QVariant& Key) override;
    // Posts a pending edit and writes it; a refused row raises its own error.
    void Post() override;

    // The nested sets of the open request (empty without detail levels).
    TClientDataSet& Hist();
    TClientDataSet& Anexos();
    TClientDataSet& Eventos();
    // The units the current product is sold in (all units of measure while a
    // new item without product is edited).
    TClientDataSet& ProdutosUnidades() { return cdsProdutosUnidades; }

    // ---- Accessors of the current row.
    int GetId();
    void SetId(int Valor);
    int GetCodigo();
    void SetCodigo(int Valor);
    QString GetDescricao();
    void SetDescricao(const QString& Valor);
    QString GetTipo();
    void SetTipo(const QString& Valor);
    void SetDhCriacao(TDateTime Valor);
    TDateTime GetDhNecessidade();
    void SetDhNecessidade(TDateTime Valor);
    TDateTime GetDhLimite();
    void SetDhLimite(TDateTime Valor);
    QString GetOrigem();
    void SetOrigem(const QString& Valor);
    QString GetStatus();
    void SetStatus(const QString& Valor);
    QString GetStatusAprov();
    void SetStatusAprov(const QString& Valor);
    QString GetObservacoes();
    void SetObservacoes(const QString& Valor);
    QString GetCodigoProduto();
    void SetCodigoProduto(const QString& Valor);
    QString GetReferenciaProduto();
    void SetReferenciaProduto(const QString& Valor);
    QString GetCodBarrasProduto();
    void SetCodBarrasProduto(const QString& Valor);
    QString GetDescricaoProduto();
    void SetDescricaoProduto(const QString& Valor);
    QString GetDetalhesProduto();
    void SetDetalhesProduto(const QString& Valor);
    int GetUsuarioId();
    void SetUsuarioId(int Valor);
    QString GetUnidadeProduto();
    void SetUnidadeProduto(const QString& Valor);
    double GetQtde();
    void SetQtde(double Valor);
    QString GetEmpresa();
    void SetEmpresa(const QString& Valor);
    QString GetNomeSolicitador();
    void SetNomeSolicitador(const QString& Valor);

    // The checks before a save, in order; the first fault raises.
    void Validar();
    void ValidarItem();

    // Appends an attachment row read from Arquivo (at most TamanhoMaximoAnexo
    // bytes) under the subject Descricao, and posts it (ValidarAnexo applies).
    static constexpr qint64 TamanhoMaximoAnexo = 2097152;
    void AnexarArquivo(const QString& Arquivo, const QString& Descricao);

    // ---- Labels of the letters (trimmed, upper-cased; unknown: empty).
    static QString DescricaoTipo(const QString& Tipo);
    static QString DescricaoOrigem(const QString& Origem);
    static QString DescricaoStatus(const QString& Status);
    static QString DescricaoStatusAprov(const QString& StatusAprov);

    // ---- Class operations: by id, in Ctx's transaction, never committing.
    static bool Existe(const QVariant& Key, TDBContext Ctx = TDBContext::Compartilhado());
    // The status letter, or "" when there is no such request.
    static QString GetStatusPorId(int SolicitacaoId, TDBContext Ctx = TDBContext::Compartilhado());
    // One history note; an empty Status keeps the request's own, UsuarioId -1
    // is the logged-on user.
    static void GravarHistorico(int SolicitacaoId, const QString& Observacoes, TDBContext Ctx, int UsuarioId = -1,
                                const QString& Status = QString());
    // One numbered event ("000001" to "000007") with the request's letters.
    static void RegistrarEvento(int SolicitacaoId, const QString& Tipo, TDBContext Ctx, const QString& Descricao);

    static void Aprovar(int SolicitacaoId, const QString& Motivo, TDBContext Ctx);
    static void Recusar(int SolicitacaoId, const QString& Motivo, TDBContext Ctx);
    static void Cancelar(int SolicitacaoId, const QString& Motivo, TDBContext Ctx);
    static void Estornar(int SolicitacaoId, const QString& Motivo, TDBContext Ctx);
    static void Finalizar(int SolicitacaoId, const QString& Motivo, TDBContext Ctx);
    // Finishing by the purchase order that serves the request: that order's
    // own link does not count against it.
    static void FinalizarPorPedido(int SolicitacaoId, int PedidoId, TDBContext Ctx, const QString& Motivo);
    static void GravarFinalizacao(int SolicitacaoId, const QString& Motivo, TDBContext Ctx);
    // Back in process (approved requests only).
    static void ColocarEmProcesso(int SolicitacaoId, const QString& Motivo, TDBContext Ctx);
    // Unchecked moves for the quotation: "P" or "A", a note only when a row changed.
    static void MarcarEmProcesso(int SolicitacaoId, const QString& Motivo, TDBContext Ctx);
    static void VoltarParaAberta(int SolicitacaoId, const QString& Motivo, TDBContext Ctx);
    static void AlterarDataNecessidade(int SolicitacaoId, TDBContext Ctx, TDateTime Valor);
    static void AlterarDataLimite(int SolicitacaoId, TDBContext Ctx, TDateTime Valor);

    static void ValidarAprovacao(int SolicitacaoId, TDBContext Ctx);
    static void ValidarRecusa(int SolicitacaoId, TDBContext Ctx);
    static void ValidarCancelamento(int SolicitacaoId, TDBContext Ctx);
    static void ValidarEstorno(int SolicitacaoId, TDBContext Ctx);
    static void ValidarEmProcesso(int SolicitacaoId, TDBContext Ctx);
    static void ValidarFinalizacao(int SolicitacaoId, TDBContext Ctx);
    static void ValidarFinalizacaoPorPedido(int SolicitacaoId, int PedidoId, TDBContext Ctx);

    // Every request linked to the purchase order is cancelled; a finished one stops it.
    static void CancelarPorPedidoCompra(int PedidoId, const QString& Motivo, TDBContext Ctx);
    // The company's open or in-process requests of the product on no order or on an open one
    // (a product code is the company's own: another company's requests of the same code are theirs).
    static bool ExisteSolicitacaoAbertaDoProduto(const QString& Empresa, const QString& CodigoProduto,
                                                 TDBContext Ctx = TDBContext::Compartilhado());
    static void CancelarSolicitacoesDoProduto(const QString& Empresa, const QString& CodigoProduto,
                                              const QString& Motivo, TDBContext Ctx);
    // A new open, approved request for the quantity an inbound note left
    // unserved (Qtde <= 0: the source's quantity); its id. Motivo is not stored.
    static int CriarCopiaPorNaoAtendimento(int SolicitacaoId, const QString& Motivo, TDBContext Ctx, double Qtde);

protected:
    struct TComDetalhes {
        bool Valor;
    };
    TSolicitacoesCompras(QObject* Owner, TDBContext Ctx, TComDetalhes Detalhes);

    // The module's components after the inherited ones, in lifetime order.
    TDataSource DSMD;
    TIBQuery qryHist;
    TIBQuery qryAnexos;
    TIBQuery qryEventos;
    TIBQuery qryProdutosUnidades;
    TDataSetProvider dspProdutosUnidades{qryProdutosUnidades};
    TClientDataSet cdsDados;
    TClientDataSet cdsProdutosUnidades;
    TClientDataSet cdsVazio;  // what the detail accessors give without detail levels

    void cdsDadosAfterOpen(TDataSet& DataSet);
    void cdsDadosNewRecord(TDataSet& DataSet);
    void cdsDadosBeforeDelete(TDataSet& DataSet);
    void cdsDadosBeforeCancel(TDataSet& DataSet);
    void cdsAnexosBeforePost(TDataSet& DataSet);
    void dspDadosBeforeUpdateRecord(QObject* Sender, TDataSet& SourceDS, TDeltaDataSet& DeltaDS, TUpdateKind UpdateKind,
                                    bool& Applied) override;
    void dspDadosBeforeApplyUpdates(QObject* Sender, QVariant& OwnerData) override;
    void dspDadosAfterApplyUpdates(QObject* Sender, QVariant& OwnerData) override;
    void dspDadosAfterUpdateRecord(TDataSet& SourceDS, TDeltaDataSet& DeltaDS, TUpdateKind UpdateKind);

private:
    void LigarDetalhes(TDataSet& DataSet);
    void LigarCampos(TDataSet& DataSet);
    void ReabrirUnidades();
    void CarregarDadosProduto(TField& Field);
    void ValidarAnexo(TDataSet& Anexo);
    bool AbrirPor(const QString& Campo, const QVariant& Valor);

    bool FComDetalhes;
    bool FCarregandoProduto = false;   // keeps the product fill from re-entering itself
    QStringList FHistorico;  // the note of the row being saved, one line per change
    TClientDataSet* cdsHist = nullptr;   // owned by cdsDados, bound to its nested fields
    TClientDataSet* cdsAnexos = nullptr;
    TClientDataSet* cdsEventos = nullptr;
};
