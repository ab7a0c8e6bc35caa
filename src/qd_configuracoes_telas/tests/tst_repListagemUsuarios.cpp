#include "../../qd_telas_base/tests/BancoRelatorios.h"

#include <QdTesting.h>
#include <repListagemUsuarios.h>

#include <gtest/gtest.h>

namespace tst_repListagemUsuarios_impl {

class TqrListagemUsuariosTest : public TBancoRelatorios {
protected:
    TqrListagemUsuariosTest() {
        NovoUsuario(3, QStringLiteral("JOAO"));
        NovoUsuario(1, QStringLiteral("ANA"));
        NovoUsuario(50, QStringLiteral("CAIXAS"), QStringLiteral("G"));
        NovoUsuario(40, QStringLiteral("GERENTES"), QStringLiteral("G"));
        Executar(QStringLiteral("update usuarios set afone = '(85) 99999-0000', aemail = 'ana@loja.com.br' "
                                "where acodusuario = 1"));
    }
};

}  // namespace tst_repListagemUsuarios_impl

using namespace tst_repListagemUsuarios_impl;

// Users first, then groups, each under its heading, by code.
TEST_F(TqrListagemUsuariosTest, UsersThenGroupsMatchesGolden) {
    TqrListagemUsuarios rel;
    rel.SetVersaoSistema(QString::fromLatin1(VersaoRelatorios));
    const TQRPreparedReport r = rel.Prepare();
    EXPECT_EQ(rel.Titulo(), QStringLiteral("LISTAGEM DE USUARIOS"));
    EXPECT_EQ(TextosDaBanda(r, QStringLiteral("qrgTipo")), (QStringList{QStringLiteral("Usuários"), QStringLiteral("Grupos")}));
    EXPECT_EQ(TextosDaBanda(r, QStringLiteral("qrbDetail")),
              (QStringList{QStringLiteral("1"), QStringLiteral("ANA"), QStringLiteral("(85) 99999-0000"),
                           QStringLiteral("ana@loja.com.br"), QStringLiteral("3"), QStringLiteral("JOAO"), {}, {},
                           QStringLiteral("40"), QStringLiteral("GERENTES"), {}, {}, QStringLiteral("50"),
                           QStringLiteral("CAIXAS"), {}, {}}));
    if (const QString fotos = qEnvironmentVariable("QD_FOTOS"); !fotos.isEmpty())
        r.ExportToPng(fotos + QStringLiteral("/listagem_usuarios.png"), 0, 96);
    EXPECT_TRUE(QdTeste::ConfereGolden(QStringLiteral("listagem_usuarios.txt"), r.DumpText().toUtf8()));
}
