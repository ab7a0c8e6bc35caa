// The searches of the note being typed: F3 on the header's CFOP and on the
// item grid's columns (product, CFOP, NCM and the situation codes), each
// behind the user's right where the column asks for one; the item grid's
// title sort and the product actions of its pop-up menu.
#include "fmCustomEmiNotaFiscal.h"

#include <DBGrids.h>
#include <dmUsuarios.h>
#include <fmDlgEstatisticaProduto.h>
#include <fmDlgPesquisaCFOP.h>
#include <fmDlgPesquisaCST.h>
#include <fmDlgPesquisaCSTIPI.h>
#include <fmDlgPesquisaCST_PIS_COFINS.h>
#include <fmDlgPesquisaCodigoNCM.h>
#include <fmDlgPesquisaProduto.h>
#include <repAuditoria.h>
#include <uAppCore.h>
#include <uAppCorePermissoes.h>
#include <dmEmpresas.h>
#include <ztDBEdits.h>

#include <QWidget>

namespace fmCustomEmiNotaFiscalPesquisas_impl {

// The query flag of the right; without it the search does not open.
void ExigirConsulta(const char* Direito) {
    if (!UsuarioLogado || !UsuarioLogado->Permissoes().PodeConsultar(QLatin1String(Direito)))
        throw Exception(QStringLiteral("Acesso negado"));
}

void EmEdicao(TDataSet& D) {
    if (D.State() != dsEdit && D.State() != dsInsert) D.Edit();
}

}  // namespace fmCustomEmiNotaFiscalPesquisas_impl

using namespace fmCustomEmiNotaFiscalPesquisas_impl;

void TfrmCustomEmiNotaFiscal::PesquisarCFOP() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaCFOP::Pesquisar(dados)) return;
    EmEdicao(cdsDados);
    cdsDados.FieldByName(QStringLiteral("CFOP")).SetAsString(dados->GetString(QStringLiteral("codigo")));
}

void TfrmCustomEmiNotaFiscal::PesquisarCFOPItem() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaCFOP::Pesquisar(dados)) return;
    EmEdicao(cdsItens);
    cdsItens.FieldByName(QStringLiteral("cfop")).SetAsString(dados->GetString(QStringLiteral("codigo")));
}

void TfrmCustomEmiNotaFiscal::AcionarPesquisaProduto() { PesquisarProduto(); }

void TfrmCustomEmiNotaFiscal::PesquisarProduto() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaProduto::Pesquisar(dados, 7)) return;
    EmEdicao(cdsItens);
    cdsItens.FieldByName(QStringLiteral("acodproduto")).SetAsString(dados->GetString(QStringLiteral("codigo")));
}

void TfrmCustomEmiNotaFiscal::PesquisarNCM() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaCodigoNCM::Pesquisar(dados)) return;
    EmEdicao(cdsItens);
    cdsItens.FieldByName(QStringLiteral("cod_ncm")).SetAsString(dados->GetString(QStringLiteral("codigo")));
}

namespace fmCustomEmiNotaFiscalPesquisas_impl {
// A situation chosen from its list into Coluna of the current line.
template <class TSelecionar>
void CodigoEscolhido(TDataSet& Itens, const char* Coluna, TSelecionar Selecionar) {
    QString codigo;
    if (!Selecionar(codigo)) return;
    EmEdicao(Itens);
    Itens.FieldByName(QLatin1String(Coluna)).SetAsString(codigo);
}
}  // namespace fmCustomEmiNotaFiscalPesquisas_impl

void TfrmCustomEmiNotaFiscal::PesquisarCSTICMS() {
    CodigoEscolhido(cdsItens, "cst", [](QString& C) { return TfrmDlgPesquisaCST::Selecionar(C); });
}
void TfrmCustomEmiNotaFiscal::PesquisarCSTPIS() {
    CodigoEscolhido(cdsItens, "cst_pis", [](QString& C) { return TfrmDlgPesquisaCST_PIS_COFINS::Selecionar(C); });
}
void TfrmCustomEmiNotaFiscal::PesquisarCSTCOFINS() {
    CodigoEscolhido(cdsItens, "cst_cofins", [](QString& C) { return TfrmDlgPesquisaCST_PIS_COFINS::Selecionar(C); });
}
void TfrmCustomEmiNotaFiscal::PesquisarCSTIPI() {
    CodigoEscolhido(cdsItens, "cst_ipi", [](QString& C) { return TfrmDlgPesquisaCSTIPI::Selecionar(C); });
}

bool TfrmCustomEmiNotaFiscal::TeclaF3Pesquisas() {
    QWidget* foco = focusWidget();
    if (foco && foco == edtCFOP) {
        PesquisarCFOP();
        return true;
    }
    if (!foco || foco != dbgItems) return false;
    TColumn* c = dbgItems->SelectedField();
    const QString coluna = c ? c->FieldName().toLower() : QString();
    if (coluna == QStringLiteral("acodproduto") || coluna == QStringLiteral("areferencia") ||
        coluna == QStringLiteral("acodbarras")) {
        ExigirConsulta("PRODUTOS");
        AcionarPesquisaProduto();
    } else if (coluna == QStringLiteral("cfop")) {
        ExigirConsulta("CFOS");
        PesquisarCFOPItem();
    } else if (coluna == QStringLiteral("cod_ncm")) {
        ExigirConsulta("TABELA_NCM");
        PesquisarNCM();
    } else if (coluna == QStringLiteral("cst")) {
        PesquisarCSTICMS();
    } else if (coluna == QStringLiteral("cst_pis")) {
        PesquisarCSTPIS();
    } else if (coluna == QStringLiteral("cst_cofins")) {
        PesquisarCSTCOFINS();
    } else if (coluna == QStringLiteral("cst_ipi")) {
        PesquisarCSTIPI();
    } else {
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------------------------
// The item grid's pop-up menu and title sort.
void TfrmCustomEmiNotaFiscal::CriarAcoesItens() {
    auto acao = [this](const char* Nome, const QString& Legenda, const QKeySequence& Atalho,
                       std::function<void()> Executar) {
        auto* a = new TAction(&ActionList1, QLatin1String(Nome));
        a->SetCaption(Legenda);
        a->SetShortCut(Atalho);
        a->OnExecute = [Executar = std::move(Executar)](TAction&) { Executar(); };
        a->OnUpdate = [this](TAction& A) { A.SetEnabled(cdsDados.Active() && !cdsDados.IsEmpty()); };
        return a;
    };
    actAuditoria = acao("actAuditoria", QStringLiteral("Auditoria do Estoque"),
                        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A), [this] { AuditarEstoque(); });
    actEstatisticasProduto = acao("actEstatisticasProduto", QString::fromUtf8("Estatísticas do Produto"),
                                  QKeySequence(Qt::CTRL | Qt::Key_F12), [this] { EstatisticasProduto(); });
    dbgItems->insertAction(actCopiarParaTodos, actAuditoria);
    dbgItems->insertAction(actCopiarParaTodos, actEstatisticasProduto);
    dbgItems->OnTitleClick = [this](TColumn& Coluna) { OrdenarPelaColuna(*dbgItems, Coluna); };
}

void TfrmCustomEmiNotaFiscal::AuditarEstoque() {
    if (!UsuarioLogado || !UsuarioLogado->Permissoes().PodeAcessar(QStringLiteral("RAUDITORIA")))
        throw ESecurityError(QStringLiteral("Acesso negado"));
    TqrAuditoria::ImprimirDesdeImplantacao(cdsItens.FieldByName(QStringLiteral("acodproduto")).AsString(),
                                           CodigoEmpresaAtual());
}

void TfrmCustomEmiNotaFiscal::EstatisticasProduto() {
    TfrmDlgEstatisticaProduto::Exibir(cdsItens.FieldByName(QStringLiteral("acodproduto")).AsString());
}
