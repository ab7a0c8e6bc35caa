/*
 * Builds the dialogs that ask for a year and one filter key and hand both to a report. The base
 * constructor lays out the year row and wires the buttons; each derived constructor then calls
 * NovaLista, which opens a query and fills the grid row left free above the year. On Ok the
 * derived btnOkClick turns the year into a period first, so a bad year raises before a report
 * starts, then passes year and key as a list. The category dialog adds a report type and a check
 * box whose state is kept in the registry between uses.
 */
#include "fmDlgParamRelDespesasAnualXMetas.h"

#include "repDespesasAnualXMeta.h"
#include "repDespesasAnualXMetaPorCategoriasAnalitico.h"

#include <CustomEdit.h>
#include <DateUtils.h>
#include <Guard.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConfigEmpresa.h>
#include <ztButton.h>
#include <ztDBEdits.h>

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>

namespace fmDlgParamRelDespesasAnualXMetas_impl {

// The category dialog's constructor reads and its destructor writes under this same key and value
// name; if the two differed, the saved state would not come back.
const QString ChaveRegistroAV = QStringLiteral("Software\\Balvenforge\\Quindora");
const QString ValorRegistroAV = QStringLiteral("ExibirAVMensalmenteRelDespesasAnualXMetasPorCategorias");

}  // namespace fmDlgParamRelDespesasAnualXMetas_impl

using namespace fmDlgParamRelDespesasAnualXMetas_impl;

TfrmCustomDlgParamAnoDespesas::TfrmCustomDlgParamAnoDespesas(const QString& Caption, QWidget* Owner)
    : TfrmDlgOkCancelHelpApp(Owner) {
    SetCaption(Caption);
    SetClientSize(440, 250);
    Grade = new QGridLayout(Corpo());
    Grade->setContentsMargins(16, 8, 16, 4);
    edtAno = new TztEdit(Corpo(), QStringLiteral("edtAno"));
    edtAno->SetEditStyle(esInteger);
    edtAno->SetMaxLength(4);
    edtAno->setFixedWidth(60);
    // The dialog starts on the current year.
    edtAno->SetAsInteger(YearOf(Date()));
    auto* rotulo = new QLabel(QStringLiteral("&Ano"), Corpo());
    rotulo->setBuddy(edtAno);
    btnEscolheAnoUp = new QToolButton(Corpo());
    btnEscolheAnoUp->setObjectName(QStringLiteral("btnEscolheAnoUp"));
    btnEscolheAnoUp->setArrowType(Qt::UpArrow);
    btnEscolheAnoDown = new QToolButton(Corpo());
    btnEscolheAnoDown->setObjectName(QStringLiteral("btnEscolheAnoDown"));
    btnEscolheAnoDown->setArrowType(Qt::DownArrow);
    // Without focus of their own, the arrow buttons leave it in the year edit, so the Up and Down
    // keys go on working after a click.
    for (QToolButton* b : {btnEscolheAnoUp, btnEscolheAnoDown}) {
        b->setFixedSize(18, 11);
        b->setFocusPolicy(Qt::NoFocus);
    }
    auto* spin = new QVBoxLayout;
    spin->setSpacing(0);
    spin->addWidget(btnEscolheAnoUp);
    spin->addWidget(btnEscolheAnoDown);
    auto* ano = new QHBoxLayout;
    ano->setSpacing(1);
    ano->addWidget(edtAno);
    ano->addLayout(spin);
    ano->addStretch();
    // Row 0 is left free for NovaLista, rows 2 and 3 are open to derived dialogs, and the empty
    // row 4 takes the spare height.
    Grade->addWidget(rotulo, 1, 0);
    Grade->addLayout(ano, 1, 1);
    Grade->setColumnStretch(1, 1);
    Grade->setRowStretch(4, 1);
    // With mrNone a click on Ok does not end the modal loop, so several reports can be run in a
    // row.
    btnOk->SetModalResult(mrNone);
    // btnOkClick is pure virtual here; the call is resolved at click time, when the derived object
    // is complete, so each dialog runs its own report.
    Ligar(btnOk, &QPushButton::clicked, this, &TfrmCustomDlgParamAnoDespesas::btnOkClick);
    Ligar(btnEscolheAnoUp, &QToolButton::clicked, this, &TfrmCustomDlgParamAnoDespesas::btnEscolheAnoUpClick);
    Ligar(btnEscolheAnoDown, &QToolButton::clicked, this, &TfrmCustomDlgParamAnoDespesas::btnEscolheAnoDownClick);
}

// Blank or non-numeric text counts as 0 instead of raising, so the Up button turns "2024" into
// 2025 and an empty edit into 1.
int TfrmCustomDlgParamAnoDespesas::Ano() const { return StrToIntDef(edtAno->Text().trimmed(), 0); }

IPeriodoPtr TfrmCustomDlgParamAnoDespesas::PeriodoDoAno() const {
    const int ano = Ano();
    return std::make_shared<TPeriodo>(QVariant::fromValue(EncodeDate(Word(ano), 1, 1)),
                                      QVariant::fromValue(EncodeDate(Word(ano), 12, 31)));
}

void TfrmCustomDlgParamAnoDespesas::btnEscolheAnoUpClick() { edtAno->SetAsInteger(Ano() + 1); }

void TfrmCustomDlgParamAnoDespesas::btnEscolheAnoDownClick() { edtAno->SetAsInteger(Ano() - 1); }

void TfrmCustomDlgParamAnoDespesas::FormKeyDown(Word& Key, TShiftState Shift) {
    // Plain Up and Down step the year only while the year edit is active; elsewhere, as in the
    // lookup combo, or with Shift, Ctrl or Alt held, they go on to the base class. Key is set to 0
    // to mark the key as used.
    if ((Key == VK_UP || Key == VK_DOWN) && !(Shift & (ssShift | ssCtrl | ssAlt)) && ActiveControl() == edtAno) {
        Key == VK_UP ? btnEscolheAnoUpClick() : btnEscolheAnoDownClick();
        Key = 0;
        return;
    }
    TfrmDlgOkCancelHelpApp::FormKeyDown(Key, Shift);
}

TDBLookupComboBox* TfrmCustomDlgParamAnoDespesas::NovaLista(const QString& Nome, const QString& Rotulo,
                                                           const QString& Chave, const QString& Sql) {
    // The query and the data source are members because the list goes on using them after this
    // method returns. There is one of each, and the widgets go into fixed cells of row 0, so a
    // dialog can call this only once.
    FConsulta = ConsultaFactory->NovaConsulta();
    FConsulta->GetSQL().SetText(Sql);
    FConsulta->Open();
    FFonte.SetDataSet(FConsulta->GetDataSet());
    auto* lista = new TDBLookupComboBox(Corpo(), Nome);
    lista->SetKeyField(Chave);
    lista->SetListField(QStringLiteral("DESCRICAO"));
    lista->SetListSource(&FFonte);
    lista->setMinimumWidth(260);
    // Starts on "Todos" (key 0); with nothing registered the list is empty.
    for (int i = lista->count() - 1; i >= 0; --i) {
        // The search runs from the last row up and stops at key 0. If no row has that key, it ends
        // on row 0, so a filled list is never left without a selection.
        lista->setCurrentIndex(i);
        if (VarToStr(lista->KeyValue()) == u"0") break;
    }
    auto* rotulo = new QLabel(Rotulo, Corpo());
    rotulo->setBuddy(lista);
    Grade->addWidget(rotulo, 0, 0);
    Grade->addWidget(lista, 0, 1);
    return lista;
}

QVariant TfrmCustomDlgParamAnoDespesas::Chave(TDBLookupComboBox* Lista) {
    const QVariant chave = Lista->KeyValue();
    // Negative keys count as no choice too: 0 and -1 both give Null, while 7 gives 7.
    return VarIsNull(chave) || chave.toInt() <= 0 ? QVariant() : QVariant(chave.toInt());
}

TfrmDlgParamRelDespesasAnualXMetasPorCentrosCusto::TfrmDlgParamRelDespesasAnualXMetasPorCentrosCusto(QWidget* Owner)
    : TfrmCustomDlgParamAnoDespesas(QStringLiteral("Relatório de Despesas X Metas Por Centros de Custo (Anual)"), Owner) {
    setObjectName(QStringLiteral("frmDlgParamRelDespesasAnualXMetasPorCentrosCusto"));
    dlcbCentroCustos = NovaLista(
        QStringLiteral("dlcbCentroCustos"), QStringLiteral("&Centro de Custo"), QStringLiteral("ID"),
        QStringLiteral("select 0 id, 0 codigo, 'Todos' descricao  from centro_custos \r\nunion \r\n"
                       "select id, codigo, case when descricao_curta is null then descricao else descricao_curta end "
                       "descricao from centro_custos "));
}

void TfrmDlgParamRelDespesasAnualXMetasPorCentrosCusto::Abrir() {
    Exibir<TfrmDlgParamRelDespesasAnualXMetasPorCentrosCusto>();
}

void TfrmDlgParamRelDespesasAnualXMetasPorCentrosCusto::btnOkClick() {
    // The period is built before the report is called, so a year that forms no date raises here
    // and no report runs.
    const IPeriodoPtr periodo = PeriodoDoAno();
    TqrDespesasAnualXMetaPorCentrosCusto::Executar(periodo, QVariantList{Ano(), Chave(dlcbCentroCustos)});
}

TfrmDlgParamRelDespesasAnualXMetasPorCategorias::TfrmDlgParamRelDespesasAnualXMetasPorCategorias(QWidget* Owner)
    : TfrmCustomDlgParamAnoDespesas(QStringLiteral("Relatório de Despesas X Metas Por Categorias (Anual)"), Owner) {
    setObjectName(QStringLiteral("frmDlgParamRelDespesasAnualXMetasPorCategorias"));
    dlcbCategorias = NovaLista(
        QStringLiteral("dlcbCategorias"), QStringLiteral("&Categoria"), QStringLiteral("CODIGO"),
        QStringLiteral("select 0 codigo, 'Todas' descricao from categoria\r\nunion \r\n"
                       "select acodcategoria codigo, case when descricao_curta is null then adescricao else "
                       "descricao_curta end descricao from categoria"));
    auto* tipo = new QGroupBox(QStringLiteral("Tipo"), Corpo());
    tipo->setObjectName(QStringLiteral("rgTipo"));
    tipo->setMinimumHeight(54);
    auto* tipos = new QHBoxLayout(tipo);
    rbSintetico = new QRadioButton(QString::fromUtf8("Sintético"), tipo);
    rbSintetico->setObjectName(QStringLiteral("rbSintetico"));
    rbAnalitico = new QRadioButton(QString::fromUtf8("Analítico"), tipo);
    rbAnalitico->setObjectName(QStringLiteral("rbAnalitico"));
    tipos->addWidget(rbSintetico);
    tipos->addWidget(rbAnalitico);
    rbSintetico->setChecked(true);
    chkExibirAVMensal = new QCheckBox(QString::fromUtf8("Exibir análise vertical mensalmente"), Corpo());
    chkExibirAVMensal->setObjectName(QStringLiteral("chkExibirAVMensal"));
    QVariant lido;
    try {
        if (TConfig::LerRegistro(ChaveRegistroAV, ValorRegistroAV, 0, lido)) chkExibirAVMensal->setChecked(lido.toBool());
    } catch (const ERegistryException&) {
        // A missing value leaves the box unchecked, as a missing key does.
    }
    // The signal is connected only further down, so checking rbSintetico above did not run
    // rgTipoClick; the box has to be hidden here to match the starting choice.
    chkExibirAVMensal->setVisible(false);
    Grade->addWidget(tipo, 2, 0, 1, 2);
    Grade->addWidget(chkExibirAVMensal, 3, 0, 1, 2);
    // One connection is enough: the two radio buttons share a parent and exclude each other, so
    // rbSintetico toggles on each change of type, whichever button was clicked.
    Ligar(rbSintetico, &QRadioButton::toggled, this, &TfrmDlgParamRelDespesasAnualXMetasPorCategorias::rgTipoClick);
}

TfrmDlgParamRelDespesasAnualXMetasPorCategorias::~TfrmDlgParamRelDespesasAnualXMetasPorCategorias() {
    // The state is saved however the dialog was closed, with or without a report. The child
    // widgets still exist here, as the QWidget destructor deletes them later. A failed write is
    // only logged, because an exception leaving a destructor would end the program.
    try {
        TConfig::GravarRegistro(ChaveRegistroAV, ValorRegistroAV, 0, chkExibirAVMensal->isChecked());
    } catch (const std::exception& e) {
        qWarning("TfrmDlgParamRelDespesasAnualXMetasPorCategorias: preference not saved: %s", e.what());
    }
}

void TfrmDlgParamRelDespesasAnualXMetasPorCategorias::Abrir() {
    Exibir<TfrmDlgParamRelDespesasAnualXMetasPorCategorias>();
}

void TfrmDlgParamRelDespesasAnualXMetasPorCategorias::rgTipoClick() {
    chkExibirAVMensal->setVisible(rbAnalitico->isChecked());
}

void TfrmDlgParamRelDespesasAnualXMetasPorCategorias::btnOkClick() {
    const IPeriodoPtr periodo = PeriodoDoAno();
    // The order is year, category key or Null, then the check box state. Both reports get the same
    // list, so the state is passed even while the box is hidden.
    const QVariantList parametros{Ano(), Chave(dlcbCategorias), chkExibirAVMensal->isChecked()};
    if (rbAnalitico->isChecked())
        TqrDespesasAnualXMetaPorCategoriasAnalitico::Executar(periodo, parametros);
    else
        TqrDespesasAnualXMetaPorCategorias::Executar(periodo, parametros);
}
