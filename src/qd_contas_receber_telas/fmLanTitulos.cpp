/*
 * Entry screen for titles: one dataset record at a time is typed, validated and posted, singly or
 * as a series of instalments, and shown in a list with a running total. Dataset events carry most
 * of the flow: a new record takes its defaults from the last one posted, and each post updates the
 * list and total. Saving goes through btnSalvarClick, ValidarTitulo and GravarTitulo, then opens a
 * fresh record. A listed title is edited by reopening the query on its id. A cheque reader can
 * also fill the record through the form's key handler.
 */
#include "fmLanTitulos.h"

#include <CustomEdit.h>
#include <DateUtils.h>
#include <Guard.h>
#include <IB.h>
#include <StdCtrls.h>
#include <SysUtils.h>
#include <uGravacaoNaSessao.h>
#include <Variants.h>
#include <dmBancos.h>
#include <dmCategorias.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmContasContabeis.h>
#include <dmEmpresas.h>
#include <dmImageLists.h>
#include <dmUsuarios.h>
#include <fmDlgPesquisaContasContabeis.h>
#include <uAppCore.h>
#include <uFaturas.h>
#include <uQD_Proc.h>
#include <ztButton.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>
#include <ztDBUtils.h>
#include <ztDialogs.h>

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QSpinBox>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace fmLanTitulos_impl {

// The codes of the shared table of document kinds, in the order the entry
// screens list them (the names come from NomeTipoDocumento).
constexpr char CodigosTipoDoc[] = "CDTBPEVLOF01234HNX";
// Indexed by the station's default situation in TitulosNewRecord. There are 13 codes, so valid
// indexes are 0 to 12: index 3 gives "P", and anything outside the range falls back to "O".
// Reordering the letters changes what a stored setting means.
constexpr char CodigosSituacao[] = "OEVPC12D34567";
// These two are positions in CodigosTipoDoc, 0 being "C" and 4 being "P". FormCreate fills the
// combo in that same order, so moving a letter in the table means changing them too.
constexpr int IndiceCheque = 0;
constexpr int IndiceDeposito = 4;

// What every entry screen of the process shares: the kind and category of
// the last title saved, and the sort direction of each list column.
QString UltimoTipoDoc = QStringLiteral("C");
// Kept as a variant so that a title posted without a category leaves the next one without it as
// well.
QVariant UltimaCategoria;
bool OrdemInversa[5] = {};

// Role of column 0 under which each list item keeps the pointer to its TTituloRec.
const int PapelRegistro = Qt::UserRole + 1;

QString Campo(TDataSet& D, const char* Nome) { return D.FieldByName(QLatin1String(Nome)).AsString(); }

}  // namespace fmLanTitulos_impl

using namespace fmLanTitulos_impl;

// P counts from zero, so P = 0 is the first instalment and falls on D1 whatever the frequency.
// Every date is worked out from D1 and not from the previous instalment, so a day shortened by a
// short month does not carry over to the months after it.
TDateTime TfrmLanTitulos::VencimentoParcela(int Frequencia, TDateTime D1, int P, int Dias) {
    if (P == 0) return D1;
    switch (Frequencia) {
        case fpQuinzenal: {
            // Even instalments fall on D1's day, odd ones 15 days later (or
            // on the same day of the next month's second half).
            const int q = P - 1;
            // Here P is even. P = 2 gives q = 1 and one month after D1; P = 4 gives q = 3 and two
            // months after D1.
            if (q % 2 == 1) return IncMonth(D1, (q + 1) / 2);
            const int diasMes = DaysInMonth(D1);
            const int k = 30 - diasMes;
            // The correction k makes a jump into the next month count as if the month had 30 days.
            // From 20 January, 35 exceeds 31 and k is -1, so 16 days are added and the result is 5
            // February. From 10 January, 25 still fits and the result is 25 January. Later odd
            // instalments move this base by whole months.
            const TDateTime base = DayOf(D1) + 15 <= diasMes ? TDateTime(D1.Value() + 15) : TDateTime(D1.Value() + 15 - k);
            return IncMonth(base, q / 2);
        }
        case fpMensal: return IncMonth(D1, P);
        // With D1 on 10 March and 20 days, instalments fall on 10 March, 30 March and 19 April.
        case fpOutro: return TDateTime(D1.Value() + double(Dias) * P);
        default: return D1;
    }
}

// The leading :: picks the free function of the same name; without it the method would call
// itself.
QString TfrmLanTitulos::SufixoParcela(int P, bool Numerico) { return ::SufixoParcela(P, Numerico); }

// Returns the number for the instalment after P, hence the + 1: from "000123", P = 0 gives
// "000124". Zeros on the left keep the width of the first number, and a result that outgrows it is
// not cut, so "999" goes on to "1000". A text that is not a number counts as zero.
QString TfrmLanTitulos::ChequeParcela(const QString& Primeiro, int P) {
    const qint64 numero = Primeiro.trimmed().toLongLong() + P + 1;
    return QString::number(numero).rightJustified(Primeiro.trimmed().size(), u'0');
}

// The handlers are wired before CriarComponentes binds the controls to DSDados. The dataset is
// opened only later, in FormCreate.
TfrmLanTitulos::TfrmLanTitulos(QWidget* Owner) : TfrmToolBarForm(Owner) {
    if (Connection) {
        // With a connection, the screen works in a session of its own, and Titulos reads and
        // writes in that session's transaction. FormCreate hands the same context to the lookups.
        FSessao = Connection->NovaSessao();
        Titulos.SetDatabase(&FSessao->GetDatabase());
        Titulos.SetTransaction(&FSessao->GetTransaction());
    }
    Titulos.setObjectName(QStringLiteral("Titulos"));
    IBUpdateSQL1.setObjectName(QStringLiteral("IBUpdateSQL1"));
    Titulos.SetUpdateObject(&IBUpdateSQL1);
    DSDados.SetDataSet(&Titulos);
    Titulos.OnNewRecord = [this](TDataSet& D) { TitulosNewRecord(D); };
    Titulos.BeforePost = [this](TDataSet& D) { TitulosBeforePost(D); };
    Titulos.AfterPost = [this](TDataSet&) { TitulosAfterPost(); };
    Titulos.BeforeEdit = [this](TDataSet&) { TitulosBeforeEdit(); };
    Titulos.AfterCancel = [this](TDataSet&) { TitulosAfterCancel(); };
    // Runs at every open, including the reopening done to edit a listed title. It zeroes the
    // total, which is why EditarTituloDaLista saves the total and puts it back.
    Titulos.AfterOpen = [this](TDataSet& D) {
        FContaTotal = Currency();
        for (const auto& f : D.Fields())
            if (f->DataType() == ftBCD || f->DataType() == ftFMTBcd || f->DataType() == ftCurrency)
                f->SetDisplayFormat(QStringLiteral("##,###,##0.00"));
        TitulosAfterOpen(D);
    };
    DSDados.OnDataChange = [this](QObject*, TField* F) { Guard([&] { DSDadosDataChange(F); }); };
    Timer1.setObjectName(QStringLiteral("Timer1"));
    Timer1.setInterval(3500);
    // Single shot: each start allows one cheque reading 3.5 seconds to reach its closing
    // character.
    Timer1.setSingleShot(true);
    Ligar(&Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    CriarComponentes();
}

// The handlers capture this, so they are removed before the members are destroyed; a dataset
// closing during destruction would otherwise call back into a half-destroyed form.
TfrmLanTitulos::~TfrmLanTitulos() {
    DSDados.OnDataChange = nullptr;
    DSDados.SetDataSet(nullptr);
    Titulos.OnNewRecord = nullptr;
    Titulos.BeforePost = nullptr;
    Titulos.AfterPost = nullptr;
    Titulos.BeforeEdit = nullptr;
    Titulos.AfterCancel = nullptr;
    Titulos.AfterOpen = nullptr;
    // The tree frees its items but knows nothing of the records behind the raw pointers, so they
    // are freed here while the items still exist. The null test covers a list that was never
    // created.
    for (int i = 0; lvwTitulos && i < lvwTitulos->topLevelItemCount(); ++i) delete Registro(lvwTitulos->topLevelItem(i));
    DSCategorias.SetDataSet(nullptr);
    DSBancos.SetDataSet(nullptr);
}

// Puts a label in column 0 and the controls side by side in column 1 of the next free row. The
// label's buddy is the first control, so a call with a label needs at least one control. FLinha
// moves on at each call, so the order of the calls is the order on screen.
void TfrmLanTitulos::AdicionarLinha(QLabel* Rotulo, std::initializer_list<QWidget*> Controles) {
    auto* grade = static_cast<QGridLayout*>(FGrade->layout());
    auto* linha = new QHBoxLayout;
    for (QWidget* c : Controles) linha->addWidget(c);
    linha->addStretch(1);
    if (Rotulo) {
        Rotulo->setBuddy(*Controles.begin());
        grade->addWidget(Rotulo, FLinha, 0);
    }
    grade->addLayout(linha, FLinha, 1);
    ++FLinha;
}

void TfrmLanTitulos::CriarComponentes() {
    setObjectName(QStringLiteral("frmLanTitulos"));
    SetCaption(QString::fromUtf8("Lançamento de Títulos"));
    SetKeyPreview(true);
    SetClientSize(980, 560);
    auto* corpo = new QWidget(this);
    auto* colunas = new QHBoxLayout(corpo);
    auto* esquerda = new QVBoxLayout;
    FGrade = new QWidget(corpo);
    auto* grade = new QGridLayout(FGrade);
    grade->setColumnStretch(1, 1);
    esquerda->addWidget(FGrade);
    esquerda->addStretch(1);
    // The fields keep their own width; the list of the session takes the rest.
    colunas->addLayout(esquerda, 0);

    auto rotulo = [this](const char* Nome, const char* Texto) {
        auto* l = new QLabel(QString::fromUtf8(Texto), FGrade);
        l->setObjectName(QLatin1String(Nome));
        return l;
    };
    auto edit = [this](const char* Nome, const char* Campo, int Largura) {
        auto* e = new TDBEdit(FGrade, QLatin1String(Nome));
        e->SetDataSource(&DSDados);
        e->SetDataField(QLatin1String(Campo));
        e->setFixedWidth(Largura);
        return e;
    };

    lblTipoDoc = rotulo("lblTipoDoc", "Tipo Doc:");
    cboTipoDoc = new TztDbValueCombobox(FGrade, QStringLiteral("cboTipoDoc"));
    cboTipoDoc->SetStyle(csDropDownList);
    cboTipoDoc->SetDataSource(&DSDados);
    cboTipoDoc->SetDataField(QStringLiteral("TIPO_DOC"));
    cboTipoDoc->setFixedWidth(160);
    lblDocumento = rotulo("lblDocumento", "Documento:");
    dbeDocumento = edit("dbeDocumento", "DOCUMENTO", 160);
    lblDesdobramento = rotulo("lblDesdobramento", "Desdob.:");
    dbeDesdobramento = edit("dbeDesdobramento", "DESDOBRAMENTO", 50);
    AdicionarLinha(lblTipoDoc, {cboTipoDoc, lblDocumento, dbeDocumento, lblDesdobramento, dbeDesdobramento});

    lblCategoria = rotulo("lblCategoria", "Categoria:");
    dlcbCategoria = new TDBLookupComboBox(FGrade, QStringLiteral("dlcbCategoria"));
    dlcbCategoria->SetDataSource(&DSDados);
    dlcbCategoria->SetDataField(QStringLiteral("CATEGORIA_ID"));
    dlcbCategoria->SetListSource(&DSCategorias);
    dlcbCategoria->SetKeyField(QStringLiteral("ACODCATEGORIA"));
    dlcbCategoria->SetListField(QStringLiteral("ADESCRICAO"));
    dlcbCategoria->setMaxVisibleItems(10);
    dlcbCategoria->setFixedWidth(300);
    AdicionarLinha(lblCategoria, {dlcbCategoria});

    lblResponsavel = rotulo("lblResponsavel", "Credor/Devedor:");
    dbeResponsavel = edit("dbeResponsavel", "CLIENTE_ID", 80);
    edtNomeCredorDevedor = new TztEdit(FGrade, QStringLiteral("edtNomeCredorDevedor"));
    edtNomeCredorDevedor->SetReadOnly(true);
    edtNomeCredorDevedor->SetColor(QColor(0xC0, 0xC0, 0xC0));
    edtNomeCredorDevedor->setFixedWidth(330);
    // Together with the read-only setting, this keeps the name out of the tab order: focus goes
    // from the code straight to the next field.
    edtNomeCredorDevedor->setFocusPolicy(Qt::NoFocus);
    AdicionarLinha(lblResponsavel, {dbeResponsavel, edtNomeCredorDevedor});

    lblBanco = rotulo("lblBanco", "Banco:");
    dbeBanco = new TDBLookupComboBox(FGrade, QStringLiteral("dbeBanco"));
    dbeBanco->SetDataSource(&DSDados);
    dbeBanco->SetDataField(QStringLiteral("BANCO"));
    dbeBanco->SetListSource(&DSBancos);
    dbeBanco->SetKeyField(QStringLiteral("ACODBANCO"));
    dbeBanco->SetListField(QStringLiteral("ACODBANCO"));
    dbeBanco->setFixedWidth(80);
    lblNomeBanco = rotulo("lblNomeBanco", "");
    lblAgencia = rotulo("lblAgencia", "Agência:");
    dbeAgencia = edit("dbeAgencia", "AGENCIA", 70);
    lblConta = rotulo("lblConta", "Conta:");
    dbeConta = edit("dbeConta", "CONTA_NO", 100);
    lblCheque = rotulo("lblCheque", "Cheque:");
    dbeCheque = edit("dbeCheque", "CHEQUE_NO", 90);
    AdicionarLinha(lblBanco, {dbeBanco, lblNomeBanco, lblAgencia, dbeAgencia, lblConta, dbeConta, lblCheque, dbeCheque});

    lblDataEmissao = rotulo("lblDataEmissao", "Emissão:");
    edtDataEmissao = edit("edtDataEmissao", "DATA_EMISSAO", 100);
    lblDataVencto = rotulo("lblDataVencto", "Vencto:");
    edtDataVencto = edit("edtDataVencto", "DATA_VENCTO", 100);
    AdicionarLinha(lblDataEmissao, {edtDataEmissao, lblDataVencto, edtDataVencto});

    lblFrequencia = rotulo("lblFrequencia", "Frequência:");
    cboFrequencia = new QComboBox(FGrade);
    cboFrequencia->setObjectName(QStringLiteral("cboFrequencia"));
    // The order of these texts must match the fp constants, because Frequencia returns the combo's
    // index and the rest of the class compares it with them.
    cboFrequencia->addItems({QString::fromUtf8("Único"), QStringLiteral("Quinzenal"), QStringLiteral("Mensal"),
                             QStringLiteral("Outro")});
    lblQtdeParcelas = rotulo("lblQtdeParcelas", "Parcelas:");
    edtQtdeParcelas = new QSpinBox(FGrade);
    edtQtdeParcelas->setObjectName(QStringLiteral("edtQtdeParcelas"));
    // The upper limit of 999 serves numeric suffixes; for lettered ones ValidarTitulo lowers it to
    // 26.
    edtQtdeParcelas->setRange(1, 999);
    lblDias = rotulo("lblDias", "Dias:");
    edtDiasPVencto = new QSpinBox(FGrade);
    edtDiasPVencto->setObjectName(QStringLiteral("edtDiasPVencto"));
    edtDiasPVencto->setRange(0, 240);
    AdicionarLinha(lblFrequencia, {cboFrequencia, lblQtdeParcelas, edtQtdeParcelas, lblDias, edtDiasPVencto});

    lblValorNominal = rotulo("lblValorNominal", "Valor:");
    edtValorNominal = edit("edtValorNominal", "VALOR_NOMINAL", 120);
    QFont negrito = edtValorNominal->font();
    negrito.setBold(true);
    edtValorNominal->setFont(negrito);
    AdicionarLinha(lblValorNominal, {edtValorNominal});

    lblObservacoes = rotulo("lblObservacoes", "Observações:");
    dbeObservacoes = edit("dbeObservacoes", "OBSERVACAO", 420);
    AdicionarLinha(lblObservacoes, {dbeObservacoes});

    lblDespRec = rotulo("lblDespRec", "Conta de Despesa:");
    edtCodDespRec = new TztEdit(FGrade, QStringLiteral("edtCodDespRec"));
    edtCodDespRec->setFixedWidth(100);
    spdPesqDespRec = new TSpeedButton(FGrade, QStringLiteral("spdPesqDespRec"));
    edtDescDespRec = new TztEdit(FGrade, QStringLiteral("edtDescDespRec"));
    edtDescDespRec->SetReadOnly(true);
    edtDescDespRec->setFixedWidth(300);
    AdicionarLinha(lblDespRec, {edtCodDespRec, spdPesqDespRec, edtDescDespRec});
    lblGrupoCtb = rotulo("lblGrupoCtb", "Grupo:");
    edtCentroOrigemDespRec = new TztEdit(FGrade, QStringLiteral("edtCentroOrigemDespRec"));
    edtCentroOrigemDespRec->SetReadOnly(true);
    edtCentroOrigemDespRec->setFixedWidth(420);
    AdicionarLinha(lblGrupoCtb, {edtCentroOrigemDespRec});

    btnSalvar = new TztButton(corpo, QStringLiteral("btnSalvar"));
    btnSalvar->setText(QStringLiteral("Salvar"));
    btnFechar = new TztButton(corpo, QStringLiteral("btnFechar"));
    btnFechar->setText(QStringLiteral("Fechar"));
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(btnSalvar);
    botoes->addWidget(btnFechar);
    esquerda->addLayout(botoes);

    auto* direita = new QWidget(corpo);
    auto* lista = new QGridLayout(direita);
    lblTitulosLancados = new QLabel(QString::fromUtf8("Títulos lançados nesta sessão:"), direita);
    lvwTitulos = new QTreeWidget(direita);
    lvwTitulos->setObjectName(QStringLiteral("lvwTitulos"));
    lvwTitulos->setRootIsDecorated(false);
    lvwTitulos->setHeaderLabels({QString::fromUtf8("Nº Doc"), QStringLiteral("Desdob"), QStringLiteral("Credor/Devedor"),
                                 QStringLiteral("Vencto"), QStringLiteral("Valor")});
    // Cells are never edited in place, so a double click is free to open the title in the entry
    // fields.
    lvwTitulos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Each column as wide as what it shows (a document number, a date, a
    // value) or its title; the name takes what is left, so the list never
    // scrolls sideways.
    QHeaderView* cabecalho = lvwTitulos->header();
    cabecalho->setStretchLastSection(false);
    const QFontMetrics medida(lvwTitulos->font());
    constexpr int folga = 16;
    int fixas = 0;
    // Column 1 has no sample text, so its width comes from its title, or from the bare margin if
    // that is wider. Column 2 is left out because it stretches.
    for (auto [coluna, amostra] : {std::pair{0, "0000000000"}, {1, ""}, {3, "00/00/0000"}, {4, "000.000,00"}}) {
        const int largura =
            std::max(medida.horizontalAdvance(QLatin1String(amostra)) + folga, cabecalho->sectionSizeHint(coluna));
        lvwTitulos->setColumnWidth(coluna, largura);
        fixas += largura;
    }
    cabecalho->setSectionResizeMode(2, QHeaderView::Stretch);
    // Room for a customer's name beside the fixed columns and the scroll bar.
    lvwTitulos->setMinimumWidth(fixas + medida.horizontalAdvance(QStringLiteral("M")) * 16 +
                                lvwTitulos->style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                                2 * lvwTitulos->frameWidth());
    lblTotal = new QLabel(QStringLiteral("Total:"), direita);
    edtTotal = new TztEdit(direita, QStringLiteral("edtTotal"));
    edtTotal->SetEditStyle(esCurrency);
    edtTotal->SetDecimalPlaces(2);
    edtTotal->SetDisplaySymbol(false);
    edtTotal->SetReadOnly(true);
    edtTotal->setFocusPolicy(Qt::NoFocus);
    lista->addWidget(lblTitulosLancados, 0, 0, 1, 2);
    lista->addWidget(lvwTitulos, 1, 0, 1, 2);
    lista->addWidget(lblTotal, 2, 0, Qt::AlignRight);
    lista->addWidget(edtTotal, 2, 1);
    colunas->addWidget(direita, 1);
    AdicionarAoCorpo(corpo);

    Ligar(btnSalvar, &QPushButton::clicked, this, [this] { btnSalvarClick(); });
    Ligar(btnFechar, &QPushButton::clicked, this, [this] { Close(); });
    Ligar(cboTipoDoc, &QComboBox::currentIndexChanged, this, [this](int) { cboTipoDocChange(); });
    Ligar(cboFrequencia, &QComboBox::currentIndexChanged, this, [this](int) { cboFrequenciaChange(); });
    // The due date is counted from today and not from the issue date. In a series of frequency
    // Outro the same number is also the step between instalments: with 30, the first falls 30 days
    // from today, the second 60 and the third 90.
    Ligar(edtDiasPVencto, &QSpinBox::valueChanged, this, [this](int Dias) {
        if (EmEdicao(Titulos))
            Titulos.FieldByName(QStringLiteral("DATA_VENCTO")).SetAsDateTime(TDateTime(Date().Value() + Dias));
    });
    Ligar(lvwTitulos, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* Item, int) {
        EditarTituloDaLista(Item);
    });
    Ligar(lvwTitulos->header(), &QHeaderView::sectionClicked, this, [this](int C) { lvwTitulosColumnClick(C); });
    Ligar(spdPesqDespRec, &QToolButton::clicked, this, [this] { PesquisarDespRec(); });
    // Emptying the code clears the description and group when focus leaves it, so they cannot go
    // on describing an account that is no longer chosen. A typed code is not looked up here.
    Ligar(edtCodDespRec, &TztCustomEdit::Exit, this, [this] {
        if (edtCodDespRec->IsEmpty()) {
            edtDescDespRec->SetText(QString());
            edtCentroOrigemDespRec->SetText(QString());
        }
    });
    // Reads the code from the record and not from the combo. An empty code clears the name, while
    // a code that is not found leaves the name already shown.
    Ligar(dbeBanco, &QComboBox::currentIndexChanged, this, [this](int) {
        if (!Titulos.Active()) return;
        const QString codigo = Campo(Titulos, "BANCO").trimmed();
        if (codigo.isEmpty()) lblNomeBanco->clear();
        else if (Bancos && Bancos->FindByKey(codigo)) lblNomeBanco->setText(Bancos->GetDescricao());
    });
    // The cheque number accepts digits and control keys; the suffix digits or
    // letters as the station numbers instalments; the thousands key of the
    // value is its decimal separator.
    InstalarFiltro(dbeCheque, &TfrmToolBarForm::SomenteNumerosKeyPress);
    // The filter is chosen once, when the controls are created; a change of the numbering setting
    // takes effect the next time the screen is built.
    InstalarFiltro(dbeDesdobramento, GetLocalConfig().GetDesdobramentoNumerico()
                                         ? &TfrmToolBarForm::SomenteNumerosKeyPress
                                         : &TfrmToolBarForm::NomesMaiusculosKeyPress);
    InstalarFiltro(edtValorNominal, &TfrmToolBarForm::PercentualKeyPress);
}

// The order matters here: lookups are loaded before the query opens, the query's parameter is set
// before the base class runs, and the type list is filled before NovoTitulo, which looks at the
// combo's index.
void TfrmLanTitulos::FormCreate() {
    const TDBContext ctx = FSessao ? FSessao->Contexto() : TDBContext::Compartilhado();
    FCategorias = std::make_unique<TCategorias>(nullptr, ctx);
    FBancos = std::make_unique<TBancos>(nullptr, ctx);
    FCategorias->FindAll(QStringLiteral("ADESCRICAO"), -1);
    FBancos->FindAll(QStringLiteral("ADESCRICAO"), -1);
    DSCategorias.SetDataSet(&FCategorias->GetDataSet());
    DSBancos.SetDataSet(&FBancos->GetDataSet());
    cboFrequencia->setCurrentIndex(fpUnico);
    // Called by hand because setCurrentIndex sends no signal when the index is already the current
    // one, and the fields of the other frequencies would then stay visible.
    cboFrequenciaChange();
    if (Titulos.Params().FindParam(QStringLiteral("ID"))) Titulos.ParamByName(QStringLiteral("ID")).SetAsInteger(-1);
    TfrmToolBarForm::FormCreate();
    // Opens the query only if the base class step above has left it closed.
    if (!Titulos.Active()) Titulos.Open();
    ExibirCamposDespRec();
    QStringList nomes, codigos;
    // Names and codes are built in the same pass, so that item i of the combo stores value i.
    for (const char* c = CodigosTipoDoc; *c; ++c) {
        codigos << QString(QLatin1Char(*c));
        nomes << NomeTipoDocumento(codigos.last());
    }
    cboTipoDoc->SetItems(nomes);
    cboTipoDoc->SetValues(codigos);
    // These two outlive the form, so they are reset for each new screen. It has to happen before
    // NovoTitulo, whose insert copies them into the record.
    UltimoTipoDoc = QStringLiteral("C");
    UltimaCategoria = QVariant();
    NovoTitulo();
    lblNomeBanco->clear();
    QPixmap lupa;
    CarregarImagemDaBarra(24, lupa);
    spdPesqDespRec->setIcon(lupa);
}

// Reloads both lookups at each activation, so categories and banks registered meanwhile in other
// screens show up here.
void TfrmLanTitulos::FormActivate() {
    if (FCategorias) FCategorias->FindAll(QStringLiteral("ADESCRICAO"), -1);
    if (FBancos) FBancos->FindAll(QStringLiteral("ADESCRICAO"), -1);
}

// The expense account fields exist only for client code 4. ValidarTitulo uses the same test to
// require the account; the two must change together, or the user would be asked for a field that
// is not on screen.
void TfrmLanTitulos::ExibirCamposDespRec() {
    const bool visivel = Config && Config->GetCodCliente() == 4;
    for (QWidget* w : std::initializer_list<QWidget*>{lblDespRec, edtCodDespRec, spdPesqDespRec, edtDescDespRec,
                                                      lblGrupoCtb, edtCentroOrigemDespRec})
        w->setVisible(visivel);
}

// Insert fires TitulosNewRecord, so the defaults are already in place when the next lines run. For
// a deposit, the record's own ID becomes its document number.
void TfrmLanTitulos::NovoTitulo() {
    Titulos.Insert();
    if (cboTipoDoc->currentIndex() == IndiceDeposito)
        Titulos.FieldByName(QStringLiteral("DOCUMENTO")).SetAsString(Campo(Titulos, "ID"));
    AjustarCamposCheque();
}

int TfrmLanTitulos::Frequencia() const { return cboFrequencia->currentIndex(); }

int TfrmLanTitulos::QtdeParcelas() const { return edtQtdeParcelas->value(); }

QString TfrmLanTitulos::CodigoTipoDoc() const { return Titulos.FieldByName(QStringLiteral("TIPO_DOC")).AsString(); }

// Runs at each insert, including the ones GravarTitulo makes for the following instalments; there
// the pasted fields come after these defaults.
void TfrmLanTitulos::TitulosNewRecord(TDataSet& D) {
    D.FieldByName(QStringLiteral("ACODEMPRESA")).SetAsString(CodigoEmpresaAtual());
    D.FieldByName(QStringLiteral("TIPO_DOC")).SetAsString(UltimoTipoDoc);
    D.FieldByName(QStringLiteral("CATEGORIA_ID")).SetValue(UltimaCategoria);
    D.FieldByName(QStringLiteral("DESDOBRAMENTO"))
        .SetAsString(GetLocalConfig().GetDesdobramentoNumerico() ? QStringLiteral("1") : QStringLiteral("A"));
    D.FieldByName(QStringLiteral("DATA_EMISSAO")).SetAsDateTime(Date());
    D.FieldByName(QStringLiteral("DATA_VENCTO"))
        .SetAsDateTime(TDateTime(Date().Value() + (edtDiasPVencto ? edtDiasPVencto->value() : 0)));
    D.FieldByName(QStringLiteral("STATUS")).SetAsString(QStringLiteral("A"));
    int situacao = GetLocalConfig().GetSituacaoPadrao();
    // The -1 leaves out the terminating zero of the array, which would otherwise pass as a valid
    // index.
    if (situacao < 0 || situacao >= int(sizeof(CodigosSituacao) - 1)) situacao = 0;
    D.FieldByName(QStringLiteral("SITUACAO")).SetAsString(QString(QLatin1Char(CodigosSituacao[situacao])));
    D.FieldByName(QStringLiteral("LENVIARCONTA")).SetAsString(QStringLiteral("T"));
    D.FieldByName(QStringLiteral("DATA_HORA_ATUAL")).SetAsDateTime(Now());
    D.FieldByName(QStringLiteral("LANC_AUTOM")).SetAsString(QStringLiteral("F"));
}

// Keeps what is lost once the record is posted: the type and category for the next title, and
// whether this was an insert. The state has to be read here, because after the post the dataset is
// back in browse.
void TfrmLanTitulos::TitulosBeforePost(TDataSet& D) {
    UltimoTipoDoc = Campo(D, "TIPO_DOC");
    UltimaCategoria = D.FieldByName(QStringLiteral("CATEGORIA_ID")).Value();
    FInserindo = D.State() == dsInsert;
}

// Runs once per post, so a series of three instalments of 50,00 adds three lines and 150,00 to the
// total.
void TfrmLanTitulos::TitulosAfterPost() {
    const Currency valor = Titulos.FieldByName(QStringLiteral("VALOR_NOMINAL")).AsCurrency();
    if (FInserindo) {
        AdicionarTituloNaLista();
        FContaTotal += valor;
    } else {
        AtualizarTituloNaLista();
        // Only the difference counts for an edited title: with a total of 300,00, changing 100,00
        // to 120,00 gives 320,00.
        FContaTotal += valor - FValorNominalAnterior;
    }
    edtTotal->SetAsFloat(FContaTotal.ToDouble());
    HabilitarResponsavel(true);
}

// Stores the value that TitulosAfterPost will subtract. The frequency goes back to single and is
// locked with the customer, because GravarTitulo would otherwise turn the edited title into a new
// series.
void TfrmLanTitulos::TitulosBeforeEdit() {
    FValorNominalAnterior = Titulos.FieldByName(QStringLiteral("VALOR_NOMINAL")).AsCurrency();
    HabilitarResponsavel(false);
    cboFrequencia->setCurrentIndex(fpUnico);
}

void TfrmLanTitulos::TitulosAfterCancel() { HabilitarResponsavel(true); }

// For a cheque, the document number also becomes the cheque number, but only while that is empty,
// so a number typed or read before is kept. Field is null when the whole record changes rather
// than one field. The assignment brings the handler back for CHEQUE_NO, which the name test stops.
void TfrmLanTitulos::DSDadosDataChange(TField* Field) {
    if (Field && Field->FieldName().compare(QLatin1String("DOCUMENTO"), Qt::CaseInsensitive) == 0 &&
        CodigoTipoDoc() == QLatin1String("C") && Campo(Titulos, "CHEQUE_NO").isEmpty() && EmEdicao(Titulos))
        Titulos.FieldByName(QStringLiteral("CHEQUE_NO")).SetAsString(Field->AsString());
}

// Stops at the first failure, moves the focus to the field concerned and warns. It reads the
// dataset, so btnSalvarClick has to move the typed values into it first.
bool TfrmLanTitulos::ValidarTitulo() {
    auto falha = [](QWidget* Foco, const char* Mensagem) {
        // Focus is tried only on a control that is visible and enabled, since cheque and
        // instalment fields may be hidden.
        if (Foco && Foco->isVisible() && Foco->isEnabled()) Foco->setFocus();
        MostrarAviso(QString::fromUtf8(Mensagem));
        return false;
    };
    TDataSet& d = Titulos;
    auto vazio = [&d](const char* Nome) { return d.FieldByName(QLatin1String(Nome)).IsNull(); };
    if (Campo(d, "DOCUMENTO").trimmed().isEmpty()) return falha(dbeDocumento, "Digite o número do documento");
    if (Campo(d, "DESDOBRAMENTO").trimmed().isEmpty()) return falha(dbeDesdobramento, "Digite o desdobramento");
    if (vazio("DATA_EMISSAO")) return falha(edtDataEmissao, "Digite a data de Emissão");
    if (vazio("DATA_VENCTO")) return falha(edtDataVencto, "Digite a data de Vencimento");
    if (vazio("VALOR_NOMINAL")) return falha(edtValorNominal, "Digite o Valor Nominal do Documento");
    // A due date equal to the issue date is accepted; only an earlier one is refused.
    if (d.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime().Value() >
        d.FieldByName(QStringLiteral("DATA_VENCTO")).AsDateTime().Value())
        return falha(edtDataVencto, "A data do vencto não pode ser anterior à data da emissão");
    if (CodigoTipoDoc() == QLatin1String("C") &&
        (Campo(d, "BANCO").trimmed().isEmpty() || Campo(d, "AGENCIA").trimmed().isEmpty() ||
         Campo(d, "CONTA_NO").trimmed().isEmpty() || Campo(d, "CHEQUE_NO").trimmed().isEmpty()))
        return falha(dbeBanco, "Um cheque deve ter o número do Banco, Agência, Conta e Cheque");
    if (vazio("CATEGORIA_ID")) return falha(dlcbCategoria, "Informe a categoria");
    if (edtCodDespRec->IsEmpty() && Config && Config->GetCodCliente() == 4)
        return falha(edtCodDespRec, "Informe uma conta contábil");
    // Lettered suffixes stop at Z: the series is refused before anything is written.
    if (Frequencia() != fpUnico && !GetLocalConfig().GetDesdobramentoNumerico() && QtdeParcelas() > 26)
        return falha(edtQtdeParcelas, "Não é possível gerar mais de 26 parcelas com desdobramento em letras (A a Z)");
    return true;
}

// Expects Titulos in insert or edit. A single title is one post. For a series, the typed value is
// the value of each instalment and is not divided. Three monthly cheques from number 000100 due 10
// January become 000100 on 10 January, 000101 on 10 February and 000102 on 10 March.
void TfrmLanTitulos::GravarTitulo() {
    try {
        const QString tipo = CodigoTipoDoc();
        const bool cheque = tipo == QLatin1String("C");
        const bool boleto = tipo == QLatin1String("B");
        // Set before CopiarRegistro, so that the copy made for the other instalments can carry the
        // original value too.
        Titulos.FieldByName(QStringLiteral("VALOR_ORIGINAL")).SetValue(Titulos.FieldByName(QStringLiteral("VALOR_NOMINAL")).Value());
        lvwTitulos->setUpdatesEnabled(false);
        // The guard turns repainting on again on every way out, including the early return and an
        // exception from a post.
        const auto repintar = qScopeGuard([this] { lvwTitulos->setUpdatesEnabled(true); });
        if (Frequencia() == fpUnico) {
            if (boleto) PreencherDadosBoleto();
            Titulos.Post();
            return;
        }
        // The first due date and cheque number are read before the loop, because each insert
        // replaces the current record and the calculations need the starting values.
        const TDateTime d1 = Titulos.FieldByName(QStringLiteral("DATA_VENCTO")).AsDateTime();
        const QString primeiroCheque = Campo(Titulos, "CHEQUE_NO");
        CopiarRegistro();
        const int n = QtdeParcelas();
        const bool numerico = GetLocalConfig().GetDesdobramentoNumerico();
        for (int p = 0; p < n; ++p) {
            // Suffixes of a series are renumbered from the first position, so whatever suffix was
            // typed is replaced.
            Titulos.FieldByName(QStringLiteral("DESDOBRAMENTO")).SetAsString(SufixoParcela(p, numerico));
            if (p == 0 && boleto) PreencherDadosBoleto();
            Titulos.Post();
            // Leaves before another insert, so the last instalment does not leave an extra record
            // open.
            if (p == n - 1) break;
            Titulos.Insert();
            ColarRegistro();
            // Has to follow the paste: an id brought over from the first instalment must not stay
            // in the new one.
            Titulos.FieldByName(QStringLiteral("ID")).Clear();
            // The record being filled is instalment p + 1, but ChequeParcela adds the one itself,
            // so it takes p while the due date below takes p + 1.
            if (cheque) Titulos.FieldByName(QStringLiteral("CHEQUE_NO")).SetAsString(ChequeParcela(primeiroCheque, p));
            if (boleto) PreencherDadosBoleto();
            Titulos.FieldByName(QStringLiteral("DATA_VENCTO"))
                .SetAsDateTime(VencimentoParcela(Frequencia(), d1, p + 1, edtDiasPVencto->value()));
        }
    } catch (const EDatabaseError& e) {
        // The constraint's name in the message identifies a repeated document, which becomes a
        // validation message for the user. Any other database error goes on unchanged.
        if (e.Message().contains(QLatin1String("ECR_DOC_REPET"), Qt::CaseInsensitive))
            throw uAppCore::EValidationError(QString::fromUtf8("Já existe um documento cadastrado com o mesmo número"));
        throw;
    }
}

void TfrmLanTitulos::btnSalvarClick() {
    // The hub opened the screen with the access right; a new title needs the
    // include right and a listed one the alter right, asked at each save.
    if (!ChavePrograma().isEmpty())
        ExigirDireitoNomeado(ChavePrograma(), Titulos.State() == dsEdit ? &TPermissoes::PodeAlterar : &TPermissoes::PodeIncluir);
    // Moves what is still in the focused control into the record; without it, the last field typed
    // would be validated and saved with its old value.
    if (EmEdicao(Titulos)) Titulos.UpdateRecord();
    // On a refusal the record stays in edit with everything typed, ready to be corrected.
    if (!ValidarTitulo()) return;
    if (FSessao) {
        GravarNaSessao(FSessao.get(), [&] {
            GravarTitulo();
        });
    } else {
        GravarTitulo();
    }
    LimparDespRec();
    NovoTitulo();
    dbeDocumento->setFocus();
}

// Either sign of a cheque is enough, the combo's index or the record's type. The bank's name takes
// the place of the branch, account and cheque fields, so one or the other is visible.
void TfrmLanTitulos::AjustarCamposCheque() {
    const bool cheque = cboTipoDoc->currentIndex() == IndiceCheque || CodigoTipoDoc() == QLatin1String("C");
    for (QWidget* w : std::initializer_list<QWidget*>{lblAgencia, dbeAgencia, lblConta, dbeConta, lblCheque, dbeCheque})
        w->setVisible(cheque);
    lblNomeBanco->setVisible(!cheque);
}

void TfrmLanTitulos::LimparDespRec() {
    edtCodDespRec->SetText(QString());
    edtDescDespRec->SetText(QString());
    edtCentroOrigemDespRec->SetText(QString());
}

// Locks the customer and the frequency together while a listed title is edited; the post and the
// cancel both unlock them.
void TfrmLanTitulos::HabilitarResponsavel(bool Habilitar) {
    dbeResponsavel->setEnabled(Habilitar);
    cboFrequencia->setEnabled(Habilitar);
    dbeResponsavel->SetColor(Habilitar ? QColor(Qt::white) : QColor(0xC0, 0xC0, 0xC0));
}

void TfrmLanTitulos::cboTipoDocChange() { AjustarCamposCheque(); }

// The number of days counts only for Outro, and the number of instalments for anything but a
// single title. The labels change as well, to show that the date is that of the first instalment
// and the value that of each one.
void TfrmLanTitulos::cboFrequenciaChange() {
    const int f = Frequencia();
    for (QWidget* w : std::initializer_list<QWidget*>{lblDias, edtDiasPVencto}) w->setVisible(f == fpOutro);
    for (QWidget* w : std::initializer_list<QWidget*>{lblQtdeParcelas, edtQtdeParcelas}) w->setVisible(f != fpUnico);
    lblDataVencto->setText(f == fpQuinzenal || f == fpMensal ? QString::fromUtf8("1ª Parcela:") : QStringLiteral("Vencto:"));
    lblValorNominal->setText(f == fpUnico ? QStringLiteral("Valor:") : QStringLiteral("Parcelas de:"));
}

// The cheque reader types the magnetic line between "<" and ":"; what comes
// in between is swallowed, so it never lands in the focused field.
void TfrmLanTitulos::FormKeyPress(QChar& Key) {
    // Outside a reading only "<" is special; the other keys follow the usual path.
    if (!FLendoCheque) {
        if (Key == u'<') {
            FLendoCheque = true;
            FLeituraCheque.clear();
            Timer1.start();
            Key = QChar();
            return;
        }
        auto* combo = qobject_cast<QComboBox*>(QApplication::focusWidget());
        // With the option that makes Enter work as Tab, an Enter in an open combo list has to
        // choose the item, so the base class is not called.
        if (Key == u'\r' && Config && Config->GetTabEnter() && combo && combo->view()->isVisible()) return;
        TfrmToolBarForm::FormKeyPress(Key);
        return;
    }
    if (Key != u':') {
        FLeituraCheque += Key;
        Key = QChar();
        return;
    }
    Key = QChar();
    // The text is copied and the reading state closed before the record is touched, so an
    // exception further on cannot leave the keyboard being swallowed.
    const QString lido = FLeituraCheque;
    FLendoCheque = false;
    FLeituraCheque.clear();
    Timer1.stop();
    if (!EmEdicao(Titulos)) Titulos.Edit();
    cboTipoDoc->setCurrentIndex(IndiceCheque);
    Titulos.FieldByName(QStringLiteral("TIPO_DOC")).SetAsString(QStringLiteral("C"));
    AjustarCamposCheque();
    // Positions count from zero in the text between the two marks: bank at 0 to 2, branch at 3 to
    // 6, cheque at 12 to 17 and account at 24 to 30. An account read as "1234567" is stored as
    // "123456-7".
    const QString conta = lido.mid(24, 7);
    Titulos.FieldByName(QStringLiteral("BANCO")).SetAsString(lido.mid(0, 3));
    Titulos.FieldByName(QStringLiteral("AGENCIA")).SetAsString(lido.mid(3, 4));
    Titulos.FieldByName(QStringLiteral("CONTA_NO")).SetAsString(conta.left(6) + u'-' + conta.mid(6, 1));
    Titulos.FieldByName(QStringLiteral("CHEQUE_NO")).SetAsString(lido.mid(12, 6));
}

// Drops a reading whose closing character did not arrive in time, so that a "<" typed by hand does
// not block the keyboard for longer than the interval.
void TfrmLanTitulos::Timer1Timer() {
    Timer1.stop();
    FLendoCheque = false;
    FLeituraCheque.clear();
}

// F3 opens the account search only from the account code field. Zeroing Key marks it as handled.
void TfrmLanTitulos::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_F3 && Shift == 0 && QApplication::focusWidget() == edtCodDespRec) {
        Key = 0;
        PesquisarDespRec();
        return;
    }
    TfrmToolBarForm::FormKeyDown(Key, Shift);
}

// The search leaves out the summary accounts and starts from the root RaizContasDespRec. If it is
// given up, the three fields keep what they had.
void TfrmLanTitulos::PesquisarDespRec() {
    IBundlePtr dados;
    const QString filtros = Format(QStringLiteral("%s=%s;%s=%s"), {QStringLiteral("ExibirCtasSinteticas"),
                                                                     QStringLiteral("False"),
                                                                     QStringLiteral("CICCContaMae"), RaizContasDespRec});
    if (!TfrmDlgPesquisaContasContabeis::PesquisarComFiltros(dados, filtros, false)) return;
    edtCodDespRec->SetText(dados->GetString(QStringLiteral("codigo")));
    edtDescDespRec->SetText(dados->GetString(QStringLiteral("nome")));
    edtCentroOrigemDespRec->SetText(TContasContabeis::ObterNomeCompleto(edtCodDespRec->Text()));
    edtCodDespRec->setFocus();
}

// The item only lends the pointer. Code that removes an item for good has to delete its record
// first, as Excluir does, while sorting moves items with their records untouched. The result is
// null for a null item or one without a record.
TTituloRec* TfrmLanTitulos::Registro(QTreeWidgetItem* Item) const {
    return Item ? static_cast<TTituloRec*>(Item->data(0, PapelRegistro).value<void*>()) : nullptr;
}

QTreeWidgetItem* TfrmLanTitulos::ItemDoTitulo(int Id) const {
    for (int i = 0; i < lvwTitulos->topLevelItemCount(); ++i)
        if (TTituloRec* r = Registro(lvwTitulos->topLevelItem(i)); r && r->ID == Id) return lvwTitulos->topLevelItem(i);
    return nullptr;
}

// Takes the texts from the current record of Titulos, so the dataset must be on the title the item
// stands for.
void TfrmLanTitulos::PreencherItem(QTreeWidgetItem* Item, const QString& Nome) {
    Item->setText(0, Titulos.FieldByName(QStringLiteral("DOCUMENTO")).DisplayText());
    Item->setText(1, Titulos.FieldByName(QStringLiteral("DESDOBRAMENTO")).DisplayText());
    Item->setText(2, Nome);
    Item->setText(3, Titulos.FieldByName(QStringLiteral("DATA_VENCTO")).DisplayText());
    Item->setText(4, Titulos.FieldByName(QStringLiteral("VALOR_NOMINAL")).DisplayText());
    Item->setTextAlignment(4, Qt::AlignRight | Qt::AlignVCenter);
}

void TfrmLanTitulos::AdicionarItem(const QString& Nome) {
    auto* item = new QTreeWidgetItem(lvwTitulos);
    PreencherItem(item, Nome);
    // The raw values are kept beside the displayed texts: the id to find and reopen the title, the
    // date without its time and the value for sorting by magnitude instead of by text.
    auto* r = new TTituloRec{Titulos.FieldByName(QStringLiteral("ID")).AsInteger(),
                             Titulos.FieldByName(QStringLiteral("DOCUMENTO")).AsString(),
                             Titulos.FieldByName(QStringLiteral("DESDOBRAMENTO")).AsString(),
                             Nome,
                             DateOf(Titulos.FieldByName(QStringLiteral("DATA_VENCTO")).AsDateTime()),
                             Titulos.FieldByName(QStringLiteral("VALOR_NOMINAL")).AsCurrency()};
    item->setData(0, PapelRegistro, QVariant::fromValue(static_cast<void*>(r)));
}

// Whatever was being typed is cancelled without a question. If the title no longer exists, the
// query comes back empty and no edit starts.
void TfrmLanTitulos::EditarTituloDaLista(QTreeWidgetItem* Item) {
    TTituloRec* r = Registro(Item);
    if (!r) return;
    if (EmEdicao(Titulos)) Titulos.Cancel();
    // The query holds only this screen's titles (its SQL reads one id): the
    // chosen one is read again by its id.
    const Currency total = FContaTotal;
    Titulos.Close();
    Titulos.ParamByName(QStringLiteral("ID")).SetAsInteger(r->ID);
    Titulos.Open();
    FContaTotal = total;
    if (!Titulos.IsEmpty()) Titulos.Edit();
}

// The first click on a text column sorts upwards, and on the date or value column the larger
// first; each further click reverses it. Values 10, 30 and 20 become 30, 20, 10 and then 10, 20,
// 30. The direction is shared by all the screens of the process.
void TfrmLanTitulos::lvwTitulosColumnClick(int C) {
    if (C < 0 || C > 4) return;
    QList<QTreeWidgetItem*> itens;
    while (lvwTitulos->topLevelItemCount() > 0) itens << lvwTitulos->takeTopLevelItem(0);
    const bool inversa = OrdemInversa[C];
    // Equal items give r = 0 and compare false in both directions, as the sort requires, and being
    // stable it keeps them in the order they already had.
    std::stable_sort(itens.begin(), itens.end(), [&](QTreeWidgetItem* A, QTreeWidgetItem* B) {
        int r;
        if (C <= 2) {
            r = QString::localeAwareCompare(A->text(C), B->text(C));
        } else {
            const TTituloRec* a = Registro(A);
            const TTituloRec* b = Registro(B);
            const double va = C == 3 ? a->Vencto.Value() : a->Valor.ToDouble();
            const double vb = C == 3 ? b->Vencto.Value() : b->Valor.ToDouble();
            r = va > vb ? -1 : (va < vb ? 1 : 0);  // larger first
        }
        return inversa ? r > 0 : r < 0;
    });
    // Taking the items out made this method their owner; adding them back returns them to the
    // list, records included.
    lvwTitulos->addTopLevelItems(itens);
    OrdemInversa[C] = !OrdemInversa[C];
}

// The screen is never left without a record: after the cancel a new title starts with the usual
// defaults.
void TfrmLanTitulos::Cancelar() {
    if (EmEdicao(Titulos)) Titulos.Cancel();
    NovoTitulo();
}

void TfrmLanTitulos::Excluir() {
    if (Titulos.State() == dsInsert || Titulos.IsEmpty()) return;
    if (!Confirmar(QStringLiteral("Quer realmente excluir este título?"), QStringLiteral("Excluir"))) return;
    // Cancelling first restores the stored value, which is the one included in the total; a value
    // typed but not saved would make the subtraction below wrong.
    if (EmEdicao(Titulos)) Titulos.Cancel();
    // Id and value are read before the delete, because afterwards the dataset no longer stands on
    // this title.
    const int id = Titulos.FieldByName(QStringLiteral("ID")).AsInteger();
    const Currency valor = Titulos.FieldByName(QStringLiteral("VALOR_NOMINAL")).AsCurrency();
    GravarNaSessao(FSessao.get(), [&] {
        Titulos.Delete();
    });
    if (QTreeWidgetItem* item = ItemDoTitulo(id)) {
        // Record before item, as the pointer is reachable only through the item. Deleting the item
        // also takes it out of the list.
        delete Registro(item);
        delete item;
    }
    FContaTotal -= valor;
    edtTotal->SetAsFloat(FContaTotal.ToDouble());
    NovoTitulo();
}

// Closing asks nothing; a title not yet saved is dropped in FormClose.
void TfrmLanTitulos::FormCloseQuery(bool& CanClose) { CanClose = true; }

// Ends a pending insert or edit before the base class closes the form, and stops the timer so that
// no reading timeout comes after it.
void TfrmLanTitulos::FormClose(TCloseAction& Action) {
    if (EmEdicao(Titulos)) Titulos.Cancel();
    Timer1.stop();
    TfrmToolBarForm::FormClose(Action);
}
