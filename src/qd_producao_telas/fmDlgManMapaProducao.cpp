#include "fmDlgManMapaProducao.h"

#include "uTransacaoProducao.h"

#include <Chart.h>
#include <CustomEdit.h>
#include <DateUtils.h>
#include <Guard.h>
#include <Math.h>
#include <SysUtils.h>
#include <dmConfigEmpresa.h>
#include <dmImageLists.h>
#include <fmDlgPesquisaProduto.h>
#include <uAppCoreExcecoes.h>
#include <ztDialogs.h>

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace fmDlgManMapaProducao_impl {

QString Numero(const std::optional<double>& Valor, int Casas) {
    return Valor ? FormatFloat(Casas ? QStringLiteral("#,##0.00") : QStringLiteral("#,##0.###"), *Valor) : QString();
}

const char* const TextoMMS[] = {
    "MMS ou média móvel simples é um ", "tipo de média que permite analisar ", "previsões de curto prazo, sem ",
    "tendência nem sazonalidade.", "", "A média móvel é utilizada para se ", "entender para qual caminho os dados ",
    "parecem apontar: Se vai seguir uma ", "tendência de alta, se vai cair ou se ", "permanecerá estacionário.", "",
    "A estimativa do futuro é dada pela ", "média dos últimos n períodos;", "Ex.: MMS(2) é a MMS de 2 (dois) ",
    "meses"};

}  // namespace fmDlgManMapaProducao_impl

using namespace fmDlgManMapaProducao_impl;

TfrmDlgManMapaProducao::TfrmDlgManMapaProducao(QWidget* Owner) : TfrmCustomMDI(Owner), Hoje(ToQDate(Date())) {
    setObjectName(QStringLiteral("frmDlgManMapaProducao"));
    SetCaption(QStringLiteral("Mapa de Produção"));
    SetClientSize(1000, 640);
    SetKeyPreview(true);
    auto* corpo = new QVBoxLayout(this);
    auto* titulo = new QLabel(QStringLiteral("Lançamento do Mapa de Produção Mensal"), this);
    titulo->setObjectName(QStringLiteral("pnlTitulo"));
    titulo->setAlignment(Qt::AlignCenter);
    titulo->setStyleSheet(QStringLiteral("background: black; color: white; font-weight: bold; padding: 6px;"));
    corpo->addWidget(titulo);

    auto* produto = new QHBoxLayout;
    edtCodProduto = new TztEdit(this, QStringLiteral("edtCodProduto"));
    edtCodProduto->setFixedWidth(110);
    edtCodProduto->SetMaxLength(14);
    if (Config && Config->GetQtdeDigCodProduto() > 0) {
        edtCodProduto->SetEditStyle(esInteger);
        edtCodProduto->SetDecimalPlaces(Config->GetQtdeDigCodProduto());
    }
    btnFindProduto = new QPushButton(this);
    btnFindProduto->setObjectName(QStringLiteral("btnFindProduto"));
    QPixmap lupa;
    CarregarImagemDaBarra(24, lupa);
    btnFindProduto->setIcon(QIcon(lupa));
    btnFindProduto->setToolTip(QStringLiteral("Pesquisar produto (F3)"));
    edtDescricao = CaixaLeitura(this, "edtDescricao");
    edtQtdProduzir = new TztEdit(this, QStringLiteral("edtQtdProduzir"));
    edtQtdProduzir->SetEditStyle(esInteger);
    edtQtdProduzir->setFixedWidth(90);
    edtQtdProduzir->SetAsInteger(0);
    btnLancar = new QPushButton(QStringLiteral("Lançar"), this);
    btnLancar->setObjectName(QStringLiteral("btnLancar"));
    produto->addWidget(new QLabel(QStringLiteral("Produto:"), this));
    produto->addWidget(edtCodProduto);
    produto->addWidget(btnFindProduto);
    produto->addWidget(edtDescricao, 1);
    produto->addWidget(new QLabel(QStringLiteral("Produção para o mês atual:"), this));
    produto->addWidget(edtQtdProduzir);
    produto->addWidget(btnLancar);
    corpo->addLayout(produto);

    auto* periodo = new QHBoxLayout;
    cboPeriodos = new QComboBox(this);
    cboPeriodos->setObjectName(QStringLiteral("cboPeriodos"));
    cboPeriodos->addItems(TMapaProducao::Periodos());
    btnAnalise = new QPushButton(QStringLiteral("Análise"), this);
    btnAnalise->setObjectName(QStringLiteral("btnAnalise"));
    periodo->addWidget(new QLabel(QStringLiteral("Período:"), this));
    periodo->addWidget(cboPeriodos);
    periodo->addWidget(btnAnalise);
    periodo->addStretch(1);
    corpo->addLayout(periodo);

    pgcMapa = new QTabWidget(this);
    auto* mapa = new QWidget(pgcMapa);
    auto* colunas = new QHBoxLayout(mapa);
    auto* grades = new QHBoxLayout;
    grades->setSpacing(0);
    dbgMapaProducao = new QTableWidget(mapa);
    dbgMapaProducao->setObjectName(QStringLiteral("dbgMapaProducao"));
    PrepararGrade(*dbgMapaProducao,
                  {{QStringLiteral("Ano"), 50}, {QStringLiteral("Mês"), 40}, {QStringLiteral("Qtd Produzir"), 85}});
    dbgMMS = new QTableWidget(mapa);
    dbgMMS->setObjectName(QStringLiteral("dbgMMS"));
    PrepararGrade(*dbgMMS, {{QStringLiteral("Qtd Vendida"), 85},
                            {QStringLiteral("MMS(2)"), 65},
                            {QStringLiteral("MMS(3)"), 65},
                            {QStringLiteral("MMS(6)"), 65}});
    dbgMapaProducao->setFixedWidth(200);
    dbgMMS->setFixedWidth(305);
    grades->addWidget(dbgMapaProducao);
    grades->addWidget(dbgMMS);
    colunas->addLayout(grades);
    auto* direita = new QVBoxLayout;
    chtMMS = new TChart(mapa, QStringLiteral("chtMMS"));
    chtMMS->setMinimumHeight(300);
    direita->addWidget(chtMMS, 1);
    auto* baixo = new QHBoxLayout;
    auto* escolha = new QGroupBox(QStringLiteral("MMS para o Gráfico: "), mapa);
    escolha->setObjectName(QStringLiteral("rgDefinirMMS"));
    auto* escolhas = new QGridLayout(escolha);
    rgDefinirMMS = new QButtonGroup(this);
    int id = 0;
    for (const char* s : {"MMS(2)", "MMS(3)", "MMS(6)", "Todos"}) {
        auto* r = new QRadioButton(QString::fromLatin1(s), escolha);
        escolhas->addWidget(r, id / 2, id % 2);
        rgDefinirMMS->addButton(r, id++);
    }
    rgDefinirMMS->button(0)->setChecked(true);
    btnCalcMMS = new QPushButton(QStringLiteral("Calcular MMS"), mapa);
    btnCalcMMS->setObjectName(QStringLiteral("btnCalcMMS"));
    auto* memo = new QPlainTextEdit(mapa);
    memo->setObjectName(QStringLiteral("mmoMMS"));
    memo->setReadOnly(true);
    QStringList linhas;
    for (const char* l : TextoMMS) linhas << QString::fromUtf8(l);
    memo->setPlainText(linhas.join(u'\n'));
    memo->setFixedHeight(120);
    memo->setMinimumWidth(250);
    baixo->addWidget(escolha);
    baixo->addWidget(btnCalcMMS);
    baixo->addWidget(memo, 1);
    direita->addLayout(baixo);
    colunas->addLayout(direita, 1);
    pgcMapa->addTab(mapa, QStringLiteral("Mapa de Produção"));
    pgcMapa->addTab(new QWidget(pgcMapa), QStringLiteral("Acompanhamento"));
    corpo->addWidget(pgcMapa, 1);

    FGrafico.Title = QStringLiteral("Quantidade Vendida X Meses");
    FGrafico.BottomAxis.Title = QStringLiteral("Meses");
    FGrafico.BottomAxis.LabelsAngle = -90;  // "12/2026" under each of 24 months
    FGrafico.LeftAxis.Title = QStringLiteral("Quantidade Vendida");
    FGrafico.LegendAlignment = Qt::AlignTop;
    FGrafico.AddSeries(skLine, QStringLiteral("Vendas"), QColor(Qt::red));
    FGrafico.AddSeries(skLine, QStringLiteral("MMS(2)"), QColor(Qt::green));
    // The colour value 4227327 of a Delphi TColor: $00408080 is blue-green-red.
    FGrafico.AddSeries(skLine, QStringLiteral("MMS(3)"), QColor(0xFF, 0x80, 0x40));
    FGrafico.AddSeries(skLine, QStringLiteral("MMS(6)"), QColor(Qt::blue));
    LimparGrafico();

    Ligar(edtCodProduto, &TztCustomEdit::Exit, this, &TfrmDlgManMapaProducao::edtCodProdutoExit);
    Ligar(btnFindProduto, &QPushButton::clicked, this, &TfrmDlgManMapaProducao::btnFindProdutoClick);
    Ligar(btnLancar, &QPushButton::clicked, this, &TfrmDlgManMapaProducao::btnLancarClick);
    Ligar(btnAnalise, &QPushButton::clicked, this, &TfrmDlgManMapaProducao::btnAnaliseClick);
    Ligar(btnCalcMMS, &QPushButton::clicked, this, &TfrmDlgManMapaProducao::btnCalcMMSClick);
    Ligar(rgDefinirMMS, &QButtonGroup::idClicked, this, [this](int) { AplicarSeries(); });
}

QString TfrmDlgManMapaProducao::CodigoProduto() const {
    const QString texto = edtCodProduto->Text().trimmed();
    const int digitos = Config ? Config->GetQtdeDigCodProduto() : 0;
    if (digitos <= 0 || texto.isEmpty()) return texto;
    return QStringLiteral("%1").arg(StrToInt64Def(texto, 0), digitos, 10, QLatin1Char('0'));
}

namespace fmDlgManMapaProducao_impl {
// A code whose numeric value is 0 (empty, "0", "000") names no product.
bool CodigoVazio(const QString& Codigo) { return StrToInt64Def(Codigo, 0) == 0 && QString(Codigo).remove(u'0').isEmpty(); }
}  // namespace fmDlgManMapaProducao_impl

void TfrmDlgManMapaProducao::edtCodProdutoExit() {
    if (CodigoVazio(CodigoProduto())) {
        edtDescricao->SetText(QString());
        return;
    }
    edtDescricao->SetText(QString());
    try {
        edtDescricao->SetText(TMapaProducao::ProdutoAcabado(CodigoProduto()));
    } catch (...) {
        edtCodProduto->setFocus();
        throw;
    }
    btnAnaliseClick();
}

void TfrmDlgManMapaProducao::btnAnaliseClick() {
    Meses.clear();
    if (CodigoVazio(CodigoProduto())) {
        MostrarMeses();
        LimparGrafico();
        return;
    }
    Meses = TMapaProducao::Consultar(CodigoProduto(), cboPeriodos->currentIndex(), Hoje);
    MostrarMeses();
}

void TfrmDlgManMapaProducao::MostrarMeses() {
    dbgMapaProducao->setRowCount(int(Meses.size()));
    dbgMMS->setRowCount(int(Meses.size()));
    for (int i = 0; i < Meses.size(); ++i) {
        const TMesMapaProducao& m = Meses[i];
        Celula(*dbgMapaProducao, i, 0, QString::number(m.Ano), true);
        Celula(*dbgMapaProducao, i, 1, QString::number(m.Mes), true);
        Celula(*dbgMapaProducao, i, 2, Numero(m.QtdeProduzir, 0), true);
        Celula(*dbgMMS, i, 0, Numero(m.Qtd, 0), true);
        Celula(*dbgMMS, i, 1, Numero(m.MMS2, 2), true);
        Celula(*dbgMMS, i, 2, Numero(m.MMS3, 2), true);
        Celula(*dbgMMS, i, 3, Numero(m.MMS6, 2), true);
    }
    if (!Meses.isEmpty()) {
        dbgMapaProducao->setCurrentCell(0, 0);
        dbgMMS->setCurrentCell(0, 0);
    }
}

void TfrmDlgManMapaProducao::LimparGrafico() {
    FGrafico.ClearValues();
    AplicarSeries();
}

void TfrmDlgManMapaProducao::btnCalcMMSClick() {
    TMapaProducao::CalcularMedias(Meses);
    MostrarMeses();
    FGrafico.ClearValues();
    // Newest month first, so it stands at the left; an average is drawn
    // only where its window is full.
    std::optional<double> TMesMapaProducao::* const medias[] = {&TMesMapaProducao::MMS2, &TMesMapaProducao::MMS3,
                                                                 &TMesMapaProducao::MMS6};
    for (const TMesMapaProducao& m : Meses) {
        FGrafico.Series[0].Add(TMapaProducao::VendaInteira(m), m.Rotulo());
        for (int s = 0; s < 3; ++s)
            if (const auto& v = m.*medias[s]) FGrafico.Series[size_t(s) + 1].Add(*v, m.Rotulo());
    }
    // A line of one point draws nothing: its point is marked instead.
    for (TChartSeries& serie : FGrafico.Series) serie.PointsVisible = serie.Points.size() == 1;
    AplicarSeries();
}

void TfrmDlgManMapaProducao::AplicarSeries() {
    TChartDescription d = FGrafico;
    const int escolha = rgDefinirMMS->checkedId();
    d.Series.clear();
    d.Series.push_back(FGrafico.Series[0]);
    for (int s = 0; s < 3; ++s)
        if (escolha == 3 || escolha == s) d.Series.push_back(FGrafico.Series[size_t(s) + 1]);
    chtMMS->SetDescription(d);
    chtMMS->Refresh();
}

void TfrmDlgManMapaProducao::btnLancarClick() {
    if (edtQtdProduzir->AsFloat() < 0) {
        edtQtdProduzir->setFocus();
        throw uAppCore::EValidationError(QStringLiteral("Quantidade inválida"));
    }
    if (!Confirmar(QStringLiteral("Confirma a produção para este mês?"), QStringLiteral("Confirmação de Lançamento")))
        return;
    if (CodigoVazio(CodigoProduto())) return;
    const double qtde = edtQtdProduzir->AsFloat();
    ExecutarNaTransacao([&](TDBContext Ctx) {
        TMapaProducao::LancarProducaoMes(Ctx, Hoje.year(), Hoje.month(), qtde, CodigoProduto());
    });
    edtQtdProduzir->SetAsInteger(0);
    MostrarInformacao(QStringLiteral("Lançamento efetuado com sucesso."));
    btnAnaliseClick();
}

void TfrmDlgManMapaProducao::btnFindProdutoClick() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaProduto::Pesquisar(dados, 7) || !dados) return;
    edtCodProduto->SetText(dados->GetString(QStringLiteral("codigo")));
    edtDescricao->SetText(dados->GetString(QStringLiteral("descricao")));
    edtCodProduto->setFocus();
}

void TfrmDlgManMapaProducao::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_F3 && Shift == 0 && focusWidget() == edtCodProduto) {
        Key = 0;
        btnFindProdutoClick();
        return;
    }
    TfrmCustomMDI::FormKeyDown(Key, Shift);
}
