#include "fmConAvanProdutos.h"

#include "fmCadProdutos.h"
#include "fmDlgEscolheEtiquetas.h"
#include "fmDlgReajustePrecos.h"
#include "frCustomFiltrosProduto.h"
#include "uConAvanProdutos.h"

#include <DBGrids.h>
#include <DataSetModel.h>
#include <Guard.h>
#include <MessageHook.h>
#include <dmEmpresas.h>
#include <dmUsuarios.h>
#include <fmDlgEstatisticaProduto.h>
#include <fmDlgStatus.h>
#include <repAuditoria.h>
#include <uAppCore.h>
#include <uAppCoreExcecoes.h>
#include <ztCtrls.h>
#include <ztDBCtrls.h>

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QSettings>
#include <QVBoxLayout>

#include <vector>

namespace fmConAvanProdutos_impl {

struct TColunaProduto {
    const char* Campo;
    const char* Titulo;
    int Largura;
    const char* Faixa = nullptr;  // the band over it, UTF-8; none for a column alone
};

// The result's columns in their first order, with the titles no saved layout changes.
const TColunaProduto ColunasProdutos[] = {
    {"ACODPRODUTO", "Código", 70, "Identificação do Produto"},
    {"AREFERENCIA", "Referência", 90, "Identificação do Produto"},
    {"ACODBARRAS", "Cód Barras", 105, "Identificação do Produto"},
    {"ADESCRICAO", "Descrição", 260, "Identificação do Produto"},
    {"APLICACAO", "Aplicação", 200, "Identificação do Produto"},
    {"MARCA", "Marca", 100},
    {"COD_FABR", "Cód. Fábrica", 90},
    {"AUNIDADE", "Un", 35},
    {"NESTOQATUAL", "Estoque Atual", 90, "Estoque"},
    {"NESTOQATUAL_DISP_VENDAS", "Disp. Vendas", 80, "Estoque"},
    {"NPONTORESSUP", "Pt. Ressup", 70, "Estoque"},
    {"NESTOQUEMIN", "Estoq. Mín", 70, "Estoque"},
    {"NESTOQUEMAX", "Estoq. Max", 70, "Estoque"},
    {"NPRECOCOMPRA_NF", "Pr. Compra NF", 85, "Preços"},
    {"NPRECOCOMPRA", "Pr. Compra", 80, "Preços"},
    {"NPRECOCUSTO", "Pr. Custo", 80, "Preços"},
    {"NPRECOVENDA", "Pr. Venda", 80, "Preços"},
    {"NPRECOVENDALIQ", "Pr. Venda Liq.", 85, "Preços"},
    {"NPRECO_A", "Preço A", 75, "Preços"},
    {"NPRECO_B", "Preço B", 75, "Preços"},
    {"NPRECOATACADO_AP", "Pr. Atacado AP", 90, "Preços"},
    {"NPRECOATACADO_AV", "Pr. Atacado AV", 90, "Preços"},
    {"NLUCRO", "% Lucro", 60, "Preços"},
    {"AEMBALAGEM", "Qtde Embalagem", 90},
    {"ACLASSE", "Código", 50, "Grupo"},
    {"DESC_CLASSE", "Descrição", 140, "Grupo"},
    {"ASUBCLASSE", "Código", 50, "Sub-Grupo"},
    {"DESC_SUBCLASSE", "Descrição", 140, "Sub-Grupo"},
    {"ICODFORN", "Código", 55, "Fornecedor"},
    {"FORNECEDOR", "Nome", 170, "Fornecedor"},
    {"FABRICANTE_ID", "Código", 55, "Fabricante"},
    {"FABRICANTE", "Nome", 170, "Fabricante"},
    {"ALOCALIZACAO", "Localização", 90},
    {"DULTIMACOMPRA", "Últ. Compra", 80},
    {"DULTIMAVENDA", "Últ. Venda", 110},
    {"DULT_ATLZ_PRECO", "Últ. Atlz Preço", 90},
    {"NICMSCOMPRA", "ICMS Compra", 75, "Fiscal/Tributário"},
    {"NICMSVENDA", "ICMS Venda", 75, "Fiscal/Tributário"},
    {"NIPI", "% IPI Compra", 75, "Fiscal/Tributário"},
    {"NIPI_VENDA", "% IPI Venda", 75, "Fiscal/Tributário"},
    {"CLASS_FISCAL", "NCM", 80, "Fiscal/Tributário"},
    {"COD_FORTES", "Cód Fortes", 75, "Fiscal/Tributário"},
    {"DESC_CST_IPI", "CST IPI", 160, "Fiscal/Tributário"},
    {"DESC_CST_ICMS", "CST ICMS", 200, "Fiscal/Tributário"},
    {"APOSICAOALIQUOTA", "Aliq. ECF", 60, "Fiscal/Tributário"},
    {"PERCENTUAL", "Aliq. ECF %", 70, "Fiscal/Tributário"},
};

const TColunaProduto* DefinicaoColuna(const QString& Campo) {
    for (const TColunaProduto& c : ColunasProdutos)
        if (Campo.compare(QLatin1String(c.Campo), Qt::CaseInsensitive) == 0) return &c;
    return nullptr;
}

// Labels of fields with no column, and the formats of the open result.
const std::pair<const char*, const char*> RotulosConAvan[] = {
    {"LINATIVO", "Inativo"},           {"LBALANCO", "Em balanco"},         {"DESC_BALANCO", "Em balanço"},
    {"NPRECOSUGERIDO", "Pr. Sugerido"}, {"NPRECOCONTABIL", "Pr. Contábil"}, {"NAGREGADO", "% Agregado"},
};
const std::pair<const char*, const char*> FormatosConAvan[] = {
    {"ACLASSE", "0000"},
    {"ASUBCLASSE", "0000"},
    {"ICODFORN", "000000"},
    {"FABRICANTE_ID", "000000"},
    {"NPRECOCOMPRA", "###,##0.00"},
    {"NPRECOCOMPRA_NF", "###,##0.00"},
    {"NPRECOVENDA", "###,##0.00"},
    {"NPRECO_A", "###,##0.00"},
    {"NPRECO_B", "###,##0.00"},
    {"NPRECOATACADO_AP", "###,##0.00"},
    {"NPRECOATACADO_AV", "###,##0.00"},
    {"NPRECOVENDALIQ", "###,##0.00"},
    {"NPRECOCUSTO", "###,##0.00"},
    {"NPRECOSUGERIDO", "###,##0.00"},
    {"NPRECOCONTABIL", "###,##0.00"},
    {"NLUCRO", "##0.00"},
    {"NICMSCOMPRA", "##0.00"},
    {"NICMSVENDA", "##0.00"},
    {"NAGREGADO", "##0.00"},
    {"NIPI", "##0.00"},
    {"DULT_ATLZ_PRECO", "dd/mm/yyyy"},
    {"DULTIMACOMPRA", "dd/mm/yyyy"},
    {"DULTIMAVENDA", "dd/mm/yyyy hh:nn"},
};

bool PodeNaConsultaAvancada(const char* Programa) {
    return UsuarioLogado && UsuarioLogado->Permissoes().PodeAcessar(QString::fromLatin1(Programa));
}

// The columns as the debug line lists them, one bundle entry each.
void RegistrarColunasConAvan(const QString& Texto, TColumns& Colunas) {
    ILoggerPtr log = GetLogger();
    if (!log) return;
    auto detalhes = std::make_shared<TBundle>();
    for (int i = 0; i < Colunas.Count(); ++i)
        detalhes->SetString(QStringLiteral("col_%1").arg(i, 3, 10, QChar(u'0')),
                            QStringLiteral("(FIELDNAME=%1; VISIBLE=%2; WIDTH=%3)")
                                .arg(Colunas[i].FieldName(),
                                     Colunas[i].Visible() ? QStringLiteral("True") : QStringLiteral("False"))
                                .arg(Colunas[i].Width()));
    log->Debug(Texto, detalhes);
}

}  // namespace fmConAvanProdutos_impl

using namespace fmConAvanProdutos_impl;

std::function<std::unique_ptr<QSettings>()> TfrmConAvanProdutos::AbrirAjustes = [] {
    return std::make_unique<QSettings>(QStringLiteral("Balvenforge"), QStringLiteral("Quindora"));
};

TfrmConAvanProdutos::TfrmConAvanProdutos(QWidget* Owner) : TfrmCustomConAvan(Owner) {
    setObjectName(QStringLiteral("frmConAvanProdutos"));
    SetCaption(QStringLiteral("Consulta Avançada de Produtos"));
    SetClientSize(1180, 620);
    lblNomeConsulta->setText(QStringLiteral("Consulta Avançada de Produtos"));
    dspDados.SetUpdateTableName(QStringLiteral("PRODUTOS"));
    CriarFiltros();
    CriarColunas();
    CriarAcoes();
    MontarMenuGrade();
}

TfrmConAvanProdutos::~TfrmConAvanProdutos() {
    Guard([this] { FormDestroy(); });
}

void TfrmConAvanProdutos::CriarFiltros() {
    auto* v = new QVBoxLayout(pnlFiltros);
    v->setContentsMargins(0, 0, 0, 0);
    fmeFiltrosProduto = new TfmeCustomFiltrosProduto(pnlFiltros);
    fmeFiltrosProduto->setObjectName(QStringLiteral("fmeFiltrosProduto"));
    v->addWidget(fmeFiltrosProduto);
    v->addStretch();
}

void TfrmConAvanProdutos::CriarColunas() {
    TColumns& colunas = dbgResultados->Columns();
    colunas.Clear();
    for (const TColunaProduto& c : ColunasProdutos) {
        TColumn& coluna = colunas.Add(QLatin1String(c.Campo), QString::fromUtf8(c.Titulo));
        coluna.SetWidth(c.Largura);
        if (c.Faixa) coluna.SetFaixa(QString::fromUtf8(c.Faixa));
    }
    popColunas = new QMenu(this);
    popColunas->setObjectName(QStringLiteral("popColunas"));
    // A right click on the titles offers the columns; on the rows, the grid's menu.
    dbgResultados->horizontalHeader()->viewport()->installEventFilter(this);
    dbgResultados->viewport()->installEventFilter(this);
    dbgResultados->OnTitleClick = [this](TColumn& Coluna) {
        if (!FCliqueEmCelula) dbgResultadosTitleClick(Coluna);
    };
}

void TfrmConAvanProdutos::AplicarTitulos() {
    TColumns& colunas = dbgResultados->Columns();
    const TColumnsUpdate umaVez(colunas);
    // The bands go by field too, wherever a kept layout put the columns.
    for (int i = 0; i < colunas.Count(); ++i)
        if (const TColunaProduto* c = DefinicaoColuna(colunas[i].FieldName())) {
            colunas[i].Title().SetCaption(QString::fromUtf8(c->Titulo));
            colunas[i].SetFaixa(c->Faixa ? QString::fromUtf8(c->Faixa) : QString());
        }
}

void TfrmConAvanProdutos::CarregarColunas() {
    std::unique_ptr<QSettings> ajustes = AbrirAjustes();
    ajustes->beginGroup(GrupoColunas());
    const int n = ajustes->beginReadArray(QStringLiteral("Colunas"));
    struct TSalva {
        QString Campo;
        bool Visivel;
        int Largura;
    };
    QList<TSalva> salvas;
    for (int i = 0; i < n; ++i) {
        ajustes->setArrayIndex(i);
        const QString campo = ajustes->value(QStringLiteral("FieldName")).toString();
        // A field this screen no longer lists is left out.
        if (!DefinicaoColuna(campo)) continue;
        bool repetida = false;
        for (const TSalva& s : salvas) repetida = repetida || s.Campo.compare(campo, Qt::CaseInsensitive) == 0;
        if (repetida) continue;
        salvas.append({QString::fromLatin1(DefinicaoColuna(campo)->Campo),
                       ajustes->value(QStringLiteral("Visible"), true).toBool(),
                       ajustes->value(QStringLiteral("Width"), -1).toInt()});
    }
    ajustes->endArray();
    if (salvas.isEmpty()) {
        AplicarTitulos();
        return;
    }
    TColumns& colunas = dbgResultados->Columns();
    colunas.Clear();
    for (const TSalva& s : salvas) {
        TColumn& c = colunas.Add(s.Campo);
        c.SetWidth(s.Largura > 0 ? s.Largura : DefinicaoColuna(s.Campo)->Largura);
        c.SetVisible(s.Visivel);
    }
    // Columns added since the layout was kept come at the end, shown.
    for (const TColunaProduto& c : ColunasProdutos)
        if (colunas.IndexOf(QLatin1String(c.Campo)) < 0) colunas.Add(QLatin1String(c.Campo)).SetWidth(c.Largura);
    RegistrarColunasConAvan(QStringLiteral("Consulta de Produtos: Verificando configuração de colunas p/ \"%1\"")
                         .arg(GrupoColunas()),
                     colunas);
    AplicarTitulos();
}

void TfrmConAvanProdutos::SalvarColunas() {
    TColumns& colunas = dbgResultados->Columns();
    RegistrarColunasConAvan(
        QStringLiteral("Consulta de Produtos: Salvando configuração de colunas p/ \"%1\"").arg(GrupoColunas()),
        colunas);
    std::unique_ptr<QSettings> ajustes = AbrirAjustes();
    ajustes->beginGroup(GrupoColunas());
    ajustes->remove(QString());
    ajustes->beginWriteArray(QStringLiteral("Colunas"), colunas.Count());
    for (int i = 0; i < colunas.Count(); ++i) {
        ajustes->setArrayIndex(i);
        ajustes->setValue(QStringLiteral("FieldName"), colunas[i].FieldName());
        ajustes->setValue(QStringLiteral("Visible"), colunas[i].Visible());
        ajustes->setValue(QStringLiteral("Width"), colunas[i].Width());
    }
    ajustes->endArray();
    ajustes->endGroup();
    ajustes->sync();
}

void TfrmConAvanProdutos::MontarMenuColunas() {
    popColunas->clear();
    TColumns& colunas = dbgResultados->Columns();
    for (int i = 0; i < colunas.Count(); ++i) {
        QAction* item = popColunas->addAction(colunas[i].Title().Caption());
        item->setCheckable(true);
        item->setChecked(colunas[i].Visible());
        Ligar(item, &QAction::toggled, this, [this, item](bool Marcado) {
            const int posicao = int(popColunas->actions().indexOf(item));
            TColumns& c = dbgResultados->Columns();
            if (posicao >= 0 && posicao < c.Count()) c[posicao].SetVisible(Marcado);
        });
    }
}

void TfrmConAvanProdutos::CriarAcoes() {
    const auto nova = [this](const char* Nome, const char* Texto) {
        auto* a = new TAction(&ActionList1, QLatin1String(Nome));
        a->SetCaption(QString::fromUtf8(Texto));
        return a;
    };
    actAbrirCadastro = nova("actAbrirCadastro", "Abrir cadastro...");
    actAbrirRelAuditoria = nova("actAbrirRelAuditoria", "Abrir Relatório de Auditoria");
    actAbrirRelAuditoria->SetShortCut(QKeySequence(QStringLiteral("Ctrl+Shift+A")));
    actExibirEstatisticasProduto = nova("actExibirEstatisticasProduto", "Exibir Estatísticas do Produto");
    actExibirEstatisticasProduto->SetShortCut(QKeySequence(QStringLiteral("Ctrl+F12")));
    actMarcarTodosParaBalanco = nova("actMarcarTodosParaBalanco", "Marcar todos p/ Balanço");
    actMarcarTodosComoInativos = nova("actMarcarTodosComoInativos", "Marcar como inativos");
    actMarcarTodosComoAtivos = nova("actMarcarTodosComoAtivos", "Marcar como ativos");
    actReajustePrecos = nova("actReajustePrecos", "Reajuste de Preços");
    actImprimirEtiquetasPimaco = nova("actImprimirEtiquetasPimaco", "Imprimir Etiquetas (Pimaco)");

    const auto comLinhas = [this](TAction& A) { A.SetEnabled(TemLinhas()); };
    for (TAction* a : {actAbrirCadastro, actExibirEstatisticasProduto, actMarcarTodosParaBalanco,
                       actMarcarTodosComoInativos, actMarcarTodosComoAtivos, actImprimirEtiquetasPimaco})
        a->OnUpdate = comLinhas;
    actAbrirRelAuditoria->OnUpdate = [this](TAction& A) { A.SetEnabled(FPodeVerAuditoria && TemLinhas()); };
    actReajustePrecos->OnUpdate = [this](TAction& A) { A.SetEnabled(FPodeReajustarPrecos && TemLinhas()); };

    actAbrirCadastro->OnExecute = [this](TAction&) { TfrmCadProdutos::Exibir(ProdutoAtual()); };
    actAbrirRelAuditoria->OnExecute = [this](TAction&) {
        TqrAuditoria::ImprimirDesdeImplantacao(ProdutoAtual(), CodigoEmpresaAtual());
    };
    actExibirEstatisticasProduto->OnExecute = [this](TAction&) { TfrmDlgEstatisticaProduto::Exibir(ProdutoAtual()); };
    actMarcarTodosParaBalanco->OnExecute = [this](TAction&) { actMarcarTodosParaBalancoExecute(); };
    actMarcarTodosComoInativos->OnExecute = [this](TAction&) { actMarcarTodosComoInativosExecute(true); };
    actMarcarTodosComoAtivos->OnExecute = [this](TAction&) { actMarcarTodosComoInativosExecute(false); };
    actReajustePrecos->OnExecute = [this](TAction&) { actReajustePrecosExecute(); };
    actImprimirEtiquetasPimaco->OnExecute = [this](TAction&) { actImprimirEtiquetasPimacoExecute(); };

    Ligar(dbgResultados, &QAbstractItemView::doubleClicked, this, [this] {
        ActionList1.UpdateActions();
        if (actAbrirCadastro->isEnabled()) actAbrirCadastro->Execute();
    });
    // The export asks for its own right first; the chooser rebuilds the column menu.
    QObject::disconnect(mnuExportar, &QAction::triggered, this, nullptr);
    Ligar(mnuExportar, &QAction::triggered, this, [this] { Guard([this] { mnuExportarClick(); }); });
    QObject::disconnect(mnuEscolherCampos, &QAction::triggered, this, nullptr);
    Ligar(mnuEscolherCampos, &QAction::triggered, this, [this] { mnuEscolherCamposClick(); });
}

void TfrmConAvanProdutos::MontarMenuGrade() {
    QList<QAction*> base = popGrid->actions();
    for (QAction* a : base) popGrid->removeAction(a);
    popGrid->addAction(actAbrirCadastro);
    popGrid->setDefaultAction(actAbrirCadastro);
    popGrid->addSeparator();
    popGrid->addAction(actAbrirRelAuditoria);
    popGrid->addAction(actExibirEstatisticasProduto);
    popGrid->addSeparator();
    mnuAcoesTodos = popGrid->addMenu(QStringLiteral("Ações sobre todos os itens da consulta"));
    mnuAcoesTodos->setObjectName(QStringLiteral("mnuAcoesTodos"));
    QAction* balanco = mnuAcoesTodos->addAction(QStringLiteral("Marcar p/ Balanço"));
    balanco->setObjectName(QStringLiteral("mnuMarcarParaBalanco"));
    Ligar(balanco, &QAction::triggered, this, [this] {
        ActionList1.UpdateActions();
        if (actMarcarTodosParaBalanco->isEnabled()) actMarcarTodosParaBalanco->Execute();
    });
    Ligar(mnuAcoesTodos, &QMenu::aboutToShow, this, [this, balanco] {
        ActionList1.UpdateActions();
        balanco->setEnabled(actMarcarTodosParaBalanco->isEnabled());
    });
    mnuAcoesTodos->addAction(actMarcarTodosComoInativos);
    mnuAcoesTodos->addAction(actReajustePrecos);
    popGrid->addAction(mnuImprimirListagem);
    popGrid->addAction(actImprimirEtiquetasPimaco);
    popGrid->addAction(mnuExportar);
    popGrid->addAction(mnuEscolherCampos);
}

void TfrmConAvanProdutos::FormCreate() {
    CarregarColunas();
    MontarMenuColunas();
    TfrmCustomConAvan::FormCreate();
    FPodeVerAuditoria = PodeNaConsultaAvancada("RAUDITORIA");
    FPodeReajustarPrecos = PodeNaConsultaAvancada("REAJUSTEPRECOS");
}

void TfrmConAvanProdutos::FormDestroy() {
    TfrmCustomConAvan::FormDestroy();
    SalvarColunas();
}

bool TfrmConAvanProdutos::eventFilter(QObject* Alvo, QEvent* Evento) {
    if (Evento->type() == QEvent::MouseButtonPress) {
        if (Alvo == dbgResultados->viewport()) {
            const QPoint p = static_cast<QMouseEvent*>(Evento)->position().toPoint();
            FCliqueEmCelula = dbgResultados->indexAt(p).isValid();
        } else if (Alvo == dbgResultados->horizontalHeader()->viewport()) {
            FCliqueEmCelula = false;
            auto* clique = static_cast<QMouseEvent*>(Evento);
            if (clique->button() == Qt::RightButton) {
                popColunas->popup(clique->globalPosition().toPoint());
                return true;
            }
        }
    }
    return TfrmCustomConAvan::eventFilter(Alvo, Evento);
}

void TfrmConAvanProdutos::Pesquisar() {
    QString condicao;
    fmeFiltrosProduto->MontarCriterios(condicao);
    cdsDados.Close();
    qryDados.Close();
    qryDados.SQL().SetText(SQLConAvanProdutos(condicao));
    qryDados.ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    cdsDados.Open();
    FormatarCampos();
}

void TfrmConAvanProdutos::FormatarCampos() {
    for (const TColunaProduto& c : ColunasProdutos)
        if (TField* f = cdsDados.FindField(QLatin1String(c.Campo))) f->SetDisplayLabel(QString::fromUtf8(c.Titulo));
    for (const auto& [campo, rotulo] : RotulosConAvan)
        if (TField* f = cdsDados.FindField(QLatin1String(campo))) f->SetDisplayLabel(QString::fromUtf8(rotulo));
    for (const auto& [campo, formato] : FormatosConAvan)
        if (TField* f = cdsDados.FindField(QLatin1String(campo))) f->SetDisplayFormat(QLatin1String(formato));
    cdsDados.DisableControls();
    cdsDados.EnableControls();
}

bool TfrmConAvanProdutos::TemLinhas() { return cdsDados.Active() && !cdsDados.IsEmpty(); }

QString TfrmConAvanProdutos::ProdutoAtual() {
    return cdsDados.FieldByName(QStringLiteral("ACODPRODUTO")).AsString().trimmed();
}

void TfrmConAvanProdutos::mnuExportarClick() {
    if (!PodeNaConsultaAvancada("EXPPRODUTOS")) throw ESecurityError(QStringLiteral("Acesso negado"));
    TfrmCustomConAvan::mnuExportarClick();
}

void TfrmConAvanProdutos::mnuEscolherCamposClick() {
    EscolherCampos();
    MontarMenuColunas();
}

void TfrmConAvanProdutos::actMarcarTodosParaBalancoExecute() {
    if (MessageBox(QStringLiteral("ATENÇÃO! Os produtos marcados para balanço não poderão ser vendidos até o "
                                  "encerramento do balanço. Confirma?"),
                   QStringLiteral("Marcar p/ Balanço"), MB_YESNO | MB_ICONWARNING) != IDYES)
        return;
    int quantidade = 0;
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        TfrmDlgStatus* status = MostrarStatus(
            QStringLiteral("Processando... Aguarde, por favor. Este procedimento pode demorar vários minutos"));
        const auto fim = qScopeGuard([status] {
            FecharStatus(status);
            QApplication::restoreOverrideCursor();
        });
        quantidade = MarcarListadosParaBalanco(cdsDados);
    }
    MessageBox(QStringLiteral("Processo concluído com sucesso. Quantidade de produtos marcados para balanço: ") +
                   QString::number(quantidade),
               QStringLiteral("Marcar p/ Balanço"), MB_OK | MB_ICONINFORMATION);
}

void TfrmConAvanProdutos::actMarcarTodosComoInativosExecute(bool Inativo) {
    if (MessageBox(Inativo ? QStringLiteral("Deseja realmente desativar todos estes produtos?")
                           : QStringLiteral("Deseja realmente ativar todos estes produtos?"),
                   Inativo ? QStringLiteral("Marcar como inativo") : QStringLiteral("Marcar como ativo"),
                   MB_YESNO | MB_DEFBUTTON2 | MB_ICONQUESTION) != IDYES)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto fim = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    DefinirListadosInativos(cdsDados, Inativo);
}

void TfrmConAvanProdutos::actReajustePrecosExecute() {
    double percentual = 0;
    bool arredondar = true;
    int decimais = 1;
    if (!TfrmDlgReajustePrecos::Obter(percentual, arredondar, decimais)) return;
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const auto fim = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
        ReajustarPrecosListados(cdsDados, percentual, arredondar, decimais);
    }
    MessageBox(QStringLiteral("Operação Realizada com sucesso!"), QStringLiteral("Reajuste de Preços"),
               MB_OK | MB_ICONINFORMATION);
    cdsDados.Close();
    cdsDados.Open();
    FormatarCampos();
}

void TfrmConAvanProdutos::actImprimirEtiquetasPimacoExecute() {
    TFormPtr<TfrmDlgEscolheEtiquetas> dialogo(TForm::Create<TfrmDlgEscolheEtiquetas>());
    FCancelarEtiquetas = false;
    {
        TfrmDlgStatus* status =
            MostrarStatus(QStringLiteral("Carregando os dados para a opção de impressão de etiquetas..."), false, 100,
                          [this](QObject*) {
                              if (MessageBox(QStringLiteral("Tem certeza que deseja cancelar o processo?"),
                                             QStringLiteral("Impressão de Etiquetas"),
                                             MB_YESNO | MB_ICONWARNING) == IDYES)
                                  FCancelarEtiquetas = true;
                          });
        const auto fim = qScopeGuard([status] { FecharStatus(status); });
        cdsDados.DisableControls();
        const auto liberar = qScopeGuard([this] { cdsDados.EnableControls(); });
        for (cdsDados.First(); !cdsDados.Eof(); cdsDados.Next()) {
            dialogo->AdicionarPorCodigo(ProdutoAtual(),
                                        int(cdsDados.FieldByName(QStringLiteral("NESTOQATUAL")).AsFloat()));
            QCoreApplication::processEvents();
            if (FCancelarEtiquetas) {
                MessageBox(QStringLiteral("Processo cancelado pelo usuário"), QStringLiteral("Impressão de Etiquetas"),
                           MB_OK | MB_ICONINFORMATION);
                return;
            }
        }
    }
    dialogo->ShowModal();
}
