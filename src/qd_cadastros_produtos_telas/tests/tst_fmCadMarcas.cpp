// The brand registry and its object: name rules, manufacturer and supplier
// look-ups, the supplier list saved with the brand, and the brand listing.
#include "BancoCadastrosAuxiliares.h"

#include <QdFotos.h>
#include <dmMarcas.h>
#include <fmCadMarcas.h>
#include <repListagemMarcas.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>
#include <ztDBUtils.h>
#include <MessageHook.h>

namespace tst_fmCadMarcas_impl {

class TfrmCadMarcasTest : public TBancoCadastrosAuxiliares {
protected:
    TfrmCadMarcasTest() { Executar(QStringLiteral("set generator gen_marcas_id to 20")); }
    QString Fornecedores(int Marca) {
        QStringList codigos;
        for (const auto& l : Consultar(QStringLiteral("select cod_fornecedor from marcas_fornecedores where marca_id "
                                                      "= :m order by cod_fornecedor"),
                                       {{QStringLiteral("m"), Marca}}))
            codigos << l[0].toString();
        return codigos.join(u',');
    }
};

}  // namespace tst_fmCadMarcas_impl

using namespace tst_fmCadMarcas_impl;

TEST_F(TfrmCadMarcasTest, BrandNamesAreCheckedWhenSaved) {
    auto* f = Abrir<TfrmCadMarcas>();
    const struct {
        const char* Codigo;  // empty: a new brand
        const char* Nome;    // UTF-8
        const char* Mensagem;
    } casos[] = {
        {"", "A", "Informe uma descrição com mais caracteres e tente novamente"},
        {"", "FORTEX", "Já existe uma marca cadastrada com este mesmo nome. Verifique e tente novamente"},
        {"2", "FORTEX", "Já existe uma marca cadastrada com este mesmo nome. Verifique e tente novamente"},
        {"1", "FORTEX", "Registro Gravado com Sucesso!"},
        {"", "NOVAMARCA", "Registro Gravado com Sucesso!"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        if (*c.Codigo) {
            Digitar(f->edtCodigo, QLatin1String(c.Codigo));
            ASSERT_EQ(Mensagem(), QString());
        } else {
            f->actDataSetInsert->Execute();
        }
        Digitar(f->edtDescricao, QString::fromUtf8(c.Nome));
        f->AtualizarAcoes();
        f->actDataSetPost->Execute();
        EXPECT_EQ(Mensagem(), QString::fromUtf8(c.Mensagem));
        if (QLatin1String(c.Mensagem) != QLatin1String("Registro Gravado com Sucesso!"))
            f->actDataSetCancel->Execute();
    }
    EXPECT_EQ(f->edtCodigo->Text(), QStringLiteral("21"));
    EXPECT_EQ(Valor(QStringLiteral("select descricao from marcas where id = 21")), QStringLiteral("NOVAMARCA"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from marcas")), QStringLiteral("4"));
}

// A brand the database refuses stays on the screen as typed, in edit, and
// is saved once corrected.
TEST_F(TfrmCadMarcasTest, ARefusedSaveKeepsTheBrandAsTyped) {
    Executar(QStringLiteral("alter table marcas add constraint ck_teste_marca check (descricao <> 'RECUSADA')"));
    auto* f = Abrir<TfrmCadMarcas>();
    f->actDataSetInsert->Execute();
    Digitar(f->edtDescricao, QStringLiteral("RECUSADA"));
    f->AtualizarAcoes();
    f->actDataSetPost->Execute();
    EXPECT_TRUE(Mensagem().contains(QStringLiteral("CK_TESTE_MARCA"), Qt::CaseInsensitive)) << Mensagem().toStdString();
    EXPECT_TRUE(EmEdicao(f->Marcas()->GetDataSet()));
    EXPECT_EQ(f->edtDescricao->Text(), QStringLiteral("RECUSADA"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from marcas where descricao = 'RECUSADA'")), QStringLiteral("0"));
    Digitar(f->edtDescricao, QStringLiteral("ACEITA"));
    f->AtualizarAcoes();
    f->actDataSetPost->Execute();
    EXPECT_EQ(Mensagem(), QStringLiteral("Registro Gravado com Sucesso!"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from marcas where descricao = 'ACEITA'")), QStringLiteral("1"));
}

TEST_F(TfrmCadMarcasTest, SuppliersAreLookedUpAndSavedWithTheBrand) {
    auto* f = Abrir<TfrmCadMarcas>();
    Digitar(f->edtCodigo, QStringLiteral("2"));
    ASSERT_EQ(Mensagem(), QString());
    TMarcas& m = *f->Marcas();
    TDataSet& forn = m.Fornecedores();
    ASSERT_EQ(forn.RecordCount(), 1);

    // An unknown manufacturer is refused and the old one stays.
    Digitar(f->edtCodFabricante, QStringLiteral("77"));
    EXPECT_EQ(Mensagem(), QString::fromUtf8("Fabricante não cadastrado"));
    Digitar(f->edtCodFabricante, QStringLiteral("33"));
    EXPECT_EQ(Mensagem(), QString());
    EXPECT_EQ(f->edtNomeFabricante->Text(), QStringLiteral("METALURGICA FORTE SA"));

    const struct {
        int Codigo;
        const char* Mensagem;  // UTF-8; empty: accepted
    } casos[] = {
        {77, "Fornecedor não cadastrado"},
        {32, "Fornecedor: 000032-DISTRIBUIDORA SUL LTDA\r\nDetalhes: Já consta na listagem de fornecedores."},
        {31, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Codigo);
        try {
            forn.Append();
            forn.FieldByName(QStringLiteral("cod_fornecedor")).SetAsInteger(c.Codigo);
            forn.Post();
            EXPECT_EQ(QString(), QString::fromUtf8(c.Mensagem));
        } catch (const std::exception& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), QString::fromUtf8(c.Mensagem));
            if (EmEdicao(forn)) forn.Cancel();
        }
    }
    // The refused duplicate leaves the list on the supplier already there.
    EXPECT_EQ(forn.RecordCount(), 2);
    f->AtualizarAcoes();
    f->actDataSetPost->Execute();
    EXPECT_EQ(Mensagem(), QStringLiteral("Registro Gravado com Sucesso!"));
    EXPECT_EQ(Fornecedores(2), QStringLiteral("31,32"));
    EXPECT_EQ(Valor(QStringLiteral("select cod_fabricante from marcas where id = 2")), QStringLiteral("33"));
    FotografarWidget(*f, QStringLiteral("fmCadMarcas"));

    // Deleting the brand takes its suppliers with it.
    Caixas.Responder(IDYES);
    f->actDataSetDelete->Execute();
    EXPECT_EQ(Mensagem(), QString::fromUtf8("Marca excluída com sucesso"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from marcas where id = 2")), QStringLiteral("0"));
    EXPECT_EQ(Fornecedores(2), QString());
}

TEST_F(TfrmCadMarcasTest, ANewBrandWithSuppliersTakesGeneratedKeys) {
    TMarcas m(nullptr, Sessao->Contexto());
    QString erro;
    m.OnPergunta = [&erro](const QString& Texto, const QString&, int) {
        erro = Texto;
        return IDOK;
    };
    m.FindByKey(QVariant());
    m.GetDataSet().Append();
    m.GetDataSet().FieldByName(QStringLiteral("descricao")).SetAsString(QStringLiteral("TRAMAX"));
    for (int codigo : {31, 33}) {
        m.Fornecedores().Append();
        m.Fornecedores().FieldByName(QStringLiteral("cod_fornecedor")).SetAsInteger(codigo);
        m.Fornecedores().Post();
    }
    m.GetDataSet().Post();
    ASSERT_TRUE(m.Aplicar()) << erro.toStdString();
    EXPECT_EQ(NaSessao(QStringLiteral("select id from marcas where descricao = 'TRAMAX'")), QStringLiteral("21"));
    EXPECT_EQ(NaSessao(QStringLiteral("select count(*) from marcas_fornecedores where marca_id = 21")),
              QStringLiteral("2"));
}

TEST_F(TfrmCadMarcasTest, TheListingCountsSuppliersPerBrand) {
    const QStringList textos = Previstos([] { TqrListagemMarcas::Visualizar(); });
    ASSERT_EQ(textos.size(), 1);
    const QString& t = textos[0];
    EXPECT_TRUE(t.contains(QStringLiteral("LISTAGEM DE MARCAS DE PRODUTOS")));
    // FORTEX has two suppliers, HIDROMAX one, AÇOPLUS none (one empty line).
    EXPECT_EQ(t.count(QStringLiteral("Qtde fornecedores listados: 2")), 1) << t.toStdString();
    EXPECT_EQ(t.count(QStringLiteral("Qtde fornecedores listados: 1")), 2) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Qtde de marcas listadas: 3")));
    EXPECT_TRUE(t.contains(QStringLiteral("000001")));
    EXPECT_TRUE(t.contains(QStringLiteral("000032")));
}
