// The statement frame's shading and texts on a prepared report.
#include <repDemonstrativosFinanceiros.h>
#include <uDRE.h>

#include <gtest/gtest.h>

// Odd detail lines grey, even ones white, on every page.
TEST(TqrDemonstrativoDRE, OddLinesAreShaded) {
    const TDRE dre;
    TqrDemonstrativoDRE r;
    r.DefinirLinhas({dre.Dados().begin(), dre.Dados().end()});
    const TQRPreparedReport p = r.Prepare();
    // Gathered across pages in print order, so the shading is checked as one run that doesn't
    // restart at a page top.
    QList<QColor> cores;
    for (const TQRPreparedPage& pagina : p.Pages)
        for (const TQRBandInstance& b : pagina.Bands)
            if (b.BandType == rbDetail) cores << b.Color;
    // Stops the test on a wrong count, since the loop below would pass without checking anything
    // on an empty list.
    ASSERT_EQ(cores.size(), 33);
    for (int i = 0; i < cores.size(); ++i)
        EXPECT_EQ(cores[i], i % 2 == 0 ? TqrDemonstrativoDRE::CorSombra : QColor(Qt::white)) << i + 1;
    // The loop compares against the constant itself, so only this check pins the actual grey.
    EXPECT_EQ(TqrDemonstrativoDRE::CorSombra, QColor(0xEB, 0xEB, 0xEB));
}

// The five texts and the company where the frame puts them.
TEST(TqrDemonstrativoDRE, TheFramesTexts) {
    const TDRE dre;
    TqrDemonstrativoDRE r;
    r.DefinirLinhas({dre.Dados().begin(), dre.Dados().end()});
    r.Variaveis = TVariaveisDemonstrativo::Criar(QStringLiteral("DEMONSTRAÇÃO"), QStringLiteral("01/03/2026"),
                                                 QStringLiteral("31/03/2026"), QStringLiteral("1.2.3.4"));
    r.Empresa.RazaoSocial = QStringLiteral("LOJA DEMONSTRAÇÃO LTDA");
    r.Empresa.Fone = QStringLiteral("(19) 3333-4444");
    const QString texto = r.Prepare().DumpText();
    // "Página 1 de 1" also requires the whole statement to fit on one page.
    for (const char* t : {"DEMONSTRAÇÃO", "Período de 01/03/2026 a 31/03/2026", "Quindora 1.2.3.4",
                          "Valores em Reais (R$)", "LOJA DEMONSTRAÇÃO LTDA", "Fone: (19) 3333-4444", "Página 1 de 1",
                          "Data/Hora:", "Balvenforge"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << '\n' << texto.toStdString();
}
