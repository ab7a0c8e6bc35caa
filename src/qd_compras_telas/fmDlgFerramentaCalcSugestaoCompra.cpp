#include "fmDlgFerramentaCalcSugestaoCompra.h"

#include "dmFerramentaCalcSugestaoCompraModel.h"
#include "uCompras.h"
#include "uTelasSugestaoCompra.h"

#include <uTituloPrograma.h>
#include <CustomEdit.h>
#include <DBClient.h>
#include <DBGrids.h>
#include <DateUtils.h>
#include <Guard.h>
#include <MessageHook.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmImageLists.h>
#include <fmCustomConAvan.h>
#include <fmDlgMarcarCampos.h>
#include <fmDlgStatus.h>
#include <frCustomFiltrosProduto.h>
#include <frPeriodo.h>
#include <uAppCore.h>
#include <ztButton.h>
#include <ztDialogs.h>
#include <ztDBCtrls.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QCoreApplication>
#include <QScopeGuard>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace fmDlgFerramentaCalcSugestaoCompra_impl {

using namespace uTelasSugestaoCompra;
using uCompras::Tx;

const char* const ArquivoColunas = "DlgFerramentaCalcSugestaoCompra.col";
const QColor CinzaResumo(229, 229, 229);

const TColunaTela ColunasResultados[] = {
    {"SELECIONADO", "", 24, {}, nullptr},
    {"ACODBARRAS", "Cód Barras", 100, Cinza, nullptr},
    {"AREFERENCIA", "Referência", 110, Cinza, nullptr},
    {"ADESCRICAO", "Descrição", 240, Cinza, nullptr},
    {"AUNIDADE", "Un.", 36, Cinza, "Unidade de Medida"},
    {"APLICACAO", "Aplicação", 160, Cinza, nullptr},
    {"NESTOQUEMIN", "Mín.", 56, Cinza, "Estoque Mínimo"},
    {"NESTOQUEMAX", "Máx.", 56, Cinza, "Estoque Máximo"},
    {"NPONTORESSUP", "Pt. Ressup", 66, Cinza, "Ponto de Resssuprimento"},
    {"NESTOQATUAL", "Atual", 56, Cinza, nullptr},
    {"NESTOQATUAL_DISP_VENDAS", "Disp. Venda", 70, Cinza, nullptr},
    {"MEDIA", "Média Venda Mensal", 124, Cinza, nullptr},
    {"QTDE", "Total Saídas", 76, VerdeDinheiro,
     "O Total de saídas contempla as vendas e transferências de saída"},
    {"nQtdeMedia", "Cons Médio (Diário)", 124, Cinza, "Consumo Médio"},
    {"PREVISAO_CONSUMO", "Prev. Cons", 70, QColor(191, 191, 255), "Previsão de consumo para o período especificado"},
    {"nQtdeSugerida", "Qtde Sugerida", 86, Amarelo,
     "Quantidade Sugerida = Previsão de Consumo + Estoque Mínimo - Estoque Atual"},
    {"AEMBALAGEM", "Qtde/Embal.", 70, Cinza,
     "Quantidade da Embalagem: \r\rMúltiplo de venda: quantidade será arredondada para atender este padrão.\rEx: Se "
     "você pedir 5 unidades com múltiplo 4, a compra deverá ser de 8 unidades."},
};

const TColunaTela ColunasResumo[] = {
    {"ACODPRODUTO", "Código", 70, CinzaResumo, nullptr},
    {"ACODBARRAS", "Cod. Barras", 100, CinzaResumo, nullptr},
    {"AREFERENCIA", "Referência", 110, CinzaResumo, nullptr},
    {"ADESCRICAO", "Descrição", 220, CinzaResumo, nullptr},
    {"AUNIDADE", "Unid.", 40, CinzaResumo, nullptr},
    {"APLICACAO", "Aplicação", 140, CinzaResumo, nullptr},
    {"QTDE", "Qtde A Comprar", 104, {}, nullptr},
    {"NPRECOCOMPRA", "Pr Compra", 70, {}, nullptr},
    {"VR_ESTIMADO_CPR", "Vr Estimado Compra", 124, CinzaResumo, nullptr},
    {"MEDIA", "Média Venda Mensal", 124, {}, nullptr},
    {"DETALHES", nullptr, 160, {}, nullptr},
    {"MARCA_ID", nullptr, 50, CinzaResumo, nullptr},
    {"DESCR_MARCA", nullptr, 120, CinzaResumo, nullptr},
    {"ACLASSE", nullptr, 50, CinzaResumo, nullptr},
    {"DESCR_CLASSE", "Descrição", 120, CinzaResumo, nullptr},
    {"ASUBCLASSE", nullptr, 50, CinzaResumo, nullptr},
    {"DESCR_SUBCLASSE", nullptr, 120, CinzaResumo, nullptr},
    {"TIPO", nullptr, 90, {}, nullptr},
    {"DH_NECESSIDADE", nullptr, 110, {}, nullptr},
    {"DH_LIMITE", nullptr, 110, {}, nullptr},
    {"OBSERVACOES", nullptr, 160, {}, nullptr},
};

}  // namespace fmDlgFerramentaCalcSugestaoCompra_impl

using namespace fmDlgFerramentaCalcSugestaoCompra_impl;

// ---- The filter dialog.

TfrmDlgAdicionarFiltroSugestaoCompra::TfrmDlgAdicionarFiltroSugestaoCompra(QWidget* Owner)
    : TfrmDlgOkCancelHelpApp(Owner) {
    setObjectName(QStringLiteral("frmDlgAdicionarFiltroSugestaoCompra"));
    SetCaption(Tx("Adicionar filtro..."));
    auto* grade = new QGridLayout(Corpo());
    auto* texto = new QLabel(Tx("Abaixo você pode incluir filtros adicionais para o resultado da sua consulta da "
                                "sugestão de compra"),
                             Corpo());
    texto->setWordWrap(true);
    grade->addWidget(texto, 0, 0, 1, 5);
    cboCampo = new QComboBox(Corpo());
    cboCampo->setObjectName(QStringLiteral("cboCampo"));
    cboCampo->addItems({Tx("Previsão de consumo"), Tx("Média de Vendas mensal")});
    cboComparacao = new QComboBox(Corpo());
    cboComparacao->setObjectName(QStringLiteral("cboComparacao"));
    cboComparacao->addItems({Tx("Igual a"), Tx("Diferente de"), Tx("Menor que"), Tx("Menor ou igual a"),
                             Tx("Maior que"), Tx("Maior ou igual a"), Tx("Entre")});
    edtValor1 = new TNumEdit(Corpo(), QStringLiteral("edtValor1"));
    edtValor1->SetDecimals(2);
    edtValor1->SetAsFloat(1);
    lblE = new QLabel(QStringLiteral("E"), Corpo());
    edtValor2 = new TNumEdit(Corpo(), QStringLiteral("edtValor2"));
    edtValor2->SetDecimals(2);
    edtValor2->SetAsFloat(1);
    grade->addWidget(new QLabel(QStringLiteral("Campo"), Corpo()), 1, 0);
    grade->addWidget(cboCampo, 2, 0);
    grade->addWidget(cboComparacao, 2, 1);
    grade->addWidget(new QLabel(QStringLiteral("Valor"), Corpo()), 1, 2);
    grade->addWidget(edtValor1, 2, 2);
    grade->addWidget(lblE, 2, 3);
    grade->addWidget(edtValor2, 2, 4);
    Ligar(cboComparacao, &QComboBox::currentIndexChanged, this, [this] { cboComparacaoChange(); });
    cboComparacaoChange();
}

void TfrmDlgAdicionarFiltroSugestaoCompra::cboComparacaoChange() {
    const bool entre = cboComparacao->currentIndex() == 6;
    lblE->setVisible(entre);
    edtValor2->setVisible(entre);
}

QString TfrmDlgAdicionarFiltroSugestaoCompra::Expressao() const {
    static const char* const Formatos[] = {"(%s = %g)",  "(%s <> %g)", "(%s < %g)",           "(%s <= %g)",
                                           "(%s > %g)", "(%s >= %g)", "(%s between %g and %g)"};
    const QString campo = cboCampo->currentIndex() == 1 ? QStringLiteral("media") : QStringLiteral("previsao_consumo");
    // %g with a point: the expression is read back by the model, not shown.
    const QString v1 = QString::number(edtValor1->AsFloat(), 'g'), v2 = QString::number(edtValor2->AsFloat(), 'g');
    QString e = QString::fromLatin1(Formatos[std::clamp(cboComparacao->currentIndex(), 0, 6)]);
    e.replace(e.indexOf(QStringLiteral("%s")), 2, campo);
    e.replace(e.indexOf(QStringLiteral("%g")), 2, v1);
    if (e.contains(QStringLiteral("%g"))) e.replace(e.indexOf(QStringLiteral("%g")), 2, v2);
    return e;
}

QString TfrmDlgAdicionarFiltroSugestaoCompra::Executar() {
    TFormPtr<TfrmDlgAdicionarFiltroSugestaoCompra> dlg(TForm::Create<TfrmDlgAdicionarFiltroSugestaoCompra>());
    return dlg->ShowModal() == mrOk ? dlg->Expressao() : QString();
}

// ---- The tool.

TfrmDlgFerramentaCalcSugestaoCompra::TfrmDlgFerramentaCalcSugestaoCompra(QWidget* Owner) : TfrmCustomMDI(Owner) {
    setObjectName(QStringLiteral("frmDlgFerramentaCalcSugestaoCompra"));
    SetCaption(TituloPrograma(QString::fromUtf8("Sistema de Automação Comercial")));
    SetClientSize(1100, 680);
    SetBorderStyle(bsSizeable);
    FModel = new TFerramentaCalcSugestaoCompraModel(this);
    FModel->SetOnProgresso([this](const QString& T) { ModelProgresso(T); });
    FModel->SetOnMensagem([this](const QString& T) { ModelProgresso(T); });
    FModel->PrepararSemelhantesResultados();
    FModel->PrepararSemelhantesResumo();
    FModel->PrepararMediaVendasResultados();
    FModel->PrepararMediaVendasSolicitacoes();
    FModel->SeguirLinhas();
    DSDados.SetDataSet(&FModel->cdsDados);
    DSResumo.SetDataSet(&FModel->cdsResumo);
    DSSemelhantes.SetDataSet(&FModel->cdsSemelhantesResultados);
    DSSemelhantesResumo.SetDataSet(&FModel->cdsSemelhantesResumo);
    DSMediaVendasResultados.SetDataSet(&FModel->cdsMediaVendasResultados);
    DSMediaVendasSolicitacoes.SetDataSet(&FModel->cdsMediaVendasSolicitacoes);
    // The type is kept as a letter and shown by its name; a typed letter counts in either case.
    TField& tipo = FModel->cdsResumo.FieldByName(QStringLiteral("TIPO"));
    tipo.OnGetText = [](TField& F, QString& Texto, bool) {
        const QString v = F.AsString();
        Texto = v == u"R" ? Tx("Rotineira") : v == u"E" ? Tx("Emergencial") : v;
    };
    tipo.OnSetText = [](TField& F, const QString& Texto) {
        const QString t = Texto.trimmed();
        F.SetAsString(t.isEmpty() ? QString() : t.left(1).toUpper());
    };
    CriarComponentes();
    CriarAcoes();
    CriarMenus();
    CarregarColunas(*dbgResultados, ArquivoColunas);
    pgcSugestaoCompras->setCurrentWidget(tbsFiltros);
}

TfrmDlgFerramentaCalcSugestaoCompra::~TfrmDlgFerramentaCalcSugestaoCompra() {
    Guard([this] { dbgResultados->SaveColumnsToFile(QString::fromLatin1(ArquivoColunas)); });
    FecharStatus(FStatus);
    for (TDataSource* d : {&DSDados, &DSResumo, &DSSemelhantes, &DSSemelhantesResumo, &DSMediaVendasResultados,
                           &DSMediaVendasSolicitacoes})
        d->SetDataSet(nullptr);
}

TfrmDlgFerramentaCalcSugestaoCompra* TfrmDlgFerramentaCalcSugestaoCompra::Abrir() {
    auto* f = TForm::Create<TfrmDlgFerramentaCalcSugestaoCompra>();
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->Show();
    return f;
}

void TfrmDlgFerramentaCalcSugestaoCompra::CriarComponentes() {
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 4);
    lblTitulo = NovaFaixaTitulo(this, "  Ferramenta de Cálculo e Sugestão de Compras");
    raiz->addWidget(lblTitulo);

    pgcSugestaoCompras = new QTabWidget(this);
    pgcSugestaoCompras->setObjectName(QStringLiteral("pgcSugestaoCompras"));
    // The wizard moves by its buttons only.
    pgcSugestaoCompras->tabBar()->setEnabled(false);
    tbsFiltros = CriarFiltros();
    tbsResultados = CriarSugestoes();
    tbsResumoSolicitacoes = CriarResumo();
    pgcSugestaoCompras->addTab(tbsFiltros, QStringLiteral("Filtros"));
    pgcSugestaoCompras->addTab(tbsResultados, Tx("Sugestões"));
    pgcSugestaoCompras->addTab(tbsResumoSolicitacoes, Tx("Solicitações"));
    raiz->addWidget(pgcSugestaoCompras, 1);

    auto* rodape = new QHBoxLayout;
    rodape->addStretch();
    btnCancela = NovoBotao(this, "btnCancela", "Cancela");
    rodape->addWidget(btnCancela);
    rodape->setContentsMargins(8, 0, 8, 0);
    raiz->addLayout(rodape);
    Ligar(btnCancela, &TztButton::clicked, this, [this] { Close(); });

    mxDBGridExport1.setObjectName(QStringLiteral("mxDBGridExport1"));
    mxDBGridExport1.ExportType = xtExcel;
    mxDBGridExport1.Options = xoClipboardMessage | xoHeaderLine | xoRowNumbers | xoShowExportDate | xoShowHeader |
                              xoShowProgress | xoUseAlignments;
}

QWidget* TfrmDlgFerramentaCalcSugestaoCompra::CriarFiltros() {
    auto* pagina = new QWidget;
    pagina->setObjectName(QStringLiteral("tbsFiltros"));
    auto* l = new QVBoxLayout(pagina);
    l->addWidget(new QLabel(Tx(" Primeiro, informe o período para cálculo do consumo médio diário e os filtros para "
                               "realizar a pesquisa dos produtos"),
                            pagina));
    fmePeriodo1 = new TfmePeriodo(pagina);
    fmePeriodo1->setObjectName(QStringLiteral("fmePeriodo1"));
    l->addWidget(fmePeriodo1, 0, Qt::AlignLeft);
    fmeFiltrosProduto = new TfmeCustomFiltrosProduto(pagina);
    fmeFiltrosProduto->setObjectName(QStringLiteral("fmeFiltrosProduto"));
    l->addWidget(fmeFiltrosProduto, 1);
    chkIncluirSolicitacoes = new QCheckBox(Tx("Incluir itens que já estão em processo de compra"), pagina);
    chkIncluirSolicitacoes->setObjectName(QStringLiteral("chkIncluirSolicitacoes"));
    chkIncluirSolicitacoes->setToolTip(
        Tx("Marque esta opção se deseja que os itens que já estão em processo de compra, ou seja, que existem "
           "solicitações de compras em andamento para ele, apareçam nos resultados da sugestão de compra"));
    chkCalcConsumoSobreMediaMensal = new QCheckBox(Tx("Calc. consumo médio diário sobre a média mensal"), pagina);
    chkCalcConsumoSobreMediaMensal->setObjectName(QStringLiteral("chkCalcConsumoSobreMediaMensal"));
    chkCalcConsumoSobreMediaMensal->setToolTip(
        Tx("Calcular consumo médio diário sobre a média mensal ao invés do total de saídas no período"));
    auto* rodape = new QHBoxLayout;
    rodape->addWidget(chkIncluirSolicitacoes);
    rodape->addWidget(chkCalcConsumoSobreMediaMensal);
    rodape->addStretch();
    btnAjuda = NovoBotao(pagina, "btnAjuda", "&Pesquisar");
    btnAjuda->SetDefault(true);
    rodape->addWidget(btnAjuda);
    l->addLayout(rodape);
    Ligar(btnAjuda, &TztButton::clicked, this, [this] { btnPesquisarClick(); });
    return pagina;
}

QWidget* TfrmDlgFerramentaCalcSugestaoCompra::CriarSugestoes() {
    auto* pagina = new QWidget;
    pagina->setObjectName(QStringLiteral("tbsResultados"));
    auto* l = new QVBoxLayout(pagina);
    l->addWidget(
        new QLabel(Tx(" Selecione as sugestões de compras que deseja gerar as solicitações de compras"), pagina));
    auto* topo = new QHBoxLayout;
    NovosDias(pagina, *topo, "Sugerir Compra Para:", 3, edtComprarParaDias, spdCalcDiasPeloPeriodo);
    chkApenasProdutosComSugestao = new QCheckBox(Tx("Apenas produtos com sugestão"), pagina);
    chkApenasProdutosComSugestao->setObjectName(QStringLiteral("chkApenasProdutosComSugestao"));
    topo->addWidget(chkApenasProdutosComSugestao);
    btnRecalcularSugestao = NovoBotao(pagina, "btnRecalcularSugestao", "Recalcular Sugestão");
    topo->addWidget(btnRecalcularSugestao);
    topo->addStretch();
    l->addLayout(topo);

    auto* divisor = new QSplitter(Qt::Vertical, pagina);
    dbgResultados = NovaGrade(divisor, "dbgResultados", DSDados,
                              "Produtos em laranja, são produtos que estão sem saída há mais de 180 dias\rProdutos em "
                              "vermeho, são produtos que estão sem saída há mais de 365 dias");
    dbgResultados->SetOptions(dbgResultados->Options() | dgMultiSelect);
    DefinirColunasTela(*dbgResultados, ColunasResultados);
    DefinirColunasTela(*dbgResultados, ColunasProdutoComuns);
    dbgResultados->Columns()[0].SetValueChecked(QStringLiteral("T"));
    dbgResultados->Columns()[0].SetValueUnchecked(QStringLiteral("F"));
    dbgResultados->OnGetCellStyle = [this](int Row, TColumn& C, TCellStyle& S) { PintarResultado(Row, C, S); };
    const TPaineis paineis = NovosPaineis(*divisor, "dbgSemelhantesResultados", DSSemelhantes,
                                          "dbgMediaVendasResultados", DSMediaVendasResultados);
    dbgSemelhantesResultados = paineis.Semelhantes;
    dbgMediaVendasResultados = paineis.MediaVendas;
    AgruparColunasProduto(dbgResultados->Columns());
    DestacarSemelhantesSemEstoque(*dbgSemelhantesResultados);
    l->addWidget(divisor, 1);

    auto* rodape = new QHBoxLayout;
    auto* rotulo = new QLabel(Tx("Adicionar quantidade com base no campo"), pagina);
    rotulo->setToolTip(Tx("Aqui é possível escolher qual a quantidade que será adicionada na solicitação de compra, se "
                          "vai ser a quantidade que foi vendida no período ou a quantidade que o sistema sugeriu.\r\n"));
    rbQtdeVendida = new QRadioButton(Tx("Qtde de &Saídas"), pagina);
    rbQtdeVendida->setObjectName(QStringLiteral("rbQtdeVendida"));
    rbQtdeSugerida = new QRadioButton(Tx("Qtde &Sugerida"), pagina);
    rbQtdeSugerida->setObjectName(QStringLiteral("rbQtdeSugerida"));
    rbQtdeSugerida->setChecked(true);
    rodape->addWidget(rotulo);
    rodape->addWidget(rbQtdeVendida);
    rodape->addWidget(rbQtdeSugerida);
    rodape->addStretch();
    btnVoltar = NovoBotao(pagina, "btnVoltar", "&Voltar");
    btnAvancar = NovoBotao(pagina, "btnAvancar", "&Avancar");
    rodape->addWidget(btnVoltar);
    rodape->addWidget(btnAvancar);
    l->addLayout(rodape);

    Ligar(spdCalcDiasPeloPeriodo, &QToolButton::clicked, this, [this] { spdCalcDiasPeloPeriodoClick(); });
    Ligar(btnRecalcularSugestao, &TztButton::clicked, this, [this] { btnRecalcularSugestaoClick(); });
    Ligar(btnVoltar, &TztButton::clicked, this, [this] { btnVoltarClick(); });
    for (QCheckBox* c : {chkApenasProdutosComSugestao, chkCalcConsumoSobreMediaMensal})
        Ligar(c, &QCheckBox::clicked, this,
              [this] { FModel->SetApenasComSugestao(chkApenasProdutosComSugestao->isChecked()); });
    dbgResultados->OnTitleClick = [this](TColumn& C) { OrdenarGrade(*dbgResultados, C); };
    return pagina;
}

QWidget* TfrmDlgFerramentaCalcSugestaoCompra::CriarResumo() {
    auto* pagina = new QWidget;
    pagina->setObjectName(QStringLiteral("tbsResumoSolicitacoes"));
    auto* l = new QVBoxLayout(pagina);
    l->addWidget(new QLabel(Tx(" Faça todas as alterações necessárias e clique em Concluir para gerar as "
                               "solicitações de compras"),
                            pagina));
    auto* topo = new QHBoxLayout;
    topo->addWidget(new QLabel(QStringLiteral("Campo"), pagina));
    cboCampoFiltroResumo = new QComboBox(pagina);
    cboCampoFiltroResumo->setObjectName(QStringLiteral("cboCampoFiltroResumo"));
    cboCampoFiltroResumo->addItems({QStringLiteral("Todos"), Tx("Código"), Tx("Descrição"), Tx("Cód Barras"),
                                    Tx("Referência"), QStringLiteral("Grupo"), QStringLiteral("Subgrupo"),
                                    QStringLiteral("Marca")});
    topo->addWidget(cboCampoFiltroResumo);
    topo->addWidget(new QLabel(QStringLiteral("Filtrar resultados"), pagina));
    edtFiltroResumo = new TztEdit(pagina, QStringLiteral("edtFiltroResumo"));
    edtFiltroResumo->setMinimumWidth(260);
    topo->addWidget(edtFiltroResumo);
    btnLimparFiltroResumo = NovoBotao(pagina, "btnLimparFiltroResumo", "Limpar");
    topo->addWidget(btnLimparFiltroResumo);
    topo->addStretch();
    l->addLayout(topo);

    auto* divisor = new QSplitter(Qt::Vertical, pagina);
    dbgResumo = uTelasSugestaoCompra::NovaGrade(divisor, "dbgResumo", DSResumo);
    dbgResumo->SetOptions(dbgResumo->Options() | dgMultiSelect);
    DefinirColunasTela(*dbgResumo, ColunasResumo);
    dbgResumo->Columns()[dbgResumo->Columns().IndexOf(QStringLiteral("TIPO"))].SetPickList(
        {Tx("Rotineira"), Tx("Emergencial")});
    dbgResumo->OnGetCellStyle = [this](int, TColumn& C, TCellStyle& S) {
        S.Background = FundoDe(ColunasResumo, C.FieldName());
        // A row the buyer changed since the summary was filled.
        S.Bold = FModel->cdsResumo.UpdateStatus() != usUnmodified;
    };
    dbgResumo->OnTitleClick = [this](TColumn& C) { OrdenarGrade(*dbgResumo, C); };
    const TPaineis paineis = NovosPaineis(*divisor, "dbgSemelhantesResumo", DSSemelhantesResumo,
                                          "dbgMediaVendasSolicitacoes", DSMediaVendasSolicitacoes);
    dbgSemelhantesResumo = paineis.Semelhantes;
    dbgMediaVendasSolicitacoes = paineis.MediaVendas;
    DefinirColunasSemelhantesResumo(*dbgSemelhantesResumo);
    DestacarSemelhantesSemEstoque(*dbgSemelhantesResumo);
    TColumns& resumo = dbgResumo->Columns();
    AgruparColunas(resumo, Tx("Informações do produto"),
                   {"ACODPRODUTO", "ACODBARRAS", "AREFERENCIA", "ADESCRICAO", "AUNIDADE", "APLICACAO", "QTDE",
                    "NPRECOCOMPRA", "VR_ESTIMADO_CPR", "MEDIA", "DETALHES"});
    AgruparColunas(resumo, QStringLiteral("Marca"), {"MARCA_ID", "DESCR_MARCA"});
    AgruparColunas(resumo, QStringLiteral("Grupo"), {"ACLASSE", "DESCR_CLASSE"});
    AgruparColunas(resumo, QStringLiteral("Sub-Grupo"), {"ASUBCLASSE", "DESCR_SUBCLASSE"});
    AgruparColunas(resumo, Tx("Solicitação de Compra"), {"TIPO", "DH_NECESSIDADE", "DH_LIMITE", "OBSERVACOES"});
    resumo[resumo.IndexOf(QStringLiteral("ACODPRODUTO"))].SetRodapeContagem(QStringLiteral("Qtde: %d"));
    resumo[resumo.IndexOf(QStringLiteral("VR_ESTIMADO_CPR"))].SetRodapeSoma(QStringLiteral("%.2n"));
    l->addWidget(divisor, 1);

    auto* rodape = new QHBoxLayout;
    rodape->addStretch();
    btnVoltar2 = NovoBotao(pagina, "btnVoltar2", "&Voltar");
    btnConcluir = NovoBotao(pagina, "btnConcluir", "&Concluir");
    rodape->addWidget(btnVoltar2);
    rodape->addWidget(btnConcluir);
    l->addLayout(rodape);
    Ligar(btnVoltar2, &TztButton::clicked, this, [this] { btnVoltar2Click(); });
    Ligar(edtFiltroResumo, &QLineEdit::textChanged, this, [this] { FiltrarResumo(); });
    Ligar(cboCampoFiltroResumo, &QComboBox::currentIndexChanged, this, [this] { edtFiltroResumo->clear(); });
    Ligar(btnLimparFiltroResumo, &TztButton::clicked, this, [this] { edtFiltroResumo->clear(); });
    return pagina;
}

void TfrmDlgFerramentaCalcSugestaoCompra::CriarAcoes() {
    TClientDataSet& dados = FModel->cdsDados;
    TClientDataSet& resumo = FModel->cdsResumo;
    const auto temLinhas = [](TDataSet& D) { return D.Active() && !D.IsEmpty(); };

    actAvancar = NovaAcao(ActionList1, "actAvancar", "&Avancar");
    actAvancar->OnExecute = [this](TAction&) { actAvancarExecute(); };
    actConcluir = NovaAcao(ActionList1, "actConcluir", "&Concluir",
                           "Finaliza o processo gerando as solicitações de compras referentes as sugestões de compras "
                           "selecionadas");
    actConcluir->OnExecute = [this](TAction&) { actConcluirExecute(); };
    actConcluir->OnUpdate = [this, &resumo, temLinhas](TAction& A) {
        A.SetEnabled(temLinhas(resumo) && pgcSugestaoCompras->currentWidget() == tbsResumoSolicitacoes);
    };
    actMarcarTodosResultados = NovaAcao(ActionList1, "actMarcarTodosResultados", "Marcar Todos");
    actMarcarTodosResultados->OnExecute = [this](TAction&) { FModel->MarcarTodos(true); };
    actDesmarcarTodosResultados = NovaAcao(ActionList1, "actDesmarcarTodosResultados", "Desmarcar Todos");
    actDesmarcarTodosResultados->OnExecute = [this](TAction&) { FModel->MarcarTodos(false); };
    actMarcarSelecionadosResultados = NovaAcao(ActionList1, "actMarcarSelecionadosResultados", "Marcar Selecionados");
    actMarcarSelecionadosResultados->OnExecute = [this](TAction&) { MarcarSelecionados(true); };
    actDesmarcarSelecionadosResultados =
        NovaAcao(ActionList1, "actDesmarcarSelecionadosResultados", "Desmarcar Selecionados");
    actDesmarcarSelecionadosResultados->OnExecute = [this](TAction&) { MarcarSelecionados(false); };
    for (TAction* a : {actMarcarSelecionadosResultados, actDesmarcarSelecionadosResultados})
        a->OnUpdate = [this](TAction& A) { A.SetEnabled(dbgResultados->SelectedRows().Count() > 0); };
    actAdicionarFiltro = NovaAcao(ActionList1, "actAdicionarFiltro", "Adicionar filtro...");
    actAdicionarFiltro->OnExecute = [this](TAction&) { actAdicionarFiltroExecute(); };
    actLimparFiltros = NovaAcao(ActionList1, "actLimparFiltros", "Limpar Filtros");
    actLimparFiltros->OnExecute = [this](TAction&) { FModel->LimparFiltros(); };
    actEscolherCampos = NovaAcao(ActionList1, "actEscolherCampos", "Escolher Campos");
    actEscolherCampos->OnExecute = [this](TAction&) { EscolherColunasDaGrade(*dbgResultados); };
    actExportarResultados = NovaAcao(ActionList1, "actExportarResultados", "Exportar...",
                                     "Exporta os dados do resumo das sugestões de compras ");
    actExportarResultados->OnExecute = [this](TAction&) { Exportar(*dbgResultados); };
    actExportarResumo = NovaAcao(ActionList1, "actExportarResumo", "Exportar...",
                                 "Exporta os dados do resumo das sugestões de compras ");
    actExportarResumo->OnExecute = [this](TAction&) { Exportar(*dbgResumo); };
    const TAcoesProduto produto = NovasAcoesProduto(ActionList1, [this] { return ProdutoFocado(); });
    actAbrirCadProdutos = produto.Abrir;
    actEstatisticasProduto = produto.Estatisticas;
    actAuditoria = produto.Auditoria;
    actCopiarParaTodosResumo = NovaAcao(ActionList1, "actCopiarParaTodosResumo", "Copiar Para Todos...");
    actCopiarParaTodosResumo->OnExecute = [this, &resumo](TAction&) {
        TColumn* c = dbgResumo->SelectedField();
        if (!c) return;
        FStatus = MostrarStatus(Tx("Processando..."));
        const auto fim = qScopeGuard([this] {
            FecharStatus(FStatus);
            FStatus = nullptr;
        });
        FModel->CopiarParaTodos(c->FieldName(), resumo);
    };
    actCopiarParaTodosResumo->OnUpdate = [this](TAction& A) {
        TColumn* c = dbgResumo->SelectedField();
        A.SetEnabled(c && !c->ReadOnly());
    };
    actDesfazerSelecionadosResumo = NovaAcao(ActionList1, "actDesfazerSelecionadosResumo", "Desfazer Selecionados");
    actDesfazerSelecionadosResumo->OnExecute = [this, &resumo](TAction&) {
        for (int i = dbgResumo->SelectedRows().Count() - 1; i >= 0; --i) {
            resumo.GotoBookmark(dbgResumo->SelectedRows()[i]);
            resumo.RevertRecord();
        }
    };
    actDesfazerSelecionadosResumo->OnUpdate = [this, &resumo](TAction& A) {
        A.SetEnabled(dbgResumo->SelectedRows().Count() > 0 && resumo.Active() && resumo.ChangeCount() > 0);
    };
    actDesfazerTudoResumo = NovaAcao(ActionList1, "actDesfazerTudoResumo", "Desfazer Tudo");
    actDesfazerTudoResumo->OnExecute = [&resumo](TAction&) { resumo.CancelUpdates(); };
    actDesfazerTudoResumo->OnUpdate = [&resumo](TAction& A) { A.SetEnabled(resumo.Active() && resumo.ChangeCount() > 0); };
    actSelecionarTodosResumo = NovaAcao(ActionList1, "actSelecionarTodosResumo", "Selecionar todos");
    actSelecionarTodosResumo->OnExecute = [this](TAction&) { dbgResumo->selectAll(); };
    actExportarResultados->OnUpdate = [&dados, temLinhas](TAction& A) { A.SetEnabled(temLinhas(dados)); };
    actExportarResumo->OnUpdate = [&resumo, temLinhas](TAction& A) { A.SetEnabled(temLinhas(resumo)); };

    Ligar(btnAvancar, &TztButton::clicked, this, [this] { actAvancar->Execute(); });
    Ligar(btnConcluir, &TztButton::clicked, this, [this] {
        actConcluir->Update();
        actConcluir->Execute();
    });
    for (TAction* a : ActionList1.findChildren<TAction*>()) addAction(a);
}

void TfrmDlgFerramentaCalcSugestaoCompra::CriarMenus() {
    const auto menu = [this](TDBGrid* Grade, std::initializer_list<TAction*> Acoes) {
        auto* m = new QMenu(Grade);
        for (TAction* a : Acoes) {
            if (a)
                m->addAction(a);
            else
                m->addSeparator();
        }
        Grade->setContextMenuPolicy(Qt::CustomContextMenu);
        Ligar(Grade, &QWidget::customContextMenuRequested, this, [this, m, Grade](const QPoint& P) {
            FUltimaGrade = Grade;
            ActionList1.UpdateActions();
            m->popup(Grade->viewport()->mapToGlobal(P));
        });
        Ligar(Grade, &QAbstractItemView::doubleClicked, this, [this, Grade] {
            FUltimaGrade = Grade;
            actAbrirCadProdutos->Update();
            actAbrirCadProdutos->Execute();
        });
    };
    menu(dbgResultados, {actAbrirCadProdutos, actEstatisticasProduto, actAuditoria, nullptr, actMarcarTodosResultados,
                         actMarcarSelecionadosResultados, actDesmarcarTodosResultados,
                         actDesmarcarSelecionadosResultados, nullptr, actAdicionarFiltro, actLimparFiltros, nullptr,
                         actEscolherCampos, actExportarResultados});
    menu(dbgResumo, {actAbrirCadProdutos, actEstatisticasProduto, actAuditoria, nullptr, actCopiarParaTodosResumo,
                     actDesfazerSelecionadosResumo, actDesfazerTudoResumo, nullptr, actSelecionarTodosResumo, nullptr,
                     actExportarResumo});
    for (TDBGrid* g : {static_cast<TDBGrid*>(dbgSemelhantesResultados), static_cast<TDBGrid*>(dbgSemelhantesResumo)})
        menu(g, {actAbrirCadProdutos, actEstatisticasProduto, actAuditoria});
}

// ---- Painting.

void TfrmDlgFerramentaCalcSugestaoCompra::PintarResultado(int, TColumn& Coluna, TCellStyle& Estilo) {
    TClientDataSet& d = FModel->cdsDados;
    Estilo.Background = FundoDeProduto(ColunasResultados, Coluna.FieldName());
    // One shade for every product already in a purchase: the request's product code says nothing more.
    if (!d.FieldByName(QStringLiteral("CODIGO_PRODUTO")).IsNull()) Estilo.Background = QColor(255, 183, 74);
    const TField& venda = d.FieldByName(QStringLiteral("DULTIMAVENDA"));
    const int dias = venda.IsNull() ? 366 : int(DateOf(Date()).Value() - DateOf(venda.AsDateTime()).Value());
    if (dias > 365)
        Estilo.Foreground = Qt::red;
    else if (dias > 180)
        Estilo.Foreground = QColor(215, 107, 0);
}

// ---- Pages.

void TfrmDlgFerramentaCalcSugestaoCompra::btnPesquisarClick() {
    FStatus = MostrarStatus(Tx("Aguarde enquanto os dados são coletados..."));
    const auto fim = qScopeGuard([this] {
        FecharStatus(FStatus);
        FStatus = nullptr;
        pgcSugestaoCompras->setCurrentWidget(tbsResultados);
        dbgResultados->setFocus();
    });
    FModel->LimparParametros();
    FModel->LimparFiltros();
    FModel->SetIncluirEmProcessoCompra(chkIncluirSolicitacoes->isChecked());
    FModel->SetDiasPeriodo(DiaDe(fmePeriodo1->GetDataFinal()) - DiaDe(fmePeriodo1->GetDataInicial()) + 1);
    FModel->SetPeriodo(fmePeriodo1->GetPeriodo());
    QString filtro;
    fmeFiltrosProduto->MontarCriterios(filtro);
    FModel->SetFiltroProdutos(filtro);
    FModel->SetCalcSobreMediaMensal(chkCalcConsumoSobreMediaMensal->isChecked());
    FModel->Pesquisar();
}

void TfrmDlgFerramentaCalcSugestaoCompra::spdCalcDiasPeloPeriodoClick() {
    edtComprarParaDias->SetAsInteger(DiaDe(fmePeriodo1->GetDataFinal()) - DiaDe(fmePeriodo1->GetDataInicial()) + 1);
}

void TfrmDlgFerramentaCalcSugestaoCompra::btnRecalcularSugestaoClick() {
    FModel->SetCalcSobreMediaMensal(chkCalcConsumoSobreMediaMensal->isChecked());
    FModel->SetDiasCompra(int(edtComprarParaDias->AsInteger()));
}

void TfrmDlgFerramentaCalcSugestaoCompra::MarcarSelecionados(bool Marcar) {
    TClientDataSet& d = FModel->cdsDados;
    d.DisableControls();
    const auto fim = qScopeGuard([&d] { d.EnableControls(); });
    TBookmarkList& sel = dbgResultados->SelectedRows();
    for (int i = 0; i < sel.Count(); ++i) {
        d.GotoBookmark(sel[i]);
        d.Edit();
        d.FieldByName(QStringLiteral("SELECIONADO")).SetAsString(Marcar ? QStringLiteral("T") : QStringLiteral("F"));
        d.Post();
    }
    d.First();
}

void TfrmDlgFerramentaCalcSugestaoCompra::actAdicionarFiltroExecute() {
    const QString e = TfrmDlgAdicionarFiltroSugestaoCompra::Executar();
    if (!e.isEmpty()) FModel->AdicionarFiltro(e);
}

void TfrmDlgFerramentaCalcSugestaoCompra::actAvancarExecute() {
    TClientDataSet& d = FModel->cdsDados;
    if (Editando(d)) d.Post();
    try {
        FModel->ValidarSelecao();
    } catch (const uAppCore::EValidationError& e) {
        MessageBox(e.Message(), QStringLiteral("Aviso"), MB_OK | MB_ICONINFORMATION);
        return;
    }
    FModel->GerarResumo(rbQtdeSugerida->isChecked());
    pgcSugestaoCompras->setCurrentWidget(tbsResumoSolicitacoes);
    dbgResumo->setFocus();
}

void TfrmDlgFerramentaCalcSugestaoCompra::btnVoltarClick() {
    FModel->Reiniciar();
    pgcSugestaoCompras->setCurrentWidget(tbsFiltros);
}

void TfrmDlgFerramentaCalcSugestaoCompra::btnVoltar2Click() {
    FModel->LimparResumo();
    pgcSugestaoCompras->setCurrentWidget(tbsResultados);
}

void TfrmDlgFerramentaCalcSugestaoCompra::actConcluirExecute() {
    const QString titulo = Tx("Gerar solicitações de compras");
    if (MessageBox(Tx("Tem certeza que deseja geras as solicitações de compras das sugestões atuais?"), titulo,
                   MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    FStatus = MostrarStatus(Tx("Gerando as solicitações de compras..."));
    // The run's own box counts the rows and lets the buyer interrupt it.
    TfrmDlgStatus* andamento = nullptr;
    FModel->SetOnAndamento([this, &andamento](int Feitos, int Total) {
        if (!andamento)
            andamento = MostrarStatus(Tx("Processando..."), true, Total, [this](QObject*) {
                if (Confirmar(Tx("Tem certeza que deseja cancelar o processo?"), Tx("Gerar Solicitações de Ccompras")))
                    FModel->SolicitarCancelamento();
            });
        if (Feitos == 0) return;
        andamento->SetMensagem(Format(Tx("Processando registros... %d de %d"), {Feitos, Total}));
        andamento->SetPosicao(Feitos);
        // The box repaints and its button answers only while the loop lets the window system run.
        if (Feitos % 5 == 0) QCoreApplication::processEvents();
    });
    const auto fim = qScopeGuard([this, &andamento] {
        FModel->SetOnAndamento({});
        FecharStatus(andamento);
        FecharStatus(FStatus);
        FStatus = nullptr;
    });
    try {
        FModel->GerarSolicitacoes();
    } catch (const uAppCore::EValidationError& e) {
        MessageBox(e.Message(), Tx("Validação de dados"), MB_OK | MB_ICONINFORMATION);
        return;
    }
    pgcSugestaoCompras->setCurrentWidget(tbsFiltros);
    MessageBox(Tx("Solicitações de compras geradas com sucesso!"), titulo, MB_OK | MB_ICONINFORMATION);
}

void TfrmDlgFerramentaCalcSugestaoCompra::FiltrarResumo() {
    TClientDataSet& r = FModel->cdsResumo;
    r.SetFiltered(false);
    const QString texto = edtFiltroResumo->text().toUpper().trimmed();
    if (texto.isEmpty()) {
        r.OnFilterRecord = nullptr;
        return;
    }
    const int escolha = cboCampoFiltroResumo->currentIndex();
    r.OnFilterRecord = [texto, escolha](TDataSet& D, bool& Aceita) {
        const auto igual = [&](const char* C) {
            return D.FieldByName(QString::fromLatin1(C)).AsString().trimmed().toUpper() == texto;
        };
        const auto comeca = [&](const char* C) {
            return D.FieldByName(QString::fromLatin1(C)).AsString().trimmed().toUpper().startsWith(texto);
        };
        switch (escolha) {
            case 1: Aceita = igual("ACODPRODUTO"); break;
            case 2: Aceita = igual("ADESCRICAO"); break;
            case 3: Aceita = igual("ACODBARRAS"); break;
            case 4: Aceita = igual("AREFERENCIA"); break;
            case 5: Aceita = comeca("DESCR_CLASSE"); break;
            case 6: Aceita = comeca("DESCR_SUBCLASSE"); break;
            case 7: Aceita = comeca("DESCR_MARCA"); break;
            default:
                Aceita = comeca("DESCR_MARCA") || comeca("DESCR_SUBCLASSE") || comeca("DESCR_CLASSE") ||
                         igual("ACODBARRAS") || igual("ACODPRODUTO") || igual("AREFERENCIA") || comeca("ADESCRICAO");
        }
    };
    r.SetFiltered(true);
}

void TfrmDlgFerramentaCalcSugestaoCompra::OrdenarGrade(TDBGrid& Grade, TColumn& Coluna) {
    auto* dados = qobject_cast<TClientDataSet*>(Grade.DataSet());
    if (dados && dados->Active()) TfrmCustomConAvan::OrdenarPorColuna(Coluna, Grade, *dados);
}

void TfrmDlgFerramentaCalcSugestaoCompra::Exportar(TDBGrid& Grade) {
    TDataSet* dados = Grade.DataSet();
    if (!dados || !dados->Active() || dados->IsEmpty()) {
        MostrarAviso(Tx("Aviso: Não há registro para exportar."));
        return;
    }
    mxDBGridExport1.SetDBGrid(&Grade);
    mxDBGridExport1.FileName.clear();
    mxDBGridExport1.Execute();
}

TDBGrid* TfrmDlgFerramentaCalcSugestaoCompra::GradeFocada() const {
    for (TDBGrid* c : {static_cast<TDBGrid*>(dbgResultados), static_cast<TDBGrid*>(dbgResumo),
                       static_cast<TDBGrid*>(dbgSemelhantesResultados), static_cast<TDBGrid*>(dbgSemelhantesResumo)})
        if (c->hasFocus()) return c;
    // A popup menu or a double click took the focus: the grid it came from.
    return FUltimaGrade;
}

QString TfrmDlgFerramentaCalcSugestaoCompra::ProdutoFocado() const {
    TDBGrid* g = GradeFocada();
    if (!g || !g->DataSet() || !g->DataSet()->Active() || g->DataSet()->IsEmpty()) return {};
    const bool semelhante = g == dbgSemelhantesResultados || g == dbgSemelhantesResumo;
    return g->DataSet()->FieldByName(semelhante ? QStringLiteral("FILHO") : QStringLiteral("ACODPRODUTO")).AsString();
}

void TfrmDlgFerramentaCalcSugestaoCompra::ModelProgresso(const QString& Texto) {
    if (FStatus) FStatus->SetMensagem(Texto);
}

void TfrmDlgFerramentaCalcSugestaoCompra::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_RETURN && Shift == 0 && dbgResultados->hasFocus() && !Editando(FModel->cdsDados)) {
        Key = 0;
        actAvancar->Execute();
        return;
    }
    if (Key == VK_RETURN && Shift == 0 && edtComprarParaDias->hasFocus()) {
        Key = 0;
        btnRecalcularSugestaoClick();
        return;
    }
    TClientDataSet& resumo = FModel->cdsResumo;
    if (Key == 'Z' && Shift == ssCtrl && dbgResumo->hasFocus() && resumo.Active() && !resumo.IsEmpty()) {
        Key = 0;
        if (Editando(resumo)) resumo.Cancel();
        resumo.RevertRecord();
        return;
    }
    TfrmCustomMDI::FormKeyDown(Key, Shift);
}

void TfrmDlgFerramentaCalcSugestaoCompra::FormCloseQuery(bool& CanClose) {
    TClientDataSet& d = FModel->cdsDados;
    if (!Editando(d)) return;
    switch (MessageBox(Tx("Há dados ainda não gravados. Quer gravá-los agora?"), QStringLiteral("Fechar"),
                       MB_YESNOCANCEL | MB_ICONWARNING)) {
        case IDYES: d.Post(); break;
        case IDNO: d.Cancel(); break;
        default: CanClose = false;
    }
}
