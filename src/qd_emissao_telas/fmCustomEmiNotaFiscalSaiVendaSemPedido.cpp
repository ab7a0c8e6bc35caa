#include "fmCustomEmiNotaFiscalSaiVendaSemPedido.h"
#include "uEmissaoComum.h"

#include "fmCustomEmiNotaFiscalSaiVenda.h"
#include "frLancarChequesCompleto.h"
#include "uEmissaoVenda.h"
#include "uGravacaoVenda.h"
#include "uRecebimentosVenda.h"

#include <CustomEdit.h>
#include <DBGrids.h>
#include <Dinheiro.h>
#include <Guard.h>
#include <Math.h>
#include <MessageHook.h>
#include <StdCtrls.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmAgentesCobranca.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmConsulta.h>
#include <dmContas.h>
#include <dmContasContabeis.h>
#include <dmFeriados.h>
#include <dmFormasPgto.h>
#include <dmProdutos.h>
#include <dmUsuarios.h>
#include <dmVendedores.h>
#include <fmDlgAutorizacao.h>
#include <fmDlgPesquisaProduto.h>
#include <uAppCore.h>
#include <uAppCoreCFOP.h>
#include <uAppCoreExcecoes.h>
#include <uAppCoreLogger.h>
#include <uEmpresaAtual.h>
#include <uLoteEstoque.h>
#include <uQD_Classes.h>
#include <ztDBEdits.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScopeGuard>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace fmCustomEmiNotaFiscalSaiVendaSemPedido_impl {

using uAppCore::EValidationError;

TNumEdit* NovoValor(QWidget* Pai, const char* Nome, bool SomenteLeitura) {
    TNumEdit* e = TfrmLancarCheques::NovoEditValor(Pai, Nome, SomenteLeitura);
    e->setMinimumWidth(110);
    return e;
}

Currency ValorDoEdit(const TNumEdit* Edit) { return TfrmLancarCheques::ValorDoEdit(*Edit); }

// "A", "B" ... "Z", "AA" ...: the letters of an instalment.
QString Letras(int N) {
    QString s;
    for (; N > 0; N = (N - 1) / 26) s.prepend(QChar(u'A' + (N - 1) % 26));
    return s;
}

// The grid itself does nothing with Ctrl+Del: on the payments it removes the
// row, as the button beside "Lançar" does, so the key the user tries works.
class TExcluirComCtrlDel : public QObject {
public:
    TExcluirComCtrlDel(QObject* Dono, std::function<void()> Excluir) : QObject(Dono), FExcluir(std::move(Excluir)) {}
    bool eventFilter(QObject*, QEvent* E) override {
        if (E->type() != QEvent::KeyPress) return false;
        const auto* tecla = static_cast<QKeyEvent*>(E);
        if (tecla->key() != Qt::Key_Delete || !(tecla->modifiers() & Qt::ControlModifier)) return false;
        Guard(FExcluir);
        return true;
    }

private:
    std::function<void()> FExcluir;
};

// F10 is also the main window's key for the settings: both shortcuts live,
// so Qt fired neither and the payment page never showed. Within this
// screen the key is the screen's.
class TTeclaPagamento : public QObject {
public:
    TTeclaPagamento(QObject* Dono, std::function<void()> Mostrar) : QObject(Dono), FMostrar(std::move(Mostrar)) {}
    bool eventFilter(QObject*, QEvent* E) override {
        if (E->type() != QEvent::ShortcutOverride && E->type() != QEvent::KeyPress) return false;
        auto* tecla = static_cast<QKeyEvent*>(E);
        if (tecla->key() != Qt::Key_F10 || tecla->modifiers() != Qt::NoModifier) return false;
        tecla->accept();
        if (E->type() == QEvent::KeyPress) Guard(FMostrar);
        return true;
    }

private:
    std::function<void()> FMostrar;
};

}  // namespace fmCustomEmiNotaFiscalSaiVendaSemPedido_impl

// Named through the alias: the unity build joins this file with the sale layer's.
namespace sp = fmCustomEmiNotaFiscalSaiVendaSemPedido_impl;
using uAppCore::EValidationError;

// The add button of the frame asks its host first.
class TfrmLancarChequesSemPedido : public TfrmLancarChequesCompleto {
public:
    TfrmLancarChequesSemPedido(QWidget* Owner, std::function<void()> AntesAdicionar)
        : TfrmLancarChequesCompleto(Owner), FAntesAdicionar(std::move(AntesAdicionar)) {}
    void btnAdicionarChqClick() override {
        FAntesAdicionar();
        TfrmLancarChequesCompleto::btnAdicionarChqClick();
    }

private:
    std::function<void()> FAntesAdicionar;
};

TfrmCustomEmiNotaFiscalSaiVendaSemPedido::TfrmCustomEmiNotaFiscalSaiVendaSemPedido(QWidget* Owner)
    : TfrmCustomEmiNotaFiscalSai(Owner) {
    CriarComponentesSemPedido();
}

TfrmCustomEmiNotaFiscalSaiVendaSemPedido::~TfrmCustomEmiNotaFiscalSaiVendaSemPedido() {
    for (TDBLookupComboBox* lista : {dlcbFormaPgto, dlcbContas}) {
        lista->SetListSource(nullptr);
        lista->SetDataSource(nullptr);
    }
    DSContas.SetDataSet(nullptr);
}

void TfrmCustomEmiNotaFiscalSaiVendaSemPedido::CriarComponentesSemPedido() {
    setObjectName(QStringLiteral("frmCustomEmiNotaFiscalSaiVendaSemPedido"));
    SetCaption(QString::fromUtf8("Emissão de Nota Fiscal de Venda"));
    lblInfoPedido->clear();

    tbsContasReceber = new QWidget(PageControl1);
    tbsContasReceber->setObjectName(QStringLiteral("tbsContasReceber"));
    PageControl1->insertTab(PageControl1->indexOf(tsItens) + 1, tbsContasReceber, QStringLiteral("Pagamento (F10)"));
    auto* raiz = new QVBoxLayout(tbsContasReceber);

    auto* lancar = new QGridLayout;
    dlcbFormaPgto = new TDBLookupComboBox(tbsContasReceber, QStringLiteral("dlcbFormaPgto"));
    dlcbFormaPgto->SetKeyField(QStringLiteral("CODIGO"));
    dlcbFormaPgto->SetListField(QStringLiteral("CODIGO;DESCRICAO"));
    dlcbFormaPgto->setMinimumWidth(240);
    edtValorPgto = sp::NovoValor(tbsContasReceber, "edtValorPgto", false);
    btnLancarPgto = new TButton(tbsContasReceber, QStringLiteral("btnLancarPgto"));
    btnLancarPgto->SetCaption(QString::fromUtf8("Lançar"));
    auto* rFormaPgto = new QLabel(QStringLiteral("Forma Pgto:"), tbsContasReceber);
    rFormaPgto->setBuddy(dlcbFormaPgto);
    auto* rValorPgto = new QLabel(QStringLiteral("Valor Pgto:"), tbsContasReceber);
    rValorPgto->setBuddy(edtValorPgto);
    lancar->addWidget(rFormaPgto, 0, 0);
    lancar->addWidget(dlcbFormaPgto, 1, 0);
    lancar->addWidget(rValorPgto, 0, 1);
    lancar->addWidget(edtValorPgto, 1, 1);
    lancar->addWidget(btnLancarPgto, 1, 2);
    btnExcluirPgto = new TButton(tbsContasReceber, QStringLiteral("btnExcluirPgto"));
    btnExcluirPgto->SetCaption(QStringLiteral("Excluir Pgto"));
    btnExcluirPgto->setToolTip(
        QString::fromUtf8("Exclui a forma de pagamento selecionada na lista abaixo (Ctrl+Del)"));
    lancar->addWidget(btnExcluirPgto, 1, 3);
    lancar->setColumnStretch(4, 1);
    raiz->addLayout(lancar);

    // The base's payment grid moves here, with the means' description.
    auto* meio = new QHBoxLayout;
    // The general page keeps a read-only list of the same payments, in the
    // room its rows leave: the note's means show there as they are launched.
    if (QWidget* pai = dbgPgtos->parentWidget()) {
        for (QLabel* l : pai->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
            if (l->text() == QStringLiteral("Meios de Pagamento:")) l->setVisible(false);
        auto* grade = qobject_cast<QGridLayout*>(pai->layout());
        int livre = -1;
        for (int r = 0; grade && r < grade->rowCount() && livre < 0; ++r)
            if (grade->rowStretch(r) > 0) livre = r;
        auto* meios = new QWidget(pai);
        auto* pilha = new QHBoxLayout(meios);
        pilha->setContentsMargins(0, 0, 0, 0);
        pilha->addWidget(new QLabel(QStringLiteral("Meios de Pagamento:"), meios), 0, Qt::AlignTop);
        dbgMeiosPgto = new TDBGrid(meios, QStringLiteral("dbgMeiosPgto"));
        dbgMeiosPgto->SetDataSource(&DSPgtos);
        dbgMeiosPgto->Columns().Add(QStringLiteral("PGTO_ID"), QString::fromUtf8("Código")).SetWidth(60);
        dbgMeiosPgto->Columns().Add(QStringLiteral("DESCRICAO"), QString::fromUtf8("Descrição")).SetWidth(220);
        dbgMeiosPgto->Columns().Add(QStringLiteral("VALOR"), QStringLiteral("Valor")).SetWidth(110);
        dbgMeiosPgto->SetReadOnly(true);
        dbgMeiosPgto->setFocusPolicy(Qt::ClickFocus);
        // Two rows in sight (a sale seldom has more; the rest scroll): the
        // screen must still fit a 768-pixel display.
        dbgMeiosPgto->setFixedSize(420, 60);
        pilha->addWidget(dbgMeiosPgto);
        pilha->addStretch(1);
        if (livre >= 0)
            grade->addWidget(meios, livre, 0, 1, qMax(1, grade->columnCount()), Qt::AlignTop);
        else if (pai->layout())
            pai->layout()->addWidget(meios);
    }
    dbgPgtos->setParent(tbsContasReceber);
    dbgPgtos->setMaximumHeight(QWIDGETSIZE_MAX);
    dbgPgtos->Columns().Clear();
    dbgPgtos->Columns().Add(QStringLiteral("DESCRICAO"), QString::fromUtf8("Descrição")).SetWidth(220);
    dbgPgtos->Columns().Add(QStringLiteral("VALOR"), QStringLiteral("Valor")).SetWidth(110);
    dbgPgtos->setVisible(true);
    meio->addWidget(dbgPgtos, 1);

    auto* totais = new QGridLayout;
    edtVrPgtoAVista = sp::NovoValor(tbsContasReceber, "edtVrPgtoAVista", true);
    edtVrPgtoAPrazo = sp::NovoValor(tbsContasReceber, "edtVrPgtoAPrazo", true);
    edtVrPgtoTotal = sp::NovoValor(tbsContasReceber, "edtVrPgtoTotal", true);
    edtVrRestantePgto = sp::NovoValor(tbsContasReceber, "edtVrRestantePgto", true);
    auto* valorNota = new TDBEdit(tbsContasReceber, QStringLiteral("edtValorNotaPgto"));
    valorNota->SetDataSource(&DSDados);
    valorNota->SetDataField(QStringLiteral("VALOR_CONTABIL"));
    valorNota->SetReadOnly(true);
    valorNota->setAlignment(Qt::AlignRight);
    valorNota->setMinimumWidth(110);
    int linha = 0;
    for (auto [rotulo, edit] : std::initializer_list<std::pair<const char*, QWidget*>>{
             {"Valor Nota:", valorNota},
             {"Valor à Vista:", edtVrPgtoAVista},
             {"Valor à Prazo:", edtVrPgtoAPrazo},
             {"Valor Total:", edtVrPgtoTotal},
             {"Valor Rest.:", edtVrRestantePgto}}) {
        for (QWidget* w : {edit}) w->setFocusPolicy(Qt::ClickFocus);
        totais->addWidget(new QLabel(QString::fromUtf8(rotulo), tbsContasReceber), linha, 0, Qt::AlignRight);
        totais->addWidget(edit, linha++, 1);
    }
    dlcbContas = new TDBLookupComboBox(tbsContasReceber, QStringLiteral("dlcbContas"));
    dlcbContas->SetKeyField(QStringLiteral("ID"));
    dlcbContas->SetListField(QStringLiteral("NOME"));
    dlcbContas->setMinimumWidth(260);
    auto* rContas = new QLabel(QStringLiteral("Enviar p/ Conta:"), tbsContasReceber);
    rContas->setBuddy(dlcbContas);
    totais->addWidget(rContas, linha, 0, Qt::AlignRight);
    totais->addWidget(dlcbContas, linha++, 1);
    totais->setRowStretch(linha, 1);
    meio->addLayout(totais);
    raiz->addLayout(meio);

    auto* parcelamento = new QGroupBox(QStringLiteral("Parcelamento"), tbsContasReceber);
    auto* p = new QVBoxLayout(parcelamento);
    frmLancarCheques = new TfrmLancarChequesSemPedido(parcelamento, [this] { AdicionarParcela(); });
    p->addWidget(frmLancarCheques);
    raiz->addWidget(parcelamento, 1);

    actTabCRShow->SetShortCut(QKeySequence(Qt::Key_F10));
    actTabCRShow->OnExecute = [this](TAction&) {
        PostarItemPendente();
        PageControl1->setCurrentWidget(tbsContasReceber);
    };
    installEventFilter(new sp::TTeclaPagamento(this, [this] { actTabCRShow->Execute(); }));

    actMudaVendedor = EmissaoVenda::CriarAcaoMudaVendedor(ActionList1, *this, *edtCodVendedor);
    LigarEventosSemPedido();
}

void TfrmCustomEmiNotaFiscalSaiVendaSemPedido::LigarEventosSemPedido() {
    // The two lists keep their choice in a row of their own, so that a
    // refresh of the control shows it again.
    cdsEscolhas.FieldDefs().Add(QStringLiteral("FORMA_PGTO"), ftString, 2);
    cdsEscolhas.FieldDefs().Add(QStringLiteral("CONTA_ID"), ftInteger);
    cdsEscolhas.CreateDataSet();
    cdsEscolhas.Append();
    cdsEscolhas.Post();
    DSEscolhas.SetDataSet(&cdsEscolhas);
    for (auto [lista, campo] : {std::pair{dlcbFormaPgto, "FORMA_PGTO"}, {dlcbContas, "CONTA_ID"}}) {
        lista->SetDataSource(&DSEscolhas);
        lista->SetDataField(QLatin1String(campo));
    }
    Ligar(btnLancarPgto, &QPushButton::clicked, this, [this] { btnLancarPgtoClick(); });
    Ligar(btnExcluirPgto, &QPushButton::clicked, this, [this] { ExcluirPagamento(); });
    dbgPgtos->installEventFilter(new sp::TExcluirComCtrlDel(dbgPgtos, [this] { ExcluirPagamento(); }));
    // Leaving the items page puts the pending line in; a line the user must
    // still correct keeps him on the page.
    Ligar(PageControl1, &QTabWidget::currentChanged, this, [this] {
        if (PageControl1->currentWidget() == tsItens) return;
        if (!Guard([this] { PostarItemPendente(); })) PageControl1->setCurrentWidget(tsItens);
    });
    // While the value has the focus, Enter launches it.
    Ligar(edtValorPgto, &TztCustomEdit::Enter, this, [this] { btnLancarPgto->SetDefault(true); });
    Ligar(edtValorPgto, &TztCustomEdit::Exit, this, [this] { btnLancarPgto->SetDefault(false); });
}

void TfrmCustomEmiNotaFiscalSaiVendaSemPedido::Escolher(const char* Campo, const QVariant& Chave) {
    cdsEscolhas.Edit();
    cdsEscolhas.FieldByName(QLatin1String(Campo)).SetValue(Chave);
    cdsEscolhas.Post();
}

void TfrmCustomEmiNotaFiscalSaiVendaSemPedido::EscolherFormaPgto(const QString& Codigo) {
    Escolher("FORMA_PGTO", Codigo);
}

void TfrmCustomEmiNotaFiscalSaiVendaSemPedido::EscolherConta(const QVariant& Conta) { Escolher("CONTA_ID", Conta); }

void TfrmCustomEmiNotaFiscalSaiVendaSemPedido::AfterConstruction() {
    TfrmCustomEmiNotaFiscalSai::AfterConstruction();
    // No order: its controls and the sector list go.
    for (QWidget* w : std::initializer_list<QWidget*>{cboTipoPedido, edtNumPed, spdFindPedido, dlcbSetores}) {
        if (!w) continue;
        w->setVisible(false);
        if (QWidget* pai = w->parentWidget())
            for (QLabel* l : pai->findChildren<QLabel*>())
                if (l->buddy() == w) l->setVisible(false);
    }
    // What is left of the strip above the tabs (the note's kind) goes to the
    // toolbar: the strip's height is what keeps the screen off a 1366×768
    // display under a title bar.
    if (auto* raiz = qobject_cast<QVBoxLayout*>(layout()); raiz && dlcbTipo && MainToolBar) {
        for (int i = 0; i < raiz->count(); ++i) {
            QLayout* faixa = raiz->itemAt(i)->layout();
            if (!faixa || faixa->indexOf(dlcbTipo) < 0) continue;
            MainToolBar->addSeparator();
            while (QLayoutItem* item = faixa->takeAt(0)) {
                QWidget* w = item->widget();
                auto* rotulo = qobject_cast<QLabel*>(w);
                if (w == dlcbTipo || (rotulo && rotulo->buddy() == dlcbTipo)) MainToolBar->addWidget(w);
                delete item;
            }
            raiz->removeItem(faixa);
            delete faixa;
            break;
        }
    }
    // The general tab holds the payment means too: its rows closer together.
    if (auto* grade = qobject_cast<QGridLayout*>(tsGeral->layout())) grade->setVerticalSpacing(2);
    for (TDBEdit* e : {edtDest_Remet, edtCodVendedor}) {
        e->SetReadOnly(false);
        e->setStyleSheet(QStringLiteral("background-color: white;"));
    }

    if (Connection) {
        FFormasPgto = std::make_unique<TFormasPgto>();
        FFormasPgto->FindAll(QStringLiteral("CODIGO"), -1);
        TDataSet& meios = FFormasPgto->GetDataSet();
        for (meios.First(); !meios.Eof(); meios.Next()) {
            TField* tipo = meios.FindField(QStringLiteral("TIPO_DOC"));
            const QString doc = tipo ? tipo->AsString().trimmed() : QString();
            FMeios.insert(meios.FieldByName(QStringLiteral("CODIGO")).AsString(),
                          {meios.FieldByName(QStringLiteral("DESCRICAO")).AsString(),
                           (meios.FieldByName(QStringLiteral("FLAGS")).AsInteger() & TFormasPgto::FlagAVista) != 0,
                           doc.isEmpty() ? QStringLiteral("O") : doc,
                           (meios.FieldByName(QStringLiteral("FLAGS")).AsInteger() & TFormasPgto::FlagCartao) != 0});
        }
        meios.First();
        FFormasVenda = std::make_unique<TFormasPgto>();
        FFormasVenda->SomenteAtivos = true;
        FFormasVenda->OcultarSistema = true;
        FFormasVenda->FindAll(QStringLiteral("CODIGO"), -1);
        TDataSet& venda = FFormasVenda->GetDataSet();
        for (venda.First(); !venda.Eof(); venda.Next())
            FOferecidas << venda.FieldByName(QStringLiteral("CODIGO")).AsString();
        venda.First();
        DSFormasPgto.SetDataSet(&venda);
        dlcbFormaPgto->SetListSource(&DSFormasPgto);
        if (!FOferecidas.isEmpty()) EscolherFormaPgto(FormaOferecida(QString()));

        // The current company's deposit accounts ('D') linked to no customer or supplier (8).
        FContas = std::make_unique<TContas>();
        FContas->FindAll(QStringLiteral("NOME"), 8 | 2);
        DSContas.SetDataSet(&FContas->GetDataSet());
        dlcbContas->SetListSource(&DSContas);
    }

    // The means' description follows its code; the totals follow every change.
    if (TField* pgto = cdsPgtos.FindField(QStringLiteral("PGTO_ID"))) {
        auto anterior = pgto->OnChange;
        pgto->OnChange = [this, anterior](TField& Campo) {
            if (anterior) anterior(Campo);
            const TMeioPgto* m = Meio(Campo.AsString());
            TField& descricao = cdsPgtos.FieldByName(QStringLiteral("DESCRICAO"));
            if (m)
                descricao.SetAsString(m->Descricao);
            else
                descricao.Clear();
        };
    }
    for (TDataSetNotifyEvent* evento : {&cdsPgtos.AfterInsert, &cdsPgtos.AfterEdit, &cdsPgtos.AfterPost,
                                        &cdsPgtos.AfterDelete}) {
        auto anterior = *evento;
        *evento = [this, anterior](TDataSet& D) {
            if (anterior) anterior(D);
            AtualizarTotaisPagamento();
        };
    }
    frmLancarCheques->AplicarModo();
}

const TfrmCustomEmiNotaFiscalSaiVendaSemPedido::TMeioPgto* TfrmCustomEmiNotaFiscalSaiVendaSemPedido::Meio(
    const QString& Codigo) const {
    auto it = FMeios.constFind(Codigo);
    return it == FMeios.constEnd() ? nullptr : &*it;
}

void TfrmCustomEmiNotaFiscalSaiVendaSemPedido::cdsDadosNovaNota() {
    TfrmCustomEmiNotaFiscalSai::cdsDadosNovaNota();
    cdsDados.FieldByName(QStringLiteral("IS_VENDA")).SetAsString(QStringLiteral("T"));
    cdsDados.FieldByName(QStringLiteral("DESTACAR_TRIB_IBPT")).SetAsString(QStringLiteral("T"));
    if (frmLancarCheques) frmLancarCheques->AplicarModo();
}

QString TfrmCustomEmiNotaFiscalSaiVendaSemPedido::ObterSQLTiposNota() {
    return QStringLiteral("select * \r\nfrom tipos_nota \r\nwhere atipo in ('01') \r\norder by atipo,id");
}

bool TfrmCustomEmiNotaFiscalSaiVendaSemPedido::PermiteServicos() { return Config && Config->GetIncluirServicosEmiNF(); }

void TfrmCustomEmiNotaFiscalSaiVendaSemPedido::PesquisarProduto() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaProduto::Pesquisar(dados, 42)) return;
    if (cdsItens.State() != dsEdit && cdsItens.State() != dsInsert) cdsItens.Edit();
    cdsItens.FieldByName(QStringLiteral("acodproduto")).SetAsString(dados->GetString(QStringLiteral("codigo")));
}

// The customer's means when the list offers it, else cash: a sale never
// starts on a means the list doesn't show.
void TfrmCustomEmiNotaFiscalSaiVendaSemPedido::AplicarCondicaoPagamento(const QVariant& Pagamento) {
    EscolherFormaPgto(FormaOferecida(VarToStr(Pagamento)));
}

QString TfrmCustomEmiNotaFiscalSaiVendaSemPedido::FormaOferecida(const QString& Codigo) const {
    if (FOferecidas.contains(Codigo)) return Codigo;
    for (const QString& c : FOferecidas)
        if (const TMeioPgto* m = Meio(c); m && m->AVista) return c;
    return FOferecidas.isEmpty() ? QString() : FOferecidas.first();
}

// ---------------------------------------------------------------------------------------------------------------
// The payment page.
Currency TfrmCustomEmiNotaFiscalSaiVendaSemPedido::SomarPagamentos(int Tipo) {
    Currency soma;
    if (!cdsPgtos.Active()) return soma;
    // Read row by row without moving the cursor the user is on.
    for (int r = 0; r < cdsPgtos.GridRowCount(); ++r)
        cdsPgtos.ReadGridRow(r, [&] {
            const TMeioPgto* m = Meio(cdsPgtos.FieldByName(QStringLiteral("PGTO_ID")).AsString());
            const bool aVista = m && m->AVista;
            if (Tipo == 2 || (Tipo == 0) == aVista) soma += cdsPgtos.FieldByName(QStringLiteral("VALOR")).AsCurrency();
        });
    return soma;
}

Currency TfrmCustomEmiNotaFiscalSaiVendaSemPedido::SomarCartoes() {
    Currency soma;
    if (!cdsPgtos.Active()) return soma;
    for (int r = 0; r < cdsPgtos.GridRowCount(); ++r)
        cdsPgtos.ReadGridRow(r, [&] {
            const TMeioPgto* m = Meio(cdsPgtos.FieldByName(QStringLiteral("PGTO_ID")).AsString());
            if (m && m->AVista && m->Cartao) soma += cdsPgtos.FieldByName(QStringLiteral("VALOR")).AsCurrency();
        });
    return soma;
}

bool TfrmCustomEmiNotaFiscalSaiVendaSemPedido::PossuiPagamentoAPrazo() {
    bool prazo = false;
    for (int r = 0; r < cdsPgtos.GridRowCount() && !prazo; ++r)
        cdsPgtos.ReadGridRow(r, [&] {
            const TMeioPgto* m = Meio(cdsPgtos.FieldByName(QStringLiteral("PGTO_ID")).AsString());
            prazo = !(m && m->AVista);
        });
    return prazo;
}

void TfrmCustomEmiNotaFiscalSaiVendaSemPedido::AtualizarTotaisPagamento() {
    const Currency prazo = SomarPagamentos(1);
    const Currency total = SomarPagamentos(2);
    edtVrPgtoAVista->SetAsFloat(SomarPagamentos(0).ToDouble());
    edtVrRestantePgto->SetAsFloat(
        (cdsDados.FieldByName(QStringLiteral("VALOR_CONTABIL")).AsCurrency() - total).ToDouble());
    edtVrPgtoTotal->SetAsFloat(total.ToDouble());
    if (sp::ValorDoEdit(edtVrPgtoAPrazo) != prazo) {
        edtVrPgtoAPrazo->SetAsFloat(prazo.ToDouble());
        frmLancarCheques->SetValorTotal(prazo);
    }
}

void TfrmCustomEmiNotaFiscalSaiVendaSemPedido::AtualizarTotais() {
    TfrmCustomEmiNotaFiscalSai::AtualizarTotais();
    frmLancarCheques->SetValorTotal(SomarPagamentos(1));
    AtualizarTotaisPagamento();
}

void TfrmCustomEmiNotaFiscalSaiVendaSemPedido::PostarItemPendente() {
    // The cell's editor gives its text to the line as it loses the focus.
    if (QWidget* editor = QApplication::focusWidget(); editor && editor != dbgItems && dbgItems->isAncestorOf(editor))
        dbgItems->setFocus();
    if (cdsItens.State() == dsInsert && !cdsItens.Modified()) {
        cdsItens.Cancel();
        return;
    }
    if (cdsItens.State() != dsEdit && cdsItens.State() != dsInsert) return;
    cdsItens.Post();
    AtualizarTotais();
}

void TfrmCustomEmiNotaFiscalSaiVendaSemPedido::ExcluirPagamento() {
    if (cdsPgtos.IsEmpty()) return;
    const QString descricao = cdsPgtos.FieldByName(QStringLiteral("DESCRICAO")).AsString();
    const Currency valor = cdsPgtos.FieldByName(QStringLiteral("VALOR")).AsCurrency();
    if (MessageBox(QString::fromUtf8("Excluir o pagamento em %1 de R$ %2?")
                       .arg(descricao.trimmed(), FormatCurr(QStringLiteral(",0.00"), valor)),
                   QStringLiteral("Excluir Pagamento"), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    cdsPgtos.Delete();
    AtualizarTotaisPagamento();
    dbgPgtos->setFocus();
}

void TfrmCustomEmiNotaFiscalSaiVendaSemPedido::btnLancarPgtoClick() {
    PostarItemPendente();
    const Currency v = sp::ValorDoEdit(edtValorPgto);
    const QString codigo = dlcbFormaPgto->KeyValue().toString();
    // A means launched again replaces its row: its old value is not counted twice.
    Currency outros = SomarPagamentos(2);
    int linha = -1;
    for (int r = 0; r < cdsPgtos.GridRowCount() && linha < 0; ++r)
        cdsPgtos.ReadGridRow(r, [&] {
            if (cdsPgtos.FieldByName(QStringLiteral("PGTO_ID")).AsString() != codigo) return;
            linha = r;
            outros -= cdsPgtos.FieldByName(QStringLiteral("VALOR")).AsCurrency();
        });
    if ((v + outros - cdsDados.FieldByName(QStringLiteral("VALOR_CONTABIL")).AsCurrency()).ToDouble() > 0.001)
        throw EValidationError(QString::fromUtf8("O valor informado excede o valor total da nota."));
    const TMeioPgto* meio = Meio(codigo);
    if (!meio) throw uAppCore::ERecNotFoundError(QStringLiteral("Forma de pgto"), codigo);
    frmLancarCheques->SetTipoDoc(meio->TipoDoc);
    if (linha >= 0) {
        cdsPgtos.SetGridRow(linha);
        if (v.ToDouble() <= 0.0001) {
            cdsPgtos.Delete();
        } else {
            cdsPgtos.Edit();
            cdsPgtos.FieldByName(QStringLiteral("VALOR")).SetAsCurrency(v);
            cdsPgtos.Post();
        }
    } else {
        if (v.ToDouble() <= 0.0001) {
            edtValorPgto->setFocus();
            throw EValidationError(QString::fromUtf8("Valor inválido"));
        }
        if (!meio->AVista && PossuiPagamentoAPrazo())
            throw EValidationError(QString::fromUtf8("Só é permitido uma forma de pagamento a prazo."));
        cdsPgtos.Append();
        cdsPgtos.FieldByName(QStringLiteral("PGTO_ID")).SetAsString(codigo);
        cdsPgtos.FieldByName(QStringLiteral("VALOR")).SetAsCurrency(v);
        cdsPgtos.Post();
    }
    AtualizarTotaisPagamento();
    dlcbFormaPgto->setFocus();
    edtValorPgto->SetAsFloat(0);
}

void TfrmCustomEmiNotaFiscalSaiVendaSemPedido::AdicionarParcela() {
    if (!PossuiPagamentoAPrazo())
        throw EValidationError(QString::fromUtf8(
            "Não foi informado nenhuma forma de pagamento a prazo, informe e tente novamente."));
}

// ---------------------------------------------------------------------------------------------------------------
// Checks.
void TfrmCustomEmiNotaFiscalSaiVendaSemPedido::ValidarCabecalho() {
    const QVariant vendedor = cdsDados.FieldByName(QStringLiteral("ACODVENDEDOR")).Value();
    if (VazioVariante(vendedor) || VarToInt(vendedor) == 0) {
        PageControl1->setCurrentWidget(tsGeral);
        Destacar(edtCodVendedor);
        throw EValidationError(QString::fromUtf8("Vendedor não informado. Informe corretamente"));
    }
    TfrmCustomEmiNotaFiscalSai::ValidarCabecalho();
}

void TfrmCustomEmiNotaFiscalSaiVendaSemPedido::ValidarCFOPItemUF(const QString& CFOP) {
    TfrmCustomEmiNotaFiscalSai::ValidarCFOPItemUF(CFOP);
    if (!TCFOP::EhVenda(CFOP.trimmed()) && !(Config && Config->GetCodCliente() == 34))
        throw EValidationError(QString::fromUtf8("Informe um CFOP de venda e tente novamente."));
}

void TfrmCustomEmiNotaFiscalSaiVendaSemPedido::Validar() {
    TfrmCustomEmiNotaFiscalSai::Validar();
    // The card goes to its administrator: only money in hand needs an account.
    if (VazioVariante(dlcbContas->KeyValue()) && SomarPagamentos(0) - SomarCartoes() > Currency())
        throw EValidationError(QStringLiteral("Escolha a conta"));
    if (cdsPgtos.IsEmpty()) {
        MessageBox(QString::fromUtf8("É obrigatório informar os detalhes do pagamento para a emissão da Nota Fiscal"),
                   QString::fromUtf8("Emissão de Nota Fiscal"), MB_OK | MB_ICONINFORMATION);
        Abort();
    }
    // Any term row, not only a first one, calls for the instalments.
    if (!PossuiPagamentoAPrazo()) return;
    if (frmLancarCheques->cdsCheques.IsEmpty()) {
        if (MessageBox(QString::fromUtf8("O contas a receber não foi informado. Deseja continuar mesmo assim?"),
                       QStringLiteral("Salvar Duplicatas"), MB_YESNO | MB_ICONQUESTION) != IDYES)
            Abort();
        return;
    }
    const Currency parcelado = frmLancarCheques->GetValorParcelado();
    if (parcelado == Currency()) {
        MessageBox(QString::fromUtf8("As parcelas não foram geradas, verifique e tente novamente."),
                   QStringLiteral("Salvar Duplicatas"), MB_OK | MB_ICONWARNING);
        Abort();
    }
    if (qAbs((parcelado - SomarPagamentos(1)).ToDouble()) > 0.001 &&
        MessageBox(QString::fromUtf8("O total parcelado não corresponde ao valor da nota, deseja continuar mesmo "
                                     "assim?"),
                   QStringLiteral("Salvar Duplicatas"), MB_YESNO | MB_ICONQUESTION) != IDYES)
        Abort();
}

// ---------------------------------------------------------------------------------------------------------------
// The save.
void TfrmCustomEmiNotaFiscalSaiVendaSemPedido::GravarTitulos(TClientDataSet&, int NotaId) {
    TDataSet& parcelas = frmLancarCheques->cdsCheques;
    if (parcelas.IsEmpty()) return;
    const QVariant banco = frmLancarCheques->GetBanco();
    if (VazioVariante(banco)) throw EValidationError(QStringLiteral("Escolha um banco e tente novamente."));
    const QString documento = cdsDados.FieldByName(QStringLiteral("DOCUMENTO")).AsString();
    const QString tipoDoc = frmLancarCheques->GetTipoDoc();
    const bool numerico = GetLocalConfig().GetDesdobramentoNumerico();

    QList<GravacaoVenda::TParcelaVenda> titulos;
    parcelas.DisableControls();
    {
        auto religar = qScopeGuard([&] { parcelas.EnableControls(); });
        int n = 0;
        for (parcelas.First(); !parcelas.Eof(); parcelas.Next()) {
            ++n;
            auto c = [&](const char* Nome) -> TField& { return parcelas.FieldByName(QLatin1String(Nome)); };
            const GravacaoVenda::TParcelaVenda t{numerico ? QString::number(n) : sp::Letras(n), c("Agencia").AsString(), c("Conta").AsString(),
                            c("Cheque").AsString(),  c("DataEmissao").AsDateTime(), c("DataVencimento").AsDateTime(),
                            c("Valor").AsCurrency()};
            GravacaoVenda::InserirParcelaNota(*FSessao, NotaId, c("Dias").AsInteger(), QStringLiteral("L") + documento,
                                              t.Desdobramento.trimmed(), t.Emissao, t.Vencimento, t.Valor);
            titulos << t;
        }
    }
    VerificarCreditoCliente();

    GravacaoVenda::GravarTitulosReceber(*FSessao, NotaId, documento, tipoDoc,
                                        cdsDados.FieldByName(QStringLiteral("ACODCLIENTE")).Value(), banco,
                                        frmLancarCheques->GetAgenteCobranca(), Config && Config->GetCodCliente() == 4,
                                        titulos, [this](const QString& Texto) { Log(Texto); });
}

void TfrmCustomEmiNotaFiscalSaiVendaSemPedido::BaixarEstoque(int NotaId) {
    TProdutos produtos(nullptr, FSessao->Contexto(), false, 0);
    produtos.SetSetor(1);
    cdsItens.DisableControls();
    auto religar = qScopeGuard([this] { cdsItens.EnableControls(); });
    const QString fin = cdsDados.FieldByName(QStringLiteral("FIN_NFE")).AsString();
    const QString documento = cdsDados.FieldByName(QStringLiteral("DOCUMENTO")).AsString();
    const TDateTime data = cdsDados.FieldByName(QStringLiteral("DVENDA")).AsDateTime();
    const QString classe = QLatin1String(metaObject()->className());
    // The postings go to the batch in the note's order; a line that posts
    // nothing still needs its product, as the save always checked.
    TLoteEstoque lote;
    const auto localizar = [&produtos](const QString& Produto) {
        if (!produtos.FindByKey(Produto))
            throw Exception(
                Format(QString::fromUtf8("Falha ao baixar o estoque. Produto '%s' não encontrado"), {Produto}));
    };
    for (cdsItens.First(); !cdsItens.Eof(); cdsItens.Next()) {
        const QString produto = cdsItens.FieldByName(QStringLiteral("acodproduto")).AsString();
        const double qtde = cdsItens.FieldByName(QStringLiteral("nqtde")).AsFloat();
        const bool posta = fin == QStringLiteral("1") ||
                           ((fin == QStringLiteral("2") || fin == QStringLiteral("3")) && qtde > 0.0001);
        if (!posta) {
            Log(Format(QString::fromUtf8("%s: NF-e complementar e/ou de ajuste com qtde 0(zero). Produto '%s' sem "
                                         "movimentação de estoque."),
                       {classe, produto}));
            lote.Adicionar(produto, 1, [localizar, produto] { localizar(produto); });
            continue;
        }
        lote.Adicionar(produto, 1, [&produtos, localizar, &documento, produto, qtde, NotaId, data] {
            localizar(produto);
            produtos.MovimentarNotaPeloPedido(QStringLiteral("NF No: ") + documento, NotaId, data, -qtde, false);
            produtos.AtualizarDataUltimaVenda(produto, Now());
        });
    }
    lote.Aplicar();
}

void TfrmCustomEmiNotaFiscalSaiVendaSemPedido::ConcluirProcesso(int NotaId) {
    TfrmCustomEmiNotaFiscalSai::ConcluirProcesso(NotaId);
    if (Config && Config->GetRegistrarComissoes()) RegistrarComissoesNota(NotaId);
    LancarRecebimentos(NotaId);
}

void TfrmCustomEmiNotaFiscalSaiVendaSemPedido::GravarRegistrosDisputados(int) {
    if (cdsDados.FieldByName(QStringLiteral("ACODCLIENTE")).IsNull()) return;
    GravacaoVenda::RegistrarUltimaCompra(*FSessao, cdsDados.FieldByName(QStringLiteral("ACODCLIENTE")).Value(),
                                         cdsDados.FieldByName(QStringLiteral("VALOR_CONTABIL")).AsCurrency(),
                                         cdsDados.FieldByName(QStringLiteral("DVENDA")).AsDateTime());
}

void TfrmCustomEmiNotaFiscalSaiVendaSemPedido::LancarRecebimentos(int NotaId) {
    RecebimentosVenda::TRecebimentos r;
    r.NotaId = NotaId;
    r.Documento = cdsDados.FieldByName(QStringLiteral("DOCUMENTO")).AsString();
    r.Data = cdsDados.FieldByName(QStringLiteral("DVENDA")).AsDateTime();
    r.Cliente = cdsDados.FieldByName(QStringLiteral("ACODCLIENTE")).Value();
    r.Conta = dlcbContas->KeyValue();
    r.Usuario = UsuarioLogado ? VarToInt(UsuarioLogado->GetCodigo()) : 0;
    r.Direito = DireitoGravacao;
    for (int l = 0; l < cdsPgtos.GridRowCount(); ++l)
        cdsPgtos.ReadGridRow(l, [&] {
            r.Pagamentos << RecebimentosVenda::TPagamento{cdsPgtos.FieldByName(QStringLiteral("PGTO_ID")).AsString(),
                                                         cdsPgtos.FieldByName(QStringLiteral("VALOR")).AsCurrency()};
        });
    RecebimentosVenda::Lancar(*FSessao, r);
}

void TfrmCustomEmiNotaFiscalSaiVendaSemPedido::RegistrarComissoesNota(int NotaId) {
    const Currency v = cdsDados.FieldByName(QStringLiteral("VALOR_CONTABIL")).AsCurrency();
    const TDateTime data = cdsDados.FieldByName(QStringLiteral("DVENDA")).AsDateTime();
    const QString documento = cdsDados.FieldByName(QStringLiteral("DOCUMENTO")).AsString();
    const QString cliente = cdsDados.FieldByName(QStringLiteral("ANOMECLIENTE")).AsString();
    const TDBContext ctx = FSessao->Contexto();
    // A note of no value has no class percentage.
    double p = 0;
    if (Config && Config->GetGerarComissSobClasseProd() && v > Currency())
        p = TfrmCustomEmiNotaFiscalSaiVenda::CalcularComissaoClasses(cdsItens).ToDouble() / v.ToDouble() * 100;
    auto percentual = [&](const QVariant& Codigo, const char* Mensagem) {
        TVendedores vendedores(nullptr, ctx);
        if (!vendedores.FindByKey(Codigo))
            throw uAppCore::ERecNotFoundError(Format(QString::fromUtf8(Mensagem), {VarToInt(Codigo)}));
        return vendedores.GetComissao();
    };
    const QVariant vendedor = cdsDados.FieldByName(QStringLiteral("ACODVENDEDOR")).Value();
    p += percentual(vendedor, "Falha ao tentar obter o percentual de comissão do vendedor. Vendedor %.3d não encontrado");
    const Currency cv = AplicarPercentual(v, p, TRegraDinheiro::ABNT);
    const QString descricaoVendedor =
        Format(QStringLiteral("COMIS VENDEDOR NF %.9d Cliente: %s"), {documento.toInt(), cliente});
    TfrmCustomEmiNotaFiscalSaiVenda::CreditarComissao(ctx, vendedor, descricaoVendedor, cv, data, NotaId, DireitoGravacao);
    GravacaoVenda::GravarComissaoVendedor(*FSessao, NotaId, cv,
                                          "Falha no registro da comissão do vendedor. Nota não encontrada. Id = %d");

    const QVariant corretor = cdsDados.FieldByName(QStringLiteral("ACODCORRETOR")).Value();
    if (VazioVariante(corretor)) return;
    const double pc =
        percentual(corretor, "Falha ao tentar obter o percentual de comissão do corretor. Corretor %.3d não encontrado");
    const Currency cc = AplicarPercentual(v, pc, TRegraDinheiro::ABNT);
    const QString descricaoCorretor =
        Format(QStringLiteral("COMIS CORRETOR NF %.9d Cliente: %s"), {documento.toInt(), cliente});
    TfrmCustomEmiNotaFiscalSaiVenda::CreditarComissao(ctx, corretor, descricaoCorretor, cc, data, NotaId, DireitoGravacao);
    GravacaoVenda::GravarComissaoCorretor(*FSessao, NotaId, cc,
                                          "Falha no registro da comissão do corretor. Nota não encontrada. Id = %d");
}

void TfrmCustomEmiNotaFiscalSaiVendaSemPedido::DoProcessoConcluido(int NotaId) {
    TfrmCustomEmiNotaFiscalSai::DoProcessoConcluido(NotaId);
    for (TNumEdit* e : {edtVrPgtoAVista, edtVrPgtoAPrazo, edtVrPgtoTotal, edtVrRestantePgto}) e->SetAsFloat(0);
    EscolherConta(QVariant());
    frmLancarCheques->Reiniciar();
}
