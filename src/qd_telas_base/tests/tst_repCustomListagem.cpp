#include "BancoRelatorios.h"

#include <repCustomListagem.h>

#include <QdTesting.h>

namespace tst_repCustomListagem_impl {

// A listing of the colours with the code alone in the detail.
class TListaCores : public TqrCustomListagem {
public:
    explicit TListaCores(const QString& Sql) {
        SetTitulo(QStringLiteral("CORES"));
        SetVersaoSistema(QString::fromLatin1(VersaoRelatorios));
        qryDados.SQL().SetText(Sql);
        qrbColumnHeader->AddLabel(QStringLiteral("Código"), 0, 2, 60)->Font = FonteRelatorio(11, true);
        qrbDetail->AddDBText(qryDados, QStringLiteral("ACODIGO"), 0, 1, 60)->Font = FonteRelatorio(11);
    }
    using TqrCustomListagem::qrbDetail;
};

class TqrCustomListagemTest : public TBancoRelatorios {
protected:
    TqrCustomListagemTest() { Executar(QStringLiteral("insert into cores values (3, 'AMARELO')")); }
    static constexpr const char* TresCores = "select acodigo from cores order by acodigo";
};

}  // namespace tst_repCustomListagem_impl

using namespace tst_repCustomListagem_impl;

TEST_F(TqrCustomListagemTest, ZebraListingWithItemCountMatchesGolden) {
    TListaCores rel{QString::fromLatin1(TresCores)};
    rel.SetZebrado(true);
    const TQRPreparedReport r = rel.Prepare();
    if (const QString fotos = qEnvironmentVariable("QD_FOTOS"); !fotos.isEmpty())
        r.ExportToPng(fotos + QStringLiteral("/listagem_zebrada.png"), 0, 96);
    EXPECT_TRUE(QdTeste::ConfereGolden(QStringLiteral("listagem_zebrada.txt"), r.DumpText().toUtf8()));
}

// Zebra shades the 1st, 3rd ... rows and whitens the others; without it rows
// keep no fill. The summary counts the rows only when asked.
TEST_F(TqrCustomListagemTest, ZebraAndItemCountFollowTheirFlags) {
    struct TCaso {
        bool Zebra, Contar;
        std::vector<QColor> Cores;
        const char* Resumo;
    };
    const QColor cinza(226, 226, 226), branco(Qt::white);
    const TCaso casos[] = {
        {true, true, {cinza, branco, cinza}, "Qtde de itens listados: 3"},
        {false, true, {QColor(), QColor(), QColor()}, "Qtde de itens listados: 3"},
        {true, false, {cinza, branco, cinza}, ""},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.Resumo);
        TListaCores rel{QString::fromLatin1(TresCores)};
        rel.SetZebrado(c.Zebra);
        rel.SetExibirQtdeItens(c.Contar);
        // Twice: the count starts again on every run.
        rel.Prepare();
        const TQRPreparedReport r = rel.Prepare();
        std::vector<QColor> cores;
        for (const TQRBandInstance& b : r.Pages.at(0).Bands)
            if (b.BandType == rbDetail) cores.push_back(b.Color);
        EXPECT_EQ(cores, c.Cores);
        EXPECT_EQ(TextosDaBanda(r, QStringLiteral("qrbSummary")),
                  (QStringList{QString::fromLatin1(c.Resumo), QStringLiteral("******* FIM *******")}));
    }
}

// Rows a descendant refuses are neither counted nor shaded.
TEST_F(TqrCustomListagemTest, RefusedRowsAreNotCounted) {
    TListaCores rel{QString::fromLatin1(TresCores)};
    rel.SetZebrado(true);
    auto base = rel.qrbDetail->BeforePrint;
    rel.qrbDetail->BeforePrint = [&](TQRBand& Banda, bool& Imprimir) {
        Imprimir = rel.qryDados.FieldByName(QStringLiteral("ACODIGO")).AsInteger() != 2;
        base(Banda, Imprimir);
    };
    const TQRPreparedReport r = rel.Prepare();
    EXPECT_EQ(TextosDaBanda(r, QStringLiteral("qrbDetail")), (QStringList{QStringLiteral("1"), QStringLiteral("3")}));
    EXPECT_EQ(TextosDaBanda(r, QStringLiteral("qrbSummary")).value(0), QStringLiteral("Qtde de itens listados: 2"));
    std::vector<QColor> cores;
    for (const TQRBandInstance& b : r.Pages.at(0).Bands)
        if (b.BandType == rbDetail) cores.push_back(b.Color);
    EXPECT_EQ(cores, (std::vector<QColor>{QColor(226, 226, 226), QColor(Qt::white)}));
}
