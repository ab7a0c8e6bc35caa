#include "../../qd_telas_base/tests/BancoRelatorios.h"

#include <QdTelas.h>
#include <QdTesting.h>
#include <fmDlgParamRelPermissoes.h>
#include <repListagemPermissoes.h>
#include <uVarConst.h>
#include <ztButton.h>

#include <CustomEdit.h>

#include <QLabel>

#include <gtest/gtest.h>

namespace tst_repListagemPermissoes_impl {

// User 3 holds rights only through groups 40 and 50, which add up; user 0 is
// the master user.
class TqrListagemPermissoesTest : public TBancoRelatorios {
protected:
    TqrListagemPermissoesTest() {
        NovoUsuario(0, QStringLiteral("MASTER"));
        NovoUsuario(3, QStringLiteral("JOAO"));
        NovoUsuario(40, QStringLiteral("GERENTES"), QStringLiteral("G"));
        NovoUsuario(50, QStringLiteral("CAIXAS"), QStringLiteral("G"));
        Executar(QStringLiteral("insert into usuarios_grupos (usuario_id, grupo_id) values (3, 40)"));
        Executar(QStringLiteral("insert into usuarios_grupos (usuario_id, grupo_id) values (3, 50)"));
        Direitos(40, QStringLiteral("USUARIOS"), "TFTFFT");
        Direitos(50, QStringLiteral("USUARIOS"), "TTFFFF");
        Direitos(50, QStringLiteral("ESTACOES"), "TFFTFF");
    }
    // Flags in the order accessar, incluir, gravar, excluir, consultar, imprimir.
    void Direitos(int Codigo, const QString& Programa, const char* Flags) {
        Executar(QStringLiteral("insert into tabperm (acodusuario, acodprograma, lacessar, lincluir, lgravar, "
                                "lexcluir, lconsultar, limprimir) values (:u, :p, :a, :i, :g, :e, :c, :m)"),
                 {{QStringLiteral("u"), Codigo}, {QStringLiteral("p"), Programa},
                  {QStringLiteral("a"), QString(QLatin1Char(Flags[0]))}, {QStringLiteral("i"), QString(QLatin1Char(Flags[1]))},
                  {QStringLiteral("g"), QString(QLatin1Char(Flags[2]))}, {QStringLiteral("e"), QString(QLatin1Char(Flags[3]))},
                  {QStringLiteral("c"), QString(QLatin1Char(Flags[4]))}, {QStringLiteral("m"), QString(QLatin1Char(Flags[5]))}});
    }
    // Each row as "description ACE INC ALT CON EXC IMP".
    static QStringList Linhas(TqrListagemPermissoes& Rel) {
        QStringList linhas;
        for (Rel.cdsDados.First(); !Rel.cdsDados.Eof(); Rel.cdsDados.Next()) {
            QString l = Rel.cdsDados.FieldByName(QStringLiteral("ADESCPROGRAMA")).AsString();
            for (const char* c : {"ACE", "INC", "ALT", "CON", "EXC", "IMP"})
                l += u' ' + Rel.cdsDados.FieldByName(QLatin1String(c)).AsString();
            linhas << l;
        }
        return linhas;
    }
    static QString Descricao(const QString& Chave) { return CatalogoPermissoes->Localizar(Chave)->GetDescricao(); }
};

// A scripted dialog: the search answers user 3; the listing is recorded.
class TfrmDlgParamRelPermissoesTeste : public TfrmDlgParamRelPermissoes {
public:
    QList<int> Listados;
    bool Pesquisou = false;

protected:
    bool PesquisarUsuario(int& Codigo, QString& Nome) override {
        Pesquisou = true;
        Codigo = 3;
        Nome = QStringLiteral("JOAO");
        return true;
    }
    void Visualizar(int Codigo) override { Listados << Codigo; }
};

}  // namespace tst_repListagemPermissoes_impl

using namespace tst_repListagemPermissoes_impl;

// Rights held only through groups are listed, the groups' rights added up,
// and the report names the user in its complementary line.
TEST_F(TqrListagemPermissoesTest, GroupRightsListedWithMarksMatchesGolden) {
    ASSERT_TRUE(CatalogoPermissoes->Localizar(QStringLiteral("USUARIOS")));
    ASSERT_TRUE(CatalogoPermissoes->Localizar(QStringLiteral("ESTACOES")));
    TqrListagemPermissoes rel;
    rel.SetVersaoSistema(QString::fromLatin1(VersaoRelatorios));
    ASSERT_TRUE(rel.CarregarUsuario(3));
    // Columns: access, insert, change, query, delete, print.
    EXPECT_EQ(Linhas(rel), (QStringList{Descricao(QStringLiteral("ESTACOES")) + QStringLiteral(" X - - - X -"),
                                        Descricao(QStringLiteral("USUARIOS")) + QStringLiteral(" X X X - - X")}));
    const TQRPreparedReport r = rel.Prepare();
    EXPECT_EQ(rel.Titulo(), QStringLiteral("LISTAGEM DE PERMISSOES DO USUÁRIO"));
    QStringList textos;
    for (const TQRPreparedPage& p : r.Pages)
        for (const TQRBandInstance& b : p.Bands)
            for (const TQRPrimitive& i : b.Items) textos << i.Text;
    EXPECT_EQ(textos.filter(QStringLiteral("Usuário:")), QStringList{QStringLiteral("Usuário: 003-JOAO")});
    if (const QString fotos = qEnvironmentVariable("QD_FOTOS"); !fotos.isEmpty())
        r.ExportToPng(fotos + QStringLiteral("/listagem_permissoes.png"), 0, 96);
    EXPECT_TRUE(QdTeste::ConfereGolden(QStringLiteral("listagem_permissoes.txt"), r.DumpText().toUtf8()));
}

// Code 0 lists the whole catalogue with every right; an unknown code loads nothing.
TEST_F(TqrListagemPermissoesTest, MasterUserListsEveryRightAndUnknownUserNothing) {
    TqrListagemPermissoes rel;
    ASSERT_TRUE(rel.CarregarUsuario(0));
    const QStringList linhas = Linhas(rel);
    ASSERT_EQ(linhas.size(), CatalogoPermissoes->Count());
    for (int i = 0; i < linhas.size(); ++i)
        EXPECT_EQ(linhas[i], CatalogoPermissoes->GetItem(i)->GetDescricao() + QStringLiteral(" X X X X X X")) << i;
    TqrListagemPermissoes outro;
    EXPECT_FALSE(outro.CarregarUsuario(99));
    EXPECT_TRUE(Linhas(outro).isEmpty());
}

// The dialog: code 0 and no name at first; leaving the code names the user or
// says it is unknown; F3 fills both; Ok lists a user and stays open, or
// refuses an unknown code with an error box.
TEST_F(TqrListagemPermissoesTest, DialogNamesSearchesAndLists) {
    TFormPtr<TfrmDlgParamRelPermissoesTeste> f(TForm::Create<TfrmDlgParamRelPermissoesTeste>());
    f->show();
    auto* codigo = f->findChild<TztEdit*>(QStringLiteral("edtCodigo"));
    auto* nome = f->findChild<QLabel*>(QStringLiteral("lblNome"));
    EXPECT_EQ(codigo->AsInteger(), 0);
    EXPECT_EQ(nome->text(), QString());
    struct TCaso {
        int Codigo;
        const char* Nome;
    } casos[] = {{3, "JOAO"}, {99, "(USUÁRIO NÃO CADASTRADO)"}, {40, "(USUÁRIO NÃO CADASTRADO)"}};
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.Codigo);
        codigo->SetAsInteger(c.Codigo);
        f->edtCodigoExit();
        EXPECT_EQ(nome->text(), QString::fromUtf8(c.Nome));
    }
    QdTeste::TCaixasRoteirizadas caixas;
    codigo->SetAsInteger(99);
    f->findChild<TztButton*>(QStringLiteral("btnOk"))->Click();
    ASSERT_EQ(caixas.Caixas().size(), 1);
    EXPECT_EQ(caixas.Caixas()[0].Texto, QStringLiteral("Usuário não cadastrado"));
    EXPECT_EQ(caixas.Caixas()[0].Titulo, QStringLiteral("Listagem de Permissões"));
    EXPECT_TRUE(caixas.Caixas()[0].Flags & MB_ICONERROR);
    EXPECT_TRUE(f->Listados.isEmpty());

    QdTeste::Ativar(f.get());
    codigo->setFocus();
    Word tecla = VK_F3;
    f->FormKeyDown(tecla, {});
    EXPECT_TRUE(f->Pesquisou);
    EXPECT_EQ(codigo->AsInteger(), 3);
    EXPECT_EQ(nome->text(), QStringLiteral("JOAO"));
    f->findChild<TztButton*>(QStringLiteral("btnOk"))->Click();
    EXPECT_EQ(f->Listados, QList<int>{3});
    EXPECT_TRUE(f->isVisible());
    if (const QByteArray p = qgetenv("QD_FOTOS"); !p.isEmpty())
        f->grab().save(QString::fromLocal8Bit(p) + QStringLiteral("/fmDlgParamRelPermissoes.png"));
}
