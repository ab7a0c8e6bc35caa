#include "fmConAvanVendasPorHoraNoPeriodo.h"

#include <Math.h>
#include <dmConAvanVendasPorHoraModel.h>
#include <fmDlgPesquisaCliente.h>
#include <uCompras.h>
#include <uFiltrosCompras.h>
#include <uTelasCompras.h>
#include "uTelasConsultas.h"

#include <Chart.h>
#include <CustomEdit.h>
#include <DBGrids.h>
#include <Guard.h>
#include <Math.h>
#include <StdCtrls.h>
#include <TeEngine.h>
#include <dmConsulta.h>
#include <frPeriodo.h>
#include <uAppCore.h>
#include <ztCtrls.h>
#include <ztDBCtrls.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

namespace fmConAvanVendasPorHoraNoPeriodo_impl {

using uCompras::Tx;

const TItemMarcavel ItensFrete[] = {{"Remente", "0"},         {"Destinatário", "1"},      {"Terceiros", "2"},
                                    {"Remente Próprio", "3"}, {"Destinat. Próprio", "4"}, {"Sem Frete", "9"}};
const TItemMarcavel ItensPresenca[] = {{"Não se aplica", "0"},    {"Presencial", "1"},   {"Pela Internet", "2"},
                                       {"Tele Atendimento", "3"}, {"Em Domicílio", "4"}, {"Fora do Estabel.", "5"},
                                       {"Outros", "9"}};
const TItemMarcavel ItensEntrega[] = {
    {"Balcão", "B"}, {"Retirada Post.", "R"}, {"Transportadora", "T"}, {"Entrega Própria", "E"}};
const TItemMarcavel ItensPedido[] = {{"Pré-Venda", "P"}, {"DAV", "V"}, {"DAT", "T"}, {"Ordem de Serviço", "R"}};

// The buttons of the chart, Monday first as the screen shows them.
const char* const BotoesDias[][2] = {{"SEG", "Seg"}, {"TER", "Ter"}, {"QUA", "Qua"}, {"QUI", "Qui"},
                                     {"SEX", "Sex"}, {"SAB", "Sáb"}, {"DOM", "Dom"}};
const char* const TitulosDias[] = {"Dom", "Seg", "Ter", "Qua", "Qui", "Sex", "Sáb"};

const QColor AmareloClaro(255, 255, 225), VerdeClaro(204, 255, 204), VermelhoClaro(255, 204, 204);

// One item per person: "007 - NICK", its code kept as the item's letter.
void CarregarPessoas(QListWidget& Lista, const char* Sql, bool Marcar) {
    Lista.clear();
    IConsultaPtr q = uCompras::Consulta(TDBContext(), QLatin1String(Sql));
    q->Open();
    for (; !q->Eof(); q->Next()) {
        const QString codigo = QStringLiteral("%1").arg(q->Fields()[0].AsInteger(), 3, 10, QLatin1Char('0'));
        auto* item = new QListWidgetItem(codigo + QStringLiteral(" - ") + q->Fields()[1].AsString().trimmed(), &Lista);
        item->setData(Qt::UserRole, codigo);
        item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        item->setCheckState(Marcar ? Qt::Checked : Qt::Unchecked);
    }
}

void Pintar(TztEdit& Edit, const QColor& Cor) { Edit.SetColor(Cor); }

}  // namespace fmConAvanVendasPorHoraNoPeriodo_impl

using namespace fmConAvanVendasPorHoraNoPeriodo_impl;

TfrmConAvanVendasPorHoraNoPeriodo::TfrmConAvanVendasPorHoraNoPeriodo(QWidget* Owner) : TfrmCustomConAvan(Owner) {
    setObjectName(QStringLiteral("frmConAvanVendasPorHoraNoPeriodo"));
    SetCaption(Tx("Consulta Avançada de Vendas por Hora"));
    SetClientSize(1100, 620);
    lblNomeConsulta->setText(Tx("Consulta Avançada de Vendas por Hora"));
    FModel = new TConAvanVendasPorHoraModel(this);
    CriarFiltros();
    CriarResultado();
}

TfrmConAvanVendasPorHoraNoPeriodo::~TfrmConAvanVendasPorHoraNoPeriodo() {
    FModel->cdsDados.AfterOpen = nullptr;
    DSDados.SetDataSet(nullptr);
}

void TfrmConAvanVendasPorHoraNoPeriodo::CriarFiltros() {
    QWidget* pai = pnlFiltros;
    auto* v = new QVBoxLayout(pai);
    auto* topo = new QHBoxLayout;
    auto* rotulo = new QLabel(Tx("Período:"), pai);
    fmePeriodo1 = new TfmePeriodo(pai);
    fmePeriodo1->setObjectName(QStringLiteral("fmePeriodo1"));
    topo->addWidget(rotulo);
    topo->addWidget(fmePeriodo1);
    topo->addSpacing(16);
    chkCliente = new QCheckBox(Tx("Clie&nte"), pai);
    chkCliente->setObjectName(QStringLiteral("chkCliente"));
    edtCodCliente = CaixaCodigo(pai, "edtCodCliente", 6);
    spdFindCliente = BotaoPesquisa(pai, "spdFindCliente");
    edtNomeCliente = CaixaNome(pai, "edtNomeCliente");
    edtNomeCliente->setMinimumWidth(260);
    for (QWidget* w : std::initializer_list<QWidget*>{chkCliente, edtCodCliente, spdFindCliente, edtNomeCliente})
        topo->addWidget(w);
    topo->addStretch();
    v->addLayout(topo);

    popMarcacao = new QMenu(this);
    popMarcacao->setObjectName(QStringLiteral("popMarcacao"));
    const auto lembrar = [this](QListWidget* L) { FListaMarcada = L; };
    const auto caixa = [pai](const char* Nome, const char* Texto) {
        auto* c = new QCheckBox(Tx(Texto), pai);
        c->setObjectName(QLatin1String(Nome));
        return c;
    };
    auto* pessoas = new QHBoxLayout;
    const auto pessoa = [&](QCheckBox*& Caixa, const char* NomeCaixa, const char* Texto, QListWidget*& Lista,
                            const char* NomeLista, TztEdit** Filtro, const char* NomeFiltro) {
        Caixa = caixa(NomeCaixa, Texto);
        Lista = new QListWidget(pai);
        Lista->setObjectName(QLatin1String(NomeLista));
        Lista->setEnabled(false);
        Lista->setContextMenuPolicy(Qt::CustomContextMenu);
        QListWidget* l = Lista;
        Ligar(l, &QWidget::customContextMenuRequested, this, [this, l, lembrar](const QPoint& P) {
            lembrar(l);
            popMarcacao->popup(l->viewport()->mapToGlobal(P));
        });
        auto* coluna = new QVBoxLayout;
        coluna->addWidget(Caixa);
        if (Filtro) {
            *Filtro = new TztEdit(pai, QLatin1String(NomeFiltro));
            (*Filtro)->setEnabled(false);
            (*Filtro)->setToolTip(Tx("Digite parte do nome; Ctrl+Espaço marca ou desmarca o selecionado"));
            coluna->addWidget(*Filtro);
            TztEdit* f = *Filtro;
            Ligar(Caixa, &QCheckBox::toggled, f, &QWidget::setEnabled);
            Ligar(f, &QLineEdit::textChanged, this, [l, f] { LocalizarNaLista(*l, *f); });
            f->installEventFilter(this);
        }
        coluna->addWidget(Lista, 1);
        Ligar(Caixa, &QCheckBox::toggled, l, &QWidget::setEnabled);
        pessoas->addLayout(coluna, 1);
    };
    pessoa(chkVendedor, "chkVendedor", "&Vendedor", ckbVendedores, "ckbVendedores", &edtFiltroVendedores,
           "edtFiltroVendedores");
    pessoa(chkCorretor, "chkCorretor", "&Corretor", ckbCorretores, "ckbCorretores", &edtFiltroCorretores,
           "edtFiltroCorretores");
    pessoa(chkEntregador, "chkEntregador", "&Entregador", ckbEntregadores, "ckbEntregadores", nullptr, nullptr);
    v->addLayout(pessoas, 1);

    auto* tipos = new QHBoxLayout;
    const auto tipo = [&](QCheckBox*& Caixa, const char* NomeCaixa, const char* Texto, QListWidget*& Lista,
                          const char* NomeLista, const TItemMarcavel* Itens, int Quantos) {
        Caixa = caixa(NomeCaixa, Texto);
        Lista = NovaColunaMarcavel(*tipos, Caixa, NomeLista, Itens, Quantos, *popMarcacao, lembrar);
        Lista->setEnabled(false);
        Ligar(Caixa, &QCheckBox::toggled, Lista, &QWidget::setEnabled);
    };
    tipo(chkTipoFrete, "chkTipoFrete", "Tipo de &Frete", ckbTipoFrete, "ckbTipoFrete", ItensFrete,
         int(std::size(ItensFrete)));
    tipo(chkIndPres, "chkIndPres", "&Indicador de Presença", ckbIndPres, "ckbIndPres", ItensPresenca,
         int(std::size(ItensPresenca)));
    tipo(chkTipoEntrega, "chkTipoEntrega", "Tipo de &Entrega", ckbTipoEntrega, "ckbTipoEntrega", ItensEntrega,
         int(std::size(ItensEntrega)));
    tipo(chkTipoPedido, "chkTipoPedido", "Tipo de Pe&dido", ckbTipoPedido, "ckbTipoPedido", ItensPedido,
         int(std::size(ItensPedido)));
    tipos->addStretch();
    v->addLayout(tipos);

    actMarcarTodos = new TAction(&ActionList1, QStringLiteral("actMarcarTodos"));
    actMarcarTodos->SetCaption(QStringLiteral("Marcar Todos"));
    actMarcarTodos->OnExecute = [this](TAction&) {
        if (FListaMarcada) MarcarTodos(*FListaMarcada, true);
    };
    actDesmarcarTodos = new TAction(&ActionList1, QStringLiteral("actDesmarcarTodos"));
    actDesmarcarTodos->SetCaption(QStringLiteral("Desmarcar Todos"));
    actDesmarcarTodos->OnExecute = [this](TAction&) {
        if (FListaMarcada) MarcarTodos(*FListaMarcada, false);
    };
    popMarcacao->addAction(actMarcarTodos);
    popMarcacao->addAction(actDesmarcarTodos);

    Ligar(edtCodCliente, &TztCustomEdit::Exit, this, &TfrmConAvanVendasPorHoraNoPeriodo::edtCodClienteExit);
    Ligar(spdFindCliente, &QToolButton::clicked, this, &TfrmConAvanVendasPorHoraNoPeriodo::spdFindClienteClick);
}

void TfrmConAvanVendasPorHoraNoPeriodo::CriarResultado() {
    // The grid and, beside it, the chart of one weekday.
    QWidget* pagina = dbgResultados->parentWidget();
    auto* divisor = new QSplitter(Qt::Horizontal, pagina);
    divisor->setObjectName(QStringLiteral("splResultados"));
    if (QLayout* l = pagina->layout()) l->replaceWidget(dbgResultados, divisor);
    pnlGraficoVolumeDiario = new QWidget(divisor);
    pnlGraficoVolumeDiario->setObjectName(QStringLiteral("pnlGraficoVolumeDiario"));
    auto* v = new QVBoxLayout(pnlGraficoVolumeDiario);
    v->setContentsMargins(0, 0, 0, 0);
    auto* botoes = new QHBoxLayout;
    grpDias = new QButtonGroup(this);
    grpDias->setExclusive(true);
    for (const auto& b : BotoesDias) {
        auto* botao = new TSpeedButton(pnlGraficoVolumeDiario, QStringLiteral("spd") + Tx(b[1]).replace(u'á', u'a'));
        botao->setText(Tx(b[1]));
        botao->setCheckable(true);
        grpDias->addButton(botao);
        botoes->addWidget(botao);
        const QString sufixo = QLatin1String(b[0]);
        Ligar(botao, &QToolButton::clicked, this, [this, sufixo] { spdDiaClick(sufixo); });
    }
    botoes->addStretch();
    v->addLayout(botoes);
    // Value and quantity are scales apart: each has a chart of its own, one
    // above the other, over the same hours.
    chtHorariosPicoSemana = new TChart(pnlGraficoVolumeDiario, QStringLiteral("chtHorariosPicoSemana"));
    chtQtdePicoSemana = new TChart(pnlGraficoVolumeDiario, QStringLiteral("chtQtdePicoSemana"));
    const struct {
        TChart* Grafico;
        const char* Serie;
        const char* Eixo;
        const char* Formato;
        QColor Cor;
    } graficos[] = {{chtHorariosPicoSemana, "Valor", "Valor em Reais", "#,##0.00#", QColor(0, 128, 192)},
                    {chtQtdePicoSemana, "Qtde", "Quantidade", "#,##0.#", QColor(255, 128, 0)}};
    for (const auto& g : graficos) {
        TChartDescription& d = g.Grafico->Description();
        d.LegendAlignment = Qt::AlignLeft;
        d.LeftAxis.Title = QLatin1String(g.Eixo);
        d.LeftAxis.ValueFormat = QLatin1String(g.Formato);
        d.BottomAxis.LabelsAngle = -90;
        d.AddSeries(skBar, QLatin1String(g.Serie), g.Cor);
        v->addWidget(g.Grafico, 1);
    }

    lblQtdRegistros->hide();
    edtQtdRegistros->hide();
    // "Qtde" and "Valor" under a band of their weekday, "Média" or "Total".
    TColumns& grade = dbgResultados->Columns();
    grade.Clear();
    grade.Add(QStringLiteral("HORA"), QStringLiteral("Hora")).SetWidth(50);
    // Each pair summed over the whole result under its column.
    const auto par = [&](const QString& Sufixo, const QString& Titulo) {
        const QString qtde = QStringLiteral("QTDE_") + Sufixo, valor = QStringLiteral("VALOR_") + Sufixo;
        for (const auto& [campo, titulo, largura] :
             {std::tuple{qtde, QStringLiteral("Qtde"), 62}, std::tuple{valor, QStringLiteral("Valor"), 90}}) {
            TColumn& c = grade.Add(campo, titulo);
            c.SetWidth(largura);
            c.SetFaixa(Titulo);
            c.SetRodapeSoma(QStringLiteral("%.2n"));
        }
    };
    for (int d = 0; d < 7; ++d) par(TConAvanVendasPorHoraModel::Sufixos[d], Tx(TitulosDias[d]));
    par(QStringLiteral("MEDIA"), Tx("Média"));
    par(QStringLiteral("TOTAL"), QStringLiteral("Total"));
    divisor->insertWidget(0, dbgResultados);
    divisor->setStretchFactor(0, 1);
    divisor->setStretchFactor(1, 1);
}

void TfrmConAvanVendasPorHoraNoPeriodo::MostrarTotais() { dbgResultados->RecalcularRodape(); }

void TfrmConAvanVendasPorHoraNoPeriodo::FormCreate() {
    TfrmCustomConAvan::FormCreate();
    DSDados.SetDataSet(&Model().GetDados());
    Model().GetDados().AfterOpen = [this, anterior = Model().GetDados().AfterOpen](TDataSet& D) {
        if (anterior) anterior(D);
        spdDiaClick(QStringLiteral("SEG"));
        MostrarTotais();
    };
    edtCodCliente->SetAsInteger(0);
    edtNomeCliente->SetText(QString());
    CarregarPessoas(*ckbVendedores,
                    "select acodvendedor, aapelido from vendedores where atipo_vendedor = 'V' order by acodvendedor",
                    true);
    CarregarPessoas(*ckbCorretores,
                    "select acodvendedor, aapelido from vendedores where atipo_vendedor = 'C' order by acodvendedor",
                    false);
    edtFiltroCorretores->SetReadOnly(ckbCorretores->count() == 0);
    Pintar(*edtFiltroCorretores, ckbCorretores->count() == 0 ? QColor(192, 192, 192) : AmareloClaro);
    Pintar(*edtFiltroVendedores, AmareloClaro);
    CarregarPessoas(*ckbEntregadores,
                    "select e.acodentregador codigo, e.aapelido nome from entregadores e order by e.acodentregador",
                    false);
    for (QListWidget* l : {ckbTipoFrete, ckbIndPres, ckbTipoEntrega, ckbTipoPedido}) MarcarTodos(*l, false);
}

void TfrmConAvanVendasPorHoraNoPeriodo::TransferirFiltros() {
    TConAvanVendasPorHoraModel& m = Model();
    m.LimparFiltros();
    m.Periodo = fmePeriodo1->GetPeriodo();
    if (chkCliente->isChecked()) m.ClienteID = int(edtCodCliente->AsInteger());
    const struct {
        QCheckBox* Caixa;
        QListWidget* Lista;
        QVariant& Filtro;
        const char* Quem;
    } pessoas[] = {{chkVendedor, ckbVendedores, m.Vendedores, "vendedor"},
                   {chkCorretor, ckbCorretores, m.Corretores, "corretor"},
                   {chkEntregador, ckbEntregadores, m.Entregadores, "entregador"}};
    for (const auto& p : pessoas) {
        if (!p.Caixa->isChecked()) continue;
        const QStringList codigos = LetrasMarcadas(*p.Lista);
        if (codigos.isEmpty())
            throw uAppCore::EValidationError(
                QStringLiteral("Selecione pelo menos um %1 e tente novamente").arg(QLatin1String(p.Quem)));
        p.Filtro = codigos;
    }
    const struct {
        QCheckBox* Caixa;
        QListWidget* Lista;
        QVariant& Filtro;
    } tipos[] = {{chkTipoFrete, ckbTipoFrete, m.Fretes},
                 {chkIndPres, ckbIndPres, m.IndPres},
                 {chkTipoEntrega, ckbTipoEntrega, m.TiposEntrega},
                 {chkTipoPedido, ckbTipoPedido, m.TiposPedido}};
    for (const auto& t : tipos)
        if (t.Caixa->isChecked()) t.Filtro = LetrasMarcadas(*t.Lista);
}

// The filters are read before anything changes: a refused choice leaves the
// Filtros page and the previous result as they were.
void TfrmConAvanVendasPorHoraNoPeriodo::btnPesquisarClick() {
    TransferirFiltros();
    if (!Model().Periodo || Model().Periodo->GetDataInicial().isNull() || Model().Periodo->GetDataFinal().isNull())
        throw uAppCore::EValidationError(Tx("Informe um período válido e tente novamente"));
    Model().Pesquisar();
    TfrmCustomConAvan::btnPesquisarClick();
}

void TfrmConAvanVendasPorHoraNoPeriodo::spdDiaClick(const QString& Sufixo) {
    for (QAbstractButton* b : grpDias->buttons())
        if (b->objectName().mid(3).toUpper() == Sufixo) b->setChecked(true);
    TChartSeries& valor = chtHorariosPicoSemana->Series(0);
    TChartSeries& qtde = chtQtdePicoSemana->Series(0);
    valor.Clear();
    qtde.Clear();
    for (const auto& b : Model().BarrasDoDia(Sufixo)) {
        valor.Add(b.Valor.ToDouble(), b.Hora);  // only the bar's height
        qtde.Add(b.Qtde, b.Hora);
    }
    chtHorariosPicoSemana->Refresh();
    chtQtdePicoSemana->Refresh();
}

void TfrmConAvanVendasPorHoraNoPeriodo::edtCodClienteExit() {
    edtNomeCliente->SetText(TConAvanVendasPorHoraModel::ObterNomeCliente(int(edtCodCliente->AsInteger())));
}

void TfrmConAvanVendasPorHoraNoPeriodo::spdFindClienteClick() {
    ExigirDireitoCompras("CLIENTES", true);
    IBundlePtr dados;
    if (!TfrmDlgPesquisaCliente::Pesquisar(dados) || !dados) return;
    edtCodCliente->SetAsInteger(dados->GetInteger(QStringLiteral("codigo")));
    edtNomeCliente->SetText(dados->GetString(QStringLiteral("nome")));
}

void TfrmConAvanVendasPorHoraNoPeriodo::LocalizarNaLista(QListWidget& Lista, TztEdit& Filtro) {
    const QString texto = Filtro.Text();
    for (int i = 0; i < Lista.count(); ++i) {
        QListWidgetItem* item = Lista.item(i);
        if (!texto.trimmed().isEmpty() && item->text().mid(5).contains(texto, Qt::CaseInsensitive)) {
            Lista.setCurrentItem(item);
            Lista.scrollToItem(item, QAbstractItemView::PositionAtTop);
            Pintar(Filtro, VerdeClaro);
            return;
        }
    }
    Pintar(Filtro, texto.trimmed().isEmpty() ? AmareloClaro : VermelhoClaro);
    Lista.scrollToTop();
    Lista.clearSelection();
    Lista.setCurrentItem(nullptr);
}

bool TfrmConAvanVendasPorHoraNoPeriodo::eventFilter(QObject* Alvo, QEvent* Evento) {
    if (Evento->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(Evento);
        QListWidget* lista = Alvo == edtFiltroVendedores ? ckbVendedores
                             : Alvo == edtFiltroCorretores ? ckbCorretores
                                                           : nullptr;
        if (lista && tecla->key() == Qt::Key_Space && tecla->modifiers() == Qt::ControlModifier) {
            if (QListWidgetItem* item = lista->currentItem())
                item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
            return true;
        }
    }
    return TfrmCustomConAvan::eventFilter(Alvo, Evento);
}

void TfrmConAvanVendasPorHoraNoPeriodo::FormKeyDown(Word& Key, TShiftState Shift) {
    TfrmCustomConAvan::FormKeyDown(Key, Shift);
    if (Key == 0 || Shift != TShiftState()) return;
    QWidget* foco = focusWidget();
    if (Key == VK_F3 && foco == edtCodCliente) {
        Key = 0;
        spdFindClienteClick();
    } else if (Key == VK_ESCAPE) {
        for (TztEdit* e : {edtFiltroVendedores, edtFiltroCorretores})
            if (foco == e) {
                Key = 0;
                e->SetText(QString());
                Pintar(*e, AmareloClaro);
            }
    }
}
