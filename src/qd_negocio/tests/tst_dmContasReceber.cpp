#include "BancoNegocio.h"

#include <dmContasReceber.h>

#include <DBClient.h>
#include <QdTesting.h>
#include <SysUtils.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <uAppCore.h>
#include <uQD_Proc.h>

#include <QJsonObject>
#include <QScopeGuard>

#include <gtest/gtest.h>

namespace tst_dmContasReceber_impl {

// Today is the test clock's 13/12/2026, a Sunday.
double Dia(int Dia, int Mes = 12) { return EncodeDate(2026, Word(Mes), Word(Dia)).Value(); }

class TContasReceberTest : public TBancoNegocio {
protected:
    TContasReceberTest() {
        Executar(QStringLiteral("update or insert into tabparam (acodempresa, njurosmora, npercmulta) "
                                "values ('1', 3, 2) matching (acodempresa)"));
        FConfig = std::make_unique<TConfig>();
        FConfig->RecarregarParametros();
        Config = FConfig.get();
    }
    ~TContasReceberTest() override { Config = nullptr; }

    void NovoTitulo(int Id, const char* Empresa, const QVariant& Venda, const QVariant& NossoNumero,
                    const QVariant& Pedido = QVariant(), const QVariant& Cliente = 10, const char* Status = "A") {
        Executar(QStringLiteral("insert into contasreceber (id, documento, desdobramento, acodempresa, venda_id, "
                                "nosso_numero, pedido_id, cliente_id, status, valor_nominal, data_emissao, "
                                "data_vencto) values (:i, :d, '1', :e, :v, :n, :p, :c, :s, 150.25, "
                                "'2026-12-01', '2026-12-20')"),
                 {{QStringLiteral("i"), Id},
                  {QStringLiteral("d"), QStringLiteral("DOC%1").arg(Id)},
                  {QStringLiteral("e"), QString::fromLatin1(Empresa)},
                  {QStringLiteral("v"), Venda},
                  {QStringLiteral("n"), NossoNumero},
                  {QStringLiteral("p"), Pedido},
                  {QStringLiteral("c"), Cliente},
                  {QStringLiteral("s"), QString::fromLatin1(Status)}});
    }
    // The IDs of the object's rows, in its order.
    static QList<int> Ids(TContasReceber& Titulos) {
        QList<int> ids;
        for (Titulos.First(); !Titulos.Eof(); Titulos.Next()) ids << Titulos.GetID();
        return ids;
    }

    std::unique_ptr<TConfig> FConfig;
};

TEST_F(TContasReceberTest, InterestFineAndOpenAmountOfATitle) {
    struct {
        const char* Nome;
        const char* Status;
        double Vencto, VenctoReal, Pgto;
        double Nominal, Abatimento, Desconto, Juros, Multa, Pago;
        int Dias;
        double JurosEsperados, MultaEsperada, Aberto;
    } const casos[] = {
        {"ten days overdue", "A", Dia(3), Dia(3), 0, 1000, 0, 0, 0, 0, 0, 10, 10, 20, 1030},
        {"no business-day date: late from the due date", "A", Dia(3), 0, 0, 1000, 0, 0, 0, 0, 0, 10, 10, 20, 1030},
        {"less a discount", "A", Dia(3), Dia(3), 0, 1000, 0, 30, 0, 0, 0, 10, 10, 20, 1000},
        {"a stored fine is kept", "A", Dia(3), Dia(3), 0, 1000, 0, 0, 0, 5, 0, 10, 10, 5, 1015},
        {"on the face value less the abatement", "A", Dia(3), Dia(3), 0, 1000, 100, 0, 0, 0, 0, 10, 9, 18, 927},
        {"an open title ignores the amount paid", "A", Dia(3), Dia(3), 0, 1000, 0, 0, 0, 0, 400, 10, 10, 20, 1030},
        {"due today", "A", Dia(13), Dia(13), 0, 1000, 0, 0, 0, 0, 0, 0, 0, 0, 1000},
        {"not yet due", "A", Dia(20), Dia(20), 0, 1000, 0, 0, 0, 0, 0, 0, 0, 0, 1000},
        {"Saturday moved to Monday, paid on Monday", "A", Dia(12), Dia(14), Dia(14), 1000, 0, 0, 0, 0, 0, 0, 0, 0,
         1000},
        {"paid after its due date", "A", Dia(1), Dia(1), Dia(6), 1000, 0, 0, 0, 0, 0, 5, 5, 20, 1025},
        {"half a cent down to even", "A", Dia(12), Dia(12), 0, 5, 0, 0, 0, 0, 0, 1, 0, 0.10, 5.10},
        {"half a cent up to even", "A", Dia(12), Dia(12), 0, 15, 0, 0, 0, 0, 0, 1, 0.02, 0.30, 15.32},
        {"settled", "B", Dia(1), Dia(1), Dia(6), 1000, 0, 0, 7.5, 3, 1010.5, 5, 7.5, 3, 0},
        {"cancelled", "C", Dia(1), Dia(1), 0, 1000, 0, 0, 7.5, 0, 0, 12, 0, 0, 0},
        {"cancelled with a stored fine", "C", Dia(1), Dia(1), 0, 1000, 0, 0, 7.5, 4, 0, 12, 0, 4, 0},
        {"another status subtracts what was paid", "X", Dia(20), Dia(20), 0, 100, 10, 5, 2, 1, 50, 0, 2, 1, 38},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        const QJsonObject dados{{QStringLiteral("status"), QString::fromLatin1(c.Status)},
                                {QStringLiteral("data_vencto"), c.Vencto},
                                {QStringLiteral("data_vencto_real"), c.VenctoReal},
                                {QStringLiteral("data_pgto"), c.Pgto},
                                {QStringLiteral("valor_nominal"), c.Nominal},
                                {QStringLiteral("vr_abatimento"), c.Abatimento},
                                {QStringLiteral("desconto"), c.Desconto},
                                {QStringLiteral("juros"), c.Juros},
                                {QStringLiteral("multa"), c.Multa},
                                {QStringLiteral("valor_pago"), c.Pago}};
        int dias = -99;
        Currency juros, multa, aberto;
        TContasReceber::CalcularJurosMulta(&dados, dias, juros, multa, aberto);
        EXPECT_EQ(dias, c.Dias);
        EXPECT_EQ(juros, Currency(c.JurosEsperados));
        EXPECT_EQ(multa, Currency(c.MultaEsperada));
        EXPECT_EQ(aberto, Currency(c.Aberto));

        // The database's twin, which sums an open title without its row coming here, agrees to the cent.
        if (QLatin1String(c.Status) != QLatin1String("A")) continue;
        QVariantMap valores;
        const QString sql = TContasReceber::JurosMultaEmSQL(
            QStringLiteral("(select cast(:nominal as numeric(15,2)) valor_nominal, cast(:abatimento as numeric(15,2)) "
                           "vr_abatimento, cast(:multa as numeric(15,2)) multa, cast(:desconto as numeric(15,2)) "
                           "desconto, cast(:pgto as date) data_pgto, cast(:vencto as date) data_vencto, "
                           "cast(:vreal as date) data_vencto_real from rdb$database) r"),
            valores);
        fb::ParamValues p{{QStringLiteral("nominal"), c.Nominal},
                          {QStringLiteral("abatimento"), c.Abatimento},
                          {QStringLiteral("multa"), c.Multa},
                          {QStringLiteral("desconto"), c.Desconto}};
        for (const auto& [nome, dia] :
             {std::pair{"pgto", c.Pgto}, std::pair{"vencto", c.Vencto}, std::pair{"vreal", c.VenctoReal}})
            p.Set(QLatin1String(nome), dia ? QVariant::fromValue(TDateTime(dia)) : QVariant(), ftDate);
        for (auto v = valores.cbegin(); v != valores.cend(); ++v) p.Set(v.key(), v.value());
        const auto linha =
            Consultar(QStringLiteral("select cast(juros_a as varchar(20)), cast(multa_a as varchar(20)), "
                                     "cast(aberto_a as varchar(20)) from (") +
                          sql + u')',
                      p)
                .front();
        EXPECT_EQ(linha[0].toString(), QString::number(c.JurosEsperados, 'f', 2));
        EXPECT_EQ(linha[1].toString(), QString::number(c.MultaEsperada, 'f', 2));
        EXPECT_EQ(linha[2].toString(), QString::number(c.Aberto, 'f', 2));
    }
}

TEST_F(TContasReceberTest, InterestWithoutDataIsRefused) {
    int dias = 0;
    Currency juros, multa, aberto;
    try {
        TContasReceber::CalcularJurosMulta(nullptr, dias, juros, multa, aberto);
        ADD_FAILURE() << "computed without data";
    } catch (const uAppCore::EValidationError& e) {
        EXPECT_EQ(e.Message(), QString::fromUtf8("Não foram passados os dados necessário para o cálculo dos juros e "
                                                 "multa"));
    }
}

// The calculated fields of a query screen: the row's own columns, an empty
// payment date read as none.
TEST_F(TContasReceberTest, PreencherJurosMultaFillsTheRowsCalculatedFields) {
    NovoTitulo(1, "1", QVariant(), QVariant());
    Executar(QStringLiteral("update contasreceber set valor_nominal = 1000, data_vencto = '2026-12-03', "
                            "data_vencto_real = '2026-12-03', multa = 0, juros = 0, desconto = 0, vr_abatimento = 0, "
                            "valor_pago = 0"));
    TClientDataSet cds;
    for (const char* coluna : {"data_pgto", "data_vencto", "data_vencto_real"})
        cds.FieldDefs().Add(QLatin1String(coluna), ftDateTime);
    for (const char* coluna : {"juros", "multa", "valor_nominal", "valor_pago", "vr_abatimento", "desconto", "vr_juros",
                               "vr_multa", "vr_emaberto"})
        cds.FieldDefs().Add(QLatin1String(coluna), ftCurrency);
    cds.FieldDefs().Add(QStringLiteral("status"), ftString, 1);
    cds.FieldDefs().Add(QStringLiteral("DiasAtraso"), ftInteger);
    cds.CreateDataSet();
    cds.Append();
    const auto linha = Consultar(QStringLiteral("select data_vencto, data_vencto_real, valor_nominal, status from "
                                                "contasreceber"))
                           .front();
    cds.FieldByName(QStringLiteral("data_vencto")).SetValue(linha[0]);
    cds.FieldByName(QStringLiteral("data_vencto_real")).SetValue(linha[1]);
    cds.FieldByName(QStringLiteral("valor_nominal")).SetValue(linha[2]);
    cds.FieldByName(QStringLiteral("status")).SetValue(linha[3]);
    TContasReceber::PreencherJurosMulta(cds);
    EXPECT_EQ(cds.FieldByName(QStringLiteral("DiasAtraso")).AsInteger(), 10);
    EXPECT_EQ(cds.FieldByName(QStringLiteral("vr_juros")).AsCurrency(), Currency(10));
    EXPECT_EQ(cds.FieldByName(QStringLiteral("vr_multa")).AsCurrency(), Currency(20));
    EXPECT_EQ(cds.FieldByName(QStringLiteral("vr_emaberto")).AsCurrency(), Currency(1030));
}

// Look-ups see the current company only; the existence test is by key.
TEST_F(TContasReceberTest, LookUpsStayInTheCurrentCompany) {
    NovoTitulo(1, "1", 500, 41);
    NovoTitulo(2, "1", 500, QVariant());
    NovoTitulo(3, "2", 500, QVariant());
    NovoTitulo(4, "1", 600, 42);
    TContasReceber titulos;
    EXPECT_TRUE(titulos.FindByKey(1));
    EXPECT_EQ(titulos.GetNossoNumero(), 41);
    EXPECT_EQ(titulos.GetVendaId().toInt(), 500);
    EXPECT_EQ(titulos.GetClienteId(), 10);
    EXPECT_FALSE(titulos.FindByKey(3));
    EXPECT_TRUE(titulos.IsEmpty());
    EXPECT_FALSE(titulos.FindByKey(QVariant()));
    EXPECT_TRUE(titulos.CheckExist(3)) << "another company's title exists all the same";
    EXPECT_FALSE(titulos.CheckExist(99));

    EXPECT_TRUE(titulos.FindByVenda(500, QStringLiteral("ID DESC")));
    EXPECT_EQ(Ids(titulos), (QList<int>{2, 1}));
    EXPECT_FALSE(titulos.FindByVenda(700, QString()));
    EXPECT_TRUE(titulos.FindByNossoNumero(42));
    EXPECT_EQ(Ids(titulos), QList<int>{4});
    EXPECT_TRUE(titulos.FindByNossoNumero(QVariant()));
    EXPECT_EQ(Ids(titulos), QList<int>{2});
    EXPECT_TRUE(titulos.FindAll(QStringLiteral("ID"), 0));
    EXPECT_EQ(Ids(titulos), (QList<int>{1, 2, 4}));
}

// A title written through the object keeps the receivable's own columns:
// customer, note, agent and own number, cheque and card data.
TEST_F(TContasReceberTest, ATitlePostedKeepsTheReceivablesColumns) {
    {
        IConnectionSessionPtr sessao = NovaSessaoIniciada();
        TContasReceber titulos(nullptr, sessao->Contexto());
        titulos.Append();
        titulos.SetDocumento(QStringLiteral("900"));
        titulos.SetDesdobramento(QStringLiteral("1"));
        titulos.SetTipoDoc(QStringLiteral("C"));
        titulos.SetClienteId(10);
        titulos.SetVendaId(77);
        titulos.SetEmitChqId(11);
        titulos.SetAgenteCobrancaId(1);
        titulos.SetNossoNumero(1234);
        titulos.SetDataEmissao(EncodeDate(2026, 12, 1));
        titulos.SetDataVencto(EncodeDate(2026, 12, 31));
        titulos.SetValorNominal(Currency(99.9));
        titulos.SetValorOriginal(Currency(99.9));
        for (const auto& [coluna, valor] : {std::pair{"CHEQUE_C3", "7"}, std::pair{"STATUS_ANT", "A"},
                                            std::pair{"CRT_NSU", "000123"}, std::pair{"CRT_NUM_AUTZ", "A1B2"}})
            titulos.FieldByName(QLatin1String(coluna)).SetAsString(QLatin1String(valor));
        titulos.Post();
        sessao->Commit();
    }
    const auto l = Consultar(QStringLiteral("select id, cliente_id, venda_id, emit_chq_id, agente_cobranca_id, "
                                            "nosso_numero, cheque_c3, status_ant, crt_nsu, crt_num_autz, acodempresa "
                                            "from contasreceber"));
    ASSERT_EQ(l.size(), 1);
    EXPECT_GT(l[0][0].toInt(), 0) << "the generator's key";
    QStringList valores;
    for (int i = 1; i < l[0].size(); ++i) valores << l[0][i].toString().trimmed();
    EXPECT_EQ(valores, (QStringList{"10", "77", "11", "1", "1234", "7", "A", "000123", "A1B2", "1"}));
}

// Every title of the order is written to the audit log and goes, also one
// whose customer row is missing.
TEST_F(TContasReceberTest, ExcluirTitulosDoPedidoAuditsEachTitle) {
    NovoUsuario(1, QStringLiteral("OPERADOR"));
    Logar(1);
    QdTeste::TPastaTemporaria pasta;
    ArquivoConfig = pasta.Arquivo(QStringLiteral("qd_config.ini"));  // the audit line names the station
    QdTeste::GravarArquivo(ArquivoConfig, "[Data Location]\r\n");
    const auto limpar = qScopeGuard([] {
        LiberarLocalConfig();
        ArquivoConfig = QString();
    });
    Executar(QStringLiteral("insert into cliente (acodcliente, anome) values (10, 'ANA')"));
    NovoTitulo(1, "1", QVariant(), QVariant(), 7);
    NovoTitulo(2, "1", QVariant(), QVariant(), 7, 11);  // customer 11 is not registered
    NovoTitulo(3, "1", QVariant(), QVariant(), 8);
    {
        IConnectionSessionPtr sessao = NovaSessaoIniciada();
        TContasReceber::ExcluirTitulosDoPedido(7, sessao->Contexto());
        sessao->Commit();
    }
    EXPECT_EQ(Consultar(QStringLiteral("select list(id) from contasreceber"))[0][0].toString(), QStringLiteral("3"));
    const auto linhas =
        Consultar(QStringLiteral("select tipo, observacoes from log_sys where observacoes starting with 'Titulo' "
                                 "order by id"));
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_EQ(linhas[0][0].toString().trimmed(), QStringLiteral("03"));
    EXPECT_EQ(linhas[0][1].toString(),
              QString::fromUtf8("Titulo Excluído CR.N° Doc: DOC1 Credor/Devedor: 00010 - ANA  Emissão: 01/12/2026  "
                                "Vencto: 20/12/2026   Valor: R$   150,25"));
    EXPECT_TRUE(linhas[1][1].toString().startsWith(QString::fromUtf8("Titulo Excluído CR.N° Doc: DOC2 Credor/Devedor: "
                                                                     "00011 - ")))
        << linhas[1][1].toString().toStdString();
}

// The database refuses a second open title of the same document, suffix and
// customer; a cancelled one frees its number.
TEST_F(TContasReceberTest, TheDatabaseRefusesARepeatedDocument) {
    NovoTitulo(1, "1", QVariant(), QVariant());
    struct {
        const char* Nome;
        const char* Empresa;
        int Cliente;
        const char* Status;
        const char* Automatico;
        bool Recusado;
    } const casos[] = {
        {"same document, customer and suffix", "1", 10, "A", "F", true},
        {"another customer", "1", 11, "A", "F", false},
        {"another company", "2", 10, "A", "F", false},
        {"written by the system", "1", 10, "A", "T", false},
        {"without a customer, twice", "1", 0, "A", "F", false},
        {"without a customer, twice", "1", 0, "A", "F", false},
        {"written cancelled", "1", 10, "C", "F", false},
    };
    int id = 100;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        try {
            Executar(QStringLiteral("insert into contasreceber (id, documento, desdobramento, acodempresa, cliente_id, "
                                    "status, lanc_autom) values (:i, 'DOC1', '1', :e, :c, :s, :a)"),
                     {{QStringLiteral("i"), ++id},
                      {QStringLiteral("e"), QString::fromLatin1(c.Empresa)},
                      {QStringLiteral("c"), c.Cliente ? QVariant(c.Cliente) : QVariant()},
                      {QStringLiteral("s"), QString::fromLatin1(c.Status)},
                      {QStringLiteral("a"), QString::fromLatin1(c.Automatico)}});
            EXPECT_FALSE(c.Recusado);
        } catch (const Exception& e) {
            EXPECT_TRUE(c.Recusado) << e.Message().toStdString();
            EXPECT_TRUE(e.Message().contains(QStringLiteral("ECR_DOC_REPET"))) << e.Message().toStdString();
        }
    }
    // Reopening the cancelled copy would repeat the document.
    EXPECT_ANY_THROW(Executar(QStringLiteral("update contasreceber set status = 'A' where id = :i"),
                              {{QStringLiteral("i"), id}}));
    Executar(QStringLiteral("update contasreceber set status = 'B' where id = 1"));  // the title itself may change
}

}  // namespace tst_dmContasReceber_impl
