// Unit uDevolucaoVenda: a customer brings back goods of an earlier sale. The
// sale document is found (CF-e, NFC-e, NF-e or the order it was billed
// from), its lines become return lines carrying their share of the sale's
// discount and freight, and the return is saved in one transaction: the
// return and its lines, the quantity returned on the sale's lines, the stock
// entry, the commissions given back, the sale's delivery cancelled, the
// purchase requests of the products cancelled, the store credit, the rows of
// the return's NF-e and the RMA's next step. The NF-e goes to
// SEFAZ only after the commit; a refusal there leaves the return saved with
// its note pending.
#pragma once

#include <Currency.h>
#include <Dinheiro.h>
#include <SysUtils.h>
#include <dmConnection.h>
#include <uAppCoreExcecoes.h>

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>
#include <utility>

// Romaneio: the company's packing slip (model "00"), found by number, series
// and the cash desk that issued it.
enum class TModeloDocVenda { CFe, NFCe, NFe, Pedido, Romaneio };

// How the operator names the sale: by its access key, or by its number (and,
// for the fiscal documents, its series).
struct TFiltroDocVenda {
    TModeloDocVenda Modelo = TModeloDocVenda::NFCe;
    QString Chave;  // not empty: the key alone finds the document
    int Numero = 0;
    QString Serie;
    int Caixa = 0;  // the packing slip's cash desk
    // The operator chose the key field: the key is required, the number
    // ignored. Left false, a key given still names the document.
    bool PorChave = false;
    // Whether the document is looked up by its key (never a packing slip's).
    bool BuscaPorChave() const { return (PorChave || !Chave.isEmpty()) && Modelo != TModeloDocVenda::Romaneio; }
};

// The taxes of a sale line the return's note carries back: the ICMS and
// PIS/COFINS bases and values (money) with their rates.
struct TTributosLinha {
    QString CstPis, CstCofins;
    double PercPis = 0, PercCofins = 0;
    Currency BaseIcms, Icms, BasePis, Pis, BaseCofins, Cofins;
};

// One line of the sale as loaded, with what earlier returns took of it.
struct TItemDocVenda {
    int Id = 0, NotaId = 0, ItemId = 0;
    QString Produto, Descricao, Unidade, Status, Cfop, Cst, Ncm;
    QString Referencia, CodBarras;  // the product's, for the item filter
    double QtdeVendida = 0, QtdeDevolvida = 0;
    double PercIcms = 0;
    Currency Preco, Bruto, Desconto, Frete;
    // Summed over the earlier returns of this line.
    Currency BrutoDevolvido, DescontoDevolvido, FreteDevolvido;
    Currency ComissaoVend, ComissaoCorr;
    // The line's taxes, and the part of them the notes of earlier returns
    // carried back (their rates unused).
    TTributosLinha Tributos, TributosDevolvidos;
    double Disponivel() const { return QtdeVendida - QtdeDevolvida; }
};

// One payment of the sale, as the screen lists it.
struct TPagamentoDocVenda {
    QString Forma, Descricao, Nsu, Autorizacao, Pos, SerialPos;
    Currency Valor;
    bool Ressarcivel = false;
};

struct TDocVenda {
    int NotaId = 0;
    QString Modelo, Documento, Serie, Chave, Status;
    TDateTime DVenda;
    int ClienteId = 0;
    QString CpfCnpj;  // digits; empty when the sale named nobody
    QString TipoPed;  // "PV", "DAV", "OS" when billed from an order
    int NumPed = 0;
    // Who sold it: the seller and the broker with their names (code 0 for
    // none).
    int Vendedor = 0, Corretor = 0;
    QString NomeVendedor, NomeCorretor;
    Currency Valor;
    // The payments, split by whether their form may be refunded in money.
    Currency PagRessarcivel, PagNaoRessarcivel;
    QList<TPagamentoDocVenda> Pagamentos;
    // The sale's delivery came back ("D"): the return must take the whole
    // sale, once every title of it is cancelled.
    bool EntregaDevolvida = false;
    QList<TItemDocVenda> Itens;
};

// A line of the return: Qtde units of a sale line and their values.
struct TLinhaDevolucao {
    int NotaId = 0, NotaItemId = 0;
    // The sale as the operator knows it: model, number and series.
    QString Documento;
    QString Produto, Descricao, Unidade, Cfop, Cst, Ncm;
    double PercIcms = 0;
    double Qtde = 0;
    double QtdeVendida = 0, QtdeDevolvida = 0;  // as loaded
    Currency Preco, Bruto, Desconto, Frete;
    Currency Total;  // Bruto - Desconto + Frete
    Currency Ressarcivel, NaoRessarcivel;
    // The payments of the line's sale, by whether they may be refunded: what
    // the credit of its lines is split by.
    Currency PagRessarcivel, PagNaoRessarcivel;
    Currency ComissaoVend, ComissaoCorr;
    TTributosLinha Tributos;  // the sale line's, in proportion to Qtde
    // The sale as the grid shows it beside the line: its seller and broker,
    // its date and key.
    int Vendedor = 0, Corretor = 0;
    QString NomeVendedor, NomeCorretor;
    TDateTime DataVenda;
    QString Chave;
    QString Observacoes;  // the operator's word on this line
};

// The reason's four CFOPs, by direction (in or out of the company's state)
// and by tax (taxed or under tax substitution).
struct TCfopsMotivo {
    QString DentroTrib, DentroSubst, ForaTrib, ForaSubst;
    // A line is under tax substitution when the last two digits of its ICMS
    // situation are in ListaSubst ("60,70").
    static bool Substituicao(const QString& Cst, const QString& ListaSubst);
    // The CFOP of a line of situation Cst.
    QString DaLinha(bool Interestadual, const QString& Cst, const QString& ListaSubst) const;
};

// The reason's settings the save follows.
struct TMotivoDevolucaoVenda {
    int Id = 0;
    QString Codigo, Descricao;
    int SetorId = 0;
    bool GeraCredito = false, EmiteNFe = false, ExigeRMA = false;
    bool EstornaComissao = false, CancelaSolicitCompra = false;
    // The reason's note type issues the return NF-e in the company's own
    // name (its registry's default when unset).
    bool ProprioNome = true;
    TCfopsMotivo Cfops;
    // Its note type and stock sector, named as the screen's hint shows them.
    int TipoNotaId = 0;
    QString DescricaoTipoNota, NomeSetor;
};

struct TDevolucaoVenda {
    QString Empresa;
    int ClienteId = 0;
    QString CpfCnpj;
    int MotivoId = 0;
    QVariant RmaId;
    QString Observacoes;
    int UsuarioId = -1;  // -1: the logged-on user
    // The operator's choice of the return NF-e's recipient: true the
    // company itself, false the customer; unset, the reason's note type's.
    std::optional<bool> ProprioNome;
    // Whether the return issues its NF-e, as the administrator chose it for
    // this return; unset, as the reason says.
    std::optional<bool> EmiteNFe;
    QList<TLinhaDevolucao> Itens;
};

// A refusal while saving; the message names the step that failed.
class EGravacaoDevolucao : public uAppCore::EValidationError {
public:
    EGravacaoDevolucao(const QString& Etapa, const QString& Mensagem);
    QString Etapa() const { return FEtapa; }

private:
    QString FEtapa;
};

namespace uDevolucaoVenda {

// The company issues packing slips (its setting permite_emissao_romaneio).
bool PermiteRomaneio(TDBContext Ctx, const QString& Empresa);

// The refusals that need no query: a key of other than 44 characters, a
// number of 0, a series left blank.
void ConferirFiltro(const TFiltroDocVenda& Filtro);

// The company's outbound document Filtro names, with its lines and payments.
// A CF-e's lines take the receipt's subtotal discount from its XML.
// Refused: none found, a cancelled document, a document that named another
// CPF/CNPJ than CpfCnpj (one naming nobody is taken for anyone), a sale whose
// delivery is still open or on its way (naming its cash desk).
TDocVenda PesquisarDocumento(TDBContext Ctx, const QString& Empresa, const TFiltroDocVenda& Filtro,
                             const QString& CpfCnpj);

// Qtde units of Item as a return line. The discount and freight are the
// line's in proportion to the quantity (ABNT); the quantity that ends the
// line takes what the earlier returns left, so the returns of a whole line
// add up to it exactly. The credit splits the total in the proportion of the
// document's refundable payments: the refundable part truncated, the other
// taking the rest, so the two add up to the line. The taxes follow the
// quantity as the discount does, so the notes of a line's returns carry back
// exactly its taxes.
TLinhaDevolucao CalcularLinha(const TItemDocVenda& Item, double Qtde, const TDocVenda& Doc,
                              TRegraDinheiro Regra = TRegraDinheiro::ABNT);
// The sale document as the operator knows it: model, number and series
// ("NF-e 789/1").
QString DescricaoDocumento(const TDocVenda& Doc);

// The credit of the lines of each sale split as one: the refundable part of
// their sum truncated once, each line's truncated and the sale's last line
// taking what is left of it; every line's other part is the rest of its
// value. So neither a line nor the return loses a centavo of credit.
void RepartirCredito(QList<TLinhaDevolucao>& Itens);

// The ICMS situations taken as tax substitution: by the first validation
// pass, and by the second and the return's note, which agree on each line's
// CFOP. A "x10" line thus needs both of its direction's CFOPs valid.
inline const QString ListaSubstValidacao = QStringLiteral("10,60,70");
inline const QString ListaSubstNota = QStringLiteral("60,70");

// A return is interstate when the customer has a state and it is not the
// company's; a customer without one is taken as within it.
bool Interestadual(const QString& UfCliente, const QString& UfEmpresa);

// How the company rounds a return line's values: truncated when its
// setting metodo_arred is "T", else to the nearest centavo, half to even.
TRegraDinheiro RegraArredondamento(TDBContext Ctx, const QString& Empresa);

// The reason, of the company; ERecNotFoundError when it is not.
TMotivoDevolucaoVenda CarregarMotivo(TDBContext Ctx, const QString& Empresa, int MotivoId);

// The reasons of the company, by code.
QList<TMotivoDevolucaoVenda> Motivos(TDBContext Ctx, const QString& Empresa);
// The confirmations a reason asks when it is chosen, in order: what it will
// not do for this return (credit, commission reversal, purchase requests).
QStringList AvisosDoMotivo(const TMotivoDevolucaoVenda& Motivo);
// The reason's settings as the hint of its description lists them (lines
// joined by CR LF).
QString DicaDoMotivo(const TMotivoDevolucaoVenda& Motivo);
// The reason of Motivos whose code is Codigo (leading zeros aside); null
// for none.
const TMotivoDevolucaoVenda* MotivoDoCodigo(const QList<TMotivoDevolucaoVenda>& Motivos, const QString& Codigo);

// The active customer with the digits of CpfCnpj (punctuation ignored): its
// code and name; code 0 when none.
// The customer's phone, as the return's customer strip shows it.
QString FoneCliente(TDBContext Ctx, int ClienteId);
std::pair<int, QString> ClientePorCpfCnpj(TDBContext Ctx, const QString& CpfCnpj);

// The RMA a return names, as the return takes it over.
struct TRmaDevolucao {
    int Id = 0;
    QString Produto;
    int NotaVendaId = 0;  // 0: the RMA names no sale
    QString ChaveVenda;
    // The sale's document kind, from the model in its key ("59", "65",
    // "55"); CF-e for any other.
    TModeloDocVenda Modelo() const;
};

// The company's RMA numbered Numero for a return of customer ClienteId under
// reason MotivoId. Refused, in this order: no such RMA, no customer, no
// reason, a reason that gives credit for an RMA sent for repair, another
// customer's RMA, an RMA not awaiting the goods (status "1").
TRmaDevolucao ConferirRMA(TDBContext Ctx, const QString& Empresa, qint64 Numero, int ClienteId, int MotivoId);

// Before saving, in the order the operator corrects them (EValidationError):
// the CPF/CNPJ, a customer found for it, the reason, at least one line, the
// RMA the reason asks for; then each line: its quantity against what the
// sale has left (one sale line on several return lines counted together),
// above zero, and with an RMA the RMA's product (ProdutoRma); last an RMA
// on a reason that issues no note, or with more than one line.
void Validar(const TDevolucaoVenda& Dev, const TMotivoDevolucaoVenda& Motivo, const QString& ProdutoRma);

// The product of the company's RMA RmaId; empty for a null id.
QString ProdutoDoRMA(TDBContext Ctx, const QString& Empresa, const QVariant& RmaId);

}  // namespace uDevolucaoVenda

struct TResultadoDevolucao {
    int Id = 0, Numero = 0;
    int NotaId = 0;            // the return's NF-e row, 0 when the reason issues none
    bool NFePendente = false;  // the note is stored but SEFAZ has not authorised it
    QString MotivoPendencia;
    // The note was authorised but the return's status could not be set: the
    // return stays open ("A") with its note, and the operator is told.
    QString Aviso;
};

class TGravacaoDevolucaoVenda {
public:
    // Saves in Sessao's transaction, started here ("read_committed",
    // "no_rec_version", "wait": a station saving the same sale line waits
    // for the other's commit and then sees its quantity); null: a new
    // session of the connection.
    explicit TGravacaoDevolucaoVenda(IConnectionSessionPtr Sessao = nullptr);

    // Called as each step starts, with its name (Etapas()); what it raises
    // fails that step.
    std::function<void(const QString& Etapa)> AoIniciarEtapa;
    // Sends the stored note to SEFAZ after the commit; unset: no send, the
    // note stays pending.
    std::function<void(int NotaId)> EnviarNFe;

    // Validates, writes everything or nothing, then sends the note. The
    // logged-on user needs the right of "LAN_DEV_VENDA", and of
    // "MAN_CREDITOS" when the return gives credit: ESecurityError naming the
    // option, nothing written. A database refusal of a step is told in
    // Portuguese, the engine's text going to the log.
    TResultadoDevolucao Gravar(const TDevolucaoVenda& Dev);

    // The short names of the steps, in order.
    static QStringList Etapas();

private:
    IConnectionSessionPtr FSessao;
};
