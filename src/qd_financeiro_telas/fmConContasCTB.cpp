#include "fmConContasCTB.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <Math.h>
#include <StdCtrls.h>
#include <dmConsulta.h>
#include <uEmpresaAtual.h>

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace fmConContasCTB_impl {



enum { colCodigo, colBranco, colDescricao, colSaldo };
constexpr int PapelNivel = Qt::UserRole;

QTreeWidget* NovaArvore(QWidget* Pai, const char* Nome) {
    auto* t = new QTreeWidget(Pai);
    t->setObjectName(QLatin1String(Nome));
    t->setHeaderLabels({QStringLiteral("Codigo"), QString(), QStringLiteral("Descrição "), QStringLiteral("Saldo")});
    t->setColumnWidth(colCodigo, 175);
    t->setColumnWidth(colBranco, 8);
    t->setColumnWidth(colDescricao, 175);
    t->setColumnWidth(colSaldo, 100);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return t;
}

}  // namespace fmConContasCTB_impl

using namespace fmConContasCTB_impl;

const char* const TfrmConContasContabeis::Grupos[10] = {"Disponibilidades (Caixa e Bancos)",
                              "Aplicação dos recursos (Ativo)",
                              "Origem dos Recursos (Passivo)",
                              "Balanço Patrimonial (Ativo, Passivo e Patrimonio Liquido)",
                              "Receitas",
                              "Despesas",
                              "Clientes",
                              "Fornecedores",
                              "Estoque",
                              "Lucros e Prejuizos Acumulados"};

TfrmConContasContabeis::TfrmConContasContabeis(QWidget* Owner) : TfrmCustomMDI(Owner) {
    setObjectName(QStringLiteral("frmConContasContabeis"));
    SetCaption(QStringLiteral("Visão Geral dos Centros de Resultados"));
    SetClientSize(1000, 600);
    SetKeyPreview(true);
    pgcPaginas = new QTabWidget(this);
    pgcPaginas->setObjectName(QStringLiteral("pgcPaginas"));

    auto* tsFiltros = new QWidget(pgcPaginas);
    CentroResultado.Criar(tsFiltros, "edtCentroResultado", "spdCentroResultado", "edtDescricao", QString());
    chkSaldo = new QCheckBox(QStringLiteral("Somente os com saldo"), tsFiltros);
    chkSaldo->setObjectName(QStringLiteral("chkSaldo"));
    chklstContas = new QListWidget(tsFiltros);
    chklstContas->setObjectName(QStringLiteral("chklstContas"));
    for (const char* g : Grupos) {
        auto* item = new QListWidgetItem(QString::fromUtf8(g), chklstContas);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    btnGerarConsulta = new QPushButton(QStringLiteral("&Gerar consulta"), tsFiltros);
    btnGerarConsulta->setObjectName(QStringLiteral("btnGerarConsulta"));
    auto* g = new QGridLayout(tsFiltros);
    g->addWidget(new QLabel(QStringLiteral("Centro de Resultado"), tsFiltros), 0, 0);
    AdicionarCampoConta(*g, 0, CentroResultado);
    g->addWidget(chkSaldo, 1, 1, 1, 3);
    g->addWidget(chklstContas, 2, 1, 1, 3);
    g->addWidget(btnGerarConsulta, 3, 1, 1, 2);
    g->setColumnStretch(3, 1);
    g->setRowStretch(4, 1);
    pgcPaginas->addTab(tsFiltros, QStringLiteral("Filtros"));

    auto* tsVisao = new QWidget(pgcPaginas);
    lblTitulo = new QLabel(tsVisao);
    lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
    lblTitulo->setStyleSheet(QStringLiteral("font-size: 12pt; font-weight: bold; color: navy;"));
    btnVoltar = new QPushButton(QStringLiteral("&Voltar"), tsVisao);
    btnVoltar->setObjectName(QStringLiteral("btnVoltar"));
    btnExpandir = new QPushButton(QStringLiteral("Expadir Árvore"), tsVisao);
    btnExpandir->setObjectName(QStringLiteral("btnExpandir"));
    vstContas = NovaArvore(tsVisao, "vstContas");
    vstContasDireita = NovaArvore(tsVisao, "vstContasDireita");
    auto* topo = new QHBoxLayout;
    topo->addWidget(lblTitulo, 1);
    topo->addWidget(btnExpandir);
    topo->addWidget(btnVoltar);
    auto* arvores = new QHBoxLayout;
    arvores->addWidget(vstContas);
    arvores->addWidget(vstContasDireita);
    auto* v = new QVBoxLayout(tsVisao);
    v->addLayout(topo);
    v->addLayout(arvores, 1);
    pgcPaginas->addTab(tsVisao, QStringLiteral("Visão geral dos centros de resultados"));

    auto* corpo = new QVBoxLayout(this);
    corpo->addWidget(pgcPaginas);

    Ligar(chklstContas, &QListWidget::itemChanged, this, [this] { CentroResultado.edtCodigo->SetText(QString()); });
    Ligar(btnGerarConsulta, &QPushButton::clicked, this, &TfrmConContasContabeis::btnGerarConsultaClick);
    Ligar(btnVoltar, &QPushButton::clicked, this, [this] { pgcPaginas->setCurrentIndex(0); });
    Ligar(btnExpandir, &QPushButton::clicked, this, &TfrmConContasContabeis::btnExpandirClick);
    for (QTreeWidget* t : {vstContas, vstContasDireita})
        Ligar(t, &QTreeWidget::currentItemChanged, this, &TfrmConContasContabeis::MarcarFoco);
}

QStringList TfrmConContasContabeis::CodigosCICC(const QList<int>& Marcados) {
    const auto m = [&Marcados](int Item) { return Marcados.contains(Item); };
    const bool ativo = m(2) || m(4), passivo = m(3) || m(4);
    QStringList c;
    const auto add = [&c](const char* Codigo) {
        if (!c.contains(QLatin1String(Codigo))) c << QLatin1String(Codigo);
    };
    if (m(1) && !ativo) {
        add("1.1.01.01");
        add("1.1.01.02");
    }
    if (m(2)) add("1");
    if (m(3)) add("2");
    if (m(4)) {
        add("1");
        add("2");
    }
    if (m(5)) add("4");
    if (m(6)) add("3");
    if (m(7) && !ativo) add("1.1.02");
    if (m(8) && !passivo) add("2.1.01");
    if (m(9) && !ativo) add("1.1.03");
    if (m(10) && !passivo) add("2.3.03");
    return c;
}

void TfrmConContasContabeis::btnGerarConsultaClick() {
    vstContas->clear();
    vstContasDireita->clear();
    QList<int> marcados;
    for (int i = 0; i < chklstContas->count(); ++i)
        if (chklstContas->item(i)->checkState() == Qt::Checked) marcados << i + 1;
    const QString codigo = CentroResultado.Codigo();
    const QStringList cicc = CodigosCICC(marcados);

    QString sql = QStringLiteral(
        "SELECT conta_mae_id, ct.row_id, codigo, nome, coalesce(SD.saldo_atual, 0) saldo_atual, codigo_cicc "
        "FROM contas_contabeis CT\n"
        "LEFT JOIN contas_contabeis_saldos SD ON (CT.row_id = SD.conta_id and SD.codempresa = :empresa)\n");
    QStringList parametros;
    if (!codigo.isEmpty()) {
        sql += QStringLiteral("WHERE ct.codigo = :pCodigo\n");
    } else if (!cicc.isEmpty()) {
        for (int i = 0; i < cicc.size(); ++i) parametros << QStringLiteral(":cicc%1").arg(i);
        sql += QStringLiteral("where ct.codigo_cicc in (%1)\nand nome not like 'C-%'\nand nome not like 'F-%'\n")
                   .arg(parametros.join(QStringLiteral(", ")));
    } else {
        sql += QStringLiteral("WHERE conta_mae_id is null\n");
    }
    sql += QStringLiteral("ORDER BY codigo");
    IConsultaPtr Raizes = ConsultaContabil(sql);
    // Each company's own balances: the view holds one row per company.
    Raizes->ParamByName(QStringLiteral("empresa")).SetAsString(DadosEmpresaAtual().Codigo);
    if (!codigo.isEmpty()) Raizes->ParamByName(QStringLiteral("pCodigo")).SetAsString(codigo);
    for (int i = 0; i < parametros.size(); ++i)
        Raizes->ParamByName(QStringLiteral("cicc%1").arg(i)).SetAsString(cicc[i]);
    Raizes->Open();

    lblTitulo->setText(!codigo.isEmpty()
                           ? QStringLiteral("Visão geral do %1 ").arg(Raizes->IsEmpty() ? QString()
                                                                          : Raizes->FieldByName(QStringLiteral("nome")).AsString())
                           : QStringLiteral("Visão geral dos centros de resultados"));

    IConsultaPtr Filhos = ConsultaContabil(
        QStringLiteral("SELECT conta_mae_id,  ct.row_id, codigo, nome FROM contas_contabeis CT\n"
                       "where conta_mae_id = :conta_mae\nand nome not like 'C-%'\nand nome not like 'F-%'\n"
                       "order by conta_mae_id,  ct.row_id"));
    IConsultaPtr Filho =
        ConsultaContabil(QStringLiteral("SELECT codigo, nome, coalesce(SD.saldo_atual, 0) saldo_atual, codigo_cicc FROM "
                                "contas_contabeis CT \n"
                                "LEFT JOIN contas_contabeis_saldos SD ON (CT.row_id = SD.conta_id and SD.codempresa = :empresa) \n"
                                "WHERE ct.row_id = :pContaFilha\nand nome not like 'C-%'\nand nome not like 'F-%'"));
    Filho->ParamByName(QStringLiteral("empresa")).SetAsString(DadosEmpresaAtual().Codigo);
    for (Raizes->First(); !Raizes->Eof(); Raizes->Next()) {
        const QString c = Raizes->FieldByName(QStringLiteral("codigo_cicc")).AsString().trimmed();
        const bool direita = c == u"2" || c == u"3" || c == u"2.3";
        QString texto = Raizes->FieldByName(QStringLiteral("codigo")).AsString();
        if (!direita && c == u"1") texto += QStringLiteral(" (Aplicação dos Recursos)");
        if (direita && c == u"2") texto += QStringLiteral(" (Origem dos Recursos)");
        QTreeWidgetItem* no = NovoNo(direita ? *vstContasDireita : *vstContas, nullptr, texto,
                                     Raizes->FieldByName(QStringLiteral("nome")).AsString(),
                                     Raizes->FieldByName(QStringLiteral("saldo_atual")).AsCurrency(), 0);
        CarregarFilhos(*Filhos, *Filho, *no, Raizes->FieldByName(QStringLiteral("row_id")).AsInteger(), 0);
    }
    vstContas->expandAll();
    vstContasDireita->expandAll();
    FExpandida = true;
    btnExpandir->setText(QStringLiteral("Retrair Árvore"));
    pgcPaginas->setCurrentIndex(1);
}

// A child left out for its zero balance still has its own children visited;
// they hang under the nearest ancestor shown, never beside it.
void TfrmConContasContabeis::CarregarFilhos(IConsulta& Filhos, IConsulta& Filho, QTreeWidgetItem& No, int RowID,
                                            int Nivel) {
    Filhos.Close();
    Filhos.ParamByName(QStringLiteral("conta_mae")).SetAsInteger(RowID);
    Filhos.Open();
    QList<int> ids;
    for (Filhos.First(); !Filhos.Eof(); Filhos.Next()) ids << Filhos.FieldByName(QStringLiteral("row_id")).AsInteger();
    for (int id : ids) {
        Filho.Close();
        Filho.ParamByName(QStringLiteral("pContaFilha")).SetAsInteger(id);
        Filho.Open();
        if (Filho.IsEmpty()) continue;
        const Currency saldo = Filho.FieldByName(QStringLiteral("saldo_atual")).AsCurrency();
        QTreeWidgetItem* pai = &No;
        if (!chkSaldo->isChecked() || saldo != Currency())
            pai = NovoNo(*No.treeWidget(), &No, Filho.FieldByName(QStringLiteral("codigo")).AsString(),
                         Filho.FieldByName(QStringLiteral("nome")).AsString(), saldo, Nivel + 1);
        CarregarFilhos(Filhos, Filho, *pai, id, pai == &No ? Nivel : Nivel + 1);
    }
}

QTreeWidgetItem* TfrmConContasContabeis::NovoNo(QTreeWidget& Arvore, QTreeWidgetItem* Pai, const QString& Codigo,
                                                const QString& Nome, Currency Saldo, int Nivel) {
    auto* no = Pai ? new QTreeWidgetItem(Pai) : new QTreeWidgetItem(&Arvore);
    no->setText(colCodigo, Codigo);
    no->setText(colDescricao, Nome);
    no->setText(colSaldo, FormatCurr(QStringLiteral("##,###,##0.00;(##,###,##0.00)"), Saldo));
    no->setTextAlignment(colSaldo, Qt::AlignRight | Qt::AlignVCenter);
    no->setData(colCodigo, PapelNivel, Nivel);
    QFont fonte = Arvore.font();
    fonte.setBold(Nivel <= 1);
    for (int c : {colCodigo, colDescricao}) no->setFont(c, fonte);
    no->setForeground(colCodigo, QColor(Qt::blue));
    if (Nivel <= 1) no->setForeground(colDescricao, QColor(Qt::blue));
    if (Saldo <= Currency()) no->setForeground(colSaldo, QColor(Qt::red));
    return no;
}

void TfrmConContasContabeis::MarcarFoco(QTreeWidgetItem* Atual, QTreeWidgetItem* Anterior) {
    if (Anterior) Anterior->setForeground(colCodigo, QColor(Qt::blue));
    if (Atual) Atual->setForeground(colCodigo, QColor(Qt::red));
}

void TfrmConContasContabeis::btnExpandirClick() {
    FExpandida = !FExpandida;
    for (QTreeWidget* t : {vstContas, vstContasDireita}) {
        if (FExpandida) {
            t->expandAll();
        } else {
            t->collapseAll();
            if (t->topLevelItemCount() > 0) t->topLevelItem(0)->setExpanded(true);
        }
    }
    btnExpandir->setText(FExpandida ? QStringLiteral("Retrair Árvore") : QStringLiteral("Expadir Árvore"));
}

void TfrmConContasContabeis::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_F3 && Shift == 0 && PesquisarContaComF3(ActiveControl(), {&CentroResultado})) {
        Key = 0;
        return;
    }
    TfrmCustomMDI::FormKeyDown(Key, Shift);
}
