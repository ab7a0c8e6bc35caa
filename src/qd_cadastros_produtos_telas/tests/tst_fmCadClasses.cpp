// The group and subgroup registries: typed or automatic codes, the refusals
// of empty fields and duplicates, and the group's picture lock.
#include "BancoCadastrosAuxiliares.h"

#include <QdFotos.h>
#include <dmProdClasses.h>
#include <fmCadClasses.h>
#include <ztDBEdits.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QPixmap>

namespace tst_fmCadClasses_impl {

class TfrmCadClassesTest : public TBancoCadastrosAuxiliares {
protected:
    void Numeracao(bool Automatica) {
        Executar(QStringLiteral("update tabparam set classe_subclasse_auto = :v where acodempresa = '1'"),
                 {{QStringLiteral("v"), QString::fromLatin1(Automatica ? "T" : "F")}});
        Config->RecarregarParametros();
    }
    // Incluir, the code (unless automatic) and the description, Gravar.
    template <class T>
    void Novo(T* f, const QString& Codigo, const QString& Descricao) {
        f->actDataSetInsert->Execute();
        if (!Codigo.isNull()) Digitar(f->edtCodigo, Codigo);
        Digitar(f->edtDescricao, Descricao);
        f->AtualizarAcoes();
        f->actDataSetPost->Execute();
    }
};

}  // namespace tst_fmCadClasses_impl

using namespace tst_fmCadClasses_impl;

TEST_F(TfrmCadClassesTest, ATypedCodeIsStoredAndShownWithThreeDigits) {
    Numeracao(false);
    auto* f = Abrir<TfrmCadClasses>();
    const struct {
        const char* Codigo;
        const char* Descricao;
        const char* Mensagem;  // UTF-8; empty: saved
        const char* Mostrado;
    } casos[] = {
        {"8", "tintas", "", "008"},
        {"", "sem codigo", "Codigo inválido!", ""},
        {"9", "   ", "Descrição inválida!", ""},
        {"7", "repetido", "Já existe outro registro com o mesmo código", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Codigo);
        Novo(f, QString::fromLatin1(c.Codigo), QString::fromLatin1(c.Descricao));
        EXPECT_EQ(Mensagem(), QString::fromUtf8(c.Mensagem));
        if (*c.Mensagem) {
            f->actDataSetCancel->Execute();
            continue;
        }
        EXPECT_EQ(f->edtCodigo->Text(), QLatin1String(c.Mostrado));
    }
    EXPECT_EQ(Valor(QStringLiteral("select adescricao || '/' || acodempresa from classes where acodclasse = 8")),
              QStringLiteral("TINTAS/1"));
    EXPECT_EQ(Valor(QStringLiteral("select adescricao from classes where acodclasse = 7")), QStringLiteral("JARDINAGEM"));
    FotografarWidget(*f, QStringLiteral("fmCadClasses"));
}

TEST_F(TfrmCadClassesTest, AutomaticNumberingTakesTheGeneratorsNextValue) {
    Numeracao(true);
    Executar(QStringLiteral("set generator subclassesidgen to 400"));
    auto* f = Abrir<TfrmCadSubClasses>();
    f->actDataSetInsert->Execute();
    EXPECT_EQ(f->edtCodigo->Text(), QStringLiteral("(Auto)"));
    EXPECT_FALSE(f->edtCodigo->isEnabled());
    Digitar(f->edtDescricao, QStringLiteral("arruelas"));
    f->AtualizarAcoes();
    f->actDataSetPost->Execute();
    EXPECT_EQ(Mensagem(), QString());
    EXPECT_EQ(f->edtCodigo->Text(), QStringLiteral("401"));
    QString descricao;
    EXPECT_TRUE(TProdSubClasses::ObterDescricao(401, descricao));
    EXPECT_EQ(descricao, QStringLiteral("ARRUELAS"));
    EXPECT_FALSE(TProdSubClasses::ObterDescricao(999, descricao));
    EXPECT_TRUE(descricao.isEmpty());

    // Subgroup descriptions are unique.
    Novo(f, QString(), QStringLiteral("pregos"));
    EXPECT_EQ(Mensagem(), QString::fromUtf8("Já existe outro registro com o mesmo código"));
    f->actDataSetCancel->Execute();
    FotografarWidget(*f, QStringLiteral("fmCadSubClasses"));
}

TEST_F(TfrmCadClassesTest, TheGroupPictureUnlocksOnlyForALoadedGroup) {
    auto* f = Abrir<TfrmCadClasses>();
    EXPECT_FALSE(f->FotoLiberada());
    Digitar(f->edtCodigo, QStringLiteral("99"));
    EXPECT_EQ(Mensagem(), QString::fromUtf8("Registro não encontrado"));
    EXPECT_FALSE(f->FotoLiberada());
    Digitar(f->edtCodigo, QStringLiteral("2"));
    EXPECT_EQ(Mensagem(), QString());
    EXPECT_EQ(f->edtCodigo->Text(), QStringLiteral("002"));
    EXPECT_TRUE(f->FotoLiberada());
    EXPECT_EQ(f->edtDescricao->Text(), QString::fromUtf8("FERRAMENTAS ELÉTRICAS"));

    // A percentage outside 0..100 is refused as typed; a valid one saves.
    Digitar(f->edtComissaoVend, QStringLiteral("150"));
    EXPECT_TRUE(Mensagem().startsWith(QStringLiteral("Valor fora da faixa para o campo")));
    Digitar(f->edtComissaoVend, QStringLiteral("2,5"));
    QPixmap foto(8, 8);
    foto.fill(Qt::red);
    QGuiApplication::clipboard()->setPixmap(foto);
    f->ColarFoto();
    f->AtualizarAcoes();
    f->actDataSetPost->Execute();
    EXPECT_EQ(Mensagem(), QString());
    EXPECT_EQ(Valor(QStringLiteral("select ncomissao_vend from classes where acodclasse = 2")), QStringLiteral("2.5"));
    EXPECT_EQ(Valor(QStringLiteral("select octet_length(gfoto) > 0 from classes where acodclasse = 2")),
              QStringLiteral("true"));
}
