/*
 * Runs a two-page modal dialog that changes initial stock balances, either for one product the
 * user identifies or for the products listed in a file. On the product page CarregarProduto
 * locates the product and fills the stock edits; OK then builds a change record, validates it,
 * asks for confirmation and applies it. On the file page OK runs an importer whose strategy
 * reports progress to the status bar. FProdutoCarregado tells whether a product has been located,
 * while FOcupado and FCancelar hold the state of a file run. Several methods set the enabled state
 * of btnOk, so the last one called decides it.
 */
#include "fmDlgAlterarSaldoInicialProd.h"

#include "uEscolhaArquivo.h"

#include <CustomEdit.h>
#include <Forms.h>
#include <Guard.h>
#include <IBSQL.h>
#include <Math.h>
#include <MessageHook.h>
#include <Servicos.h>
#include <StdCtrls.h>
#include <SysUtils.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmConnection.h>
#include <dmEmpresas.h>
#include <dmImageLists.h>
#include <dmUsuarios.h>
#include <uAberturasProdutos.h>
#include <uAlteracaoSaldoInicial.h>
#include <uAppCore.h>
#include <uEstoque.h>
#include <uQuindoraFileImporter.h>
#include <ztButton.h>
#include <ztDialogs.h>

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace fmDlgAlterarSaldoInicialProd_impl {

const QString TituloSaldoInicial = QStringLiteral("Alteração do saldo inicial");

// Shows up to three decimals and drops trailing zeros: 2.5 keeps one decimal and 0 gives "0".
QString Quantidade(double Valor) { return FormatFloat(QStringLiteral("###,###,##0.###"), Valor); }

// The edits show Brazilian numbers ("1.234,56"); empty is zero.
double LerNumero(const TztEdit* Edit) {
    // The dot is taken as a thousands separator and removed, so "1.234,56" becomes "1234,56"
    // before conversion and "1.500" reads as 1500. Text that still does not parse counts as 0.
    QString t = Edit->Text();
    t.remove(QStringLiteral("R$")).remove(u'.');
    return StrToFloatDef(t.trimmed(), 0);
}

// Takes the same steps as LerNumero but returns Currency, so a cost price is not carried on as a
// double.
Currency LerMoeda(const TztEdit* Edit) {
    QString t = Edit->Text();
    t.remove(QStringLiteral("R$")).remove(u'.');
    return StrToCurrDef(t.trimmed(), Currency(0));
}

}  // namespace fmDlgAlterarSaldoInicialProd_impl

using namespace fmDlgAlterarSaldoInicialProd_impl;

TfrmDlgAlterarSaldoInicialProd::TfrmDlgAlterarSaldoInicialProd(QWidget* Owner)
    : TfrmDlgOkCancelHelpApp(Owner), FProdutos(nullptr, false, 0) {
    setObjectName(QStringLiteral("frmDlgAlterarSaldoInicialProd"));
    SetCaption(QStringLiteral("Alteracao do saldo inicial do produto"));
    SetClientSize(620, 560);
    SetKeyPreview(true);

    // Makes a display edit that the Tab key skips, right-aligned for numbers; the product code and
    // description switch back to left below. The parent given here is provisional, because the
    // layout that later receives the edit moves it to its own page or group box.
    auto leitura = [this](const char* Nome) {
        auto* e = new TztEdit(Corpo(), QString::fromLatin1(Nome));
        e->SetReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        e->SetAlignment(taRightJustify);
        return e;
    };
    pgcTipoAlteracao = new QTabWidget(Corpo());
    pgcTipoAlteracao->setObjectName(QStringLiteral("pgcTipoAlteracao"));
    tbsProduto = new QWidget(pgcTipoAlteracao);
    tbsProduto->setObjectName(QStringLiteral("tbsProduto"));
    tbsImportacaoArquivo = new QWidget(pgcTipoAlteracao);
    tbsImportacaoArquivo->setObjectName(QStringLiteral("tbsImportacaoArquivo"));
    pgcTipoAlteracao->addTab(tbsProduto, QStringLiteral("Produto"));
    pgcTipoAlteracao->addTab(tbsImportacaoArquivo, QStringLiteral("Importacao de arquivo"));

    // ---- Product page
    edtIdentProduto = new TztEdit(tbsProduto, QStringLiteral("edtIdentProduto"));
    spdFindProduto = new QToolButton(tbsProduto);
    spdFindProduto->setObjectName(QStringLiteral("spdFindProduto"));
    spdFindProduto->setFocusPolicy(Qt::NoFocus);
    edtCodProduto = leitura("edtCodProduto");
    edtCodProduto->SetAlignment(taLeftJustify);
    edtDescricaoProd = leitura("edtDescricaoProd");
    edtDescricaoProd->SetAlignment(taLeftJustify);
    dlcbSetores = new QComboBox(tbsProduto);
    dlcbSetores->setObjectName(QStringLiteral("dlcbSetores"));
    dlcbSetores->setToolTip(QStringLiteral("Escolha o setor atual..."));
    auto* produto = new QGridLayout;
    auto* ident = new QHBoxLayout;
    ident->addWidget(edtIdentProduto, 1);
    ident->addWidget(spdFindProduto);
    produto->addWidget(new QLabel(QStringLiteral("Produto:"), tbsProduto), 0, 0);
    produto->addLayout(ident, 0, 1);
    produto->addWidget(edtCodProduto, 0, 2);
    produto->addWidget(edtDescricaoProd, 1, 1, 1, 2);
    produto->addWidget(new QLabel(QStringLiteral("Setor:"), tbsProduto), 2, 0);
    produto->addWidget(dlcbSetores, 2, 1, 1, 2);
    produto->setColumnStretch(1, 1);
    produto->setColumnStretch(2, 1);

    // Lays out a titled box with the labels in row 0 and their edits in row 1. The column advances
    // after the edit is placed, so both share it. The parameter hides the namespace constant of
    // the same name: in here it is the title of the box.
    auto grupo = [&](const QString& TituloSaldoInicial, std::initializer_list<std::pair<const char*, TztEdit*>> Campos) {
        auto* caixa = new QGroupBox(TituloSaldoInicial, tbsProduto);
        auto* g = new QGridLayout(caixa);
        int coluna = 0;
        for (const auto& [rotulo, edit] : Campos) {
            auto* l = new QLabel(QString::fromUtf8(rotulo), caixa);
            l->setBuddy(edit);
            g->addWidget(l, 0, coluna);
            g->addWidget(edit, 1, coluna++);
        }
        return caixa;
    };
    edtSaldoInicialAtual = leitura("edtSaldoInicialAtual");
    edtDataInicial = leitura("edtDataInicial");
    edtEstoqueAtualSetor = leitura("edtEstoqueAtualSetor");
    edtEstoqueReservadoSetor = leitura("edtEstoqueReservadoSetor");
    edtEstoqueBloqueadoSetor = leitura("edtEstoqueBloqueadoSetor");
    edtEstoqueTotalSetor = leitura("edtEstoqueTotalSetor");
    edtEstoqueAtual = leitura("edtEstoqueAtual");
    edtEstoqueReservado = leitura("edtEstoqueReservado");
    edtEstoqueBloqueado = leitura("edtEstoqueBloqueado");
    edtEstoqueTotal = leitura("edtEstoqueTotal");
    QGroupBox* setor = grupo(QStringLiteral("Informações do Estoque por Setor"),
                             {{"Inicial", edtSaldoInicialAtual},
                              {"Data Inicializ.", edtDataInicial},
                              {"Atual", edtEstoqueAtualSetor},
                              {"Reservado", edtEstoqueReservadoSetor},
                              {"Bloqueado", edtEstoqueBloqueadoSetor},
                              {"Total", edtEstoqueTotalSetor}});
    QGroupBox* total = grupo(QStringLiteral("Informações do EstoqueTotal"), {{"Atual", edtEstoqueAtual},
                                                                             {"Reservado", edtEstoqueReservado},
                                                                             {"Bloqueado", edtEstoqueBloqueado},
                                                                             {"Total", edtEstoqueTotal}});

    auto* tipos = new QGroupBox(QStringLiteral("Tipo de alteração"), tbsProduto);
    tipos->setObjectName(QStringLiteral("rgTipo"));
    auto* hTipos = new QHBoxLayout(tipos);
    rgTipo = new QButtonGroup(this);
    const char* nomesTipos[] = {"Pr. Custo", "Quantidade", "Pr. Custo e Qtde", "Qtde Contada"};
    // The button id is the index in nomesTipos. rgTipoClick compares that id with the tas
    // constants and AplicarAlteracao casts it to TTipoAlteracaoSaldo, so the order of the names
    // has to follow the enum.
    for (int i = 0; i < 4; ++i) {
        auto* r = new QRadioButton(QString::fromUtf8(nomesTipos[i]), tipos);
        r->setObjectName(QStringLiteral("rbTipo%1").arg(i));
        rgTipo->addButton(r, i);
        hTipos->addWidget(r);
    }
    rgTipo->button(tasCustoEQuantidade)->setChecked(true);

    lblNovoSaldoInicial = new QLabel(QStringLiteral("Novo Saldo Inicial"), tbsProduto);
    lblNovoSaldoInicial->setObjectName(QStringLiteral("lblNovoSaldoInicial"));
    edtNovoSaldoInicial = new TztEdit(tbsProduto, QStringLiteral("edtNovoSaldoInicial"));
    edtNovoSaldoInicial->SetEditStyle(esFloat);
    edtNovoSaldoInicial->SetDecimalPlaces(3);
    edtNovoSaldoInicial->SetAlignment(taRightJustify);
    lblNovoSaldoInicial->setBuddy(edtNovoSaldoInicial);
    edtNovoPrCusto = new TztEdit(tbsProduto, QStringLiteral("edtNovoPrCusto"));
    edtNovoPrCusto->SetEditStyle(esCurrency);
    edtNovoPrCusto->SetDecimalPlaces(2);
    edtNovoPrCusto->SetAlignment(taRightJustify);
    auto* lblCusto = new QLabel(QStringLiteral("Novo Preço Custo"), tbsProduto);
    lblCusto->setBuddy(edtNovoPrCusto);
    auto* novos = new QGridLayout;
    novos->addWidget(lblNovoSaldoInicial, 0, 0);
    novos->addWidget(edtNovoSaldoInicial, 1, 0);
    novos->addWidget(lblCusto, 0, 1);
    novos->addWidget(edtNovoPrCusto, 1, 1);
    novos->setColumnStretch(2, 1);

    auto* vProduto = new QVBoxLayout(tbsProduto);
    vProduto->addLayout(produto);
    vProduto->addWidget(setor);
    vProduto->addWidget(total);
    vProduto->addWidget(tipos);
    vProduto->addLayout(novos);
    vProduto->addStretch(1);

    // ---- File page
    auto* vArquivo = new QVBoxLayout(tbsImportacaoArquivo);
    auto* lblArquivo = new QLabel(QStringLiteral("Informe o arquivo de origem dos dados"), tbsImportacaoArquivo);
    lblArquivo->setObjectName(QStringLiteral("lblNomeArquivoQD"));
    vArquivo->addWidget(lblArquivo);
    // No other statement of this constructor sets edtNomeArquivo or spdFindArquivoQD, so setBuddy
    // and the connections that use them have to come after this call.
    vArquivo->addLayout(EscolhaArquivo::NovaLinha(tbsImportacaoArquivo, edtNomeArquivo, spdFindArquivoQD,
                                                  QStringLiteral("edtNomeArquivo")));
    lblArquivo->setBuddy(edtNomeArquivo);
    vArquivo->addStretch(1);

    StatusBar1 = new QStatusBar(Corpo());
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    auto* corpo = new QVBoxLayout(Corpo());
    corpo->setContentsMargins(8, 8, 8, 0);
    corpo->addWidget(pgcTipoAlteracao, 1);
    corpo->addWidget(StatusBar1);

    // With mrNone a click does not close the dialog by itself. OK leaves it open for the next
    // product or file, and Cancela decides in its own handler below.
    btnOk->SetModalResult(mrNone);
    btnCancela->SetModalResult(mrNone);
    // btnAjuda serves as the audit button in this dialog, which is why loading and clearing a
    // product switch it on and off.
    btnAjuda->setObjectName(QStringLiteral("btnAuditoria"));
    btnAjuda->SetCaption(QStringLiteral("&Auditoria"));
    Ligar(edtIdentProduto, &TztCustomEdit::Exit, this, &TfrmDlgAlterarSaldoInicialProd::CarregarProduto);
    Ligar(edtNovoSaldoInicial, &TztCustomEdit::Exit, this, [this] {
        if (edtNovoSaldoInicial->Text().trimmed().isEmpty()) edtNovoSaldoInicial->SetAsFloat(0);
    });
    Ligar(edtNovoPrCusto, &TztCustomEdit::Exit, this, [this] {
        if (edtNovoPrCusto->Text().trimmed().isEmpty()) edtNovoPrCusto->SetAsFloat(0);
    });
    Ligar(spdFindProduto, &QToolButton::clicked, this, &TfrmDlgAlterarSaldoInicialProd::spdFindProdutoClick);
    Ligar(spdFindArquivoQD, &QToolButton::clicked, this, &TfrmDlgAlterarSaldoInicialProd::spdFindArquivoQDClick);
    Ligar(edtNomeArquivo, &QLineEdit::textChanged, this, &TfrmDlgAlterarSaldoInicialProd::HabilitarImportacao);
    // activated fires when the user picks an item, not when code sets the index, so filling the
    // combo in FormCreate does not run this. Picking a sector reloads the edits for the new
    // balance and cost too, replacing what was typed there.
    Ligar(dlcbSetores, &QComboBox::activated, this, [this] {
        MostrarEstoqueSetor();
        MostrarEstoqueTotal();
    });
    Ligar(rgTipo, &QButtonGroup::idClicked, this, &TfrmDlgAlterarSaldoInicialProd::rgTipoClick);
    // Connected after the tabs were added: the first addTab already changes the current page, and
    // PaginaMudou would then reach edits that did not exist yet.
    Ligar(pgcTipoAlteracao, &QTabWidget::currentChanged, this, &TfrmDlgAlterarSaldoInicialProd::PaginaMudou);
    Ligar(btnOk, &QPushButton::clicked, this, &TfrmDlgAlterarSaldoInicialProd::btnOkClick);
    Ligar(btnAjuda, &QPushButton::clicked, this, &TfrmDlgAlterarSaldoInicialProd::btnAuditoriaClick);
    // During a file run Cancela asks to stop; otherwise it closes.
    Ligar(btnCancela, &QPushButton::clicked, this, [this] {
        if (FOcupado)
            FCancelar = true;
        else
            SetModalResult(mrCancel);
    });
}

TfrmDlgAlterarSaldoInicialProd::~TfrmDlgAlterarSaldoInicialProd() = default;

void TfrmDlgAlterarSaldoInicialProd::Exibir() {
    TFormPtr<TfrmDlgAlterarSaldoInicialProd> form(TForm::Create<TfrmDlgAlterarSaldoInicialProd>());
    form->ShowModal();
}

void TfrmDlgAlterarSaldoInicialProd::FormCreate() {
    TfrmDlgOkCancelHelpApp::FormCreate();
    QPixmap imagem;
    CarregarImagemDaBarra(24, imagem);
    spdFindProduto->setIcon(imagem);
    if (Config) TConfig::ConfigurarEditCodProduto(*edtIdentProduto);
    // SetOcupado(false) enables btnOk, so PaginaMudou has to follow it: with the identifier still
    // empty, CarregarProduto turns the button off again.
    SetOcupado(false);
    PaginaMudou();
    const bool romaneio = Config && Config->GetPermiteEmissaoRomaneio();
    Connection->Ler([&](IConnectionSession& Sessao) {
        TIBSQL q;
        q.SetDatabase(&Sessao.GetDatabase());
        q.SetTransaction(&Sessao.GetTransaction());
        // Without the romaneio permission the list stops below id 1000; with it the extra
        // condition is left out and higher ids are listed as well.
        q.SQL().SetText(QStringLiteral("select id, nome from setores_emp\r\nwhere acodempresa = :acodempresa\r\n") +
                        (romaneio ? QString() : QStringLiteral(" and id < 1000\r\n")) + QStringLiteral("order by id"));
        q.ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
        for (q.ExecQuery(); !q.Eof(); q.Next()) {
            const int id = q.FieldByName(QStringLiteral("id")).AsInteger();
            // The id travels as item data, so Setor() reads it directly and the visible text can
            // change without affecting it.
            dlcbSetores->addItem(QStringLiteral("%1 - %2").arg(id).arg(q.FieldByName(QStringLiteral("nome")).AsString()),
                                 id);
        }
    });
    // Selects sector 1 by its id, not by its position. When the list has no such id, findData
    // returns -1, the combo stays without a selection and Setor() reports -1.
    dlcbSetores->setCurrentIndex(dlcbSetores->findData(1));
    // Setting a radio button from code does not emit idClicked, so the edits are matched to the
    // preselected type by hand.
    rgTipoClick();
}

void TfrmDlgAlterarSaldoInicialProd::FormKeyDown(Word& Key, TShiftState Shift) {
    // F3 opens the product search when no modifier is held and the identifier has the focus.
    // Zeroing Key marks the key as used, and the return keeps it from the base handler. The form
    // sees the key before the focused edit because the constructor turns on key preview.
    if (Key == VK_F3 && Shift == TShiftState() && focusWidget() == edtIdentProduto) {
        Key = 0;
        spdFindProdutoClick();
        return;
    }
    TfrmDlgOkCancelHelpApp::FormKeyDown(Key, Shift);
}

int TfrmDlgAlterarSaldoInicialProd::Tipo() const { return rgTipo->checkedId(); }

// Returns -1 when no sector is selected; callers test for a negative value before using it as an
// id.
int TfrmDlgAlterarSaldoInicialProd::Setor() const {
    return dlcbSetores->currentIndex() < 0 ? -1 : dlcbSetores->currentData().toInt();
}

bool TfrmDlgAlterarSaldoInicialProd::ProdutoPagina() const { return pgcTipoAlteracao->currentWidget() == tbsProduto; }

// Both pages share btnOk, so its state is worked out again on each change of page. Returning to
// the product page repeats the lookup, which replaces new values typed but not yet applied.
void TfrmDlgAlterarSaldoInicialProd::PaginaMudou() {
    if (ProdutoPagina())
        CarregarProduto();
    else
        HabilitarImportacao();
}

void TfrmDlgAlterarSaldoInicialProd::rgTipoClick() {
    // Starts from both edits disabled and the default label, then turns on what the type needs:
    // cost alone opens the price, quantity or counted quantity opens the balance, and the combined
    // type opens both. A disabled edit keeps its text, and AplicarAlteracao reads both edits
    // whatever the type.
    edtNovoSaldoInicial->setEnabled(false);
    edtNovoPrCusto->setEnabled(false);
    lblNovoSaldoInicial->setText(QStringLiteral("Novo Saldo Inicial"));
    const int tipo = Tipo();
    if (tipo == tasPrecoCusto || tipo == tasCustoEQuantidade) edtNovoPrCusto->setEnabled(true);
    if (tipo == tasQuantidade || tipo == tasCustoEQuantidade || tipo == tasQtdeContada) {
        edtNovoSaldoInicial->setEnabled(true);
        edtNovoSaldoInicial->setToolTip(QStringLiteral("Informe a nova quantidade para o saldo inicial do produto"));
    }
    // Has to come after the shared branch above, since it replaces the tooltip set there.
    if (tipo == tasQtdeContada) {
        lblNovoSaldoInicial->setText(QStringLiteral("Qtde Contada"));
        edtNovoSaldoInicial->setToolTip(
            QStringLiteral("Informe a quantidade contada para calcular o saldo inicial devido"));
    }
}

void TfrmDlgAlterarSaldoInicialProd::ZerarEstoqueTotal() {
    for (TztEdit* e : {edtEstoqueAtual, edtEstoqueReservado, edtEstoqueBloqueado, edtEstoqueTotal})
        e->SetText(Quantidade(0));
}

// Resets the edits for the new balance and cost along with the displayed ones, so values typed for
// one product do not remain when another lookup fails.
void TfrmDlgAlterarSaldoInicialProd::LimparEstoqueSetor() {
    for (TztEdit* e : {edtEstoqueAtualSetor, edtEstoqueReservadoSetor, edtEstoqueBloqueadoSetor, edtEstoqueTotalSetor,
                       edtSaldoInicialAtual, edtNovoSaldoInicial})
        e->SetText(Quantidade(0));
    edtNovoPrCusto->SetText(FormatCurr(QStringLiteral("#,##0.00"), Currency(0)));
    edtDataInicial->SetText(QString());
}

void TfrmDlgAlterarSaldoInicialProd::LimparProduto() {
    FProdutoCarregado = false;
    btnAjuda->setEnabled(false);
    edtIdentProduto->SetText(QString());
    edtCodProduto->SetText(QString());
    edtDescricaoProd->SetText(QString());
    LimparEstoqueSetor();
    ZerarEstoqueTotal();
}

void TfrmDlgAlterarSaldoInicialProd::CarregarProduto() {
    // Both buttons go off first, so the early returns below leave them disabled and a failed
    // lookup cannot be confirmed.
    btnOk->setEnabled(false);
    btnAjuda->setEnabled(false);
    const QString texto = edtIdentProduto->Text().trimmed();
    if (texto.isEmpty()) {
        LimparProduto();
        return;
    }
    // The lookups run in a fixed order and the first hit wins: reference if configured, then bar
    // code if enabled, then the product key. A text that is both the reference of one product and
    // the key of another therefore finds the first while references are on.
    bool achou = Config && Config->GetReferenciaOuCodigo() && FProdutos.LocalizarPorReferencia(texto);
    if (!achou && GetLocalConfig().GetUsarCodBarras()) achou = FProdutos.LocalizarPorCodBarras(texto);
    if (!achou) achou = FProdutos.FindByKey(texto);
    if (!achou) {
        LimparProduto();
        // LimparProduto has just emptied the identifier; the typed text is put back so that the
        // user can correct it.
        edtIdentProduto->SetText(texto);
        edtDescricaoProd->SetText(QStringLiteral("(PRODUTO NÃO CADASTRADO)"));
        return;
    }
    // Must be set before the two calls below, because they clear their edits while it is false.
    FProdutoCarregado = true;
    btnAjuda->setEnabled(true);
    edtCodProduto->SetText(FProdutos.GetCodProduto());
    edtDescricaoProd->SetText(FProdutos.GetDescricao());
    MostrarEstoqueSetor();
    MostrarEstoqueTotal();
    // Two initial rows in the sector: which to change is not knowable.
    btnOk->setEnabled(Setor() < 0 || LerSaldoInicialSetor(FProdutos.GetCodProduto(), Setor()).Linhas <= 1);
}

void TfrmDlgAlterarSaldoInicialProd::MostrarEstoqueSetor() {
    if (Setor() < 0 || !FProdutoCarregado) {
        LimparEstoqueSetor();
        return;
    }
    const TSaldoInicialSetor saldo = LerSaldoInicialSetor(FProdutos.GetCodProduto(), Setor());
    // With several initial rows there is no single balance to show, so the sector edits are zeroed
    // and OK is turned off. Choosing a sector with one row or none reaches the end of this method,
    // which turns it on again.
    if (saldo.Linhas > 1) {
        LimparEstoqueSetor();
        btnOk->setEnabled(false);
        return;
    }
    const double atual = FProdutos.GetEstoqueSetor(Setor(), teDisponivel);
    const double reservado = FProdutos.GetEstoqueSetor(Setor(), teReservado);
    const double bloqueado = FProdutos.GetEstoqueSetor(Setor(), teBloqueado);
    edtEstoqueAtualSetor->SetText(Quantidade(atual));
    edtEstoqueReservadoSetor->SetText(Quantidade(reservado));
    edtEstoqueBloqueadoSetor->SetText(Quantidade(bloqueado));
    // The total is the sum of the three kinds: 10 available, 2 reserved and 1 blocked show 13.
    edtEstoqueTotalSetor->SetText(Quantidade(atual + reservado + bloqueado));
    // A sector without an initial row shows an empty date instead of a formatted zero date.
    edtDataInicial->SetText(saldo.Linhas ? FormatDateTime(QStringLiteral("dd/mm/yyyy"), saldo.Data) : QString());
    edtSaldoInicialAtual->SetText(Quantidade(saldo.Quantidade));
    // The new values start from the current ones, so a user who changes just the quantity sends
    // the existing cost back unchanged, and the reverse.
    edtNovoPrCusto->SetText(FormatCurr(QStringLiteral("#,##0.00"), saldo.PrecoCusto));
    edtNovoSaldoInicial->SetText(Quantidade(saldo.Quantidade));
    if (FProdutoCarregado && !FOcupado) btnOk->setEnabled(true);
}

void TfrmDlgAlterarSaldoInicialProd::MostrarEstoqueTotal() {
    if (!FProdutoCarregado) {
        ZerarEstoqueTotal();
        return;
    }
    // These getters take no sector, unlike the ones in MostrarEstoqueSetor, so the figures belong
    // to the product as a whole.
    const double atual = FProdutos.GetEstoqueAtual();
    const double reservado = FProdutos.GetEstoqueReservado();
    const double bloqueado = FProdutos.GetEstoqueBloqueado();
    edtEstoqueAtual->SetText(Quantidade(atual));
    edtEstoqueReservado->SetText(Quantidade(reservado));
    edtEstoqueBloqueado->SetText(Quantidade(bloqueado));
    edtEstoqueTotal->SetText(Quantidade(atual + reservado + bloqueado));
}

void TfrmDlgAlterarSaldoInicialProd::spdFindProdutoClick() {
    const IBundlePtr dados = TAberturasProdutos::ProdutoPesquisado(10);
    // A null result leaves the page as it was. Otherwise the product is loaded explicitly, because
    // the lookup hangs on leaving the edit and not on a change of its text.
    if (!dados) return;
    edtIdentProduto->SetText(dados->GetString(QStringLiteral("ident")));
    CarregarProduto();
}

void TfrmDlgAlterarSaldoInicialProd::spdFindArquivoQDClick() {
    const QString arquivo = TServicos::Arquivos().AbrirArquivo(
        TituloSaldoInicial, QCoreApplication::applicationDirPath(), QStringLiteral("Arquivos importação (*.qd)"));
    if (!arquivo.isEmpty()) edtNomeArquivo->setText(QDir::toNativeSeparators(arquivo));
    // Called even though textChanged is connected to it: choosing the same path again changes no
    // text, yet the file may have appeared or gone since the last check.
    HabilitarImportacao();
}

void TfrmDlgAlterarSaldoInicialProd::HabilitarImportacao() {
    // On the product page btnOk depends on the loaded product, so a change of the file path must
    // not touch it.
    if (ProdutoPagina()) return;
    const QString arquivo = edtNomeArquivo->text();
    // The path has to name an existing file; a folder does not count. FOcupado is tested because
    // edits to the path can arrive while a run is processing events.
    btnOk->setEnabled(!FOcupado && !arquivo.isEmpty() && QFileInfo(arquivo).isFile());
}

void TfrmDlgAlterarSaldoInicialProd::SetOcupado(bool Ocupado) {
    FOcupado = Ocupado;
    // Drops a stop request left from an earlier run, which would otherwise reach the next one at
    // its first progress report.
    FCancelar = false;
    // Enables the button without looking at the page, so callers that pass false follow up with
    // PaginaMudou or HabilitarImportacao to settle its real state.
    btnOk->setEnabled(!Ocupado);
    // Override cursors form a stack, so a call with true needs a later one with false. The test on
    // the way out covers FormCreate, which passes false before a run has pushed a cursor.
    if (Ocupado)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else if (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

void TfrmDlgAlterarSaldoInicialProd::btnOkClick() {
    if (ProdutoPagina())
        AplicarAlteracao();
    else
        ImportarArquivo();
}

void TfrmDlgAlterarSaldoInicialProd::AplicarAlteracao() {
    const bool romaneio = Config && Config->GetPermiteEmissaoRomaneio();
    // A missing sector is refused here only under the romaneio permission; otherwise -1 goes on
    // into the change record.
    if (romaneio && Setor() < 0)
        throw uAppCore::EValidationError(
            QStringLiteral("Erro: O setor não foi informado corretamente. Verifique e tente novamente"));
    // Takes the code of the product found, not the identifier, which may be a reference or a bar
    // code. The questions below show the identifier, as the user knows it.
    const TAlteracaoSaldoInicial alteracao{edtCodProduto->Text().trimmed(), Setor(), TTipoAlteracaoSaldo(Tipo()),
                                           LerNumero(edtNovoSaldoInicial), LerMoeda(edtNovoPrCusto)};
    // Runs before the question, so a change it throws on is not put to the user for confirmation.
    ValidarAlteracaoSaldoInicial(alteracao);
    const QString ident = edtIdentProduto->Text();
    QString pergunta;
    switch (alteracao.Tipo) {
    case tasCustoEQuantidade:
        pergunta = Format(QStringLiteral("Confirma a alteração do preço de custo e saldo inicial do produto %s?"), {ident});
        break;
    case tasPrecoCusto:
        pergunta = Format(QStringLiteral("Confirma a alteração do preço de custo inicial do produto %s?"), {ident});
        break;
    case tasQuantidade:
        pergunta = Format(QStringLiteral("Confirma a alteração do saldo inicial do produto %s?"), {ident});
        break;
    // This question names the date of the initial row instead of the product, since that is the
    // day whose balance gets recalculated.
    case tasQtdeContada:
        pergunta = Format(QStringLiteral("Atenção! \r\nAo alterar o saldo inicial pela quantidade contada, o estoque "
                                         "inicial do dia %s será alterado de forma que a quantidade de hoje fique "
                                         "igual à quantidade informada no campo quantidade contada.\r\nConfirma?"),
                          {edtDataInicial->Text()});
        break;
    }
    // An answer other than Yes leaves the typed values in place for another try.
    if (MessageBox(pergunta, TituloSaldoInicial, MB_YESNO | MB_ICONWARNING) != IDYES) return;
    AplicarAlteracaoSaldoInicial(alteracao);
    MostrarInformacao(QStringLiteral("Saldo inicial alterado com sucesso"));
    // Unloads the product, so a second click cannot apply the same change again; OK is disabled
    // separately because LimparProduto does not touch it.
    LimparProduto();
    btnOk->setEnabled(false);
    edtIdentProduto->setFocus();
}

void TfrmDlgAlterarSaldoInicialProd::ImportarArquivo() {
    if (MessageBox(QStringLiteral("Confirma a alteração do saldo inicial dos produtos constantes no arquivo?"), TituloSaldoInicial,
                   MB_YESNO | MB_ICONWARNING) != IDYES)
        return;
    auto estrategia = std::make_shared<TAlteracaoSaldoIniImportStrategy>();
    estrategia->OnProgresso = [this](const QString& Mensagem, bool& Cancelar) {
        StatusBar1->showMessage(Mensagem);
        // The import runs on the interface thread, so a click on Cancela is delivered here.
        // FCancelar has to be read after this call, or the request would wait for the next report.
        QCoreApplication::processEvents();
        Cancelar = FCancelar;
        // The request is handed over once. If the user then declines to cancel, the following
        // report does not ask again.
        FCancelar = false;
    };
    estrategia->ConfirmarCancelamento = [] {
        // The second button, No, is the default, so pressing Enter by reflex keeps the import
        // going.
        return MessageBox(QStringLiteral("Deseja realmente cancelar?"), QStringLiteral("Importação"),
                          MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) == IDYES;
    };
    TQuindoraFileImporter importador(estrategia);
    SetOcupado(true);
    // Restores the dialog on a normal return, a cancelled run and an exception alike.
    // SetOcupado(false) comes first because HabilitarImportacao keeps btnOk off while FOcupado is
    // set.
    const auto livre = qScopeGuard([this] {
        SetOcupado(false);
        HabilitarImportacao();
    });
    const bool limpo = importador.Execute(edtNomeArquivo->text(), false);
    // A cancelled run ends without a result message, as the user has already confirmed stopping
    // it.
    if (estrategia->Cancelado()) return;
    if (limpo)
        MessageBox(Format(QStringLiteral("Importação concluída com sucesso. Produtos alterados: %d"),
                          {estrategia->Alterados()}),
                   TituloSaldoInicial, MB_ICONINFORMATION);
    else
        MessageBox(QStringLiteral("Erros na importação. Veja arquivo .err para mais detalhes"), TituloSaldoInicial, MB_ICONWARNING);
}

void TfrmDlgAlterarSaldoInicialProd::btnAuditoriaClick() {
    // The permission is checked before the product, so a user without it gets the access warning
    // even when nothing is loaded. No logged-in user counts as no permission.
    if (!UsuarioLogado || !UsuarioLogado->Permissoes().PodeAcessar(QStringLiteral("AUDITORIA_MOVIM"))) {
        MostrarAviso(QStringLiteral("Você não tem permissão de acesso a esta opção"));
        return;
    }
    if (!FProdutoCarregado)
        throw uAppCore::ERecNotFoundError(
            QStringLiteral("Erro: O produto não informado e/ou é inválido. Verifique e tente novamente"));
    // AuditoriaDesdeImplantacao is tested before the call, so the button does nothing when it is
    // not set.
    if (TAberturasProdutos::AuditoriaDesdeImplantacao)
        TAberturasProdutos::AuditoriaDesdeImplantacao(edtCodProduto->Text().trimmed());
}
