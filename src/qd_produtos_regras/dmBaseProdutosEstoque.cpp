// TBaseProdutos: the product's stock operations. Each checks the current
// product, then calls one operation of the strategy with the product, the
// current company, the object's sector, order and stock-check switch.
#include "dmBaseProdutos.h"

#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmConsulta.h>
#include <uAppCore.h>

#include <DateUtils.h>
#include <SysUtils.h>
#include <Variants.h>

#include <cmath>

namespace dmBaseProdutosEstoque_impl {

// Slack for comparing stock quantities held as doubles: a balance of -0.00005 passes as zero,
// while -0.001 counts as negative. It is ten times wider than the zero test in ExigirQuantidade,
// so the two limits are not interchangeable.
constexpr double ToleranciaProduto = 0.0001;

// Refuses a quantity within 0.00001 of zero, whichever its sign. Operacao becomes the prefix of
// the message, so the error names the calling method.
void ExigirQuantidade(double Quant, const char* Operacao) {
    if (std::fabs(Quant) <= 0.00001)
        throw EAssertionFailed(QString::fromUtf8(Operacao) + QStringLiteral(": Quantidade não pode ser zero"));
}

// Restores a value however the scope ends.
template <class T>
class TRestaurar {
public:
    // Takes the copy at construction, so the object has to be created before the variable is
    // changed. It keeps a reference, so the variable must outlive it.
    TRestaurar(T& Variavel) : FVariavel(Variavel), FValor(Variavel) {}
    ~TRestaurar() { FVariavel = FValor; }
    // Copying is barred because each copy would write the saved value back at the end of its own
    // scope, perhaps in the middle of the caller's work.
    TRestaurar(const TRestaurar&) = delete;
    TRestaurar& operator=(const TRestaurar&) = delete;

private:
    T& FVariavel;
    T FValor;
};

}  // namespace dmBaseProdutosEstoque_impl

using namespace dmBaseProdutosEstoque_impl;

// Builds the strategy on the database and transaction of qryDados, so stock changes are committed
// or rolled back together with the product row.
IEstoquePtr TBaseProdutos::CriarEstrategiaEstoque() {
    return TEstoqueFactory::CriarEstrategia(qryDados.Database(), qryDados.Transaction(), true, true,
                                            Config->GetPermiteEmissaoRomaneio());
}

// A negative number asks for the strategy's default sector: -1 becomes GetSetorPadrao(), while 0
// is kept as given. Null has to be refused first, because toInt() would turn it into 0 and it
// would pass for a real sector.
void TBaseProdutos::SetSetor(const QVariant& Setor) {
    if (!Setor.isValid() || Setor.isNull()) throw uAppCore::EValidationError(QStringLiteral("Setor inválido"));
    FSetor = Setor.toInt() < 0 ? QVariant(FEstoque->GetSetorPadrao()) : Setor;
}

void TBaseProdutos::ExigirSetor(const char* Mensagem) {
    if (!FSetor.isValid() || FSetor.isNull()) throw Exception(QString::fromUtf8(Mensagem));
}

// Refuses a movement dated before the product's latest 'I' movement in the current company. A
// product with no such movement passes.
void TBaseProdutos::VerificarDataInicializacao(TDateTime Data) {
    IConsultaPtr q = NovaConsultaNoContexto();
    q->GetSQL().SetText(QStringLiteral("select max(m.dimplantacao) from movestoq m where m.atipomov = 'I' and "
                                       "m.acodproduto = :acodproduto and m.acodempresa = :acodempresa"));
    q->ParamByName(QStringLiteral("acodproduto")).SetAsString(GetCodProduto());
    q->ParamByName(QStringLiteral("acodempresa")).SetAsString(Empresa());
    q->Open();
    // max() without a group returns one row even when nothing matches, so "no initialization"
    // shows up as a null field rather than as an empty result.
    if (q->IsEmpty() || q->Fields()[0].IsNull()) return;
    const TDateTime inicializacao = q->Fields()[0].AsDateTime();
    // Whole days are compared: with an initialization on the 10th at 15:00, a movement on the 10th
    // at 09:00 passes and one on the 9th is refused.
    if (DateOf(inicializacao) > DateOf(Data))
        throw uAppCore::EValidationError(
            QStringLiteral("Não foi possível movimentar o estoque,\r\nA data de inicialização (%1) de estoque do "
                           "produto (Código: %2) é posterior à data da movimentação (%3)")
                .arg(FormatDateTime(QStringLiteral("dd/mm/yyyy"), inicializacao), GetCodProduto(),
                     FormatDateTime(QStringLiteral("dd/mm/yyyy"), Data)));
}

// The movement methods call this before their date and sector checks. It passes a starting
// quantity of 0 and drops the time from Data.
void TBaseProdutos::InicializarSeNecessario(TDateTime Data) {
    if (NaoEhServico())
        FEstoque->InicializarEstoqueSeNecessario(GetCodProduto(), Empresa(), Setor(), DateOf(Data), 0, Usuario());
}

// The sign matters here, unlike in the reservation methods: a negative Quant takes stock out and a
// positive one puts it back. That is why Quant is not passed through fabs.
void TBaseProdutos::BaixaEstoque(double Quant) {
    if (EhServico()) return;
    ExigirQuantidade(Quant, "BaixaEstoque");
    GarantirEncontrado();
    ExigirSetor("Setor inválido. Não é possível baixar o estoque");
    GarantirForaDeBalanco();
    const double disponivel = GetEstoqueSetor(FSetor, teDisponivel);
    // Only withdrawals are tested, and only with the check switched on. With 3 available, -5
    // leaves -2 and is refused, while -3 leaves 0 and goes on. A positive Quant skips the test.
    if (Quant < -ToleranciaProduto && FVerificarEstoque && Quant + disponivel < -ToleranciaProduto)
        throw Exception(Format(QStringLiteral("Não há estoque suficiente do produto %s no setor %d. Verifique o estoque "
                                              "do produto e dos insumos."),
                               {GetCodProduto(), Setor()}));
    FEstoque->BaixarDisponivel(GetCodProduto(), Empresa(), Quant, Setor(), FVerificarEstoque);
}

void TBaseProdutos::BaixarReserv(double Quant) {
    if (EhServico()) return;
    GarantirEncontrado();
    // The caller's sign is dropped, so 3 and -3 both write off 3 from the order's reservation.
    Quant = std::fabs(Quant);
    ExigirQuantidade(Quant, "BaixarReserv");
    GarantirForaDeBalanco();
    FEstoque->BaixarReservado(GetCodProduto(), Empresa(), Quant, Setor(), FPedidoId);
}

// Takes the size of Quant whatever its sign, then reserves it for the order in FPedidoId.
void TBaseProdutos::Reservar(double Quant) {
    if (EhServico()) return;
    GarantirEncontrado();
    Quant = std::fabs(Quant);
    ExigirQuantidade(Quant, "Reservar");
    ExigirSetor();
    GarantirForaDeBalanco();
    ReservarQuantidade(Quant);
}

void TBaseProdutos::RecupReserv(double Quant) {
    if (EhServico()) return;
    GarantirEncontrado();
    Quant = std::fabs(Quant);
    ExigirQuantidade(Quant, "RecupReserv");
    ExigirSetor();
    // The minus turns the reservation into a release: a caller passing 4 or -4 gives back 4.
    ReservarQuantidade(-Quant);
}

// Shared end of Reservar (positive) and RecupReserv (negative); both have validated product,
// quantity and sector by now. Availability is checked only when the reservation setting and the
// object's own switch are both on.
void TBaseProdutos::ReservarQuantidade(double Quant) {
    FEstoque->_Reservar(GetCodProduto(), Empresa(), Quant, Setor(), FPedidoId,
                        VerificarEstoqueNaReserva && FVerificarEstoque);
}

// Works on a whole order, so no current product is needed. The object's switch can only weaken the
// request: Verificar = true still reaches the strategy as false when FVerificarEstoque is off.
void TBaseProdutos::ReservarPeloPedido(int Pedido, bool Verificar, bool LimitarAoDisponivel) {
    FEstoque->ReservarPeloPedido(Pedido, Verificar && FVerificarEstoque, LimitarAoDisponivel);
}

void TBaseProdutos::CancelarReservasDoPedido(int Pedido) { FEstoque->CancelarReservasDoPedido(Empresa(), Pedido); }

void TBaseProdutos::RefazerReservasDoPedido(int Pedido, bool Reservar, bool SemVerificar) {
    // SemVerificar holds for this rebuild only, not for the object's later
    // write-offs, even when it fails.
    TRestaurar<bool> verificar(FVerificarEstoque);
    if (SemVerificar) FVerificarEstoque = false;
    // The old reservations go before new ones are made, so that the order does not hold both. When
    // neither Reservar nor the setting asks for new ones, the method ends here with the order
    // unreserved.
    CancelarReservasDoPedido(Pedido);
    if (Reservar || Config->GetReservarPedidoNoSalvar()) {
        const int perfil = Config->GetCodCliente();
        // Profiles 4 and 10 reserve without a stock check whatever SemVerificar says. The last
        // argument leaves the quantities unlimited by what is available.
        ReservarPeloPedido(Pedido, perfil != 4 && perfil != 10 && FVerificarEstoque, false);
    }
}

void TBaseProdutos::DisponibilizarEstoque(double Quant) {
    if (EhServico()) return;
    ExigirSetor();
    FEstoque->DisponibilizarEstoque(GetCodProduto(), Empresa(), Quant, Setor());
}

// Supplier movement: the customer slot stays empty, and the final false and 0 mean it neither
// draws on a reservation nor belongs to an order.
void TBaseProdutos::MovimentarComFornecedor(const QVariant& NumNota, const QVariant& Fornecedor, TDateTime Data,
                                            double Quant, const QVariant& DevolucaoId, const QString& Obs) {
    if (EhServico()) return;
    GarantirEncontrado();
    InicializarSeNecessario(Data);
    VerificarDataInicializacao(Data);
    FEstoque->MovimentarEstoque(GetCodProduto(), Empresa(), Data, Quant, Setor(), FVerificarEstoque, {}, NumNota,
                                Fornecedor, DevolucaoId, Obs, Usuario(), false, 0);
}

// Customer counterpart of MovimentarComFornecedor: Cliente goes in the slot before NumNota, and
// the supplier and return slots stay empty. The arguments are positional, so a swap of the
// variants would compile unnoticed.
void TBaseProdutos::MovimentarComCliente(const QVariant& NumNota, const QVariant& Cliente, TDateTime Data,
                                         double Quant, const QString& Obs) {
    if (EhServico()) return;
    GarantirEncontrado();
    InicializarSeNecessario(Data);
    ExigirSetor();
    FEstoque->MovimentarEstoque(GetCodProduto(), Empresa(), Data, Quant, Setor(), FVerificarEstoque, Cliente, NumNota,
                                {}, {}, Obs, Usuario(), false, 0);
}

// Movement on behalf of the order in FPedidoId, with neither customer nor supplier. DaReserva goes
// to the strategy unchanged.
void TBaseProdutos::MovimentarNotaPeloPedido(const QString& Obs, const QVariant& NumNota, TDateTime Data,
                                             double Quant, bool DaReserva) {
    if (EhServico()) return;
    GarantirEncontrado();
    InicializarSeNecessario(Data);
    ExigirSetor();
    FEstoque->MovimentarEstoque(GetCodProduto(), Empresa(), Data, Quant, Setor(), FVerificarEstoque, {}, NumNota, {},
                                {}, Obs, Usuario(), DaReserva, FPedidoId);
}

void TBaseProdutos::MovimentarPeloPedido(const QString& Obs, TDateTime Data, double Quant, bool DaReserva) {
    // The null QVariant stands for a movement without a fiscal note; everything else follows the
    // same path.
    MovimentarNotaPeloPedido(Obs, QVariant(), Data, Quant, DaReserva);
}

void TBaseProdutos::AjustarEstoqueProduto(const QString& Obs, TDateTime Data, double Quant) {
    if (EhServico()) return;
    GarantirEncontrado();
    InicializarSeNecessario(Data);
    ExigirSetor();
    FEstoque->AjustarEstoque(GetCodProduto(), Empresa(), Data, Quant, Setor(), Obs, Usuario());
}

// The strategy's blocked-stock calls take the sector before the date, the reverse of
// MovimentarEstoque. Keep that order when copying a call from one to the other.
void TBaseProdutos::EntrarEstoqueBloqueado(const QVariant& NumNota, const QVariant& Fornecedor, TDateTime Data,
                                           double Quant, const QString& Obs) {
    if (EhServico()) return;
    GarantirEncontrado();
    InicializarSeNecessario(Data);
    VerificarDataInicializacao(Data);
    FEstoque->EntrarEstoqueBloqueado(GetCodProduto(), Empresa(), Setor(), Data, Quant, NumNota, Fornecedor, Obs,
                                     Usuario());
}

void TBaseProdutos::SairEstoqueBloqueado(const QVariant& NumNota, const QVariant& Fornecedor, TDateTime Data,
                                         double Quant, const QString& Obs) {
    if (EhServico()) return;
    GarantirEncontrado();
    InicializarSeNecessario(Data);
    VerificarDataInicializacao(Data);
    ExigirSetor();
    FEstoque->SairEstoqueBloqueado(GetCodProduto(), Empresa(), Setor(), Data, Quant, NumNota, Fornecedor, Obs,
                                   Usuario());
}

// Both sectors come from the caller, so the object's current sector plays no part and stays as it
// was.
void TBaseProdutos::TransferirSetor(int SetorOrigem, int SetorDestino, double Quant, const QString& Obs,
                                    bool Reservado) {
    FEstoque->TransferirEntreSetores(GetCodProduto(), Empresa(), SetorOrigem, SetorDestino, Quant, Usuario(), Obs,
                                     Reservado);
}

// A service counts as initialized, so callers need no special case for it, but a current product
// is still required.
bool TBaseProdutos::EstoqueInicializado() {
    GarantirEncontrado();
    if (EhServico()) return true;
    ExigirSetor();
    return FEstoque->EstoqueInicializado(GetCodProduto(), Empresa(), FSetor);
}

// Services hold no stock and give 0 before the strategy is asked. The parameter hides the Setor()
// method, and a null value is passed on as it is, which ValidarInicializacaoEstoque makes use of.
double TBaseProdutos::GetEstoqueSetor(const QVariant& Setor, quint8 Tipo) {
    if (EhServico()) return 0;
    GarantirEncontrado();
    return FEstoque->GetEstoqueSetor(GetCodProduto(), Empresa(), Setor, Tipo);
}

double TBaseProdutos::GetEstoqueReservadoNoSetor(const QVariant& Setor) { return GetEstoqueSetor(Setor, teReservado); }

double TBaseProdutos::GetEstoqueDisponivel() {
    if (EhServico()) return 0;
    GarantirEncontrado();
    return FEstoque->GetEstoqueDisponivel(GetCodProduto(), Empresa());
}

double TBaseProdutos::GetEstoqueDoDiaNoSetor(int Setor, TDateTime Data) {
    if (EhServico()) return 0;
    GarantirEncontrado();
    return FEstoque->GetEstoqueDoDiaNoSetor(GetCodProduto(), Empresa(), Data, Setor);
}

void TBaseProdutos::SetQuantContada(TDateTime Data, double Quant) {
    ExigirSetor();
    GarantirEncontrado();
    FEstoque->SetQuantContada(GetCodProduto(), Empresa(), Setor(), Data, Quant);
}

// Closing and cancelling a stock count cover the whole company, so neither looks at the current
// product.
void TBaseProdutos::EncerrarBalanco() { FEstoque->EncerrarBalanco(Empresa(), Usuario()); }

void TBaseProdutos::CancelarBalanco() { FEstoque->CancelarBalanco(Empresa()); }

void TBaseProdutos::AlterarSaldoInicial(int Setor, double SaldoInicial) {
    GarantirEncontrado();
    if (!FEstoque->EstoqueInicializado(GetCodProduto(), Empresa(), Setor))
        throw EOperacaoInvalida(
            Format(QStringLiteral("O estoque do produto \"%s\" ainda não foi inicializado"), {GetCodProduto()}));
    // The tolerance lets a rounding remainder such as -0.00005 through; -0.01 is refused.
    if (SaldoInicial < -ToleranciaProduto)
        throw EArgumentoInvalido(
            Format(QStringLiteral("Não é possível alterar o saldo inicial do produto \"%s\". Saldo inicial inválido: %f"),
                   {GetCodProduto(), SaldoInicial}));
    // Uses a strategy created for this one call, on the same transaction as qryDados. The row is
    // then reread, because the strategy writes the totals behind the dataset's back.
    CriarEstrategiaEstoque()->AlterarSaldoInicial(GetCodProduto(), Empresa(), SaldoInicial, true, Setor);
    qryDados.Refresh();
}

void TBaseProdutos::AlterarEstoqueAtual(int Setor, double QuantContada) {
    GarantirEncontrado();
    if (!FEstoque->EstoqueInicializado(GetCodProduto(), Empresa(), Setor))
        throw EOperacaoInvalida(
            Format(QStringLiteral("O estoque do produto \"%s\" ainda não foi inicializado"), {GetCodProduto()}));
    if (QuantContada < -ToleranciaProduto)
        throw EArgumentoInvalido(Format(
            QStringLiteral("Não é possível alterar o saldo inicial do produto \"%s\". Quantidade contada inválida: %f"),
            {GetCodProduto(), QuantContada}));
    CriarEstrategiaEstoque()->AlterarEstoqueAtual(GetCodProduto(), Empresa(), QuantContada, Setor);
    qryDados.Refresh();
}

// The reservation test can come first even for a service: GetEstoqueSetor returns 0 for it, so it
// reaches the second test and gets the message meant for services.
void TBaseProdutos::ValidarInicializacaoEstoque() {
    if (std::fabs(GetEstoqueReservadoNoSetor(QVariant())) > 0.00001)
        throw EOperacaoInvalida(QStringLiteral("Não é possível inicializar o estoque de um produto que tenha produtos "
                                               "reservados.\rRecupere os produtos reservados e tente novamente"));
    if (EhServico()) throw EOperacaoInvalida(QStringLiteral("Não é possível inicializar o estoque de um serviço"));
}

void TBaseProdutos::InicializarEstoque(TDateTime Data, double Quant) {
    ValidarInicializacaoEstoque();
    // Must stay alive until RegistrarEstoqueInicial returns, since the posting step reads the
    // sector. Afterwards the object is back on the caller's sector, also when something throws.
    TRestaurar<QVariant> setor(FSetor);
    static const QHash<QString, int> setores{
        {QStringLiteral("5"), 5}, {QStringLiteral("4"), 4}, {QStringLiteral("S"), 10}, {QStringLiteral("P"), 6}};
    // The product type picks the sector: "S" goes to 10 and "P" to 6. A type outside the table
    // keeps the current sector.
    if (const QString tipo = GetTipoProduto().trimmed(); setores.contains(tipo)) SetSetor(setores.value(tipo));
    RegistrarEstoqueInicial(Data, Quant);
}

void TBaseProdutos::InicializarEstoqueNoSetor(int Setor, TDateTime Data, double Quant) {
    ValidarInicializacaoEstoque();
    TRestaurar<QVariant> setor(FSetor);
    // Goes through SetSetor, so a negative Setor means the default sector here too.
    SetSetor(Setor);
    RegistrarEstoqueInicial(Data, Quant);
}

// Posted by the after-post step while the chosen sector is current; when the
// caller is already editing, at the caller's post with the sector of then.
void TBaseProdutos::RegistrarEstoqueInicial(TDateTime Data, double Quant) {
    const bool editando = qryDados.State() == dsEdit || qryDados.State() == dsInsert;
    if (!editando) qryDados.Edit();
    // Set before Post, because qryDadosAfterPost looks at this flag to decide whether to record
    // the stock.
    EstoqueInicialPendente = true;
    QuantEstoqueInicial = Quant;
    FieldByName(QStringLiteral("NESTOQINICIAL")).SetAsFloat(Quant);
    // The field carries the date to qryDadosAfterPost, which reads it back through
    // GetDataEncerramento(). The update itself leaves this column and NESTOQINICIAL out.
    FieldByName(QStringLiteral("DENCERRAMENTO")).SetAsDateTime(Data);
    // A caller that was already editing posts for itself, so its other unsaved changes are not
    // posted early.
    if (!editando) Post();
}

// Reserved and blocked stock must both be zero within the tolerance, otherwise the row stays
// unmarked. Both tests run before Edit, so a refusal does not leave the dataset in edit mode.
void TBaseProdutos::MarcarParaBalanco() {
    GarantirEncontrado();
    if (std::fabs(GetEstoqueReservado()) > ToleranciaProduto)
        throw EOperacaoInvalida(QStringLiteral("Não é possível marcar para balanço. O produto '%1' tem reservas de "
                                               "estoque. Cancele ou Recupere as reservas e tente novamente")
                                    .arg(GetCodProduto()));
    if (std::fabs(GetEstoqueBloqueado()) > ToleranciaProduto)
        throw EOperacaoInvalida(QStringLiteral("Não é possível marcar para balanço. O produto '%1' tem produtos "
                                               "aguardando marcação de preço. Conclua a marcação de preços e tente "
                                               "novamente")
                                    .arg(GetCodProduto()));
    qryDados.Edit();
    FieldByName(QStringLiteral("LBALANCO")).SetAsString(QStringLiteral("T"));
    Post();
}
