// Loading an order or a sales return into the note being typed: the header
#include "uEmissaoComum.h"
// field events that start a load, the order searches, both loaders and the
// controls of the order number.
#include "fmCustomEmiNotaFiscal.h"

#include "fmDlgPesquisaDevolucoes.h"
#include "uMotorFiscalNota.h"

#include <DateUtils.h>
#include <Guard.h>
#include <MessageHook.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConfig.h>
#include <dmConsulta.h>
#include <dmPedidos.h>
#include <dmProdutos.h>
#include <fmDlgPesquisaPedidoVenda.h>
#include <fmDlgStatus.h>
#include <uAppCore.h>
#include <uAppCoreCFOP.h>
#include <uEmpresaAtual.h>
#include <uQD_Classes.h>
#include <ztDBEdits.h>
#include <ztFunc.h>

#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScopeGuard>
#include <QKeyEvent>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace fmCustomEmiNotaFiscalCarga_impl {

// The left join keeps an order whose client is not in cliente: the row still comes back, with auf
// null, and the CFOP check then works with an empty UF.
const QString SqlPedido = QStringLiteral(
    "select p.id, p.cliente_id, p.acodnatope, p.numero, p.transp_id, p.observacao, p.tipo_frete, p.vr_frete, "
    "p.volume, p.especie_nota, p.peso_bruto, p.peso_liq, p.nvalordesc, c.auf, p.end_entrega_id, p.ind_pres, p.tipo "
    "from pedidos p left join cliente c on (p.cliente_id = c.acodcliente) where p.id = :id");

// Brings in just the lines with status 'E'. The join to pedidos repeats the order's number on each
// row, because the number is written on each line of the note.
const QString SqlItensPedido = QStringLiteral(
    "select pd.numero, i.item_id, i.produto_id, i.qtde, i.quant_atend, i.valorunit, i.desconto, i.npercipi, "
    "i.descr_servico descricao, i.status from itemspedido i   inner join pedidos pd on (i.pedido_id = pd.id)   "
    "left join produtos p on (i.produto_id = p.acodproduto and i.acodempresa = p.acodempresa) "
    "where i.pedido_id = :pedido_id and i.status = 'E'");

// The note treats the customer who returns goods as a supplier, so the supplier is found through
// cliente_id. Where none is linked, the left join still returns the row, with acodfornecedor and
// auf null.
const QString SqlDevolucao = QStringLiteral(
    "select d.*, f.acodfornecedor, f.arazaosocial, f.auf, d.estoque_baixado "
    "from devolucoes d "
    "left join fornecedor f on (d.cliente_id = f.cliente_id) where d.id = :id");

// Quantity, price and discount come from the return, while description, IPI rate and cst come from
// the line of the note that sold the product. Both product and note must match: a returned item
// with no such sold line is not loaded.
const QString SqlItensDevolucao = QStringLiteral(
    "select i.acodproduto, i.nqtde, i.npreco, i.npercdesc, ni.descr_servico descricao, "
    " i.nota_id, ni.npercipi, ni.cst, i.devolucao_id "
    "from "
    " devolucoes_items i "
    " inner join notas_items ni on (i.acodproduto = ni.acodproduto and i.nota_id = ni.nota_id) "
    "where i.devolucao_id = :devolucao_id ");

// Run once for each distinct origin note of a return, to fill its reference.
const QString SqlNotaOrigem = QStringLiteral(
    "select id, documento, num_ecf, chave_acesso, auf, dvenda, acgc, modelo, serie from notas where id = :nota_id");

// The query comes back prepared but closed: the caller sets the parameters, if there are any, and
// then opens it.
IConsultaPtr ConsultaCarga(const QString& Sql) {
    IConsultaPtr q = Connection->GetSessao()->NovaConsulta();
    q->GetSQL().SetText(Sql);
    return q;
}

// The end of a load runs also when the load failed, as a finally block: its
// own error then takes the place of the load's.
template <class Corpo, class Fim>
void ComFim(Corpo&& C, Fim&& F) {
    // Just the body is inside the try. With the end part in there too, an error raised by it on
    // the normal path would be caught and the end part would run a second time.
    try {
        C();
    } catch (...) {
        F();
        throw;
    }
    F();
}

// F3 without modifiers on a control runs its search (an error shown as any
// other of the screen's).
class TTeclaF3 : public QObject {
public:
    // The control is the filter's parent, so Qt deletes the filter along with it. This is why
    // callers create it with new and keep no pointer.
    TTeclaF3(QWidget* Controle, std::function<void()> Acao) : QObject(Controle), FAcao(std::move(Acao)) {
        Controle->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* E) override {
        // A key release arrives as another event type and is let through, so one press of F3 gives
        // one search. The cast below relies on this test.
        if (E->type() != QEvent::KeyPress) return false;
        const auto* tecla = static_cast<QKeyEvent*>(E);
        if (tecla->key() != Qt::Key_F3 || tecla->modifiers() != Qt::NoModifier) return false;
        Guard(FAcao);
        // The key counts as handled and does not reach the control.
        return true;
    }

private:
    std::function<void()> FAcao;
};

}  // namespace fmCustomEmiNotaFiscalCarga_impl

using namespace fmCustomEmiNotaFiscalCarga_impl;

// ---------------------------------------------------------------------------------------------------------------
// The controls: the order kind and number above the tabs, the export
// shipping fields on the general tab, the ICMS credit box on the
// observations tab.
void TfrmCustomEmiNotaFiscal::CriarComponentesCarga() {
    // Builds the strip first, then the fields of the two tabs. The fields are bound to data
    // sources here, but their lists stay empty until LigarEventosCarga assigns the datasets.
    auto* faixa = new QHBoxLayout;
    faixa->setContentsMargins(6, 4, 6, 0);
    cboTipoPedido = new QComboBox(this);
    cboTipoPedido->setObjectName(QStringLiteral("cboTipoPedido"));
    // The order of the items matters: PesquisarPedido and LocalizarPedido test for index 0 as DAV
    // and take any other index as DAT.
    cboTipoPedido->addItems({QStringLiteral("DAV"), QStringLiteral("DAT")});
    auto* rotulo = new QLabel(QStringLiteral("Tipo de Pedido (Alt+P):"), this);
    rotulo->setBuddy(cboTipoPedido);
    // The edit has no load logic of its own. It writes NUMERO, and the change of that field starts
    // the load, so a typed number and a searched one take the same path.
    edtNumPed = new TDBEdit(this, QStringLiteral("edtNumPed"));
    edtNumPed->SetDataSource(&DSDados);
    edtNumPed->SetDataField(QStringLiteral("NUMERO"));
    edtNumPed->setFixedWidth(110);
    edtNumPed->setToolTip(QString::fromUtf8("Número do pedido (F3 pesquisa)"));
    spdFindPedido = new QToolButton(this);
    spdFindPedido->setObjectName(QStringLiteral("spdFindPedido"));
    spdFindPedido->setText(QStringLiteral("..."));
    spdFindPedido->setToolTip(QStringLiteral("Pesquisar pedido (F3)"));
    // A click on the button leaves the focus where it was, for instance in the number being typed.
    spdFindPedido->setFocusPolicy(Qt::NoFocus);
    Ligar(spdFindPedido, &QToolButton::clicked, this, [this] { PesquisarNumeroDigitado(); });
    new TTeclaF3(edtNumPed, [this] { PesquisarNumeroDigitado(); });
    faixa->addWidget(rotulo);
    faixa->addWidget(cboTipoPedido);
    faixa->addWidget(edtNumPed);
    faixa->addWidget(spdFindPedido);
    faixa->addSpacing(24);
    dlcbTipo = new TDBLookupComboBox(this, QStringLiteral("dlcbTipo"));
    dlcbTipo->SetDataSource(&DSDados);
    dlcbTipo->SetDataField(QStringLiteral("TIPO_NOTA_ID"));
    dlcbTipo->SetListSource(&DSTipos_Nota);
    dlcbTipo->SetKeyField(QStringLiteral("ID"));
    dlcbTipo->SetListField(QStringLiteral("ADESCRICAO"));
    dlcbTipo->setMinimumWidth(260);
    auto* rotuloTipo = new QLabel(QStringLiteral("Tipo de Nota:"), this);
    rotuloTipo->setBuddy(dlcbTipo);
    faixa->addWidget(rotuloTipo);
    faixa->addWidget(dlcbTipo);
    faixa->addStretch(1);
    // Position 1 puts the strip right after the first item of the form's layout, so it depends on
    // what the form has added before this call.
    if (auto* raiz = qobject_cast<QVBoxLayout*>(layout())) raiz->insertLayout(1, faixa);

    // Shipping of an export, on the general tab's free row.
    if (auto* grade = qobject_cast<QGridLayout*>(tsGeral->layout())) {
        dlcbUFEmbarque = new TDBLookupComboBox(tsGeral, QStringLiteral("dlcbUFEmbarque"));
        dlcbUFEmbarque->SetDataSource(&DSDados);
        dlcbUFEmbarque->SetDataField(QStringLiteral("UF_EMBARQUE"));
        dlcbUFEmbarque->SetListSource(&DSUFsEmbarque);
        dlcbUFEmbarque->SetKeyField(QStringLiteral("AUF"));
        dlcbUFEmbarque->SetListField(QStringLiteral("ANOMEUF"));
        dlcbUFEmbarque->setFixedWidth(200);
        edtLocalEmbarque = new TDBEdit(tsGeral, QStringLiteral("edtLocalEmbarque"));
        edtLocalEmbarque->SetDataSource(&DSDados);
        edtLocalEmbarque->SetDataField(QStringLiteral("LOCAL_EMBARQUE"));
        edtLocalEmbarque->setFixedWidth(300);
        auto* linha = new QHBoxLayout;
        auto* r1 = new QLabel(QStringLiteral("UF de Embarque:"), tsGeral);
        r1->setBuddy(dlcbUFEmbarque);
        auto* r2 = new QLabel(QStringLiteral("Local de Embarque:"), tsGeral);
        r2->setBuddy(edtLocalEmbarque);
        linha->addWidget(r1);
        linha->addWidget(dlcbUFEmbarque);
        linha->addWidget(r2);
        linha->addWidget(edtLocalEmbarque);
        linha->addStretch(1);
        // The last row is the stretch under the payments: the shipping row
        // takes it and the stretch moves below.
        const int livre = grade->rowCount() - 1;
        // With 6 rows, livre is 5: row 5 loses its stretch and takes the fields, and the stretch
        // goes to the new row 6. Without the reset both rows would share the spare height.
        grade->setRowStretch(livre, 0);
        grade->addLayout(linha, livre, 0);
        grade->setRowStretch(livre + 1, 1);
        // Called at the end of the block because both shipping controls must exist by then.
        HabilitarEmbarque(false);
    }

    chkDestacarICMS = new QCheckBox(QStringLiteral("Destacar ICMS para credito do adquirente"), tsObservacoes);
    chkDestacarICMS->setObjectName(QStringLiteral("chkDestacarICMS"));
    // Starts hidden; other code has to show it when the credit applies.
    chkDestacarICMS->setVisible(false);
    if (auto* obs = qobject_cast<QVBoxLayout*>(tsObservacoes->layout())) obs->addWidget(chkDestacarICMS);
}

// Hooks the loaders to the note's fields. Handlers already on a field are kept and run first, so
// this must come after the code that sets them. It also needs FMotor to exist, as the last line
// uses it without a test.
void TfrmCustomEmiNotaFiscal::LigarEventosCarga() {
    // The note type's list: its tax-reform codes when it opens and whenever
    // the note's type moves it to another row.
    if (FTiposNota) {
        DSTipos_Nota.SetDataSet(FTiposNota->GetDataSet());
        // The handler is called by hand so that the row the list opens on is treated like one
        // reached by a later move.
        FTiposNota->First();
        TipoNotaListaMovida();
    }
    if (TField* tipo = cdsDados.FindField(QStringLiteral("TIPO_NOTA_ID"))) {
        auto anterior = tipo->OnChange;
        tipo->OnChange = [this, anterior](TField& Campo) {
            if (anterior) anterior(Campo);
            // While a backup is being restored, the restored values must stand, so the list does
            // not react. An empty type leaves the list on its current row.
            if (FRecuperando || !FTiposNota || Campo.IsNull()) return;
            // The list is moved by code when the field changes, and the handler runs only if the
            // type was found. Otherwise it would take the codes of an unrelated row.
            if (FTiposNota->GetDataSet()->Locate(QStringLiteral("ID"), Campo.Value())) TipoNotaListaMovida();
        };
    }
    if (Connection) {
        // Kept in a member because the data source goes on reading this query's dataset after the
        // function ends.
        FUFsEmbarque = ConsultaCarga(QStringLiteral("select auf, anomeuf from regioes order by anomeuf"));
        FUFsEmbarque->Open();
        DSUFsEmbarque.SetDataSet(FUFsEmbarque->GetDataSet());
    }
    // Adds a reaction to a field without losing the handler it had. A field the dataset does not
    // have is passed over, so screens with fewer fields can share this code.
    auto aoMudar = [this](TDataSet& D, const char* Nome, std::function<void(TField&)> Reacao) {
        TField* f = D.FindField(QLatin1String(Nome));
        if (!f) return;
        auto anterior = f->OnChange;
        f->OnChange = [this, anterior, Reacao = std::move(Reacao)](TField& Campo) {
            if (anterior) anterior(Campo);
            if (!FRecuperando) Reacao(Campo);  // the backup's values are copied as they were
        };
    };
    // The same field holds a return's number on the return-entry form and an order's number
    // elsewhere. The choice is made at each change, not when the handler is attached.
    aoMudar(cdsDados, "NUMERO", [this](TField& Campo) {
        if (EhEntradaDevolucaoVenda())
            DevolucaoAlterada(Campo);
        else
            PedidoAlterado(Campo);
    });
    // Second stage of the load: the NUMERO handler finds the id and writes it here, and this
    // change loads the document. Code that sets PEDIDO_ID directly starts at this stage.
    aoMudar(cdsDados, "PEDIDO_ID", [this](TField& Campo) { PedidoAlterado(Campo); });
    aoMudar(cdsDados, "DEVOLUCAO_ID", [this](TField& Campo) { DevolucaoAlterada(Campo); });

    if (TField* cfop = cdsItens.FindField(QStringLiteral("cfop"))) {
        auto anterior = cfop->OnValidate;
        cfop->OnValidate = [this, anterior](TField& Campo) {
            if (anterior) anterior(Campo);
            // No check while a backup is restored or the note is being saved, and an empty CFOP
            // passes here.
            if (FRecuperando || FGravando || Campo.IsNull() || Campo.DisplayText().trimmed().isEmpty()) return;
            ValidarCFOPItemUF(Campo.AsString());
        };
    }
    // Each time the motor finishes the totals, the IPI remark is brought up to date with them.
    FMotor->OnDepoisTotais = [this] { AtualizarObservacaoIPI(); };
}

// ---------------------------------------------------------------------------------------------------------------
// Searches.
bool TfrmCustomEmiNotaFiscal::EhEntradaDevolucaoVenda() const {
    // By class name, without a namespace: the screen is a leaf of another library.
    const QString classe = QString::fromLatin1(metaObject()->className()).section(QStringLiteral("::"), -1);
    // Only the part after the last "::" is compared, so "x::TfrmEmInfEntDevVenda" matches as well
    // as the bare name. Qt reports the nearest class that has Q_OBJECT, so a form derived without
    // that macro would give its base's name.
    return classe.compare(QLatin1String("tfrmeminfeentdevvenda"), Qt::CaseInsensitive) == 0;
}

// The number field searches what it loads: a return on the return-entry
// form, an order elsewhere.
void TfrmCustomEmiNotaFiscal::PesquisarNumeroDigitado() {
    if (EhEntradaDevolucaoVenda())
        PesquisarDevolucao();
    else
        PesquisarPedido();
}

// Writes only the number. The change of NUMERO then runs DevolucaoAlterada, which looks the return
// up again and checks its status, so nothing else in the dialog's bundle is used.
void TfrmCustomEmiNotaFiscal::PesquisarDevolucao() {
    IBundlePtr dados;
    // A cancelled search leaves the note as it was, without even putting it in edit.
    if (!TfrmDlgPesquisaDevolucoes::Pesquisar(dados, TfrmDlgPesquisaDevolucoes::opAbertas)) return;
    // A field can be written only in edit or insert. The test keeps a note that is being inserted
    // in that state.
    if (cdsDados.State() != dsEdit && cdsDados.State() != dsInsert) cdsDados.Edit();
    cdsDados.FieldByName(QStringLiteral("NUMERO")).SetAsInteger(dados->GetInteger(QStringLiteral("numero")));
}

void TfrmCustomEmiNotaFiscal::PesquisarPedido() {
    if (cboTipoPedido->currentIndex() == 0)
        PesquisarPedidoDAV();
    else
        PesquisarPedidoDAT();
}

namespace fmCustomEmiNotaFiscalCarga_impl {
// The order search; on OK the chosen number goes to NUMERO (which loads it).
void PesquisarNumero(TDataSet& Dados, int StatusSet, quint8 Tipos) {
    // The name and status are there because the dialog asks for them. The load reads the order
    // itself from its number.
    int numero = 0;
    QString nome, status;
    if (!TfrmDlgPesquisaPedidoVenda::Pesquisar(numero, nome, status, Tipos, -1, StatusSet)) return;
    if (Dados.State() != dsEdit && Dados.State() != dsInsert) Dados.Edit();
    Dados.FieldByName(QStringLiteral("NUMERO")).SetAsInteger(numero);
}
}  // namespace fmCustomEmiNotaFiscalCarga_impl

void TfrmCustomEmiNotaFiscal::PesquisarPedidoDAV() { PesquisarNumero(cdsDados, 4, TBasePedidos::tpDAV); }
// DAT in the combo box means tpPreVenda, here as in LocalizarPedido. The two must agree, or a
// number picked in the search would not be found by the load. tpDAT is used by the transfer search
// below.
void TfrmCustomEmiNotaFiscal::PesquisarPedidoDAT() { PesquisarNumero(cdsDados, 4, TBasePedidos::tpPreVenda); }
void TfrmCustomEmiNotaFiscal::PesquisarPedidoTransferencia() { PesquisarNumero(cdsDados, 2, TBasePedidos::tpDAT); }
void TfrmCustomEmiNotaFiscal::PesquisarPedidoTipoR() { PesquisarNumero(cdsDados, 4, TBasePedidos::tpOSServico); }

// Looks only among the orders of the current company. When it succeeds, Pedidos is left on the
// order found, and the caller goes on to validate it and read its id.
bool TfrmCustomEmiNotaFiscal::LocalizarPedido(int Numero, int TipoIndice, TPedidos& Pedidos) {
    return Pedidos.LocalizarPorNumero(DadosEmpresaAtual().Codigo, Numero,
                                      TipoIndice == 0 ? TBasePedidos::tpDAV : TBasePedidos::tpPreVenda);
}

// Returns true or throws, never false, so CarregarPedido can ignore the result.
bool TfrmCustomEmiNotaFiscal::VerificarItensEmitidosDAV(int PedidoId) {
    if (TBasePedidos::PossuiItemEmitido(PedidoId)) return true;
    throw uQD_Classes::EValidationError(QString::fromUtf8(
        "Atenção, no DAV informado não existe nenhum item emitido, verifique e tente novamente."));
}

// Services are refused when there is no configuration to ask.
bool TfrmCustomEmiNotaFiscal::PermiteServicos() { return Config && Config->GetIncluirServicosEmiNF(); }

void TfrmCustomEmiNotaFiscal::DesvincularPedido() {
    TField& f = cdsDados.FieldByName(QStringLiteral("PEDIDO_ID"));
    // Leaving early avoids putting the note in edit for nothing. Clearing the field fires its
    // change handler again, which stops at once because the value is null.
    if (f.IsNull()) return;
    if (cdsDados.State() != dsEdit && cdsDados.State() != dsInsert) cdsDados.Edit();
    f.Clear();
}

// The loaded lines are checked once, by the form's own line check: the
// return screens replace it (their lines carry PIS and COFINS "98", which the
// base's entry check, made for the other entry notes, refuses).
void TfrmCustomEmiNotaFiscal::DepoisCarregarPedido() { ValidarItens(); }
void TfrmCustomEmiNotaFiscal::DepoisCarregarDevolucao() { ValidarItens(); }

// ---------------------------------------------------------------------------------------------------------------
// Orders.
void TfrmCustomEmiNotaFiscal::PedidoAlterado(TField& Campo) {
    // The guard stops the load from starting itself again: CarregarPedido writes to the header
    // while the flag is set, and the clearing of NUMERO and PEDIDO_ID arrives here with a null
    // value.
    if (CarregandoPedido || Campo.IsNull()) return;
    const QString nome = Campo.FieldName().toUpper();
    if (nome == QStringLiteral("NUMERO")) {
        const int numero = Campo.AsInteger();
        // Pads the number to ten digits for the messages: 123 is shown as 0000000123.
        const QString chave = Format(QStringLiteral("%.10d"), {numero});
        int pedidoId = 0;
        {
            // The block ends the life of the order object before the load starts; only the id goes
            // on.
            TPedidos pedidos;
            if (!LocalizarPedido(numero, cboTipoPedido->currentIndex(), pedidos))
                throw uAppCore::ERecNotFoundError(QStringLiteral("Pedido"), chave);
            // The result is not read, so an order that may not be invoiced can only be refused by
            // an exception. That happens before the status window opens, leaving no window to
            // close.
            pedidos.ValidarFaturamento();
            pedidoId = pedidos.GetId();
        }
        TfrmDlgStatus* status = MostrarStatus(QStringLiteral("Carregando o pedido No.: ") + chave);
        // This assignment is the whole load: it fires PedidoAlterado again with PEDIDO_ID, which
        // calls CarregarPedido before returning. The end part then removes the link and closes the
        // window, whether the load worked or not. An id set directly, not through NUMERO, stays in
        // the field.
        ComFim([&] { cdsDados.FieldByName(QStringLiteral("PEDIDO_ID")).SetAsInteger(pedidoId); },
               [&] {
                   DesvincularPedido();
                   FecharStatus(status);
               });
        // Reached only after a successful load; an error skips it.
        Campo.Clear();
    } else if (nome == QStringLiteral("PEDIDO_ID")) {
        HabilitarParticipante(false);
        CarregarPedido(Campo.Value());
    }
}

void TfrmCustomEmiNotaFiscal::CarregarPedido(const QVariant& PedidoId) {
    const int id = VarToInt(PedidoId);
    Log(Format(QStringLiteral("Carregando pedido Id %d"), {id}));
    // This call and the item check run before the loading flags are set. If either throws, there
    // is no flag to take back and DepoisCarregarPedido is not called.
    AntesCarregarDocumento();
    Log(QStringLiteral("Verificando se tem itens emitidos no DAV"));
    VerificarItensEmitidosDAV(id);

    // Stays false until the last step of the body, so a load that stops halfway never counts as
    // done.
    PedidoCarregado = false;
    CarregandoDocumento = true;
    // From here on, PedidoAlterado ignores the header changes made below.
    CarregandoPedido = true;
    FMotor->SetCarregandoDocumento(true);
    // Shows the message, puts the focus on the field to correct and leaves by exception. The code
    // after a call relies on not being reached, and ComFim still clears the flags on the way out.
    auto abortar = [](const QString& Mensagem, QWidget* Foco) {
        MessageBox(Mensagem, QStringLiteral("Abrir Pedido"), MB_OK | MB_ICONERROR);
        if (Foco) Foco->setFocus();
        Abort();
    };
    auto campo = [this](const char* Nome) -> TField& { return cdsDados.FieldByName(QLatin1String(Nome)); };
    ComFim(
        [&] {
            IConsultaPtr pedido = ConsultaCarga(SqlPedido);
            pedido->ParamByName(QStringLiteral("id")).SetAsInteger(id);
            pedido->Open();
            // An order that is not there stops the load whatever NUMERO holds:
            // its empty columns would wipe the header.
            if (pedido->IsEmpty()) abortar(QString::fromUtf8("Pedido de venda não cadastrado"), edtNumPed);
            // The nature of operation has to be on the note beforehand, since the check against
            // the client's UF needs it.
            const QString cfop = campo("CFOP").AsString().trimmed();
            if (cfop.isEmpty())
                abortar(QString::fromUtf8(
                            "Operação inválida. Por favor, informe a natureza da operação e tente novamente"),
                        edtNumPed);
            // In the CFOP table, codes starting with 5 are for outgoing operations within the
            // state and those starting with 6 for other states: for a company in SP and a client
            // in RJ, 6102 fits and 5102 does not. The UF is that of the order's client, even if
            // the note already has another one.
            if (!TCFOP::CompativelComUF(cfop, pedido->GetFieldValue(QStringLiteral("auf")).toString().trimmed(),
                                        FMotor->Parametros().UFEmpresa)) {
                // The number has to be entered again once the CFOP is corrected. The change this
                // fires is ignored because the loading flag is set.
                campo("NUMERO").Clear();
                abortar(QString::fromUtf8("CFOP incompatível com a UF do cliente. Por favor informe um CFOP adequado "
                                          "antes de carregar o pedido."),
                        edtCFOP);
            }
            auto p = [&](const char* Nome) { return pedido->GetFieldValue(QLatin1String(Nome)); };
            // Type "V" gives DAV and any other type DAT. Order 57 of type V starts the remark with
            // DAV0000000057, and the order's own remark follows on the next line. The text
            // replaces what the note had there.
            const QString prefixo = p("tipo").toString() == QStringLiteral("V") ? QStringLiteral("DAV")
                                                                               : QStringLiteral("DAT");
            if (cdsDados.State() != dsEdit && cdsDados.State() != dsInsert) cdsDados.Edit();
            // A client already on the note is kept; the order's client fills only an empty field.
            if (VazioVariante(campo("ACODCLIENTE").Value())) campo("ACODCLIENTE").SetValue(p("cliente_id"));
            campo("TRANSPORTADOR_ID").SetValue(p("transp_id"));
            campo("AOBSERVACAO").SetAsString(prefixo + Format(QStringLiteral("%.10d"), {VarToInt(p("numero"))}) +
                                             QStringLiteral("\r\n") + VarToStr(p("observacao")));
            campo("FRETE").SetValue(p("tipo_frete"));
            // Volumes and weights refuse an empty value: an order without them
            // has none.
            for (auto [nota, pedido] : {std::pair{"VOLUMES", "volume"}, {"NPESO_BRUTO", "peso_bruto"},
                                        {"NPESO_LIQ", "peso_liq"}})
                campo(nota).SetValue(p(pedido).isNull() ? QVariant(0) : p(pedido));
            campo("VOLUMES_ESP").SetValue(p("especie_nota"));
            campo("END_ENTREGA_ID").SetValue(p("end_entrega_id"));
            campo("IND_PRES").SetValue(p("ind_pres"));

            IConsultaPtr linhas = ConsultaCarga(SqlItensPedido);
            linhas->ParamByName(QStringLiteral("pedido_id")).SetAsInteger(id);
            linhas->Open();
            // One product object serves the whole loop; each FindByKey moves it to the product of
            // the current line.
            TProdutos produto;
            auto l = [&](const char* Nome) -> TField& { return linhas->FieldByName(QLatin1String(Nome)); };
            // Each order line becomes one posted note line. A line of 10 with quant_atend 4 enters
            // with 6.
            for (; !linhas->Eof(); linhas->Next()) {
                const QString codigo = l("produto_id").AsString();
                if (!produto.FindByKey(codigo)) throw uAppCore::ERecNotFoundError(QStringLiteral("Produto"), codigo);
                // Lines of a kind this note does not accept are left out without a message. With
                // services off, an order of two products and one service gives two lines.
                if (produto.EhServico() ? !PermiteServicos() : !PermiteMercadorias()) continue;
                cdsItens.Append();
                auto i = [&](const char* Nome) -> TField& { return cdsItens.FieldByName(QLatin1String(Nome)); };
                // The product goes first and the order's price, discount and IPI rate after it, so
                // the order's values are the last written and win over any that the product
                // brings.
                i("acodproduto").SetAsString(codigo);
                // The order's number and the line's item_id stay on the note line, which keeps the
                // trace to the order after PEDIDO_ID is cleared.
                i("num_ped_cpr").SetAsString(l("numero").AsString());
                i("num_it_ped_cpr").SetValue(l("item_id").Value());
                // The part of the line not yet delivered.
                i("nqtde").SetAsFloat(l("qtde").AsFloat() - l("quant_atend").AsFloat());
                i("npreco").SetAsCurrency(l("valorunit").AsCurrency());
                i("npercdesc").SetAsFloat(l("desconto").AsFloat());
                i("astatus").SetAsString(QStringLiteral("E"));
                i("npercipi").SetAsFloat(l("npercipi").AsFloat());
                cdsItens.Post();
            }
            // The totals must take in the new lines first, because the order's discount is added
            // to NVALORDESC as it stands after this call. If that is 15.00 and the order gives
            // 10.00, the result is 25.00.
            AtualizarTotais();
            const Currency desconto = pedido->FieldByName(QStringLiteral("nvalordesc")).AsCurrency();
            // Tested again because the header may have left edit while the totals were updated.
            if (cdsDados.State() != dsEdit && cdsDados.State() != dsInsert) cdsDados.Edit();
            if (desconto > Currency::FromUnits(1) || desconto < -Currency::FromUnits(1))
                campo("NVALORDESC").SetAsCurrency(campo("NVALORDESC").AsCurrency() + desconto);
            campo("VALOR_FRETE").SetValue(p("vr_frete"));
            PedidoCarregado = true;
        },
        [&] {
            // The flags go down before the final check, so it sees the note in its normal state.
            // This part also runs after a failed load, and an error from the check then replaces
            // the first one.
            CarregandoPedido = false;
            CarregandoDocumento = false;
            FMotor->SetCarregandoDocumento(false);
            DepoisCarregarPedido();
        });
    // A second pass, now with the order's discount and freight in the header and the motor out of
    // loading mode. A failed load does not get here.
    AtualizarTotais();
}

// ---------------------------------------------------------------------------------------------------------------
// Returns.
void TfrmCustomEmiNotaFiscal::DevolucaoAlterada(TField& Campo) {
    // Same guard as for orders: writes made during the load and fields being cleared do not start
    // another load.
    if (CarregandoDevolucao || Campo.IsNull()) return;
    const QString nome = Campo.FieldName().toUpper();
    if (nome == QStringLiteral("NUMERO")) {
        // Six digits here, for the messages: 7 is shown as 000007. The search uses the plain
        // number.
        const QString chave = Format(QStringLiteral("%.6d"), {Campo.AsInteger()});
        IConsultaPtr q = ConsultaCarga(QStringLiteral("select * from devolucoes where numero = :numero"));
        q->ParamByName(QStringLiteral("numero")).SetAsInteger(Campo.AsInteger());
        q->Open();
        if (q->IsEmpty()) throw uAppCore::ERecNotFoundError(QString::fromUtf8("Devolução"), chave);
        // Only a return with status "A" may be loaded, also when its number was typed and not
        // picked in the search.
        if (q->GetFieldValue(QStringLiteral("status")).toString() != QStringLiteral("A"))
            throw uQD_Classes::EValidationError(QString::fromUtf8("Informe uma devolução aberta e tente novamente"));
        const QVariant id = q->GetFieldValue(QStringLiteral("id"));
        TfrmDlgStatus* status = MostrarStatus(QString::fromUtf8("Carregando a devolução No.: ") + chave);
        // Setting the id runs CarregarDevolucao through the field's change handler. The header's
        // link is always cleared afterwards; the lasting link is the devolucao_id on each line.
        ComFim([&] { cdsDados.FieldByName(QStringLiteral("DEVOLUCAO_ID")).SetValue(id); },
               [&] {
                   cdsDados.FieldByName(QStringLiteral("DEVOLUCAO_ID")).Clear();
                   FecharStatus(status);
               });
        Campo.Clear();
    } else if (nome == QStringLiteral("DEVOLUCAO_ID")) {
        HabilitarParticipante(false);
        CarregarDevolucao(Campo.Value());
    }
}

void TfrmCustomEmiNotaFiscal::CarregarDevolucao(const QVariant& DevolucaoId) {
    const int id = VarToInt(DevolucaoId);
    Log(Format(QString::fromUtf8("Carregando devolução Id %d"), {id}));
    AntesCarregarDocumento();

    DevolucaoCarregada = false;
    // Reset along with the other flag, so a load that fails early does not leave the stock answer
    // of the previous return.
    EstoqueDevolucaoBaixado = false;
    CarregandoDocumento = true;
    CarregandoDevolucao = true;
    FMotor->SetCarregandoDocumento(true);
    auto abortar = [](const QString& Mensagem, QWidget* Foco) {
        MessageBox(Mensagem, QString::fromUtf8("Abrir Devolução"), MB_OK | MB_ICONERROR);
        if (Foco) Foco->setFocus();
        Abort();
    };
    auto campo = [this](const char* Nome) -> TField& { return cdsDados.FieldByName(QLatin1String(Nome)); };
    ComFim(
        [&] {
            {
                // The check walks through all the lines, so the position is saved and the bound
                // controls are disconnected meanwhile. The scope guard restores both, also when
                // the check throws.
                const TBookmark marca = cdsItens.GetBookmark();
                cdsItens.DisableControls();
                auto voltar = qScopeGuard([&] {
                    if (cdsItens.BookmarkValid(marca)) cdsItens.GotoBookmark(marca);
                    cdsItens.EnableControls();
                });
                // A note may take several returns one after another, but not mix them with lines
                // from elsewhere: one line without devolucao_id stops the load. A note with no
                // lines passes.
                for (cdsItens.First(); !cdsItens.Eof(); cdsItens.Next())
                    if (cdsItens.FieldByName(QStringLiteral("devolucao_id")).IsNull())
                        throw uQD_Classes::EValidationError(QString::fromUtf8(
                            "Não é possível adicionar itens de uma devolução se ja tiver sido carregado items que "
                            "não pertenciam a alguma devolução"));
            }
            IConsultaPtr dev = ConsultaCarga(SqlDevolucao);
            dev->ParamByName(QStringLiteral("id")).SetAsInteger(id);
            dev->Open();
            // Missing whatever NUMERO holds: its empty columns would wipe the header.
            if (dev->IsEmpty()) abortar(QString::fromUtf8("Devolução inexistente"), edtNumPed);
            auto d = [&](const char* Nome) { return dev->GetFieldValue(QLatin1String(Nome)); };
            // Only "T" means the stock was already moved; null or any other value counts as not
            // moved.
            EstoqueDevolucaoBaixado = d("estoque_baixado").toString() == QStringLiteral("T");
            if (cdsDados.State() != dsEdit && cdsDados.State() != dsInsert) cdsDados.Edit();
            // The first return decides the supplier and later ones must have the same. The codes
            // are compared as trimmed text, so a difference in padding is not taken for another
            // supplier.
            TField& fornecedor = campo("ACODFORNECEDOR");
            if (!VazioVariante(fornecedor.Value())) {
                if (VarToStr(fornecedor.Value()).trimmed() != VarToStr(d("acodfornecedor")).trimmed())
                    abortar(QString::fromUtf8("Não é possível carregar devoluções de clientes diferentes"), edtNumPed);
            } else {
                fornecedor.SetValue(d("acodfornecedor"));
            }
            campo("TRANSPORTADOR_ID").Clear();
            campo("AOBSERVACAO").SetAsString(
                Format(QString::fromUtf8("Devolução No.: %.6d"), {VarToInt(d("numero"))}));
            campo("FRETE").SetAsString(QStringLiteral("9"));
            campo("IS_VENDA").SetAsString(QStringLiteral("F"));
            // Zero and not empty, because these fields refuse an empty value, as in the order
            // load.
            for (const char* c : {"VOLUMES", "NPESO_BRUTO", "NPESO_LIQ"}) campo(c).SetAsInteger(0);
            campo("VOLUMES_ESP").Clear();
            campo("END_ENTREGA_ID").Clear();
            campo("IND_PRES").SetAsString(QStringLiteral("0"));
            campo("IS_NF_SERVICO").SetAsString(QStringLiteral("F"));

            const QString ufDevolucao = d("auf").toString().trimmed();
            const QString ufEmpresa = FMotor->Parametros().UFEmpresa;
            // The CFOP is worked out here, not asked for: with the company in SP, a supplier in SP
            // gives 1202 and one in RJ gives 2202. An empty UF counts as different and gives 2202.
            // Any CFOP already on the note is replaced.
            const QString cfop = ufDevolucao != ufEmpresa ? QStringLiteral("2202") : QStringLiteral("1202");
            campo("CFOP").SetAsString(cfop);
            if (!TCFOP::CompativelComUF(cfop, ufDevolucao, ufEmpresa)) {
                campo("NUMERO").Clear();
                abortar(QString::fromUtf8("CFOP incompatível com a UF do participante. Por favor informe um CFOP "
                                          "adequado antes de carregar a devolução."),
                        edtCFOP);
            }

            IConsultaPtr linhas = ConsultaCarga(SqlItensDevolucao);
            linhas->ParamByName(QStringLiteral("devolucao_id")).SetAsInteger(id);
            linhas->Open();
            auto l = [&](const char* Nome) -> TField& { return linhas->FieldByName(QLatin1String(Nome)); };
            // The references written by earlier loads tell which origin notes are already in. If
            // the note of the first line is among them, the load stops before adding anything. The
            // empty test comes first because the lookup reads the current row.
            if (!linhas->IsEmpty() && cdsNotasRef.Locate(QStringLiteral("nota_id_ref"), l("nota_id").Value(), {}))
                throw uQD_Classes::EValidationError(
                    Format(QString::fromUtf8("Item da devolução %.6d já lançado.\r\nProduto: %s-%s"),
                           {campo("NUMERO").AsInteger(), l("acodproduto").AsString(), l("descricao").AsString()}));
            TProdutos produto;
            QList<QVariant> origens;
            for (; !linhas->Eof(); linhas->Next()) {
                const QString codigo = l("acodproduto").AsString();
                if (!produto.FindByKey(codigo)) throw uAppCore::ERecNotFoundError(QStringLiteral("Produto"), codigo);
                // Collected before the filter below, so a note is referenced even if its line is
                // then left out. Lines from notes 10, 10 and 12 give two references.
                if (!origens.contains(l("nota_id").Value())) origens << l("nota_id").Value();
                if (produto.EhServico() ? !PermiteServicos() : !PermiteMercadorias()) continue;
                cdsItens.Append();
                auto i = [&](const char* Nome) -> TField& { return cdsItens.FieldByName(QLatin1String(Nome)); };
                i("acodproduto").SetAsString(codigo);
                i("nqtde").SetAsFloat(l("nqtde").AsFloat());
                i("npreco").SetAsCurrency(l("npreco").AsCurrency());
                i("npercdesc").SetAsFloat(l("npercdesc").AsFloat());
                i("astatus").SetAsString(QStringLiteral("E"));
                // The situation first: its change reloads the product's rates
                // and codes, which would replace the return's own below.
                i("cst").SetAsString(l("cst").AsString());
                i("npercipi").SetAsFloat(l("npercipi").AsFloat());
                i("cst_pis").SetAsString(QStringLiteral("98"));
                i("cst_cofins").SetAsString(QStringLiteral("98"));
                i("cst_ipi").SetAsString(QStringLiteral("49"));
                // This mark lets another return be added later: the check at the start of the load
                // refuses lines without it.
                i("devolucao_id").SetValue(l("devolucao_id").Value());
                cdsItens.Post();
            }

            // One reference for each note the returned lines came from.
            auto pagina = [this](const char* Titulo) {
                // Finds the page by its visible title, so the texts passed below must match the
                // tabs exactly. If none matches, the current page stays.
                for (int k = 0; k < pgcNotasRef->count(); ++k)
                    if (pgcNotasRef->tabText(k) == QString::fromUtf8(Titulo)) pgcNotasRef->setCurrentIndex(k);
            };
            IConsultaPtr origem = ConsultaCarga(SqlNotaOrigem);
            for (const QVariant& notaId : origens) {
                // The same query serves all the notes and must be closed before it takes the next
                // id.
                origem->Close();
                origem->ParamByName(QStringLiteral("nota_id")).SetValue(notaId);
                origem->Open();
                // An origin note that cannot be found gets no reference, and the load goes on.
                if (origem->IsEmpty()) continue;
                auto o = [&](const char* Nome) { return origem->GetFieldValue(QLatin1String(Nome)); };
                const QString modelo = o("modelo").toString().trimmed();
                auto r = [&](const char* Nome) -> TField& { return cdsNotasRef.FieldByName(QLatin1String(Nome)); };
                // The origin's model decides which fields identify it: the receipt and ECF numbers
                // for 37, the access key for 55, 59 and 65, and state, month, CNPJ, series and
                // number for 01. Any other model adds no reference.
                if (modelo == QStringLiteral("37")) {
                    cdsNotasRef.Append();
                    r("NOTA_ID_REF").SetValue(notaId);
                    r("TIPO").SetAsString(QStringLiteral("ECF"));
                    r("NUM_COO").SetAsString(VarToStr(o("documento")).trimmed());
                    r("MODELO").SetAsString(QStringLiteral("2D"));
                    r("NUM_ECF").SetValue(o("num_ecf"));
                    cdsNotasRef.Post();
                    pagina("Cupom Fiscal");
                } else if (modelo == QStringLiteral("55") || modelo == QStringLiteral("59") ||
                           modelo == QStringLiteral("65")) {
                    cdsNotasRef.Append();
                    r("NOTA_ID_REF").SetValue(notaId);
                    r("TIPO").SetAsString(QStringLiteral("NFE"));
                    r("CHAVE_ACESSO").SetValue(o("chave_acesso"));
                    cdsNotasRef.Post();
                    pagina("Nota Fiscal Eletrônica");
                } else if (modelo == QStringLiteral("01")) {
                    cdsNotasRef.Append();
                    r("NOTA_ID_REF").SetValue(notaId);
                    r("TIPO").SetAsString(QStringLiteral("NF"));
                    r("UF").SetValue(o("auf"));
                    // Year and month of the sale, two digits each: a sale in March 2024 gives
                    // 2403.
                    r("AAMM").SetAsString(ToQDateTime(origem->FieldByName(QStringLiteral("dvenda")).AsDateTime())
                                                  .toString(QStringLiteral("yyMM")));
                    // The reference takes the CNPJ's 14 digits, whatever mask it was stored with.
                    r("CNPJ").SetAsString(SomenteNumeros(VarToStr(o("acgc"))));
                    r("MODELO").SetAsString(modelo);
                    r("SERIE").SetValue(o("serie"));
                    r("DOCUMENTO").SetValue(o("documento"));
                    cdsNotasRef.Post();
                    pagina("Nota Fiscal 1");
                }
            }
            AtualizarTotais();
            DevolucaoCarregada = true;
        },
        [&] {
            // As with orders, the flags are cleared before the line check, which runs after a
            // failed load too.
            CarregandoDevolucao = false;
            CarregandoDocumento = false;
            FMotor->SetCarregandoDocumento(false);
            DepoisCarregarDevolucao();
        });
    // Totals once more after a successful load, with the motor back in its normal mode.
    AtualizarTotais();
}
