// Unit dmPedidosCompra: one purchase order (PEDIDOS.TIPO 'C') with its lines
// (a nested dataset of the order row), the purchase requests each line serves
// (ITEMSPEDIDO_SOLICITACOES, the rows of the current line's product shown) and
// its history. A save writes the order, its lines and links in the object's
// transaction with the numbering, history and audit lines; the caller commits.
// The class operations move an order through its statuses by id, inside the
// caller's transaction, and never commit.
#pragma once

#include <DBClient.h>
#include <IBQuery.h>
#include <dmDataSetBizObj.h>

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

class TField;
class TSolicitacoesCompras;
struct TSMTPData;

class QJsonObject;

// How an order is printed: Parametros holds its id under "id"; with GerarPdf
// it is written to ArquivoPdf (then opened when Visualizar), otherwise
// previewed (Visualizar) or printed at once. The purchasing screens give it
// (RegistrarTelasCompras); unset, printing and e-mail raise.
using TImprimirPedidoCompra =
    std::function<void(const QJsonObject& Parametros, bool Visualizar, const QString& ArquivoPdf, bool GerarPdf)>;
void DefinirImprimirPedidoCompra(TImprimirPedidoCompra Imprimir);

class TPedidosCompra : public TDataSetBizObj {
    Q_OBJECT
public:
    explicit TPedidosCompra(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());
    ~TPedidosCompra() override;

    TDataSet& GetDataSet() override;  // cdsDados
    // Null opens an empty order set, ready for an insert.
    bool FindByKey(const QVariant& Key) override;
    bool FindByNumero(const QVariant& Numero);
    // Every purchase order of the current company; both arguments are ignored.
    bool FindAll(const QString& Filtro, int Opcao) override;
    // Any order type.
    bool CheckExist(const QVariant& Key) override;

    // Posts pending edits of links, lines and order, then writes them all.
    void Post() override;

    // The lines; their aggregates "NValorBruto", "NSumDesc", "NSumIPI" and
    // "TotalPedido" (Currency, four places) and "QtdeItens" give the order's totals.
    TClientDataSet& Itens();
    // The links of the current line (filtered by its product).
    TClientDataSet& Solicitacoes() { return cdsSolicitacoes; }
    TClientDataSet& Hist() { return cdsHist; }
    // Active payment forms not withheld (flag 2), by code.
    TClientDataSet& FormasPgto() { return cdsFormasPgto; }

    // ---- Accessors of the current order.
    int GetId();
    int GetNumero();
    QString GetStatus();
    void SetStatus(const QString& Valor);
    void SetStatusAtend(const QString& Valor);
    QVariant GetFornecedor();
    void SetFornecedor(const QVariant& Valor);
    QVariant GetTransportador();
    QString GetTipoFrete();
    void SetFormaPgto(const QString& Valor);
    void SetDataEmissao(TDateTime Valor);
    void SetCotacaoId(const QVariant& Valor);
    void SetValorPedido(::Currency Valor);
    void SetValorBruto(::Currency Valor);

    // The highest line number in memory plus 1 (1 without lines).
    int ProximoItemId();
    // The same over the links' ids (memory only: a save draws the real one).
    int ProximoIdSolicitacao();
    static QString DescricaoTipoFrete(const QString& TipoFrete);
    static QString DescricaoStatus(const QString& Status);
    static QString DescricaoStatusAtend(const QString& StatusAtend);

    // While true, the field reactions stay silent (the quotation fills orders itself).
    bool IgnorarEventos = false;
    // With OnConfirmar set, approval and line posting check the minimum stock.
    bool VerificarEstoqueMinimo = false;
    std::function<bool(const QString& Mensagem)> OnConfirmar;
    // The screen's sending of the order by e-mail: the general account, the
    // subject, the PDF, the recipient and the HTML body. Unset, nothing is sent.
    std::function<void(const TSMTPData& Smtp, const QString& Assunto, const QString& Anexo,
                       const QString& Destinatario, const QString& CorpoHtml)>
        OnEnviarEmail;

    // The loaded order printed (previewed when the station says so).
    void Imprimir();
    // The loaded order as a PDF in a private temporary folder, with the body of
    // the purchase-order template, handed to OnEnviarEmail; the folder goes
    // once it returns.
    void EnviarPorEmail();

    // ---- Editing rules.
    // Fills the current line from the product (0 code, 1 reference, 2 barcode);
    // false when there is no such product.
    bool CarregarProduto(const QString& Codigo, int TipoCodigo);
    // The checks before a save; the first fault raises.
    void ValidarPedido();
    // Before an approval: lines present, no cancelled request, minimum stock.
    void ValidarAprovacao();
    bool ItemAbaixoEstoqueMinimo(const QString& Produto, QString& Descricao, double& Disponivel, double& Limite);
    void ConferirEstoqueMinimoItem(const QString& Produto);

    // Loaded order: status changes saved at once (EOperacaoInvalida when no row changed).
    void AtualizarStatus(const QString& Status);
    void AtualizarStatusAtend(const QString& Status);

    // ---- Class operations: by id, in Ctx's transaction, never committing.
    // One history line (by id, or by type and number); an empty Status keeps
    // the order's own, Usuario -1 is the logged-on user.
    static void RegistrarHistorico(bool PorId, const QString& Tipo, TDBContext Ctx, int Usuario, const QString& Status,
                                   const QString& Observacoes, int IdOuNumero);
    static void SolicitarAprovacao(int PedidoId, TDBContext Ctx);
    // After a committed approval request: every user whose own rights rows
    // grant access to "APROV_PED_COMP" gets the notification "NTF_CMP_001",
    // each written in a session of its own.
    static void NotificarSolicitacaoAprovacao(int PedidoId);
    // Approval, refusal and reversal lock the order's row and compare its
    // stored status with StatusCarregado, the one the station loaded (empty:
    // not compared): another station's change since then, committed or not,
    // raises EOperacaoInvalida "O pedido foi alterado por outra estação…".
    static void Aprovar(int PedidoId, int Usuario, TDBContext Ctx, const QString& StatusCarregado = QString());
    static void Recusar(int PedidoId, const QString& Motivo, TDBContext Ctx, int Usuario = -1,
                        const QString& StatusCarregado = QString());
    static void Estornar(int PedidoId, const QString& Motivo, TDBContext Ctx, int Usuario = -1,
                         const QString& StatusCarregado = QString());
    static void DesvincularSolicitacoes(int PedidoId, const QString& Motivo, TDBContext Ctx, int Usuario = -1);
    static void CancelarSolicitacoes(int PedidoId, const QString& Motivo, TDBContext Ctx, int Usuario = -1);
    // Settlement by inbound notes (the note's transaction).
    static void BaixarAtendidoTotalmente(int PedidoId, int Usuario, TDBContext Ctx);
    static void BaixarAtendidoParcialmente(int PedidoId, int Usuario, TDBContext Ctx);
    static void EstornarPorCancelamentoNF(int PedidoId, int Usuario, TDBContext Ctx);
    // The order's document as the report server renders it: the PDF's path.
    static void ObterPdfPedido(int PedidoId, QString& Arquivo);

    // What a partial settlement does with a new request for a missing quantity
    // when the company sends requests to the automatic quotation: product,
    // requester, notes, quantity, the settlement's context. Set by the layer
    // that owns the quotation; unset, nothing is added.
    static std::function<void(const QString& CodProduto, const QString& Solicitador, const QString& Observacao,
                              double Qtde, TDBContext Ctx)>
        IncluirNaCotacaoAutomatica;

protected:
    // The module's components after the inherited ones, in lifetime order.
    TDataSource DSMD;
    TIBQuery qryItens;
    TIBQuery qrySolicitacoes;
    TIBQuery qryHist;
    TIBQuery qryFormasPgto;
    TDataSetProvider dspSolicitacoes{qrySolicitacoes};
    TDataSetProvider dspHist{qryHist};
    TDataSetProvider dspFormasPgto{qryFormasPgto};
    TClientDataSet cdsDados;
    TClientDataSet cdsSolicitacoes;
    TClientDataSet cdsHist;
    TClientDataSet cdsFormasPgto;

    void dspDadosBeforeUpdateRecord(QObject* Sender, TDataSet& SourceDS, TDeltaDataSet& DeltaDS, TUpdateKind UpdateKind,
                                    bool& Applied) override;

private:
    void cdsDadosAfterOpen(TDataSet& DataSet);
    void cdsDadosNewRecord(TDataSet& DataSet);
    void cdsItensNewRecord(TDataSet& DataSet);
    void cdsSolicitacoesNewRecord(TDataSet& DataSet);
    // A request code typed on a link: refused unless the request is approved,
    // neither cancelled nor finished and of the line's product; accepted, it
    // fills the link's request columns.
    void ValidarCodigoSolicitacao(TField& Campo);
    void PreencherVinculo(TField& Campo);
    void dspDadosAfterUpdateRecord(TDataSet& SourceDS, TDeltaDataSet& DeltaDS, TUpdateKind UpdateKind);
    void dspSolicitacoesBeforeUpdateRecord(TDeltaDataSet& DeltaDS, TUpdateKind UpdateKind);
    void dspSolicitacoesAfterUpdateRecord(TDeltaDataSet& DeltaDS, TUpdateKind UpdateKind);
    void AbrirDetalhes();
    void CriarCamposCalculadosItens();
    void LigarItens();
    void LigarCampos();
    // DaEmpresa: of the current company only.
    bool AbrirPor(const QString& Campo, const QVariant& Valor, bool DaEmpresa = false);
    // The loaded order of a class operation (EValidationError when there is none).
    static std::unique_ptr<TPedidosCompra> Carregar(int PedidoId, TDBContext Ctx);

    TClientDataSet* cdsItens = nullptr;  // owned by cdsDados, bound to its nested field
    int FPedidoIdGravado = 0;            // the order's id while a save writes its links
    int FNumeroGravado = 0;
    QString FStatusGravado;
    bool FCarregandoProduto = false;  // the code columns' reactions stay out of each other's way
    bool FTratandoEntrega = false;
    bool FPreenchendoVinculo = false;  // the link's columns are written from its request    // the delivery date sets the days without the days setting it back
};
