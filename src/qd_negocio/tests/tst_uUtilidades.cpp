#include <uUtilidades.h>

#include "BancoNegocio.h"

#include <dmConfigEmpresa.h>

#include <DBClient.h>
#include <DateUtils.h>
#include <QdTesting.h>
#include <SysUtils.h>
#include <Variants.h>

#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace tst_uUtilidades_impl {

// One field of each kind the digest knows, plus a Boolean it does not.
class TCamposAssinatura {
public:
    TCamposAssinatura() {
        Cds.FieldDefs().Add(QStringLiteral("INTEIRO"), ftInteger);
        Cds.FieldDefs().Add(QStringLiteral("PEQUENO"), ftSmallint);
        Cds.FieldDefs().Add(QStringLiteral("GRANDE"), ftLargeint);
        Cds.FieldDefs().Add(QStringLiteral("REAL"), ftFloat);
        Cds.FieldDefs().Add(QStringLiteral("FIXO"), ftBCD, 4);
        Cds.FieldDefs().Add(QStringLiteral("DATAHORA"), ftDateTime);
        Cds.FieldDefs().Add(QStringLiteral("DATA"), ftDate);
        Cds.FieldDefs().Add(QStringLiteral("TEXTO"), ftString, 40);
        Cds.FieldDefs().Add(QStringLiteral("MEMO"), ftMemo);
        Cds.FieldDefs().Add(QStringLiteral("LOGICO"), ftBoolean);
        Cds.CreateDataSet();
        Cds.Append();
    }
    QString Formatar(const char* Campo, const QVariant& Valor) {
        TField& f = Cds.FieldByName(QLatin1String(Campo));
        f.SetValue(Valor);
        QString texto = QStringLiteral("antes");
        TUtilidades::FormatarCampoAssinatura(f, texto);
        return texto;
    }
    TClientDataSet Cds;
};

}  // namespace tst_uUtilidades_impl

using namespace tst_uUtilidades_impl;

TEST(TUtilidades, FormatarCampoAssinaturaWritesEachKindOfField) {
    const QVariant Nulo;
    struct {
        const char* Campo;
        QVariant Valor;
        const char* Esperado;
    } const casos[] = {
        {"INTEIRO", 12, "000000000000000012"},
        {"INTEIRO", Nulo, "000000000000000000"},
        {"INTEIRO", -5, "-000000000000000005"},
        {"PEQUENO", 7, "000000000000000007"},
        {"GRANDE", qint64(3), "000000000000030000"},  // large integers count as numbers
        {"REAL", 1.23456, "000000000000012346"},
        {"REAL", -2.5, "-000000000000025000"},
        {"REAL", 0.00005, "000000000000000000"},  // 0.5 after scaling: half to even
        {"REAL", Nulo, "000000000000000000"},
        {"FIXO", QVariant::fromValue(Currency(12.5)), "000000000000125000"},
        {"DATAHORA", Nulo, "18991230000000"},
        {"DATAHORA", QVariant::fromValue(EncodeDateTime(2021, 3, 5, 14, 7, 9, 0)), "20210305140709"},
        {"DATA", QVariant::fromValue(EncodeDate(2021, 3, 5)), "20210305000000"},
        {"TEXTO", QString::fromUtf8("D'ÁVILA AÇÚCAR"), "D'ÁVILA AÇÚCAR"},
        {"TEXTO", Nulo, ""},
        {"MEMO", QStringLiteral("linha 1\nlinha 2"), "linha 1\nlinha 2"},
        {"LOGICO", true, "antes"},  // a kind the digest does not know leaves the text as it was
    };
    TCamposAssinatura campos;
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.Campo) + " " + VarToStr(c.Valor).toStdString());
        EXPECT_EQ(campos.Formatar(c.Campo, c.Valor), QString::fromUtf8(c.Esperado));
    }
}

TEST(TUtilidades, AssinaturaRegistroIsTheMD5OfThePrefixAndTheColumnsInOrder) {
    TCamposAssinatura campos;
    campos.Cds.FieldByName(QStringLiteral("TEXTO")).SetAsString(QString::fromUtf8("D'ÁVILA AÇÚCAR LTDA"));
    campos.Cds.FieldByName(QStringLiteral("INTEIRO")).SetAsInteger(42);
    // Python: hashlib.md5(b"QdSg5D'?VILA A??CAR LTDA000000000000000042").hexdigest().upper();
    // characters outside ASCII enter the digest as "?".
    EXPECT_EQ(AssinaturaRegistro(campos.Cds, {QStringLiteral("TEXTO"), QStringLiteral("INTEIRO")}),
              QStringLiteral("9008CFB834D2C1F6FB16855B243333D7"));
}

TEST(ConverterUnidadeTempo, ConvertsValuesPerUnitAndDurations) {
    struct {
        const char* Origem;
        const char* Destino;
        double Entrada;
        double Valor;
        double Qtde;
    } const casos[] = {
        {"HOR", "MIN", 120, 2, 7200},
        {"HOR", "MIN", 1.5, 0.025, 90},
        {"HOR", "SEG", 3600, 1, 12960000},
        {"MIN", "HOR", 2, 120, 2.0 / 60},
        {"MIN", "SEG", 60, 1, 3600},
        {"SEG", "MIN", 1, 60, 1.0 / 60},
        {"SEG", "HOR", 1, 3600, 1.0 / 3600},
        {"MIN", "min", 7, 7, 7},  // same unit: Destino upper-cased for this test
        {"HOR", "un", 7, 7, 7},   // not a time: unchanged
        {"HOR", "min", 7, 0, 0},  // the table compares Destino as given
        {"UN", "HOR", 7, 0, 0},
        {"XXX", "MIN", 7, 0, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.Origem) + "->" + c.Destino);
        const QString origem = QLatin1String(c.Origem), destino = QLatin1String(c.Destino);
        EXPECT_DOUBLE_EQ(ConverterValorUnidadeTempo(origem, destino, c.Entrada), c.Valor);
        EXPECT_DOUBLE_EQ(ConverterQtdeUnidadeTempo(origem, destino, c.Entrada), c.Qtde);
    }
}

TEST(SimNao, GivesTheConfigurationReportTexts) {
    QString texto;
    SimNao(true, texto);
    EXPECT_EQ(texto, QStringLiteral("Sim"));
    SimNao(false, texto);
    EXPECT_EQ(texto, QString::fromUtf8("Não"));
}

// The key filter reads the company setting of free-text product references.
class TKeyPressHandlerTest : public TBancoNegocio {
protected:
    ~TKeyPressHandlerTest() override {
        Config = nullptr;
        BeepSistema = nullptr;
    }
    void Referencia(bool Ligada) {
        Executar(QStringLiteral("update tabparam set lreferenciaoucodigo = :v"),
                 {{QStringLiteral("v"), Ligada ? QStringLiteral("T") : QStringLiteral("F")}});
        Cfg = std::make_unique<TConfig>();
        Cfg->RecarregarParametros();
        Config = Cfg.get();
    }
    std::unique_ptr<TConfig> Cfg;
};

TEST_F(TKeyPressHandlerTest, FiltrarTeclaIdentificacaoKeepsOnlyTheReferenceCharacters) {
    Referencia(true);
    int beeps = 0;
    BeepSistema = [&beeps] { ++beeps; };
    struct {
        char16_t Tecla;
        char16_t Resultado;
        int Beeps;
    } const casos[] = {
        {u'a', u'A', 0},   {u'z', u'Z', 0}, {u'Q', u'Q', 0}, {u'7', u'7', 0}, {u'@', u'@', 0},
        {u'/', u'/', 0},   {u'-', u'-', 0}, {u'.', u'.', 0}, {u' ', u' ', 0}, {u'\b', u'\b', 0},
        {u'\r', u'\r', 0}, {u'ç', 0, 1},    {u'#', 0, 1},    {u'É', 0, 1},    {u'{', 0, 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(int(c.Tecla));
        beeps = 0;
        QChar tecla(c.Tecla);
        TKeyPressHandler::FiltrarTeclaIdentificacao(tecla);
        EXPECT_EQ(tecla.unicode(), c.Resultado);
        EXPECT_EQ(beeps, c.Beeps);
    }
}

TEST_F(TKeyPressHandlerTest, FiltrarTeclaIdentificacaoLetsEveryKeyPassWhenTheSettingIsOff) {
    Referencia(false);
    int beeps = 0;
    BeepSistema = [&beeps] { ++beeps; };
    for (const char16_t c : {u'a', u'ç', u'#'}) {
        QChar tecla(c);
        TKeyPressHandler::FiltrarTeclaIdentificacao(tecla);
        EXPECT_EQ(tecla.unicode(), c);
    }
    EXPECT_EQ(beeps, 0);
}
