#include "fmDlgFerramentaCalcEstoqueMin.h"

#include "dmFerramentaCalcEstoqueMinModel.h"
#include "uCompras.h"
#include "uTelasSugestaoCompra.h"

#include <uTituloPrograma.h>
#include <CustomEdit.h>
#include <DBClient.h>
#include <DBGrids.h>
#include <Guard.h>
#include <MessageHook.h>
#include <dmImageLists.h>
#include <fmCustomConAvan.h>
#include <fmDlgMarcarCampos.h>
#include <fmDlgStatus.h>
#include <frCustomFiltrosProduto.h>
#include <frPeriodo.h>
#include <ztButton.h>
#include <ztDBCtrls.h>
#include <ztDialogs.h>

#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QScopeGuard>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace fmDlgFerramentaCalcEstoqueMin_impl {

using namespace uTelasSugestaoCompra;
using uCompras::Tx;

const char* const ArquivoColunasEstoqueMin = "DlgFerramentaCalcEstoqueMin.col";

const TColunaTela ColunasEstoqueMin[] = {
    {"ACODBARRAS", "Cód Barras", 100, Cinza, nullptr},
    {"AREFERENCIA", "Referência", 110, Cinza, nullptr},
    {"ADESCRICAO", "Descrição", 240, Cinza, nullptr},
    {"AUNIDADE", "Un.", 36, Cinza, "Unidade de Medida"},
    {"QTDE", "Total Saídas", 76, VerdeDinheiro,
     "O Total de saídas contempla as vendas, transferências de saída e as reservas dos DAV's, PV's e DAT's"},
    {"nQtdeMedia", "Cons Médio (Diário)", 124, Cinza, "Consumo Médio"},
    {"nQtdeSugerida", "Quantidade Sugerida", 124, Amarelo,
     "Quantidade Sugerida = Consumo médio diário x Quantidade de Dias"},
    {"NESTOQUEMIN", "Mín.", 56, {}, "Estoque Mínimo"},
    {"NESTOQUEMAX", "Máx.", 56, Cinza, "Estoque Máximo"},
    {"NPONTORESSUP", "Pt. Ressup", 66, Cinza, "Ponto de Resssuprimento"},
    {"NESTOQATUAL", "Atual", 56, Cinza, nullptr},
    {"NESTOQATUAL_DISP_VENDAS", "Disp. Venda", 70, Cinza, nullptr},
};

}  // namespace fmDlgFerramentaCalcEstoqueMin_impl

using namespace fmDlgFerramentaCalcEstoqueMin_impl;

TfrmDlgFerramentaCalcEstoqueMin::TfrmDlgFerramentaCalcEstoqueMin(QWidget* Owner) : TfrmCustomMDI(Owner) {
    setObjectName(QStringLiteral("frmDlgFerramentaCalcEstoqueMin"));
    SetCaption(TituloPrograma(QString::fromUtf8("Sistema de Automação Comercial")));
    SetClientSize(1100, 680);
    SetBorderStyle(bsSizeable);
    FModel = new TFerramentaCalcEstoqueMinModel(this);
    FModel->PrepararSemelhantesResultados();
    FModel->PrepararMediaVendasResultados();
    FModel->SeguirLinhas();
    DSDados.SetDataSet(&FModel->cdsDados);
    DSSemelhantes.SetDataSet(&FModel->cdsSemelhantesResultados);
    DSMediaVendas.SetDataSet(&FModel->cdsMediaVendasResultados);
    CriarComponentes();
    CriarAcoes();
    CarregarColunas(*dbgResultados, ArquivoColunasEstoqueMin);
    PageControl1->setCurrentWidget(tbsFiltros);
}

TfrmDlgFerramentaCalcEstoqueMin::~TfrmDlgFerramentaCalcEstoqueMin() {
    Guard([this] { dbgResultados->SaveColumnsToFile(QString::fromLatin1(ArquivoColunasEstoqueMin)); });
    for (TDataSource* d : {&DSDados, &DSSemelhantes, &DSMediaVendas}) d->SetDataSet(nullptr);
}

TfrmDlgFerramentaCalcEstoqueMin* TfrmDlgFerramentaCalcEstoqueMin::Abrir() {
    auto* f = TForm::Create<TfrmDlgFerramentaCalcEstoqueMin>();
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->Show();
    return f;
}

void TfrmDlgFerramentaCalcEstoqueMin::CriarComponentes() {
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 4);
    raiz->addWidget(NovaFaixaTitulo(this, "  Ferramenta de Cálculo do Estoque Mínimo"));

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->tabBar()->setEnabled(false);
    tbsFiltros = new QWidget;
    tbsFiltros->setObjectName(QStringLiteral("tbsFiltros"));
    auto* lf = new QVBoxLayout(tbsFiltros);
    fmePeriodo1 = new TfmePeriodo(tbsFiltros);
    fmePeriodo1->setObjectName(QStringLiteral("fmePeriodo1"));
    lf->addWidget(fmePeriodo1, 0, Qt::AlignLeft);
    fmeFiltrosProduto = new TfmeCustomFiltrosProduto(tbsFiltros);
    fmeFiltrosProduto->setObjectName(QStringLiteral("fmeFiltrosProduto"));
    lf->addWidget(fmeFiltrosProduto, 1);
    auto* dias = new QHBoxLayout;
    NovosDias(tbsFiltros, *dias, "Calc. estoque mín. para", 8, edtComprarParaDias, spdCalcDiasPeloPeriodo);
    auto* aviso = new QLabel(
        Tx("ATENCÃO! A quantidade máxima de registros retornados pela pesquisa é de 15 mil registros"), tbsFiltros);
    aviso->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    dias->addWidget(aviso);
    dias->addStretch();
    btnPesquisar = NovoBotao(tbsFiltros, "btnPesquisar", "&Pesquisar");
    btnPesquisar->SetDefault(true);
    dias->addWidget(btnPesquisar);
    lf->addLayout(dias);

    tbsResultados = new QWidget;
    tbsResultados->setObjectName(QStringLiteral("tbsResultados"));
    auto* lr = new QVBoxLayout(tbsResultados);
    auto* divisor = new QSplitter(Qt::Vertical, tbsResultados);
    dbgResultados = NovaGrade(divisor, "dbgResultados", DSDados, "Dê um duplo-clique no produto para acessar o cadastro");
    dbgResultados->SetOptions(dbgResultados->Options() | dgMultiSelect);
    DefinirColunasTela(*dbgResultados, ColunasEstoqueMin);
    DefinirColunasTela(*dbgResultados, ColunasProdutoComuns);
    dbgResultados->OnGetCellStyle = [this](int, TColumn& C, TCellStyle& S) {
        S.Background = FundoDeProduto(ColunasEstoqueMin, C.FieldName());
        // A row changed since the last load or save.
        S.Bold = FModel->cdsDados.UpdateStatus() != usUnmodified;
    };
    dbgResultados->OnTitleClick = [this](TColumn& C) {
        if (FModel->cdsDados.Active()) TfrmCustomConAvan::OrdenarPorColuna(C, *dbgResultados, FModel->cdsDados);
    };
    const TPaineis paineis = NovosPaineis(*divisor, "dbgSemelhantesResultados", DSSemelhantes,
                                          "dbgMediaVendasResultados", DSMediaVendas);
    dbgSemelhantesResultados = paineis.Semelhantes;
    dbgMediaVendasResultados = paineis.MediaVendas;
    AgruparColunasProduto(dbgResultados->Columns());
    lr->addWidget(divisor, 1);
    auto* rodape = new QHBoxLayout;
    btnAceitar = NovoBotao(tbsResultados, "btnAceitar", "Aceitar as Quantidades Sugeridas");
    rodape->addWidget(btnAceitar);
    rodape->addStretch();
    btnVoltar = NovoBotao(tbsResultados, "btnVoltar", "&Voltar");
    btnSalvar = NovoBotao(tbsResultados, "btnSalvar", "&Salvar");
    rodape->addWidget(btnVoltar);
    rodape->addWidget(btnSalvar);
    lr->addLayout(rodape);

    PageControl1->addTab(tbsFiltros, QStringLiteral("Filtros"));
    PageControl1->addTab(tbsResultados, QStringLiteral("Resultados"));
    raiz->addWidget(PageControl1, 1);
    auto* fim = new QHBoxLayout;
    fim->setContentsMargins(8, 0, 8, 0);
    fim->addStretch();
    btnCancela = NovoBotao(this, "btnCancela", "Cancela");
    fim->addWidget(btnCancela);
    raiz->addLayout(fim);

    Ligar(btnPesquisar, &TztButton::clicked, this, [this] { btnPesquisarClick(); });
    Ligar(spdCalcDiasPeloPeriodo, &QToolButton::clicked, this, [this] { spdCalcDiasPeloPeriodoClick(); });
    Ligar(btnVoltar, &TztButton::clicked, this, [this] { btnVoltarClick(); });
    Ligar(btnCancela, &TztButton::clicked, this, [this] { Close(); });

    mxDBGridExport1.setObjectName(QStringLiteral("mxDBGridExport1"));
    mxDBGridExport1.ExportType = xtExcel;
    mxDBGridExport1.Options = xoClipboardMessage | xoHeaderLine | xoRowNumbers | xoShowExportDate | xoShowHeader |
                              xoShowProgress | xoUseAlignments;
    mxDBGridExport1.SetDBGrid(dbgResultados);
}

void TfrmDlgFerramentaCalcEstoqueMin::CriarAcoes() {
    TClientDataSet& dados = FModel->cdsDados;
    const auto temLinhas = [&dados] { return dados.Active() && !dados.IsEmpty(); };
    actAceitar = NovaAcao(ActionList1, "actAceitar", "Aceitar as Quantidades Sugeridas");
    actAceitar->OnExecute = [this](TAction&) { FModel->AceitarSugestoes(); };
    actAceitar->OnUpdate = [temLinhas](TAction& A) { A.SetEnabled(temLinhas()); };
    actSalvar = NovaAcao(ActionList1, "actSalvar", "&Salvar");
    actSalvar->OnExecute = [this](TAction&) { FModel->Salvar(); };
    actSalvar->OnUpdate = [&dados, temLinhas](TAction& A) {
        A.SetEnabled(temLinhas() && (dados.ChangeCount() > 0 || Editando(dados)));
    };
    actDesfazerSelecionados = NovaAcao(ActionList1, "actDesfazerSelecionados",
                                       "Desfazer alterações dos registros selecionados",
                                       "Clique aqui para desfazer as alterações nos registros selecionados");
    actDesfazerSelecionados->OnExecute = [this, &dados](TAction&) {
        if (Editando(dados)) dados.Cancel();
        for (int i = dbgResultados->SelectedRows().Count() - 1; i >= 0; --i) {
            dados.GotoBookmark(dbgResultados->SelectedRows()[i]);
            dados.RevertRecord();
        }
    };
    actDesfazerTudo = NovaAcao(ActionList1, "actDesfazerTudo", "Desfazer todas as alterações",
                               "Clique aqui para desfazer todas as alterações");
    actDesfazerTudo->SetShortCut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Z));
    actDesfazerTudo->OnExecute = [&dados](TAction&) {
        if (Editando(dados)) dados.Cancel();
        dados.CancelUpdates();
    };
    actDesfazerTudo->OnUpdate = [&dados](TAction& A) { A.SetEnabled(dados.Active() && dados.ChangeCount() > 0); };
    const TAcoesProduto produto = NovasAcoesProduto(ActionList1, [this] { return ProdutoFocado(); });
    actAbrirCadProdutos = produto.Abrir;
    actEstatisticasProduto = produto.Estatisticas;
    actAuditoria = produto.Auditoria;
    actEscolherCampos = NovaAcao(ActionList1, "actEscolherCampos", "Escolher Campos");
    actEscolherCampos->OnExecute = [this](TAction&) { EscolherColunasDaGrade(*dbgResultados); };
    actExportarResultados = NovaAcao(ActionList1, "actExportarResultados", "Exportar...");
    actExportarResultados->OnExecute = [this, temLinhas](TAction&) {
        if (!temLinhas()) {
            MostrarAviso(Tx("Aviso: Não há registro para exportar."));
            return;
        }
        mxDBGridExport1.FileName.clear();
        mxDBGridExport1.Execute();
    };
    actExportarResultados->OnUpdate = [temLinhas](TAction& A) { A.SetEnabled(temLinhas()); };

    Ligar(btnAceitar, &TztButton::clicked, this, [this] {
        actAceitar->Update();
        actAceitar->Execute();
    });
    Ligar(btnSalvar, &TztButton::clicked, this, [this] {
        actSalvar->Update();
        actSalvar->Execute();
    });
    auto* menu = new QMenu(dbgResultados);
    for (TAction* a : {actAbrirCadProdutos, actEstatisticasProduto, actAuditoria, static_cast<TAction*>(nullptr),
                       actDesfazerSelecionados, actDesfazerTudo, static_cast<TAction*>(nullptr), actEscolherCampos,
                       actExportarResultados}) {
        if (a)
            menu->addAction(a);
        else
            menu->addSeparator();
    }
    dbgResultados->setContextMenuPolicy(Qt::CustomContextMenu);
    Ligar(dbgResultados, &QWidget::customContextMenuRequested, this, [this, menu](const QPoint& P) {
        ActionList1.UpdateActions();
        menu->popup(dbgResultados->viewport()->mapToGlobal(P));
    });
    Ligar(dbgResultados, &QAbstractItemView::doubleClicked, this, [this] {
        actAbrirCadProdutos->Update();
        actAbrirCadProdutos->Execute();
    });
    for (TAction* a : ActionList1.findChildren<TAction*>()) addAction(a);
}

QString TfrmDlgFerramentaCalcEstoqueMin::ProdutoFocado() const {
    const bool semelhante = dbgSemelhantesResultados->hasFocus();
    TDataSet* d = semelhante ? dbgSemelhantesResultados->DataSet() : dbgResultados->DataSet();
    if (!d || !d->Active() || d->IsEmpty()) return {};
    return d->FieldByName(semelhante ? QStringLiteral("FILHO") : QStringLiteral("ACODPRODUTO")).AsString();
}

void TfrmDlgFerramentaCalcEstoqueMin::btnPesquisarClick() {
    TfrmDlgStatus* status = MostrarStatus(Tx("Aguarde enquanto os dados são coletados..."));
    const auto fim = qScopeGuard([this, status] {
        FecharStatus(status);
        PageControl1->setCurrentWidget(tbsResultados);
        dbgResultados->setFocus();
    });
    FModel->LimparParametros();
    FModel->SetDiasPeriodo(DiaDe(fmePeriodo1->GetDataFinal()) - DiaDe(fmePeriodo1->GetDataInicial()) + 1);
    FModel->SetDiasEstoqueMin(int(edtComprarParaDias->AsInteger()));
    FModel->SetPeriodo(fmePeriodo1->GetPeriodo());
    QString filtro;
    fmeFiltrosProduto->MontarCriterios(filtro);
    FModel->SetFiltroProdutos(filtro);
    FModel->Pesquisar();
}

void TfrmDlgFerramentaCalcEstoqueMin::spdCalcDiasPeloPeriodoClick() {
    edtComprarParaDias->SetAsInteger(DiaDe(fmePeriodo1->GetDataFinal()) - DiaDe(fmePeriodo1->GetDataInicial()) + 1);
}

void TfrmDlgFerramentaCalcEstoqueMin::btnVoltarClick() {
    FModel->Reiniciar();
    PageControl1->setCurrentWidget(tbsFiltros);
}

void TfrmDlgFerramentaCalcEstoqueMin::FormCloseQuery(bool& CanClose) {
    TClientDataSet& d = FModel->cdsDados;
    if (!Editando(d)) return;
    switch (MessageBox(Tx("Há dados ainda não gravados. Quer gravá-los agora?"), QStringLiteral("Fechar"),
                       MB_YESNOCANCEL | MB_ICONWARNING)) {
        case IDYES: d.Post(); break;
        case IDNO: d.Cancel(); break;
        default: CanClose = false;
    }
}
