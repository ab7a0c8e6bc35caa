#include "../../qd_telas_base/tests/BancoRelatorios.h"

#include <QdTesting.h>
#include <frPeriodo.h>
#include <fmDlgParamRelPeriodo.h>
#include <repListagemFeriados.h>
#include <ztButton.h>

#include <QDate>

#include <gtest/gtest.h>

namespace tst_repListagemFeriados_impl {

class TqrListagemFeriadosTest : public TBancoRelatorios {
protected:
    TqrListagemFeriadosTest() {
        // Out of date order, and one of another company, which is listed too.
        const struct {
            int Id;
            const char* Empresa;
            QDate Data;
            const char* Nome;
        } feriados[] = {{1, "1", {2026, 12, 25}, "NATAL"},
                        {2, "1", {2026, 11, 15}, "PROCLAMAÇÃO DA REPÚBLICA"},
                        {3, "1", {2026, 11, 2}, "FINADOS"},
                        {4, "2", {2026, 11, 20}, "DIA DA CONSCIÊNCIA NEGRA"},
                        {5, "1", {2027, 1, 1}, "CONFRATERNIZAÇÃO UNIVERSAL"}};
        for (const auto& f : feriados)
            Executar(QStringLiteral("insert into feriados (id, acodempresa, adescricao, data, peso_dia) "
                                    "values (:i, :e, :n, :d, 0)"),
                     {{QStringLiteral("i"), f.Id},
                      {QStringLiteral("e"), QString::fromLatin1(f.Empresa)},
                      {QStringLiteral("n"), QString::fromUtf8(f.Nome)},
                      {QStringLiteral("d"), f.Data}});
    }
    ~TqrListagemFeriadosTest() override { QRSetPreviewInterface(nullptr); }
};

}  // namespace tst_repListagemFeriados_impl

using namespace tst_repListagemFeriados_impl;

// The period chosen in the report dialog reaches the listing whole: both of
// its days in full, the holidays in date order, the dates as written here,
// and the period under the header.
TEST_F(TqrListagemFeriadosTest, PeriodDialogListsTheHolidaysOfItsDaysInOrder) {
    TFormPtr<TfrmDlgParamRelPeriodo> dialogo(TForm::Create<TfrmDlgParamRelPeriodo>());
    auto* periodo = dialogo->findChild<TfmePeriodo*>(QStringLiteral("fmePeriodo1"));
    ASSERT_NE(periodo, nullptr);
    periodo->SetDataInicial(QVariant::fromValue(EncodeDate(2026, 11, 15)));
    periodo->SetDataFinal(QVariant::fromValue(EncodeDate(2026, 12, 25)));
    dialogo->DefinirExecutor(&TqrListagemFeriados::Executar);
    int previas = 0;
    TQRPreparedReport r;
    QRSetPreviewInterface([&](TQuickRep& Relatorio, bool Modal) {
        ++previas;
        EXPECT_TRUE(Modal);
        auto& rel = dynamic_cast<TqrListagemFeriados&>(Relatorio);
        rel.SetVersaoSistema(QString::fromLatin1(VersaoRelatorios));
        EXPECT_EQ(rel.Titulo(), QStringLiteral("LISTAGEM DE FERIADOS NO PERÍODO"));
        r = Relatorio.Prepare();
        Relatorio.AfterPreview();
    });
    dialogo->findChild<TztButton*>(QStringLiteral("btnOk"))->Click();
    ASSERT_EQ(previas, 1);
    EXPECT_EQ(TextosDaBanda(r, QStringLiteral("QRBand1Child")),
              QStringList{QStringLiteral("Período de 15/11/2026 a 25/12/2026")});
    EXPECT_EQ(TextosDaBanda(r, QStringLiteral("qrbDetail")),
              (QStringList{QStringLiteral("15/11/2026"), QStringLiteral("PROCLAMAÇÃO DA REPÚBLICA"),
                           QStringLiteral("20/11/2026"), QStringLiteral("DIA DA CONSCIÊNCIA NEGRA"),
                           QStringLiteral("25/12/2026"), QStringLiteral("NATAL")}));
    if (const QString fotos = qEnvironmentVariable("QD_FOTOS"); !fotos.isEmpty())
        r.ExportToPng(fotos + QStringLiteral("/listagem_feriados.png"), 0, 96);
    EXPECT_TRUE(QdTeste::ConfereGolden(QStringLiteral("listagem_feriados.txt"), r.DumpText().toUtf8()));
}
