#include "BancoRelatorios.h"

#include <repRelatorioTextual.h>

#include <QdTesting.h>

namespace tst_repRelatorioTextual_impl {

class TqrRelatorioTextualTest : public TBancoRelatorios {};

}  // namespace tst_repRelatorioTextual_impl

using namespace tst_repRelatorioTextual_impl;

// One band per line of the file (Windows-1252, as the program writes its
// text files), in order, tags taken out; a file that can't be read stops the
// report with its error.
TEST_F(TqrRelatorioTextualTest, PrintsEachLineOfTheFile) {
    QdTeste::TPastaTemporaria pasta;
    const QString arquivo = pasta.Arquivo(QStringLiteral("log.txt"));
    QdTeste::GravarArquivo(arquivo,
                           "<b>Importa\xe7\xe3o conclu\xed"
                           "da\r\nlinha 2\r\n\r\nfim\r\n");
    TqrRelatorioTextual rel;
    rel.SetNomeArquivo(arquivo);
    const TQRPreparedReport r = rel.Prepare();
    EXPECT_EQ(TextosDaBanda(r, QStringLiteral("qrsStringsBand")),
              (QStringList{QStringLiteral("Importação concluída"), QStringLiteral("linha 2"), QString(),
                           QStringLiteral("fim")}));
    rel.SetNomeArquivo(pasta.Arquivo(QStringLiteral("nao-existe.txt")));
    EXPECT_THROW(rel.Prepare(), EFOpenError);
}
