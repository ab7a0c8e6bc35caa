#include "fmDlgAprovCred.h"

#include <CustomEdit.h>
#include <Dinheiro.h>
#include <Forms.h>
#include <dmContas.h>
#include <uAppCore.h>
#include <uAppCoreString.h>

#include <QFormLayout>
#include <QLabel>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <vector>

namespace fmDlgAprovCred_impl {

constexpr int PapelId = Qt::UserRole;

TNumEdit* NovoValor(QWidget* Pai, const char* Nome) {
    auto* e = new TNumEdit(Pai, QString::fromLatin1(Nome));
    e->SetEditStyle(esCurrency);
    e->SetDecimals(2);
    e->SetDisplaySymbol(false);
    e->setFixedWidth(120);
    return e;
}

Currency Valor(const TNumEdit* Edit) { return Edit->AsCurrency(); }

}  // namespace fmDlgAprovCred_impl

TfrmDlgAprovCred::TfrmDlgAprovCred(QWidget* Owner) : TfrmWizard(Owner) { CriarComponentes(); }

void TfrmDlgAprovCred::CriarComponentes() {
    using namespace fmDlgAprovCred_impl;
    setObjectName(QStringLiteral("frmDlgAprovCred"));
    SetClientSize(560, 380);

    auto* lateral = new QVBoxLayout(Panel1);
    lblTitulo = new QLabel(QStringLiteral("Assistente para Aprovação de Crédito"), Panel1);
    lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
    lblTitulo->setWordWrap(true);
    QFont negrito = lblTitulo->font();
    negrito.setBold(true);
    lblTitulo->setFont(negrito);
    lblExplicacao = new QLabel(
        QStringLiteral("Este assistente lhe ajudará a determinar o Limite de crédito inicial  do cliente. Forneça "
                       "todas as informações solicitadas. Elas serão utilizadas pelo sistema para sugerir um valor "
                       "inicial."),
        Panel1);
    lblExplicacao->setObjectName(QStringLiteral("lblExplicacao"));
    lblExplicacao->setWordWrap(true);
    lateral->addWidget(lblTitulo);
    lateral->addWidget(lblExplicacao);
    lateral->addStretch();

    auto* rendas = new QWidget;
    auto* formRendas = new QFormLayout(rendas);
    edtRendaPrincipal = NovoValor(rendas, "edtRendaPrincipal");
    edtOutrasRendas = NovoValor(rendas, "edtOutrasRendas");
    formRendas->addRow(QStringLiteral("Renda principal:"), edtRendaPrincipal);
    formRendas->addRow(QStringLiteral("Outras Rendas:"), edtOutrasRendas);
    PageControl1->addTab(rendas, QStringLiteral("Rendas"));

    auto* limite = new QWidget;
    auto* formLimite = new QFormLayout(limite);
    edtLimite = NovoValor(limite, "edtLimite");
    formLimite->addRow(QStringLiteral("Limite inicial sugerido:"), edtLimite);
    PageControl1->addTab(limite, QStringLiteral("Limite"));

    auto* grupos = new QWidget;
    auto* colunaGrupos = new QVBoxLayout(grupos);
    auto* lblGrupos = new QLabel(QStringLiteral("Participante do Grupo de..."), grupos);
    tvGrupos = new QTreeWidget(grupos);
    tvGrupos->setObjectName(QStringLiteral("tvGrupos"));
    tvGrupos->setHeaderHidden(true);
    lblGrupos->setBuddy(tvGrupos);
    colunaGrupos->addWidget(lblGrupos);
    colunaGrupos->addWidget(tvGrupos, 1);
    PageControl1->addTab(grupos, QStringLiteral("Grupo"));

    OnMudarPagina = [this](bool Avancando, int PaginaAtual, int& NovaPagina) {
        MudarPagina(Avancando, PaginaAtual, NovaPagina);
    };
    AtualizarBotoes();
}

void TfrmDlgAprovCred::MudarPagina(bool, int PaginaAtual, int& NovaPagina) {
    using namespace fmDlgAprovCred_impl;
    if (PaginaAtual == 0)
        edtLimite->SetAsFloat(
            AplicarPercentual(Valor(edtRendaPrincipal) + Valor(edtOutrasRendas), 70, TRegraDinheiro::ABNT).ToDouble());
    if (NovaPagina == 1) edtLimite->setFocus(Qt::OtherFocusReason);
}

void TfrmDlgAprovCred::CarregarGrupos() {
    using namespace fmDlgAprovCred_impl;
    tvGrupos->clear();
    auto* raiz = new QTreeWidgetItem(tvGrupos, {QStringLiteral("Gerenciador de Contas")});
    auto* minhas = new QTreeWidgetItem(raiz, {QStringLiteral("Minhas Contas")});
    TContas contas;
    struct TGrupo {
        QVariant Id, Pai;
        QString Nome;
    };
    std::vector<TGrupo> lidos;
    if (contas.FindAll(QStringLiteral("NOME"), 1))
        for (contas.First(); !contas.Eof(); contas.Next())
            lidos.push_back({contas.FieldByName(QStringLiteral("ID")).Value(),
                             contas.FieldByName(QStringLiteral("GRUPO_ID")).Value(), contas.GetNome()});
    // A group whose parent is not a listed group hangs from "Minhas Contas".
    const auto listado = [&lidos](const QVariant& Id) {
        return !Id.isNull() && std::any_of(lidos.begin(), lidos.end(),
                                           [&](const TGrupo& g) { return g.Id.toLongLong() == Id.toLongLong(); });
    };
    std::function<void(QTreeWidgetItem*, const QVariant&)> filhos = [&](QTreeWidgetItem* Pai, const QVariant& PaiId) {
        for (const TGrupo& g : lidos) {
            const bool raiz = !listado(g.Pai);
            if (PaiId.isNull() ? !raiz : (raiz || g.Pai.toLongLong() != PaiId.toLongLong())) continue;
            auto* item = new QTreeWidgetItem(Pai, {TString::ProperCase(g.Nome)});
            item->setData(0, PapelId, g.Id);
            filhos(item, g.Id);
        }
    };
    filhos(minhas, QVariant());
    tvGrupos->expandAll();
    tvGrupos->setCurrentItem(raiz);
}

void TfrmDlgAprovCred::AoConcluir() {
    if (!GrupoConta().isValid()) throw uAppCore::EValidationError(QStringLiteral("Grupo de contas inválido"));
}

Currency TfrmDlgAprovCred::LimiteSugerido() const { return fmDlgAprovCred_impl::Valor(edtLimite); }

QVariant TfrmDlgAprovCred::GrupoConta() const {
    const QTreeWidgetItem* item = tvGrupos->currentItem();
    return item ? item->data(0, fmDlgAprovCred_impl::PapelId) : QVariant();
}

bool TfrmDlgAprovCred::Executar(Currency& LimiteSugerido, QVariant& GrupoConta) {
    TFormPtr<TfrmDlgAprovCred> dialogo(TForm::Create<TfrmDlgAprovCred>());
    dialogo->CarregarGrupos();
    if (dialogo->ShowModal() != mrOk) return false;
    LimiteSugerido = dialogo->LimiteSugerido();
    GrupoConta = dialogo->GrupoConta();
    return true;
}
