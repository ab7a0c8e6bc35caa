#include <uDispositivosImpressao.h>

#include <QdTesting.h>

TEST(uDispositivosImpressao, CodesHaveNamesAndOthersGiveEmptyText) {
    struct {
        int Codigo;
        const char* Tipo;
        const char* Modelo;
    } const casos[] = {
        {0, "SERIAL", "DARUMA"},
        {1, "SPOOLER", "ELGIN"},
        {2, "FILE", "BEMATECH"},
        {3, "", "NITERE"},
        {4, "", ""},
        {-1, "", ""},  // -1: the generic driver
        {255, "", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Codigo);
        EXPECT_EQ(TipoDispositivoParaTexto(c.Codigo), c.Tipo);
        EXPECT_EQ(ModeloImpressoraPosParaTexto(c.Codigo), c.Modelo);
    }
}
