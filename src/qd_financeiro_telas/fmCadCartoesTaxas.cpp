/*
 * Keeps card fee tables, each a header (description, start date, administrator, brand) with a grid
 * of instalment numbers and fees, for two screens that differ in rules, titles, rights key and
 * type column. No dataset is bound: FTabela holds the table, FEstado tells browsing from inserting
 * or editing, and Mostrar copies both to the screen. User changes pass through Alterar, which
 * checks the right and leaves the browsing state. The grid's typing reaches FTabela only when
 * Gravar calls LerTela, after which FRegras writes a copy inside a transaction. FMostrando must be
 * up while code fills the grid, or its signals would count as typing. The search dialogs at the
 * end return only header fields.
 */
#include "fmCadCartoesTaxas.h"

#include "fmDlgPesquisaCartoesBandeiras.h"

#include <CustomEdit.h>
#include <StdCtrls.h>
#include <Math.h>
#include <SysUtils.h>
#include <dmCartoesBandeiras.h>
#include <dmImageLists.h>
#include <dmPOS.h>
#include <dmUsuarios.h>
#include <fmDlgPesquisaCliente.h>
#include <uLancamentosFinanceiros.h>
#include <ztDBCtrls.h>
#include <ztDialogs.h>

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

namespace fmCadCartoesTaxas_impl {

const QColor CorDebito(166, 225, 181);

QString TextoTaxa(double Taxa) { return FormatFloat(QStringLiteral("#,##0.00"), Taxa); }

// "2,5", "2.5" and "2,50" are the same fee; anything else is no number.
bool LerTaxa(const QString& Texto, double& Taxa) {
    // With a comma present, dots are taken as thousands separators: "1.234,5" becomes "1234.5".
    // Without one, a dot is the decimal point, so "2.5" stays 2.5. A failed conversion leaves Taxa
    // at 0, so callers must go by the result.
    QString t = Texto.trimmed();
    if (t.contains(u',')) t = t.remove(u'.').replace(u',', u'.');
    bool ok = false;
    Taxa = t.toDouble(&ok);
    return ok && !t.isEmpty();
}

TSpeedButton* BotaoPesquisa(QWidget* Pai, const QString& Nome) {
    auto* b = new TSpeedButton(Pai, Nome);
    b->SetFlat(true);
    QPixmap glifo;
    CarregarImagemDaBarra(24, glifo);
    b->SetGlyph(glifo);
    return b;
}

}  // namespace fmCadCartoesTaxas_impl

using namespace fmCadCartoesTaxas_impl;

TfrmCadCartoesTaxas::TfrmCadCartoesTaxas(const TCartoesTaxas& Regras, const QString& Caption,
                                         const QString& ChaveDireito, const QString& MensagemExclusao, bool ComTipo,
                                         QWidget* Owner)
    : TfrmToolBarForm(Owner), FRegras(Regras), FMensagemExclusao(MensagemExclusao), FComTipo(ComTipo) {
    SetCaption(Caption);
    SetChavePrograma(ChaveDireito);
    // Runs last because it reads FComTipo to decide on the third column, the grid's object name
    // and the notice about instalment 000.
    CriarComponentes();
}

TfrmCadCartoesTaxas::~TfrmCadCartoesTaxas() = default;

void TfrmCadCartoesTaxas::CriarComponentes() {
    auto* painel = new QWidget(this);
    auto* grade = new QGridLayout(painel);
    grade->setContentsMargins(16, 16, 16, 16);
    // The buddy makes the Alt key of a label such as "&Descrição:" move the focus to its field.
    auto Rotulo = [&](const QString& Texto, QWidget* Campo, int Linha, int Coluna) {
        auto* l = new QLabel(Texto, painel);
        l->setBuddy(Campo);
        grade->addWidget(l, Linha, Coluna, 1, 2);
    };
    // A width of 0 leaves the field to the layout, as the description fields need.
    auto Edit = [&](const char* Nome, int Largura) {
        auto* e = new TztEdit(painel, QLatin1String(Nome));
        if (Largura) e->setFixedWidth(Largura);
        return e;
    };
    edtCodigo = Edit("edtCodigo", 80);
    edtCodigo->SetOptions(foNumeric);
    edtCodigo->SetMaxLength(6);
    spdFind = BotaoPesquisa(painel, QStringLiteral("spdFind"));
    edtDescricao = Edit("edtDescricao", 0);
    edtDescricao->SetMaxLength(50);
    InstalarFiltro(edtDescricao, &TfrmToolBarForm::NomesMaiusculosKeyPress);
    edtDataIni = Edit("edtDataIni", 100);
    edtDataIni->SetMaxLength(10);
    InstalarFiltro(edtDataIni, &TfrmToolBarForm::DataKeyPress);
    edtCodAdministradora = Edit("edtCodAdministradora", 80);
    edtCodAdministradora->SetOptions(foNumeric);
    spdFindAdministradora = BotaoPesquisa(painel, QStringLiteral("spdFindAdministradora"));
    edtDescricaoAdministradora = Edit("edtDescricaoAdministradora", 0);
    edtCodBandeira = Edit("edtCodBandeira", 80);
    edtCodBandeira->SetOptions(foNumeric);
    spdFindBandeira = BotaoPesquisa(painel, QStringLiteral("spdFindBandeira"));
    edtDescricaoBandeira = Edit("edtDescricaoBandeira", 0);
    // The two names are filled by code from the codes beside them, so they take neither typing nor
    // focus.
    for (TztEdit* e : {edtDescricaoAdministradora, edtDescricaoBandeira}) {
        e->SetReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
    }
    // Lets eventFilter see F3 in these three fields and open the matching search.
    for (TztEdit* e : {edtCodAdministradora, edtCodBandeira, edtCodigo}) e->installEventFilter(this);

    Rotulo(QStringLiteral("Código:"), edtCodigo, 0, 0);
    Rotulo(QStringLiteral("&Descrição:"), edtDescricao, 0, 2);
    Rotulo(QStringLiteral("Data &início"), edtDataIni, 0, 4);
    grade->addWidget(edtCodigo, 1, 0);
    grade->addWidget(spdFind, 1, 1);
    grade->addWidget(edtDescricao, 1, 2, 1, 2);
    grade->addWidget(edtDataIni, 1, 4);
    Rotulo(QStringLiteral("&Administradora"), edtCodAdministradora, 2, 0);
    grade->addWidget(edtCodAdministradora, 3, 0);
    grade->addWidget(spdFindAdministradora, 3, 1);
    grade->addWidget(edtDescricaoAdministradora, 3, 2, 1, 3);
    Rotulo(QStringLiteral("&Bandeira"), edtCodBandeira, 4, 0);
    grade->addWidget(edtCodBandeira, 5, 0);
    grade->addWidget(spdFindBandeira, 5, 1);
    grade->addWidget(edtDescricaoBandeira, 5, 2, 1, 3);

    grade->addWidget(new QLabel(QStringLiteral("Parcelas"), painel), 6, 0, 1, 2);
    QStringList titulos{QStringLiteral("Nº Parcelas"), QStringLiteral("Taxa (%)")};
    if (FComTipo) titulos << QStringLiteral("Tipo");
    dbgItens = new QTableWidget(0, int(titulos.size()), painel);
    dbgItens->setObjectName(FComTipo ? QStringLiteral("dbgParcelas") : QStringLiteral("dbgItens"));
    dbgItens->setHorizontalHeaderLabels(titulos);
    dbgItens->verticalHeader()->hide();
    // Rows are filled cell by cell through their index; with sorting on, a row could move between
    // two setItem calls and the rest of its cells would land elsewhere.
    dbgItens->setSortingEnabled(false);
    dbgItens->setMinimumHeight(220);
    // The context menu is made of the actions added to the grid further down, so menu and button
    // bar offer the same four.
    dbgItens->setContextMenuPolicy(Qt::ActionsContextMenu);
    grade->addWidget(dbgItens, 7, 0, 1, 5);
    if (FComTipo) {
        lblAtencao = new QLabel(
            QStringLiteral("Atenção! A parcela de numero 000 (zero) corresponde a taxa de débito"), painel);
        lblAtencao->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold"));
        grade->addWidget(lblAtencao, 8, 0, 1, 5);
    }
    grade->setColumnStretch(3, 1);
    AdicionarAoCorpo(painel);

    actGerarParcelasAuto = new TAction(&ActionList1, QStringLiteral("actGerarParcelasAuto"));
    actGerarParcelasAuto->SetCaption(QStringLiteral("Gerar Parcelas Automaticamente"));
    // Offers 12 as the starting quantity; when the question is cancelled nothing changes.
    actGerarParcelasAuto->OnExecute = [this](TAction&) {
        int quantidade = 12;
        if (PedirInteiro(QStringLiteral("Informe a quantidade de parcelas:"), QStringLiteral("Nº de Parcelas: "),
                         quantidade))
            GerarParcelas(quantidade);
    };
    actLimparParcelas = new TAction(&ActionList1, QStringLiteral("actLimparParcelas"));
    actLimparParcelas->SetCaption(QStringLiteral("Limpar Parcelas"));
    actLimparParcelas->OnExecute = [this](TAction&) {
        // The rule gets one entry per row on the grid, not FTabela.Taxas, which does not follow
        // what is typed, added or removed before LerTela runs. The entries carry the row index and
        // fee 0, so only their count has meaning. Alterar comes before anything is emptied, so a
        // missing right leaves the rows in place.
        TTabelaTaxasCartoes t;
        for (int i = 0; i < dbgItens->rowCount(); ++i) t.Taxas << TTaxaParcelaCartao{i, 0};
        TCartoesTaxas::LimparParcelas(t);
        Alterar();
        FTabela.Taxas.clear();
        MostrarLinhas();
    };
    actNovaParcela = new TAction(&ActionList1, QStringLiteral("actNovaParcela"));
    actNovaParcela->SetCaption(QStringLiteral("Nova Parcela"));
    actNovaParcela->setShortcut(QKeySequence(Qt::Key_Insert));
    // Insert and Ctrl+Delete act only while the focus is in a widget that holds the action or in
    // one of its children, such as a cell being edited; in the text fields above they keep their
    // usual meaning.
    actNovaParcela->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    actNovaParcela->OnExecute = [this](TAction&) { NovaParcela(); };
    actExcluirParcela = new TAction(&ActionList1, QStringLiteral("actExcluirParcela"));
    actExcluirParcela->SetCaption(QStringLiteral("Excluir Parcela"));
    actExcluirParcela->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    actExcluirParcela->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    actExcluirParcela->OnExecute = [this](TAction&) {
        const int linha = dbgItens->currentRow();
        // The current row is -1 when no cell is selected. The row goes from the grid alone;
        // FTabela still has it until LerTela runs.
        if (linha < 0) return;
        Alterar();
        dbgItens->removeRow(linha);
    };
    auto* botoes = new QToolBar(painel);
    for (TAction* a : {actNovaParcela, actExcluirParcela, actGerarParcelasAuto, actLimparParcelas}) {
        dbgItens->addAction(a);
        botoes->addAction(a);
    }
    grade->addWidget(botoes, 6, 2, 1, 3, Qt::AlignRight);

    Ligar(edtCodigo, &TztCustomEdit::Exit, this, &TfrmCadCartoesTaxas::edtCodigoExit);
    Ligar(edtCodAdministradora, &TztCustomEdit::Exit, this, &TfrmCadCartoesTaxas::edtCodAdministradoraExit);
    Ligar(edtCodBandeira, &TztCustomEdit::Exit, this, &TfrmCadCartoesTaxas::edtCodBandeiraExit);
    Ligar(spdFind, &QToolButton::clicked, this, [this] { PesquisarCodigo(); });
    Ligar(spdFindAdministradora, &QToolButton::clicked, this, [this] { PesquisarAdministradora(); });
    Ligar(spdFindBandeira, &QToolButton::clicked, this, [this] { PesquisarBandeira(); });
    // textEdited comes from the user's typing and not from SetText, so Mostrar can fill these
    // fields without starting an edit. edtCodigo is left out because typing there is a lookup, not
    // a change.
    for (TztEdit* e : {edtDescricao, edtDataIni, edtCodAdministradora, edtCodBandeira})
        Ligar(e, &QLineEdit::textEdited, this, [this] { Alterar(); });
    // Unlike textEdited, cellChanged is also sent when code sets a cell, which is why the filling
    // code raises FMostrando.
    Ligar(dbgItens, &QTableWidget::cellChanged, this, &TfrmCadCartoesTaxas::ItemAlterado);
}

void TfrmCadCartoesTaxas::FormCreate() {
    TfrmToolBarForm::FormCreate();
    // No dataset is bound: the toolbar follows the screen's own state.
    actDataSetInsert->OnUpdate = [this](TAction& a) { a.SetEnabled(FEstado == esNavegando); };
    actDataSetPost->OnUpdate = [this](TAction& a) { a.SetEnabled(FEstado != esNavegando); };
    actDataSetCancel->OnUpdate = [this](TAction& a) { a.SetEnabled(FEstado != esNavegando); };
    // Deleting needs a stored table on screen: Id is 0 both on the empty screen and for a new
    // table.
    actDataSetDelete->OnUpdate = [this](TAction& a) { a.SetEnabled(FEstado == esNavegando && FTabela.Id != 0); };
    actImprimir->OnUpdate = [](TAction& a) { a.SetEnabled(false); };
    for (QAction* a : MainToolBar->actions())
        if (MainToolBar->widgetForAction(a) == tbImprimir) a->setVisible(false);
    // FTabela is still blank here, so the screen opens empty with the code field ready.
    Mostrar();
}

void TfrmCadCartoesTaxas::FormCloseQuery(bool& CanClose) {
    // Asks only when an insert or edit is open. A refusal sets CanClose to false; otherwise the
    // value received is left as it was.
    if (FEstado != esNavegando &&
        !Confirmar(QStringLiteral("Existem alterações não gravadas. Deseja sair assim mesmo?"), QStringLiteral("Aviso")))
        CanClose = false;
}

bool TfrmCadCartoesTaxas::Carregar(int Codigo) {
    // Read into a local table first, so a code that is not found leaves FTabela, the state and the
    // screen untouched.
    TTabelaTaxasCartoes t;
    if (!FRegras.FindByKey(Codigo, t)) return false;
    FTabela = t;
    FEstado = esNavegando;
    Mostrar();
    return true;
}

void TfrmCadCartoesTaxas::Mostrar() {
    FMostrando = true;
    const bool nova = FTabela.Id == 0;
    // A table with Id 0 shows "(Auto)" while it is being inserted and nothing on an idle screen; a
    // stored code 12 is shown as "000012".
    edtCodigo->SetText(nova ? (FEstado == esIncluindo ? QStringLiteral("(Auto)") : QString())
                            : Format(QStringLiteral("%.6d"), {FTabela.Codigo}));
    edtDescricao->SetText(FTabela.Descricao);
    // A date value of 0 means no date yet and is shown as blank.
    edtDataIni->SetText(FTabela.DtIni.Value() == 0 ? QString()
                                                    : FormatDateTime(QStringLiteral("dd/mm/yyyy"), FTabela.DtIni));
    edtCodAdministradora->SetText(FTabela.AdmId ? Format(QStringLiteral("%.6d"), {FTabela.AdmId}) : QString());
    edtDescricaoAdministradora->SetText(FTabela.AdmId ? TPOS::NomeAdministradora(FTabela.AdmId) : QString());
    TCartoesBandeiras bandeiras;
    QString codigoBandeira, nomeBandeira;
    // The table keeps the brand's id while the user types its code, so the brands are walked until
    // the id matches. The administrator needs no such search: AdmId is itself the number shown as
    // its code.
    if (FTabela.BandeiraId) {
        bandeiras.FindAll(QString(), 0);
        for (TDataSet& d = bandeiras.GetDataSet(); !d.Eof(); d.Next())
            if (d.FieldByName(QStringLiteral("id")).AsInteger() == FTabela.BandeiraId) {
                codigoBandeira = Format(QStringLiteral("%.3d"), {d.FieldByName(QStringLiteral("codigo")).AsInteger()});
                nomeBandeira = d.FieldByName(QStringLiteral("descricao")).AsString();
                break;
            }
    }
    edtCodBandeira->SetText(codigoBandeira);
    edtDescricaoBandeira->SetText(nomeBandeira);
    // Lowered before MostrarLinhas, which raises and lowers the flag itself. It is a plain flag,
    // not a counter, so an inner routine that lowers it ends the protection for the outer one too.
    FMostrando = false;
    MostrarLinhas();
    const bool digitando = FEstado != esNavegando;
    // While a table is being typed its code is locked, so no other table can be loaded over the
    // unsaved one.
    edtCodigo->setEnabled(!digitando);
    spdFind->setEnabled(!digitando);
    AtualizarAcoes();
}

void TfrmCadCartoesTaxas::MostrarLinhas() {
    FMostrando = true;
    dbgItens->setRowCount(0);
    // The row count is read anew each time, so each fee is appended below the one before and the
    // order of FTabela.Taxas is kept.
    for (const auto& t : FTabela.Taxas) MostrarLinha(dbgItens->rowCount(), t);
    FMostrando = false;
}

// Callers must hold FMostrando up: inserting and painting the cells sends cellChanged, which
// ItemAlterado would otherwise take for the user's typing.
void TfrmCadCartoesTaxas::MostrarLinha(int Linha, const TTaxaParcelaCartao& Taxa) {
    dbgItens->insertRow(Linha);
    dbgItens->setItem(Linha, 0, new QTableWidgetItem(Format(QStringLiteral("%.3d"), {Taxa.NumParcelas})));
    auto* taxa = new QTableWidgetItem(TextoTaxa(Taxa.Taxa));
    taxa->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    dbgItens->setItem(Linha, 1, taxa);
    if (FComTipo) {
        auto* tipo = new QTableWidgetItem();
        // The type cannot be typed; PintarLinha writes it from the instalment number.
        tipo->setFlags(tipo->flags() & ~Qt::ItemIsEditable);
        dbgItens->setItem(Linha, 2, tipo);
    }
    PintarLinha(Linha);
}

// The debit row (instalment 0) stands out; its type follows the number typed.
void TfrmCadCartoesTaxas::PintarLinha(int Linha) {
    if (!FComTipo) return;
    // Compares the number, not the text: "0" and "000" are both debit, while "003" is credit.
    const bool debito = dbgItens->item(Linha, 0) && dbgItens->item(Linha, 0)->text().trimmed().toInt() == 0;
    if (auto* tipo = dbgItens->item(Linha, 2)) tipo->setText(debito ? QStringLiteral("Débito") : QStringLiteral("Crédito"));
    // A new background also sends cellChanged, so this too must run with FMostrando raised.
    for (int c = 0; c < dbgItens->columnCount(); ++c)
        if (auto* item = dbgItens->item(Linha, c)) item->setBackground(debito ? CorDebito : QColor(Qt::white));
}

void TfrmCadCartoesTaxas::ItemAlterado(int Linha, int Coluna) {
    if (FMostrando) return;
    Alterar();
    // Only the number decides type and colour, so a changed fee needs no repainting. The flag
    // keeps the changes made by PintarLinha from coming back into this handler.
    if (Coluna == 0) {
        FMostrando = true;
        PintarLinha(Linha);
        FMostrando = false;
    }
}

void TfrmCadCartoesTaxas::Alterar() {
    // Only the first change of a browsing screen goes further, so the right is asked once per edit
    // and not at each keystroke. Callers must not hold FMostrando, or the edit would not begin.
    if (FMostrando || FEstado != esNavegando) return;
    // Typing over a table needs the change right before anything else; on
    // an empty screen it begins a new one.
    ExigirDireitoDoPrograma(FTabela.Id != 0 ? &TPermissoes::PodeAlterar : &TPermissoes::PodeIncluir);
    // The state moves only after the right has been granted. Id decides it: 0 begins an insert,
    // anything else edits the stored table.
    FEstado = FTabela.Id == 0 ? esIncluindo : esEditando;
    edtCodigo->setEnabled(false);
    spdFind->setEnabled(false);
}

// The screen's text into the table. A number or fee that is not one, or a
// date that is none, is refused naming it; what was typed stays on screen.
void TfrmCadCartoesTaxas::LerTela() {
    // AdmId and BandeiraId are not read here; they are set when their code fields are left, so
    // those handlers must have run first.
    FTabela.Descricao = edtDescricao->Text().trimmed().toUpper();
    const QString data = edtDataIni->Text().trimmed();
    TDateTime d;
    if (!TryStrToDate(data, d)) {
        edtDataIni->setFocus(Qt::OtherFocusReason);
        throw uAppCore::EValidationError(QStringLiteral("Data inválida"));
    }
    FTabela.DtIni = d;
    // Rows are gathered apart and handed to FTabela only when every one is valid, so a bad row
    // does not leave half a list there.
    QList<TTaxaParcelaCartao> taxas;
    for (int i = 0; i < dbgItens->rowCount(); ++i) {
        const QString numero = dbgItens->item(i, 0) ? dbgItens->item(i, 0)->text().trimmed() : QString();
        const QString taxa = dbgItens->item(i, 1) ? dbgItens->item(i, 1)->text() : QString();
        bool ok = false;
        const int n = numero.toInt(&ok);
        // An empty cell, text or a negative number is refused, while 0 passes because it stands
        // for debit. The message counts rows from 1, so index 2 is named as "linha 3".
        if (!ok || n < 0)
            throw uAppCore::EValidationError(
                QStringLiteral("Valor informado inválido. Só serão permitidos números. (linha %1)").arg(i + 1));
        double valor = 0;
        if (!LerTaxa(taxa, valor))
            throw uAppCore::EValidationError(
                QStringLiteral("Erro: Parcela No.: %1. Informe uma taxa válida e tente novamente")
                    .arg(Format(QStringLiteral("%.3d"), {n})));
        // The number is stored as an integer: "003" and "3" both give 3. Repeated numbers are not
        // looked for here.
        taxas << TTaxaParcelaCartao{n, valor};
    }
    FTabela.Taxas = taxas;
}

// Only the rows count here: a header still half typed does not stop it.
void TfrmCadCartoesTaxas::GerarParcelas(int Quantidade) {
    TTabelaTaxasCartoes t;
    for (int i = 0; i < dbgItens->rowCount(); ++i) t.Taxas << TTaxaParcelaCartao{i, 0};
    // The rule works on the local table before Alterar is called, so if it throws, no edit has
    // begun and the grid stays as it was.
    TCartoesTaxas::GerarParcelasAuto(t, Quantidade);
    Alterar();
    FTabela.Taxas = t.Taxas;
    MostrarLinhas();
}

// The next number after the highest on the grid (the family's first on an
// empty one), at fee 0; the user may type another number over it.
void TfrmCadCartoesTaxas::NovaParcela() {
    // With 1, 2 and 5 on the grid the next is 6; gaps are not filled. The starting value also acts
    // as a lower bound, so the result is not below the family's first number.
    int proxima = FRegras.Familia().PrimeiraParcela;
    for (int i = 0; i < dbgItens->rowCount(); ++i)
        if (auto* item = dbgItens->item(i, 0)) proxima = std::max(proxima, item->text().trimmed().toInt() + 1);
    // Called before the flag is raised, since Alterar returns at once while FMostrando is up, and
    // before the row exists, so a missing right adds nothing.
    Alterar();
    const int linha = dbgItens->rowCount();
    FMostrando = true;
    MostrarLinha(linha, TTaxaParcelaCartao{proxima, 0});
    FMostrando = false;
    // The number is already proposed, so the cursor goes to the fee.
    dbgItens->setCurrentCell(linha, 1);
}

void TfrmCadCartoesTaxas::Incluir() {
    ExigirDireitoDoPrograma(&TPermissoes::PodeIncluir);
    FTabela = TTabelaTaxasCartoes();
    FTabela.DtIni = Date();
    // Set before Mostrar, which reads the state to show "(Auto)" and to lock the code field.
    FEstado = esIncluindo;
    Mostrar();
    edtDescricao->setFocus(Qt::OtherFocusReason);
}

void TfrmCadCartoesTaxas::Gravar() {
    if (FEstado == esEditando) ExigirDireitoDoPrograma(&TPermissoes::PodeAlterar);
    // A code typed and not yet left counts as typed.
    edtCodAdministradoraExit();
    // Each handler does nothing more when its code matches what FTabela holds. If a code is
    // refused the exception ends the save here, before the screen is read or a transaction opened.
    edtCodBandeiraExit();
    LerTela();
    // The rule writes to a copy, so if the transaction fails FTabela keeps what was typed and the
    // screen stays in insert or edit, ready for another try.
    TTabelaTaxasCartoes t = FTabela;
    GravarNumaTransacao([&](TDBContext Ctx) {
        FRegras.Gravar(Ctx, t);
        return 0;
    });
    // Shown as it is read back: by number of instalments.
    std::sort(t.Taxas.begin(), t.Taxas.end(), [](const auto& a, const auto& b) { return a.NumParcelas < b.NumParcelas; });
    // Reached only when the transaction went through; FTabela then takes the copy with whatever
    // the rule filled in, and the screen returns to browsing.
    FTabela = t;
    FEstado = esNavegando;
    Mostrar();
    LiberarCodigo();
    MostrarInformacao(QStringLiteral("Registro Gravado com Sucesso!"));
}

void TfrmCadCartoesTaxas::Excluir() {
    ExigirDireitoDoPrograma(&TPermissoes::PodeExcluir);
    // A blank or not yet saved table has nothing stored to delete.
    if (FTabela.Id == 0) return;
    if (!Confirmar(QStringLiteral("Quer realmente excluir o registro?"), QStringLiteral("Exclusão"))) return;
    // The rule deletes by code, not by Id. FTabela is blanked only after the transaction has ended
    // well, so a failure leaves the table on screen.
    const int codigo = FTabela.Codigo;
    GravarNumaTransacao([&](TDBContext Ctx) {
        FRegras.Excluir(Ctx, codigo);
        return 0;
    });
    FTabela = TTabelaTaxasCartoes();
    FEstado = esNavegando;
    Mostrar();
    LiberarCodigo();
    MostrarInformacao(FMensagemExclusao);
}

void TfrmCadCartoesTaxas::Cancelar() {
    TTabelaTaxasCartoes t;
    // A stored table is read again, which undoes the typing in header and rows alike. A new one,
    // or one that can no longer be found, leaves a blank screen.
    if (FTabela.Id == 0 || !FRegras.FindByKey(FTabela.Codigo, t)) t = TTabelaTaxasCartoes();
    FTabela = t;
    FEstado = esNavegando;
    Mostrar();
    LiberarCodigo();
}

void TfrmCadCartoesTaxas::LiberarCodigo() {
    // Enabling must come before the focus, which Qt denies to a disabled widget. When the field
    // holds a code, leaving it again looks the same table up once more.
    edtCodigo->setEnabled(true);
    spdFind->setEnabled(true);
    edtCodigo->setFocus(Qt::OtherFocusReason);
}

void TfrmCadCartoesTaxas::edtCodigoExit() {
    // While a table is being typed the field may hold "(Auto)", which is no code to look up.
    if (FEstado != esNavegando) return;
    const QString texto = edtCodigo->Text().trimmed();
    if (texto.isEmpty()) return;
    ExigirDireitoDoPrograma(&TPermissoes::PodeConsultar);
    // On a miss the focus returns to the code, while FTabela still holds the table loaded before.
    if (!Carregar(texto.toInt())) {
        MostrarInformacao(QStringLiteral("Registro não encontrado"));
        edtCodigo->setFocus(Qt::OtherFocusReason);
    }
}

// An administrator code is refused as soon as it is left when it is another
// customer's; the code goes, the name says why.
void TfrmCadCartoesTaxas::edtCodAdministradoraExit() {
    const QString texto = edtCodAdministradora->Text().trimmed();
    // An unchanged code ends here, so tabbing through the field starts no edit: "000012" and AdmId
    // 12 are the same. The test for empty text matters when AdmId is 0, since empty text also
    // converts to 0 and must go on to the clearing below.
    if (texto.toInt() == FTabela.AdmId && !texto.isEmpty()) return;
    if (texto.isEmpty()) {
        // Clearing the code removes the administrator from the table, unlike the brand, whose link
        // survives an empty code.
        FTabela.AdmId = 0;
        edtDescricaoAdministradora->SetText(QString());
        return;
    }
    QString nome;
    // The lookup's own validation error is replaced by this screen's message, after code, name and
    // link have been cleared together so that none of them disagrees with the others.
    try {
        nome = TPOS::NomeAdministradora(texto.toInt());
    } catch (const uAppCore::EValidationError&) {
        edtCodAdministradora->SetText(QString());
        edtDescricaoAdministradora->SetText(QString());
        FTabela.AdmId = 0;
        throw uAppCore::EValidationError(QStringLiteral(
            "O registro informado não correponde a uma administradora de cartão. Verifique e tente novamente"));
    }
    // Needed for a code that came from the search, where SetText sends no textEdited. It precedes
    // the assignment, so a missing right leaves the old link in FTabela.
    Alterar();
    FTabela.AdmId = texto.toInt();
    edtDescricaoAdministradora->SetText(nome);
}

void TfrmCadCartoesTaxas::edtCodBandeiraExit() {
    const QString texto = edtCodBandeira->Text().trimmed();
    if (texto.isEmpty()) {
        // The brand link stays: clearing the code is no choice of another brand.
        return;
    }
    TCartoesBandeiras bandeiras;
    // Brands are found by the code typed, but the table links to the brand's id. An unknown code
    // clears the field, the name and the link before the error is raised.
    if (!bandeiras.FindByKey(texto.toInt())) {
        edtCodBandeira->SetText(QString());
        edtDescricaoBandeira->SetText(QString());
        FTabela.BandeiraId = 0;
        throw uAppCore::EValidationError(QStringLiteral("Bandeira de cartão não cadastrada.\nVerifique e tente novamente"));
    }
    // Compares ids, so leaving the field with the same brand starts no edit.
    if (bandeiras.GetId() == FTabela.BandeiraId) return;
    Alterar();
    FTabela.BandeiraId = bandeiras.GetId();
    // Rewritten with three digits, so a typed "7" becomes "007", as Mostrar shows it.
    edtCodBandeira->SetText(Format(QStringLiteral("%.3d"), {bandeiras.GetCodigo()}));
    edtDescricaoBandeira->SetText(bandeiras.GetDescricao());
}

void TfrmCadCartoesTaxas::PesquisarCodigo() {
    ExigirDireitoDoPrograma(&TPermissoes::PodeConsultar);
    IBundlePtr dados;
    // PesquisarTabela is answered by the derived screen, which opens the dialog for its own kind
    // of table.
    if (!PesquisarTabela(dados)) return;
    // Only the code is taken from the dialog: its result has no instalments, so the whole table is
    // read through Carregar.
    if (Carregar(dados->GetInteger(QStringLiteral("codigo")))) edtDescricao->setFocus(Qt::OtherFocusReason);
}

void TfrmCadCartoesTaxas::PesquisarAdministradora() {
    // While a new table is being inserted this right is not asked; otherwise it is the one under
    // ADM_CARTOES, not this screen's own key.
    if (FEstado != esIncluindo) ExigirDireito(QStringLiteral("ADM_CARTOES"), &TPermissoes::PodeConsultar);
    IBundlePtr dados;
    if (!TfrmDlgPesquisaCliente::PesquisarComFiltro(dados, QStringLiteral("ExibirAdmCartao=True"), false)) return;
    edtCodAdministradora->SetText(QString::number(dados->GetInteger(QStringLiteral("codigo"))));
    // SetText does not leave the field, so the exit handler is called by hand; a code picked and a
    // code typed thus pass the same checks.
    edtCodAdministradoraExit();
}

void TfrmCadCartoesTaxas::PesquisarBandeira() {
    // Same rule as for the administrator, with the key used by the brand registry itself.
    if (FEstado != esIncluindo) ExigirDireito(QStringLiteral("CARTOES_BAND"), &TPermissoes::PodeConsultar);
    IBundlePtr dados;
    if (!TfrmDlgPesquisaCartoesBandeiras::Pesquisar(dados)) return;
    edtCodBandeira->SetText(QString::number(dados->GetInteger(QStringLiteral("codigo"))));
    edtCodBandeiraExit();
}

bool TfrmCadCartoesTaxas::eventFilter(QObject* Objeto, QEvent* Evento) {
    // F3 in one of the three code fields is consumed after its search has run. Other keys and
    // objects go to the base class, whose filters also work on fields of this screen.
    if (Evento->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(Evento)->key() == Qt::Key_F3) {
        if (Objeto == edtCodigo) PesquisarCodigo();
        else if (Objeto == edtCodAdministradora) PesquisarAdministradora();
        else if (Objeto == edtCodBandeira) PesquisarBandeira();
        else return TfrmToolBarForm::eventFilter(Objeto, Evento);
        return true;
    }
    return TfrmToolBarForm::eventFilter(Objeto, Evento);
}

// Passing false leaves out the type column and the debit notice, so no row is painted as debit
// here.
TfrmCadCartoesAntecipacao::TfrmCadCartoesAntecipacao(QWidget* Owner)
    : TfrmCadCartoesTaxas(FRegrasAntecipacao, QStringLiteral("Cadastros de Taxas de Antecipação de Recebimentos de Cartões"),
                          QStringLiteral("CARTOES_ANTECIP"),
                          QStringLiteral("Tabela de antecipação de cartão excluída com sucesso"), false, Owner) {
    setObjectName(QStringLiteral("frmCadCartoesAntecipacao"));
}

bool TfrmCadCartoesAntecipacao::PesquisarTabela(IBundlePtr& Dados) {
    return TfrmDlgPesquisaCartoesAntecipacao::Pesquisar(Dados);
}

// Passing true adds the third column, where instalment 000 is marked "Débito" and the others
// "Crédito".
TfrmCadCartoesParcelas::TfrmCadCartoesParcelas(QWidget* Owner)
    : TfrmCadCartoesTaxas(FRegrasParcelas, QStringLiteral("Cadastros de Taxas de Parcelamentos de Cartões"),
                          QStringLiteral("CARTOES_PARC"),
                          QStringLiteral("Tabela de parcelas de cartão excluída com sucesso"), true, Owner) {
    setObjectName(QStringLiteral("frmCadCartoesParcelas"));
}

bool TfrmCadCartoesParcelas::PesquisarTabela(IBundlePtr& Dados) {
    return TfrmDlgPesquisaCartoesParcelas::Pesquisar(Dados);
}

TfrmDlgPesquisaCartoesTaxas::TfrmDlgPesquisaCartoesTaxas(const QString& Tabela, const QString& Caption,
                                                         QWidget* Owner)
    : TfrmDlgPesquisaCodDesc(Owner), FTabela(Tabela) {
    SetCaption(Caption);
    TColumns& colunas = DBGrid1->Columns();
    // The columns set up by the base dialog are dropped, because this list also shows the start
    // date.
    colunas.Clear();
    colunas.Add(QStringLiteral("CODIGO"), QStringLiteral("Código"));
    colunas.Add(QStringLiteral("DESCRICAO"), QStringLiteral("Descrição")).SetWidth(260);
    colunas.Add(QStringLiteral("DT_INI"), QStringLiteral("Data de Início"));
}

// The template body lives here, so it can be instantiated only in this source; both Pesquisar
// methods below do so. TDialogo must be the concrete dialog, as it is the type
// ExecutarPesquisaCodDesc works with.
template <class TDialogo>
bool TfrmDlgPesquisaCartoesTaxas::Executar(IBundlePtr& Dados) {
    return ExecutarPesquisaCodDesc<TDialogo>(Dados, [](TDialogo& Dialogo, IBundle& D) {
        const auto& q = Dialogo.Query1;
        // The bundle's keys are the query's field names. PesquisarCodigo reads "codigo" from it,
        // so that key must stay. The start date is passed on as a variant, with no conversion to
        // text.
        for (const char* campo : {"id", "codigo", "bandeira_id", "adm_id"})
            D.SetInteger(QLatin1String(campo), q.FieldByName(QLatin1String(campo)).AsInteger());
        D.SetString(QStringLiteral("descricao"), q.FieldByName(QStringLiteral("descricao")).AsString());
        D.SetVariant(QStringLiteral("dt_ini"), q.FieldByName(QStringLiteral("dt_ini")).Value());
    });
}

// The table name and the title are all that set this dialog apart from the one for instalments.
TfrmDlgPesquisaCartoesAntecipacao::TfrmDlgPesquisaCartoesAntecipacao(QWidget* Owner)
    : TfrmDlgPesquisaCartoesTaxas(QStringLiteral("cartoes_antecipacao"),
                                  QStringLiteral("Pesquisa de taxas de antecipação de recebimento de cartões"), Owner) {
    setObjectName(QStringLiteral("frmDlgPesquisaCartoesAntecipacao"));
}

bool TfrmDlgPesquisaCartoesAntecipacao::Pesquisar(IBundlePtr& Dados) {
    return Executar<TfrmDlgPesquisaCartoesAntecipacao>(Dados);
}

TfrmDlgPesquisaCartoesParcelas::TfrmDlgPesquisaCartoesParcelas(QWidget* Owner)
    : TfrmDlgPesquisaCartoesTaxas(QStringLiteral("cartoes_parcelas"),
                                  QStringLiteral("Pesquisa de taxas de parcelamentos de cartões"), Owner) {
    setObjectName(QStringLiteral("frmDlgPesquisaCartoesParcelas"));
}

bool TfrmDlgPesquisaCartoesParcelas::Pesquisar(IBundlePtr& Dados) { return Executar<TfrmDlgPesquisaCartoesParcelas>(Dados); }
