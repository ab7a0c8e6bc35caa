// Unit fmCustomEmiNotaFiscalSaiVenda: the sale note issued from a sale order
// (DAV) or a service order. The order is chosen by number, checked (settled
// at the cash register, not fully served, one order a note) and copied into
// the note with its seller and broker; the save then, in the note's own
// transaction, marks the order invoiced under its optimistic lock (the
// modify counter read at load time), adds the served quantities, links the
// order's titles, payments and cash movements to the note, writes the ST
// instalment, receivable and payable, and credits the commissions.
#pragma once

#include "fmCustomEmiNotaFiscalSai.h"

#include <Currency.h>

#include <QList>
#include <QString>
#include <QVariant>

#include <memory>

class TPedidos;
class TfrmLancarCheques;

class TfrmCustomEmiNotaFiscalSaiVenda : public TfrmCustomEmiNotaFiscalSai {
    Q_OBJECT
public:
    ~TfrmCustomEmiNotaFiscalSaiVenda() override;

    // The order loaded into the note (its modify counter as read then).
    TPedidos& PedidoCarregadoAtual() { return *FPedidos; }
    // The note's ST total: vr_icms_subst + vr_fcp_st.
    Currency TotalST();
    // The class commission of the lines: the sum of (G - G x npercdesc %)
    // x nperc_comiss_classe %, G the line's price x quantity cut to cents.
    Currency CalcularComissaoClasses();
    // The same over the lines of Itens, for the sale without an order too.
    static Currency CalcularComissaoClasses(TDataSet& Itens);
    // A commission of note NotaId credited to the seller's or broker's
    // account in the transaction of Ctx, the posting tied to the note (given
    // back should SEFAZ not authorise it); nothing below 0,01. Direito: the
    // option of the screen the sale is issued on.
    static void CreditarComissao(const TDBContext& Ctx, const QVariant& Codigo, const QString& Descricao,
                                 Currency Valor, TDateTime Data, int NotaId, const QString& Direito);

    TAction* actMudaVendedor{};

protected:
    explicit TfrmCustomEmiNotaFiscalSaiVenda(QWidget* Owner = nullptr);
    void AfterConstruction() override;

    // ---- the lower layers' operations this layer replaces -----------------------
    QString ObterSQLTiposNota() override;
    bool LocalizarPedido(int Numero, int TipoIndice, TPedidos& Pedidos) override;
    void PesquisarPedido() override;
    void PedidoAlterado(TField& Campo) override;
    // A sale keeps its order: the stock write-off and the conclusion need it.
    void DesvincularPedido() override {}
    void ValidarCabecalho() override;
    void ConcluirProcesso(int NotaId) override;
    // The customer's last purchase.
    void GravarRegistrosDisputados(int NotaId) override;
    void DoProcessoConcluido(int NotaId) override;
    bool PermiteServicos() override;

    // ---- the layer's own operations, in the order they are declared ---------------
    // Refuses an order whose lines are all served.
    virtual void ValidarSaldoPedido(int PedidoId);
    virtual void VincularTitulosPedido(int PedidoId, int NotaId);
    // The order's payments as the note's, the ST total riding on "07".
    virtual void CopiarPagamentosPedido(int NotaId);
    virtual void GerarTitulosICMSST(int NotaId);
    virtual void RegistrarComissoes(int NotaId);
    virtual void GerarComissoesItens(int NotaId);
    // Marks the loaded order invoiced under its lock and adds the served
    // quantities; EOperacaoInvalida when another station changed it.
    virtual void FaturarPedido();
    // Coluna ("lfaturado", "lfaturado_servicos") of the loaded order set
    // under the modify counter read at load time; EOperacaoInvalida when
    // another station changed the order.
    void MarcarPedidoFaturado(const QString& Coluna);
    virtual void CarregarVendedores(TPedidos& Pedidos);
    virtual void SelecionarPedido(int Numero);
    // Id into the header's PEDIDO_ID (which loads the order) under a status
    // window; a refused order leaves the header on the one it had.
    void AtribuirPedido(int Id, const QString& TextoStatus);
    // The quantity of an order line brought into the note: what is not served yet.
    virtual double ObterQuantidadeFaturar(double Qtde, double QuantAtendida);
    virtual void ValidarVendedor();
    // An order already in the note refuses a second one.
    virtual void VerificarCarregamentoPedido();

    void cdsDadosNovaNota() override;
    void CarregarPedidoVenda(int PedidoId);
    // Lines whose product's NCM has no IBPT row: asked before the load.
    void VerificarNCMItensPedido(int PedidoId);
    // A commission of note NotaId credited to the seller's or broker's account.
    void CreditarComissao(int NotaId, const QVariant& Codigo, const QString& Descricao, Currency Valor, TDateTime Data);
    bool PossuiTitulos();
    // "DAV"/"OS" and the other texts naming the order kind.
    bool EhOrdemServico() const;

    // An instalment of the note in notas_cheques (the ST one, a tender's).
    void InserirParcelaNota(int NotaId, int Dias, const QString& Documento, const QString& Desdobramento,
                            TDateTime Emissao, TDateTime Vencimento, Currency Valor);
    // The tender screens' services: an order chosen whatever its invoicing,
    // and the note's instalments taken from their instalment frame.
    void SelecionarPedidoLicitacao(int Numero);
    void GravarParcelasLicitacao(TClientDataSet& Titulos, int NotaId, TfrmLancarCheques& Parcelas);

    std::unique_ptr<TPedidos> FPedidos;
    int FModifyPedido = 0;

private:
    void SelecionarPedidoNumero(int Numero, bool Licitacao);
    void CriarComponentesVenda();
    QString TextoComissao(const char* Sigla, double Percentual, Currency Valor);
    // The commission rate of a seller or broker; Mensagem (with his code) when unknown.
    double PercentualComissao(const QVariant& Codigo, const char* Mensagem);
};
