#include "BancoDocumentos.h"

#include <uAssinaturaNotas.h>

#include <DBClient.h>
#include <DateUtils.h>
#include <IBQuery.h>
#include <SysUtils.h>

#include <gtest/gtest.h>

namespace tst_uAssinaturaNotas_impl {

// A header row as a consumer-receipt view or the notas table shows it.
void CriarNota(TClientDataSet& Cds, bool ComCF, bool ComACGF = true) {
    struct {
        const char* Nome;
        TFieldType Tipo;
        int Tamanho;
    } const campos[] = {
        {"documento", ftInteger, 0},    {"serie", ftString, 3},
        {"modelo", ftString, 2},        {"numero_serie_ecf", ftString, 21},
        {"num_ecf", ftInteger, 0},      {"dvenda", ftDateTime, 0},
        {"astatus", ftString, 1},       {"acodcliente", ftInteger, 0},
        {"anomecliente", ftString, 60}, {"aendereco", ftString, 60},
        {"abairro", ftString, 40},      {"acidade", ftString, 40},
        {"acep", ftString, 8},          {"acgc", ftString, 18},
        {"acgf", ftString, 20},         {"valor_contabil", ftBCD, 2},
        {"modelo_cf", ftString, 2},     {"astatus_cf", ftString, 1},
    };
    for (const auto& c : campos) {
        const QString nome = QLatin1String(c.Nome);
        if (!ComCF && nome.endsWith(QStringLiteral("_cf"))) continue;
        if (!ComACGF && nome == u"acgf") continue;
        Cds.FieldDefs().Add(nome, c.Tipo, c.Tamanho);
    }
    Cds.CreateDataSet();
    Cds.Append();
    const auto texto = [&Cds](const char* Campo, const char* Valor) {
        if (TField* f = Cds.FindField(QLatin1String(Campo))) f->SetAsString(QLatin1String(Valor));
    };
    Cds.FieldByName(QStringLiteral("documento")).SetAsInteger(123);
    texto("serie", "1");
    texto("modelo", "55");
    Cds.FieldByName(QStringLiteral("dvenda")).SetAsDateTime(EncodeDateTime(2026, 12, 1, 10, 30, 0, 0));
    texto("astatus", "E");
    Cds.FieldByName(QStringLiteral("acodcliente")).SetAsInteger(42);
    texto("anomecliente", "JOSE DA SILVA");
    texto("aendereco", "RUA A");
    texto("abairro", "CENTRO");
    texto("acidade", "FORTALEZA");
    texto("acep", "60000000");
    texto("acgc", "12345678000195");
    Cds.FieldByName(QStringLiteral("valor_contabil")).SetAsFloat(150.5);
    texto("modelo_cf", "65");
    texto("astatus_cf", "C");
}

}  // namespace tst_uAssinaturaNotas_impl

using namespace tst_uAssinaturaNotas_impl;

class TAssinaturaNotasTest : public TBancoDocumentos {};

TEST_F(TAssinaturaNotasTest, DigestsTheHeaderColumnsInOrderPreferringTheReceiptFields) {
    const struct {
        bool ComCF;
        const char* Texto;
    } casos[] = {
        // documento, serie, modelo, numero_serie_ecf, num_ecf (Null: 0), dvenda, astatus, acodcliente,
        // anomecliente, aendereco, abairro, acidade, acep, acgc, acgf (Null: empty), valor_contabil × 10 000
        {false,
         "QdSg5"
         "000000000000000123"
         "1"
         "55"
         ""
         "000000000000000000"
         "20261201103000"
         "E"
         "000000000000000042"
         "JOSE DA SILVA"
         "RUA A"
         "CENTRO"
         "FORTALEZA"
         "60000000"
         "12345678000195"
         ""
         "000000000001505000"},
        {true,
         "QdSg5"
         "000000000000000123"
         "1"
         "65"
         ""
         "000000000000000000"
         "20261201103000"
         "C"
         "000000000000000042"
         "JOSE DA SILVA"
         "RUA A"
         "CENTRO"
         "FORTALEZA"
         "60000000"
         "12345678000195"
         ""
         "000000000001505000"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ComCF ? "with modelo_cf and astatus_cf" : "notas columns");
        TClientDataSet cds;
        CriarNota(cds, c.ComCF);
        EXPECT_EQ(AssinaturaNota(cds), Md5(c.Texto));
    }
}

TEST_F(TAssinaturaNotasTest, ADatasetLackingAListedColumnGivesNoDigest) {
    TClientDataSet cds;
    CriarNota(cds, true, false);
    EXPECT_ANY_THROW(AssinaturaNota(cds));
}

TEST_F(TAssinaturaNotasTest, ReadsTheDigestColumnsOfAStoredHeader) {
    Executar(
        QStringLiteral("insert into notas (id, documento, serie, modelo, astatus, dvenda, acodcliente, "
                       "anomecliente, valor_contabil, nfe_xml) values (1, 77, '2', '65', 'T', "
                       "'2026-01-31 23:59:58', 5, 'ANA', 10.01, '<xml/>')"));
    TIBQuery q;
    q.SetDatabase(Sessao->Contexto().Database);
    q.SetTransaction(Sessao->Contexto().Transaction);
    q.SQL().SetText(QStringLiteral("select * from notas where id = 1"));
    q.Open();
    EXPECT_EQ(AssinaturaNota(q), Md5("QdSg5"
                                     "000000000000000077"
                                     "2"
                                     "65"
                                     ""
                                     "000000000000000000"
                                     "20260131235958"
                                     "T"
                                     "000000000000000005"
                                     "ANA"
                                     ""
                                     ""
                                     ""
                                     ""
                                     ""
                                     ""
                                     "000000000000100100"));
}
