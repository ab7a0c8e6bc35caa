// The update every registry built on DefinirAtualizacao shares: a second
// station saving a row over a change committed since it read it is refused,
// what its user typed stays pending; a row nobody changed saves as before.
#include "BancoNegocio.h"

#include <MessageHook.h>
#include <dmBancos.h>
#include <dmMecanicos.h>
#include <dmPaises.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace tst_uSQLNegocio_impl {

class TDuasEstacoesTest : public TBancoNegocio {};

}  // namespace tst_uSQLNegocio_impl

using namespace tst_uSQLNegocio_impl;

TEST_F(TDuasEstacoesTest, ASaveOverARowChangedSinceItWasReadIsRefusedKeepingWhatWasTyped) {
    Executar(QStringLiteral("insert into bancos (acodbanco, adescricao, acodempresa) values ('001', 'BANCO', '1')"));
    Executar(QStringLiteral("insert into paises (codigo, nome) values ('1058', 'BRASIL')"));
    Executar(QStringLiteral("insert into mecanicos (acodmecanico, anome, aapelido, acodempresa, ncomissao) values "
                            "(4, 'JOSE', 'ZE', '1', 0)"));
    using TRegistro = std::function<std::unique_ptr<TDataSetBizObj>(TDBContext)>;
    const TRegistro bancos = [](TDBContext Ctx) { return std::make_unique<TBancos>(nullptr, Ctx); };
    const TRegistro paises = [](TDBContext Ctx) { return std::make_unique<TPaises>(nullptr, Ctx); };
    const TRegistro mecanicos = [](TDBContext Ctx) { return std::make_unique<TMecanicos>(nullptr, Ctx); };
    const struct {
        const char* Caso;
        TRegistro Registro;
        QVariant Chave;
        const char* Coluna;   // what this station types
        const char* Alheia;   // what the other station committed after the read; null: nothing
        const char* Linha;    // the row as it ends, read back
        bool Recusada;
    } casos[] = {
        {"bank, the same column", bancos, QStringLiteral("001"), "ADESCRICAO",
         "update bancos set adescricao = 'DA OUTRA' where acodbanco = '001'",
         "select adescricao from bancos where acodbanco = '001'", true},
        {"bank, another column", bancos, QStringLiteral("001"), "ADESCRICAO",
         "update bancos set adigitobanco = '9' where acodbanco = '001'",
         "select adescricao || '/' || adigitobanco from bancos where acodbanco = '001'", true},
        {"bank, nobody else", bancos, QStringLiteral("001"), "ADESCRICAO", nullptr,
         "select adescricao from bancos where acodbanco = '001'", false},
        {"country, the same column", paises, QStringLiteral("1058"), "NOME",
         "update paises set nome = 'DA OUTRA' where codigo = '1058'",
         "select nome from paises where codigo = '1058'", true},
        {"country, nobody else", paises, QStringLiteral("1058"), "NOME", nullptr,
         "select nome from paises where codigo = '1058'", false},
        {"mechanic, another column", mecanicos, 4, "ANOME",
         "update mecanicos set afone = '8533334444' where acodmecanico = 4",
         "select anome || '/' || afone from mecanicos where acodmecanico = 4", true},
        {"mechanic, deleted meanwhile", mecanicos, 4, "ANOME", "delete from mecanicos where acodmecanico = 4",
         "select count(*) from mecanicos where acodmecanico = 4", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        IConnectionSessionPtr sessao = NovaSessaoIniciada();
        const std::unique_ptr<TDataSetBizObj> r = c.Registro(sessao->Contexto());
        ASSERT_TRUE(r->FindByKey(c.Chave));
        const auto linha = [&] { return Consultar(QLatin1String(c.Linha)).value(0).value(0).toString(); };
        if (c.Alheia) Executar(QLatin1String(c.Alheia));
        const QString alheia = linha();
        r->Edit();
        r->FieldByName(QLatin1String(c.Coluna)).SetAsString(QStringLiteral("REVISADA"));
        QString recusa;
        try {
            r->Post();
            sessao->Commit();
        } catch (const Exception& e) {
            recusa = TextoAoUsuario(e.Message());
            // As the screens undo a refused save: the transaction stays open.
            sessao->RollbackRetaining();
        }
        if (c.Recusada) {
            EXPECT_EQ(recusa, QString::fromUtf8("Registro alterado por outro usuário; recarregue e tente de novo."));
            EXPECT_EQ(linha(), alheia) << "the other station's change stays";
            EXPECT_TRUE(r->TemAlteracoesPendentes());
            EXPECT_EQ(r->FieldByName(QLatin1String(c.Coluna)).AsString(), QStringLiteral("REVISADA"));
        } else {
            EXPECT_EQ(recusa, QString());
            EXPECT_EQ(linha(), QStringLiteral("REVISADA"));
        }
        // The next case starts from the rows as they were.
        Executar(QStringLiteral("update bancos set adescricao = 'BANCO', adigitobanco = null where acodbanco = '001'"));
        Executar(QStringLiteral("update paises set nome = 'BRASIL' where codigo = '1058'"));
        Executar(QStringLiteral("update or insert into mecanicos (acodmecanico, anome, aapelido, acodempresa, "
                                "ncomissao, afone) values (4, 'JOSE', 'ZE', '1', 0, null) matching (acodmecanico)"));
    }
}

// The registries of the rules built on DefinirAtualizacao, found in the
// sources: none rewrites the update it was given, so each saves as the test
// above holds the shared statement to (the row as read, or refused).
TEST(TRegistrosSobreDefinirAtualizacao, NoRegistryRewritesTheUpdateItWasGiven) {
    static const QRegularExpression chamada(QStringLiteral("\\bDefinirAtualizacao\\(\\s*(\\w+)\\s*,"));
    const QDir fontes(qEnvironmentVariable("QD_SOURCE_DIR") + QStringLiteral("/src"));
    int registros = 0;
    for (const QString& biblioteca : fontes.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (biblioteca.endsWith(QLatin1String("_telas"))) continue;
        const QDir pasta(fontes.filePath(biblioteca));
        for (const QString& arquivo : pasta.entryList({QStringLiteral("*.cpp")}, QDir::Files)) {
            if (arquivo == QLatin1String("uSQLNegocio.cpp")) continue;
            QFile f(pasta.filePath(arquivo));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << arquivo.toStdString();
            const QString texto = QString::fromUtf8(f.readAll());
            for (auto m = chamada.globalMatch(texto); m.hasNext();) {
                const QString objeto = m.next().captured(1);
                ++registros;
                SCOPED_TRACE((biblioteca + u'/' + arquivo + u' ' + objeto).toStdString());
                EXPECT_FALSE(texto.contains(QRegularExpression(
                    QStringLiteral("\\b%1\\s*(\\.|->)\\s*ModifySQL\\(").arg(QRegularExpression::escape(objeto)))));
            }
        }
    }
    // The registries of master data, titles, accounts and cards at least.
    EXPECT_GE(registros, 30);
}
