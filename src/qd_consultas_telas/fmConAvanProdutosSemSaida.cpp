#include "fmConAvanProdutosSemSaida.h"

#include <dmConAvanProdutosSemSaidaModel.h>
#include <fmCadProdutos.h>
#include <fmDlgAutorizacao.h>
#include <fmDlgEstatisticaProduto.h>
#include <frCustomFiltrosProduto.h>
#include <repAuditoria.h>
#include <uCompras.h>
#include <uTelasCompras.h>

#include <DBGrids.h>
#include <Guard.h>
#include <MessageHook.h>
#include <System.h>
#include <dmUsuarios.h>
#include <uAppCore.h>
#include <uQD_Proc.h>
#include <ztButton.h>
#include <ztCtrls.h>
#include <ztDBCtrls.h>

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QScopeGuard>
#include <QSpinBox>
#include <QVBoxLayout>

namespace fmConAvanProdutosSemSaida_impl {

using uCompras::Tx;

bool PodeAlterarProdutos() {
    return UsuarioLogado && UsuarioLogado->Permissoes().PodeAlterar(QStringLiteral("PRODUTOS"));
}

}  // namespace fmConAvanProdutosSemSaida_impl

using namespace fmConAvanProdutosSemSaida_impl;

TfrmConAvanProdutosSemSaida::TfrmConAvanProdutosSemSaida(QWidget* Owner) : TfrmCustomConAvan(Owner) {
    setObjectName(QStringLiteral("frmConAvanProdutosSemSaida"));
    SetCaption(Tx("Consulta Avançada de Produtos Sem Saída"));
    SetClientSize(1100, 640);
    lblNomeConsulta->setText(Tx("Consulta Avançada de Produtos Sem Saída"));
    FModel = new TConAvanProdutosSemSaidaModel(this);
    CriarFiltros();
    CriarAcoes();
}

TfrmConAvanProdutosSemSaida::~TfrmConAvanProdutosSemSaida() { DSDados.SetDataSet(nullptr); }

void TfrmConAvanProdutosSemSaida::CriarFiltros() {
    QWidget* pai = pnlFiltros;
    auto* v = new QVBoxLayout(pai);
    auto* dias = new QHBoxLayout;
    dias->addWidget(new QLabel(Tx("Listar produtos que não tiveram saída a mais de "), pai));
    edtDias = new QSpinBox(pai);
    edtDias->setObjectName(QStringLiteral("edtDias"));
    edtDias->setRange(0, 99999);
    edtDias->setValue(90);
    dias->addWidget(edtDias);
    dias->addWidget(new QLabel(QStringLiteral("dias"), pai));
    dias->addStretch();
    v->addLayout(dias);
    v->addWidget(new QLabel(QStringLiteral("OUTROS FILTROS:"), pai));
    fmeFiltrosProduto = new TfmeCustomFiltrosProduto(pai);
    fmeFiltrosProduto->setObjectName(QStringLiteral("fmeFiltrosProduto"));
    v->addWidget(fmeFiltrosProduto);
    chkApenasProdutosCompradosAposUltSaida =
        new QCheckBox(Tx("Apenas produtos que tiveram compra posterior à ultima saída"), pai);
    chkApenasProdutosCompradosAposUltSaida->setObjectName(QStringLiteral("chkApenasProdutosCompradosAposUltSaida"));
    chkApenasProdutosCompradosAposUltSaida->setToolTip(
        QStringLiteral("Marque para ver apenas os produtos que foram comprados sem necessidade"));
    v->addWidget(chkApenasProdutosCompradosAposUltSaida);
    v->addStretch();
}

void TfrmConAvanProdutosSemSaida::CriarAcoes() {
    const auto nova = [this](const char* Nome, const char* Texto) {
        auto* a = new TAction(&ActionList1, QLatin1String(Nome));
        a->SetCaption(Tx(Texto));
        return a;
    };
    actAbrirCadastro = nova("actAbrirCadastro", "Abrir cadastro...");
    actAbrirRelAuditoria = nova("actAbrirRelAuditoria", "Abrir Relatório de Auditoria");
    actAbrirRelAuditoria->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+A")));
    actExibirEstatisticasProduto = nova("actExibirEstatisticasProduto", "Exibir Estatísticas do Produto");
    actExibirEstatisticasProduto->setShortcut(QKeySequence(QStringLiteral("Ctrl+F12")));
    actZerarEstoqueMinimo = nova("actZerarEstoqueMinimo", "Zerar Estoque Mínimo...");
    actCopiarParaTodos = nova("actCopiarParaTodos", "Copiar valor para todos os registros");
    actDesfazerTudo = nova("actDesfazerTudo", "Desfazer todas as alterações");
    actDesfazerTudo->setShortcut(QKeySequence(QStringLiteral("Ctrl+Alt+Z")));
    actDesfazerSelecionados = nova("actDesfazerSelecionados", "Desfazer alterações dos registros selecionados");
    actSalvar = nova("actSalvar", "Salvar");

    const auto comLinhas = [this](TAction& A) { A.SetEnabled(TemLinhas()); };
    for (TAction* a : {actAbrirCadastro, actExibirEstatisticasProduto, actZerarEstoqueMinimo}) a->OnUpdate = comLinhas;
    actAbrirRelAuditoria->OnUpdate = [this](TAction& A) { A.SetEnabled(FPodeAuditar && TemLinhas()); };
    actCopiarParaTodos->OnUpdate = [this](TAction& A) {
        TColumn* c = dbgResultados->SelectedField();
        A.setVisible(c && !c->ReadOnly() && c->FieldName().compare(QStringLiteral("NESTOQUEMIN"), Qt::CaseInsensitive) == 0);
        A.SetEnabled(TemLinhas());
    };
    const auto comAlteracoes = [this](TAction& A) { A.SetEnabled(TemLinhas() && Model().TemAlteracoes()); };
    actDesfazerTudo->OnUpdate = comAlteracoes;
    actSalvar->OnUpdate = comAlteracoes;
    actDesfazerSelecionados->OnUpdate = [this](TAction& A) {
        A.SetEnabled(TemLinhas() && dbgResultados->SelectedRows().Count() > 0);
    };
    actAbrirCadastro->OnExecute = [this](TAction&) { TfrmCadProdutos::Exibir(ProdutoAtual()); };
    actAbrirRelAuditoria->OnExecute = [this](TAction&) {
        TqrAuditoria::ImprimirDesdeImplantacao(ProdutoAtual(), uCompras::CodigoEmpresa());
    };
    actExibirEstatisticasProduto->OnExecute = [this](TAction&) { TfrmDlgEstatisticaProduto::Exibir(ProdutoAtual()); };
    actZerarEstoqueMinimo->OnExecute = [this](TAction&) { actZerarEstoqueMinimoExecute(); };
    actCopiarParaTodos->OnExecute = [this](TAction&) { actCopiarParaTodosExecute(); };
    actDesfazerTudo->OnExecute = [this](TAction&) { Model().DesfazerTudo(); };
    actDesfazerSelecionados->OnExecute = [this](TAction&) {
        TClientDataSet& d = Model().GetDados();
        TBookmarkList& linhas = dbgResultados->SelectedRows();
        QApplication::setOverrideCursor(Qt::WaitCursor);
        d.DisableControls();
        const auto fim = qScopeGuard([&d] {
            d.EnableControls();
            QApplication::restoreOverrideCursor();
        });
        for (int i = 0; i < linhas.Count(); ++i) {
            d.GotoBookmark(linhas[i]);
            d.RevertRecord();
        }
    };
    actSalvar->OnExecute = [this](TAction&) { actSalvarExecute(); };

    QAction* antes = popGrid->actions().value(0);
    popGrid->insertAction(antes, actAbrirCadastro);
    popGrid->setDefaultAction(actAbrirCadastro);
    popGrid->insertSeparator(antes);
    popGrid->insertAction(antes, actAbrirRelAuditoria);
    popGrid->insertAction(antes, actExibirEstatisticasProduto);
    popGrid->insertSeparator(antes);
    popGrid->insertAction(antes, actZerarEstoqueMinimo);
    popGrid->insertSeparator(antes);
    popGrid->insertAction(antes, actCopiarParaTodos);
    popGrid->insertSeparator(antes);
    popGrid->insertAction(antes, actDesfazerTudo);
    popGrid->insertAction(antes, actDesfazerSelecionados);
    popGrid->insertSeparator(antes);
    if (mnuImprimirListagem) mnuImprimirListagem->setVisible(false);
    Ligar(dbgResultados, &QAbstractItemView::doubleClicked, this, [this] {
        ActionList1.UpdateActions();
        if (actAbrirCadastro->isEnabled()) actAbrirCadastro->Execute();
    });

    btnSalvar = new TztButton(btnVoltar->parentWidget(), QStringLiteral("btnSalvar"));
    btnSalvar->SetCaption(QStringLiteral("Salvar"));
    for (QBoxLayout* linha : btnVoltar->parentWidget()->findChildren<QBoxLayout*>())
        if (linha->indexOf(btnVoltar) >= 0) {
            linha->insertWidget(linha->indexOf(btnVoltar), btnSalvar);
            break;
        }
    Ligar(btnSalvar, &TztButton::clicked, this, [this] {
        ActionList1.UpdateActions();
        if (actSalvar->isEnabled()) actSalvar->Execute();
    });

    DefinirColunas(*dbgResultados, {{"ACODPRODUTO", "Código", 70},
                                    {"ADESCRICAO", "Descrição", 260},
                                    {"AREFERENCIA", "Referência", 90},
                                    {"ACODBARRAS", "Cód Barras", 110},
                                    {"DESC_MARCA", "Marca", 100},
                                    {"DT_ULT_VENDA", "Data", 80},
                                    {"DIAS_ULT_VENDA", "Qtde Dias", 70},
                                    {"DT_ULT_COMPRA", "Data", 80},
                                    {"DIAS_ULT_COMPRA", "Qtde Dias", 75},
                                    {"DT_ULT_PEDIDO", "Data", 80},
                                    {"DIAS_ULT_PEDIDO", "Qtde Dias", 75},
                                    {"DESC_BALANCO", "Em Balanço", 70},
                                    {"DESC_INATIVO", "Inativo", 55},
                                    {"AUNIDADE", "Un.", 35},
                                    {"NESTOQUEMIN", "Mínimo", 70},
                                    {"NESTOQUEMAX", "Máximo", 70},
                                    {"QTDE_DISP", "Disponível", 75},
                                    {"ALOCALIZACAO", "Localização", 90},
                                    {"PR_CUSTO", "Vr Unit", 80},
                                    {"VR_TOTAL", "Vr Total", 90},
                                    {"DESC_GRUPO", "Grupo", 120},
                                    {"DESC_SUBGRUPO", "Subgrupo", 120},
                                    {"NOME_FABR", "Fabricante", 160},
                                    {"NPONTORESSUP", "Ponto Ressup", 80}});
    TColumns& colunas = dbgResultados->Columns();
    AgruparColunas(colunas, QString::fromUtf8("Identificação do produto"),
                   {"ACODPRODUTO", "ADESCRICAO", "AREFERENCIA", "ACODBARRAS", "DESC_MARCA"});
    AgruparColunas(colunas, QString::fromUtf8("Última venda"), {"DT_ULT_VENDA", "DIAS_ULT_VENDA"});
    AgruparColunas(colunas, QString::fromUtf8("Última compra"), {"DT_ULT_COMPRA", "DIAS_ULT_COMPRA"});
    AgruparColunas(colunas, QString::fromUtf8("Último pedido"), {"DT_ULT_PEDIDO", "DIAS_ULT_PEDIDO"});
    AgruparColunas(colunas, QString::fromUtf8("Outras informações"),
                   {"DESC_BALANCO", "DESC_INATIVO", "DESC_GRUPO", "DESC_SUBGRUPO", "NOME_FABR"});
    AgruparColunas(colunas, QStringLiteral("Estoque"),
                   {"AUNIDADE", "NESTOQUEMIN", "NESTOQUEMAX", "QTDE_DISP", "ALOCALIZACAO", "NPONTORESSUP"});
    AgruparColunas(colunas, QStringLiteral("Custo da Mercadoria"), {"PR_CUSTO", "VR_TOTAL"});
    // The cost of the whole result's stock.
    colunas[colunas.IndexOf(QStringLiteral("VR_TOTAL"))].SetRodapeSoma(QStringLiteral("%.2n"));
    for (int i = 0; i < colunas.Count(); ++i)
        colunas[i].SetReadOnly(colunas[i].FieldName() != u"NESTOQUEMIN");
    dbgResultados->SetReadOnly(false);
    dbgResultados->SetOptions(dbgResultados->Options() | dgEditing);
    // Rows with unsaved changes stand out in bold; the read-only cells are grey.
    dbgResultados->OnGetCellStyle = [this](int, TColumn& C, TCellStyle& Estilo) {
        TClientDataSet& d = Model().GetDados();
        if (d.UpdateStatus() != usUnmodified) Estilo.Bold = true;
        if (C.ReadOnly()) Estilo.Background = QColor(240, 240, 240);
    };
}

void TfrmConAvanProdutosSemSaida::FormCreate() {
    TfrmCustomConAvan::FormCreate();
    DSDados.SetDataSet(&Model().GetDados());
    FPodeAuditar = UsuarioLogado && UsuarioLogado->Permissoes().PodeAcessar(QStringLiteral("RAUDITORIA"));
}

void TfrmConAvanProdutosSemSaida::btnPesquisarClick() {
    TConAvanProdutosSemSaidaModel& m = Model();
    m.Dias = edtDias->value();
    QString condicao;
    fmeFiltrosProduto->MontarCriterios(condicao);
    m.CondicaoProdutos = condicao;
    m.ApenasCompradosAposUltSaida = chkApenasProdutosCompradosAposUltSaida->isChecked();
    m.Pesquisar(Date());
    MostrarResultados();
}

void TfrmConAvanProdutosSemSaida::actZerarEstoqueMinimoExecute() {
    if (MessageBox(Tx("O estoque mínimo dos produtos na consulta será zerado, evitando que os produtos que não têm "
                      "saída sejam comprados novamente.\r\nConfirma?"),
                   Tx("Zerar o estoque mínimo"), MB_YESNO | MB_DEFBUTTON2 | MB_ICONQUESTION) != IDYES)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto fim = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    Model().ZerarEstoqueMinimo();
}

void TfrmConAvanProdutosSemSaida::actCopiarParaTodosExecute() {
    TColumn* coluna = dbgResultados->SelectedField();
    if (!coluna || !TemLinhas()) return;
    const QString campo = coluna->FieldName();
    if (campo.contains(QStringLiteral("nestoquemin"), Qt::CaseInsensitive) &&
        MessageBox(QStringLiteral("Confirma que deseja copiar o valor pra todos os registro?"),
                   QStringLiteral("Copiar valor para todos os registros"),
                   MB_YESNO | MB_DEFBUTTON2 | MB_ICONQUESTION) != IDYES)
        return;
    if (!PodeAlterarProdutos()) {
        if (MessageBox(Tx("Você não tem permissão para alterar os dados do produto.\r\nDeseja solicitar acesso a "
                          "algúem que tenha permissão?"),
                       QStringLiteral("Acesso Negado"), MB_YESNO | MB_DEFBUTTON2 | MB_ICONWARNING) != IDYES)
            return;
        int usuario = 0;
        QString nome;
        if (!TfrmDlgAutorizacao::Autorizar(QStringLiteral("PRODUTOS"), usuario, QString(), nome)) return;
        GravarLogSistema(Tx("Autorizado alteração em lote dos produtos no campo Estoque Mín. na consulta de produtos "
                            "sem saída %1-%2")
                             .arg(usuario, 3, 10, QLatin1Char('0'))
                             .arg(nome),
                         8, true);
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto fim = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    Model().CopiarValorParaTodos(campo);
}

void TfrmConAvanProdutosSemSaida::actSalvarExecute() { Model().Salvar(); }

bool TfrmConAvanProdutosSemSaida::TemLinhas() const {
    const TClientDataSet& d = FModel->GetDados();
    return d.Active() && !const_cast<TClientDataSet&>(d).IsEmpty();
}

QString TfrmConAvanProdutosSemSaida::ProdutoAtual() const {
    return FModel->GetDados().FieldByName(QStringLiteral("acodproduto")).AsString();
}
