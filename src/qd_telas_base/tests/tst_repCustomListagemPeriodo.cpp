#include "BancoRelatorios.h"

#include <repCustomListagemPeriodo.h>

#include <QdTesting.h>
#include <SysUtils.h>

namespace tst_repCustomListagemPeriodo_impl {

class TListaPeriodo : public TqrCustomListagemPeriodo {
public:
    TListaPeriodo() {
        SetTitulo(QStringLiteral("CORES NO PERÍODO"));
        SetVersaoSistema(QString::fromLatin1(VersaoRelatorios));
        qryDados.SQL().SetText(QStringLiteral("select acodigo, adescricao from cores order by acodigo"));
        qrbDetail->AddDBText(qryDados, QStringLiteral("ADESCRICAO"), 0, 1, 200)->Font = FonteRelatorio(11);
    }
};

class TqrCustomListagemPeriodoTest : public TBancoRelatorios {};

}  // namespace tst_repCustomListagemPeriodo_impl

using namespace tst_repCustomListagemPeriodo_impl;

TEST_F(TqrCustomListagemPeriodoTest, PeriodListingMatchesGolden) {
    TListaPeriodo rel;
    rel.DataInicial = QVariant::fromValue(EncodeDate(2026, 12, 1));
    rel.DataFinal = QVariant::fromValue(EncodeDate(2026, 12, 31) + 0.9999);
    const TQRPreparedReport r = rel.Prepare();
    EXPECT_EQ(TextosDaBanda(r, QStringLiteral("QRBand1Child")),
              QStringList{QStringLiteral("Período de 01/12/2026 a 31/12/2026")});
    EXPECT_TRUE(QdTeste::ConfereGolden(QStringLiteral("listagem_periodo.txt"), r.DumpText().toUtf8()));
}
