#include "fmWizard_OrdemEntrega.h"

#include <DateUtils.h>
#include <Guard.h>
#include <Dinheiro.h>
#include <Math.h>
#include <SysUtils.h>
#include <frPeriodo.h>
#include <ztDialogs.h>

#include <QCheckBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace fmWizard_OrdemEntrega_impl {

QTableWidget* Grade(QWidget* Pai, const char* Nome, const QStringList& Titulos) {
    auto* t = new QTableWidget(0, Titulos.size(), Pai);
    t->setObjectName(QLatin1String(Nome));
    t->setHorizontalHeaderLabels(Titulos);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->verticalHeader()->hide();
    t->horizontalHeader()->setStretchLastSection(true);
    return t;
}

void Celula(QTableWidget* T, int Linha, int Coluna, const QString& Texto, bool Direita = false) {
    auto* item = new QTableWidgetItem(Texto);
    if (Direita) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    T->setItem(Linha, Coluna, item);
}

QString Data(TDateTime D) { return double(D) == 0 ? QString() : FormatDateTime(QStringLiteral("dd/mm/yyyy"), D); }

}  // namespace fmWizard_OrdemEntrega_impl

using namespace fmWizard_OrdemEntrega_impl;

TfrmWizard_OrdemEntrega::TfrmWizard_OrdemEntrega(QWidget* Owner) : TfrmWizard(Owner) { CriarComponentes(); }

void TfrmWizard_OrdemEntrega::CriarComponentes() {
    setObjectName(QStringLiteral("frmWizard_OrdemEntrega"));
    SetCaption(QStringLiteral("Assistente para Ordens de Entrega"));
    resize(760, 520);
    const auto pagina = [this](int Indice, const char* Nome) {
        auto* p = new QWidget(PageControl1);
        p->setObjectName(QLatin1String(Nome));
        auto* l = new QVBoxLayout(p);
        FTitulos[Indice] = new QLabel(p);
        FTitulos[Indice]->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 12pt;"));
        FTextos[Indice] = new QLabel(p);
        FTextos[Indice]->setWordWrap(true);
        l->addWidget(FTitulos[Indice]);
        l->addWidget(FTextos[Indice]);
        PageControl1->addTab(p, QString());
        return p;
    };
    pagina(PagBoasVindas, "tsBoasVindas")->layout()->addWidget(
        new QLabel(QStringLiteral("Para continuar, clique em 'Avançar'."), PageControl1));
    static_cast<QVBoxLayout*>(PageControl1->widget(PagBoasVindas)->layout())->addStretch(1);

    QWidget* opcoes = pagina(PagOpcoes, "tsOpcoes");
    fmePeriodo = new TfmePeriodo(opcoes);
    lblOrdem = new QLabel(opcoes);
    auto* ordens = new QGridLayout;
    const char* const nomes[] = {"&Código", "&Data da Conclusão", "C&idade do Cliente", "&Bairro do Cliente", "&Valor"};
    for (int i = 0; i < 5; ++i) {
        rbOrdem[i] = new QRadioButton(QString::fromUtf8(nomes[i]), opcoes);
        ordens->addWidget(rbOrdem[i], i / 3, i % 3);
    }
    rbOrdem[0]->setChecked(true);
    chkSemRota = new QCheckBox(opcoes);
    chkSemRota->setObjectName(QStringLiteral("chkSemRota"));
    auto* lo = static_cast<QVBoxLayout*>(opcoes->layout());
    lo->addWidget(fmePeriodo);
    lo->addWidget(lblOrdem);
    lo->addLayout(ordens);
    lo->addWidget(chkSemRota);
    lo->addStretch(1);

    QWidget* resultado = pagina(PagResultado, "tsResultado");
    lblPedidos = new QLabel(resultado);
    tblPedidos = Grade(resultado, "tblPedidos",
                       {QStringLiteral("Código"), QStringLiteral("Cliente"), QStringLiteral("UF"), QStringLiteral("Cidade"),
                        QStringLiteral("Bairro"), QStringLiteral("Data Conclusão"), QStringLiteral("Valor")});
    tblPedidos->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lblSomaPedidos = new QLabel(resultado);
    lblSomaPedidos->setAlignment(Qt::AlignRight);
    auto* lr = static_cast<QVBoxLayout*>(resultado->layout());
    lr->addWidget(lblPedidos);
    lr->addWidget(tblPedidos, 1);
    lr->addWidget(lblSomaPedidos);
    Ligar(tblPedidos, &QTableWidget::itemSelectionChanged, this, [this] {
        Currency soma;
        for (const QModelIndex& i : tblPedidos->selectionModel()->selectedRows()) soma += FCandidatos[i.row()].Valor;
        lblSomaPedidos->setText(QStringLiteral("Total selecionado: R$ ") + FormatCurr(QStringLiteral("#,##0.00"), soma));
    });

    QWidget* selecionados = pagina(PagSelecionados, "tsSelecionados");
    lblSelecionados = new QLabel(selecionados);
    tblSelecionados = Grade(selecionados, "tblSelecionados",
                            {QStringLiteral("Código"), QStringLiteral("Data Conclusão"), QStringLiteral("Valor do Pedido")});
    lblSomaSelecionados = new QLabel(selecionados);
    lblSomaSelecionados->setAlignment(Qt::AlignRight);
    auto* ls = static_cast<QVBoxLayout*>(selecionados->layout());
    ls->addWidget(lblSelecionados);
    ls->addWidget(tblSelecionados, 1);
    ls->addWidget(lblSomaSelecionados);

    QWidget* concluir = pagina(PagConcluir, "tsConcluir");
    chkAdicionar = new QCheckBox(concluir);
    chkAdicionar->setObjectName(QStringLiteral("chkAdicionar"));
    chkAdicionar->setChecked(true);
    auto* lc = static_cast<QVBoxLayout*>(concluir->layout());
    lc->addWidget(chkAdicionar);
    lc->addStretch(1);

    OnMudarPagina = [this](bool Avancando, int Atual, int& Nova) { MudarPagina(Avancando, Atual, Nova); };
    AplicarTextos();
}

bool TfrmWizard_OrdemEntrega::Adicionar() const { return chkAdicionar->isChecked(); }

void TfrmWizard_OrdemEntrega::FormShow() {
    TfrmWizard::FormShow();
    AplicarTextos();
    const QDate hoje = ToQDate(Now());
    fmePeriodo->SetDataInicial(QVariant::fromValue(FromQDate(hoje.addDays(-7))));
    fmePeriodo->SetDataFinal(QVariant::fromValue(FromQDate(hoje)));
}

void TfrmWizard_OrdemEntrega::AplicarTextos() {
    const bool n = ModoNotas;
    const auto t = [](const char* Texto) { return QString::fromUtf8(Texto); };
    FTitulos[PagBoasVindas]->setText(t("Bem-vindo ao 'Assistente para Ordens de Entrega'"));
    FTextos[PagBoasVindas]->setText(
        t("Este assistente lhe ajudará a escolher as notas ou os pedidos que deverão compor a Ordem de Entrega. "
          "Escolha abaixo se a pesquisa será por notas ou por pedidos."));
    FTitulos[PagOpcoes]->setText(n ? t("Opções para pesquisa das notas") : t("Opções para pesquisa dos pedidos"));
    FTextos[PagOpcoes]->setText(n ? t("Escolha o período das notas que deseja selecionar para a entrega.")
                                  : t("Escolha o período dos pedidos que deseja selecionar para a entrega."));
    lblOrdem->setText(n ? t("Ordenar notas por...") : t("Ordenar pedidos por..."));
    chkSemRota->setText(n ? t("Incluir notas que não tenham rotas pré-definidas")
                          : t("Incluir pedidos que não tenham rotas pré-definidas"));
    FTitulos[PagResultado]->setText(t("Resultado da pesquisa"));
    FTextos[PagResultado]->setText(
        n ? t("As notas foram automaticamente selecionadas, se desejar descartar alguma nota, basta manter a tecla "
              "'CTRL' pressionada enquanto clica na nota.")
          : t("Os pedidos foram automaticamente selecionados, se desejar descartar algum pedido, basta manter a "
              "tecla 'CTRL' pressionada enquanto clica no pedido."));
    lblPedidos->setText(n ? t("Notas:") : t("Pedidos:"));
    FTitulos[PagSelecionados]->setText(n ? t("Notas selecionadas") : t("Pedidos selecionados"));
    FTextos[PagSelecionados]->setText(
        n ? t("A partir dessas notas, será gerado uma listagem com todos os items agrupados para separação das "
              "mercadorias. ")
          : t("A partir desses pedidos, será gerado uma listagem com todos os items agrupados para separação das "
              "mercadorias. "));
    lblSelecionados->setText(n ? t("Notas Selecionadas:") : t("Pedidos Selecionados:"));
    tblSelecionados->setHorizontalHeaderItem(2, new QTableWidgetItem(n ? t("Valor da Nota") : t("Valor do Pedido")));
    FTitulos[PagConcluir]->setText(t("Concluindo o 'Assistente para Ordens de Entrega'"));
    FTextos[PagConcluir]->setText(
        n ? t("Marque a opção abaixo caso deseje adicionar as notas aos itens já selecionados. Caso contrário, as "
              "notas substituirão as já existentes.")
          : t("Marque a opção abaixo caso deseje adicionar os pedidos aos itens já selecionados. Caso contrário, os "
              "pedidos substituirão os já existentes."));
    chkAdicionar->setText(n ? t("Adicionar notas aos itens já existentes")
                            : t("Adicionar pedidos aos itens já existentes"));
}

void TfrmWizard_OrdemEntrega::CarregarCandidatos() {
    TCriteriosAssistente c;
    c.ModoNotas = ModoNotas;
    c.Rota = Rota;
    c.Inicio = ToQDate(TDateTime(fmePeriodo->GetDataInicial().value<TDateTime>()));
    c.Fim = ToQDate(TDateTime(fmePeriodo->GetDataFinal().value<TDateTime>()));
    c.IncluirSemRota = chkSemRota->isChecked();
    for (int i = 0; i < 5; ++i)
        if (rbOrdem[i]->isChecked()) c.Ordenacao = i;
    IConsultaPtr q = AbrirCandidatosEntrega(c);
    FCandidatos.clear();
    tblPedidos->setRowCount(0);
    for (q->First(); !q->Eof(); q->Next()) {
        const auto f = [&q](const char* Campo) -> TField& { return q->GetDataSet()->FieldByName(QLatin1String(Campo)); };
        TCandidatoEntrega cand{f("id").AsInteger(), f("doc").AsString().trimmed(), f("dataconclusao").AsDateTime(),
                               f("valorpedido").AsCurrency()};
        const int linha = tblPedidos->rowCount();
        tblPedidos->insertRow(linha);
        Celula(tblPedidos, linha, 0, cand.Doc);
        Celula(tblPedidos, linha, 1, f("anome").AsString().trimmed());
        Celula(tblPedidos, linha, 2, f("auf").AsString().trimmed());
        Celula(tblPedidos, linha, 3, f("acidade").AsString().trimmed());
        Celula(tblPedidos, linha, 4, f("abairro").AsString().trimmed());
        Celula(tblPedidos, linha, 5, Data(cand.DataConclusao));
        Celula(tblPedidos, linha, 6, FormatCurr(QStringLiteral("###,###,##0.00"), cand.Valor), true);
        FCandidatos << cand;
    }
    tblPedidos->resizeColumnsToContents();
    tblPedidos->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    tblPedidos->selectAll();
}

// The selected rows, each once, in the grid's order.
bool TfrmWizard_OrdemEntrega::Selecionar() {
    if (FCandidatos.isEmpty()) {
        MostrarAviso(ModoNotas ? QStringLiteral("Nenhuma nota para os dados informados!")
                               : QStringLiteral("Nenhum pedido para os dados informados!"));
        return false;
    }
    QList<int> linhas;
    for (const QModelIndex& i : tblPedidos->selectionModel()->selectedRows()) linhas << i.row();
    std::sort(linhas.begin(), linhas.end());
    if (linhas.isEmpty()) {
        MostrarAviso(ModoNotas ? QStringLiteral("É necessário que no mínimo 1(uma) nota esteja selecionada!")
                               : QStringLiteral("É necessário que no mínimo 1(um) pedido esteja selecionado!"));
        return false;
    }
    FSelecionados.clear();
    tblSelecionados->setRowCount(0);
    Currency soma;
    for (int l : linhas) {
        const TCandidatoEntrega& c = FCandidatos[l];
        bool repetido = false;
        for (const auto& s : FSelecionados) repetido = repetido || s.Id == c.Id;
        if (repetido) continue;
        FSelecionados << c;
        const int linha = tblSelecionados->rowCount();
        tblSelecionados->insertRow(linha);
        Celula(tblSelecionados, linha, 0, c.Doc);
        Celula(tblSelecionados, linha, 1, Data(c.DataConclusao));
        Celula(tblSelecionados, linha, 2, FormatCurr(QStringLiteral("###,###,##0.00"), c.Valor), true);
        soma += c.Valor;
    }
    lblSomaSelecionados->setText(QStringLiteral("Total: R$ ") + FormatCurr(QStringLiteral("#,##0.00"), soma));
    return true;
}

void TfrmWizard_OrdemEntrega::MudarPagina(bool Avancando, int Atual, int& Nova) {
    if (!Avancando) return;
    AplicarTextos();
    if (Atual == PagOpcoes) {
        CarregarCandidatos();
    } else if (Atual == PagResultado) {
        if (!Selecionar()) Nova = FCandidatos.isEmpty() ? PagOpcoes : PagResultado;
    }
}
