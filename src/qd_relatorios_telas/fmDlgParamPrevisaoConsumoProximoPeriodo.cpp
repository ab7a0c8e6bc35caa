#include "fmDlgParamPrevisaoConsumoProximoPeriodo.h"

#include "uCamposRelatorios.h"

#include <uTituloPrograma.h>
#include <CustomEdit.h>
#include <DBGrids.h>
#include <DateUtils.h>
#include <Guard.h>
#include <MessageHook.h>
#include <SysUtils.h>
#include <dmConnection.h>
#include <dmEmpresas.h>
#include <dmFornecedores.h>
#include <dmProdClasses.h>
#include <dmUsuarios.h>
#include <fmDlgEstatisticaProduto.h>
#include <fmDlgPesquisaClasse.h>
#include <fmDlgPesquisaForn.h>
#include <fmDlgStatus.h>
#include <repAuditoria.h>
#include <uAppCoreExcecoes.h>
#include <uCalendarioPeriodo.h>
#include <uDemonstrativosEstoque.h>
#include <uGradeConsulta.h>
#include <ztButton.h>
#include <ztDialogs.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace fmDlgParamPrevisaoConsumoProximoPeriodo_impl {

using namespace uPrevisaoConsumo;

const char* const MascaraPrecoPrevisao = "###,###,##0.00";

// The result's fields in the grid's order: field, title, width, display format.
const struct {
    const char* Campo;
    const char* Titulo;
    int Largura;
    const char* Formato;
} ColunasPrevisao[] = {{"ACODPRODUTO", "Codigo", 90, nullptr},
               {"AREFERENCIA", "Referência", 90, nullptr},
               {"ACODBARRAS", "Cod. Barras", 100, nullptr},
               {"ADESCRICAO", "Descrição", 240, nullptr},
               {"MARCA", "Marca", 100, nullptr},
               {"AUNIDADE", "UND", 40, nullptr},
               {"SUM", "Qtde Vendida", 80, nullptr},
               {"NESTOQATUAL", "Estoq. Atual", 80, "0.000"},
               {"NPRECOCOMPRA", "Pr. Contábil", 80, MascaraPrecoPrevisao},
               {"nQtdeMedia", "Qtde Média", 80, nullptr},
               {"NPRECOCOMPRA_NF", "Pr. Compra NF", 80, MascaraPrecoPrevisao},
               {"NPRECOVENDA", "Pr. Venda", 80, MascaraPrecoPrevisao},
               {"nQtdeSugerida", "Qtde Sugerida", 80, nullptr},
               {"FABRICANTE_ID", "Cod. Fabri.", 60, nullptr},
               {"NOME_FABRICANTE", "Nome Fabricante", 150, nullptr},
               {"ICODFORN", "Cod. Forn.", 60, nullptr},
               {"NOME_FORNECEDOR", "Nome Fornecedor", 150, nullptr},
               {"CLASSE_DESC", "Classe", 150, nullptr},
               {"SUBCLASSE_DESC", "Sub Classe", 150, nullptr},
               {"AOBS", "Observação", 300, nullptr}};

QDate DiaDoCalendario(TDateTime D) { return ToQDateTime(D).date(); }
TDateTime DataDoCampo(const QDateEdit& E) {
    const QDate d = E.date();
    return EncodeDate(Word(d.year()), Word(d.month()), Word(d.day()));
}

// A code filter's row: box, comparator, code, name and search button.
struct TLinhaCodigo {
    QCheckBox*& Marca;
    QComboBox*& Comparador;
    TztEdit*& Codigo;
    TztEdit*& Nome;
    QToolButton*& Busca;
};

TFiltroCodigo FiltroCodigo(const QCheckBox& Marca, const QComboBox& Comparador, const TztEdit& Codigo) {
    if (!Marca.isChecked() || Codigo.AsInteger() <= 0) return {};
    return {Codigo.AsInteger(), Comparador.currentIndex() == 1 ? cpDiferente : cpIgual};
}

}  // namespace fmDlgParamPrevisaoConsumoProximoPeriodo_impl

using namespace fmDlgParamPrevisaoConsumoProximoPeriodo_impl;

TfrmDlgParamPrevisaoConsumoProximoPeriodo::TfrmDlgParamPrevisaoConsumoProximoPeriodo(QWidget* Owner)
    : TForm(Owner), qryDados(this), dspDados(qryDados, this), cdsDados(this), dsDados(this),
      mxDCDBGridExport1(this, QStringLiteral("mxDCDBGridExport1")) {
    if (Connection) {
        qryDados.SetDatabase(&Connection->Database1);
        qryDados.SetTransaction(&Connection->IBTransaction1);
    }
    cdsDados.SetProvider(&dspDados);
    cdsDados.AddField(QStringLiteral("nQtdeMedia"), ftFloat, 0, fkCalculated);
    cdsDados.AddField(QStringLiteral("nQtdeSugerida"), ftFloat, 0, fkCalculated);
    cdsDados.AddField(QStringLiteral("AOBS"), ftString, 80, fkCalculated);
    cdsDados.OnCalcFields = [this](TDataSet&) { cdsDadosCalcFields(); };
    cdsDados.AfterOpen = [this](TDataSet&) { cdsDadosAfterOpen(); };
    dsDados.SetDataSet(&cdsDados);
    CriarComponentes();
}

TfrmDlgParamPrevisaoConsumoProximoPeriodo::~TfrmDlgParamPrevisaoConsumoProximoPeriodo() {
    cdsDados.OnCalcFields = nullptr;
    cdsDados.AfterOpen = nullptr;
}

void TfrmDlgParamPrevisaoConsumoProximoPeriodo::Abrir() {
    TFormPtr<TfrmDlgParamPrevisaoConsumoProximoPeriodo> f(TForm::Create<TfrmDlgParamPrevisaoConsumoProximoPeriodo>());
    f->ShowModal();
}

void TfrmDlgParamPrevisaoConsumoProximoPeriodo::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgParamPrevisaoConsumoProximoPeriodo"));
    SetCaption(TituloPrograma(QString::fromUtf8("Sistema de Automação Comercial")));
    SetClientSize(720, 470);

    pgcPrincipal = new QTabWidget(this);
    pgcPrincipal->setObjectName(QStringLiteral("pgcPrincipal"));
    pgcPrincipal->tabBar()->hide();
    tbsFiltros = new QWidget;
    tbsFiltros->setObjectName(QStringLiteral("tbsFiltros"));
    tbsResultados = new QWidget;
    tbsResultados->setObjectName(QStringLiteral("tbsResultados"));
    pgcPrincipal->addTab(tbsFiltros, QStringLiteral("Filtros"));
    pgcPrincipal->addTab(tbsResultados, QStringLiteral("Resultados"));

    // Filters.
    auto* filtros = new QVBoxLayout(tbsFiltros);
    auto* titulo = new QLabel(QString::fromUtf8("Previsão de consumo para o próximo período"), tbsFiltros);
    titulo->setObjectName(QStringLiteral("lblTitulo"));
    QFont fonte = titulo->font();
    fonte.setBold(true);
    fonte.setPointSize(fonte.pointSize() + 3);
    titulo->setFont(fonte);
    auto* explicacao = new QLabel(
        QString::fromUtf8("Informe o período das vendas e os produtos e clique em \"Consultar >>\". Nos resultados, clique "
                          "no título de uma coluna para ordenar por ela, use \"Escolher Campos\" para escolher as colunas "
                          "e \"Exportar\" para levar o resultado a uma planilha ou outro documento."),
        tbsFiltros);
    explicacao->setWordWrap(true);
    filtros->addWidget(titulo);
    filtros->addWidget(explicacao);

    auto* g = new QGridLayout;
    const auto data = [&](int L, const char* Rotulo, const char* Caixa, const char* Campo, const char* Botao,
                          QCheckBox*& Marca, QDateEdit*& Edit, QToolButton*& Escolher) {
        Marca = new QCheckBox(QString::fromUtf8(Rotulo), tbsFiltros);
        Marca->setObjectName(QLatin1String(Caixa));
        Marca->setChecked(true);
        Edit = new QDateEdit(tbsFiltros);
        Edit->setObjectName(QLatin1String(Campo));
        Edit->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        Edit->setDate(DiaDoCalendario(Date()));
        Escolher = new QToolButton(tbsFiltros);
        Escolher->setObjectName(QLatin1String(Botao));
        Escolher->setText(QStringLiteral("..."));
        g->addWidget(Marca, L, 0);
        g->addWidget(Edit, L, 1);
        g->addWidget(Escolher, L, 2);
    };
    data(0, "Data &Inicial", "chkDataIni", "edtDataIni", "btnDlgGetData1", chkDataIni, edtDataIni, btnDlgGetData1);
    data(1, "Data &Final", "chkDataFin", "edtDataFin", "btnDlgGetData2", chkDataFin, edtDataFin, btnDlgGetData2);
    btnMesAnterior = new QToolButton(tbsFiltros);
    btnMesAnterior->setObjectName(QStringLiteral("btnMesAnterior"));
    btnMesAnterior->setText(QStringLiteral("<"));
    btnProxMes = new QToolButton(tbsFiltros);
    btnProxMes->setObjectName(QStringLiteral("btnProxMes"));
    btnProxMes->setText(QStringLiteral(">"));
    auto* meses = new QHBoxLayout;
    meses->addWidget(btnMesAnterior);
    meses->addWidget(btnProxMes);
    meses->addStretch();
    g->addLayout(meses, 0, 3, 2, 1);

    ckbDescricaoProduto = new QCheckBox(QString::fromUtf8("Descrição"), tbsFiltros);
    ckbDescricaoProduto->setObjectName(QStringLiteral("ckbDescricaoProduto"));
    edtDescricaoProduto = new TztEdit(tbsFiltros, QStringLiteral("edtDescricaoProduto"));
    g->addWidget(ckbDescricaoProduto, 2, 0);
    g->addWidget(edtDescricaoProduto, 2, 1, 1, 4);

    const auto codigo = [&](int L, const QString& Rotulo, const QString& Nome, TLinhaCodigo Linha) {
        Linha.Marca = new QCheckBox(Rotulo, tbsFiltros);
        Linha.Marca->setObjectName(QStringLiteral("chk") + Nome);
        Linha.Comparador = new QComboBox(tbsFiltros);
        Linha.Comparador->setObjectName(QStringLiteral("cbo") + Nome);
        Linha.Comparador->addItems({QStringLiteral("Igual"), QStringLiteral("Diferente")});
        Linha.Codigo = new TztEdit(tbsFiltros, QStringLiteral("edtCod") + Nome);
        Linha.Codigo->SetEditStyle(esInteger);
        Linha.Codigo->SetText(QStringLiteral("00000"));
        Linha.Codigo->setMaximumWidth(80);
        Linha.Nome = CampoDescricao(*tbsFiltros, QStringLiteral("edtNome") + Nome);
        Linha.Busca = BotaoPesquisa(*tbsFiltros, QStringLiteral("spd") + Nome, QString());
        g->addWidget(Linha.Marca, L, 0);
        g->addWidget(Linha.Comparador, L, 1);
        g->addWidget(Linha.Codigo, L, 2);
        g->addWidget(Linha.Busca, L, 3);
        g->addWidget(Linha.Nome, L, 4);
    };
    codigo(3, QStringLiteral("Fabricante"), QStringLiteral("Fabricante"),
           {chkFabricante, cboFabricante, edtCodFabricante, edtNomeFabricante, spdFabricante});
    codigo(4, QStringLiteral("Fornecedor"), QStringLiteral("Fornecedor"),
           {chkFornecedor, cboFornecedor, edtCodFornecedor, edtNomeFornecedor, spdFornecedor});
    codigo(5, QStringLiteral("Classe"), QStringLiteral("Classe"), {chkClasse, cboClasse, edtCodClasse, edtNomeClasse, spdClasse});
    codigo(6, QStringLiteral("Sub Classe"), QStringLiteral("SubClasse"),
           {chkSubClasse, cboSubClasse, edtCodSubClasse, edtNomeSubClasse, spdSubClasse});
    chkMarca = new QCheckBox(QStringLiteral("Marca"), tbsFiltros);
    chkMarca->setObjectName(QStringLiteral("chkMarca"));
    cboMarcaComparador = new QComboBox(tbsFiltros);
    cboMarcaComparador->setObjectName(QStringLiteral("cboMarcaComparador"));
    cboMarcaComparador->addItems({QStringLiteral("Igual"), QStringLiteral("Diferente")});
    cboMarca = new QComboBox(tbsFiltros);
    cboMarca->setObjectName(QStringLiteral("cboMarca"));
    cboMarca->addItems(uDemonstrativosEstoque::Marcas());
    cboMarca->setCurrentIndex(cboMarca->count() > 0 ? 0 : -1);
    g->addWidget(chkMarca, 7, 0);
    g->addWidget(cboMarcaComparador, 7, 1);
    g->addWidget(cboMarca, 7, 2, 1, 3);
    auto* margem = new QHBoxLayout;
    margem->addWidget(new QLabel(QString::fromUtf8("Margem de Segurança:"), tbsFiltros));
    edtMargemSeguranca = new TztEdit(tbsFiltros, QStringLiteral("edtMargemSeguranca"));
    edtMargemSeguranca->SetEditStyle(esInteger);
    edtMargemSeguranca->setMaximumWidth(60);
    margem->addWidget(edtMargemSeguranca);
    margem->addWidget(new QLabel(QStringLiteral("Dias"), tbsFiltros));
    margem->addStretch();
    g->addLayout(margem, 8, 0, 1, 5);
    g->setColumnStretch(4, 1);
    filtros->addLayout(g);
    filtros->addStretch();

    // Results.
    dbgResultados = new TDBGrid(tbsResultados, QStringLiteral("dbgResultados"));
    dbgResultados->SetDataSource(&dsDados);
    dbgResultados->SetReadOnly(true);
    for (const auto& c : ColunasPrevisao)
        dbgResultados->Columns().Add(QLatin1String(c.Campo), QString::fromUtf8(c.Titulo)).SetWidth(c.Largura);
    dbgResultados->OnTitleClick = [this](TColumn& C) { dbgResultadosTitleClick(C); };
    dbgResultados->Columns()[0].SetRodapeTexto(QStringLiteral("Qtde Reg.:"));
    dbgResultados->Columns()[1].SetRodapeContagem();
    auto* resultados = new QVBoxLayout(tbsResultados);
    resultados->setSpacing(0);
    resultados->addWidget(dbgResultados, 1);
    popResultados = new QMenu(this);
    popResultados->setObjectName(QStringLiteral("popResultados"));
    mnuAuditoria = popResultados->addAction(QStringLiteral("Auditoria"));
    mnuAuditoria->setObjectName(QStringLiteral("mnuAuditoria"));
    mnuAuditoria->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    mnuEstatisticas = popResultados->addAction(QString::fromUtf8("Estatísticas"));
    mnuEstatisticas->setObjectName(QStringLiteral("mnuEstatisticas"));
    mnuEstatisticas->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F12));
    mnuEstatisticas->setEnabled(true);
    dbgResultados->addActions({mnuAuditoria, mnuEstatisticas});
    dbgResultados->setContextMenuPolicy(Qt::CustomContextMenu);
    Ligar(dbgResultados, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& P) { popResultados->popup(dbgResultados->viewport()->mapToGlobal(P)); });
    Ligar(mnuAuditoria, &QAction::triggered, this, &TfrmDlgParamPrevisaoConsumoProximoPeriodo::mnuAuditoriaClick);
    Ligar(mnuEstatisticas, &QAction::triggered, this, &TfrmDlgParamPrevisaoConsumoProximoPeriodo::mnuEstatisticasClick);

    // The buttons under both pages.
    btnAjuda = new TztButton(this, QStringLiteral("btnAjuda"));
    btnAjuda->SetCaption(QStringLiteral("Consultar >>"));
    lnkEscolherCampos = new QPushButton(QStringLiteral("Escolher Campos"), this);
    lnkEscolherCampos->setObjectName(QStringLiteral("lnkEscolherCampos"));
    lnkEscolherCampos->setFlat(true);
    btnOk = new TztButton(this, QStringLiteral("btnOk"));
    btnOk->SetCaption(QStringLiteral("Exportar"));
    btnCancela = new TztButton(this, QStringLiteral("btnCancela"));
    btnCancela->SetCaption(QStringLiteral("Cancela"));
    btnCancela->SetModalResult(mrCancel);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(btnAjuda);
    botoes->addWidget(lnkEscolherCampos);
    botoes->addStretch();
    botoes->addWidget(btnOk);
    botoes->addWidget(btnCancela);
    auto* principal = new QVBoxLayout(this);
    principal->addWidget(pgcPrincipal, 1);
    principal->addLayout(botoes);

    mxDCDBGridExport1.SetDBGrid(dbgResultados);
    mxDCDBGridExport1.ExportType = xtExcel;
    mxDCDBGridExport1.OnBeginExport = [this] { cdsDados.DisableControls(); };
    mxDCDBGridExport1.OnEndExport = [this] { cdsDados.EnableControls(); };

    Ligar(btnAjuda, &QPushButton::clicked, this, &TfrmDlgParamPrevisaoConsumoProximoPeriodo::btnAjudaClick);
    Ligar(btnOk, &QPushButton::clicked, this, &TfrmDlgParamPrevisaoConsumoProximoPeriodo::btnOkClick);
    Ligar(lnkEscolherCampos, &QPushButton::clicked, this, &TfrmDlgParamPrevisaoConsumoProximoPeriodo::OpcEscolherCampoClick);
    Ligar(btnDlgGetData1, &QToolButton::clicked, this, &TfrmDlgParamPrevisaoConsumoProximoPeriodo::btnDlgGetData1Click);
    Ligar(btnDlgGetData2, &QToolButton::clicked, this, &TfrmDlgParamPrevisaoConsumoProximoPeriodo::btnDlgGetData2Click);
    Ligar(btnMesAnterior, &QToolButton::clicked, this, &TfrmDlgParamPrevisaoConsumoProximoPeriodo::btnMesAnteriorClick);
    Ligar(btnProxMes, &QToolButton::clicked, this, &TfrmDlgParamPrevisaoConsumoProximoPeriodo::btnProxMesClick);
    Ligar(edtDescricaoProduto, &QLineEdit::textChanged, this,
          [this](const QString&) { edtDescricaoProdutoChange(); });
    Ligar(edtCodFabricante, &TztCustomEdit::Exit, this, &TfrmDlgParamPrevisaoConsumoProximoPeriodo::edtCodFabricanteExit);
    Ligar(edtCodFornecedor, &TztCustomEdit::Exit, this, &TfrmDlgParamPrevisaoConsumoProximoPeriodo::edtCodFornecedorExit);
    Ligar(edtCodClasse, &TztCustomEdit::Exit, this, &TfrmDlgParamPrevisaoConsumoProximoPeriodo::edtCodClasseExit);
    Ligar(edtCodSubClasse, &TztCustomEdit::Exit, this, &TfrmDlgParamPrevisaoConsumoProximoPeriodo::edtCodSubClasseExit);
    Ligar(spdFabricante, &QToolButton::clicked, this, &TfrmDlgParamPrevisaoConsumoProximoPeriodo::spdFabricanteClick);
    Ligar(spdFornecedor, &QToolButton::clicked, this, &TfrmDlgParamPrevisaoConsumoProximoPeriodo::spdFornecedorClick);
    Ligar(spdClasse, &QToolButton::clicked, this, &TfrmDlgParamPrevisaoConsumoProximoPeriodo::spdClasseClick);
    Ligar(spdSubClasse, &QToolButton::clicked, this, &TfrmDlgParamPrevisaoConsumoProximoPeriodo::spdSubClasseClick);

    SetMargemSeguranca(3);
    pgcPrincipal->setCurrentWidget(tbsFiltros);
}

TFiltrosPrevisao TfrmDlgParamPrevisaoConsumoProximoPeriodo::Filtros() const {
    TFiltrosPrevisao f;
    if (chkDataIni->isChecked()) f.DataIni = QVariant::fromValue(DataDoCampo(*edtDataIni));
    if (chkDataFin->isChecked()) f.DataFin = QVariant::fromValue(DataDoCampo(*edtDataFin));
    if (ckbDescricaoProduto->isChecked()) f.Descricao = edtDescricaoProduto->Text();
    f.Fabricante = FiltroCodigo(*chkFabricante, *cboFabricante, *edtCodFabricante);
    f.Fornecedor = FiltroCodigo(*chkFornecedor, *cboFornecedor, *edtCodFornecedor);
    f.Classe = FiltroCodigo(*chkClasse, *cboClasse, *edtCodClasse);
    f.SubClasse = FiltroCodigo(*chkSubClasse, *cboSubClasse, *edtCodSubClasse);
    if (chkMarca->isChecked() && cboMarca->currentIndex() >= 0) {
        f.Marca = cboMarca->currentText();
        f.ComparadorMarca = cboMarcaComparador->currentIndex() == 1 ? cpDiferente : cpIgual;
    }
    return f;
}

void TfrmDlgParamPrevisaoConsumoProximoPeriodo::Pesquisar() {
    TfrmDlgStatus* status = MostrarStatus(QString::fromUtf8("Aguarde enquanto os dados são coletados para gerar o relatório..."));
    const auto fim = qScopeGuard([status] { FecharStatus(status); });
    const uRelVendas::TConsulta c = Previsao(Filtros());
    cdsDados.Close();
    qryDados.Close();
    qryDados.SQL().SetText(c.SQL);
    for (auto it = c.Parametros.cbegin(); it != c.Parametros.cend(); ++it) qryDados.ParamByName(it.key()).SetValue(*it);
    cdsDados.Open();
}

void TfrmDlgParamPrevisaoConsumoProximoPeriodo::cdsDadosAfterOpen() {
    for (const auto& c : ColunasPrevisao) {
        TField* f = cdsDados.FindField(QLatin1String(c.Campo));
        if (!f) continue;
        f->SetDisplayLabel(QString::fromUtf8(c.Titulo));
        if (c.Formato) f->SetDisplayFormat(QLatin1String(c.Formato));
    }
}

int TfrmDlgParamPrevisaoConsumoProximoPeriodo::GetDias() const {
    return uDemonstrativosEstoque::DiasPeriodo(DataDoCampo(*edtDataIni), DataDoCampo(*edtDataFin));
}

int TfrmDlgParamPrevisaoConsumoProximoPeriodo::GetMargemSeguranca() const { return int(edtMargemSeguranca->AsInteger()); }

void TfrmDlgParamPrevisaoConsumoProximoPeriodo::SetMargemSeguranca(int Value) { edtMargemSeguranca->SetAsInteger(Value); }

void TfrmDlgParamPrevisaoConsumoProximoPeriodo::cdsDadosCalcFields() {
    const double vendido = cdsDados.FieldByName(QStringLiteral("SUM")).AsFloat();
    const double media = QtdeMedia(vendido, GetDias());
    cdsDados.FieldByName(QStringLiteral("nQtdeMedia")).SetAsFloat(media);
    cdsDados.FieldByName(QStringLiteral("nQtdeSugerida"))
        .SetAsFloat(QtdeSugerida(vendido, media, GetMargemSeguranca(),
                                 cdsDados.FieldByName(QStringLiteral("NESTOQATUAL")).AsFloat()));
    cdsDados.FieldByName(QStringLiteral("AOBS"))
        .SetAsString(ObservacaoNumaLinha(cdsDados.FieldByName(QStringLiteral("AOBSERVACAO")).AsString()));
}

void TfrmDlgParamPrevisaoConsumoProximoPeriodo::btnAjudaClick() {
    if (pgcPrincipal->currentWidget() == tbsFiltros) {
        pgcPrincipal->setCurrentWidget(tbsResultados);
        btnAjuda->SetCaption(QStringLiteral("<< Voltar"));
        Pesquisar();
    } else {
        pgcPrincipal->setCurrentWidget(tbsFiltros);
        btnAjuda->SetCaption(QStringLiteral("Pesquisar >>"));
    }
}

void TfrmDlgParamPrevisaoConsumoProximoPeriodo::btnOkClick() {
    if (!cdsDados.Active() || cdsDados.IsEmpty()) {
        MostrarAviso(QString::fromUtf8("Aviso: Não há registro para exportar."));
        return;
    }
    mxDCDBGridExport1.Execute();
}

void TfrmDlgParamPrevisaoConsumoProximoPeriodo::OpcEscolherCampoClick() { GradeConsulta::EscolherCampos(*dbgResultados, cdsDados); }

void TfrmDlgParamPrevisaoConsumoProximoPeriodo::dbgResultadosTitleClick(TColumn& Column) {
    TField* f = cdsDados.FindField(Column.FieldName());
    if (!f || f->Calculated()) throw Exception(QString::fromUtf8("Não é possivel organizar por esse campo!"));
    cdsDados.SetIndexFieldNames(Column.FieldName());
}

void TfrmDlgParamPrevisaoConsumoProximoPeriodo::btnDlgGetData1Click() {
    TDateTime ini, fin;
    if (!EscolherDatasNoCalendario(ini, fin)) return;
    edtDataIni->setDate(DiaDoCalendario(ini));
    if (DiaDoCalendario(fin) != DiaDoCalendario(ini)) edtDataFin->setDate(DiaDoCalendario(fin));
}

void TfrmDlgParamPrevisaoConsumoProximoPeriodo::btnDlgGetData2Click() {
    TDateTime ini, fin;
    if (!EscolherDatasNoCalendario(ini, fin)) return;
    if (DiaDoCalendario(fin) != DiaDoCalendario(ini)) edtDataIni->setDate(DiaDoCalendario(ini));
    edtDataFin->setDate(DiaDoCalendario(fin));
}

void TfrmDlgParamPrevisaoConsumoProximoPeriodo::btnMesAnteriorClick() {
    const QDate d = edtDataIni->date();
    const QDate ini = QDate(d.year(), d.month(), 1).addMonths(-1);
    edtDataIni->setDate(ini);
    edtDataFin->setDate(ini.addMonths(1).addDays(-1));
}

void TfrmDlgParamPrevisaoConsumoProximoPeriodo::btnProxMesClick() {
    const QDate d = edtDataIni->date();
    const QDate ini = QDate(d.year(), d.month(), 1).addMonths(1);
    edtDataIni->setDate(ini);
    edtDataFin->setDate(ini.addMonths(1).addDays(-1));
}

void TfrmDlgParamPrevisaoConsumoProximoPeriodo::edtDescricaoProdutoChange() {
    ckbDescricaoProduto->setChecked(!edtDescricaoProduto->Text().trimmed().isEmpty());
}

namespace fmDlgParamPrevisaoConsumoProximoPeriodo_impl {

// The name of a registered manufacturer or supplier into Nome, the box
// ticked; an unknown code warns and clears the filter.
void BuscarFornecedor(QCheckBox& Marca, TztEdit& Codigo, TztEdit& Nome, const QString& Aviso) {
    QString nome;
    if (Codigo.AsInteger() > 0 && TFornecedores::ObterRazaoSocial(Codigo.AsInteger(), nome)) {
        Nome.SetText(nome.toUpper());
        Marca.setChecked(true);
        return;
    }
    if (Codigo.AsInteger() > 0) MostrarAviso(Aviso);
    Codigo.SetAsInteger(0);
    Nome.SetText(QString());
    Marca.setChecked(false);
}

void BuscarClasse(bool (*Obter)(int, QString&), QCheckBox& Marca, TztEdit& Codigo, TztEdit& Nome, const QString& Aviso) {
    QString descricao;
    if (Codigo.AsInteger() != 0 && Obter(int(Codigo.AsInteger()), descricao)) {
        Nome.SetText(descricao);
        Marca.setChecked(true);
        return;
    }
    if (Codigo.AsInteger() != 0) {
        MostrarAviso(Aviso);
        Codigo.SetAsInteger(0);
    }
    Nome.SetText(QString());
    Marca.setChecked(false);
}

void PesquisarFornecedor(const char* Opcao, TztEdit& Codigo, TztEdit& Nome) {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaForn::PesquisarComFiltro(dados, QStringLiteral("%1=True;").arg(QLatin1String(Opcao)), false) || !dados)
        return;
    Codigo.SetAsInteger(dados->GetInteger(QStringLiteral("codigo")));
    Nome.SetText(dados->GetString(QStringLiteral("nome")).toUpper());
}

}  // namespace fmDlgParamPrevisaoConsumoProximoPeriodo_impl

void TfrmDlgParamPrevisaoConsumoProximoPeriodo::edtCodFabricanteExit() {
    BuscarFornecedor(*chkFabricante, *edtCodFabricante, *edtNomeFabricante, QString::fromUtf8("Fabricante não Cadastrado!"));
}

void TfrmDlgParamPrevisaoConsumoProximoPeriodo::edtCodFornecedorExit() {
    BuscarFornecedor(*chkFornecedor, *edtCodFornecedor, *edtNomeFornecedor, QString::fromUtf8("Fornecedor não Cadastrado!"));
}

void TfrmDlgParamPrevisaoConsumoProximoPeriodo::edtCodClasseExit() {
    BuscarClasse(&TProdClasses::ObterDescricao, *chkClasse, *edtCodClasse, *edtNomeClasse,
                 QString::fromUtf8("Classe não cadastrada!"));
}

void TfrmDlgParamPrevisaoConsumoProximoPeriodo::edtCodSubClasseExit() {
    BuscarClasse(&TProdSubClasses::ObterDescricao, *chkSubClasse, *edtCodSubClasse, *edtNomeSubClasse,
                 QString::fromUtf8("Subclasse não cadastrada!"));
}

void TfrmDlgParamPrevisaoConsumoProximoPeriodo::spdFabricanteClick() {
    PesquisarFornecedor("ExibirFabricantes", *edtCodFabricante, *edtNomeFabricante);
}

void TfrmDlgParamPrevisaoConsumoProximoPeriodo::spdFornecedorClick() {
    PesquisarFornecedor("ExibirFornecedores", *edtCodFornecedor, *edtNomeFornecedor);
}

void TfrmDlgParamPrevisaoConsumoProximoPeriodo::spdClasseClick() {
    ExigirConsulta("CLASSES");
    IBundlePtr dados;
    if (!TfrmDlgPesquisaClasse::Pesquisar(dados) || !dados) return;
    edtCodClasse->SetAsInteger(dados->GetInteger(QStringLiteral("codigo")));
    edtNomeClasse->SetText(dados->GetString(QStringLiteral("descricao")));
}

void TfrmDlgParamPrevisaoConsumoProximoPeriodo::spdSubClasseClick() {
    ExigirConsulta("SUBCLASSES");
    IBundlePtr dados;
    if (!TfrmDlgPesquisaSubClasse::Pesquisar(dados) || !dados) return;
    edtCodSubClasse->SetAsInteger(dados->GetInteger(QStringLiteral("codigo")));
    edtNomeSubClasse->SetText(dados->GetString(QStringLiteral("descricao")));
}

QString TfrmDlgParamPrevisaoConsumoProximoPeriodo::ProdutoAtual() const {
    if (!cdsDados.Active() || cdsDados.IsEmpty()) return {};
    return cdsDados.FieldByName(QStringLiteral("ACODPRODUTO")).AsString();
}

void TfrmDlgParamPrevisaoConsumoProximoPeriodo::mnuAuditoriaClick() {
    if (!UsuarioLogado || !UsuarioLogado->Permissoes().PodeAcessar(QStringLiteral("RAUDITORIA")))
        throw ESecurityError(QStringLiteral("Acesso negado"));
    const QString produto = ProdutoAtual();
    if (produto.isEmpty()) {
        MessageBox(QStringLiteral("Escolha um produto para ver a auditoria"), QStringLiteral("Auditoria do Produto"),
                   MB_ICONINFORMATION | MB_OK);
        return;
    }
    TqrAuditoria::ImprimirDesdeImplantacao(produto, CodigoEmpresaAtual());
}

void TfrmDlgParamPrevisaoConsumoProximoPeriodo::mnuEstatisticasClick() {
    const QString produto = ProdutoAtual();
    if (produto.isEmpty()) {
        MessageBox(QString::fromUtf8("Escolha um produto para ver as estatísticas"),
                   QString::fromUtf8("Estatísticas do Produto"), MB_ICONINFORMATION | MB_OK);
        return;
    }
    TfrmDlgEstatisticaProduto::Exibir(produto);
}
