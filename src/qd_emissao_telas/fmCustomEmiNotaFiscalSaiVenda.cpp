/*
 * Turns a finished sale order into an outbound note and settles the order when the note is saved.
 * A typed number or a chosen id lands in a header field; the change handler resolves it, checks it
 * and copies the order's header, sellers and lines into cdsDados and cdsItens. During the save,
 * ConcluirProcesso works through FSessao: commissions, the order's invoiced mark, its titles and
 * payments, then the ICMS ST titles. FPedidos stays on the loaded order from load to save, and the
 * CarregandoPedido flag keeps the handler from reacting to writes made by the load itself.
 */
#include "fmCustomEmiNotaFiscalSaiVenda.h"
#include "fmDlgListagemItensPedidoNCMInvalidos.h"
#include "uEmissaoComum.h"

#include "frLancarCheques.h"
#include "uEmissaoVenda.h"
#include "uGravacaoVenda.h"
#include "uMotorFiscalNota.h"

#include <Dinheiro.h>
#include <MessageHook.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmConsulta.h>
#include <dmContas.h>
#include <dmContasContabeis.h>
#include <dmFeriados.h>
#include <dmPedidos.h>
#include <dmProdutos.h>
#include <dmUsuarios.h>
#include <dmVendedores.h>
#include <fmDlgAutorizacao.h>
#include <fmDlgStatus.h>
#include <uAppCore.h>
#include <uAppCoreCFOP.h>
#include <uAppCoreExcecoes.h>
#include <uEmpresaAtual.h>
#include <uQD_Classes.h>
#include <ztDBEdits.h>

#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QScopeGuard>

namespace fmCustomEmiNotaFiscalSaiVenda_impl {

// The money-green of a field the user may not change.
const QString CorDinheiroVerde = QStringLiteral("background-color: #C0DCC0;");

}  // namespace fmCustomEmiNotaFiscalSaiVenda_impl

using namespace fmCustomEmiNotaFiscalSaiVenda_impl;

// The base constructor must run first: CriarComponentesVenda works on lblInfoPedido, ActionList1
// and edtCodVendedor, which it expects to exist already.
TfrmCustomEmiNotaFiscalSaiVenda::TfrmCustomEmiNotaFiscalSaiVenda(QWidget* Owner) : TfrmCustomEmiNotaFiscalSai(Owner) {
    CriarComponentesVenda();
}

// Defined in this unit, where dmPedidos.h makes TPedidos a complete type; the unique_ptr in
// FPedidos needs that to delete its object.
TfrmCustomEmiNotaFiscalSaiVenda::~TfrmCustomEmiNotaFiscalSaiVenda() = default;

void TfrmCustomEmiNotaFiscalSaiVenda::CriarComponentesVenda() {
    setObjectName(QStringLiteral("frmCustomEmiNotaFiscalSaiVenda"));
    SetCaption(QString::fromUtf8("Emissão de Nota Fiscal de Venda"));
    lblInfoPedido->clear();
    lblInfoPedido->setVisible(false);
    actMudaVendedor = EmissaoVenda::CriarAcaoMudaVendedor(ActionList1, *this, *edtCodVendedor);
}

// FPedidos is created before the base's step because ValidarSaldoPedido and CarregarPedidoVenda
// dereference it without a null test, so it has to be there before anything can put an order on
// the note. The seller field and the order-kind box are set afterwards, so these settings stand
// over whatever the base left in them.
void TfrmCustomEmiNotaFiscalSaiVenda::AfterConstruction() {
    FPedidos = std::make_unique<TPedidos>();
    TfrmCustomEmiNotaFiscalSai::AfterConstruction();
    // Leaves a single entry, which Qt selects by itself, so the index is 0 and EhOrdemServico
    // answers false. Code that adds kinds must keep DAV in first place, since the position and not
    // the text decides the kind.
    cboTipoPedido->clear();
    cboTipoPedido->addItem(QStringLiteral("DAV"));
    // The seller normally comes from the order, so the field starts locked. CarregarVendedores
    // opens it when neither the order nor the header has a seller.
    edtCodVendedor->SetReadOnly(true);
    edtCodVendedor->setStyleSheet(CorDinheiroVerde);
}

// Runs after the base's defaults so that these two flags have the last word on a new note.
void TfrmCustomEmiNotaFiscalSaiVenda::cdsDadosNovaNota() {
    TfrmCustomEmiNotaFiscalSai::cdsDadosNovaNota();
    cdsDados.FieldByName(QStringLiteral("IS_VENDA")).SetAsString(QStringLiteral("T"));
    cdsDados.FieldByName(QStringLiteral("DESTACAR_TRIB_IBPT")).SetAsString(QStringLiteral("T"));
}

QString TfrmCustomEmiNotaFiscalSaiVenda::ObterSQLTiposNota() {
    return QStringLiteral("select * \r\nfrom tipos_nota \r\nwhere atipo in ('01') \r\norder by atipo,id");
}

// Every index but 0 counts as a service order, including the -1 Qt gives for an empty box. The
// answer steers the search, the messages, the prefix of the observation and the history text.
bool TfrmCustomEmiNotaFiscalSaiVenda::EhOrdemServico() const { return cboTipoPedido->currentIndex() != 0; }

// The search is tied to the current company, so the same number in another company is not found.
// TipoIndice is a position in the order-kind box: 0 looks for a DAV, any other value for a service
// order.
bool TfrmCustomEmiNotaFiscalSaiVenda::LocalizarPedido(int Numero, int TipoIndice, TPedidos& Pedidos) {
    return Pedidos.LocalizarPorNumero(DadosEmpresaAtual().Codigo, Numero,
                                      TipoIndice == 0 ? TBasePedidos::tpDAV : TBasePedidos::tpOSServico);
}

void TfrmCustomEmiNotaFiscalSaiVenda::PesquisarPedido() {
    if (EhOrdemServico())
        PesquisarPedidoTipoR();
    else
        PesquisarPedidoDAV();
}

// With no Config loaded the answer is no, and the order's service lines are then left out of the
// note.
bool TfrmCustomEmiNotaFiscalSaiVenda::PermiteServicos() { return Config && Config->GetIncluirServicosEmiNF(); }

// ---------------------------------------------------------------------------------------------------------------
// Choosing and loading the order.
void TfrmCustomEmiNotaFiscalSaiVenda::PedidoAlterado(TField& Campo) {
    // Two cases end here: writes made while an order is loading or being put back, and a field
    // that was just emptied, such as NUMERO cleared a few lines below.
    if (CarregandoPedido || Campo.IsNull()) return;
    const QString nome = Campo.FieldName().toUpper();
    if (nome == QStringLiteral("NUMERO")) {
        // An order typed by number passes through this handler twice. SelecionarPedido finds the
        // id and writes PEDIDO_ID, whose own change then validates and loads the order in the
        // branch below. NUMERO is cleared only after that returns, so the not-found messages of
        // the load can still quote it; when the load throws, the clearing is not reached.
        SelecionarPedido(Campo.AsInteger());
        Campo.Clear();
    } else if (nome == QStringLiteral("PEDIDO_ID")) {
        HabilitarParticipante(false);
        // The balance check comes before the load so that a fully invoiced order is refused before
        // a header value or a line is copied.
        ValidarSaldoPedido(Campo.AsInteger());
        CarregarPedidoVenda(Campo.AsInteger());
    }
}

void TfrmCustomEmiNotaFiscalSaiVenda::SelecionarPedido(int Numero) { SelecionarPedidoNumero(Numero, false); }

void TfrmCustomEmiNotaFiscalSaiVenda::SelecionarPedidoLicitacao(int Numero) { SelecionarPedidoNumero(Numero, true); }

// Common path of the normal and the tender selection. Licitacao changes two things: the text
// raised when the number is not found, and whether ValidarFaturamento is run on the order.
void TfrmCustomEmiNotaFiscalSaiVenda::SelecionarPedidoNumero(int Numero, bool Licitacao) {
    // Zero-padded to ten digits for the messages: 123 becomes 0000000123.
    const QString chave = Format(QStringLiteral("%.10d"), {Numero});
    int id = 0;
    {
        // A local TPedidos does the lookup, so FPedidos is not moved to an order that may still be
        // refused. It is gone before the load starts; only the id leaves the block.
        TPedidos pedidos;
        if (!LocalizarPedido(Numero, cboTipoPedido->currentIndex(), pedidos)) {
            if (!Licitacao) throw uAppCore::ERecNotFoundError(QStringLiteral("Pedido/OS"), chave);
            throw uAppCore::ERecNotFoundError(
                (EhOrdemServico() ? QStringLiteral("A OS selecionada") : QStringLiteral("O pedido selecionado")) +
                QString::fromUtf8(" encontra-se em uma das seguintes situações: \r\nNão está aguardando faturamento; "
                                  "\r\nNão é ") +
                (EhOrdemServico() ? QString::fromUtf8("uma Ordem de serviço.") : QStringLiteral("um pedido de venda.")));
        }
        // A tender takes orders whatever their invoicing.
        if (!Licitacao) pedidos.ValidarFaturamento();
        id = pedidos.GetId();
    }
    AtribuirPedido(id, QStringLiteral("Carregando ") +
                           (EhOrdemServico() ? QStringLiteral("o OS No.: ") : QStringLiteral("o pedido No.: ")) + chave);
}

// Writing PEDIDO_ID is what loads the order: the field's change runs the whole load before
// SetAsInteger returns, so the status window covers it and errors of the load surface here. The
// scope guard closes the window on success and on failure alike.
void TfrmCustomEmiNotaFiscalSaiVenda::AtribuirPedido(int Id, const QString& TextoStatus) {
    TfrmDlgStatus* status = MostrarStatus(TextoStatus);
    auto fechar = qScopeGuard([&] { FecharStatus(status); });
    TField& pedido = cdsDados.FieldByName(QStringLiteral("PEDIDO_ID"));
    const QVariant anterior = pedido.Value();
    try {
        pedido.SetAsInteger(Id);
    } catch (...) {
        // A refused order leaves the header on the order it had (none, or
        // the one whose lines are in the note), without loading it again.
        CarregandoPedido = true;
        // CarregandoPedido is raised around this write because PedidoAlterado would otherwise take
        // the restored id for a new choice. The exception then goes on to the caller, a silent
        // Abort included.
        pedido.SetValue(anterior);
        CarregandoPedido = false;
        throw;
    }
}

// Positions FPedidos on the order, then compares ordered and attended quantities summed over its
// items. With 10 ordered and 4 attended the order passes; with 10 and 10 it is refused.
void TfrmCustomEmiNotaFiscalSaiVenda::ValidarSaldoPedido(int PedidoId) {
    if (!FPedidos->FindByKey(PedidoId)) {
        if (edtNumPed) edtNumPed->setFocus();
        throw uAppCore::ERecNotFoundError(EhOrdemServico() ? QString::fromUtf8("Ordem de Serviço não cadastrada!")
                                                           : QString::fromUtf8("Pedido de venda não cadastrado"),
                                          cdsDados.FieldByName(QStringLiteral("NUMERO")).AsString());
    }
    IConsultaPtr q = Connection->GetSessao()->NovaConsulta();
    // A sum without group by returns one row even when the order has no items, and coalesce turns
    // its nulls into 0. Such an order gives 0 against 0 and is refused by the same test.
    q->GetSQL().SetText(QStringLiteral("select coalesce(sum(qtde), 0) qtde, coalesce(sum(quant_atend), 0) atendida "
                                       "from itemspedido where pedido_id = :pedido_id"));
    q->Params().ParamByName(QStringLiteral("pedido_id")).SetAsInteger(PedidoId);
    q->Open();
    // Quantities are compared as floating point, so a difference under 0.00005 counts as none; a
    // plain equality could miss a sum such as 0.1 + 0.2 against 0.3.
    if (qAbs(q->FieldByName(QStringLiteral("qtde")).AsFloat() - q->FieldByName(QStringLiteral("atendida")).AsFloat()) <
        0.00005)
        throw uAppCore::EValidationError(QString::fromUtf8("Erro: o Pedido/OS já foi totalmente atendido."));
}

void TfrmCustomEmiNotaFiscalSaiVenda::VerificarCarregamentoPedido() {
    if (PedidoCarregado)
        throw uAppCore::EValidationError(QString::fromUtf8("Não é possível carregar mais de ") +
                                         (EhOrdemServico() ? QString::fromUtf8("uma ordem de serviço.")
                                                           : QStringLiteral("um pedido.")));
}

double TfrmCustomEmiNotaFiscalSaiVenda::ObterQuantidadeFaturar(double Qtde, double QuantAtendida) {
    // What is still to be invoiced: 10 ordered with 4 already attended gives 6 on this note.
    return Qtde - QuantAtendida;
}

// The checks run first, before a flag is raised or an order value copied. Then the header is
// filled, then the sellers, the lines and a first round of totals, and last the order's own
// discount and freight. PedidoCarregado turns true only at the end of the guarded block, so a load
// that throws midway does not block another attempt with the message about a second order.
void TfrmCustomEmiNotaFiscalSaiVenda::CarregarPedidoVenda(int PedidoId) {
    Log(Format(QStringLiteral("Carregando pedido Id %d"), {PedidoId}));
    VerificarCarregamentoPedido();
    Log(QStringLiteral("Verificando se tem itens emitidos no DAV"));
    VerificarItensEmitidosDAV(PedidoId);
    Log(QStringLiteral("Verificando NCM dos itens do pedido"));
    VerificarNCMItensPedido(PedidoId);

    PedidoCarregado = false;
    // Three switches for the length of the block: CarregandoPedido silences PedidoAlterado,
    // CarregandoDocumento is the form's own flag, and FMotor is told the same. The guard lowers
    // all three even when a line throws; left up, they would make PedidoAlterado ignore the next
    // order typed.
    CarregandoPedido = true;
    CarregandoDocumento = true;
    FMotor->SetCarregandoDocumento(true);
    {
        auto fim = qScopeGuard([this] {
            CarregandoPedido = false;
            CarregandoDocumento = false;
            FMotor->SetCarregandoDocumento(false);
        });
        Log(QStringLiteral("Carregando pedido: Pedido com sucesso"));
        if (!FPedidos->FindByKey(PedidoId))
            throw uAppCore::ERecNotFoundError(EhOrdemServico() ? QString::fromUtf8("Ordem de Serviço não cadastrada!")
                                                               : QString::fromUtf8("Pedido de venda não cadastrado"),
                                              cdsDados.FieldByName(QStringLiteral("NUMERO")).AsString());
        TPedidos& p = *FPedidos;
        // Only status B may be invoiced, which the message explains as settled at the cash desk.
        // The test sits inside the guarded block, so a refusal still lowers the loading flags.
        if (p.GetStatus() != QStringLiteral("B"))
            throw uAppCore::EValidationError(
                QString::fromUtf8("Não é possível faturar um pedido que não tenha sido baixado no caixa."));
        // The order's modify value as it stood at load time. MarcarPedidoFaturado hands it over
        // together with the order id during the save, so it must not be refreshed in between.
        FModifyPedido = p.FieldByName(QStringLiteral("modify")).AsInteger();
        auto h = [this](const char* Nome) -> TField& { return cdsDados.FieldByName(QLatin1String(Nome)); };
        // A dataset takes field values only while editing or inserting; a new note is already
        // inserting and is left as it is.
        if (cdsDados.State() != dsEdit && cdsDados.State() != dsInsert) cdsDados.Edit();
        // A customer already on the note is kept; the order's customer is taken only when the
        // field is empty.
        if (VazioVariante(h("ACODCLIENTE").Value())) {
            h("ACODCLIENTE").SetValue(p.GetClienteId());
            // The loading flag keeps the field's own reaction quiet.
            AtualizarParticipante(p.GetClienteId());
        }
        // Built from IND_IE, ATIPO and AUF as they now stand in the header, so this has to stay
        // after the step that brings in the customer.
        h("CFOP").SetAsString(ObterCFOPPadrao(h("IND_IE").AsString() == QStringLiteral("1"), h("ATIPO").Value(),
                                              h("AUF").AsString()));
        h("TRANSPORTADOR_ID").SetValue(p.GetTranspId());
        // Replaces the whole observation, for example DAV0000000123, a line break and the order's
        // own remarks. CarregarVendedores appends the seller's and broker's names to this text, so
        // it must run later or its lines would be lost.
        h("AOBSERVACAO").SetAsString((EhOrdemServico() ? QStringLiteral("OS") : QStringLiteral("DAV")) +
                                     Format(QStringLiteral("%.10d"), {p.GetNumero()}) + QStringLiteral("\r\n") +
                                     VarToStr(p.GetObservacao()));
        h("VOLUMES").SetAsInteger(p.GetVolume());
        h("NPESO_BRUTO").SetAsFloat(p.GetPesoBruto());
        h("NPESO_LIQ").SetAsFloat(p.GetPesoLiq());
        h("VOLUMES_ESP").SetAsString(p.GetEspecieNota());
        h("END_ENTREGA_ID").SetValue(p.GetEndEntregaId());
        h("IND_PRES").SetAsString(p.GetIndPres());
        h("ACODINTERMED").SetValue(p.GetCodIntermed());
        // An order without an intermediary indicator is written as 0, so the header does not
        // receive a null.
        h("IND_INTERMED").SetValue(p.GetIndIntermed().isNull() ? QVariant(QStringLiteral("0")) : p.GetIndIntermed());
        CarregarVendedores(p);

        IConsultaPtr linhas = Connection->GetSessao()->NovaConsulta();
        linhas->GetSQL().SetText(QStringLiteral(
            "select i.item_id, i.produto_id, i.qtde, i.quant_atend, i.valorunit, i.desconto, i.npercipi, i.status, "
            "i.mecanico_id, i.num_ped_cpr, i.num_it_ped_cpr from itemspedido i where i.pedido_id = :pedido_id "
            "order by i.item_id"));
        linhas->Params().ParamByName(QStringLiteral("pedido_id")).SetAsInteger(PedidoId);
        linhas->Open();
        TProdutos produto;
        const bool industria = FMotor->Parametros().EquiparadaIndustria;
        auto l = [&](const char* Nome) -> TField& { return linhas->FieldByName(QLatin1String(Nome)); };
        for (; !linhas->Eof(); linhas->Next()) {
            const int item = l("item_id").AsInteger();
            // A line cancelled in the order, status C, is logged and skipped before its product is
            // even looked up, so a missing product on such a line does not stop the load.
            if (l("status").AsString() == QStringLiteral("C")) {
                Log(Format(QStringLiteral("Carregando pedido: Item %d cancelado (ignorando...)"), {item}));
                continue;
            }
            const QString codigo = l("produto_id").AsString();
            if (!produto.FindByKey(codigo)) throw uAppCore::ERecNotFoundError(QStringLiteral("Produto"), codigo);
            // Services and goods are admitted by separate questions, so a note may take only one
            // of the two kinds. A line of a kind not admitted is left out without an error.
            if (produto.EhServico() ? PermiteServicos() : PermiteMercadorias()) {
                cdsItens.Append();
                auto i = [&](const char* Nome) -> TField& { return cdsItens.FieldByName(QLatin1String(Nome)); };
                // The line's order column, where the item layout has one.
                if (TField* f = cdsItens.FindField(QStringLiteral("pedido_id"))) f->SetAsInteger(PedidoId);
                i("num_ped_cpr").SetValue(l("num_ped_cpr").Value());
                i("num_it_ped_cpr").SetValue(l("num_it_ped_cpr").Value());
                i("acodproduto").SetAsString(codigo);
                // The remainder goes on the note and not the ordered quantity, so an order can be
                // invoiced in parts over several notes.
                i("nqtde").SetAsFloat(ObterQuantidadeFaturar(l("qtde").AsFloat(), l("quant_atend").AsFloat()));
                i("npreco").SetAsCurrency(l("valorunit").AsCurrency());
                i("npercdesc").SetAsFloat(l("desconto").AsFloat());
                i("astatus").SetAsString(QStringLiteral("E"));
                i("mecanico_id").SetValue(l("mecanico_id").Value());
                // IPI is taken over only when the engine's parameters treat the company as
                // equivalent to an industry and the product's tipoproduto is 7. The CST then comes
                // from the product record, but the rate from the order line.
                if (industria && produto.FieldByName(QStringLiteral("tipoproduto")).AsString() == QStringLiteral("7")) {
                    i("cst_ipi").SetValue(produto.FieldByName(QStringLiteral("cst_ipi")).Value());
                    i("npercipi").SetAsFloat(l("npercipi").AsFloat());
                }
                cdsItens.Post();
            }
            Log(Format(QStringLiteral("Carregando pedido: Item %d carregado com sucesso"), {item}));
        }
        Log(QStringLiteral("Carregando pedido: Atualizando totais"));
        AtualizarTotais();
        // Tested again because the lines and the totals have been worked on since the first test,
        // and the header writes below still need an editing state.
        if (cdsDados.State() != dsEdit && cdsDados.State() != dsInsert) cdsDados.Edit();
        const Currency desconto = p.GetValorDesconto();
        // The order-level discount is added to what NVALORDESC holds after the first totals: 5.00
        // there and 10.00 on the order give 15.00. An order without a discount leaves the field
        // untouched.
        if (desconto != Currency())
            h("NVALORDESC").SetAsCurrency(h("NVALORDESC").AsCurrency() + desconto);
        h("FRETE").SetAsString(p.GetTipoFrete());
        h("VALOR_FRETE").SetAsCurrency(p.GetVrFrete());
        PedidoCarregado = true;
    }
    // From here on the loading flags are down, so this hook and the second round of totals run
    // under normal conditions. That second round is what brings the discount and freight written
    // after the first one into the totals.
    DepoisCarregarPedido();
    Log(QStringLiteral("Carregando pedido: Atualizando totais (finalizando...)"));
    AtualizarTotais();
}

void TfrmCustomEmiNotaFiscalSaiVenda::VerificarNCMItensPedido(int PedidoId) {
    // When the dialog does not confirm, the typed number is cleared and Abort raises the silent
    // EAbort. It travels up through the load to AtribuirPedido, which puts the earlier PEDIDO_ID
    // back.
    if (TfrmDlgListagemItensPedidoNCMInvalidos::Confirmar(PedidoId)) return;
    cdsDados.FieldByName(QStringLiteral("NUMERO")).Clear();
    Abort();
}

// Three outcomes. An order with a seller overwrites the header's seller and broker and locks the
// field. An order without one leaves a seller already in the header alone. When neither has a
// seller, the field is opened for typing, since ValidarVendedor will demand one. The broker is
// read only when the order has a seller.
void TfrmCustomEmiNotaFiscalSaiVenda::CarregarVendedores(TPedidos& Pedidos) {
    const QVariant vendedor = Pedidos.GetVendedorId();
    if (VazioVariante(vendedor)) {
        if (VazioVariante(cdsDados.FieldByName(QStringLiteral("ACODVENDEDOR")).Value())) {
            edtCodVendedor->SetReadOnly(false);
            edtCodVendedor->setStyleSheet(QStringLiteral("background-color: white;"));
        }
        return;
    }
    const QVariant corretor = Pedidos.GetCorretorId();
    cdsDados.FieldByName(QStringLiteral("ACODVENDEDOR")).SetValue(vendedor);
    // Written even when empty, so a broker from before does not stay beside the new seller and
    // earn his commission.
    cdsDados.FieldByName(QStringLiteral("ACODCORRETOR")).SetValue(corretor);
    TField& obs = cdsDados.FieldByName(QStringLiteral("AOBSERVACAO"));
    QString nome;
    // ObterNome reports whether it found a name; without one no line is added to the observation,
    // while the code stays in the header.
    if (TVendedores::ObterNome(vendedor, nome)) obs.SetAsString(obs.AsString() + QStringLiteral("\r\nVENDEDOR: ") + nome);
    if (!VazioVariante(corretor) && TVendedores::ObterNome(corretor, nome))
        obs.SetAsString(obs.AsString() + QStringLiteral("\r\nCORRETOR: ") + nome);
    edtCodVendedor->SetReadOnly(true);
    edtCodVendedor->setStyleSheet(CorDinheiroVerde);
}

// ---------------------------------------------------------------------------------------------------------------
// Checks.
void TfrmCustomEmiNotaFiscalSaiVenda::ValidarCabecalho() {
    // The base's checks come first; the seller is asked for only once the rest of the header has
    // passed.
    TfrmCustomEmiNotaFiscalSai::ValidarCabecalho();
    ValidarVendedor();
}

void TfrmCustomEmiNotaFiscalSaiVenda::ValidarVendedor() {
    if (!cdsDados.FieldByName(QStringLiteral("ACODVENDEDOR")).IsNull()) return;
    // The page is brought to the front before the field is highlighted, so the user sees what the
    // message is about. Abort then stops the save without a second message.
    PageControl1->setCurrentWidget(tsGeral);
    Destacar(edtCodVendedor);
    MessageBox(QString::fromUtf8("Vendedor não informado. Informe corretamente"),
               QString::fromUtf8("Erro de Validação"), MB_OK | MB_ICONERROR);
    Abort();
}

// ---------------------------------------------------------------------------------------------------------------
// The conclusion inside the save.
Currency TfrmCustomEmiNotaFiscalSaiVenda::TotalST() {
    // ICMS ST plus its FCP part: 30.00 and 2.00 give 32.00. This one sum is passed on when the
    // order's payments are copied, is the value of the ST titles, and decides whether those titles
    // are made, so the two columns should not be read separately for these purposes.
    return cdsDados.FieldByName(QStringLiteral("VR_ICMS_SUBST")).AsCurrency() +
           cdsDados.FieldByName(QStringLiteral("VR_FCP_ST")).AsCurrency();
}

namespace fmCustomEmiNotaFiscalSaiVenda_impl {
}  // namespace fmCustomEmiNotaFiscalSaiVenda_impl

// A note without an order leaves after the base's step: no commission, title or payment is
// recorded by this layer. Otherwise the steps run in this order, and an exception in one leaves
// the following ones undone and reaches the caller. The order's own titles are linked and its
// payments copied before the ST titles are added.
void TfrmCustomEmiNotaFiscalSaiVenda::ConcluirProcesso(int NotaId) {
    TfrmCustomEmiNotaFiscalSai::ConcluirProcesso(NotaId);
    TField& pedido = cdsDados.FieldByName(QStringLiteral("PEDIDO_ID"));
    if (pedido.IsNull()) return;
    // Both commission steps hang on the same setting and are skipped together; a missing Config
    // counts as switched off.
    if (Config && Config->GetRegistrarComissoes()) {
        RegistrarComissoes(NotaId);
        GerarComissoesItens(NotaId);
    }
    FaturarPedido();
    VincularTitulosPedido(pedido.AsInteger(), NotaId);
    CopiarPagamentosPedido(NotaId);
    GerarTitulosICMSST(NotaId);
    GravacaoVenda::VincularCaixaNota(*FSessao, NotaId, pedido.AsInteger());
}

void TfrmCustomEmiNotaFiscalSaiVenda::GravarRegistrosDisputados(int) {
    // The customer's last purchase is recorded only for a note that has both an order and a
    // customer; the value and date come from the header.
    if (cdsDados.FieldByName(QStringLiteral("PEDIDO_ID")).IsNull() ||
        cdsDados.FieldByName(QStringLiteral("ACODCLIENTE")).IsNull())
        return;
    GravacaoVenda::RegistrarUltimaCompra(*FSessao, cdsDados.FieldByName(QStringLiteral("ACODCLIENTE")).Value(),
                                         cdsDados.FieldByName(QStringLiteral("VALOR_CONTABIL")).AsCurrency(),
                                         cdsDados.FieldByName(QStringLiteral("DVENDA")).AsDateTime());
}

// Coluna names the order column to mark, so other callers can use a different one with the same id
// and modify value.
void TfrmCustomEmiNotaFiscalSaiVenda::MarcarPedidoFaturado(const QString& Coluna) {
    GravacaoVenda::MarcarPedidoFaturado(*FSessao, cdsDados.FieldByName(QStringLiteral("PEDIDO_ID")).AsInteger(), Coluna,
                                        FModifyPedido);
}

// Marks the order, attends its items with the quantities of cdsItens and adds a history entry, all
// through the save's session. The entry carries the status FPedidos read at load time, so FPedidos
// must still be on this order.
void TfrmCustomEmiNotaFiscalSaiVenda::FaturarPedido() {
    TField& pedido = cdsDados.FieldByName(QStringLiteral("PEDIDO_ID"));
    if (pedido.IsNull()) return;
    MarcarPedidoFaturado(QStringLiteral("lfaturado"));
    GravacaoVenda::AtenderItensPedido(*FSessao, pedido.AsInteger(), cdsItens);
    TBasePedidos::RegistrarHistorico(true, QString(), pedido.AsInteger(),
                                     EhOrdemServico() ? QString::fromUtf8("ORDEM DE SERVIÇO FATURADA")
                                                      : QStringLiteral("PEDIDO FATURADO"),
                                     FPedidos->GetStatus(), -1, FSessao->Contexto());
}

void TfrmCustomEmiNotaFiscalSaiVenda::VincularTitulosPedido(int PedidoId, int NotaId) {
    GravacaoVenda::VincularTitulosPedido(*FSessao, PedidoId, NotaId);
}

void TfrmCustomEmiNotaFiscalSaiVenda::CopiarPagamentosPedido(int NotaId) {
    TField& pedido = cdsDados.FieldByName(QStringLiteral("PEDIDO_ID"));
    if (pedido.IsNull()) return;
    GravacaoVenda::CopiarPagamentosPedido(*FSessao, NotaId, pedido.AsInteger(), TotalST());
}

// Single point through which both the tender instalments and the ST instalment reach the database.
void TfrmCustomEmiNotaFiscalSaiVenda::InserirParcelaNota(int NotaId, int Dias, const QString& Documento,
                                                         const QString& Desdobramento, TDateTime Emissao,
                                                         TDateTime Vencimento, Currency Valor) {
    GravacaoVenda::InserirParcelaNota(*FSessao, NotaId, Dias, Documento, Desdobramento, Emissao, Vencimento, Valor);
}

// Works in two passes: the instalments typed on the screen are first turned into rows of Titulos,
// and then these rows are inserted one by one. Titulos is emptied at the start, so rows of an
// earlier call are not written again.
void TfrmCustomEmiNotaFiscalSaiVenda::GravarParcelasLicitacao(TClientDataSet& Titulos, int NotaId,
                                                              TfrmLancarCheques& Parcelas) {
    Titulos.EmptyDataSet();
    const Currency total = cdsDados.FieldByName(QStringLiteral("VALOR_CONTABIL")).AsCurrency();
    // The question appears only when the instalments differ from the note by more than 0.001, as
    // 99.99 against 100.00 does. A No returns with Titulos empty and nothing inserted, but does
    // not abort the caller.
    if (qAbs((Parcelas.GetValorParcelado() - total).ToDouble()) > 0.001 &&
        MessageBox(QString::fromUtf8("O total parcelado não corresponde ao valor da nota, deseja continuar mesmo assim?"),
                   QStringLiteral("Salvar Duplicatas"), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    const bool numerico = GetLocalConfig().GetDesdobramentoNumerico();
    const QString documento = QStringLiteral("L") + cdsDados.FieldByName(QStringLiteral("DOCUMENTO")).AsString();
    TClientDataSet& cheques = Parcelas.cdsCheques;
    int n = 0;
    for (cheques.First(); !cheques.Eof(); cheques.Next()) {
        auto c = [&](const char* Nome) -> TField& { return cheques.FieldByName(QLatin1String(Nome)); };
        auto t = [&](const char* Nome) -> TField& { return Titulos.FieldByName(QLatin1String(Nome)); };
        Titulos.Append();
        t("Nota_ID").SetAsInteger(NotaId);
        t("Dias").SetValue(c("Dias").Value());
        t("Documento").SetAsString(documento);
        // The first instalment is 1 or A and the second 2 or B, depending on the local setting.
        t("Desdobramento").SetAsString(numerico ? QString::number(n + 1) : QString(QChar(u'A' + n)));
        t("DataEmissao").SetValue(c("DataEmissao").Value());
        t("DataVencimento").SetValue(c("DataVencimento").Value());
        t("ValorNominal").SetAsCurrency(c("Valor").AsCurrency());
        Titulos.Post();
        ++n;
    }
    for (Titulos.First(); !Titulos.Eof(); Titulos.Next()) {
        auto t = [&](const char* Nome) -> TField& { return Titulos.FieldByName(QLatin1String(Nome)); };
        InserirParcelaNota(NotaId, t("Dias").AsInteger(), t("Documento").AsString(),
                           t("Desdobramento").AsString().trimmed(), t("DataEmissao").AsDateTime(),
                           t("DataVencimento").AsDateTime(), t("ValorNominal").AsCurrency());
    }
}

// Writes three records for the ST amount: an instalment of the note, a receivable from the
// customer and a payable to the default supplier, all with the same dates and value. With no ST it
// does nothing.
void TfrmCustomEmiNotaFiscalSaiVenda::GerarTitulosICMSST(int NotaId) {
    const Currency st = TotalST();
    if (st == Currency()) return;
    // A missing Config gives an empty supplier and so ends in the Abort below, which is why the
    // later Config calls are made without a test. The supplier is checked before the first insert.
    const QVariant fornecedor = Config ? Config->GetFornecedorPadraoDAEST() : QVariant();
    if (VazioVariante(fornecedor)) {
        MessageBox(QString::fromUtf8("O fornecedor padrão para pagamento de DAE não foi definido nas configurações, "
                                     "verifique e tente novamente."),
                   QString::fromUtf8("Gerar DAE para substituição tributária"), MB_OK | MB_ICONWARNING);
        Abort();
    }
    const int dias = Config->GetDiasVencimentoDAEST();
    const TDateTime agora = Now();
    // With 10 days configured, on the 5th the date handed to ProximoDiaUtil is the 14th, and the
    // due date is the working day it returns. The instalment still stores 10 in Dias, whatever the
    // calendar does to the date.
    const TDateTime vencimento = TFeriados::ProximoDiaUtil(Date() + dias - 1);
    const QString documento = cdsDados.FieldByName(QStringLiteral("DOCUMENTO")).AsString();
    // Only the instalment carries the prefixed number, such as ST1234/A; the receivable and
    // payable below get the plain 1234.
    InserirParcelaNota(NotaId, dias, Format(QStringLiteral("ST%s/A"), {documento}), QStringLiteral("A"), agora,
                       vencimento, st);

    // The credit check stands ahead of the receivable: a refusal raises EAbort, and neither the
    // receivable nor the payable is written.
    VerificarCreditoCliente();

    GravacaoVenda::InserirReceberICMSST(*FSessao, NotaId, documento, cdsDados.FieldByName(QStringLiteral("ACODCLIENTE")).Value(),
                                        agora, vencimento, st, Config->GetCodCliente() == 4);
    GravacaoVenda::InserirPagarICMSST(*FSessao, NotaId, documento, fornecedor, agora, vencimento, st);
}

// ---------------------------------------------------------------------------------------------------------------
// Commissions.
QString TfrmCustomEmiNotaFiscalSaiVenda::TextoComissao(const char* Sigla, double Percentual, Currency Valor) {
    const QVariant codigo = cdsDados.FieldByName(QStringLiteral("ACODCLIENTE")).Value();
    const QString nome = cdsDados.FieldByName(QStringLiteral("ANOMECLIENTE")).AsString();
    // A customer with a code appears as 000042-Name, one without a code by name alone.
    const QString cliente = VazioVariante(codigo) ? nome : Format(QStringLiteral("%.6d-%s"), {VarToInt(codigo), nome});
    // Series 1 and document 1234 begin the text with CMS NF 001/000001234. Sigla is joined into
    // the format string itself, so it must not contain a percent sign; the customer's name goes in
    // as an argument and may.
    return Format(QStringLiteral("CMS NF %.3d/%.9d (%% ") + QLatin1String(Sigla) +
                      QStringLiteral(": %f%%, BC: %.2f), Cliente: %s"),
                  {cdsDados.FieldByName(QStringLiteral("SERIE")).AsInteger(),
                   cdsDados.FieldByName(QStringLiteral("DOCUMENTO")).AsInteger(), Percentual, Valor.ToDouble(),
                   cliente});
}

// Sellers and brokers are read from the same records, in the save's context. An unknown code
// throws, so a missing person is not mistaken for one with a rate of zero.
double TfrmCustomEmiNotaFiscalSaiVenda::PercentualComissao(const QVariant& Codigo, const char* Mensagem) {
    TVendedores vendedores(nullptr, FSessao->Contexto());
    if (!vendedores.FindByKey(Codigo))
        throw uAppCore::ERecNotFoundError(Format(QString::fromUtf8(Mensagem), {VarToInt(Codigo)}));
    return vendedores.GetComissao();
}

Currency TfrmCustomEmiNotaFiscalSaiVenda::CalcularComissaoClasses() { return CalcularComissaoClasses(cdsItens); }

// Sums each line's commission at its own class rate. Price 10.00, quantity 3, discount 10% and
// class rate 2% give 30.00 gross, 27.00 net and 0.54 of commission. The dataset is left at its
// end, so a caller that needs a particular row must move there itself.
Currency TfrmCustomEmiNotaFiscalSaiVenda::CalcularComissaoClasses(TDataSet& Itens) {
    Currency total;
    Itens.DisableControls();
    auto religar = qScopeGuard([&Itens] { Itens.EnableControls(); });
    for (Itens.First(); !Itens.Eof(); Itens.Next()) {
        const Currency g = AplicarTaxa(Itens.FieldByName(QStringLiteral("npreco")).AsCurrency(),
                                       Itens.FieldByName(QStringLiteral("nqtde")).AsFloat(), TRegraDinheiro::Truncar);
        const Currency liquido =
            g - AplicarPercentual(g, Itens.FieldByName(QStringLiteral("npercdesc")).AsFloat(), TRegraDinheiro::Truncar);
        // Each line keeps four decimals and the caller rounds the sum to cents. Three lines of
        // 0.0040 thus add up to 0.0120 and pay 0.01, where rounding line by line would pay
        // nothing.
        total += AplicarPercentual(liquido, Itens.FieldByName(QStringLiteral("nperc_comiss_classe")).AsFloat(),
                                   TRegraDinheiro::ABNT, 4);
    }
    return total;
}

// Tells a sale on credit from a cash sale: with receivables on the note, the broker's general rate
// is GetComissPzo, without them GetComissVst.
bool TfrmCustomEmiNotaFiscalSaiVenda::PossuiTitulos() { return !cdsContasReceber.IsEmpty(); }

void TfrmCustomEmiNotaFiscalSaiVenda::CreditarComissao(int NotaId, const QVariant& Codigo, const QString& Descricao,
                                                        Currency Valor, TDateTime Data) {
    CreditarComissao(FSessao->Contexto(), Codigo, Descricao, Valor, Data, NotaId, DireitoGravacao);
}

// Credits a commission to the account linked to the seller or broker. The person must exist, his
// account must exist, and it must not be a debit account; each failure throws, so inside the save
// it stops the conclusion.
void TfrmCustomEmiNotaFiscalSaiVenda::CreditarComissao(const TDBContext& Ctx, const QVariant& Codigo,
                                                        const QString& Descricao, Currency Valor, TDateTime Data,
                                                        int NotaId, const QString& Direito) {
    TVendedores vendedores(nullptr, Ctx);
    if (!vendedores.FindByKey(Codigo))
        throw Exception(QString::fromUtf8("Vendedor não encontrado. Não pode estornar a comissão"));
    const QVariant conta = vendedores.GetContaID();
    TContas contas(nullptr, Ctx);
    if (VazioVariante(conta) || !contas.FindByKey(conta))
        throw uAppCore::EValidationError(
            Format(QString::fromUtf8("Falha ao tentar registrar a comissão do vendedor. Conta Id = '%s' não foi "
                                     "encontrada.\r\nCrie uma Conta do tipo Crédito p/ o Vendedor e tente novamente"),
                   {VarToStr(conta)}));
    if (contas.GetTipo() == tcDebito)
        throw EOperacaoInvalida(QString::fromUtf8("O tipo de conta do vendedor/corretor deveria ser 'Crédito'"));
    // 100 units are 0.01, so less than one cent is not posted. The test comes after the account
    // checks, so a badly set up account is reported even when there is nothing to pay.
    if (Valor < Currency::FromUnits(100)) return;
    // The note id and the right are set on the object and are not arguments of Creditar, so they
    // have to be in place before the call.
    contas.NotaID = NotaId;
    contas.Direito = Direito;
    contas.Creditar(Descricao, UsuarioLogado ? VarToInt(UsuarioLogado->GetCodigo()) : 0, Valor, Data, QVariant(),
                    QVariant());
}

// Makes up to four credits, told apart by the code in their text: GRP for the product classes and
// VND at the seller's own rate, both to the seller; COR at the broker's own rate and GBL at the
// general rate, both to the broker. All are dated with the sale date. VND and COR are also written
// on the note; the other two are only credited.
void TfrmCustomEmiNotaFiscalSaiVenda::RegistrarComissoes(int NotaId) {
    const Currency v = cdsDados.FieldByName(QStringLiteral("VALOR_CONTABIL")).AsCurrency();
    const TDateTime data = cdsDados.FieldByName(QStringLiteral("DVENDA")).AsDateTime();
    const QVariant vendedor = cdsDados.FieldByName(QStringLiteral("ACODVENDEDOR")).Value();
    const Currency umCentesimo = Currency::FromUnits(10);  // "above zero" is above 0,001
    // A note of no value has no class percentage: nothing to credit.
    if (Config->GetGerarComissSobClasseProd() && v > Currency()) {
        const Currency classes = CalcularComissaoClasses();
        // The effective rate, for the text only: 5.00 of class commission on a note of 200.00
        // shows as 2.5. The amount credited is the rounded class sum and is not recalculated from
        // this rate.
        const double p = Razao(classes, v) * 100;
        CreditarComissao(NotaId, vendedor, TextoComissao("GRP", p, ArredondarDinheiroABNT(classes, 2)),
                         ArredondarDinheiroABNT(classes, 2), data);
    }
    const double pv = PercentualComissao(vendedor, "Falha ao tentar obter o percentual de comissão do vendedor. Vendedor %.3d "
                                           "não encontrado");
    // On the note's full value: 1000.00 at 2.5% gives 25.00. A seller with a zero rate yields 0,
    // and both the credit and the write on the note are skipped.
    const Currency cv = AplicarPercentual(v, pv, TRegraDinheiro::ABNT);
    if (cv > umCentesimo) {
        CreditarComissao(NotaId, vendedor, TextoComissao("VND", pv, cv), cv, data);
        GravacaoVenda::GravarComissaoVendedor(*FSessao, NotaId, cv,
                                              "Falha no registro da comissão do vendedor. Nota não encontrada. Id: %d");
    }
    const QVariant corretor = cdsDados.FieldByName(QStringLiteral("ACODCORRETOR")).Value();
    // Leaving here also skips the general commission at the end, because that one is paid to the
    // broker as well.
    if (VazioVariante(corretor)) return;
    const double pc = PercentualComissao(corretor, "Falha ao tentar obter o percentual de comissão do corretor. Corretor %.3d "
                                           "não encontrado");
    const Currency cc = AplicarPercentual(v, pc, TRegraDinheiro::ABNT);
    if (cc > umCentesimo) {
        CreditarComissao(NotaId, corretor, TextoComissao("COR", pc, cc), cc, data);
        GravacaoVenda::GravarComissaoCorretor(*FSessao, NotaId, cc,
                                              "Falha no registro da comissão do corretor. Nota não encontrada. Id = %d");
    }
    const double pg = PossuiTitulos() ? Config->GetComissPzo() : Config->GetComissVst();
    const Currency cg = AplicarPercentual(v, pg, TRegraDinheiro::ABNT);
    if (cg > umCentesimo) CreditarComissao(NotaId, corretor, TextoComissao("GBL", pg, cg), cg, data);
}

void TfrmCustomEmiNotaFiscalSaiVenda::GerarComissoesItens(int NotaId) {
    Log(Format(QString::fromUtf8("Gerando comissões Nota Id %d"), {NotaId}));
    const double pv = PercentualComissao(cdsDados.FieldByName(QStringLiteral("ACODVENDEDOR")).Value(),
                                 "Falha ao tentar obter o % comissão do vendedor. Vendedor %.3d não encontrado");
    const QVariant corretor = cdsDados.FieldByName(QStringLiteral("ACODCORRETOR")).Value();
    // Without a broker his rate is 0 and no lookup is made, since PercentualComissao would throw
    // on an empty code.
    const double pc = VazioVariante(corretor)
                          ? 0
                          : PercentualComissao(corretor,
                                       "Falha ao tentar obter o % comissão do corretor. Corretor %.3d não encontrado");
    // The two rates apply to the whole note and are handed over with cdsItens, so that the
    // commission can be recorded line by line.
    GravacaoVenda::GravarComissoesItens(*FSessao, NotaId, cdsItens, pv, pc);
}

void TfrmCustomEmiNotaFiscalSaiVenda::DoProcessoConcluido(int NotaId) {
    if (TotalST() != Currency())
        MessageBox(QString::fromUtf8("Atenção! Os titulos referentes ao ICMS Substituição foram gerados com sucesso"),
                   QString::fromUtf8("ICMS Substituição"), MB_OK | MB_ICONINFORMATION);
    TfrmCustomEmiNotaFiscalSai::DoProcessoConcluido(NotaId);
}
