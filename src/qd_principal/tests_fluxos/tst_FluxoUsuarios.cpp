// Maria (user 11, of the sales group) at the counter: a wrong password is
// refused and the right one lets her in; the menu gives her the customers and
// the products but not the receivables or the users; she changes a customer
// but cannot delete one.
#include "FluxoPrograma.h"

#include <dmClientesMD.h>
#include <fmCadClientes.h>
#include <ztDBEdits.h>

#include <QToolButton>

namespace tst_FluxoUsuarios_impl {

class TFluxoMaria : public TFluxoPrograma {
protected:
    TFluxoMaria() : TFluxoPrograma("maria") {}
    bool Habilitada(const char* Acao) {
        TAction* a = MainFormController->Acao(QString::fromLatin1(Acao));
        return a && a->isEnabled() && a->isVisible();
    }
};

}  // namespace tst_FluxoUsuarios_impl

using namespace tst_FluxoUsuarios_impl;

TEST_F(TFluxoMaria, MariaWorksWithTheSalesGroupsRightsAndNoMore) {
    ASSERT_TRUE(Entrar(QStringLiteral("11"), QStringList{QStringLiteral("marta"), QStringLiteral("maria")}));
    EXPECT_EQ(Caixas.Caixas().size(), 1);
    EXPECT_TRUE(Caixas.Ultima().Texto.startsWith(QString::fromUtf8("Senha inválida.")));
    Caixas.Limpar();
    Passo(QStringLiteral("janela_principal"));

    const struct {
        const char* Acao;
        bool Dela;
    } acoes[] = {
        {"actAbrirCadClientes", true},          {"actAbrirCadProdutos", true},
        {"actAbrirConContasReceber", false},    {"actAbrirCadUsuarios", false},
        {"actAbrirLanContasPagar", false},
    };
    for (const auto& a : acoes) EXPECT_EQ(Habilitada(a.Acao), a.Dela) << a.Acao;
    // The hub opens nothing she has no right to.
    TAction* receber = MainFormController->Acao(QStringLiteral("actAbrirConContasReceber"));
    ASSERT_TRUE(receber);
    receber->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(Janela->MDIClient()->subWindowList().isEmpty());

    auto* f = Abrir<TfrmCadClientes>("actAbrirCadClientes");
    ASSERT_TRUE(f);
    Digitar(f->edtCodigo, QStringLiteral("2"));
    Sair(f->edtCodigo);
    ASSERT_EQ(f->Clientes().GetNome(), QStringLiteral("MARIA APARECIDA DOS SANTOS"));
    Passo(QStringLiteral("cliente"));
    // Deleting is not hers: "Excluir" is not offered.
    Ocioso();
    EXPECT_FALSE(f->tbExcluir->isEnabled());
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    EXPECT_EQ(Linhas(QStringLiteral("select count(*) from cliente where acodcliente = 2")), QStringLiteral("1"));
    // What she may do: change the nickname and save.
    Digitar(f->edtApelido, QStringLiteral("DONA MARIA"));
    Sair(f->edtApelido);
    Clicar(f->tbSalvar);
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    EXPECT_EQ(Linhas(QStringLiteral("select trim(aapelido) from cliente where acodcliente = 2")), QStringLiteral("DONA MARIA"));
    Passo(QStringLiteral("cliente_gravado"));
}
