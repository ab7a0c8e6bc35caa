#include "../../qd_telas_base/tests/BancoTelas.h"

#include <CustomEdit.h>
#include <MessageHook.h>
#include <QdTelas.h>
#include <StdCtrls.h>
#include <SysUtils.h>
#include <dmUsuarios.h>
#include <fmCadGruposUsuarios.h>
#include <fmDlgPesquisaUsuario.h>
#include <uAppCore.h>
#include <ztButton.h>
#include <ztDBEdits.h>

#include <QComboBox>
#include <QDir>
#include <QRect>
#include <QScopeGuard>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace {

using QdTeste::TCaixa;

// The search and the rights editor replaced: the search answers Escolha (0:
// cancelled) and the editor records the codes it was opened for.
class TfrmCadGruposUsuariosTeste : public TfrmCadGruposUsuarios {
public:
    using TfrmCadGruposUsuarios::AntesExcluir;
    using TfrmCadGruposUsuarios::Excluir;
    using TfrmCadGruposUsuarios::Gravar;
    using TfrmCadGruposUsuarios::Incluir;
    int Escolha = 0;
    QList<int> Editados;

protected:
    bool EscolherGrupo(int& Codigo) override {
        Codigo = Escolha;
        return Escolha != 0;
    }
    void EditarPermissoes(int Codigo) override { Editados << Codigo; }
};

// GERENTE (8) holds the rights each test gives him on the groups; CAIXAS (60)
// is protected, as every group made here is, TEMPORARIO (61) is not.
class CadGruposUsuarios : public TBancoTelas {
public:
    CadGruposUsuarios() {
        Executar(QStringLiteral("insert into cadprog (acodprograma, adescprograma) "
                                "values ('GRUPO_USUARIOS', 'Cadastro de grupos de usuarios')"));
        NovoUsuario(8, QStringLiteral("GERENTE"));
        NovoUsuario(60, QStringLiteral("CAIXAS"), QStringLiteral("G"));
        NovoUsuario(61, QStringLiteral("TEMPORARIO"), QStringLiteral("G"));
        Executar(QStringLiteral("update usuarios set protegido = 'T' where acodusuario = 60"));
        Executar(QStringLiteral("update usuarios set protegido = 'F' where acodusuario = 61"));
        Direitos("TTTTTT");
        Form.reset(TForm::Create<TfrmCadGruposUsuariosTeste>());
    }
    ~CadGruposUsuarios() override { Form.reset(); }

    // GERENTE's flags on the groups (access, insert, change, delete, query,
    // print), as his next logon reads them.
    void Direitos(const char* Flags) { TBancoTelas::Direitos(Flags, 8); }
    QStringList Grupos() {
        QStringList r;
        for (const fb::Row& l : Consultar(QStringLiteral("select acodusuario, anomeusuario, protegido from usuarios "
                                                         "where tipo = 'G' order by 1")))
            r << l[0].toString() + u':' + l[1].toString() + u':' + l[2].toString();
        return r;
    }
    TGruposUsuarios& Grupo() { return Form->Grupos(); }
    void Posicionar(int Codigo) {
        Form->edtCodigo->SetText(QString::number(Codigo));
        ASSERT_TRUE(Grupo().FindByKey(Codigo));
    }
    QdTeste::TCaixasRoteirizadas Caixas;
    TFormPtr<TfrmCadGruposUsuariosTeste> Form;
    const QStringList Antes{QStringLiteral("60:CAIXAS:T"), QStringLiteral("61:TEMPORARIO:F")};
};

// The real search lists groups only and positions the registry on the choice.
TEST_F(CadGruposUsuarios, TheSearchOffersGroupsOnlyAndPositionsOnTheChosenOne) {
    QdTeste::TPastaTemporaria pasta;  // the search grid keeps its layout in the current folder
    const QString anterior = QDir::currentPath();
    QDir::setCurrent(pasta.Caminho());
    const auto voltar = qScopeGuard([&] { QDir::setCurrent(anterior); });
    TFormPtr<TfrmCadGruposUsuarios> real(TForm::Create<TfrmCadGruposUsuarios>());
    QdTeste::TModalRoteirizado modal;
    QList<int> listados;
    modal.Esperar([&](TForm& Form) {
        auto& f = dynamic_cast<TfrmDlgPesquisaUsuario&>(Form);
        f.cboCampo->setCurrentIndex(TfrmDlgPesquisaUsuario::CampoPorNome);
        f.edtWhat->SetText(QStringLiteral("%"));
        f.btnPesquisar->Click();
        for (f.Query1.First(); !f.Query1.Eof(); f.Query1.Next())
            listados << f.Query1.FieldByName(QStringLiteral("ACODUSUARIO")).AsInteger();
        f.Query1.Locate(QStringLiteral("ACODUSUARIO"), 61);
        f.findChild<TztButton*>(QStringLiteral("btnOk"))->Click();
        return int(f.ModalResult());
    });
    real->Pesquisar();
    std::sort(listados.begin(), listados.end());
    EXPECT_EQ(listados, (QList<int>{60, 61}));
    EXPECT_EQ(real->edtCodigo->Text(), QStringLiteral("61"));
    EXPECT_EQ(real->Grupos().GetNome(), QStringLiteral("TEMPORARIO"));
}

TEST_F(CadGruposUsuarios, EachActionNeedsItsRightOnTheGroups) {
    struct {
        const char* Nome;
        const char* SemODireito;  // every flag but the one the action needs
        std::function<void(CadGruposUsuarios&)> Acao;
    } const casos[] = {
        {"insert", "TFTTTT", [](CadGruposUsuarios& t) { t.Form->actDataSetInsert->Execute(); }},
        {"save a change", "TTFTTT",
         [](CadGruposUsuarios& t) {
             t.Posicionar(61);
             t.Grupo().Edit();
             t.Grupo().SetNome(QStringLiteral("OUTRO"));
             t.Form->actDataSetPost->Execute();
         }},
        {"delete", "TTTFTT",
         [](CadGruposUsuarios& t) {
             t.Posicionar(61);
             // Not offered without the right (Excluir is disabled); run all the same, it refuses.
             t.Form->actDataSetDelete->OnExecute(*t.Form->actDataSetDelete);
         }},
        {"search", "TTTTFT", [](CadGruposUsuarios& t) { t.Form->Pesquisar(); }},
        {"leave the code", "TTTTFT",
         [](CadGruposUsuarios& t) {
             t.Form->edtCodigo->SetText(QStringLiteral("60"));
             t.Form->edtCodigoExitGrupo();
         }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        Direitos(c.SemODireito);
        Form.reset(TForm::Create<TfrmCadGruposUsuariosTeste>());
        Form->Escolha = 60;
        EXPECT_EQ(QdTeste::Recusa(Caixas, [&] { c.Acao(*this); }), QStringLiteral("Acesso negado"));
        EXPECT_NE(Grupo().GetDataSet().State(), dsInsert);
        Form.reset();
        EXPECT_EQ(Grupos(), Antes);
    }
}

TEST_F(CadGruposUsuarios, WithTheRightsTheSearchAndTheCodeFindTheGroup) {
    Direitos("TFFFTF");
    Form->Escolha = 61;
    Form->Pesquisar();
    EXPECT_EQ(Grupo().GetNome(), QStringLiteral("TEMPORARIO"));
    EXPECT_EQ(Form->edtCodigo->Text(), QStringLiteral("61"));
    Form->edtCodigo->SetText(QStringLiteral("60"));
    Form->edtCodigoExitGrupo();
    EXPECT_EQ(Grupo().GetNome(), QStringLiteral("CAIXAS"));
    Form->Escolha = 0;
    Form->Pesquisar();
    EXPECT_EQ(Grupo().GetNome(), QStringLiteral("CAIXAS")) << "a cancelled search keeps the group on screen";
}

TEST_F(CadGruposUsuarios, ANewGroupIsSavedProtectedWithItsRightsRows) {
    Form->Incluir();
    EXPECT_EQ(Form->edtCodigo->Text(), QStringLiteral("(Auto)"));
    EXPECT_THROW(Form->Gravar(), EAbort);  // a blank name: silent
    EXPECT_EQ(Caixas.Caixas(), (QList<TCaixa>{{QStringLiteral("Informe o nome do usuario"),
                                               QStringLiteral("Grupo de usuários"), MB_OK | MB_ICONWARNING}}));
    EXPECT_EQ(Grupos(), Antes);
    EXPECT_EQ(Grupo().GetDataSet().State(), dsInsert) << "the typing goes on";

    Grupo().SetNome(QStringLiteral("ESTOQUE"));
    Form->Gravar();
    const int codigo = Form->edtCodigo->Text().toInt();
    ASSERT_GT(codigo, 0);
    QStringList esperados = Antes;
    esperados << QString::number(codigo) + QStringLiteral(":ESTOQUE:T");
    QStringList gravados = Grupos();
    esperados.sort();
    gravados.sort();
    EXPECT_EQ(gravados, esperados);
    EXPECT_EQ(Consultar(QStringLiteral("select count(*) from tabperm where acodusuario = :c"),
                        {{QStringLiteral("c"), codigo}})[0][0]
                  .toInt(),
              Consultar(QStringLiteral("select count(*) from cadprog"))[0][0].toInt());
    EXPECT_TRUE(Form->edtCodigo->isEnabled());
}

TEST_F(CadGruposUsuarios, OnlyAnUnprotectedGroupIsDeletedAndTheDeletionIsLogged) {
    Posicionar(60);
    Form->Excluir();
    EXPECT_EQ(Caixas.Ultima(), (TCaixa{QStringLiteral("Atenção! Não é permitido excluir um grupo de usuário do sistema."),
                                       QStringLiteral("Grupo de usuários"), MB_OK | MB_ICONWARNING}));
    EXPECT_EQ(Grupos(), Antes);

    Posicionar(61);
    Caixas.Responder(IDNO);
    Form->Excluir();
    EXPECT_EQ(Grupos(), Antes);

    Caixas.Responder(IDYES);
    Form->Excluir();
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Quer realmente excluir este registro?"));
    EXPECT_EQ(Grupos(), QStringList{QStringLiteral("60:CAIXAS:T")});
    const auto log = Consultar(QStringLiteral("select observacoes, tipo, acodusuario from log_sys"));
    ASSERT_EQ(log.size(), 1);
    EXPECT_EQ(log[0][0].toString(), QStringLiteral("Grupo de usuário Excluído: 061-TEMPORARIO"));
    EXPECT_EQ(log[0][1].toString(), QStringLiteral("03"));
    EXPECT_EQ(log[0][2].toInt(), 8);
    EXPECT_EQ(Form->edtCodigo->Text(), QString());
}

TEST_F(CadGruposUsuarios, PermissionsOpenOnlyForASavedGroup) {
    Posicionar(60);
    Grupo().Edit();
    Form->btnPermissoes->Click();
    EXPECT_EQ(Caixas.Ultima(), (TCaixa{QStringLiteral("Atenção, é preciso gravar antes de prosseguir..."),
                                       QStringLiteral("Configurar Permissões"), MB_OK | MB_ICONWARNING}));
    EXPECT_TRUE(Form->Editados.isEmpty());
    Grupo().Cancel();
    Form->btnPermissoes->Click();
    EXPECT_EQ(Form->Editados, QList<int>{60});
}

// The magnifier sits on the edits' row between the code it searches and the
// name, and the name has room for a whole group name.
TEST_F(CadGruposUsuarios, TheMagnifierIsBesideTheCodeAndTheNameIsWide) {
    Form->resize(520, 200);
    Form->show();
    QCoreApplication::processEvents();
    const auto lugar = [this](const QWidget* W) { return QRect(W->mapTo(Form.get(), QPoint()), W->size()); };
    const QRect codigo = lugar(Form->edtCodigo), lupa = lugar(Form->spdPesquisa), nome = lugar(Form->edtNome);
    EXPECT_GT(lupa.left(), codigo.right());
    EXPECT_LT(lupa.right(), nome.left());
    EXPECT_LT(std::abs(lupa.center().y() - codigo.center().y()), codigo.height());
    EXPECT_GE(nome.width(), 330);
    EXPECT_LT(lugar(Form->btnPermissoes).top(), Form->height());
    EXPECT_GT(lugar(Form->btnPermissoes).top(), nome.bottom());
}

TEST_F(CadGruposUsuarios, Picture) {
    const QByteArray pasta = qgetenv("QD_FOTOS");
    if (pasta.isEmpty()) GTEST_SKIP() << "QD_FOTOS not set";
    Posicionar(60);
    Form->resize(520, 200);
    Form->show();
    Form->grab().save(QDir(QString::fromLocal8Bit(pasta)).filePath(QStringLiteral("fmCadGruposUsuarios.png")));
}

}  // namespace
