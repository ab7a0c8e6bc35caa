// The states registry: the refusals of a save, the question about the
// substitute taxpayer's registration, and the subgroup and state listings.
#include "BancoCadastrosAuxiliares.h"

#include <MessageHook.h>
#include <QdFotos.h>
#include <dmConfig.h>
#include <dmRegioes.h>
#include <fmCadUFs.h>
#include <repListagemUFs.h>
#include <repSubClasses.h>
#include <ztDBEdits.h>

namespace tst_fmCadUFs_impl {

class TfrmCadUFsTest : public TBancoCadastrosAuxiliares {
protected:
    void ValidarIE(bool Ligado) {
        QdTeste::GravarArquivo(ArquivoConfig, Ligado ? "[Estacao]\r\nID=1\r\n[Validacoes]\r\nValidarIE=1\r\n"
                                                     : "[Estacao]\r\nID=1\r\n[Validacoes]\r\nValidarIE=0\r\n");
        LiberarLocalConfig();
    }
};

}  // namespace tst_fmCadUFs_impl

using namespace tst_fmCadUFs_impl;

TEST_F(TfrmCadUFsTest, SavingChecksTheCodeTheNameAndTheRegistration) {
    const struct {
        bool Valida;
        const char* UF;
        const char* Nome;
        const char* IE;
        int Resposta;          // to the registration question; 0: none asked
        const char* Mensagem;  // UTF-8; empty: none
        const char* Gravado;   // IE_ST afterwards
    } casos[] = {
        {true, "", "NOVO", "", 0, "UF inválida", "<none>"},
        {true, "RS", "", "", 0, "Descrição inválida", "<none>"},
        {true, "RS", "RIO GRANDE DO SUL", "123", IDNO, "", "<none>"},
        {false, "RS", "RIO GRANDE DO SUL", "123", 0, "", "123"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.UF << " " << c.IE << " " << c.Valida);
        ValidarIE(c.Valida);
        auto* f = Abrir<TfrmCadUFs>();
        f->actDataSetInsert->Execute();
        Digitar(f->edtCodigo, QLatin1String(c.UF));
        Digitar(f->edtDescricao, QLatin1String(c.Nome));
        Digitar(f->edtIEST, QLatin1String(c.IE));
        if (c.Resposta) Caixas.Responder(c.Resposta);
        f->AtualizarAcoes();
        f->actDataSetPost->Execute();
        const QString pergunta = QString::fromUtf8(
            "A IE de Subst. Trib. informada parece inválida. Por favor, antes de continuar, verifique no site do "
            "SINTEGRA se está correta. Deseja continuar assim mesmo?");
        EXPECT_EQ(Mensagem(), c.Resposta ? pergunta : QString::fromUtf8(c.Mensagem));
        EXPECT_EQ(Valor(QStringLiteral("select ie_st from regioes where auf = 'RS'")), QLatin1String(c.Gravado));
        if (c.Resposta) { EXPECT_EQ(f->Regioes()->GetDataSet().State(), dsInsert) << "No keeps the edit"; }
        if (!*c.Mensagem && !c.Resposta) FotografarWidget(*f, QStringLiteral("fmCadUFs"));
    }
}

TEST_F(TfrmCadUFsTest, ListingsCountAndListTheRows) {
    NovoProduto(QStringLiteral("900"), {{QStringLiteral("asubclasse"), 301}});
    NovoProduto(QStringLiteral("901"), {{QStringLiteral("asubclasse"), 301}});
    Executar(QStringLiteral("update regioes set nicmsvenda = 18, nicmscompra = 12, mva = 40 where auf = 'SP'"));
    const QStringList subgrupos = Previstos([] { TqrSubClasses::Visualizar(); });
    ASSERT_EQ(subgrupos.size(), 1);
    // By description; a subgroup no product uses counts 0.
    const QString t = subgrupos[0].simplified();
    EXPECT_TRUE(t.contains(QStringLiteral("LISTAGEM DOS SUBGRUPOS DE PRODUTO"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("303 BUCHAS 0 301 PARAFUSOS 2 302 PREGOS 0"))) << t.toStdString();
    const QStringList ufs = Previstos([] { TqrListagemUFs::Visualizar(); });
    ASSERT_EQ(ufs.size(), 1);
    EXPECT_TRUE(ufs[0].simplified().contains(QStringLiteral("SP SÃO PAULO 18,00 12,00 40,00"))) << ufs[0].toStdString();
}
