#include "fmConVolVendasVendedores.h"

#include "frPlanResultados2.h"

#include <uCompras.h>

#include <CustomEdit.h>
#include <DateUtils.h>
#include <Guard.h>
#include <SysUtils.h>
#include <Math.h>
#include <dmConfig.h>
#include <dmConsulta.h>
#include <fmDlgStatus.h>
#include <uAppCore.h>
#include <ztCtrls.h>

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

namespace fmConVolVendasVendedores_impl {

using uCompras::Tx;

const char* const NomesPesos[] = {"Dom", "Seg", "Ter", "Qua", "Qui", "Sex", "Sab"};
const char* const RotulosPesos[] = {"Dom", "Seg", "Ter", "Qua", "Qui", "Sex", "Sáb"};

QString ChavePeso(int Dia) { return QStringLiteral("ConVolVendasVendedores.Peso") + QLatin1String(NomesPesos[Dia]); }

}  // namespace fmConVolVendasVendedores_impl

using namespace fmConVolVendasVendedores_impl;

TfrmConVolVendasVendedores::TfrmConVolVendasVendedores(QWidget* Owner) : TfrmCustomMDI(Owner) { CriarComponentes(); }

// The layout and the weights are kept however the screen goes.
TfrmConVolVendasVendedores::~TfrmConVolVendasVendedores() {
    Guard([this] {
        GravarAjustesTela();
        GravarPesos();
    });
}

QString TfrmConVolVendasVendedores::ChaveAjustes() {
    return QStringLiteral("Software/Balvenforge/Quindora/ConVolVendasVendedores/AjustesTela");
}

void TfrmConVolVendasVendedores::CriarComponentes() {
    setObjectName(QStringLiteral("frmConVolVendasVendedores"));
    SetCaption(QStringLiteral("Volume das Vendas por Vendedores"));
    SetClientSize(1180, 680);
    auto* v = new QVBoxLayout(this);
    auto* titulo = new QLabel(QStringLiteral("Volume das Vendas por Vendedores X Metas"), this);
    titulo->setObjectName(QStringLiteral("lblTitulo"));
    titulo->setStyleSheet(QStringLiteral("background: #455a76; color: #f5f5f5; font: 16px Tahoma; padding: 6px;"));
    v->addWidget(titulo);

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
    // Three columns, filled top to bottom.
    ckbVendedores->setFlow(QListView::TopToBottom);
    ckbVendedores->setWrapping(true);
    ckbVendedores->setResizeMode(QListView::Adjust);
    ckbVendedores->setFixedHeight(84);
    ckbVendedores->setMinimumWidth(520);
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
    Ligar(popVendedores->addAction(Tx("Inverter Seleção")), &QAction::triggered, this, [marcar] { marcar(2); });
    ckbVendedores->setContextMenuPolicy(Qt::CustomContextMenu);
    Ligar(ckbVendedores, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& P) { popVendedores->popup(ckbVendedores->viewport()->mapToGlobal(P)); });

    auto* direita = new QVBoxLayout;
    auto* pesos = new QGroupBox(this);
    pesos->setObjectName(QStringLiteral("grpPesos"));
    auto* grade = new QGridLayout(pesos);
    grade->addWidget(new QLabel(QStringLiteral("Peso/Dia"), pesos), 1, 0);
    const QString dica = Tx("Informe o valor corresponde ao valor equivalente ao dia comercial. ");
    for (int d = 0; d < 7; ++d) {
        grade->addWidget(new QLabel(Tx(RotulosPesos[d]), pesos), 0, d + 1, Qt::AlignCenter);
        TztEdit* e = new TztEdit(pesos, QStringLiteral("edtPeso") + QLatin1String(NomesPesos[d]));
        e->setAlignment(Qt::AlignRight);
        e->setFixedWidth(44);
        e->setToolTip(d == 0 ? dica + Tx("\nValores: [0] Inativo, [0,5] Meio dia, [1] Dia inteiro\n\nObs.: Para "
                                         "considerar os feriados é preciso que estejam previamente cadastrados no "
                                         "cadastro de feriados")
                             : dica);
        edtPesos[d] = e;
        grade->addWidget(e, 1, d + 1);
        Ligar(e, &TztCustomEdit::Exit, this, [this, e] { edtPesoExit(e); });
    }
    direita->addWidget(pesos);
    auto* trimestres = new QHBoxLayout;
    trimestres->addWidget(new QLabel(QStringLiteral("Exibir trimestres: "), this));
    for (int t = 0; t < 4; ++t) {
        chkTrimestre[t] = new QCheckBox(Tx("%1° Trim").arg(t + 1), this);
        chkTrimestre[t]->setObjectName(QStringLiteral("chkTrimestre%1").arg(t + 1));
        chkTrimestre[t]->setChecked(true);
        trimestres->addWidget(chkTrimestre[t]);
        Ligar(chkTrimestre[t], &QCheckBox::toggled, this, [this, t](bool Ligado) { ExibirTrimestre(t, Ligado); });
    }
    btnConsultar = new QPushButton(QStringLiteral("Consultar"), this);
    btnConsultar->setObjectName(QStringLiteral("btnConsultar"));
    trimestres->addWidget(btnConsultar);
    direita->addLayout(trimestres);
    topo->addLayout(direita);
    v->addLayout(topo);

    fmePlanResultados = new TfmePlanResultados2(this, QStringLiteral("fmePlanResultados"));
    v->addWidget(fmePlanResultados, 1);
    Ligar(btnConsultar, &QPushButton::clicked, this, &TfrmConVolVendasVendedores::btnConsultarClick);
}

void TfrmConVolVendasVendedores::FormCreate() {
    TfrmCustomMDI::FormCreate();
    const QDate hoje = ToQDate(Date());
    edtAno->setValue(hoje.year());
    CarregarVendedores();
    CarregarPesos();
    // The calendar is the current year's, whatever year is asked later;
    // changed weights count from the next opening.
    const uMetasVendedores::TPesos pesos = LerPesos();
    const uMetasVendedores::TFeriados feriados = uMetasVendedores::CarregarFeriados(hoje.year());
    const uMetasVendedores::TDiasMes dias =
        uMetasVendedores::CalcularDiasUteisPorMes(hoje.year(), pesos, feriados, hoje);
    fmePlanResultados->SetDiasUteis(dias);
    fmePlanResultados->SetDiasRestantes(dias[size_t(hoje.month() - 1)] -
                                        uMetasVendedores::CalcularDiasUteisDecorridos(pesos, feriados, hoje));
    fmePlanResultados->SetMesAtual(hoje.month());
    LerAjustesTela();
}

// Each salesperson as "007-NICK", his whole code kept apart: codes beyond 999
// stay whole.
void TfrmConVolVendasVendedores::CarregarVendedores() {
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

QStringList TfrmConVolVendasVendedores::VendedoresMarcados() const {
    QStringList codigos;
    for (int i = 0; i < ckbVendedores->count(); ++i)
        if (ckbVendedores->item(i)->checkState() == Qt::Checked)
            codigos << ckbVendedores->item(i)->data(Qt::UserRole).toString();
    return codigos;
}

IConsultaPtr TfrmConVolVendasVendedores::ConsultarVendas() {
    return uMetasVendedores::ConsultarVendas(edtAno->value(), VendedoresMarcados(), true);
}

IConsultaPtr TfrmConVolVendasVendedores::ConsultarMetas() {
    return uMetasVendedores::ConsultarMetas(edtAno->value(), VendedoresMarcados());
}

uMetasVendedores::TPesos TfrmConVolVendasVendedores::LerPesos() const {
    uMetasVendedores::TPesos pesos{};
    for (int d = 0; d < 7; ++d) pesos[size_t(d)] = edtPesos[d]->TextToFloat(edtPesos[d]->Text());
    return pesos;
}

void TfrmConVolVendasVendedores::CarregarPesos() {
    for (int d = 0; d < 7; ++d)
        edtPesos[d]->SetText(FormatFloat(QStringLiteral("0.0"), GetLocalConfig().LerFloat(ChavePeso(d), 1)));
}

void TfrmConVolVendasVendedores::GravarPesos() {
    const uMetasVendedores::TPesos pesos = LerPesos();
    for (int d = 0; d < 7; ++d) GetLocalConfig().GravarFloat(ChavePeso(d), pesos[size_t(d)]);
}

void TfrmConVolVendasVendedores::edtPesoExit(TztEdit* Edit) {
    const double peso = Edit->TextToFloat(Edit->Text());
    if (peso < 0 || peso > 1)
        throw uAppCore::EValidationError(
            Tx("Informe um valor entre [0 e 1].\n[0] Empresa fechada\n[0,5] Meio dia\n[1] Dia Normal (Inteiro)"));
}

void TfrmConVolVendasVendedores::ExibirTrimestre(int Trimestre, bool Visivel) {
    fmePlanResultados->ExibirTrimestre(Trimestre, Visivel);
}

void TfrmConVolVendasVendedores::btnConsultarClick() {
    TfrmDlgStatus* status = MostrarStatus(QStringLiteral("Coletando dados... isso pode levar alguns minutos"));
    const auto fechar = qScopeGuard([status] { FecharStatus(status); });
    // Both statements open before the frame is touched: a refusal or an
    // error here leaves the last result on screen.
    IConsultaPtr vendas = ConsultarVendas();
    IConsultaPtr metas = ConsultarMetas();
    TfmePlanResultados2& f = *fmePlanResultados;
    f.IniciarCarga();
    const auto fim = qScopeGuard([&f] { f.FinalizarCarga(); });
    f.Limpar();
    f.CarregarMetas(*metas);
    f.CarregarVendas(*vendas);
    f.AdicionarTotal();
}

void TfrmConVolVendasVendedores::LerAjustesTela() {
    QSettings registro(QStringLiteral("Balvenforge"), QStringLiteral("Quindora"));
    registro.beginGroup(ChaveAjustes());
    for (int t = 0; t < 4; ++t)
        chkTrimestre[t]->setChecked(registro.value(QStringLiteral("Trimestre%1.Ativo").arg(t + 1), true).toBool());
    if (registro.contains(QStringLiteral("Panel1.Height"))) {
        const int altura = registro.value(QStringLiteral("Panel1.Height")).toInt();
        QList<int> tamanhos = fmePlanResultados->Splitter1->sizes();
        if (tamanhos.size() == 2 && altura > 0) {
            const int soma = tamanhos[0] + tamanhos[1];
            fmePlanResultados->Splitter1->setSizes({qMax(soma - altura, 0), altura});
        }
    }
    if (registro.value(QStringLiteral("WindowState"), 0).toInt() == 1) {
        QWidget* janela = qobject_cast<QMdiSubWindow*>(parentWidget()) ? parentWidget() : this;
        janela->showMaximized();
    }
}

void TfrmConVolVendasVendedores::GravarAjustesTela() {
    QSettings registro(QStringLiteral("Balvenforge"), QStringLiteral("Quindora"));
    registro.beginGroup(ChaveAjustes());
    for (int t = 0; t < 4; ++t)
        registro.setValue(QStringLiteral("Trimestre%1.Ativo").arg(t + 1), chkTrimestre[t]->isChecked());
    registro.setValue(QStringLiteral("Panel1.Height"), fmePlanResultados->PageControl1->height());
    QWidget* janela = qobject_cast<QMdiSubWindow*>(parentWidget()) ? parentWidget() : this;
    if (!janela->isMinimized()) registro.setValue(QStringLiteral("WindowState"), janela->isMaximized() ? 1 : 0);
}
