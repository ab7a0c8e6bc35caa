#include "BancoNegocio.h"

#include <dmCaixa.h>
#include <uAppCore.h>
#include <uAppCoreValores.h>

#include <QdTesting.h>

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace tst_dmCaixa_impl {

// Register 3 of company "1"; sessions 10 (open unless a test says otherwise) and 11 (another).
class TCaixaTest : public TBancoNegocio {
protected:
    TCaixaTest() {
        Executar(QString::fromUtf8("insert into cademp (acodemp, arazaosocial, anomefantasia, aendereco, nnumero, "
                                   "abairro, acidade, auf, acgc, acgf) values ('1', 'FERRAGENS D''ÁVILA LTDA', "
                                   "'D''ÁVILA', 'RUA A', 12, 'CENTRO', 'CAMPINAS', 'SP', '11222333000181', '123')"));
    }

    void NovaSessao(int PkId, int Caixa, int Status, const QVariant& Fechamento = QVariant(), double Bruta = 0,
                    double Cancelamentos = 0) {
        Executar(QStringLiteral("insert into caixa (pk_id, id, acodempresa, status, data, datahora_fechamento, "
                                "vr_venda_bruta, vr_cancelamentos, vr_adiantamentos, vr_recebimentos, vr_suprimentos, "
                                "vr_sangrias, vr_ressarcimentos, vr_pagamentos, vr_fechamento) values (:p, :c, '1', "
                                ":s, '2026-12-13', :f, :b, :x, 1, 2, 3, 4, 5, 6, 7)"),
                 {{QStringLiteral("p"), PkId},
                  {QStringLiteral("c"), Caixa},
                  {QStringLiteral("s"), Status},
                  {QStringLiteral("f"), Fechamento},
                  {QStringLiteral("b"), Bruta},
                  {QStringLiteral("x"), Cancelamentos}});
    }
    struct TMov {
        const char* CodOp;
        const char* Operacao;
        double Valor;
        QVariant Nota;
        QVariant Pedido;
        int Sessao = 10;
    };
    void NovoMovimento(const TMov& M) {
        Executar(QStringLiteral("insert into movcaixa (id, acodempresa, cxid, sessao_id, cod_op, operacao, "
                                "nvalorrecebido, nota_id, pedido_id) values (:i, '1', 3, :s, :c, :o, :v, :n, :p)"),
                 {{QStringLiteral("i"), ++FMovimento},
                  {QStringLiteral("s"), M.Sessao},
                  {QStringLiteral("c"), QLatin1String(M.CodOp)},
                  {QStringLiteral("o"), QLatin1String(M.Operacao)},
                  {QStringLiteral("v"), M.Valor},
                  {QStringLiteral("n"), M.Nota},
                  {QStringLiteral("p"), M.Pedido}});
    }
    void NovaNota(int Id, int Documento, const char* Modelo, const char* Status, double Valor) {
        Executar(QStringLiteral("insert into notas (id, documento, modelo, astatus, valor_contabil) "
                                "values (:i, :d, :m, :s, :v)"),
                 {{QStringLiteral("i"), Id},
                  {QStringLiteral("d"), Documento},
                  {QStringLiteral("m"), QLatin1String(Modelo)},
                  {QStringLiteral("s"), QLatin1String(Status)},
                  {QStringLiteral("v"), Valor}});
    }
    void NovoPedido(int Id, const char* Status, double Valor) {
        Executar(QStringLiteral("insert into pedidos (id, status, valorpedido) values (:i, :s, :v)"),
                 {{QStringLiteral("i"), Id}, {QStringLiteral("s"), QLatin1String(Status)}, {QStringLiteral("v"), Valor}});
    }

    static double Total(const QJsonObject& Resumo, const char* Membro) {
        return Resumo[QStringLiteral("totalizadores")][QLatin1String(Membro)].toDouble();
    }

    int FMovimento = 0;
};

TEST_F(TCaixaTest, ClosedSessionReportsItsStoredTotals) {
    for (const int Status : {0, 2}) {
        SCOPED_TRACE(Status);
        const int Sessao = 20 + Status;
        NovaSessao(Sessao, 3, Status, QVariant::fromValue(TDateTime(EncodeDate(2026, 12, 13).Value() + 0.75)), 1000, 150.5);
        NovoMovimento({"10", "E", 999, QVariant(), QVariant(), Sessao});  // ignored: the totals are stored
        const QJsonObject Resumo = TCaixa::GerarResumoSessao(3, Sessao);
        EXPECT_EQ(Resumo[QStringLiteral("caixa")][QStringLiteral("status")].toString(), QStringLiteral("F"));
        EXPECT_DOUBLE_EQ(Total(Resumo, "vr_venda_bruta"), 1000);
        EXPECT_DOUBLE_EQ(Total(Resumo, "vr_cancelamentos"), 150.5);
        EXPECT_DOUBLE_EQ(Total(Resumo, "vr_venda_liquida"), 849.5);
        EXPECT_DOUBLE_EQ(Total(Resumo, "vr_suprimentos"), 3);
        EXPECT_DOUBLE_EQ(Total(Resumo, "vr_fechamento"), 7);
        EXPECT_TRUE(Resumo[QStringLiteral("caixa")][QStringLiteral("dh_fechamento")].toString().startsWith(
            QStringLiteral("2026-12-13T18:00:00.000")));
    }
}

TEST_F(TCaixaTest, OpenSessionComputesTotalsFromItsMovements) {
    NovaSessao(10, 3, 1);
    NovaNota(1, 501, "65", "E", 100);
    NovaNota(2, 502, "65", "C", 40);
    NovoPedido(7, "A", 100);   // invoiced later as note 1: counted once, through the note
    NovoPedido(8, "A", 25);
    NovoPedido(9, "C", 10);
    NovoMovimento({"10", "E", 100, 1, 7});
    NovoMovimento({"11", "E", 100, 1, QVariant()});  // the same note again
    NovoMovimento({"10", "E", 40, 2, QVariant()});
    NovoMovimento({"10", "E", 25, QVariant(), 8});
    NovoMovimento({"12", "E", 10, QVariant(), 9});
    NovoMovimento({"10", "E", 500, 2, QVariant(), 11});  // another session
    NovoMovimento({"01", "E", 50});
    NovoMovimento({"49", "E", 30});
    NovoMovimento({"49", "S", 5});   // a supply out lowers the supplies
    NovoMovimento({"50", "S", 20});
    NovoMovimento({"50", "E", 2});   // a withdrawal in lowers the withdrawals
    NovoMovimento({"20", "E", 15});
    NovoMovimento({"21", "E", 8});
    NovoMovimento({"22", "S", 1});
    NovoMovimento({"70", "S", 6});
    NovoMovimento({"80", "S", 12});
    NovoMovimento({"82", "E", 3});
    const QJsonObject Resumo = TCaixa::GerarResumoSessao(3, 10);
    EXPECT_EQ(Resumo[QStringLiteral("caixa")][QStringLiteral("status")].toString(), QStringLiteral("A"));
    struct {
        const char* Membro;
        double Valor;
    } const esperados[] = {
        {"vr_venda_bruta", 175},  // notes 100 + 40, orders 25 + 10
        {"vr_cancelamentos", 50},
        {"vr_venda_liquida", 125},
        {"vr_suprimentos", 75},
        {"vr_sangrias", 18},
        {"vr_adiantamentos", 15},
        {"vr_recebimentos", 7},
        {"vr_ressarcimentos", 6},
        {"vr_pagamentos", 9},
        {"vr_fechamento", 0},
    };
    for (const auto& e : esperados) {
        SCOPED_TRACE(e.Membro);
        EXPECT_DOUBLE_EQ(Total(Resumo, e.Membro), e.Valor);
    }
}

TEST_F(TCaixaTest, PaymentFormsListOnlyPositiveDrawerAmountsAndAllowedFlags) {
    NovaSessao(10, 3, 1);
    for (const auto& [Id, Codigo, Descricao, Flags] :
         {std::tuple{1, "01", "DINHEIRO", 0}, {2, "02", "CHEQUE", 0}, {3, "03", "CARTAO", 2}, {4, "81", "VALE", 2},
          {5, "04", "PIX", 1}})
        Executar(QStringLiteral("insert into formas_pgto (id, codigo, descricao, flags) values (:i, :c, :d, :f)"),
                 {{QStringLiteral("i"), Id},
                  {QStringLiteral("c"), QLatin1String(Codigo)},
                  {QStringLiteral("d"), QLatin1String(Descricao)},
                  {QStringLiteral("f"), Flags}});
    for (const auto& [Pagamento, Valor, Sessao] : {std::tuple{"01", 80.0, 10}, {"02", 0.0, 10}, {"03", 50.0, 10},
                                                   {"81", 12.5, 10}, {"04", 30.0, 10}, {"04", 5.0, 11}})
        Executar(QStringLiteral("insert into caixa_fp (acodempresa, caixa_id, sessao_id, pagamento, valor_em_cx) "
                                "values ('1', 3, :s, :p, :v)"),
                 {{QStringLiteral("s"), Sessao}, {QStringLiteral("p"), QLatin1String(Pagamento)}, {QStringLiteral("v"), Valor}});
    QStringList Meios;
    for (const QJsonValue& m : TCaixa::GerarResumoSessao(3, 10)[QStringLiteral("meios_pagamentos")].toArray())
        Meios << QStringLiteral("%1|%2|%3").arg(m[QStringLiteral("codigo")].toString(), m[QStringLiteral("descricao")].toString())
                     .arg(m[QStringLiteral("valor")].toDouble());
    Meios.sort();
    EXPECT_EQ(Meios, (QStringList{"01|DINHEIRO|80", "04|PIX|30", "81|VALE|12.5"}));
}

TEST_F(TCaixaTest, CountersReadTheSessionsDocuments) {
    NovaSessao(10, 3, 1);
    NovaNota(1, 120, "59", "E", 10);
    NovaNota(2, 95, "59", "C", 10);
    NovaNota(3, 700, "65", "E", 10);  // another session's
    NovoMovimento({"10", "E", 10, 1});
    NovoMovimento({"10", "E", 10, 2});
    NovoMovimento({"10", "E", 10, 3, QVariant(), 11});
    Executar(QStringLiteral("insert into entregas (id, numero, status) values (1, 40, 'F')"));
    Executar(QStringLiteral("insert into caixa_sessao_rec (id, numero) values (1, 9)"));
    Executar(QStringLiteral("insert into movcaixa (id, cxid, sessao_id, cod_op, entrega_id) values (90, 3, 10, '13', 1)"));
    Executar(QStringLiteral("insert into movcaixa (id, cxid, sessao_id, cod_op, recebimento_id) values (91, 3, 10, '21', 1)"));
    const QJsonObject Contadores = TCaixa::GerarResumoSessao(3, 10)[QStringLiteral("contadores")].toObject();
    const auto Texto = [&](const char* Tipo) {
        return QString::fromUtf8(QJsonDocument(Contadores[QLatin1String(Tipo)].toObject()).toJson(QJsonDocument::Compact));
    };
    EXPECT_EQ(Texto("cfe"), QStringLiteral(R"({"fin":120,"ini":95,"qtd_cancelados":1,"qtd_emitidos":1,"qtd_total":2})"));
    EXPECT_EQ(Texto("nfce"), QStringLiteral(R"({"fin":0,"ini":0,"qtd_cancelados":0,"qtd_emitidos":0,"qtd_total":0})"));
    EXPECT_EQ(Texto("entregas"),
              QStringLiteral(R"({"fin":40,"ini":40,"qtd_canceladas":0,"qtd_finalizadas":1,"qtd_total":1})"));
    EXPECT_EQ(Texto("recebimentos"), QStringLiteral(R"({"fin":9,"ini":9,"qtd_total":1})"));
    EXPECT_EQ(Texto("ressarcimentos"), QStringLiteral(R"({"fin":0,"ini":0,"qtd_total":0})"));
}

TEST_F(TCaixaTest, HeaderCarriesCompanyRegisterDatesAndDigest) {
    NovoUsuario(4, QString::fromUtf8("JOÃO"));
    Logar(4);
    NovaSessao(10, 3, 1);
    NovoMovimento({"98", "E", 0});
    QJsonObject Resumo = TCaixa::GerarResumoSessao(3, 10);
    EXPECT_EQ(Resumo[QStringLiteral("empresa")][QStringLiteral("nome")].toString(), QString::fromUtf8("FERRAGENS D'ÁVILA LTDA"));
    EXPECT_EQ(Resumo[QStringLiteral("empresa")][QStringLiteral("numero")].toInt(), 12);
    EXPECT_EQ(Resumo[QStringLiteral("empresa")][QStringLiteral("cnpj")].toString(), QStringLiteral("11222333000181"));
    EXPECT_EQ(Resumo[QStringLiteral("cgo")].toInt(), 1);
    EXPECT_EQ(Resumo[QStringLiteral("numero")].toInt(), 3);
    const QJsonObject Caixa = Resumo[QStringLiteral("caixa")].toObject();
    EXPECT_EQ(Caixa[QStringLiteral("numero")].toInt(), 3);
    EXPECT_EQ(Caixa[QStringLiteral("sessao")].toInt(), 10);
    EXPECT_EQ(Caixa[QStringLiteral("operador")][QStringLiteral("codigo")].toInt(), 4);
    EXPECT_EQ(Caixa[QStringLiteral("operador")][QStringLiteral("nome")].toString(), QString::fromUtf8("JOÃO"));
    // The test main pins Brasília time: -03:00 today, local mean time in 1899.
    EXPECT_EQ(Caixa[QStringLiteral("dt_mov")].toString(), QStringLiteral("2026-12-13T00:00:00.000-03:00"));
    EXPECT_EQ(Caixa[QStringLiteral("dh_fechamento")].toString(), QStringLiteral("1899-12-30T00:00:00.000-03:06"));
    const QString Md5 = Resumo.take(QStringLiteral("md5")).toString();
    EXPECT_EQ(Md5, TCryptService::MD5(QString::fromUtf8(QJsonDocument(Resumo).toJson(QJsonDocument::Compact))));
}

TEST_F(TCaixaTest, MissingSessionIsRefusedAndOtherRegistersSessionsDoNotExist) {
    NovaSessao(10, 3, 1);
    EXPECT_TRUE(TCaixa::ExisteSessao(3, 10));
    EXPECT_FALSE(TCaixa::ExisteSessao(4, 10));
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>([] { TCaixa::GerarResumoSessao(4, 10); },
                                                           QString::fromUtf8("Sessão não encontrada")));
}

TEST_F(TCaixaTest, AtualizarFindsTheRegistersOpenSessionOfTheCompany) {
    NovaSessao(10, 3, 0);
    NovaSessao(11, 3, 1);
    NovaSessao(12, 4, 1);
    TCaixa Caixa3(nullptr, 3);
    EXPECT_EQ(Caixa3.GetCaixaID(), 3);
    EXPECT_TRUE(Caixa3.SessaoAberta);
    EXPECT_EQ(Caixa3.SessaoID.toInt(), 11);
    TCaixa Caixa5(nullptr, 5);
    EXPECT_FALSE(Caixa5.SessaoAberta);
    EXPECT_EQ(Caixa5.SessaoID.toInt(), 0);
    DefinirEmpresa("2");
    Caixa3.Atualizar();
    EXPECT_FALSE(Caixa3.SessaoAberta);
}

}  // namespace tst_dmCaixa_impl
