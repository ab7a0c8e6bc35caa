// The documents and coupons issued in a period over hand-made notes, read
// back from their PDF: which documents list, the sums per group and overall,
// a cancelled document's dashes and cancelled value, the filter line.
#include "BancoConNotas.h"

#include <DateUtils.h>
#include <repDocFiscEmitNoPeriodo.h>
#include <fmDlgParamRelDocFiscEmitPeriodo.h>

#include <CustomEdit.h>
#include <QCheckBox>
#include <QComboBox>

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace tst_repDocFiscEmit_impl {

class TDocFiscEmitTest : public TBancoConNotas {
protected:
    TDocFiscEmitTest() {
        Executar(QStringLiteral("update or insert into tipos_nota (id, adescricao, atipo) values (1, 'VENDA', '01') "
                                "matching (id)"));
        const struct {
            int Id;
            const char* Modelo;
            const char* Status;
            const char* Data;
            double Valor, Base, Icms;
        } notas[] = {
            {61, "55", "E", "2026-11-03 09:00:00", 100, 100, 18},
            {62, "55", "C", "2026-11-03 10:00:00", 50, 50, 9},
            {63, "65", "E", "2026-11-03 11:00:00", 30, 30, 5.4},
            {64, "55", "D", "2026-11-04 09:00:00", 70, 70, 12.6},
            {65, "55", "E", "2026-11-04 10:00:00", 11, 11, 1},  // kind R
            {66, "55", "E", "2026-11-04 11:00:00", 22, 22, 2},  // not issued by us
            {67, "55", "E", "2026-11-04 12:00:00", 33, 33, 3},  // the branch's
            {71, "37", "E", "2026-11-03 09:00:00", 10, 10, 1.8},
            {72, "37", "C", "2026-11-03 09:30:00", 5, 5, 0.9},
            {73, "37", "E", "2026-11-03 10:00:00", 20, 20, 3.6},
        };
        for (const auto& n : notas)
            Nota(n.Id, "S", n.Modelo, n.Status, n.Id, n.Data, n.Valor,
                 {{QStringLiteral("especie"), QStringLiteral("N")},
                  {QStringLiteral("tipo_nota_id"), 1},
                  {QStringLiteral("base_icms_normal"), n.Base},
                  {QStringLiteral("vr_icms_normal"), n.Icms},
                  {QStringLiteral("anomecliente"), QStringLiteral("CLIENTE %1").arg(n.Id)}});
        Executar(QStringLiteral("update notas set especie = 'R' where id = 65"));
        Executar(QStringLiteral("update notas set emitida = 'F' where id = 66"));
        Executar(QStringLiteral("update notas set acodempresa = '2' where id = 67"));
        Executar(QStringLiteral("update notas set num_ecf = iif(id = 73, 2, 1), numero_serie_ecf = iif(id = 73, "
                                "'BE02', 'BE01') where id in (71, 72, 73)"));
    }
    QString Texto(TQuickRep& R) {
        const QString pdf = FPasta.Arquivo(QStringLiteral("emitidos.pdf"));
        R.ExportToPdf(pdf);
        if (const QString fotos = qEnvironmentVariable("QD_FOTOS"); !fotos.isEmpty() && R.Prepare().PageCount() > 0)
            R.Prepare().ExportToPng(QDir(fotos).filePath(QStringLiteral("emitidos_%1.png").arg(++FFotos)), 0, 96);
        return QdTeste::TextoDoPdf(pdf).replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
    }
    static QVariant Dia(int D) { return QVariant::fromValue(EncodeDate(2026, 11, Word(D))); }
    int FFotos = 0;
};

}  // namespace tst_repDocFiscEmit_impl

using namespace tst_repDocFiscEmit_impl;

TEST_F(TDocFiscEmitTest, DocumentsIssuedSumByModelDayAndOverall) {
    const struct {
        const char* Nome;
        TFiltroDocFiscEmit Filtro;
        std::vector<const char*> Lista, NaoLista;
    } casos[] = {
        {"every document",
         {Dia(1), Dia(30), {}, {}, {}, {}},
         {"DOCUMENTOS FISCAIS EMITIDOS NO PERÍODO", "03/11/2026", "55 - Nota Fiscal Eletrônica",
          // The cancelled one: no accounting value, its cancelled value, dashes for its bases.
          "62 1 Venda CLIENTE 62 C 0,00 50,00 - - - - -",
          "TOTAL DO MODELO 100,00 50,00 100,00 18,00 0,00 0,00 0,00",
          "37 - Cupom Fiscal", "TOTAL DO DIA 160,00 55,00 160,00 28,80 0,00 0,00 0,00",
          // The denied one lists with zeros, no dashes.
          "64 1 Venda CLIENTE 64 D 0,00 0,00 0,00 0,00 0,00 0,00 0,00",
          "TOTAL GERAL 160,00 55,00 160,00 28,80 0,00 0,00 0,00"},
         {"CLIENTE 65", "CLIENTE 66", "CLIENTE 67", "; Modelo"}},
        {"cancelled only",
         {Dia(1), Dia(30), {}, QStringLiteral("55"), {}, QStringLiteral("C")},
         {"; Modelo: NF Eletrônica; Status: Cancelado", "TOTAL GERAL 0,00 50,00 0,00 0,00 0,00 0,00 0,00"},
         {"CLIENTE 61"}},
        // Nothing of that type: an empty listing prints nothing.
        {"type Estorno", {Dia(1), Dia(30), QStringLiteral("10"), {}, {}, {}}, {}, {"CLIENTE 61", "TOTAL"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        TqrDocFiscEmitNoPeriodo r;
        r.Filtro = c.Filtro;
        const QString t = Texto(r);
        for (const char* s : c.Lista) EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << '\n' << t.toStdString();
        for (const char* s : c.NaoLista) EXPECT_FALSE(t.contains(QLatin1String(s))) << s << '\n' << t.toStdString();
    }
}

// A note the older screens or an import entered without its kind is a
// fiscal document all the same: listed and summed, as a packing slip is not.
TEST_F(TDocFiscEmitTest, ANoteEnteredWithoutItsKindIsListed) {
    Executar(QStringLiteral("update notas set especie = null where id = 61"));
    TqrDocFiscEmitNoPeriodo r;
    r.Filtro = {Dia(1), Dia(30), {}, {}, {}, {}};
    const QString t = Texto(r);
    for (const char* s : {"61 1 Venda CLIENTE 61 E 100,00 0,00 100,00 18,00",
                          "TOTAL GERAL 160,00 55,00 160,00 28,80 0,00 0,00 0,00"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << '\n' << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("CLIENTE 65"))) << t.toStdString();
}

// The period as the user typed it, days only, though the selection runs to
// the last second of its last day (an end the dialog gives late in the day
// prints its day alone too).
TEST(LinhaFiltrosDocFiscEmit, NamesEachFilterSet) {
    TFiltroDocFiscEmit f{QVariant::fromValue(EncodeDate(2026, 11, 1)),
                         QVariant::fromValue(EncodeDateTime(2026, 11, 30, 18, 0, 0, 0)),
                         QStringLiteral("10"), {}, {}, {}};
    EXPECT_EQ(LinhaFiltrosDocFiscEmit(f),
              QString::fromUtf8("Período de 01/11/2026 a 30/11/2026; Tipo de Nota: Estorno"));
    f.TipoNota.clear();
    EXPECT_EQ(LinhaFiltrosDocFiscEmit(f), QString::fromUtf8("Período de 01/11/2026 a 30/11/2026"));
}

TEST_F(TDocFiscEmitTest, CouponsIssuedSumByDayEcfAndOverall) {
    TqrCFEmitNoPeriodo r;
    r.DataIni = Dia(1);
    r.DataFin = Dia(30);
    // Run twice, as a print after the preview does: the second sums the same.
    Texto(r);
    const QString t = Texto(r);
    for (const char* s : {"CUPONS FISCAIS EMITIDOS NO PERÍODO", "ECF 1 - BE01", "72 1 CLIENTE 72 Canc. 0,00 5,00 - - - -",
                          "71 1 CLIENTE 71 Emit. 10,00 0,00 10,00 1,80 0,00 0,00", "TOTAL DA ECF 10,00 5,00 10,00 1,80",
                          "ECF 2 - BE02", "TOTAL GERAL 30,00 5,00 30,00 5,40 0,00 0,00"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << '\n' << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("CLIENTE 61")));
}

// Each filter counts only while its box is checked; codes, not captions.
TEST_F(TDocFiscEmitTest, DialogHandsTheCheckedFiltersAsCodes) {
    auto* f = Abrir<TfrmDlgParamRelDocFiscEmitPeriodo>();
    QVariant p;
    f->ObterParametros(p);
    EXPECT_EQ(p.toList(), (QVariantList{QVariant(), QVariant(), QVariant(), QVariant()}));
    EXPECT_FALSE(f->cboModelo->isEnabled());
    for (QCheckBox* c : {f->chkTipoNota, f->chkModelo, f->chkCFOP, f->chkStatus}) c->setChecked(true);
    EXPECT_TRUE(f->cboModelo->isEnabled());
    f->cboTipoNota->setCurrentIndex(9);
    f->cboStatus->setCurrentIndex(2);
    f->edtCFOP->SetText(QStringLiteral("5102"));
    f->ObterParametros(p);
    const QVariantList l = p.toList();
    ASSERT_EQ(l.size(), 4);
    EXPECT_EQ(l[0].toString(), QStringLiteral("10"));
    EXPECT_EQ(l[1].toString(), QStringLiteral("55"));
    EXPECT_EQ(l[2].toString(), QStringLiteral("5102"));
    EXPECT_EQ(l[3].toString(), QStringLiteral("C"));
}
