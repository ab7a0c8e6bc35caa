// The demo's sale orders on the NF-e sale screen, one in each state a new user
// meets: DAV 16100, settled at the cash register, passes the emission's checks
// with nothing to review and is invoiced by an NF-e the fake SEFAZ
// authorises; the open DAV 16103 is refused until the cash register settles
// it; DAV 16104 is already invoiced; DAV 21600, the other company's, is not
// found.
#include "EstacaoDemo.h"
#include "SefazEmissaoTeste.h"

#include <QdTelas.h>
#include <dm1_ger.h>
#include <dmUsuarios.h>
#include <fmEmiNFeSaiVenda.h>
#include <uAppCore.h>
#include <uVarConst.h>

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QPointer>

#include <gtest/gtest.h>

namespace tst_PedidosDemoFaturamento_impl {

class TfrmVendaDemo : public TfrmEmiNFeSaiVenda {
public:
    using TfrmCustomEmiNotaFiscal::memValidacoes;
    using TfrmCustomEmiNotaFiscal::Validar;
    using TfrmEmiNFeSaiVenda::TfrmEmiNFeSaiVenda;
};

class TFaturamentoDemoTest : public TEstacaoDemo {
protected:
    TFaturamentoDemoTest() {
        FDm = std::make_unique<Tdm1>();
        UsuarioLogado->FindByKey(0);
    }
    ~TFaturamentoDemoTest() override {
        delete FVenda;
        FDm.reset();
    }
    TfrmVendaDemo& Venda() {
        if (!FVenda) {
            FVenda = TForm::Create<TfrmVendaDemo>();
            FVenda->Show();
        }
        return *FVenda;
    }
    QString Valor(const QString& Sql) { return Linhas(Sql); }

    std::unique_ptr<Tdm1> FDm;
    QPointer<TfrmVendaDemo> FVenda;
    QdTeste::TCaixasRoteirizadas Caixas;
};

}  // namespace tst_PedidosDemoFaturamento_impl

using namespace tst_PedidosDemoFaturamento_impl;

// The goods' NCM, barcodes, units and tax situations as the demo ships them:
// no line is listed for review and nothing is asked.
TEST_F(TFaturamentoDemoTest, TheReadyOrderPassesTheEmissionChecks) {
    TDataSet& d = Venda().Dados();
    d.FieldByName(QStringLiteral("NUMERO")).SetAsInteger(16100);
    ASSERT_EQ(Venda().Itens().RecordCount(), 2);
    Venda().Validar();
    EXPECT_EQ(Venda().memValidacoes->toPlainText(), QString());
    EXPECT_EQ(Caixas.Caixas(), QList<QdTeste::TCaixa>{});
}

TEST_F(TFaturamentoDemoTest, TheOpenAndTheInvoicedOrdersAreRefusedWithTheirReason) {
    const struct {
        int Numero;
        const char* Mensagem;
    } casos[] = {
        {16103, "Não é possível faturar este Pedido/OS. Pedido Em aberto"},
        {16104, "O Pedido/OS já está faturado"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Numero);
        TDataSet& d = Venda().Dados();
        EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>(
            [&] { d.FieldByName(QStringLiteral("NUMERO")).SetAsInteger(c.Numero); }, QString::fromUtf8(c.Mensagem)));
        EXPECT_EQ(Venda().Itens().RecordCount(), 0);
    }
}

// DAV 21600 is the Valinhos branch's (company 2): the emission of company 1
// does not find it, and loads nothing of it.
TEST_F(TFaturamentoDemoTest, AnOrderNumberOfTheOtherCompanyIsNotFound) {
    TDataSet& d = Venda().Dados();
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::ERecNotFoundError>(
        [&] { d.FieldByName(QStringLiteral("NUMERO")).SetAsInteger(21600); },
        QStringLiteral("Pedido/OS não cadastrado(a) (0000021600)")));
    EXPECT_TRUE(d.FieldByName(QStringLiteral("PEDIDO_ID")).IsNull());
    EXPECT_EQ(Venda().Itens().RecordCount(), 0);
}

TEST_F(TFaturamentoDemoTest, TheReadyOrderIsInvoicedByAnAuthorisedNFe) {
    SefazEmissaoTeste::TEstacao estacao;
    estacao.Ligar(Pasta.Arquivo(QStringLiteral("estacao_sefaz.ini")));
    auto desligar = qScopeGuard([&] { estacao.Desligar(); });
    // The program folder is the station's temporary one: the schemas are
    // beside the test program.
    GetLocalConfig().SetPastaSchemasNFe(QCoreApplication::applicationDirPath() + QStringLiteral("/esquemas"));
    TDataSet& d = Venda().Dados();
    d.FieldByName(QStringLiteral("NUMERO")).SetAsInteger(16100);
    ASSERT_EQ(Venda().Itens().RecordCount(), 2);
    Venda().actEmitirExecute();

    const QString nota = Valor(QStringLiteral(
        "select n.astatus || '|' || char_length(n.chave_acesso) || '|' || n.valor_contabil from notas n join pedidos p "
        "on p.id = n.pedido_id where p.numero = 16100 and p.tipo = 'V' and p.acodempresa = '1' and "
        "n.modelo = '55'"));
    EXPECT_EQ(nota, QStringLiteral("E|44|296.90")) << estacao.Sefaz.Log().toStdString();
    // The other company's order of the same number stays as it was.
    EXPECT_EQ(Valor(QStringLiteral("select trim(acodempresa) || lfaturado from pedidos where numero = 16100 and tipo = 'V' "
                                   "order by acodempresa")),
              QStringLiteral("1T;2F"));
    EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8("Operação executada com sucesso"));
}
