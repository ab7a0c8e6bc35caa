#include "../../qd_telas_base/tests/BancoRelatorios.h"

#include <QdTesting.h>
#include <repListagemEstacoes.h>

#include <gtest/gtest.h>

namespace tst_repListagemEstacoes_impl {

// Two sectors, one fiscal printer and three stations: one with sector and
// printer, one with a sector only, one with neither.
class TqrListagemEstacoesTest : public TBancoRelatorios {
protected:
    TqrListagemEstacoesTest() {
        Executar(QStringLiteral("insert into setores_emp (id, nome, acodempresa) values (1, 'LOJA', '1')"));
        Executar(QStringLiteral("insert into setores_emp (id, nome, acodempresa) values (2, 'DEPOSITO', '1')"));
        Executar(QStringLiteral("insert into ecf (id, marca, modelo, num_serie) values (4, 'BEMATECH', "
                                "'MP-4000 TH FI', 'BE0912345678')"));
        Executar(QStringLiteral("insert into estacoes (id, acodempresa, nome_desc, setor_id, ecf_id) values "
                                "(2, '1', 'CAIXA 01', 1, 4)"));
        Executar(QStringLiteral("insert into estacoes (id, acodempresa, nome_desc, setor_id) values "
                                "(1, '1', 'GERENCIA', 2)"));
        Executar(QStringLiteral("insert into estacoes (id, acodempresa, nome_desc) values (3, '1', 'NOTEBOOK')"));
    }
};

}  // namespace tst_repListagemEstacoes_impl

using namespace tst_repListagemEstacoes_impl;

// Stations by number, each with its sector and printer (blank when none),
// under the two column groups.
TEST_F(TqrListagemEstacoesTest, ListingMatchesGolden) {
    TqrListagemEstacoes rel;
    rel.SetVersaoSistema(QString::fromLatin1(VersaoRelatorios));
    const TQRPreparedReport r = rel.Prepare();
    EXPECT_EQ(rel.Titulo(), QStringLiteral("LISTAGEM DE ESTACOES"));
    EXPECT_EQ(TextosDaBanda(r, QStringLiteral("qrbDetail")),
              (QStringList{QStringLiteral("1"), QStringLiteral("GERENCIA"), QStringLiteral("DEPOSITO"), {}, {}, {}, {},
                           QStringLiteral("2"), QStringLiteral("CAIXA 01"), QStringLiteral("LOJA"),
                           QStringLiteral("BEMATECH"), QStringLiteral("MP-4000 TH FI"), QStringLiteral("BE0912345678"),
                           {}, QStringLiteral("3"), QStringLiteral("NOTEBOOK"), {}, {}, {}, {}, {}}));
    EXPECT_TRUE(TextosDaBanda(r, QStringLiteral("qrbColumnHeader")).contains(QStringLiteral("Dados ECF")));
    if (const QString fotos = qEnvironmentVariable("QD_FOTOS"); !fotos.isEmpty())
        r.ExportToPng(fotos + QStringLiteral("/listagem_estacoes.png"), 0, 96);
    EXPECT_TRUE(QdTeste::ConfereGolden(QStringLiteral("listagem_estacoes.txt"), r.DumpText().toUtf8()));
}

// The preview shows the listing and the report's transaction ends with it.
TEST_F(TqrListagemEstacoesTest, VisualizarPreviewsTheListing) {
    QString titulo;
    int paginas = 0;
    QRSetPreviewInterface([&](TQuickRep& Relatorio, bool) {
        titulo = Relatorio.ReportTitle;
        paginas = Relatorio.Prepare().PageCount();
        Relatorio.AfterPreview();
    });
    TqrListagemEstacoes::Visualizar();
    QRSetPreviewInterface(nullptr);
    EXPECT_EQ(titulo, QStringLiteral("LISTAGEM DE ESTACOES"));
    EXPECT_EQ(paginas, 1);
}
