#include "fmDlgDemonstrativoCustosExportavel.h"

#include <DBGrids.h>
#include <Forms.h>
#include <Guard.h>
#include <Math.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConnection.h>
#include <fmDlgStatus.h>
#include <uDemonstrativosEstoque.h>
#include <ztButton.h>

#include <QLabel>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace fmDlgDemonstrativoCustosExportavel_impl {

const char* const MascaraValorExportavel = "###,###,##0.00";

struct TColunaExportavel {
    const char* Campo;
    const char* Titulo;
    int Largura;
};

// The grid's columns: each group shows its quantity, the cost price and its value.
const TColunaExportavel ColunasExportavel[] = {
    {"ACODPRODUTO", "Codigo", 90},          {"AREFERENCIA", "Referência", 90},
    {"ACODBARRAS", "Cód. Barras", 100},     {"ADESCRICAO", "Descrição", 240},
    {"MARCA", "Marca", 100},                {"AUNIDADE", "UND", 40},
    {"A_QUANT", "Qtde Anterior (A)", 80},   {"NPRECOCUSTO", "Preço de Custo", 80},
    {"A_VALOR", "Vr. Total", 90},           {"B_QUANT", "Qtde. Entrada (B)", 80},
    {"NPRECOCUSTO", "Preço de Custo", 80},  {"B_VALOR", "Vr. Total", 90},
    {"C_QUANT", "Qtde. Saída (C)", 80},     {"NPRECOCUSTO", "Preço de Custo", 80},
    {"C_VALOR", "Vr. Total", 90},           {"T_QUANT", "Qtde. Total", 80},
    {"NPRECOCUSTO", "Preço de Custo", 80},  {"T_VALOR", "Vr. Total", 90},
    {"FABRICANTE_ID", "Cod. Fabricante", 70}, {"AFANTASIA", "Nome Fabricante", 150},
    {"ACLASSE", "Cód. Classe", 60},         {"DESC_CLASSE", "Descrição Classe", 150},
};

// The four groups: their title, the first of their three columns, the
// footer's caption over the cost price and the value summed under the value.
struct TGrupoExportavel {
    const char* Titulo;
    int Primeira;
    const char* Rodape;
    const char* Valor;
};
const TGrupoExportavel GruposExportavel[] = {{"Estoque Anterior (A)", 6, "Est. Ant R$", "A_VALOR"},
                                   {"Entrada (B)", 9, "Entradas R$", "B_VALOR"},
                                   {"Saída (C)", 12, "Saidas (R$)", "C_VALOR"},
                                   {"Estoque Atual (A+B-C)", 15, "Geral R$", "T_VALOR"}};

}  // namespace fmDlgDemonstrativoCustosExportavel_impl

using namespace fmDlgDemonstrativoCustosExportavel_impl;

TfrmDlgDemonstrativoCustosExportavel::TfrmDlgDemonstrativoCustosExportavel(QWidget* Owner)
    : TfrmDlgOkCancelHelpApp(Owner), qryDados(this), dspDados(qryDados, this), cdsDados(this), dsDados(this),
      mxDCDBGridExport1(this, QStringLiteral("mxDCDBGridExport1")) {
    if (Connection) {
        qryDados.SetDatabase(&Connection->Database1);
        qryDados.SetTransaction(&Connection->IBTransaction1);
    }
    cdsDados.SetProvider(&dspDados);
    cdsDados.AfterOpen = [this](TDataSet&) { cdsDadosAfterOpen(); };
    dsDados.SetDataSet(&cdsDados);
    CriarComponentes();
}

TfrmDlgDemonstrativoCustosExportavel::~TfrmDlgDemonstrativoCustosExportavel() = default;

void TfrmDlgDemonstrativoCustosExportavel::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgDemonstrativoCustosExportavel"));
    SetCaption(QStringLiteral("Demonstrativo do Estoque - Custo"));
    SetClientSize(980, 560);
    btnOk->SetCaption(QStringLiteral("Exportar"));
    btnOk->SetModalResult(mrNone);
    btnAjuda->hide();
    Ligar(btnOk, &QPushButton::clicked, this, &TfrmDlgDemonstrativoCustosExportavel::btnOkClick);

    dbgDados = new TDBGrid(Corpo(), QStringLiteral("dbgDados"));
    dbgDados->SetDataSource(&dsDados);
    dbgDados->SetReadOnly(true);
    dbgDados->SetTitleLines(2);
    for (const TColunaExportavel& c : ColunasExportavel)
        dbgDados->Columns().Add(QLatin1String(c.Campo), QString::fromUtf8(c.Titulo)).SetWidth(c.Largura);

    // Each group's three columns under its band; under it the footer's
    // caption beside the sum of its value over the statement.
    TColumns& colunas = dbgDados->Columns();
    colunas[0].SetRodapeTexto(QStringLiteral("TOTAL"));
    for (const TGrupoExportavel& g : GruposExportavel) {
        for (int i = g.Primeira; i < g.Primeira + 3; ++i) colunas[i].SetFaixa(QString::fromUtf8(g.Titulo));
        colunas[g.Primeira + 1].SetRodapeTexto(QLatin1String(g.Rodape));
        colunas[g.Primeira + 2].SetRodapeSoma();
    }
    auto* layout = new QVBoxLayout(Corpo());
    layout->setContentsMargins(8, 8, 8, 4);
    layout->setSpacing(0);
    layout->addWidget(dbgDados, 1);

    mxDCDBGridExport1.SetDBGrid(dbgDados);
    mxDCDBGridExport1.ExportType = xtExcel;
    mxDCDBGridExport1.DateFormat = QStringLiteral("d/M/yyyy");
    mxDCDBGridExport1.OnBeginExport = [this] { cdsDados.DisableControls(); };
    mxDCDBGridExport1.OnEndExport = [this] { cdsDados.EnableControls(); };
}

void TfrmDlgDemonstrativoCustosExportavel::Carregar(TDateTime DataIni, TDateTime DataFin, const QVariant& Parametros) {
    TfrmDlgStatus* status = MostrarStatus(QString::fromUtf8("Aguarde enquanto os dados são coletados para gerar o relatório..."));
    const auto fim = qScopeGuard([status] { FecharStatus(status); });
    const uRelVendas::TConsulta c = uDemonstrativosEstoque::DemonstrativoCustosExportavel(
        DataIni, DataFin, uDemonstrativosEstoque::TFiltrosDemonstrativo::DeParametros(Parametros));
    cdsDados.Close();
    qryDados.Close();
    qryDados.SQL().SetText(c.SQL);
    for (auto it = c.Parametros.cbegin(); it != c.Parametros.cend(); ++it) qryDados.ParamByName(it.key()).SetValue(*it);
    cdsDados.Open();
}

void TfrmDlgDemonstrativoCustosExportavel::cdsDadosAfterOpen() {
    for (const char* campo : {"A_VALOR", "B_VALOR", "C_VALOR", "T_VALOR", "NPRECOCUSTO"})
        if (TField* f = cdsDados.FindField(QLatin1String(campo))) f->SetDisplayFormat(QLatin1String(MascaraValorExportavel));
    // The footer sums the values in the mask just given.
    dbgDados->RecalcularRodape();
}

void TfrmDlgDemonstrativoCustosExportavel::btnOkClick() { mxDCDBGridExport1.Execute(); }

void TfrmDlgDemonstrativoCustosExportavel::Executar(IPeriodoPtr Periodo, const QVariant& Parametros) {
    TFormPtr<TfrmDlgDemonstrativoCustosExportavel> f(TForm::Create<TfrmDlgDemonstrativoCustosExportavel>());
    f->Carregar(VarToDateTime(Periodo->GetDataInicial()), VarToDateTime(Periodo->GetDataFinal()), Parametros);
    if (f->cdsDados.IsEmpty()) throw Exception(QStringLiteral("Não há registro para serem exibidos!"));
    f->ShowModal();
}
