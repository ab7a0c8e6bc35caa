#include "../../qd_configuracoes_telas/tests/BancoCredenciais.h"
#include "../../qd_nfe/tests/LogMemoriaNFe.h"

#include <uBaixaAutomatica.h>

#include <DateUtils.h>
#include <QdTelas.h>
#include <QdTesting.h>
#include <SysUtils.h>
#include <dmConfigEmpresa.h>
#include <dmContas.h>
#include <uLoggerImpl.h>

#include <QStringList>

#include <gtest/gtest.h>

namespace tst_uBaixaAutomatica_impl {

const QdTeste::TCaixa Pergunta{
    QString::fromUtf8("Há titulos a receber para baixar hoje. Deseja baixá-los automaticamente?"),
    QStringLiteral("Baixa de Titulos"), MB_YESNO | MB_ICONQUESTION};

constexpr int ContaBaixa = 9900;

// A supervisor logged on (no password prompt), the settlement account 9900,
// customers with their accounts and open titles.
class TBaixaAutomaticaTest : public TBancoCredenciais {
protected:
    TBaixaAutomaticaTest() {
        // The demo rows would join the batch.
        Executar(QStringLiteral("delete from historicocontas"));
        Executar(QStringLiteral("delete from contasreceber"));
        Operador(1, QStringLiteral("SUPER"), QStringLiteral("s1"), QStringLiteral("lsupervisor = 'T'"));
        // The settlement's option, which its movements name.
        Conceder(1, QStringLiteral("BAIXARECEBIMENT"));
        Logar(1);
        NovaConta(ContaBaixa, QStringLiteral("CAIXA BAIXAS"), QVariant());
        Configurar(0, QString(), ContaBaixa);
    }
    void Configurar(int Dias, const QString& Tipos, const QVariant& Conta) {
        Executar(QStringLiteral("update tabparam set lbaixaauto = 'T', ndiasbxauto = :d, atiposdoc = :t, "
                                "bx_conta_id = :c where acodempresa = '1'"),
                 {{QStringLiteral("d"), Dias},
                  {QStringLiteral("t"), Tipos.isNull() ? QVariant() : QVariant(Tipos)},
                  {QStringLiteral("c"), Conta}});
        FConfig->RecarregarParametros();
    }
    void NovaConta(int Id, const QString& Nome, const QVariant& Cliente, bool Bloqueada = false,
                   const QString& Empresa = QStringLiteral("1")) {
        Executar(QStringLiteral("insert into contas (id, nome, saldo, tipo, permite_saldo_negat, cliente_id, "
                                "bloqueada, motivo, acodempresa) values (:i, :n, 0, 'C', 'T', :c, :b, 'ATRASO', :e)"),
                 {{QStringLiteral("i"), Id},
                  {QStringLiteral("e"), Empresa},
                  {QStringLiteral("n"), Nome},
                  {QStringLiteral("c"), Cliente},
                  {QStringLiteral("b"), Bloqueada ? QStringLiteral("T") : QStringLiteral("F")}});
    }
    // Customer 9000 + N; with account 9100 + N unless SemConta.
    void NovoCliente(int N, bool SemConta = false, bool Bloqueada = false) {
        const int Codigo = 9000 + N;
        Executar(QStringLiteral("insert into cliente (acodcliente, anome, acodempresa) values (:c, :n, '1')"),
                 {{QStringLiteral("c"), Codigo}, {QStringLiteral("n"), QStringLiteral("CLIENTE %1").arg(Codigo)}});
        if (!SemConta) NovaConta(9100 + N, QStringLiteral("CONTA %1").arg(Codigo), Codigo, Bloqueada);
    }
    struct TTitulo {
        int Id;
        int Cliente;      // N of NovoCliente
        int DiasVencido;  // days before today
        const char* TipoDoc = "D";
        double Valor = 10;
        const char* Observacao = nullptr;
        bool EnviarConta = true;
        const char* Empresa = "1";
    };
    void NovoTitulo(const TTitulo& T) {
        Executar(QStringLiteral("insert into contasreceber (id, documento, desdobramento, tipo_doc, data_vencto, "
                                "status, situacao, valor_nominal, observacao, cliente_id, lenviarconta, acodempresa) "
                                "values (:i, :d, '1', :t, :v, 'A', 'E', :vn, :o, :c, :e, :emp)"),
                 {{QStringLiteral("i"), T.Id},
                  {QStringLiteral("emp"), QString::fromLatin1(T.Empresa)},
                  {QStringLiteral("d"), QString::number(T.Id * 10)},
                  {QStringLiteral("t"), QString::fromLatin1(T.TipoDoc)},
                  {QStringLiteral("v"), ToQDate(IncDay(Date(), -T.DiasVencido))},
                  {QStringLiteral("vn"), T.Valor},
                  {QStringLiteral("o"), T.Observacao ? QVariant(QString::fromUtf8(T.Observacao)) : QVariant()},
                  {QStringLiteral("c"), 9000 + T.Cliente},
                  {QStringLiteral("e"), T.EnviarConta ? QStringLiteral("T") : QStringLiteral("F")}});
    }
    // "id:status:situacao:paid" of every title, by id.
    QStringList Titulos() {
        QStringList r;
        for (const fb::Row& l :
             Consultar(QStringLiteral("select id, status, situacao, cast(valor_pago as double precision), "
                                      "conta_id, lanc_autom from contasreceber order by id")))
            r << QStringLiteral("%1:%2:%3:%4:%5:%6")
                     .arg(l[0].toInt())
                     .arg(l[1].toString(), l[2].toString(), QString::number(l[3].toDouble(), 'f', 2),
                          l[4].isNull() ? QStringLiteral("-") : l[4].toString(), l[5].toString());
        return r;
    }
    // "account:operation:value:text" of every movement, in the order written.
    QStringList Movimentos() {
        QStringList r;
        for (const fb::Row& l :
             Consultar(QStringLiteral("select conta_id, operacao, cast(valor as double precision), descricao from "
                                      "historicocontas order by id")))
            r << QStringLiteral("%1:%2:%3:%4")
                     .arg(l[0].toInt())
                     .arg(l[1].toString(), QString::number(l[2].toDouble(), 'f', 2), l[3].toString());
        return r;
    }
    double Saldo(int Conta) {
        return Consultar(QStringLiteral("select cast(saldo as double precision) from contas where id = :i"),
                         {{QStringLiteral("i"), Conta}})[0][0]
            .toDouble();
    }
    bool Registrado(const QString& Linha) { return FLog.Linhas().contains(Linha); }

    QdTeste::TPastaTemporaria FPastaLog;  // without logger.conf: only the memory appender
    TLogMemoriaNFe FLog{FPastaLog.Caminho()};
};

TEST(TBaixaAutomatica, TiposDocQuotesEachLetterOfTheTrimmedSetting) {
    struct {
        const char* Tipos;
        QStringList Lista;
    } const casos[] = {
        {"DB", {QStringLiteral("'D'"), QStringLiteral("'B'")}},
        {"  C ", {QStringLiteral("'C'")}},
        {"", {}},
        {"   ", {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Tipos);
        EXPECT_EQ(TBaixaAutomatica::TiposDoc(QString::fromLatin1(c.Tipos)), c.Lista);
    }
}

// Days overdue beyond today and the document types decide; a title due today
// is never settled.
TEST_F(TBaixaAutomaticaTest, SettlesOnlyTitlesOverdueBeyondTheDaysOfTheConfiguredTypes) {
    struct {
        int Dias;
        const char* Tipos;
        QStringList Baixados;
    } const casos[] = {
        {0, "", {"1", "2", "4"}},
        {0, "DB", {"1", "4"}},
        {2, "", {"4"}},
    };
    NovoCliente(1);
    for (const auto& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 dias, tipos '%2'").arg(c.Dias).arg(QLatin1String(c.Tipos)).toStdString());
        Executar(QStringLiteral("delete from historicocontas"));
        Executar(QStringLiteral("delete from contasreceber"));
        NovoTitulo({.Id = 1, .Cliente = 1, .DiasVencido = 1, .TipoDoc = "D"});
        NovoTitulo({.Id = 2, .Cliente = 1, .DiasVencido = 1, .TipoDoc = "C"});
        NovoTitulo({.Id = 3, .Cliente = 1, .DiasVencido = 0, .TipoDoc = "B"});
        NovoTitulo({.Id = 4, .Cliente = 1, .DiasVencido = 3, .TipoDoc = "B"});
        Configurar(c.Dias, QString::fromLatin1(c.Tipos), ContaBaixa);
        Caixas.Responder(IDYES);
        TBaixaAutomatica().Executar();
        QStringList baixados;
        for (const QString& t : Titulos())
            if (t.section(u':', 1, 1) == QLatin1String("B")) baixados << t.section(u':', 0, 0);
        EXPECT_EQ(baixados, c.Baixados);
    }
}

TEST_F(TBaixaAutomaticaTest, SettledTitleIsPaidIntoTheSettlementAccountAndTheCustomerDebited) {
    NovoCliente(1);
    NovoTitulo({.Id = 7, .Cliente = 1, .DiasVencido = 5, .Valor = 123.45});
    Caixas.Responder(IDYES);
    TBaixaAutomatica().Executar();
    EXPECT_EQ(Caixas.Caixas().value(0), Pergunta);
    EXPECT_EQ(Titulos(), QStringList{"7:B:O:123.45:9900:T"});
    EXPECT_DOUBLE_EQ(Saldo(9101), -123.45);
    EXPECT_DOUBLE_EQ(Saldo(ContaBaixa), 123.45);
    const auto pago =
        Consultar(QStringLiteral("select cast(data_pgto as varchar(10)) from contasreceber where id = 7"));
    EXPECT_EQ(pago[0][0].toString(), ToQDate(Date()).toString(Qt::ISODate));
}

// The texts of the account movements follow the observation setting and the
// "send to the customer's account" flag of each title.
TEST_F(TBaixaAutomaticaTest, MovementTextsFollowObservationAndStatementFlag) {
    NovoCliente(1);
    NovoCliente(2, true);  // no account: only the settlement account moves
    NovoTitulo({.Id = 1, .Cliente = 1, .DiasVencido = 1, .Observacao = "PARCELA 1"});
    NovoTitulo({.Id = 2, .Cliente = 1, .DiasVencido = 1});
    NovoTitulo({.Id = 3, .Cliente = 1, .DiasVencido = 1, .EnviarConta = false});
    NovoTitulo({.Id = 4, .Cliente = 2, .DiasVencido = 1});
    Caixas.Responder(IDYES);
    TBaixaAutomatica().Executar();
    EXPECT_EQ(Movimentos(), (QStringList{
                                "9101:D:-10.00:RC 10:PARCELA 1",
                                "9900:R:10.00:RC 10:PARCELA 1",
                                "9101:D:-10.00:RC DOC 20",
                                "9900:R:10.00:RC 20",
                                "9101:D:-10.00:* RC DOC 30",
                                "9900:R:10.00:* RC 30",
                                "9900:R:10.00:RC 40",
                            }));
    EXPECT_EQ(Titulos().filter(QStringLiteral(":B:O:")).size(), 4);
}

// Settling without an account would debit every customer and credit nobody:
// nothing moves and the user is told why, before any question.
TEST_F(TBaixaAutomaticaTest, WithoutASettlementAccountNothingIsSettledAndTheUserIsTold) {
    NovoCliente(1);
    NovoTitulo({.Id = 1, .Cliente = 1, .DiasVencido = 2});
    for (const QVariant& conta : {QVariant(), QVariant(12345)}) {
        SCOPED_TRACE(conta.isNull() ? "null" : "missing");
        Configurar(0, QString(), conta);
        Caixas.Limpar();
        TBaixaAutomatica().Executar();
        ASSERT_EQ(Caixas.Caixas().size(), 1);
        EXPECT_EQ(Caixas.Ultima().Titulo, QStringLiteral("Aviso"));
        EXPECT_TRUE(Caixas.Ultima().Texto.contains(QStringLiteral("nenhuma conta para a baixa")));
        EXPECT_EQ(Titulos(), QStringList{"1:A:E:0.00:-:"});
        EXPECT_TRUE(Movimentos().isEmpty());
    }
}

// The company settles its own titles into its own account: another
// company's overdue title stays open, and another company's account, set as
// the settlement account, takes nothing.
TEST_F(TBaixaAutomaticaTest, SettlesTheCurrentCompanysTitlesIntoItsOwnAccountOnly) {
    NovoCliente(1);
    NovoTitulo({.Id = 1, .Cliente = 1, .DiasVencido = 3, .Valor = 730});
    NovoTitulo({.Id = 2, .Cliente = 1, .DiasVencido = 3, .Valor = 730, .Empresa = "2"});
    NovoTitulo({.Id = 3, .Cliente = 1, .DiasVencido = 3, .Valor = 5});
    Caixas.Responder(IDYES);
    TBaixaAutomatica().Executar();
    EXPECT_EQ(Titulos(), (QStringList{"1:B:O:730.00:9900:T", "2:A:E:0.00:-:", "3:B:O:5.00:9900:T"}));
    EXPECT_DOUBLE_EQ(Saldo(ContaBaixa), 735);
    EXPECT_DOUBLE_EQ(Saldo(9101), -735);

    Executar(QStringLiteral("update contasreceber set status = 'A', situacao = 'E', valor_pago = 0, conta_id = null, "
                            "lanc_autom = null"));
    NovaConta(9901, QStringLiteral("CAIXA DA EMPRESA 2"), QVariant(), false, QStringLiteral("2"));
    Configurar(0, QString(), 9901);
    const QStringList movimentos = Movimentos();
    Caixas.Limpar();
    TBaixaAutomatica().Executar();
    EXPECT_TRUE(Caixas.Ultima().Texto.contains(QStringLiteral("nenhuma conta para a baixa")));
    EXPECT_EQ(Titulos().filter(QStringLiteral(":A:E:0.00:-:")).size(), 3);
    EXPECT_EQ(Movimentos(), movimentos);
    EXPECT_DOUBLE_EQ(Saldo(9901), 0);
}

TEST_F(TBaixaAutomaticaTest, AnswerNoSettlesNothingAndLogsTheAnswerGiven) {
    NovoCliente(1);
    NovoTitulo({.Id = 1, .Cliente = 1, .DiasVencido = 2});
    Caixas.Responder(IDNO);
    TBaixaAutomatica().Executar();
    EXPECT_EQ(Titulos(), QStringList{"1:A:E:0.00:-:"});
    EXPECT_TRUE(Registrado(QString::fromUtf8("DEBUG Baixa de títulos não confirmada pelo usuário")));
    EXPECT_FALSE(Registrado(QString::fromUtf8("DEBUG Confirmado a baixa de títulos...")));

    Caixas.Responder(IDYES);
    TBaixaAutomatica().Executar();
    EXPECT_TRUE(Registrado(QString::fromUtf8("DEBUG Confirmado a baixa de títulos...")));
}

// One refusal undoes the whole batch: titles and balances as before.
TEST_F(TBaixaAutomaticaTest, ARefusedMovementUndoesTheWholeBatch) {
    for (int c = 1; c <= 5; ++c) {
        NovoCliente(c, false, c == 3);  // the third customer's account is blocked
        NovoTitulo({.Id = c, .Cliente = c, .DiasVencido = 1});
    }
    Caixas.Responder(IDYES);
    EXPECT_THROW(TBaixaAutomatica().Executar(), EContaError);
    EXPECT_EQ(Titulos().filter(QStringLiteral(":A:E:0.00:-:")).size(), 5);
    EXPECT_TRUE(Movimentos().isEmpty());
    for (int conta : {9101, 9102, 9103, 9104, 9105, ContaBaixa}) EXPECT_DOUBLE_EQ(Saldo(conta), 0) << conta;
}

}  // namespace tst_uBaixaAutomatica_impl
