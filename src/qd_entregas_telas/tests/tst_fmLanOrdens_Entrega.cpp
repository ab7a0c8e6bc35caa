// The delivery-order entry screens: an order typed and saved, a save the
// database refuses keeping every row, and the by-route screen filled by the
// wizard from the route's sales orders.
#include "BancoTelasEntregas.h"

#include <dmOrdens_Entrega.h>
#include <fmLanOrdens_Entrega.h>
#include <fmLanOrdens_EntregaRota.h>
#include <fmWizard_OrdemEntrega.h>
#include <StdCtrls.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>
#include <frPeriodo.h>
#include <DateUtils.h>
#include <QuickRpt.h>

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QTableWidget>

namespace {

class TfrmLanOrdensEntregaTest : public TBancoTelasEntregas {
protected:
    TfrmLanOrdensEntregaTest() {
        NovoPedido(101, 2, {{QStringLiteral("peso_bruto"), 60}});
        NovoPedido(102, 3, {{QStringLiteral("valorpedido"), 1250.5}, {QStringLiteral("peso_bruto"), 55}});
    }
    // A new order of driver 1 in vehicle 1 typed on F, with the sales orders Pedidos.
    void Lancar(TfrmLanOrdens_Entrega* F, std::initializer_list<int> Pedidos) {
        F->actDataSetInsert->Execute();
        Digitar(F->edtDescricao, QStringLiteral("ENTREGAS DE SEXTA - CENTRO"));
        Digitar(F->dbeMotorista, QStringLiteral("1"));
        Digitar(F->dbeVeiculo, QStringLiteral("1"));
        for (int p : Pedidos) Item(*F->Ordem(), p);
        F->PiscarAviso();
        F->AtualizarAcoes();
    }
};

TEST_F(TfrmLanOrdensEntregaTest, OrdemLancadaEGravadaMostraONumero) {
    auto* f = Abrir<TfrmLanOrdens_Entrega>();
    Lancar(f, {101, 102});
    EXPECT_EQ(f->edtNomeMotorista->Text(), QStringLiteral("JOSÉ"));
    EXPECT_EQ(f->lblValorTotal->text(), QStringLiteral("R$ 1.350,50"));
    EXPECT_EQ(f->lblAviso->text(), TOrdens_Entrega::AvisoPeso());  // 115 kg in a vehicle of 100
    FotografarWidget(*f, QStringLiteral("fmLanOrdens_Entrega"));
    f->actDataSetPost->Execute();
    EXPECT_EQ(Mensagem(), QString());
    EXPECT_EQ(f->edtCodigo->Text(), QStringLiteral("1"));
    EXPECT_EQ(Linhas(QStringLiteral("select o.codigo, o.adescricao, count(*) from ordens_entrega o join "
                                    "ordens_entrega_items i on i.ordem_id = o.id group by 1, 2")),
              QStringLiteral("1:ENTREGAS DE SEXTA - CENTRO:2"));
}

// The toolbar's Imprimir previews the saved order's slip, titled by it, each
// page of the slip on a sheet of its own.
TEST_F(TfrmLanOrdensEntregaTest, ImprimirDaBarraMostraORomaneioUmaFolhaPorPagina) {
    for (int p = 103; p <= 122; ++p) NovoPedido(p, 2);
    auto* f = Abrir<TfrmLanOrdens_Entrega>();
    std::initializer_list<int> pedidos = {101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111,
                                          112, 113, 114, 115, 116, 117, 118, 119, 120, 121, 122};
    Lancar(f, pedidos);
    f->actDataSetPost->Execute();
    ASSERT_EQ(Mensagem(), QString());
    QString titulo;
    QStringList paginas;
    QRSetPreviewInterface([&](TQuickRep& R, bool) {
        titulo = R.ReportTitle;
        const TQRPreparedReport r = R.Prepare();
        for (const TQRPreparedPage& p : r.Pages) {
            QStringList textos;
            for (const TQRBandInstance& b : p.Bands)
                for (const TQRPrimitive& i : b.Items) textos << i.Text;
            paginas << textos.join(u'\n');
        }
    });
    f->AtualizarAcoes();
    ASSERT_TRUE(f->actImprimir->Enabled());
    f->actImprimir->Execute();
    QRSetPreviewInterface(nullptr);
    EXPECT_EQ(titulo, QString::fromUtf8("Romaneio de Carga - Ordem de Entrega Nº 000001"));
    ASSERT_EQ(paginas.size(), 2);
    EXPECT_TRUE(paginas[0].contains(QStringLiteral("Qtde Ped/Pag: 0021     Qtde Total Ped: 0022")))
        << paginas[0].toStdString();
    // The second sheet starts with the slip's own page header.
    EXPECT_TRUE(paginas[1].startsWith(u'+' + QString(78, u'-') + QStringLiteral("+\n| ") +
                                      QString::fromUtf8("FERRAGENS SÃO JOÃO LTDA")))
        << paginas[1].toStdString();
    EXPECT_TRUE(paginas[1].contains(QStringLiteral("Qtde Ped/Pag: 0001     Qtde Total Ped: 0022")));
    for (const QString& p : paginas) EXPECT_FALSE(p.contains(QChar(0x1B)) || p.contains(QChar(12)));
}

// Another station committed sales order 101 in its own delivery order after
// it was typed here: the save is refused naming that order, and nothing
// typed is lost.
TEST_F(TfrmLanOrdensEntregaTest, GravacaoRecusadaMantemTudoQueFoiDigitado) {
    auto* f = Abrir<TfrmLanOrdens_Entrega>();
    Lancar(f, {101, 102});
    Executar(QStringLiteral("insert into ordens_entrega (id, codigo, adescricao, motorista_id, veiculo_id, status, "
                            "acodempresa) values (40, 40, 'OUTRA ESTAÇÃO', 1, 1, 'A', '1')"));
    Executar(QStringLiteral("insert into ordens_entrega_items (id, ordem_id, nota_id, tipo_item) values (40, 40, 101, "
                            "'P')"));
    f->actDataSetPost->Execute();
    EXPECT_EQ(Mensagem(), TOrdens_Entrega::MensagemEmOutraOrdem() + QStringLiteral(" (Nº 000040)"));
    EXPECT_EQ(f->Ordem()->GetItens().RecordCount(), 2);
    EXPECT_EQ(f->edtDescricao->Text(), QStringLiteral("ENTREGAS DE SEXTA - CENTRO"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from ordens_entrega")), QStringLiteral("1"));
}

TEST_F(TfrmLanOrdensEntregaTest, CodigoInexistenteNaoCarregaNada) {
    auto* f = Abrir<TfrmLanOrdens_Entrega>();
    Digitar(f->edtCodigo, QStringLiteral("77"));
    EXPECT_EQ(Mensagem(), QStringLiteral("Registro não encontrado"));
}

TEST_F(TfrmLanOrdensEntregaTest, PesquisaSemDireitoDeConsultaRecusada) {
    GravarDireitos(10, "TTTTFT", QStringLiteral("LAN_ORD_ENT"));
    Logar(10);
    auto* f = Abrir<TfrmLanOrdens_Entrega>();
    f->spdFind->click();
    EXPECT_EQ(Mensagem(), QStringLiteral("Acesso negado"));
}

class TfrmLanOrdensEntregaRotaTest : public TfrmLanOrdensEntregaTest {
protected:
    TfrmLanOrdensEntregaRotaTest() {
        NovoPedido(103, 4);  // customer without route
        QVariantMap cancelado{{QStringLiteral("status"), QStringLiteral("C")}};
        NovoPedido(104, 2, cancelado);
        for (int id : {101, 102, 103, 104})
            Executar(QStringLiteral("update pedidos set dataemissao = '2026-12-14 10:00' where id = :i"),
                     {{QStringLiteral("i"), id}});
    }
};

TEST_F(TfrmLanOrdensEntregaRotaTest, AssistenteTrazOsPedidosDaRota) {
    auto* f = Abrir<TfrmLanOrdens_EntregaRota>();
    f->actDataSetInsert->Execute();
    f->Procurar();
    EXPECT_EQ(Mensagem(), QStringLiteral("Informe o código da Rota!"));
    Digitar(f->edtDescricao, QStringLiteral("ROTA CENTRO"));
    Digitar(f->dbeRota, QStringLiteral("1"));
    EXPECT_EQ(f->edtDescRota->Text(), QStringLiteral("CENTRO"));
    Digitar(f->dbeMotorista, QStringLiteral("1"));
    Digitar(f->dbeVeiculo, QStringLiteral("1"));
    QStringList vistos;
    FModal.Esperar([&](TForm& Form) {
        auto& w = static_cast<TfrmWizard_OrdemEntrega&>(Form);
        w.Avancar();
        w.fmePeriodo->SetDataInicial(QVariant::fromValue(FromQDate(QDate(2026, 12, 10))));
        w.fmePeriodo->SetDataFinal(QVariant::fromValue(FromQDate(QDate(2026, 12, 16))));
        w.chkSemRota->setChecked(true);
        FotografarWidget(w, QStringLiteral("fmWizard_OrdemEntrega_opcoes"));
        w.Avancar();
        for (int l = 0; l < w.tblPedidos->rowCount(); ++l) vistos << w.tblPedidos->item(l, 0)->text();
        FotografarWidget(w, QStringLiteral("fmWizard_OrdemEntrega_resultado"));
        w.Avancar();
        w.Avancar();
        w.Concluir();
        return int(mrOk);
    });
    f->Procurar();
    EXPECT_EQ(vistos.join(u','), QStringLiteral("101,103"));  // route 1 and no route; never the cancelled one
    QStringList itens;
    TClientDataSet& i = f->Ordem()->GetItens();
    for (i.First(); !i.Eof(); i.Next()) itens << i.FieldByName(QStringLiteral("num_ped")).AsString();
    i.First();
    EXPECT_EQ(itens.join(u','), QStringLiteral("101,103"));
    FotografarWidget(*f, QStringLiteral("fmLanOrdens_EntregaRota"));
    f->actDataSetPost->Execute();
    EXPECT_EQ(Mensagem(), QString());
    EXPECT_EQ(Valor(QStringLiteral("select rota_id from ordens_entrega")), QStringLiteral("1"));
}

// The note column, hidden on the plain screen, shows on the by-route one.
TEST_F(TfrmLanOrdensEntregaRotaTest, F3NaColunaDaNotaNaoTemPesquisa) {
    auto* f = Abrir<TfrmLanOrdens_EntregaRota>();
    Lancar(f, {101});
    f->dbgItems->setFocus();
    f->dbgItems->setCurrentIndex(f->dbgItems->model()->index(0, 0));
    Word tecla = VK_F3;
    f->FormKeyDown(tecla, 0);
    EXPECT_EQ(Mensagem(), QStringLiteral("Sem pequisa de Nota Fiscal"));
}

TEST_F(TfrmLanOrdensEntregaRotaTest, TipoDeItensVoltaAoReabrir) {
    auto* f = Abrir<TfrmLanOrdens_EntregaRota>();
    EXPECT_TRUE(f->rbPedidos->isChecked());
    f->rbNotas->setChecked(true);
    f->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto* g = Abrir<TfrmLanOrdens_EntregaRota>();
    EXPECT_TRUE(g->rbNotas->isChecked());
}

}  // namespace
