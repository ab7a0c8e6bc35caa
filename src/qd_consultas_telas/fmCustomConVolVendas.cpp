#include "fmCustomConVolVendas.h"

#include <uCompras.h>

#include <DateUtils.h>
#include <Guard.h>
#include <dmConsulta.h>

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QSplitter>
#include <QVBoxLayout>

TfrmCustomConVolVendas::TfrmCustomConVolVendas(QWidget* Owner, const QString& Titulo) : TfrmCustomMDI(Owner) {
    SetCaption(QStringLiteral("Volume das Vendas por Vendedores"));
    SetClientSize(1180, 680);
    auto* v = new QVBoxLayout(this);
    lblTitulo = new QLabel(Titulo, this);
    lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
    lblTitulo->setStyleSheet(QStringLiteral("background: #455a76; color: #f5f5f5; font: 16px Tahoma; padding: 6px;"));
    v->addWidget(lblTitulo);

    auto* topo = new QHBoxLayout;
    auto* ano = new QVBoxLayout;
    ano->addWidget(new QLabel(QStringLiteral("Ano:"), this));
    edtAno = new QSpinBox(this);
    edtAno->setObjectName(QStringLiteral("edtAno"));
    edtAno->setRange(0, 9999);
    edtAno->setGroupSeparatorShown(false);
    ano->addWidget(edtAno);
    ano->addStretch();
    topo->addLayout(ano);

    auto* vendedores = new QVBoxLayout;
    vendedores->addWidget(new QLabel(QStringLiteral("Vendedores: "), this));
    ckbVendedores = new QListWidget(this);
    ckbVendedores->setObjectName(QStringLiteral("ckbVendedores"));
    ckbVendedores->setToolTip(QStringLiteral("Selecione pelo menos um Vendedor"));
    // Columns filled top to bottom.
    ckbVendedores->setFlow(QListView::TopToBottom);
    ckbVendedores->setWrapping(true);
    ckbVendedores->setResizeMode(QListView::Adjust);
    ckbVendedores->setFixedHeight(84);
    ckbVendedores->setMinimumWidth(420);
    vendedores->addWidget(ckbVendedores);
    topo->addLayout(vendedores, 1);
    popVendedores = new QMenu(this);
    popVendedores->setObjectName(QStringLiteral("popVendedores"));
    const auto marcar = [this](int Modo) {
        for (int i = 0; i < ckbVendedores->count(); ++i) {
            QListWidgetItem* item = ckbVendedores->item(i);
            const bool marcado = Modo == 2 ? item->checkState() != Qt::Checked : Modo == 0;
            item->setCheckState(marcado ? Qt::Checked : Qt::Unchecked);
        }
    };
    Ligar(popVendedores->addAction(QStringLiteral("Marcar Todos")), &QAction::triggered, this, [marcar] { marcar(0); });
    Ligar(popVendedores->addAction(QStringLiteral("Desmarcar Todos")), &QAction::triggered, this,
          [marcar] { marcar(1); });
    popVendedores->addSeparator();
    Ligar(popVendedores->addAction(QString::fromUtf8("Inverter Seleção")), &QAction::triggered, this,
          [marcar] { marcar(2); });
    ckbVendedores->setContextMenuPolicy(Qt::CustomContextMenu);
    Ligar(ckbVendedores, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& P) { popVendedores->popup(ckbVendedores->viewport()->mapToGlobal(P)); });

    FColunaDireita = new QVBoxLayout;
    auto* trimestres = new QHBoxLayout;
    trimestres->addWidget(new QLabel(QStringLiteral("Exibir trimestres: "), this));
    for (int t = 0; t < 4; ++t) {
        chkTrimestre[t] = new QCheckBox(QString::fromUtf8("%1° Trim").arg(t + 1), this);
        chkTrimestre[t]->setObjectName(QStringLiteral("chkTrimestre%1").arg(t + 1));
        chkTrimestre[t]->setChecked(true);
        trimestres->addWidget(chkTrimestre[t]);
        Ligar(chkTrimestre[t], &QCheckBox::toggled, this, [this, t](bool Ligado) { ExibirTrimestre(t, Ligado); });
    }
    btnConsultar = new QPushButton(QStringLiteral("Consultar"), this);
    btnConsultar->setObjectName(QStringLiteral("btnConsultar"));
    trimestres->addWidget(btnConsultar);
    FColunaDireita->addLayout(trimestres);
    topo->addLayout(FColunaDireita);
    v->addLayout(topo);
    FCorpo = new QVBoxLayout;
    v->addLayout(FCorpo, 1);
    Ligar(btnConsultar, &QPushButton::clicked, this, [this] { btnConsultarClick(); });
}

// The layout is kept however the screen goes.
TfrmCustomConVolVendas::~TfrmCustomConVolVendas() = default;

QString TfrmCustomConVolVendas::ChaveAjustes() {
    return QStringLiteral("Software/Balvenforge/Quindora/ConVolVendasVendedores/AjustesTela");
}

void TfrmCustomConVolVendas::FormCreate() {
    TfrmCustomMDI::FormCreate();
    edtAno->setValue(ToQDate(Date()).year());
    CarregarVendedores();
}

// Each salesperson as "007-NICK", his whole code kept apart: codes beyond 999
// stay whole.
void TfrmCustomConVolVendas::CarregarVendedores() {
    ckbVendedores->clear();
    IConsultaPtr q = uCompras::Consulta(TDBContext(), QStringLiteral("select acodvendedor, aapelido from vendedores "
                                                                     "where atipo_vendedor = 'V' order by acodvendedor"));
    q->Open();
    for (; !q->Eof(); q->Next()) {
        const QString codigo = QStringLiteral("%1").arg(q->Fields()[0].AsInteger(), 3, 10, QLatin1Char('0'));
        auto* item = new QListWidgetItem((codigo + u'-' + q->Fields()[1].AsString()).trimmed(), ckbVendedores);
        item->setData(Qt::UserRole, codigo);
        item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        item->setCheckState(Qt::Checked);
    }
}

QStringList TfrmCustomConVolVendas::VendedoresMarcados() const {
    QStringList codigos;
    for (int i = 0; i < ckbVendedores->count(); ++i)
        if (ckbVendedores->item(i)->checkState() == Qt::Checked)
            codigos << ckbVendedores->item(i)->data(Qt::UserRole).toString();
    return codigos;
}

void TfrmCustomConVolVendas::LerAjustesTela() {
    QSettings registro(QStringLiteral("Balvenforge"), QStringLiteral("Quindora"));
    registro.beginGroup(ChaveAjustes());
    for (int t = 0; t < 4; ++t)
        chkTrimestre[t]->setChecked(registro.value(QStringLiteral("Trimestre%1.Ativo").arg(t + 1), true).toBool());
    QSplitter* divisor = DivisorResultados();
    if (registro.contains(QStringLiteral("Panel1.Height")) && divisor) {
        const int altura = registro.value(QStringLiteral("Panel1.Height")).toInt();
        const QList<int> tamanhos = divisor->sizes();
        // The grid keeps a third of the height whatever was kept.
        if (tamanhos.size() == 2 && altura > 0) {
            const int soma = tamanhos[0] + tamanhos[1];
            const int graficos = qMin(altura, soma * 2 / 3);
            divisor->setSizes({soma - graficos, graficos});
        }
    }
    if (registro.value(QStringLiteral("WindowState"), 0).toInt() == 1) {
        QWidget* janela = qobject_cast<QMdiSubWindow*>(parentWidget()) ? parentWidget() : this;
        janela->showMaximized();
    }
}

void TfrmCustomConVolVendas::GravarAjustesTela() {
    QSettings registro(QStringLiteral("Balvenforge"), QStringLiteral("Quindora"));
    registro.beginGroup(ChaveAjustes());
    for (int t = 0; t < 4; ++t)
        registro.setValue(QStringLiteral("Trimestre%1.Ativo").arg(t + 1), chkTrimestre[t]->isChecked());
    if (QSplitter* divisor = DivisorResultados(); divisor && divisor->count() == 2)
        registro.setValue(QStringLiteral("Panel1.Height"), divisor->widget(1)->height());
    QWidget* janela = qobject_cast<QMdiSubWindow*>(parentWidget()) ? parentWidget() : this;
    if (!janela->isMinimized()) registro.setValue(QStringLiteral("WindowState"), janela->isMaximized() ? 1 : 0);
}
