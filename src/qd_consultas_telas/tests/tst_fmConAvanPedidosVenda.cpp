// The sales-order query on the demo database: each filter lists what a plain
// query over the demo's orders selects (company, period, type, invoicing,
// people, lists); the choices kept per station; the refusals; the result's
// texts, its sort by column, its workbook read back and its ad-hoc listing.
#include "BancoConsultas.h"

#include <fmConAvanPedidosVenda.h>

#include <CustomEdit.h>
#include <DBGrids.h>
#include <DateUtils.h>
#include <Math.h>
#include <PlanilhasLidas.h>
#include <QdFotos.h>
#include <QuickRpt.h>
#include <dmConAvanPedidosVendaModel.h>
#include <frPeriodo.h>
#include <uFiltrosCompras.h>
#include <ztButton.h>
#include <ztDBCtrls.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QStandardPaths>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <functional>

namespace tst_fmConAvanPedidosVenda_impl {

class ConAvanPedidosVendaTest : public TBancoConsultas {
protected:
    std::unique_ptr<TfrmConAvanPedidosVenda> Abrir() {
        std::unique_ptr<TfrmConAvanPedidosVenda> t(TForm::Create<TfrmConAvanPedidosVenda>());
        t->show();
        return t;
    }
};

using TT = TfrmConAvanPedidosVenda;

// The whole year of the demo, every box unticked, the codes typed but off.
void Neutra(TT& T) {
    T.fmePeriodo1->SetDataInicial(QVariant::fromValue(EncodeDate(2026, 1, 1)));
    T.fmePeriodo1->SetDataFinal(QVariant::fromValue(EncodeDate(2026, 12, 31)));
    T.cboTipoData->setCurrentIndex(0);
    for (QCheckBox* c : {T.chkNumero, T.chkCliente, T.chkTransportador, T.chkVendedor, T.chkCorretor, T.chkEntregador,
                         T.chkStatus, T.chkTipoFrete, T.chkIndPres, T.chkTipoEntrega, T.chkIntermediador})
        c->setChecked(false);
    for (TztEdit* e : {T.edtNumero, T.edtCodCliente, T.edtCodTransportador, T.edtCodVendedor, T.edtCodCorretor,
                       T.edtCodEntregador})
        e->SetAsInteger(3);
    for (QComboBox* c : {T.cboTipoPedido, T.cboFaturado, T.cboFaturadoServicos}) c->setCurrentIndex(0);
}

void Codigo(QCheckBox* Caixa, TztEdit* Edit, int Valor) {
    Caixa->setChecked(true);
    Edit->SetAsInteger(Valor);
}

void Lista(QCheckBox* Caixa, QListWidget* L, const char* Marcas) {
    Caixa->setChecked(true);
    MarcarPeloTexto(*L, QLatin1String(Marcas));
}

// Each choice lists exactly the rows of company '1' a plain query selects,
// one per delivery of an order; "Faturado" and "Faturado Serviços" narrow as
// they say, an order without the services mark counting as not invoiced.
TEST_F(ConAvanPedidosVendaTest, FiltrosListamOQueAConsultaSimplesSeleciona) {
    auto tela = Abrir();
    const struct {
        const char* Nome;
        std::function<void(TT&)> Filtro;
        const char* Tipos;
        const char* Onde;
    } casos[] = {
        {"pre-sales and DAVs of the year", [](TT&) {}, "'P', 'V'", "1 = 1"},
        {"pre-sales", [](TT& T) { T.cboTipoPedido->setCurrentIndex(1); }, "'P'", "1 = 1"},
        {"DAT", [](TT& T) { T.cboTipoPedido->setCurrentIndex(3); }, "'T'", "1 = 1"},
        {"quotations", [](TT& T) { T.cboTipoPedido->setCurrentIndex(4); }, "'O'", "1 = 1"},
        {"invoiced", [](TT& T) { T.cboFaturado->setCurrentIndex(1); }, "'P', 'V'", "p.lfaturado = 'T'"},
        {"not invoiced", [](TT& T) { T.cboFaturado->setCurrentIndex(2); }, "'P', 'V'",
         "coalesce(p.lfaturado, 'F') <> 'T'"},
        {"services invoiced", [](TT& T) { T.cboFaturadoServicos->setCurrentIndex(1); }, "'P', 'V'",
         "p.lfaturado_servicos = 'T'"},
        {"quotations without the services mark are not invoiced",
         [](TT& T) {
             T.cboTipoPedido->setCurrentIndex(4);
             T.cboFaturadoServicos->setCurrentIndex(2);
         },
         "'O'", "p.lfaturado_servicos is distinct from 'T'"},
        {"open and pending", [](TT& T) { Lista(T.chkStatus, T.ckbStatus, "11000"); }, "'P', 'V'",
         "p.status in ('A', 'P')"},
        {"being settled at the register", [](TT& T) { Lista(T.chkStatus, T.ckbStatus, "00001"); }, "'P', 'V'",
         "p.status = 'X'"},
        {"freight by the receiver or third parties", [](TT& T) { Lista(T.chkTipoFrete, T.ckbTipoFrete, "011000"); },
         "'P', 'V'", "p.tipo_frete in ('1', '2')"},
        {"by phone", [](TT& T) { Lista(T.chkIndPres, T.ckbIndPres, "0001000"); }, "'P', 'V'", "p.ind_pres = 3"},
        {"by carrier", [](TT& T) { Lista(T.chkTipoEntrega, T.ckbTipoEntrega, "0010"); }, "'P', 'V'",
         "p.tipo_entrega = 'T'"},
        {"marketplace", [](TT& T) { Lista(T.chkIntermediador, T.ckbIntermediador, "01"); }, "'P', 'V'",
         "p.ind_intermed = '1'"},
        {"customer", [](TT& T) { Codigo(T.chkCliente, T.edtCodCliente, 3); }, "'P', 'V'", "p.cliente_id = 3"},
        {"carrier", [](TT& T) { Codigo(T.chkTransportador, T.edtCodTransportador, 2); }, "'P', 'V'",
         "p.transp_id = 2"},
        {"salesperson", [](TT& T) { Codigo(T.chkVendedor, T.edtCodVendedor, 5); }, "'P', 'V'", "p.vendedor_id = 5"},
        {"broker", [](TT& T) { Codigo(T.chkCorretor, T.edtCodCorretor, 1502); }, "'P', 'V'", "p.corretor_id = 1502"},
        {"delivery person", [](TT& T) { Codigo(T.chkEntregador, T.edtCodEntregador, 2); }, "'P', 'V'",
         "e.entregador_id = 2"},
        {"number: one row per delivery", [](TT& T) { Codigo(T.chkNumero, T.edtNumero, 32103); }, "'P', 'V'",
         "p.numero = 32103"},
        {"concluded on a day, to its last minute",
         [](TT& T) {
             T.cboTipoData->setCurrentIndex(1);
             T.fmePeriodo1->SetDataInicial(QVariant::fromValue(EncodeDate(2026, 12, 5)));
             T.fmePeriodo1->SetDataFinal(QVariant::fromValue(EncodeDate(2026, 12, 5)));
         },
         "'P', 'V'", "p.dataconclusao >= '2026-12-05' and p.dataconclusao < '2026-12-06'"},
        {"a list ticked whole filters nothing", [](TT& T) { Lista(T.chkIntermediador, T.ckbIntermediador, "111"); },
         "'P', 'V'", "1 = 1"},
        {"every status ticked keeps the ones the list does not name",
         [](TT& T) { Lista(T.chkStatus, T.ckbStatus, "11111"); }, "'P', 'V'", "1 = 1"},
        {"orders typed without a freight type", [](TT& T) { Lista(T.chkTipoFrete, T.ckbTipoFrete, "0000001"); },
         "'P', 'V'", "p.tipo_frete is null"},
        {"leaving out the orders without a freight type",
         [](TT& T) { Lista(T.chkTipoFrete, T.ckbTipoFrete, "1111110"); }, "'P', 'V'", "p.tipo_frete is not null"},
        {"without a delivery type or by carrier", [](TT& T) { Lista(T.chkTipoEntrega, T.ckbTipoEntrega, "00101"); },
         "'P', 'V'", "p.tipo_entrega = 'T' or p.tipo_entrega is null"},
        {"presence left out but by phone", [](TT& T) { Lista(T.chkIndPres, T.ckbIndPres, "11101111"); }, "'P', 'V'",
         "p.ind_pres is distinct from 3"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        Neutra(*tela);
        c.Filtro(*tela);
        tela->btnPesquisarClick();
        const QString periodo = tela->cboTipoData->currentIndex() == 1
                                    ? QStringLiteral("1 = 1")
                                    : QStringLiteral("p.dataemissao >= '2026-01-01' and p.dataemissao < '2027-01-01'");
        const QString esperado = Plano(QStringLiteral("select p.numero from pedidos p left join entregas e on "
                                                      "(p.id = e.pedido_id) where p.acodempresa = '1' and p.tipo in "
                                                      "(%1) and %2 and (%3) order by p.numero")
                                           .arg(QLatin1String(c.Tipos), periodo, QLatin1String(c.Onde)));
        EXPECT_FALSE(esperado.isEmpty()) << "the demo holds rows for each choice";
        EXPECT_EQ(Coluna(tela->Model().GetDados(), "NUMERO"), esperado);
        EXPECT_EQ(tela->edtQtdRegistros->text().toInt(), esperado.count(u',') + 1);
        EXPECT_EQ(tela->PageControl1->currentWidget(), tela->tbsResultados);
    }

    // Company 2's station sees its own orders only.
    DefinirEmpresa("2");
    Neutra(*tela);
    tela->btnPesquisarClick();
    EXPECT_EQ(Coluna(tela->Model().GetDados(), "NUMERO"),
              Plano(QStringLiteral("select p.numero from pedidos p where p.acodempresa = '2' and p.tipo in ('P', 'V') "
                                   "order by p.numero")));
    EXPECT_TRUE(Coluna(tela->Model().GetDados(), "NUMERO").contains(QStringLiteral("32111")));
}

// The screen as a station first opens it: every order of the year but the
// ones being settled at the register, whatever their freight, presence,
// delivery or intermediary say, also when they say nothing.
TEST_F(ConAvanPedidosVendaTest, FiltrosDeAberturaNaoEscondemPedidos) {
    const QString ano = QStringLiteral(
        "select p.numero from pedidos p left join entregas e on (p.id = e.pedido_id) where p.acodempresa = '%1' "
        "and p.tipo in ('P', 'V') and p.status in ('A', 'P', 'B', 'C') and p.dataemissao >= '2026-01-01' "
        "and p.dataemissao < '2027-01-01' order by p.numero");
    for (const char* empresa : {"1", "2"}) {
        SCOPED_TRACE(empresa);
        DefinirEmpresa(empresa);
        auto tela = Abrir();
        tela->fmePeriodo1->SetDataInicial(QVariant::fromValue(EncodeDate(2026, 1, 1)));
        tela->fmePeriodo1->SetDataFinal(QVariant::fromValue(EncodeDate(2026, 12, 31)));
        tela->btnPesquisarClick();
        const QString esperado = Plano(ano.arg(QLatin1String(empresa)));
        EXPECT_GT(esperado.count(u','), 2) << "the demo's year holds several orders";
        EXPECT_EQ(Coluna(tela->Model().GetDados(), "NUMERO"), esperado);
        if (QLatin1String(empresa) == QLatin1String("2")) {
            EXPECT_TRUE(esperado.split(u',').contains(QStringLiteral("16100")));
        }
    }
}

// A first opening ticks every list as the station's defaults say; what the
// user leaves is what the next opening shows.
TEST_F(ConAvanPedidosVendaTest, EscolhasGuardadasPorEstacao) {
    {
        auto tela = Abrir();
        for (QCheckBox* c : {tela->chkStatus, tela->chkTipoFrete, tela->chkIndPres, tela->chkTipoEntrega,
                             tela->chkIntermediador})
            EXPECT_TRUE(c->isChecked()) << c->objectName().toStdString();
        EXPECT_EQ(MarcasComoTexto(*tela->ckbStatus), QStringLiteral("11110"));
        EXPECT_EQ(MarcasComoTexto(*tela->ckbTipoFrete), QStringLiteral("1111111"));
        EXPECT_EQ(MarcasComoTexto(*tela->ckbIndPres), QStringLiteral("11111111"));
        EXPECT_EQ(MarcasComoTexto(*tela->ckbTipoEntrega), QStringLiteral("11111"));
        EXPECT_EQ(MarcasComoTexto(*tela->ckbIntermediador), QStringLiteral("111"));
        EXPECT_EQ(tela->cboFaturado->currentText(), QStringLiteral("Todos"));
        EXPECT_TRUE(tela->ckbStatus->isEnabled());
        tela->chkTipoFrete->setChecked(false);
        EXPECT_FALSE(tela->ckbTipoFrete->isEnabled());
        MarcarPeloTexto(*tela->ckbStatus, QStringLiteral("00101"));
        MarcarPeloTexto(*tela->ckbIntermediador, QStringLiteral("010"));
        tela->cboFaturado->setCurrentIndex(2);
        tela->cboFaturadoServicos->setCurrentIndex(1);
    }
    auto tela = Abrir();
    EXPECT_FALSE(tela->chkTipoFrete->isChecked());
    EXPECT_FALSE(tela->ckbTipoFrete->isEnabled());
    EXPECT_EQ(MarcasComoTexto(*tela->ckbStatus), QStringLiteral("00101"));
    EXPECT_EQ(MarcasComoTexto(*tela->ckbIntermediador), QStringLiteral("010"));
    EXPECT_EQ(tela->cboFaturado->currentIndex(), 2);
    EXPECT_EQ(tela->cboFaturadoServicos->currentIndex(), 1);
    EXPECT_EQ(GetLocalConfig().LerString(QStringLiteral("ConAvanPedidosVenda.CheckListIntermed"), QString()),
              QStringLiteral("010"));
    tela.reset();

    // Ticks kept before the "Não informado" items came leave those ticked.
    GetLocalConfig().GravarString(QStringLiteral("ConAvanPedidosVenda.CheckListTipoFrete"), QStringLiteral("011111"));
    tela = Abrir();
    EXPECT_EQ(MarcasComoTexto(*tela->ckbTipoFrete), QStringLiteral("0111111"));
}

// An empty list stops the search even with its box off, before anything is
// reset; an open period is told; a code left shows its name or that it is
// unknown; nothing typed is lost.
TEST_F(ConAvanPedidosVendaTest, RecusasNaoPerdemOQueFoiDigitado) {
    auto tela = Abrir();
    Neutra(*tela);
    Codigo(tela->chkNumero, tela->edtNumero, 32103);
    tela->btnPesquisarClick();
    const QString antes = Coluna(tela->Model().GetDados(), "NUMERO");
    tela->PageControl1->setCurrentWidget(tela->tbsFiltros);
    MarcarPeloTexto(*tela->ckbTipoEntrega, QStringLiteral("0000"));
    EXPECT_EQ(QdTeste::Recusa(Caixas, [&] { tela->btnPesquisarClick(); }),
              QStringLiteral("Selecione pelo menos um TIPO DE ENTREGA e tente novamente"));
    EXPECT_EQ(Coluna(tela->Model().GetDados(), "NUMERO"), antes);
    EXPECT_EQ(tela->PageControl1->currentWidget(), tela->tbsFiltros);
    MarcarPeloTexto(*tela->ckbTipoEntrega, QStringLiteral("1111"));

    tela->fmePeriodo1->SetDataFinal(QVariant());
    EXPECT_EQ(QdTeste::Recusa(Caixas, [&] { tela->btnPesquisarClick(); }),
              QStringLiteral("Informe um período válido e tente novamente"));
    EXPECT_EQ(tela->edtNumero->AsInteger(), 32103);
    EXPECT_TRUE(tela->chkNumero->isChecked());

    const struct {
        TztEdit* Cod;
        int Valor;
        std::function<void()> Sair;
        TztEdit* Nome;
        const char* Esperado;
    } nomes[] = {
        {tela->edtCodCliente, 3, [&] { tela->edtCodClienteExit(); }, tela->edtNomeCliente, "D'ÁVILA AÇÚCAR LTDA"},
        {tela->edtCodCliente, 999999, [&] { tela->edtCodClienteExit(); }, tela->edtNomeCliente, "(NÃO CADASTRADO)"},
        {tela->edtCodCliente, 0, [&] { tela->edtCodClienteExit(); }, tela->edtNomeCliente, ""},
        {tela->edtCodTransportador, 2, [&] { tela->edtCodTransportadorExit(); }, tela->edtNomeTransportador,
         "TRANSPORTADORA RÁPIDO CAMPINAS LTDA"},
        {tela->edtCodCorretor, 1502, [&] { tela->edtCodCorretorExit(); }, tela->edtNomeCorretor,
         "ROBERTA LIMA IMOVEIS"},
        {tela->edtCodEntregador, 2, [&] { tela->edtCodEntregadorExit(); }, tela->edtNomeEntregador, "JULIANA COSTA"},
    };
    for (const auto& n : nomes) {
        n.Cod->SetAsInteger(n.Valor);
        n.Sair();
        EXPECT_EQ(n.Nome->Text(), QString::fromUtf8(n.Esperado)) << n.Valor;
    }
    EXPECT_EQ(tela->edtNomeVendedor->Text(), QString()) << "the broker's name stays in its own box";
    FotografarWidget(*tela, QStringLiteral("fmConAvanPedidosVenda_filtros"));
}

// The order that went out twice: a row per delivery with its times (the
// hours of a trip of more than 100 hours cut to two digits), the customer's
// CNPJ masked; the grid sorts by a column, exports to a workbook and prints
// its visible columns as the ad-hoc listing.
TEST_F(ConAvanPedidosVendaTest, ResultadoOrdenadoExportadoEListado) {
    auto tela = Abrir();
    Neutra(*tela);
    tela->fmePeriodo1->SetDataInicial(QVariant::fromValue(EncodeDate(2026, 12, 2)));
    tela->fmePeriodo1->SetDataFinal(QVariant::fromValue(EncodeDate(2026, 12, 4)));
    Codigo(tela->chkVendedor, tela->edtCodVendedor, 1);
    Lista(tela->chkIntermediador, tela->ckbIntermediador, "11");
    tela->btnPesquisarClick();
    TClientDataSet& d = tela->Model().GetDados();
    EXPECT_EQ(Coluna(d, "NUMERO"), QStringLiteral("32101,32103,32103,32105"));
    ASSERT_TRUE(d.Locate(QStringLiteral("NUMERO_ENTREGA"), 32102));
    EXPECT_EQ(d.FieldByName(QStringLiteral("TEMPO_DECOR_ENT")).AsString(), QStringLiteral("10:10:05"));
    EXPECT_EQ(d.FieldByName(QStringLiteral("DESCR_STATUS_ENTREGA")).AsString().trimmed(), QStringLiteral("Finalizada"));
    EXPECT_EQ(d.FieldByName(QStringLiteral("COD_ENTREGADOR")).DisplayText(), QStringLiteral("002"));
    EXPECT_EQ(d.FieldByName(QStringLiteral("CPF_CNPJ_CLI")).DisplayText(), QStringLiteral("33.000.167/0001-01"));
    EXPECT_EQ(d.FieldByName(QStringLiteral("DESC_STATUS")).AsString().trimmed(), QStringLiteral("Ag. Envio Transp"));
    EXPECT_EQ(d.FieldByName(QStringLiteral("DESC_FATURADO")).AsString(), QStringLiteral("Sim"));
    EXPECT_EQ(d.FieldByName(QStringLiteral("DESC_IND_PRESS")).AsString().trimmed(), QStringLiteral("Teleatendimento"));
    EXPECT_EQ(d.FieldByName(QStringLiteral("VR_PEDIDO")).DisplayText(), QStringLiteral("1.200,00"));
    ASSERT_TRUE(d.Locate(QStringLiteral("NUMERO_ENTREGA"), 32101));
    EXPECT_EQ(d.FieldByName(QStringLiteral("TEMPO_DECOR_ENT")).AsString(), QStringLiteral("02:45:30"));
    ASSERT_TRUE(d.Locate(QStringLiteral("NUMERO"), 32105));
    EXPECT_TRUE(d.FieldByName(QStringLiteral("TEMPO_DECOR_ENT")).IsNull()) << "a delivery still on its way";
    ASSERT_TRUE(d.Locate(QStringLiteral("NUMERO"), 32101));
    EXPECT_EQ(d.FieldByName(QStringLiteral("DESC_STATUS")).AsString().trimmed(), QStringLiteral("Baixando no Cx."));
    EXPECT_EQ(d.FieldByName(QStringLiteral("CPF_CNPJ_CLI")).DisplayText(), QStringLiteral("529.982.247-25"));
    EXPECT_TRUE(tela->dbgResultados->Columns()[tela->dbgResultados->Columns().IndexOf(QStringLiteral("ID"))].Visible())
        << "the administrator (code 0) sees the id";

    TColumns& colunas = tela->dbgResultados->Columns();
    tela->dbgResultados->OnTitleClick(colunas[colunas.IndexOf(QStringLiteral("VR_PEDIDO"))]);
    EXPECT_EQ(Coluna(d, "NUMERO"), QStringLiteral("32101,32105,32103,32103"));
    tela->dbgResultados->OnTitleClick(colunas[colunas.IndexOf(QStringLiteral("VR_PEDIDO"))]);
    EXPECT_EQ(Coluna(d, "NUMERO"), QStringLiteral("32103,32103,32105,32101"));
    FotografarWidget(*tela, QStringLiteral("fmConAvanPedidosVenda_resultados"));

    if (!QStandardPaths::findExecutable(QStringLiteral("unzip")).isEmpty()) {
        const QList<QStringList> celulas = Exportar(*tela, QStringLiteral("pedidos.xlsx"));
        int titulos = -1;
        for (int i = 0; i < celulas.size() && titulos < 0; ++i)
            if (celulas[i].contains(QStringLiteral("Tempo Decorrido"))) titulos = i;
        ASSERT_GE(titulos, 0);
        ASSERT_GE(celulas.size(), titulos + 5);
        const int numero = celulas[titulos].indexOf(QString::fromUtf8("Número"));
        const int tempo = celulas[titulos].indexOf(QStringLiteral("Tempo Decorrido"));
        QStringList numeros, tempos;
        for (int i = titulos + 1; i <= titulos + 4; ++i) {
            numeros << celulas[i].value(numero);
            tempos << celulas[i].value(tempo);
        }
        EXPECT_EQ(numeros.join(u','), QStringLiteral("00000032103,00000032103,00000032105,00000032101"));
        EXPECT_TRUE(tempos.contains(QStringLiteral("10:10:05"))) << tempos.join(u'|').toStdString();
    }

    const QStringList mostradas{"NUMERO", "DESC_STATUS", "NOME_CLI", "VR_PEDIDO"};
    for (int i = 0; i < colunas.Count(); ++i) colunas[i].SetVisible(mostradas.contains(colunas[i].FieldName()));
    std::unique_ptr<TQuickRep> listagem = tela->CriarListagem(QStringLiteral("PEDIDOS DO VENDEDOR 1"));
    const QString texto = TextoDoPdf(*listagem, QStringLiteral("listagem_pedidos_venda"));
    for (const char* t : {"PEDIDOS DO VENDEDOR 1", "Ag. Envio Transp", "Baixando no Cx.", "1.200,00", "Em Conferencia"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("Ag. Análise"))) << "another salesperson's order";
}

// The result's columns under the console's groups; under the order's value
// and its freight the sums over the orders shown, each order once however
// many deliveries list it (here each company's maisCaro order goes out twice
// more), those of a plain query over the orders, for each company; "0,00"
// before a search.
TEST_F(ConAvanPedidosVendaTest, GruposDeColunasESomasDoRodape) {
    const QString filtro = QStringLiteral(
        "where p.acodempresa = '%1' and p.tipo in ('P', 'V') and p.status in ('A', 'P', 'B', 'C') "
        "and p.dataemissao >= '2026-01-01' and p.dataemissao < '2027-01-01'");
    const QString plano = QStringLiteral(
        "select cast(coalesce(sum(p.valorpedido), 0) * 100 as bigint), "
        "cast(coalesce(sum(p.vr_frete), 0) * 100 as bigint), count(*), "
        "(select count(*) from pedidos p left join entregas e on (p.id = e.pedido_id) %1) from pedidos p %1");
    int entrega = 32200;
    for (const char* empresa : {"1", "2"}) {
        SCOPED_TRACE(empresa);
        const auto maisCaro = Consultar(
            QStringLiteral("select first 1 p.id from pedidos p %1 order by p.valorpedido desc, p.vr_frete desc")
                .arg(filtro.arg(QLatin1String(empresa))));
        ASSERT_EQ(maisCaro.size(), 1);
        for (int i = 0; i < 2; ++i)
            Executar(QStringLiteral("insert into entregas (id, numero, status, pedido_id, caixa_id, dh_criacao) "
                                    "values (%1, %1, 'C', %2, 1, '2026-12-05 09:00:00')")
                         .arg(++entrega)
                         .arg(maisCaro[0].value(0).toInt()));
        DefinirEmpresa(empresa);
        auto tela = Abrir();
        TDBGrid& grade = *tela->dbgResultados;
        TColumns& colunas = grade.Columns();
        TColumn& pedido = colunas[colunas.IndexOf(QStringLiteral("VR_PEDIDO"))];
        TColumn& frete = colunas[colunas.IndexOf(QStringLiteral("VR_FRETE"))];
        EXPECT_EQ(grade.TextoRodape(pedido).trimmed(), QStringLiteral("0,00"));
        tela->fmePeriodo1->SetDataInicial(QVariant::fromValue(EncodeDate(2026, 1, 1)));
        tela->fmePeriodo1->SetDataFinal(QVariant::fromValue(EncodeDate(2026, 12, 31)));
        tela->btnPesquisarClick();
        QStringList faixas;
        for (const TDBGrid::TTrechoFaixa& t : grade.TrechosFaixas()) faixas << t.Titulo;
        // "#" (the administrator's) alone, then the groups; no Orvanti without its integration.
        EXPECT_EQ(faixas.join(u'|'), QStringLiteral("|Pedido|Cliente|Pagamento|Vendedor|Corretor|Entrega"));
        const auto linhas = Consultar(plano.arg(filtro.arg(QLatin1String(empresa))));
        ASSERT_EQ(linhas.size(), 1);
        // One row per delivery: some order is listed more than once.
        ASSERT_EQ(linhas[0].value(3).toInt(), tela->Model().GetDados().RecordCount());
        ASSERT_GT(linhas[0].value(3).toInt(), linhas[0].value(2).toInt());
        const Currency valor = Currency::FromUnits(linhas[0].value(0).toLongLong() * (Currency::Scale / 100));
        const Currency fretes = Currency::FromUnits(linhas[0].value(1).toLongLong() * (Currency::Scale / 100));
        EXPECT_GT(valor, Currency());
        EXPECT_EQ(grade.ValorRodape(pedido).value<Currency>(), valor);
        EXPECT_EQ(grade.TextoRodape(pedido).trimmed(), FormatCurr(QStringLiteral(",0.00"), valor));
        EXPECT_EQ(grade.ValorRodape(frete).value<Currency>(), fretes);
        EXPECT_EQ(grade.TextoRodape(frete).trimmed(), FormatCurr(QStringLiteral(",0.00"), fretes));
        EXPECT_EQ(grade.AlinhamentoRodape(pedido), Qt::AlignRight);
        EXPECT_EQ(pedido.Title().Alignment(), Qt::AlignRight);
        FotografarWidget(*tela, QStringLiteral("fmConAvanPedidosVenda_grupos_empresa%1").arg(QLatin1String(empresa)));
    }
}

}  // namespace tst_fmConAvanPedidosVenda_impl
