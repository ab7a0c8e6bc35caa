#include <uContaItemGen.h>
#include <uQD_Proc.h>

#include "BancoConfiguracoes.h"

#include <Classes.h>
#include <DateUtils.h>
#include <IBDatabase.h>
#include <QdTesting.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmConnection.h>
#include <dmConsulta.h>
#include <dmUsuarios.h>
#include <uVarConst.h>

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <vector>

namespace tst_uQD_ProcGlobais_impl {

QString Momento(TDateTime Valor) { return FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss.zzz"), Valor); }

QStringList Itens(const TStrings& Lista) {
    QStringList itens;
    for (int i = 0; i < Lista.Count(); ++i) itens << Lista[i];
    return itens;
}

TEST(PeriodoPredefinido, EveryPresetAgainstThePinnedDay) {
    // The pinned clock: Sunday 13/12/2026 10:30.
    struct {
        int Tipo;
        const char* Inicio;
        const char* Fim;
    } const casos[] = {
        {0, "13/12/2026 00:00:00.000", "13/12/2026 00:00:00.000"},
        {1, "01/12/2026 00:00:00.000", "31/12/2026 23:59:59.999"},
        {2, "01/01/2027 00:00:00.000", "31/01/2027 23:59:59.999"},
        {3, "13/12/2026 00:00:00.000", "28/12/2026 00:00:00.000"},
        {4, "01/12/2026 00:00:00.000", "13/12/2026 00:00:00.000"},
        {5, "01/11/2026 00:00:00.000", "30/11/2026 23:59:59.999"},
        {6, "13/12/2026 00:00:00.000", "31/12/2026 23:59:59.999"},
        {7, "28/11/2026 00:00:00.000", "13/12/2026 00:00:00.000"},
        {8, "01/01/2026 00:00:00.000", "13/12/2026 00:00:00.000"},
        {9, "13/12/2026 00:00:00.000", "31/12/2026 00:00:00.000"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Tipo);
        TDateTime inicio, fim;
        ASSERT_TRUE(PeriodoPredefinido(c.Tipo, inicio, fim));
        EXPECT_EQ(Momento(inicio), QLatin1String(c.Inicio));
        EXPECT_EQ(Momento(fim), QLatin1String(c.Fim));
    }
}

TEST(PeriodoPredefinido, MonthEdgesOnOtherDays) {
    struct {
        TDateTime Hoje;
        int Tipo;
        const char* Inicio;
        const char* Fim;
    } const casos[] = {
        {EncodeDateTime(2024, 2, 15, 8, 0, 0, 0), 1, "01/02/2024 00:00:00.000", "29/02/2024 23:59:59.999"},
        {EncodeDateTime(2024, 3, 31, 18, 0, 0, 0), 5, "01/02/2024 00:00:00.000", "29/02/2024 23:59:59.999"},
        {EncodeDateTime(2024, 1, 31, 9, 0, 0, 0), 2, "01/02/2024 00:00:00.000", "29/02/2024 23:59:59.999"},
        // The end of next month, not "the end of this month plus a month".
        {EncodeDateTime(2024, 4, 30, 9, 0, 0, 0), 2, "01/05/2024 00:00:00.000", "31/05/2024 23:59:59.999"},
        {EncodeDateTime(2024, 12, 31, 23, 0, 0, 0), 9, "31/12/2024 00:00:00.000", "31/12/2024 00:00:00.000"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(Momento(c.Hoje).toStdString());
        QdTeste::Relogio().Definir(c.Hoje);
        TDateTime inicio, fim;
        ASSERT_TRUE(PeriodoPredefinido(c.Tipo, inicio, fim));
        EXPECT_EQ(Momento(inicio), QLatin1String(c.Inicio));
        EXPECT_EQ(Momento(fim), QLatin1String(c.Fim));
    }
}

TEST(PeriodoPredefinido, OtherTiposLeaveTheDatesUntouched) {
    for (int tipo : {-1, 10, 99}) {
        SCOPED_TRACE(tipo);
        TDateTime inicio = EncodeDate(2000, 1, 2), fim = EncodeDate(2000, 3, 4);
        EXPECT_FALSE(PeriodoPredefinido(tipo, inicio, fim));
        EXPECT_EQ(inicio, EncodeDate(2000, 1, 2));
        EXPECT_EQ(fim, EncodeDate(2000, 3, 4));
    }
}

TEST(NomesDeCodigos, EveryCodeOfEachTableUnknownAndLowerCase) {
    using TNome = QString (*)(const QString&);
    struct {
        TNome Funcao;
        const char* Codigo;
        const char* Nome;
    } const casos[] = {
        {NomeSituacaoCheque, "O", "Ok"},
        {NomeSituacaoCheque, "E", "Em Carteira"},
        {NomeSituacaoCheque, "V", "Em Advogado"},
        {NomeSituacaoCheque, "P", "Em Protesto"},
        {NomeSituacaoCheque, "C", "Custodiado"},
        {NomeSituacaoCheque, "1", "Devolvido 1 Vez"},
        {NomeSituacaoCheque, "2", "Devolvido 2 Vezes"},
        {NomeSituacaoCheque, "D", "Em Compensacao"},
        {NomeSituacaoCheque, "o", ""},
        {NomeSituacaoCheque, "X", ""},
        {NomeSituacaoCheque, "", ""},
        {NomeSituacaoCheque, "OK", ""},
        {NomeSituacaoTitulo, "A", "Aberto"},
        {NomeSituacaoTitulo, "B", "Baixado"},
        {NomeSituacaoTitulo, "C", "Cancelado"},
        {NomeSituacaoTitulo, "a", ""},
        {NomeSituacaoTitulo, "D", ""},
        {NomeTipoDocumento, "C", "Cheque"},
        {NomeTipoDocumento, "D", "Duplicata"},
        {NomeTipoDocumento, "T", "Cartão"},
        {NomeTipoDocumento, "B", "Boleto"},
        {NomeTipoDocumento, "P", "Depósito"},
        {NomeTipoDocumento, "E", "Carteira"},
        {NomeTipoDocumento, "V", "Convênio"},
        {NomeTipoDocumento, "L", "Vale"},
        {NomeTipoDocumento, "O", "Outro"},
        {NomeTipoDocumento, "F", "A Faturar"},
        {NomeTipoDocumento, "0", "Fatura"},
        {NomeTipoDocumento, "1", "DARF"},
        {NomeTipoDocumento, "2", "DAE"},
        {NomeTipoDocumento, "3", "DAS"},
        {NomeTipoDocumento, "4", "DAM"},
        {NomeTipoDocumento, "H", "Contra-Cheque"},
        {NomeTipoDocumento, "N", "Carnê"},
        {NomeTipoDocumento, "X", "Pix"},
        {NomeTipoDocumento, "d", "*ERRO*"},
        {NomeTipoDocumento, "5", "*ERRO*"},
        {NomeTipoDocumento, "", "*ERRO*"},
        {NomePrioridade, "1", "Alta"},
        {NomePrioridade, "2", "Média"},
        {NomePrioridade, "3", "Baixa"},
        {NomePrioridade, "4", "*ERRO*"},
        {NomePrioridade, "", "*ERRO*"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Codigo);
        EXPECT_EQ(c.Funcao(QString::fromUtf8(c.Codigo)), QString::fromUtf8(c.Nome));
    }
}

TEST(NomesDeCodigos, ChequeListsPairNamesWithCodesAndReplaceTheContent) {
    TStringList nomes, codigos;
    nomes.Add(QStringLiteral("anterior"));
    codigos.Add(QStringLiteral("anterior"));
    ListarNomesSituacaoCheque(nomes);
    ListarCodigosSituacaoCheque(codigos);
    // Without company settings the company's five names are empty, yet listed.
    EXPECT_EQ(Itens(nomes), QStringList({"OK", "CARTEIRA", "ADVOGADO", "PROTESTO", "CUSTODIADO", "DEV 1 VEZ",
                                         "DEV 2 VEZES", "COMPENSACAO", "", "", "", "", ""}));
    EXPECT_EQ(Itens(codigos), QStringList({"O", "E", "V", "P", "C", "1", "2", "D", "3", "4", "5", "6", "7"}));
}

TEST(TextoParaValor, KeepsDigitsAndDecimalCommaThenRounds) {
    struct {
        const char* Texto;
        int Casas;
        double Esperado;
    } const casos[] = {
        {"R$ 1.234,567", 2, 1234.57},
        {"", 2, 0},
        {" \t\r\n", 2, 0},
        {"-5,00", 2, 5},
        {"1.000", 0, 1000},
        {"0,125", 2, 0.13},  // half up
        {"0,125", 0, 0},
        {"  7  ", 2, 7},
        {"12,5%", 1, 12.5},
        {"3.5", 2, 35},  // a point is a thousands separator here
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Texto);
        EXPECT_DOUBLE_EQ(TextoParaValor(QString::fromUtf8(c.Texto), c.Casas), c.Esperado);
    }
}

TEST(TextoParaValor, TextWithoutANumberRaisesTheConversionError) {
    struct {
        const char* Texto;
        const char* Mensagem;
    } const casos[] = {
        {"R$", "'' is not a valid floating point value"},
        {"abc", "'' is not a valid floating point value"},
        {"1,2,3", "'1,2,3' is not a valid floating point value"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Texto);
        EXPECT_TRUE(QdTeste::Lanca<EConvertError>([&] { TextoParaValor(QString::fromUtf8(c.Texto), 2); },
                                                  QString::fromUtf8(c.Mensagem)));
    }
}

TEST(TemConteudo, BlanksAndControlCharactersAloneAreNoContent) {
    struct {
        QString Texto;
        bool Esperado;
    } const casos[] = {
        {QString(), false},
        {QStringLiteral("   "), false},
        {QStringLiteral("\t\r\n\x01"), false},
        {QStringLiteral(" a "), true},
        {QStringLiteral("0"), true},
        {QStringLiteral("\ta b\n"), true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Texto.toStdString());
        EXPECT_EQ(TemConteudo(c.Texto), c.Esperado);
    }
}

TEST(TContaItemGen, AssignCopiesEveryFieldNullsIncluded) {
    TContaItemGen origem;
    origem.TipoDoc = QStringLiteral("D");
    origem.CodCategoria = 12;
    origem.DataEmissao = EncodeDate(2026, 12, 13);
    origem.DataVencimento = EncodeDate(2027, 1, 12);
    origem.Valor = Currency(150.25);
    origem.CodAgente = 2;

    TContaItemGen copia;
    copia.TipoDoc = QStringLiteral("C");
    copia.CodBanco = 341;
    copia.Valor = 1;
    copia.Assign(origem);

    EXPECT_EQ(copia.TipoDoc, QStringLiteral("D"));
    EXPECT_EQ(copia.CodCategoria, QVariant(12));
    EXPECT_TRUE(VarIsNull(copia.CodBanco));
    EXPECT_EQ(copia.DataEmissao, EncodeDate(2026, 12, 13));
    EXPECT_EQ(copia.DataVencimento, EncodeDate(2027, 1, 12));
    EXPECT_EQ(copia.Valor, Currency(150.25));
    EXPECT_EQ(copia.CodAgente, QVariant(2));
}

// The cents cut off each share go to the last one, so the shares add up to
// the total whatever it is.
TEST(TContaItemGen, RepartirParcelasGivesTheCutCentsToTheLast) {
    const struct {
        double Total;
        int Parcelas;
        std::vector<double> Valores;
    } casos[] = {
        {0.01, 3, {0, 0, 0.01}},
        {100, 3, {33.33, 33.33, 33.34}},
        {250.5, 1, {250.5}},
        {2.30, 2, {1.15, 1.15}},  // 1,15 × 100 is 114,999… in binary: still 1,15
        {10, 4, {2.5, 2.5, 2.5, 2.5}},
        {1000.0099, 2, {500, 500.0099}},
        {5, 0, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.Total << " / " << c.Parcelas);
        QList<Currency> esperado;
        for (double v : c.Valores) esperado << Currency(v);
        EXPECT_EQ(RepartirParcelas(Currency(c.Total), c.Parcelas), esperado);
    }
}

// The company settings row of a fixture database with its own status names.
class SituacaoChequeEmpresaTest : public TBancoConfiguracoes {
protected:
    SituacaoChequeEmpresaTest() {
        Executar(
            QString::fromUtf8("update tabparam set asituacao1 = 'Reapresentado', asituacao2 = 'Sustado', "
                              "asituacao3 = 'Em Cobrança', asituacao4 = null, asituacao5 = 'Perdido'"));
        FConfig = std::make_unique<TConfig>();
        FConfig->RecarregarParametros();
        Config = FConfig.get();
    }
    ~SituacaoChequeEmpresaTest() override {
        Config = nullptr;
        FConfig.reset();
    }

    std::unique_ptr<TConfig> FConfig;
};

TEST_F(SituacaoChequeEmpresaTest, CodesThreeToSevenAreTheCompanysNames) {
    struct {
        const char* Codigo;
        const char* Nome;
    } const casos[] = {
        {"3", "Reapresentado"},
        {"4", "Sustado"},
        {"5", "Em Cobrança"},
        {"6", ""},
        {"7", "Perdido"},
        {"8", ""},
        {"34", ""},  // one character only: not status 1
        {"O", "Ok"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Codigo);
        EXPECT_EQ(NomeSituacaoCheque(QString::fromUtf8(c.Codigo)), QString::fromUtf8(c.Nome));
    }
    TStringList nomes;
    ListarNomesSituacaoCheque(nomes);
    EXPECT_EQ(Itens(nomes).mid(7), QStringList({"COMPENSACAO", "Reapresentado", "Sustado",
                                                QString::fromUtf8("Em Cobrança"), "", "Perdido"}));
}

// ---- Audit entries ----------------------------------------------------------

// A fixture database with the process-wide connection, user 5 logged on and a
// station file saying this is station 4.
class GravarLogSistemaTest : public TBancoConfiguracoes {
protected:
    GravarLogSistemaTest() : TBancoConfiguracoes(QStringLiteral("01")) {
        NovoUsuario(5, QStringLiteral("ANA"));
        Logar(5);
        ArquivoConfig = FPasta.Arquivo(QStringLiteral("qd_config.ini"));
        QdTeste::GravarArquivo(ArquivoConfig, "[Estacao]\r\nID=4\r\n");
    }
    ~GravarLogSistemaTest() override {
        LiberarLocalConfig();
        ArquivoConfig.clear();
    }

    // Committed rows, as another attachment sees them.
    QList<fb::Row> Linhas() {
        return Consultar(QStringLiteral(
            "select data, hora, observacoes, acodusuario, tipo, sestacao, arq_xml from log_sys order by id"));
    }
    QStringList Observacoes() {
        QStringList lista;
        for (const fb::Row& r : Linhas()) lista << r[2].toString();
        return lista;
    }

    QdTeste::TPastaTemporaria FPasta;
};

TEST_F(GravarLogSistemaTest, RowCarriesClockUserStationKindAndCutText) {
    ASSERT_EQ(UsuarioLogado->GetCodigo(), QVariant(5));
    const QString longa = QString(150, u'É') + QString(150, u'x');
    struct {
        Byte Tipo;
        QString Observacao;
        QString ArqXml;
        const char* TipoGravado;
        QString Gravada;
    } const casos[] = {
        {2, QStringLiteral("Backup efetuado"), QString(), "02", QStringLiteral("Backup efetuado")},
        {12, longa, QStringLiteral("<nfeProc versao=\"4.00\"/>"), "12", longa.left(200)},
        {3, QString(), QString(), "03", QString()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.TipoGravado);
        Executar(QStringLiteral("delete from log_sys"));
        GravarLogSistema(c.Observacao, c.Tipo, true, c.ArqXml);
        const auto linhas = Linhas();
        ASSERT_EQ(linhas.size(), 1);
        const fb::Row& r = linhas[0];
        EXPECT_EQ(r[0].value<TDateTime>(), EncodeDate(2026, 12, 13));
        EXPECT_EQ(r[1].value<TDateTime>(), EncodeTime(10, 30, 0, 0));
        EXPECT_EQ(r[2].toString(), c.Gravada);
        EXPECT_EQ(r[3].toInt(), 5);
        EXPECT_EQ(r[4].toString(), QLatin1String(c.TipoGravado));
        EXPECT_EQ(r[5].toInt(), 4);
        EXPECT_FALSE(r[6].isNull());  // empty text, not Null, when there is no document
        EXPECT_EQ(r[6].toString(), c.ArqXml);
    }
}

// The default transaction only reads: without its own transaction the entry
// is committed at once all the same, whatever the default transaction does.
TEST_F(GravarLogSistemaTest, EitherWayTheEntryIsCommittedAtOnce) {
    GravarLogSistema(QStringLiteral("no padrão"), 2, false);
    GravarLogSistema(QStringLiteral("próprio"), 3, true);
    FConexao->IBTransaction1.RollbackRetaining();
    EXPECT_EQ(Observacoes(), QStringList({QString::fromUtf8("no padrão"), QString::fromUtf8("próprio")}));
}

TEST_F(GravarLogSistemaTest, InTheCallersTransactionItsCommitOrRollbackDecides) {
    TIBTransaction transacao;
    transacao.SetDefaultDatabase(&FConexao->Database1);

    transacao.StartTransaction();
    GravarLogSistemaNaTransacao(QStringLiteral("desfeito"), 4, transacao);
    EXPECT_TRUE(transacao.InTransaction());  // neither committed nor ended here
    EXPECT_TRUE(Observacoes().isEmpty());
    transacao.Rollback();
    EXPECT_TRUE(Observacoes().isEmpty());

    transacao.StartTransaction();
    GravarLogSistemaNaTransacao(QStringLiteral("mantido"), 4, transacao, QStringLiteral("<x/>"));
    transacao.Commit();
    const auto linhas = Linhas();
    ASSERT_EQ(linhas.size(), 1);
    EXPECT_EQ(linhas[0][2].toString(), QStringLiteral("mantido"));
    EXPECT_EQ(linhas[0][4].toString(), QStringLiteral("04"));
    EXPECT_EQ(linhas[0][6].toString(), QStringLiteral("<x/>"));
}

TEST_F(GravarLogSistemaTest, InactiveCallerTransactionIsRefusedAndLeftInactive) {
    TIBTransaction transacao;
    transacao.SetDefaultDatabase(&FConexao->Database1);
    EXPECT_TRUE(QdTeste::Lanca<EIBClientError>([&] { GravarLogSistemaNaTransacao(QStringLiteral("x"), 2, transacao); },
                                               QStringLiteral("Transaction is not active")));
    EXPECT_FALSE(transacao.InTransaction());
}

TEST_F(GravarLogSistemaTest, FailedWriteInItsOwnTransactionRaisesAndLeavesNothing) {
    // 100 and above take three digits, which the two-character column refuses.
    EXPECT_THROW(GravarLogSistema(QStringLiteral("tipo grande"), 100, true), EIBInterBaseError);
    UsuarioLogado = nullptr;
    EXPECT_THROW(GravarLogSistema(QStringLiteral("sem usuário"), 2, true), EInvalidOperation);
    EXPECT_TRUE(Observacoes().isEmpty());

    // Nothing of the failed entries waits in a transaction left open.
    UsuarioLogado = FUsuario.get();
    GravarLogSistema(QStringLiteral("depois"), 2, true);
    EXPECT_EQ(Observacoes(), QStringList({"depois"}));
}

TEST_F(GravarLogSistemaTest, FailedWriteWithoutItsOwnTransactionRaisesAndKeepsEarlierEntries) {
    GravarLogSistema(QStringLiteral("antes"), 2, false);
    EXPECT_THROW(GravarLogSistema(QStringLiteral("tipo grande"), 200, false), EIBInterBaseError);
    EXPECT_EQ(Observacoes(), QStringList({"antes"}));
}

}  // namespace tst_uQD_ProcGlobais_impl
