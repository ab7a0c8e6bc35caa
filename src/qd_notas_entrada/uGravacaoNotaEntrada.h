// Unit uGravacaoNotaEntrada: the save of a note issued elsewhere, with no
// screen: the header, items, payments, titles, referenced documents, the
// electronic-document columns, the stock and the history, each by an explicit
// write in the caller's session, committed once at the end.
//
// TGravacaoNotaLancada holds the steps every recorded note shares and the
// order they run in; TGravacaoNotaEntrada is the inbound note's (supplier as
// participant, payables, stock entry with the cost update, purchase-order
// settlement, product data taken from the note). An entry screen fills in
// what its boxes hold and what its kind of note is, then calls Executar
// once: what differs from one kind to another is a member here (TVariante,
// GuardarXML, NumerarNaGravacao) or a subclass, never a step of the screen.
//
// The note is the caller's datasets (the header row, the items, the
// payments, the titles grid and the referenced documents as the screens
// keep them); what a screen reads from its boxes is a plain member here.
// Questions go to OnPergunta (nobody to ask: the box's default, No for a
// question); the steps' progress to OnEtapa.
#pragma once

#include <DBClient.h>
#include <dmConnection.h>
#include <uContaItemGen.h>
#include <uPergunta.h>

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

class TIBSQL;
class TItensNotaEntrada;
class TPedidosCompra;
class TProdutos;

class TGravacaoNotaLancada {
public:
    TGravacaoNotaLancada(IConnectionSession& Sessao, TClientDataSet& Dados, TClientDataSet& Itens,
                         TClientDataSet& Pgtos, TClientDataSet& Titulos, TClientDataSet& GerarContas,
                         TClientDataSet& NotasRef);
    virtual ~TGravacaoNotaLancada();

    // The note's number, series and model typed apart from the header row,
    // the history text, and the instalments kept apart from the titles grid
    // (compared with the accounting value before the save).
    QString Numero, Serie, Modelo, TextoHistorico;
    QList<TContaItemGen> Parcelas;
    // A paper note keeps no XML nor protocol: false skips that step.
    bool GuardarXML = true;
    // The option of the screen the note is recorded for, asked before
    // anything is written, whichever subclass's steps follow: the note's
    // titles are its money, and a batch or a second screen holds no more
    // right than that screen. Each direction sets its own default; none
    // named refuses the save rather than asking nothing.
    QString Direito;
    // The items' computation that offers, before the items are written, to
    // register an NCM they name and the table lacks (null: none offered, as
    // in a batch).
    TItensNotaEntrada* ItensNota = nullptr;
    TPergunta OnPergunta;
    std::function<void(const QString& Etapa)> OnEtapa;

    // The whole save in a batch: a transaction started when the session has
    // none, the steps, the commit; any failure rolls it all back and raises.
    // The new note's id.
    int Gravar();
    // The steps and the commit in the caller's transaction (the screens roll
    // back themselves). The new note's id.
    int Executar();

    // ---- the steps, in the order Executar runs them ----------------------------------------------------
    // Direito of the logged-on user, or ESecurityError; not a virtual step,
    // so no subclass's preparation passes it by.
    void ExigirDireito();
    virtual void PrepararGravacao();
    // The header insert of the note's direction and its parameters from the header row.
    virtual QString GetSQLInsertNota() = 0;
    virtual void PreencherParametrosNota(TIBSQL& Comando, TDataSet& Dados) = 0;
    int InserirNota(TDataSet& Dados);
    // Offers to register an NCM the items name and the table lacks (ItensNota).
    void VerificarNCMCadastrado(TDataSet& Itens);
    void GravarItens(TClientDataSet& Itens, int NotaId);
    virtual void GerarTitulos(TClientDataSet& Titulos, int NotaId) { (void)Titulos, (void)NotaId; }
    void GravarNotasRef(TClientDataSet& Referencias, int NotaId);
    // The XML and protocol number after a savepoint ("nf_salva"), unless GuardarXML is false.
    void GravarXMLProtocolo(int NotaId);
    virtual void DoBaixarEstoque(int NotaId) = 0;
    virtual void ConferirPedidoCompra(int NotaId) = 0;
    void RegistrarHistorico(int NotaId);

    // The instalments against the note total (No: the save stops silently).
    void ConferirTotalParcelas();

    IConnectionSession& Sessao() { return FSessao; }

protected:
    void Etapa(const QString& Texto);

    IConnectionSession& FSessao;
    TClientDataSet& cdsDados;
    TClientDataSet& cdsItens;
    TClientDataSet& cdsPgtos;
    TClientDataSet& cdsCPCR;
    TClientDataSet& cdsGerarContas;
    TClientDataSet& cdsNotasRef;
};

class TGravacaoNotaEntrada : public TGravacaoNotaLancada {
public:
    // The product business-object class the stock step creates.
    using TClasseProdutos = std::unique_ptr<TProdutos> (*)(TDBContext Ctx);
    template <class T>
    static std::unique_ptr<TProdutos> ClasseProdutos(TDBContext Ctx) {
        return std::make_unique<T>(nullptr, Ctx, false, 0);
    }

    TGravacaoNotaEntrada(IConnectionSession& Sessao, TClientDataSet& Dados, TClientDataSet& Itens,
                         TClientDataSet& Pgtos, TClientDataSet& Titulos, TClientDataSet& GerarContas,
                         TClientDataSet& NotasRef);
    ~TGravacaoNotaEntrada() override;

    // The kinds of inbound note whose stock step differs.
    enum class TVariante {
        // The items enter through the company's fiscal/physical stock strategy.
        Comum,
        // Goods not for resale (species "R", model "00"): the standard strategy.
        OutrasMercadorias,
        // Recorded without moving stock, but for customer profile 6, whose
        // items enter through the standard strategy.
        SimplesLancamento
    };
    TVariante Variante = TVariante::Comum;
    // The note has no number of its own (model 00 on paper): PrepararGravacao
    // takes the next of NumeroSemTalao in the save's transaction.
    bool NumerarNaGravacao = false;
    // The next number of model 00, series 1, six digits, taken in the
    // session's transaction (a rollback gives it back).
    static QString NumeroSemTalao(IConnectionSession& Sessao);

    // bloq_estoq_marc_prc as the company sets it (read when made): purchases
    // and inbound transfers enter blocked stock until their prices are marked.
    bool BloquearEstoqueMarcacaoPreco = false;
    // The purchase price follows the average cost, not the typed price.
    bool AtualizarPeloCustoMedio = true;
    // The order number whose lines each item serves (0: none) and the order
    // the note is measured against after the stock step (null or empty: none).
    int NumeroPedido = 0;
    TPedidosCompra* Pedido = nullptr;
    // The payables' bank, financial category and debit account.
    QVariant Banco, Categoria, ContaDebito;
    // Who the stock step's log names (the screen's class).
    QString Origem = QStringLiteral("TGravacaoNotaEntrada");
    // The order's differences shown (false: the settlement is refused); and
    // the credentials of someone holding Permissao asked for (false: not
    // authorised). Nobody to ask: both refuse.
    std::function<bool(const QJsonObject& Diferencas)> OnConferirDiferencasPedido;
    std::function<bool(const QString& Permissao, const QString& Mensagem, int& Autorizador, QString& Nome)>
        OnAutorizar;

    QString GetSQLInsertNota() override;
    // The header insert; ComRMA adds the note's rma_id (the RMA's warranty
    // return names its RMA on the note, any other entry leaves it null).
    static QString SqlInsertNota(bool ComRMA);
    void PreencherParametrosNota(TIBSQL& Comando, TDataSet& Dados) override;
    void PrepararGravacao() override;
    // The titles grid as payables of the supplier.
    void GerarTitulos(TClientDataSet& Titulos, int NotaId) override;
    // Every item into stock, the cost updated first for purchases and transfers.
    void DoBaixarEstoque(int NotaId) override;
    // The order settled (or the rule on notes without one), then the
    // products' FCI, barcode and NCM from the note.
    void ConferirPedidoCompra(int NotaId) override;

    TClasseProdutos GetClasseProdutos();
    // Adds Quantidade (base units) to the served quantity of every line of
    // order NumeroPedido with this product; nothing for order 0. A product
    // the order lacks asks whether to go on (No: EOperacaoInvalida
    // "Operação cancelada pelo usuário").
    void BaixaItemPed(int NumeroPedido, const QString& Produto, double Quantidade);
    void AtualizarFCIGTINProdutos();
    void AtualizarNCMProdutos();

protected:
    QString ATipo();
    // Each line of the note posted by Postar on the line itself, in the order
    // every save shares (TLoteEstoque, by product and Setor's sector).
    void PostarItens(const std::function<int()>& Setor, const std::function<void()>& Postar);
    // Customer profile 6 (the simple entry moves its stock).
    static bool Perfil6();

private:
    // The header waits for the price marking (bloq_estoq_marc_prc) unless
    // every item is for use and consumption or a fixed asset.
    void PrepararMarcacaoPrecos();
    void VisitarProdutosDosItens(const std::function<void(TProdutos& Produto, TDataSet& Item)>& Acao);
    void ConferirSemPedido();
    QJsonObject CompararPedido(int NotaId, bool& DiferencaQuantidade);
    void BaixarPedidoComparado(int NotaId);
    // Asks through OnPergunta; true on Yes.
    bool Sim(const QString& Texto, const QString& Titulo, int Flags);
};
