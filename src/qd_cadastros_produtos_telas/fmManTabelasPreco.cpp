#include "fmManTabelasPreco.h"

#include "fmCadProdutos.h"
#include "fmDlgParamArredondamento.h"
#include "fmDlgParamCalculoPrecos.h"
#include "fmDlgReajustePrecos.h"
#include "frFiltrosTabelaPrecos.h"

#include <dmManTabelaPrecosModel.h>
#include <fmDlgStatus.h>

#include <DBGrids.h>
#include <Guard.h>
#include <MessageHook.h>
#include <System.h>
#include <uAppCore.h>
#include <ztButton.h>
#include <ztCtrls.h>
#include <ztDBCtrls.h>

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

namespace fmManTabelasPreco_impl {

const char* const ItensPrecoACalcular[] = {"Preço de Venda Varejo AV", "Preço de Venda Varejo AP", "Preço de Venda A",
                              "Preço de Venda B",         "Preço de Venda Atacado AV", "Preço de Venda Atacado AP"};

// The margin kind of the filter frame bound to each price.
int MargemDoPreco(int Preco) {
    static const int margens[] = {0, 0, 1, 2, 3, 3};
    return Preco >= 0 && Preco < 6 ? margens[Preco] : 0;
}

constexpr QRgb CorPrecoReduzido = 0xFF7F80;  // TColor 8421631

}  // namespace fmManTabelasPreco_impl

using namespace fmManTabelasPreco_impl;

TfrmManTabelasPreco::TfrmManTabelasPreco(QWidget* Owner) : TfrmCustomConAvan(Owner) {
    setObjectName(QStringLiteral("frmManTabelasPreco"));
    SetCaption(QStringLiteral("Manutenção de Tabelas de Preço"));
    SetClientSize(1180, 620);
    lblNomeConsulta->setText(QStringLiteral("Manutenção de Tabelas de Preço"));
    FModel = new TManTabelaPrecosModel(this);
    FModel->OnErroAplicacao = [this](TManTabelaPrecosModel&, const QString& Mensagem) { ErroAplicacao(Mensagem); };
    CriarFiltros();
    CriarBotoes();
    CriarAcoes();
    CriarColunas();
}

TfrmManTabelasPreco::~TfrmManTabelasPreco() {
    DSDados.OnDataChange = nullptr;
    DSDados.SetDataSet(nullptr);
}

void TfrmManTabelasPreco::CriarFiltros() {
    QWidget* pai = pnlFiltros;
    auto* v = new QVBoxLayout(pai);
    v->setContentsMargins(0, 0, 0, 0);
    auto* linha = new QHBoxLayout;
    linha->addWidget(new QLabel(QStringLiteral("Preço a Calcular"), pai));
    cboPrecoACalcular = new QComboBox(pai);
    cboPrecoACalcular->setObjectName(QStringLiteral("cboPrecoACalcular"));
    for (const char* p : ItensPrecoACalcular) cboPrecoACalcular->addItem(QString::fromUtf8(p));
    cboPrecoACalcular->setCurrentIndex(1);
    linha->addWidget(cboPrecoACalcular);
    linha->addStretch();
    v->addLayout(linha);
    fmeFiltros = new TfmeFiltrosTabelaPrecos(pai);
    fmeFiltros->setObjectName(QStringLiteral("fmeFiltros"));
    v->addWidget(fmeFiltros);
    v->addStretch();
    // The margin filter is always the margin of the price maintained.
    fmeFiltros->cboMargem->setEnabled(false);
    fmeFiltros->cboMargem->setCurrentIndex(MargemDoPreco(1));
    Ligar(cboPrecoACalcular, &QComboBox::activated, this, [this] { cboPrecoACalcularChange(); });
}

void TfrmManTabelasPreco::CriarBotoes() {
    QWidget* resultados = btnVoltar->parentWidget();
    btnCopiarPrecosDe = new TztButton(resultados, QStringLiteral("btnCopiarPrecosDe"));
    btnCopiarPrecosDe->SetCaption(QStringLiteral("Copiar preços de..."));
    btnCopiarPrecosDe->setToolTip(QStringLiteral("Utilize esta opção para aproveitar outra tabela de preços. "
                                                 "Adicionalmente, poderá aplicar um aumento ou redução de preços"));
    for (QBoxLayout* l : resultados->findChildren<QBoxLayout*>())
        if (l->indexOf(btnVoltar) >= 0) {
            l->insertWidget(l->indexOf(btnVoltar), btnCopiarPrecosDe);
            break;
        }
    auto* barra = new QWidget(this);
    barra->setObjectName(QStringLiteral("pnlBotoes"));
    auto* h = new QHBoxLayout(barra);
    h->setContentsMargins(8, 4, 8, 4);
    h->addStretch();
    btnSalvar = new TztButton(barra, QStringLiteral("btnSalvar"));
    btnSalvar->SetCaption(QStringLiteral("&Salvar"));
    btnFechar = new TztButton(barra, QStringLiteral("btnFechar"));
    btnFechar->SetCaption(QStringLiteral("&Fechar"));
    h->addWidget(btnSalvar);
    h->addWidget(btnFechar);
    auto* vertical = qobject_cast<QVBoxLayout*>(layout());
    vertical->insertWidget(vertical->indexOf(StatusBar1), barra);
    Ligar(btnSalvar, &TztButton::clicked, this, [this] { btnSalvarClick(); });
    Ligar(btnFechar, &TztButton::clicked, this, [this] { close(); });
    Ligar(btnCopiarPrecosDe, &TztButton::clicked, this, [this] {
        ActionList1.UpdateActions();
        actCopiarPrecosDe->Execute();
    });
}

void TfrmManTabelasPreco::CriarAcoes() {
    const auto nova = [this](const char* Nome, const char* Texto, const std::function<void()>& Executar) {
        auto* a = new TAction(&ActionList1, QLatin1String(Nome));
        a->SetCaption(QString::fromUtf8(Texto));
        a->OnExecute = [Executar](TAction&) { Executar(); };
        a->OnUpdate = [this](TAction& A) { A.SetEnabled(Model().TemRegistros()); };
        return a;
    };
    TManTabelaPrecosModel& m = Model();
    actAbrirCadastro = nova("actAbrirCadastro", "Abrir cadastro do produto",
                            [this] { TfrmCadProdutos::Exibir(Model().GetCodigoProduto()); });
    actCalcularPrecosVenda = nova("actCalcularPrecosVenda", "Calcular todos os preços de venda", [&m] {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const auto fim = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
        m.CalcularPrecosVenda();
    });
    actRecalcularMargens = nova("actRecalcularMargens", "Recalcular margens", [this, &m] {
        ComStatus(QStringLiteral("Aguarde enquanto as margens são recalculadas. Esta operação pode demorar alguns "
                                 "minutos..."),
                  [&m] { m.RecalcularMargens(); });
    });
    actZerarPrecoSemEstoque =
        nova("actZerarPrecoSemEstoque", "Zerar o preço de produtos não disponíveis no estoque", [this, &m] {
            ComStatus(QStringLiteral("Aguarde enquanto os preços dos produtos sem estoque são zerados. Esta operação "
                                     "pode demorar alguns minutos..."),
                      [&m] { m.ZerarPrecoProdSemEstoque(); });
        });
    actAtualizarDataPreco = nova("actAtualizarDataPreco", "Atualizar a data da ultima revisão de preços", [this, &m] {
        ComStatus(QStringLiteral("Aguarde enquanto as datas são atualizadas. Esta operação pode demorar alguns "
                                 "minutos..."),
                  [&m] { m.AtualizarDataPrecoVenda(); });
    });
    actReajustarPrecos = nova("actReajustarPrecos", "Reajustar preços...", [this] { actReajustarPrecosExecute(); });
    actArredondarPrecos = nova("actArredondarPrecos", "Arredondar preços...", [this] { actArredondarPrecosExecute(); });
    actCopiarParaTodos =
        nova("actCopiarParaTodos", "Copiar valor para todos os registros", [this] { actCopiarParaTodosExecute(); });
    actCopiarParaTodos->OnUpdate = [this](TAction& A) {
        TColumn* c = dbgResultados->SelectedField();
        A.setVisible(c && !c->FieldName().isEmpty() && !c->ReadOnly());
        A.SetEnabled(Model().TemRegistros());
    };
    actDesfazerTudo = nova("actDesfazerTudo", "Desfazer todas as alterações", [&m] { m.DesfazerTudo(); });
    actDesfazerTudo->SetShortCut(QKeySequence(QStringLiteral("Ctrl+Alt+Z")));
    actDesfazerSelecionados = nova("actDesfazerSelecionados", "Desfazer alterações dos registros selecionados",
                                   [this] { actDesfazerSelecionadosExecute(); });
    actDesfazerAtual = nova("actDesfazerAtual", "Desfazer alterações do registro", [&m] { m.DesfazerAtual(); });
    actDesfazerAtual->SetShortCut(QKeySequence(QStringLiteral("Ctrl+Z")));
    actDesfazerAtual->setShortcutContext(Qt::WidgetShortcut);
    dbgResultados->addAction(actDesfazerAtual);
    actCopiarPrecosDe = nova("actCopiarPrecosDe", "Copiar preços de...", [this] { actCopiarPrecosDeExecute(); });

    QAction* antes = popGrid->actions().value(0);
    popGrid->insertAction(antes, actAbrirCadastro);
    popGrid->setDefaultAction(actAbrirCadastro);
    popGrid->insertSeparator(antes);
    for (TAction* a : {actCalcularPrecosVenda, actRecalcularMargens, actZerarPrecoSemEstoque, actAtualizarDataPreco,
                       actReajustarPrecos, actArredondarPrecos})
        popGrid->insertAction(antes, a);
    popGrid->insertSeparator(antes);
    popGrid->insertAction(antes, actCopiarParaTodos);
    popGrid->insertSeparator(antes);
    popGrid->insertAction(antes, actDesfazerTudo);
    popGrid->insertAction(antes, actDesfazerSelecionados);
    // The menu ends with the export alone.
    mnuImprimirListagem->setVisible(false);
    mnuEscolherCampos->setVisible(false);
    Ligar(dbgResultados, &QAbstractItemView::doubleClicked, this, [this] {
        ActionList1.UpdateActions();
        actAbrirCadastro->Execute();
    });
}

void TfrmManTabelasPreco::CriarColunas() {
    const struct {
        const char* Campo;
        int Largura;
        bool Editavel;
    } colunas[] = {
        {"ACODPRODUTO", 60, false},     {"AREFERENCIA", 80, false}, {"ADESCRICAO", 220, false},
        {"NESTOQATUAL", 80, false},     {"AUNIDADE", 30, false},    {"ALEGENDAALIQUOTA", 25, false},
        {"PRECO_BASE", 75, false},      {"NOUTROS", 50, true},      {"NCOMISVEND", 80, true},
        {"PERC_LUCRO", 80, true},       {"MB", 90, false},          {"MBI", 60, false},
        {"PRECO_VENDA", 105, true},      {"PRECO_VENDA_OLD", 105, true}, {"FORNECEDOR", 150, false},
        {"FABRICANTE", 150, false},     {"CLASSE", 110, false},     {"SUBCLASSE", 110, false},
        {"DULT_ATLZ_PRECO", 90, false},
    };
    for (const auto& c : colunas) {
        TColumn& coluna = dbgResultados->Columns().Add(QLatin1String(c.Campo));
        coluna.SetWidth(c.Largura);
        coluna.SetReadOnly(!c.Editavel);
    }
    dbgResultados->Columns()[11].Title().SetCaption(QStringLiteral("Markup"));
    dbgResultados->Columns()[18].Title().SetCaption(QStringLiteral("Data Últ. Atlz. Preço"));
    dbgResultados->SetReadOnly(false);
    dbgResultados->SetOptions(dbgResultados->Options() | dgEditing);
    dbgResultados->OnTitleClick = [this](TColumn& Column) { dbgResultadosTitleClick(Column); };
    // Edited rows in bold, a negative margin in red, a price lowered on light red.
    dbgResultados->OnGetCellStyle = [this](int, TColumn&, TCellStyle& Estilo) {
        TManTabelaPrecosModel& m = Model();
        if (m.RegistroAlterado()) Estilo.Bold = true;
        if (m.MargemNegativa()) Estilo.Foreground = Qt::red;
        if (!m.PrecoZerado() && m.PrecoReduzido()) Estilo.Background = QColor(CorPrecoReduzido);
    };
}

void TfrmManTabelasPreco::FormCreate() {
    TfrmCustomConAvan::FormCreate();
    DSDados.SetDataSet(&Model().GetDados());
    DSDados.OnDataChange = [this](QObject*, TField* Campo) {
        if (!Campo) AtualizarQtdRegistros();
        AtualizarPrecoACalcular();
    };
    AtualizarPrecoACalcular();
}

void TfrmManTabelasPreco::FormShow() {
    TfrmCustomConAvan::FormShow();
    if (fmeFiltros->edtProcura->isEnabled()) fmeFiltros->edtProcura->setFocus();
}

void TfrmManTabelasPreco::FormCloseQuery(bool& CanClose) {
    TfrmCustomConAvan::FormCloseQuery(CanClose);
    if (!CanClose || Model().AlteracoesPendentes() == 0) return;
    CanClose = MessageBox(QStringLiteral("Existem alterações que ainda não foram salvas. Se você fechar a tela as "
                                         "alterações serão perdidas. Confirma?"),
                          QStringLiteral("Fechar"), MB_YESNO | MB_ICONWARNING) == IDYES;
}

void TfrmManTabelasPreco::AtualizarPrecoACalcular() {
    cboPrecoACalcular->setEnabled(Model().AlteracoesPendentes() == 0);
    btnCopiarPrecosDe->setEnabled(Model().TemRegistros());
}

void TfrmManTabelasPreco::ComStatus(const QString& Mensagem, const std::function<void()>& Acao) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    TfrmDlgStatus* status = MostrarStatus(Mensagem);
    const auto fim = qScopeGuard([status] {
        FecharStatus(status);
        QApplication::restoreOverrideCursor();
    });
    Acao();
}

void TfrmManTabelasPreco::Pesquisar() {
    Model().SetPrecoACalcular(cboPrecoACalcular->currentIndex());
    QString condicao;
    fmeFiltros->MontarCriterios(condicao);
    Model().Pesquisar(condicao);
    AtualizarPrecoACalcular();
}

void TfrmManTabelasPreco::cboPrecoACalcularChange() {
    fmeFiltros->cboMargem->setCurrentIndex(MargemDoPreco(cboPrecoACalcular->currentIndex()));
    if (!Model().TemRegistros()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto fim = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    btnPesquisarClick();
}

void TfrmManTabelasPreco::btnSalvarClick() {
    if (MessageBox(QStringLiteral("As alterações feitas serão salvas. Confirma?"), QStringLiteral("Manutenção de preços"),
                   MB_YESNO | MB_ICONWARNING) != IDYES)
        return;
    if (!Model().Salvar()) return;
    AtualizarPrecoACalcular();
    MessageBox(QStringLiteral("As alterações foram salvas com sucesso"), QStringLiteral("Manutenção de preços"),
               MB_OK | MB_ICONINFORMATION);
}

void TfrmManTabelasPreco::ErroAplicacao(const QString& Mensagem) {
    MessageBox(QStringLiteral("Ocorreu um erro aplicando as altrerações: \r\n") + Mensagem,
               QStringLiteral("Manutenção da Tabela de Preços"), MB_OK | MB_ICONERROR);
}

void TfrmManTabelasPreco::actReajustarPrecosExecute() {
    double percentual = 0;
    bool arredondar = true;
    int decimais = 1;
    if (!TfrmDlgReajustePrecos::Obter(percentual, arredondar, decimais)) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto fim = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    Model().Reajustar(decimais, arredondar, percentual);
}

void TfrmManTabelasPreco::actArredondarPrecosExecute() {
    int decimais = 1;
    if (!TfrmDlgParamArredondamento::Executar(decimais)) return;
    ComStatus(QStringLiteral("Aguarde enquanto os preços são arredondados. Esta operação pode demorar alguns "
                             "minutos..."),
              [this, decimais] { Model().ArredondarPrecos(decimais); });
}

void TfrmManTabelasPreco::actCopiarParaTodosExecute() {
    TColumn* coluna = dbgResultados->SelectedField();
    if (!coluna || coluna->FieldName().isEmpty() || coluna->ReadOnly()) return;
    const QString campo = coluna->FieldName();
    ComStatus(QStringLiteral("Aguarde enquanto os valores são copiados. Esta operação pode demorar alguns minutos..."),
              [this, campo] { Model().CopiarParaTodos(campo); });
}

void TfrmManTabelasPreco::actDesfazerSelecionadosExecute() {
    TManTabelaPrecosModel& m = Model();
    TBookmarkList& linhas = dbgResultados->SelectedRows();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m.DesabilitarControles();
    const auto fim = qScopeGuard([&m] {
        m.HabilitarControles();
        QApplication::restoreOverrideCursor();
    });
    for (int i = 0; i < linhas.Count(); ++i) m.DesfazerRegistro(linhas[i]);
}

void TfrmManTabelasPreco::actCopiarPrecosDeExecute() {
    Byte origem = 0, tipo = 0;
    double percentual = 0;
    if (!TfrmDlgParamCalculoPrecos::ObterParametros(origem, percentual, tipo)) return;
    if (percentual <= 0.0001 && tipo != 2)
        throw uAppCore::EValidationError(
            QStringLiteral("Informe um percentual válido e tente novamente. O valor precisa ser superior a zero."));
    ComStatus(QStringLiteral("Aguarde enquanto os preços são calculados. Esta operação pode demorar alguns minutos..."),
              [this, origem, tipo, percentual] { Model().CopiarPrecos(origem, tipo, percentual); });
    MessageBox(QStringLiteral("Processamento concluído com sucesso"), Caption(), MB_OK | MB_ICONINFORMATION);
}

void TfrmManTabelasPreco::dbgResultadosTitleClick(TColumn& Column) {
    if (!Model().TemRegistros() || Column.FieldName().isEmpty()) return;
    dbgResultados->ClearSortMarkers();
    const QString indice = Model().OrdenarPorCampo(Column.FieldName());
    dbgResultados->SetSortMarker(Column, indice.endsWith(QStringLiteral("$Desc")) ? smDown : smUp);
}
