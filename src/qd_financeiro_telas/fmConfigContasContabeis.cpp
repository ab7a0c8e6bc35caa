#include "fmConfigContasContabeis.h"

#include <Guard.h>
#include <fmDlgPesquisaContasContabeis.h>
#include <uCentrosResultados.h>
#include <ztDialogs.h>

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace fmConfigContasContabeis_impl {

constexpr int PapelUID = Qt::UserRole;

QString Texto(const QTableWidget& Grade, int Linha, int Coluna) {
    const QTableWidgetItem* i = Grade.item(Linha, Coluna);
    return i ? i->text() : QString();
}

}  // namespace fmConfigContasContabeis_impl

using namespace fmConfigContasContabeis_impl;

TfrmConfigContasContabeis::TfrmConfigContasContabeis(QWidget* Owner) : TfrmCustomMDI(Owner) {
    setObjectName(QStringLiteral("frmConfigContasContabeis"));
    SetCaption(QStringLiteral("Configuração de Centros de Resultados"));
    SetClientSize(960, 520);

    tvCentrosResultados = new QTreeWidget(this);
    tvCentrosResultados->setObjectName(QStringLiteral("tvCentrosResultados"));
    tvCentrosResultados->setHeaderHidden(true);
    tvCentrosResultados->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tvCentrosResultados->setFixedWidth(300);
    tvCentrosResultados->setStyleSheet(QStringLiteral(
        "QTreeWidget::item:selected { font-weight: bold; font-size: 10pt; background: palette(highlight); "
        "color: palette(window); }"));
    const auto raiz = [this](const QString& Nome, const QStringList& Secoes) {
        auto* r = new QTreeWidgetItem(tvCentrosResultados, {Nome});
        for (const QString& s : Secoes) new QTreeWidgetItem(r, {s});
    };
    raiz(TCentrosResultados::RaizDRE, TCentrosResultados::SecoesDRE());
    raiz(TCentrosResultados::RaizPrincipais, TCentrosResultados::SecoesPrincipais());
    tvCentrosResultados->expandAll();

    dbgContasContabeis = new QTableWidget(this);
    dbgContasContabeis->setObjectName(QStringLiteral("dbgContasContabeis"));
    dbgContasContabeis->setColumnCount(3);
    dbgContasContabeis->setHorizontalHeaderLabels(
        {QStringLiteral("Espécie"), QStringLiteral("Código Centro"), QStringLiteral("Nome Centro")});
    dbgContasContabeis->setColumnWidth(colEspecie, 300);
    dbgContasContabeis->setColumnWidth(colCodConta, 120);
    dbgContasContabeis->horizontalHeader()->setStretchLastSection(true);
    dbgContasContabeis->verticalHeader()->setVisible(false);
    dbgContasContabeis->setEditTriggers(QAbstractItemView::AllEditTriggers);
    dbgContasContabeis->installEventFilter(this);

    lblNota = new QLabel(
        QStringLiteral("Informe o codigo do centro de resultado para cada um dos principais listados acima pelo "
                       "sistema; Esse centro será utilizado como padrão para listar, filtrar e ou localizar os demais "
                       "dentro desse mesmo grupo. Por exemplo: Bancos para listar as contas correntes, Despesas para "
                       "listar os diversos tipos de despesas e assim por diante."),
        this);
    lblNota->setObjectName(QStringLiteral("lblNota"));
    lblNota->setWordWrap(true);

    btnSalvar = new QPushButton(QStringLiteral("Salvar"), this);
    btnSalvar->setObjectName(QStringLiteral("btnSalvar"));
    btnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    btnFechar = new QPushButton(QStringLiteral("Fechar"), this);
    btnFechar->setObjectName(QStringLiteral("btnFechar"));
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    for (QPushButton* b : {btnSalvar, btnCancelar, btnFechar}) botoes->addWidget(b);
    auto* direita = new QVBoxLayout;
    direita->addWidget(dbgContasContabeis, 1);
    direita->addWidget(lblNota);
    auto* meio = new QHBoxLayout;
    meio->addWidget(tvCentrosResultados);
    meio->addLayout(direita, 1);
    auto* corpo = new QVBoxLayout(this);
    corpo->addLayout(meio, 1);
    corpo->addLayout(botoes);

    Ligar(tvCentrosResultados, &QTreeWidget::currentItemChanged, this,
          &TfrmConfigContasContabeis::tvCentrosResultadosChange);
    Ligar(dbgContasContabeis, &QTableWidget::cellChanged, this, &TfrmConfigContasContabeis::DSDadosDataChange);
    Ligar(btnSalvar, &QPushButton::clicked, this, &TfrmConfigContasContabeis::btnSalvarClick);
    Ligar(btnCancelar, &QPushButton::clicked, this, &TfrmConfigContasContabeis::btnCancelarClick);
    Ligar(btnFechar, &QPushButton::clicked, this, [this] { Close(); });
    tvCentrosResultados->setCurrentItem(tvCentrosResultados->topLevelItem(0)->child(0));
}

void TfrmConfigContasContabeis::tvCentrosResultadosChange() {
    const QTreeWidgetItem* no = tvCentrosResultados->currentItem();
    if (!no || !no->parent()) return;   // the two roots load nothing
    CarregarSecao(no->text(0));
}

void TfrmConfigContasContabeis::CarregarSecao(const QString& Secao) {
    FEditando = false;
    const auto religar = qScopeGuard([this] { FEditando = true; });
    FSecao = Secao;
    const QList<TEspecieCentro> especies = TCentrosResultados::EspeciesDaSecao(Secao);
    const QList<TContaCentro> contas = TCentrosResultados::ContasComEspecie();
    dbgContasContabeis->setRowCount(0);
    dbgContasContabeis->setRowCount(int(especies.size()));
    for (int i = 0; i < especies.size(); ++i) {
        auto* especie = new QTableWidgetItem(especies[i].Especie);
        especie->setData(PapelUID, especies[i].UID);
        especie->setFlags(especie->flags() & ~Qt::ItemIsEditable);
        dbgContasContabeis->setItem(i, colEspecie, especie);
        QString codigo, nome;
        for (const TContaCentro& c : contas)
            if (c.UID == especies[i].UID) {
                codigo = c.Codigo;
                nome = c.Nome;
            }
        dbgContasContabeis->setItem(i, colCodConta, new QTableWidgetItem(codigo));
        auto* itemNome = new QTableWidgetItem(nome);
        itemNome->setFlags(itemNome->flags() & ~Qt::ItemIsEditable);
        dbgContasContabeis->setItem(i, colNomeConta, itemNome);
    }
    if (!especies.isEmpty()) dbgContasContabeis->setCurrentCell(0, colCodConta);
}

void TfrmConfigContasContabeis::LimparLinha(int Linha) {
    dbgContasContabeis->item(Linha, colCodConta)->setText(QString());
    dbgContasContabeis->item(Linha, colNomeConta)->setText(QString());
}

void TfrmConfigContasContabeis::DSDadosDataChange(int Linha, int Coluna) {
    if (!FEditando || Coluna != colCodConta) return;
    FEditando = false;
    const auto religar = qScopeGuard([this] { FEditando = true; });
    const QString codigo = Texto(*dbgContasContabeis, Linha, colCodConta).trimmed();
    if (codigo.isEmpty()) {
        LimparLinha(Linha);
        return;
    }
    for (int i = 0; i < dbgContasContabeis->rowCount(); ++i)
        if (i != Linha && Texto(*dbgContasContabeis, i, colCodConta).trimmed() == codigo) {
            LimparLinha(Linha);
            MostrarInformacao(QStringLiteral("O Centro de Resultado já possui espécie"));
            return;
        }
    QString uid, classificacao, nome;
    if (!TCentrosResultados::BuscarConta(codigo, uid, classificacao, nome)) {
        LimparLinha(Linha);
        MostrarInformacao(QStringLiteral("Centro de Resultado inexistente"));
        return;
    }
    if (!uid.isEmpty() && uid != dbgContasContabeis->item(Linha, colEspecie)->data(PapelUID).toString()) {
        LimparLinha(Linha);
        MostrarInformacao(QStringLiteral("Esta espécie já possui Centro de Resultado"));
        return;
    }
    dbgContasContabeis->item(Linha, colNomeConta)->setText(nome);
}

void TfrmConfigContasContabeis::btnSalvarClick() {
    QList<TAtribuicaoEspecie> linhas;
    for (int i = 0; i < dbgContasContabeis->rowCount(); ++i)
        linhas.append({dbgContasContabeis->item(i, colEspecie)->data(PapelUID).toString(),
                       Texto(*dbgContasContabeis, i, colCodConta)});
    IConnectionSessionPtr sessao = Connection->NovaSessao();
    sessao->StartTransaction();
    try {
        TCentrosResultados::Salvar(sessao->Contexto(), linhas);
        sessao->Commit();
    } catch (const Exception&) {
        // The edits stay on the grid to be corrected and saved again.
        sessao->Rollback();
        MostrarAviso(QStringLiteral("Erro ao Salvar"));
        return;
    }
    MostrarInformacao(QStringLiteral("Salvo com sucesso"));
    CarregarSecao(FSecao);
}

void TfrmConfigContasContabeis::btnCancelarClick() { CarregarSecao(FSecao); }

void TfrmConfigContasContabeis::PesquisarConta() {
    const int linha = dbgContasContabeis->currentRow();
    if (linha < 0) return;
    IBundlePtr dados;
    if (!TfrmDlgPesquisaContasContabeis::PesquisarComFiltros(dados, QStringLiteral("'C','D'"), false) || !dados) return;
    dbgContasContabeis->item(linha, colCodConta)->setText(dados->GetString(QStringLiteral("codigo")));
}

bool TfrmConfigContasContabeis::eventFilter(QObject* Objeto, QEvent* Evento) {
    if (Objeto != dbgContasContabeis || Evento->type() != QEvent::KeyPress) return TfrmCustomMDI::eventFilter(Objeto, Evento);
    const auto* tecla = static_cast<QKeyEvent*>(Evento);
    const int linha = dbgContasContabeis->currentRow();
    switch (tecla->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (linha + 1 < dbgContasContabeis->rowCount()) dbgContasContabeis->setCurrentCell(linha + 1, colCodConta);
            return true;
        case Qt::Key_Down:
        case Qt::Key_Tab:
            return linha + 1 >= dbgContasContabeis->rowCount();  // no row after the last
        case Qt::Key_Insert:
            return true;
        case Qt::Key_Delete:
            return tecla->modifiers().testFlag(Qt::ControlModifier);
        case Qt::Key_F3:
            Guard([this] { PesquisarConta(); });
            return true;
        default:
            return false;
    }
}
