#include "fmConVolVendasMecanicos.h"

#include "frPlanResultados.h"

#include <Chart.h>
#include <DBGrids.h>
#include <DateUtils.h>
#include <Guard.h>
#include <Math.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConsulta.h>
#include <dmEmpresas.h>
#include <dmMecanicos.h>
#include <dmUsuarios.h>
#include <fmDlgStatus.h>
#include <ztDBEdits.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSettings>
#include <QSpinBox>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace fmConVolVendasMecanicos_impl {

// An item's net value without its IPI and ICMS ST; an item without either
// counts with zero for it (unset, it would drop the item from the sums).
QString LiquidoItem() { return QStringLiteral("i.vr_liq - coalesce(i.vr_ipi, 0) - coalesce(i.vr_icms_st, 0)"); }

// The sales of the year through the items a mechanic with a goal that year
// took part in, per month of the sale; Servicos picks the two product types
// of services, else everything else. The company's notes and goals only.
IConsultaPtr Realizado(int Ano, const QVariant& Mecanico, bool Servicos) {
    QStringList meses;
    for (int m = 1; m <= 12; ++m)
        meses << QStringLiteral("sum(case when extract(month from n.dvenda) = %1 then %2 else 0 end) m_%3")
                     .arg(m)
                     .arg(LiquidoItem())
                     .arg(m, 2, 10, QLatin1Char('0'));
    QStringList sql{
        QStringLiteral("select trim(lpad(mec.acodmecanico, 3, '0') ||'-'|| mec.anome) descricao, ") +
        meses.join(QStringLiteral(", ")) +
        QStringLiteral(", sum(cast(%1 as money)) total from notas n ").arg(LiquidoItem()) +
        QStringLiteral("inner join tipos_nota tn on (n.tipo_nota_id = tn.id) "
                       "inner join notas_items i on (i.nota_id = n.id) "
                       "inner join produtos p on (p.acodproduto = i.acodproduto and p.acodempresa = n.acodempresa) "
                       "inner join mecanicos mec on (i.mecanico_id = mec.acodmecanico) "
                       "inner join metas_venda_mecanicos meta on (mec.acodmecanico = meta.acodmecanico and "
                       "meta.acodempresa = n.acodempresa) where ") +
        (Servicos ? QStringLiteral("(p.tipoproduto in ('2','3'))")
                  : QStringLiteral("(not p.tipoproduto in ('2','3'))")) +
        QStringLiteral(" and (n.modelo in ('00','01','55','59','65')) and (n.tipo = 'S') and (extract(year from "
                       "n.dvenda) = :ano_venda) and (tn.atipo in ('01','08')) and (i.astatus = 'E') and (meta.ano = "
                       ":ano_venda) and (n.acodempresa = :acodempresa)")};
    if (!VarIsNull(Mecanico)) sql << QStringLiteral(" and (mec.acodmecanico = :acodmecanico) ");
    sql << QStringLiteral(" group by descricao ") << QStringLiteral(" order by 1, 14 desc");
    IConsultaPtr q = ConsultaFactory->NovaConsulta();
    q->GetSQL().SetText(sql.join(u'\n'));
    q->ParamByName(QStringLiteral("ano_venda")).SetAsInteger(Ano);
    q->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    if (!VarIsNull(Mecanico)) q->ParamByName(QStringLiteral("acodmecanico")).SetAsInteger(Mecanico.toInt());
    q->Open();
    return q;
}

IConsultaPtr Metas(int Ano, const QVariant& Mecanico, const QString& Familia) {
    QStringList meses, soma;
    for (int m = 1; m <= 12; ++m) {
        const QString coluna = QStringLiteral("meta.mes_%1_%2").arg(m, 2, 10, QLatin1Char('0')).arg(Familia);
        meses << QStringLiteral("%1 m_%2").arg(coluna).arg(m, 2, 10, QLatin1Char('0'));
        soma << coluna;
    }
    QStringList sql{QStringLiteral("select trim(lpad(mec.acodmecanico, 3, '0') ||'-'|| mec.anome) descricao, ") +
                        meses.join(QStringLiteral(", ")) + QStringLiteral(", ") + soma.join(u'+') +
                        QStringLiteral(" total"),
                    QStringLiteral("from metas_venda_mecanicos meta inner join mecanicos mec on (meta.acodmecanico = "
                                   "mec.acodmecanico)"),
                    QStringLiteral("where meta.ano = :ano and meta.acodempresa = :acodempresa ")};
    if (!VarIsNull(Mecanico)) sql << QStringLiteral(" and mec.acodmecanico = :acodmecanico");
    sql << QStringLiteral("order by 1");
    IConsultaPtr q = ConsultaFactory->NovaConsulta();
    q->GetSQL().SetText(sql.join(u'\n'));
    q->ParamByName(QStringLiteral("ano")).SetAsInteger(Ano);
    q->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    if (!VarIsNull(Mecanico)) q->ParamByName(QStringLiteral("acodmecanico")).SetAsInteger(Mecanico.toInt());
    q->Open();
    return q;
}

// A panel with its spaced title bar ("M E R C A D O R I A S") over a frame.
QWidget* Painel(QWidget* Pai, const char* Nome, const QString& Titulo, TfmePlanResultados*& Frame,
                const QString& NomeFrame) {
    auto* painel = new QWidget(Pai);
    painel->setObjectName(QLatin1String(Nome));
    auto* v = new QVBoxLayout(painel);
    v->setContentsMargins(0, 0, 0, 0);
    auto* titulo = new QLabel(Titulo, painel);
    titulo->setAlignment(Qt::AlignCenter);
    titulo->setStyleSheet(QStringLiteral("background: #4a6f9c; color: white; font-weight: bold; padding: 2px;"));
    v->addWidget(titulo);
    Frame = new TfmePlanResultados(painel, NomeFrame);
    v->addWidget(Frame, 1);
    return painel;
}

// A pane of a splitter gets Altura; the pane before it the rest.
void DefinirAltura(QWidget* Painel, int Altura) {
    auto* divisor = qobject_cast<QSplitter*>(Painel->parentWidget());
    if (!divisor) return;
    QList<int> tamanhos = divisor->sizes();
    const int i = divisor->indexOf(Painel);
    if (i <= 0 || i >= tamanhos.size()) return;
    tamanhos[i - 1] += tamanhos[i] - Altura;
    tamanhos[i] = Altura;
    divisor->setSizes(tamanhos);
}

QString Espacado(const QString& Texto) { return Texto.split(QString(), Qt::SkipEmptyParts).join(u' '); }

}  // namespace fmConVolVendasMecanicos_impl

using namespace fmConVolVendasMecanicos_impl;

TfrmConVolVendasMecanicos::TfrmConVolVendasMecanicos(QWidget* Owner) : TfrmCustomMDI(Owner) { CriarComponentes(); }

TfrmConVolVendasMecanicos::~TfrmConVolVendasMecanicos() { DSMecanicos.SetDataSet(nullptr); }

IConsultaPtr TfrmConVolVendasMecanicos::AbrirRealizadoProdutos(int Ano, const QVariant& Mecanico) {
    return Realizado(Ano, Mecanico, false);
}
IConsultaPtr TfrmConVolVendasMecanicos::AbrirRealizadoServicos(int Ano, const QVariant& Mecanico) {
    return Realizado(Ano, Mecanico, true);
}
IConsultaPtr TfrmConVolVendasMecanicos::AbrirMetasProdutos(int Ano, const QVariant& Mecanico) {
    return Metas(Ano, Mecanico, QStringLiteral("produtos"));
}
IConsultaPtr TfrmConVolVendasMecanicos::AbrirMetasServicos(int Ano, const QVariant& Mecanico) {
    return Metas(Ano, Mecanico, QStringLiteral("servicos"));
}

void TfrmConVolVendasMecanicos::CriarComponentes() {
    setObjectName(QStringLiteral("frmConVolVendasMecanicos"));
    SetCaption(QString::fromUtf8("Volume de Vendas por Mecânicos"));
    SetClientSize(1100, 700);
    auto* v = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    auto* ano = new QVBoxLayout;
    ano->addWidget(new QLabel(QStringLiteral("Ano:"), this));
    edtAno = new QSpinBox(this);
    edtAno->setObjectName(QStringLiteral("edtAno"));
    edtAno->setRange(0, 9999);
    edtAno->setGroupSeparatorShown(false);
    ano->addWidget(edtAno);
    topo->addLayout(ano);
    auto* mecanico = new QVBoxLayout;
    mecanico->addWidget(new QLabel(QString::fromUtf8("Mecânicos: (Vazio para exibir todos)"), this));
    dlcbMecanicos = new TDBLookupComboBox(this, QStringLiteral("dlcbMecanicos"));
    dlcbMecanicos->SetListSource(&DSMecanicos);
    dlcbMecanicos->SetKeyField(QStringLiteral("acodmecanico"));
    dlcbMecanicos->SetListField(QStringLiteral("anome"));
    dlcbMecanicos->setMinimumWidth(280);
    mecanico->addWidget(dlcbMecanicos);
    topo->addLayout(mecanico);
    btnConsultar = new QPushButton(QStringLiteral("Consultar"), this);
    btnConsultar->setObjectName(QStringLiteral("btnConsultar"));
    topo->addWidget(btnConsultar, 0, Qt::AlignBottom);
    rgTipoVisualizacao = new QGroupBox(QString::fromUtf8("Tipo de Visualização"), this);
    rgTipoVisualizacao->setObjectName(QStringLiteral("rgTipoVisualizacao"));
    auto* tipos = new QHBoxLayout(rgTipoVisualizacao);
    rbHorizontal = new QRadioButton(QStringLiteral("&Horizontal"), rgTipoVisualizacao);
    rbVertical = new QRadioButton(QStringLiteral("&Vertical"), rgTipoVisualizacao);
    rbHorizontal->setChecked(true);
    tipos->addWidget(rbHorizontal);
    tipos->addWidget(rbVertical);
    topo->addWidget(rgTipoVisualizacao);
    grpTrimestres = new QGroupBox(QStringLiteral("Exibir Trimestres..."), this);
    grpTrimestres->setObjectName(QStringLiteral("grpTrimestres"));
    auto* trimestres = new QHBoxLayout(grpTrimestres);
    for (int t = 0; t < 4; ++t) {
        chkTrimestre[t] = new QCheckBox(QString::fromUtf8("%1° Trim").arg(t + 1), grpTrimestres);
        chkTrimestre[t]->setObjectName(QStringLiteral("chkTrimestre%1").arg(t + 1));
        chkTrimestre[t]->setChecked(true);
        trimestres->addWidget(chkTrimestre[t]);
    }
    topo->addWidget(grpTrimestres);
    topo->addStretch(1);
    v->addLayout(topo);

    PageControl2 = new QTabWidget(this);
    PageControl2->setObjectName(QStringLiteral("PageControl2"));
    tbsProdutos = new QWidget;
    tbsProdutos->setObjectName(QStringLiteral("tbsProdutos"));
    auto* divisor = new QSplitter(Qt::Vertical, tbsProdutos);
    divisor->setObjectName(QStringLiteral("Splitter2"));
    divisor->addWidget(Painel(divisor, "pnlProdutos", Espacado(QStringLiteral("MERCADORIAS")),
                              fmePlanResultadosMercadorias, QStringLiteral("fmePlanResultadosMercadorias")));
    pnlServicosAba1 = Painel(divisor, "pnlServicosAba1", Espacado(QString::fromUtf8("SERVIÇOS")),
                             fmePlanResultadosServicos, QStringLiteral("fmePlanResultadosServicos"));
    divisor->addWidget(pnlServicosAba1);
    (new QVBoxLayout(tbsProdutos))->addWidget(divisor);
    PageControl2->addTab(tbsProdutos, QStringLiteral("&Produtos"));
    tbsServicos = new QWidget;
    tbsServicos->setObjectName(QStringLiteral("tbsServicos"));
    (new QVBoxLayout(tbsServicos))
        ->addWidget(Painel(tbsServicos, "pnlServicosAba2", Espacado(QString::fromUtf8("SERVIÇOS")),
                           fmePlanResultadosServicosAba2, QStringLiteral("fmePlanResultadosServicosAba2")));
    PageControl2->addTab(tbsServicos, QString::fromUtf8("&Serviços"));
    v->addWidget(PageControl2, 1);
    StatusBar1 = new QStatusBar(this);
    for (QLabel*& p : pnlStatus) {
        p = new QLabel(StatusBar1);
        StatusBar1->addWidget(p, 1);
    }
    v->addWidget(StatusBar1);
    for (TfmePlanResultados* f :
         {fmePlanResultadosMercadorias, fmePlanResultadosServicos, fmePlanResultadosServicosAba2})
        f->chrDesempenhoEquipe->Description().Title.clear();

    Ligar(btnConsultar, &QPushButton::clicked, this, &TfrmConVolVendasMecanicos::btnConsultarClick);
    Ligar(rbHorizontal, &QRadioButton::toggled, this, &TfrmConVolVendasMecanicos::rgTipoVisualizacaoClick);
    Ligar(edtAno, &QSpinBox::valueChanged, this, &TfrmConVolVendasMecanicos::UpDown1Click);
    for (int t = 0; t < 4; ++t)
        Ligar(chkTrimestre[t], &QCheckBox::toggled, this, [this, t](bool Ligado) {
            for (TfmePlanResultados* f :
                 {fmePlanResultadosMercadorias, fmePlanResultadosServicos, fmePlanResultadosServicosAba2})
                ExibirTrimestre(*f, t, Ligado);
        });
    // The services rows follow the mechanic shown; the grids of the first
    // tab follow each other's column.
    fmePlanResultadosServicos->ClientDataSet1.AfterScroll = [this](TDataSet&) {
        SeguirMecanico(*fmePlanResultadosServicos);
    };
    fmePlanResultadosServicosAba2->ClientDataSet1.AfterScroll = [this](TDataSet&) {
        SeguirMecanico(*fmePlanResultadosServicosAba2);
    };
    const auto seguirColuna = [this](TDBGrid* De, TDBGrid* Para) {
        Ligar(De->selectionModel(), &QItemSelectionModel::currentColumnChanged, this,
              [this, Para](const QModelIndex& Atual, const QModelIndex&) {
                  if (FSeguindoColuna || !Para->currentIndex().isValid()) return;
                  FSeguindoColuna = true;
                  const auto fim = qScopeGuard([this] { FSeguindoColuna = false; });
                  Para->setCurrentIndex(Para->model()->index(Para->currentIndex().row(), Atual.column()));
              });
    };
    seguirColuna(fmePlanResultadosMercadorias->DBGrid1, fmePlanResultadosServicos->DBGrid1);
    seguirColuna(fmePlanResultadosServicos->DBGrid1, fmePlanResultadosMercadorias->DBGrid1);
}

void TfrmConVolVendasMecanicos::FormCreate() {
    TfrmCustomMDI::FormCreate();
    FMecanicos = std::make_unique<TMecanicos>();
    DSMecanicos.SetDataSet(&FMecanicos->GetDataSet());
    Word a, m, d;
    DecodeDate(Date(), a, m, d);
    const QSignalBlocker bloqueio(edtAno);
    edtAno->setValue(a);
    CarregarMecanicos();
}

void TfrmConVolVendasMecanicos::FormShow() {
    PageControl2->setCurrentIndex(0);
    LerAjustes();
    rgTipoVisualizacaoClick();
}

void TfrmConVolVendasMecanicos::FormClose(TCloseAction& Action) {
    GravarAjustes();
    TfrmCustomMDI::FormClose(Action);
}

void TfrmConVolVendasMecanicos::CarregarMecanicos() {
    FMecanicos->FindAll(QStringLiteral("acodmecanico"), -1);
    dlcbMecanicos->setCurrentIndex(-1);
}

void TfrmConVolVendasMecanicos::UpDown1Click() { CarregarMecanicos(); }

// Only who may open the mechanics' registry clears the choice by the key.
void TfrmConVolVendasMecanicos::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_DELETE && ActiveControl() == dlcbMecanicos) {
        if (UsuarioLogado && UsuarioLogado->Permissoes().PodeAcessar(QStringLiteral("S_CAD_MECANI")))
            dlcbMecanicos->setCurrentIndex(-1);
        Key = 0;
        return;
    }
    TfrmCustomMDI::FormKeyDown(Key, Shift);
}

void TfrmConVolVendasMecanicos::Preencher(TfmePlanResultados& Frame, IConsulta& Planejado, IConsulta& Realizado) {
    Frame.IniciarAtualizacao();
    const auto fim = qScopeGuard([&Frame] { Frame.FinalizarAtualizacao(); });
    Frame.Limpar();
    Frame.CarregarPlanejado(Planejado);
    Frame.CarregarRealizado(Realizado);
    Frame.AdicionarTotal();
}

void TfrmConVolVendasMecanicos::btnConsultarClick() {
    TfrmDlgStatus* status = MostrarStatus(QStringLiteral("Coletando dados... isso pode levar alguns minutos"));
    const auto fechar = qScopeGuard([status] { FecharStatus(status); });
    const int ano = edtAno->value();
    const QVariant mecanico = dlcbMecanicos->KeyValue();
    {
        IConsultaPtr realizado = AbrirRealizadoProdutos(ano, mecanico);
        IConsultaPtr planejado = AbrirMetasProdutos(ano, mecanico);
        Preencher(*fmePlanResultadosMercadorias, *planejado, *realizado);
    }
    IConsultaPtr realizado = AbrirRealizadoServicos(ano, mecanico);
    IConsultaPtr planejado = AbrirMetasServicos(ano, mecanico);
    Preencher(*fmePlanResultadosServicos, *planejado, *realizado);
    realizado->First();
    planejado->First();
    Preencher(*fmePlanResultadosServicosAba2, *planejado, *realizado);
}

void TfrmConVolVendasMecanicos::rgTipoVisualizacaoClick() {
    const bool horizontal = rbHorizontal->isChecked();
    pnlServicosAba1->setVisible(horizontal);
    PageControl2->setTabVisible(PageControl2->indexOf(tbsServicos), !horizontal);
    PageControl2->setTabText(PageControl2->indexOf(tbsProdutos),
                             horizontal ? QStringLiteral("Geral") : QStringLiteral("Produtos"));
}

void TfrmConVolVendasMecanicos::ExibirTrimestre(TfmePlanResultados& Frame, int Trimestre, bool Visivel) {
    Frame.ExibirTrimestre(Trimestre, Visivel);
}

// The three frames number their rows alike (the planned queries list the
// same mechanics), so the merchandise row of the same number is the same
// mechanic's.
void TfrmConVolVendasMecanicos::SeguirMecanico(TfmePlanResultados& Frame) {
    if (Frame.Atualizando() || fmePlanResultadosMercadorias->Atualizando()) return;
    TClientDataSet& mercadorias = fmePlanResultadosMercadorias->ClientDataSet1;
    TClientDataSet& servicos = Frame.ClientDataSet1;
    if (!mercadorias.IsEmpty())
        mercadorias.Locate(QStringLiteral("ordem"), servicos.FieldByName(QStringLiteral("ordem")).Value());
    Frame.AtualizarGraficos();
    pnlStatus[0]->setText(servicos.FieldByName(QStringLiteral("participante")).AsString());
    pnlStatus[1]->setText(
        QStringLiteral("(P/R/%):%1/%2/%3%")
            .arg(FormatCurr(QStringLiteral(",0.00"),
                            servicos.FieldByName(QStringLiteral("total.planejado")).AsCurrency()),
                 FormatCurr(QStringLiteral(",0.00"),
                            servicos.FieldByName(QStringLiteral("total.realizado")).AsCurrency()),
                 FormatFloat(QStringLiteral(",0.00"),
                             servicos.FieldByName(QStringLiteral("total.percentual")).AsFloat())));
}

QString TfrmConVolVendasMecanicos::ChaveAjustes() {
    return QStringLiteral("Software/Balvenforge/Quindora/ConVolVendas/AjustesTela");
}

void TfrmConVolVendasMecanicos::LerAjustes() {
    QSettings registro(QStringLiteral("Balvenforge"), QStringLiteral("Quindora"));
    registro.beginGroup(ChaveAjustes());
    if (registro.childKeys().isEmpty()) return;
    const auto ler = [&registro](const char* Nome, int Padrao) {
        return registro.value(QLatin1String(Nome), Padrao).toInt();
    };
    (ler("TipoVisualizacao", 0) == 1 ? rbVertical : rbHorizontal)->setChecked(true);
    rgTipoVisualizacaoClick();
    for (int t = 0; t < 4; ++t)
        chkTrimestre[t]->setChecked(ler(QStringLiteral("Trimestre%1.Ativo").arg(t + 1).toLatin1().constData(), 1) != 0);
    const auto altura = [&](const char* Nome, QWidget* W) {
        if (registro.contains(QLatin1String(Nome))) DefinirAltura(W, ler(Nome, W->height()));
    };
    altura("pnlServicosAba1.Height", pnlServicosAba1);
    altura("Mercadorias.Panel1.Height", fmePlanResultadosMercadorias->PageControl1);
    altura("ServicosAba1.Panel1.Height", fmePlanResultadosServicos->PageControl1);
    altura("ServicosAba2.Panel1.Height", fmePlanResultadosServicosAba2->PageControl1);
    QWidget* janela = qobject_cast<QMdiSubWindow*>(parentWidget()) ? parentWidget() : this;
    const int estado = ler("WindowState", -1);
    if (estado == 0)
        janela->showNormal();
    else if (estado == 1)
        janela->showMaximized();
}

void TfrmConVolVendasMecanicos::GravarAjustes() {
    QSettings registro(QStringLiteral("Balvenforge"), QStringLiteral("Quindora"));
    registro.beginGroup(ChaveAjustes());
    registro.setValue(QStringLiteral("TipoVisualizacao"), rbVertical->isChecked() ? 1 : 0);
    for (int t = 0; t < 4; ++t)
        registro.setValue(QStringLiteral("Trimestre%1.Ativo").arg(t + 1), chkTrimestre[t]->isChecked() ? 1 : 0);
    registro.setValue(QStringLiteral("pnlServicosAba1.Height"), pnlServicosAba1->height());
    registro.setValue(QStringLiteral("Mercadorias.Panel1.Height"),
                      fmePlanResultadosMercadorias->PageControl1->height());
    registro.setValue(QStringLiteral("ServicosAba1.Panel1.Height"), fmePlanResultadosServicos->PageControl1->height());
    registro.setValue(QStringLiteral("ServicosAba2.Panel1.Height"),
                      fmePlanResultadosServicosAba2->PageControl1->height());
    // A minimized window keeps the state of the previous close.
    const QWidget* janela = qobject_cast<QMdiSubWindow*>(parentWidget()) ? parentWidget() : this;
    if (!janela->isMinimized()) registro.setValue(QStringLiteral("WindowState"), janela->isMaximized() ? 1 : 0);
}
