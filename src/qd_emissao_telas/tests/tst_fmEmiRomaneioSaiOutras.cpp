// The packing slips on the NF-e fixture: the goods slip numbered from the
// packing-slip counter, untaxed and without the CFOP check; the services
// slip with its typed number checked against the stored ones, loading only
// the services of a service order, invoicing them under the order's lock
// and posting no stock.
#include "EmissaoSaiTeste.h"

#include <QdFotos.h>
#include <QdTesting.h>
#include <dmSequencias.h>
#include <fmEmiRomaneioSaiOutras.h>
#include <uAppCore.h>
#include <uAppCoreExcecoes.h>

#include <fmDlgPesquisaOrcamento.h>
#include <ztButton.h>
#include <ztDBEdits.h>
#include <QComboBox>
#include <QGroupBox>
#include <QToolButton>

namespace tst_fmEmiRomaneioSaiOutras_impl {

template <class T>
class TAcesso : public T {
public:
    using T::cboTipoPedido;
    using T::FSessao;
    using T::spdFindPedido;
    using T::T;
    using T::ValidarCabecalho;
};
using TRomaneio = TAcesso<TfrmEmiRomaneioSaiOutras>;
using TRomaneioServicos = TAcesso<TfrmEmiRomaneioSaiOutrasServicos>;

class TRomaneioTest : public TEmissaoSaiTeste {
protected:
    TRomaneioTest() {
        NovoVendedor(10, "V");
        NovoProduto(QStringLiteral("0009"), {{QStringLiteral("adescricao"), QStringLiteral("INSTALACAO")},
                                             {QStringLiteral("tipoproduto"), QStringLiteral("3")},
                                             {QStringLiteral("aunidade"), QStringLiteral("UN")},
                                             {QStringLiteral("niss"), 5}});
        NovoProduto(QStringLiteral("0008"), {{QStringLiteral("adescricao"), QStringLiteral("MAO DE OBRA")},
                                             {QStringLiteral("tipoproduto"), QStringLiteral("2")},
                                             {QStringLiteral("aunidade"), QStringLiteral("UN")}});
        Executar(
            QStringLiteral("update produtos set tipoproduto = '1', asituacaotrib = '000', nicmsvenda = 18 where "
                           "acodproduto = '0001'"));
        // A DAV (700) and a service order (800), both settled: 3 of "0001"
        // at 10,00; the order adds 2 of the service "0009" at 50,00.
        for (const char* p : {"(700, 700, 'V')", "(800, 800, 'R')"})
            Executar(QStringLiteral("insert into pedidos (id, numero, tipo, status, acodempresa, cliente_id, "
                                    "vendedor_id, lfaturado, lfaturado_servicos, modify, tipo_frete, vr_frete, volume, "
                                    "nvalordesc, ind_pres) values ") +
                     QLatin1String(p).chopped(1) +
                     QStringLiteral(", 'B', '1', 1, 10, 'F', 'F', 0, '9', 0, 1, 0, '1')"));
        for (const char* i : {"(700, 1, '0001', 3, 10)", "(800, 1, '0001', 3, 10)", "(800, 2, '0009', 2, 50)"})
            Executar(QStringLiteral("insert into itemspedido (pedido_id, item_id, produto_id, qtde, valorunit, "
                                    "quant_atend, desconto, npercipi, status, acodempresa) values ") +
                     QLatin1String(i).chopped(1) + QStringLiteral(", 0, 0, 0, 'E', '1')"));
        Executar(
            QStringLiteral("insert into tabela_ibptax_items (id, tabela_id, codigo, tabela, aliq_nac_fed, "
                           "aliq_imp_fed, aliq_est, aliq_mun) values (1, 1, '73181500', '0', 10, 12, 18, 0)"));
        // The DAV's 3 units reserved when it was settled.
        Executar(
            QStringLiteral("insert into estoq_reserv (acodempresa, acodproduto, quant, pedido_id) values ('1', "
                           "'0001', 3, 700)"));
        Executar(
            QStringLiteral("update produtos_estoque set nestoqreserv = 3 where acodproduto = '0001' and setor_id = 1"));
        Executar(QStringLiteral("update produtos set nestoqreserv = 3 where acodproduto = '0001'"));
        IConnectionSessionPtr s = Connection->NovaSessao();
        s->StartTransaction();
        TSequencias(s->GetDatabase(), s->GetTransaction()).DefinirNumero(QStringLiteral("ULT_ROMANEIO"), 50);
        s->Commit();
    }
    ~TRomaneioTest() override {
        delete FTela;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    template <class T>
    T& Tela() {
        auto* t = TForm::Create<T>();
        t->Show();
        FTela = t;
        return *t;
    }
    QString Nota(const QString& Colunas, const QString& Onde) {
        return Valor(QStringLiteral("select ") + Colunas + QStringLiteral(" from notas where ") + Onde);
    }

    QPointer<TfrmCustomEmiNotaFiscal> FTela;
};

TEST_F(TRomaneioTest, AGoodsSlipTakesTheNextSixDigitNumberAndCarriesNoICMS) {
    auto& t = Tela<TRomaneio>();
    TDataSet& d = t.Dados();
    EXPECT_EQ(t.Caption(), QString::fromUtf8("Emissão de Romaneio de Saída"));
    QStringList combo;
    for (int i = 0; i < t.cboTipoPedido->count(); ++i) combo << t.cboTipoPedido->itemText(i);
    EXPECT_EQ(combo.join(u'|'), QStringLiteral("DAV|OS (Pedido)|OS (Service)"));
    d.FieldByName(QStringLiteral("NUMERO")).SetAsInteger(700);
    ASSERT_EQ(t.Itens().RecordCount(), 1);
    EXPECT_EQ(t.Itens().FieldByName(QStringLiteral("npercicms")).AsFloat(), 0.0);
    // No CFOP check: an inbound CFOP on the header does not stop the slip.
    d.FieldByName(QStringLiteral("CFOP")).SetAsString(QStringLiteral("1102"));
    EXPECT_NO_THROW(t.ValidarCabecalho());
    d.FieldByName(QStringLiteral("FRETE")).SetAsString(QStringLiteral("9"));
    QdTeste::TCaixasRoteirizadas caixas;
    t.actEmitirExecute();
    EXPECT_EQ(Nota(QStringLiteral("especie || '|' || modelo || '|' || serie || '|' || astatus || '|' || documento"),
                   QStringLiteral("pedido_id = 700")),
              QStringLiteral("R|00|1|E|51"));  // the column keeps the number, not its zeros
    EXPECT_EQ(Valor(QStringLiteral("select ult_romaneio from ultimos_numeros where acodempresa = '1'")),
              QStringLiteral("51"));
    EXPECT_EQ(Valor(QStringLiteral("select lfaturado from pedidos where id = 700")), QStringLiteral("T"));
}

// A goods line typed on the goods slip: before a customer it has no
// situation and no rates; after one, "041" at 0 %. A service line on the
// services slip keeps its untaxed codes and takes the product's ISS rate.
TEST_F(TRomaneioTest, LinesTypedBeforeAndAfterTheCustomerTakeNoICMS) {
    const struct {
        bool Servicos;
        bool Cliente;
        const char* Produto;
        const char* Esperado;  // cst|npercicms|perc_icms_st|cst_pis|niss
    } casos[] = {
        {false, false, "0001", "|0|0|99|0"},
        {false, true, "0001", "041|0|0|99|0"},
        {true, false, "0009", "090|0|0|99|5"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.Servicos).arg(c.Cliente).toStdString());
        delete FTela;
        TfrmCustomEmiNotaFiscal& t =
            c.Servicos ? static_cast<TfrmCustomEmiNotaFiscal&>(Tela<TRomaneioServicos>()) : Tela<TRomaneio>();
        if (c.Cliente) t.Dados().FieldByName(QStringLiteral("ACODCLIENTE")).SetAsInteger(1);
        TDataSet& i = t.Itens();
        i.Append();
        i.FieldByName(QStringLiteral("acodproduto")).SetAsString(QLatin1String(c.Produto));
        QStringList v;
        for (const char* f : {"cst", "npercicms", "perc_icms_st", "cst_pis", "niss"})
            v << i.FieldByName(QLatin1String(f)).AsString();
        EXPECT_EQ(v.join(u'|'), QLatin1String(c.Esperado));
        i.Cancel();
    }
}

TEST_F(TRomaneioTest, AServicesSlipInvoicesOnlyTheServicesUnderTheOrdersLockAndPostsNoStock) {
    auto& t = Tela<TRomaneioServicos>();
    TDataSet& d = t.Dados();
    EXPECT_EQ(t.Caption(), QString::fromUtf8("Lançamento de Romaneio de Saída - SERVIÇOS"));
    EXPECT_EQ(t.cboTipoPedido->currentText(), QStringLiteral("OS (Service)"));
    d.FieldByName(QStringLiteral("NUMERO")).SetAsInteger(800);
    ASSERT_EQ(t.Itens().RecordCount(), 1);
    TDataSet& i = t.Itens();
    EXPECT_EQ(
        QStringList(
            {i.FieldByName(QStringLiteral("acodproduto")).AsString(), i.FieldByName(QStringLiteral("cst")).AsString(),
             i.FieldByName(QStringLiteral("cst_pis")).AsString(), i.FieldByName(QStringLiteral("cod_ncm")).AsString()})
            .join(u'|'),
        QStringLiteral("0009|090|99|"));
    d.FieldByName(QStringLiteral("DOCUMENTO")).SetAsString(QStringLiteral("555"));
    d.FieldByName(QStringLiteral("FRETE")).SetAsString(QStringLiteral("9"));
    // The header discount reaches goods and services: 100,00 of services here.
    EXPECT_EQ(t.edtValorMerc->text(), QStringLiteral("100,00"));
    FotografarWidget(t, QStringLiteral("frmEmiRomaneioSaiOutrasServicos"));
    QdTeste::TCaixasRoteirizadas caixas;
    t.actEmitirExecute();
    const QString id = Nota(QStringLiteral("id"), QStringLiteral("pedido_id = 800"));
    ASSERT_FALSE(id.isEmpty()) << caixas.Ultima().Texto.toStdString();
    EXPECT_EQ(Nota(QStringLiteral("especie || '|' || modelo || '|' || serie || '|' || documento"),
                   QStringLiteral("pedido_id = 800")),
              QStringLiteral("S|00|1|555"));
    EXPECT_EQ(Valor(QStringLiteral("select lfaturado || lfaturado_servicos || modify from pedidos where id = 800")),
              QStringLiteral("FT1"));
    EXPECT_EQ(Valor(QStringLiteral("select list(cast(quant_atend as integer)) from itemspedido where pedido_id = 800")),
              QStringLiteral("0,0"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from movestoq where atipomov <> 'I'")), QStringLiteral("0"));

    // Its services invoiced, the order cannot come back.
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>(
        [&] { t.Dados().FieldByName(QStringLiteral("NUMERO")).SetAsInteger(800); },
        QString::fromUtf8("O Pedido/OS já está faturado (serviços)")));
}

// Without an order the goods slip cannot write its stock off; the services
// slip posts none and is stored, touching no order.
TEST_F(TRomaneioTest, WithoutAnOrderOnlyTheServicesSlipIsSaved) {
    const struct {
        bool Servicos;
        const char* Produto;
        const char* Notas;  // count of model "00" notes after the save
    } casos[] = {{false, "0001", "0"}, {true, "0009", "1"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Servicos);
        delete FTela;
        TfrmCustomEmiNotaFiscal& t =
            c.Servicos ? static_cast<TfrmCustomEmiNotaFiscal&>(Tela<TRomaneioServicos>()) : Tela<TRomaneio>();
        TDataSet& d = t.Dados();
        d.FieldByName(QStringLiteral("ACODCLIENTE")).SetAsInteger(1);
        d.FieldByName(QStringLiteral("ACODVENDEDOR")).SetAsInteger(10);
        d.FieldByName(QStringLiteral("FRETE")).SetAsString(QStringLiteral("9"));
        if (c.Servicos) d.FieldByName(QStringLiteral("DOCUMENTO")).SetAsString(QStringLiteral("77"));
        TDataSet& i = t.Itens();
        i.Append();
        i.FieldByName(QStringLiteral("acodproduto")).SetAsString(QLatin1String(c.Produto));
        i.FieldByName(QStringLiteral("cfop")).SetAsString(QStringLiteral("5102"));
        i.FieldByName(QStringLiteral("npreco")).SetAsCurrency(Currency(40));
        i.Post();
        QdTeste::TCaixasRoteirizadas caixas;
        if (c.Servicos)
            t.actEmitirExecute();
        else
            EXPECT_TRUE(
                QdTeste::Lanca<Exception>([&] { t.actEmitirExecute(); }, QString::fromUtf8("Pedido não informado")));
        EXPECT_EQ(Nota(QStringLiteral("count(*)"), QStringLiteral("modelo = '00'")), QLatin1String(c.Notas))
            << caixas.Ultima().Texto.toStdString();
    }
    EXPECT_EQ(Valor(QStringLiteral("select list(lfaturado || lfaturado_servicos || modify) from pedidos")),
              QStringLiteral("FF0,FF0"));
}

// The service-order search of the services slip lists the orders whose
// services are still to invoice, open (P), settled (B) or waiting for the
// services' payment (Y), whatever became of their goods; the one chosen loads.
TEST_F(TRomaneioTest, TheServicesSearchListsServiceOrdersWithServicesToInvoice) {
    // number, status, goods invoiced, services invoiced
    for (const char* p :
         {"801, 'B', 'F', 'T'", "802, 'A', 'F', 'F'", "803, 'Y', 'T', 'F'", "804, 'P', 'F', 'F'", "805, 'C', 'F', 'F'"})
        Executar(QStringLiteral("insert into pedidos (numero, status, lfaturado, lfaturado_servicos, id, tipo, "
                                "acodempresa, cliente_id, vendedor_id, modify) values (%1, %2, 'R', '1', 1, 10, 0)")
                     .arg(QLatin1String(p), QLatin1String(p).left(3)));
    auto& t = Tela<TRomaneioServicos>();
    QdTeste::TModalRoteirizado modal;
    QStringList listados;
    bool statusVisivel = true;
    modal.Esperar([&](TForm& F) {
        auto* d = dynamic_cast<TfrmDlgPesquisaOrcamento*>(&F);
        EXPECT_NE(d, nullptr);
        if (!d) return int(mrCancel);
        statusVisivel = d->rgStatus->isVisibleTo(d);
        d->btnPesquisar->Click();
        for (d->Query1.First(); !d->Query1.Eof(); d->Query1.Next())
            listados << d->Query1.FieldByName(QStringLiteral("numero")).AsString();
        d->Query1.Locate(QStringLiteral("numero"), 800, {});
        return int(mrOk);
    });
    t.spdFindPedido->click();
    listados.sort();
    EXPECT_EQ(listados.join(u','), QStringLiteral("800,803,804"));
    EXPECT_FALSE(statusVisivel);
    EXPECT_EQ(t.Itens().RecordCount(), 1);
}

// Another station changed the service order after it was loaded: the save
// is refused and nothing of the slip or the order's invoicing stays.
TEST_F(TRomaneioTest, AServiceOrderChangedElsewhereFailsTheSave) {
    auto& t = Tela<TRomaneioServicos>();
    TDataSet& d = t.Dados();
    d.FieldByName(QStringLiteral("NUMERO")).SetAsInteger(800);
    ASSERT_EQ(t.Itens().RecordCount(), 1);
    d.FieldByName(QStringLiteral("DOCUMENTO")).SetAsString(QStringLiteral("556"));
    d.FieldByName(QStringLiteral("FRETE")).SetAsString(QStringLiteral("9"));
    Executar(QStringLiteral("update pedidos set observacao = 'MUDOU', modify = modify + 1 where id = 800"));
    QdTeste::TCaixasRoteirizadas caixas;
    EXPECT_TRUE(QdTeste::Lanca<EOperacaoInvalida>(
        [&] { t.actEmitirExecute(); },
        QString::fromUtf8("Não foi possível faturar. Provavelmente o pedido foi modificado. Recarregue-o e tente "
                          "novamente.")));
    EXPECT_EQ(Nota(QStringLiteral("count(*)"), QStringLiteral("modelo = '00'")), QStringLiteral("0"));
    EXPECT_EQ(Valor(QStringLiteral("select lfaturado_servicos || modify from pedidos where id = 800")),
              QStringLiteral("F1"));
    EXPECT_EQ(t.Itens().RecordCount(), 1);
}

// The header discount of the services slip is checked against goods and
// services together: 100,00 of services here.
TEST_F(TRomaneioTest, TheServicesDiscountMayReachTheServicesTotal) {
    auto& t = Tela<TRomaneioServicos>();
    TDataSet& d = t.Dados();
    d.FieldByName(QStringLiteral("NUMERO")).SetAsInteger(800);
    ASSERT_EQ(t.Itens().RecordCount(), 1);
    // No goods: the whole value is the ISS base.
    EXPECT_EQ(d.FieldByName(QStringLiteral("NTOTAL")).AsString() + u'|' +
                  d.FieldByName(QStringLiteral("BASE_ISS")).AsString(),
              QStringLiteral("0|100"));
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>(
        [&] { d.FieldByName(QStringLiteral("NVALORDESC")).SetAsCurrency(Currency(100.01)); },
        QString::fromUtf8("Desconto inválido")));
    EXPECT_NO_THROW(d.FieldByName(QStringLiteral("NVALORDESC")).SetAsCurrency(Currency(100)));
}

TEST_F(TRomaneioTest, ATypedNumberAlreadyStoredIsRefusedAndZeroIsNotChecked) {
    Executar(
        QStringLiteral("insert into notas (id, acodempresa, tipo, especie, modelo, serie, documento, dvenda, "
                       "astatus) values (gen_id(notas_idgen, 1), '1', 'S', 'S', '00', '1', '555', current_date, "
                       "'E')"));
    // The branch numbers its own slips: its 557 is no obstacle here.
    Executar(
        QStringLiteral("insert into notas (id, acodempresa, tipo, especie, modelo, serie, documento, dvenda, "
                       "astatus) values (gen_id(notas_idgen, 1), '2', 'S', 'S', '00', '1', '557', current_date, "
                       "'E')"));
    auto& t = Tela<TRomaneioServicos>();
    const struct {
        const char* Numero;
        bool Recusado;
    } casos[] = {{"555", true}, {"556", false}, {"557", false}, {"0", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Numero);
        t.Dados().FieldByName(QStringLiteral("DOCUMENTO")).SetAsString(QLatin1String(c.Numero));
        if (c.Recusado) {
            EXPECT_TRUE(QdTeste::Lanca<Exception>([&] { t.ValidarNumeroRomaneio(); },
                                                  QString::fromUtf8("Erro: Já existe um romaneio cadastrado com o "
                                                                    "mesmo número")));
        }
        else
            EXPECT_NO_THROW(t.ValidarNumeroRomaneio());
    }
    // The save checks it first and does not start.
    t.Dados().FieldByName(QStringLiteral("DOCUMENTO")).SetAsString(QStringLiteral("555"));
    EXPECT_TRUE(QdTeste::Lanca<Exception>(
        [&] { t.actEmitirExecute(); }, QString::fromUtf8("Erro: Já existe um romaneio cadastrado com o mesmo número")));
    EXPECT_EQ(Nota(QStringLiteral("count(*)"), QStringLiteral("modelo = '00' and acodempresa = '1'")), QStringLiteral("1"));
}

TEST_F(TRomaneioTest, AServiceLineOfAnotherTypeIsRefused) {
    auto& t = Tela<TRomaneioServicos>();
    TDataSet& i = t.Itens();
    i.Append();
    EXPECT_TRUE(QdTeste::Lanca<Exception>(
        [&] { i.FieldByName(QStringLiteral("TIPOPRODUTO")).SetAsString(QStringLiteral("2")); },
        QString::fromUtf8("Erro: Nessa opção so é permitido lançar serviços do tipo \"3-Serviço sem incidência de "
                          "ICMS\".")));
    EXPECT_NO_THROW(i.FieldByName(QStringLiteral("TIPOPRODUTO")).SetAsString(QStringLiteral("3")));
    i.FieldByName(QStringLiteral("DESCR_SERVICO")).SetText(QStringLiteral("instalação elétrica"));
    EXPECT_EQ(i.FieldByName(QStringLiteral("DESCR_SERVICO")).AsString(), QString::fromUtf8("INSTALAÇÃO ELÉTRICA"));

    // Loaded from an order too: the load stops at a type "2" service.
    i.Cancel();
    Executar(
        QStringLiteral("insert into itemspedido (pedido_id, item_id, produto_id, qtde, valorunit, quant_atend, "
                       "desconto, npercipi, status, acodempresa) values (800, 3, '0008', 1, 30, 0, 0, 0, 'E', '1')"));
    EXPECT_TRUE(QdTeste::Lanca<Exception>(
        [&] { t.Dados().FieldByName(QStringLiteral("NUMERO")).SetAsInteger(800); },
        QString::fromUtf8("Erro: Nessa opção so é permitido lançar serviços do tipo \"3-Serviço sem incidência de "
                          "ICMS\".")));
}

}  // namespace tst_fmEmiRomaneioSaiOutras_impl
