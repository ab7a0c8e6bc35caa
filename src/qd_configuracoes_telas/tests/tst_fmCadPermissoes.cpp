#include "../../qd_telas_base/tests/BancoTelas.h"

#include <QdFotos.h>
#include <CustomEdit.h>
#include <DBGrids.h>
#include <DBClient.h>
#include <MessageHook.h>
#include <QdTelas.h>
#include <StdCtrls.h>
#include <fmCadPermissoes.h>
#include <uAppCore.h>
#include <ztButton.h>

#include <QFontMetrics>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

using QdTeste::TCaixa;

// Four programs; MARIA (5) with a mix of rights, JOAO (6) whose rows no
// edit of MARIA may touch, GERENTE (8) who may edit rights, CAIXA (9) who
// may not.
class CadPermissoes : public TBancoTelas {
protected:
    CadPermissoes() {
        for (const auto& [codigo, descricao] :
             {std::pair{"CLIENTES", "Cadastro de Clientes"}, std::pair{"PEDIDOS", "Pedidos de Venda"},
              std::pair{"PERMISSOES", "Cadastro de Permissões de Usuários"},
              std::pair{"PRODUTOS", "Cadastro de Produtos"}})
            Executar(QStringLiteral("insert into cadprog (acodprograma, adescprograma) values (:p, :d)"),
                     {{QStringLiteral("p"), QString::fromLatin1(codigo)},
                      {QStringLiteral("d"), QString::fromUtf8(descricao)}});
        NovoUsuario(0, QStringLiteral("BALVENFORGE"));
        NovoUsuario(5, QStringLiteral("MARIA"));
        NovoUsuario(6, QStringLiteral("JOAO"));
        NovoUsuario(8, QStringLiteral("GERENTE"));
        NovoUsuario(9, QStringLiteral("CAIXA"));
        Direito(5, "CLIENTES", "TFTFFT");
        Direito(5, "PEDIDOS", "TTTTTT");
        Direito(5, "PRODUTOS", "FTFTFF");
        Direito(6, "PEDIDOS", "TFFFFF");
        Direito(8, "PERMISSOES", "TTTTTT");
        Direito(9, "CLIENTES", "TTTTTT");
        Logar(8);
    }
    ~CadPermissoes() override { Editor.reset(); }

    // Flags in the order access, insert, change, delete, query, print.
    void Direito(int Codigo, const char* Programa, const char* Flags) {
        GravarDireitos(Codigo, Flags, QString::fromLatin1(Programa));
    }
    // The stored rows of a code as "PROGRAM:FLAGS".
    QStringList Gravados(int Codigo) {
        QStringList r;
        for (const fb::Row& l : Consultar(QStringLiteral("select trim(acodprograma), lacessar || lincluir || lgravar || "
                                                         "lexcluir || lconsultar || limprimir from tabperm "
                                                         "where acodusuario = :u order by 1"),
                                          {{QStringLiteral("u"), Codigo}}))
            r << l[0].toString() + u':' + l[1].toString();
        return r;
    }
    // The editor's rows (those the filter shows) in the same form.
    QStringList NaTela() {
        TClientDataSet& d = Editor->Permissoes();
        QStringList r;
        for (d.First(); !d.Eof(); d.Next()) {
            QString flags;
            for (const char* campo : TChangePermissionsCommand::CamposDireitos())
                flags += d.FieldByName(QLatin1String(campo)).AsString();
            r << d.FieldByName(QStringLiteral("ACODPROGRAMA")).AsString().trimmed() + u':' + flags;
        }
        return r;
    }
    TfrmCadPermissoes& Abrir(int Codigo) {
        Editor.reset(TForm::Create<TfrmCadPermissoes>(nullptr, Codigo));
        Editor->FormShow();
        return *Editor;
    }
    template <class T>
    T* Controle(const char* Nome) {
        return Editor->findChild<T*>(QLatin1String(Nome));
    }
    void Clicar(const char* Botao) { Controle<TSpeedButton>(Botao)->Click(); }
    void Ok() { Controle<TztButton>("btnOk")->Click(); }
    void Tecla(Word Key, TShiftState Shift) { Editor->FormKeyUp(Key, Shift); }

    const QStringList Maria{QStringLiteral("CLIENTES:TFTFFT"), QStringLiteral("PEDIDOS:TTTTTT"),
                            QStringLiteral("PERMISSOES:FFFFFF"), QStringLiteral("PRODUTOS:FTFTFF")};
    const QStringList MariaTudo{QStringLiteral("CLIENTES:TTTTTT"), QStringLiteral("PEDIDOS:TTTTTT"),
                                QStringLiteral("PERMISSOES:TTTTTT"), QStringLiteral("PRODUTOS:TTTTTT")};
    QdTeste::TCaixasRoteirizadas Caixas;
    TFormPtr<TfrmCadPermissoes> Editor;
};

TEST_F(CadPermissoes, OpensOnlyForAUserHoldingThePermissionsRight) {
    struct {
        int Usuario;
        bool Abre;
    } const casos[] = {{8, true}, {9, false}, {0, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Usuario);
        Logar(c.Usuario);
        QdTeste::TModalRoteirizado modal;
        QString titulo;
        if (c.Abre)
            modal.Esperar([&](TForm& f) {
                titulo = f.windowTitle();
                return int(mrCancel);
            });
        if (c.Abre) {
            TfrmCadPermissoes::Editar(5);
            EXPECT_EQ(titulo, QStringLiteral("Informe os Acessos para o Usuário... MARIA"));
        } else {
            try {
                TfrmCadPermissoes::Editar(5);
                ADD_FAILURE() << "opened without the right";
            } catch (const ESecurityError& e) {
                EXPECT_EQ(e.Message(), QStringLiteral("Acesso negado"));
            }
        }
        EXPECT_EQ(modal.Executados(), c.Abre ? 1 : 0);
    }
    EXPECT_EQ(Gravados(5), Maria);
}

TEST_F(CadPermissoes, MarkAllThenUndoRestoresEachRowAndOkCommitsTheRights) {
    Abrir(5);
    EXPECT_EQ(NaTela(), Maria);
    Clicar("spdChkAll");
    EXPECT_EQ(NaTela(), MariaTudo);
    Tecla('Z', ssCtrl);
    EXPECT_EQ(NaTela(), Maria) << "every row gets its own mix back";
    Tecla(VK_F3, 0);
    EXPECT_EQ(NaTela(), MariaTudo);
    EXPECT_EQ(Gravados(5), Maria) << "nothing is written before Ok";

    Ok();
    EXPECT_EQ(Gravados(5), MariaTudo);
    EXPECT_EQ(Gravados(6), (QStringList{QStringLiteral("CLIENTES:FFFFFF"), QStringLiteral("PEDIDOS:TFFFFF"),
                                        QStringLiteral("PERMISSOES:FFFFFF"), QStringLiteral("PRODUTOS:FFFFFF")}));
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Você precisa efetuar o LOGOFF para que as alterações tenham efeito."));
    EXPECT_EQ(Editor->ModalResult(), mrOk);
    EXPECT_EQ(Consultar(QStringLiteral("select count(*) from cadprog where adescprograma = 'Pedidos de Venda'"))[0][0]
                  .toInt(),
              1)
        << "the descriptions are never written";
}

TEST_F(CadPermissoes, CancelWritesNothing) {
    Abrir(5);
    Clicar("spdUnChkAll");
    Controle<TztButton>("btnCancela")->Click();
    Editor.reset();
    EXPECT_EQ(Gravados(5), Maria);
}

TEST_F(CadPermissoes, OwnRightsChangeOnlyAtTheNextLogon) {
    Abrir(8);
    Clicar("spdUnChkAll");
    Ok();
    EXPECT_EQ(Gravados(8).filter(QStringLiteral("PERMISSOES")), QStringList{QStringLiteral("PERMISSOES:FFFFFF")});
    EXPECT_TRUE(UsuarioLogado->Permissoes().PodeAcessar(QStringLiteral("PERMISSOES")));
    EXPECT_FALSE(Logar(8).Permissoes().PodeAcessar(QStringLiteral("PERMISSOES")));
}

TEST_F(CadPermissoes, UndoAndRedoKeys) {
    struct {
        const char* Nome;
        bool DesfazerAntes;  // the redo stack holds the mark-all
        Word Key;
        TShiftState Shift;
        bool Age;
    } const casos[] = {
        {"F11 undoes", false, VK_F11, 0, true},
        {"Ctrl+Z undoes", false, 'Z', ssCtrl, true},
        {"Ctrl+Shift+Z does not", false, 'Z', ssCtrl | ssShift, false},
        {"Z alone does not", false, 'Z', 0, false},
        {"F3 redoes", true, VK_F3, 0, true},
        {"Ctrl+R redoes", true, 'R', ssCtrl, true},
        {"Ctrl+Alt+R does not", true, 'R', ssCtrl | ssAlt, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        Abrir(5);
        Clicar("spdChkAll");
        if (c.DesfazerAntes) Tecla(VK_F11, 0);
        const QStringList antes = NaTela();
        Tecla(c.Key, c.Shift);
        const QStringList depois = c.DesfazerAntes ? MariaTudo : Maria;
        EXPECT_EQ(NaTela(), c.Age ? depois : antes);
    }
    // Nothing to undo or redo: nothing happens.
    Abrir(5);
    Tecla(VK_F11, 0);
    Tecla('Z', ssCtrl);
    Tecla(VK_F3, 0);
    EXPECT_EQ(NaTela(), Maria);
}

TEST_F(CadPermissoes, ColumnActionsNeedARightsColumn) {
    Abrir(5);
    for (const char* campo : {"", "ADESCPROGRAMA", "ACODPROGRAMA"}) {
        SCOPED_TRACE(campo);
        Caixas.Limpar();
        Editor->SetCampoSelecionado(QLatin1String(campo));
        Clicar("spdChkVert");
        EXPECT_EQ(Caixas.Caixas(), (QList<TCaixa>{{QStringLiteral("Selecione uma das colunas de acesso e tente novamente"),
                                                   QStringLiteral("Aviso"), MB_OK | MB_ICONWARNING}}));
        EXPECT_EQ(NaTela(), Maria);
    }
    Editor->SetCampoSelecionado(QStringLiteral("LImprimir"));
    Clicar("spdUnChkVert");
    EXPECT_EQ(NaTela(), (QStringList{QStringLiteral("CLIENTES:TFTFFF"), QStringLiteral("PEDIDOS:TTTTTF"),
                                     QStringLiteral("PERMISSOES:FFFFFF"), QStringLiteral("PRODUTOS:FTFTFF")}));
    Tecla(VK_F11, 0);
    EXPECT_EQ(NaTela(), (QStringList{QStringLiteral("CLIENTES:TFTFFT"), QStringLiteral("PEDIDOS:TTTTTT"),
                                     QStringLiteral("PERMISSOES:FFFFFT"), QStringLiteral("PRODUTOS:FTFTFT")}))
        << "undoing an unmark marks the whole column";
}

TEST_F(CadPermissoes, TheSearchNarrowsTheRowsAndTheBulkActions) {
    Abrir(5);
    auto* pesquisa = Controle<TztEdit>("edtPesquisa");
    pesquisa->SetText(QStringLiteral("CADASTRO"));
    EXPECT_EQ(NaTela().size(), 3);
    pesquisa->SetText(QStringLiteral("permiss"));
    EXPECT_EQ(NaTela(), QStringList{QStringLiteral("PERMISSOES:FFFFFF")});
    Clicar("spdChkHoriz");
    pesquisa->SetText(QStringLiteral("cadastro de"));
    Clicar("spdUnChkAll");
    pesquisa->SetText(QStringLiteral("  "));
    EXPECT_EQ(NaTela(), (QStringList{QStringLiteral("CLIENTES:FFFFFF"), QStringLiteral("PEDIDOS:TTTTTT"),
                                     QStringLiteral("PERMISSOES:FFFFFF"), QStringLiteral("PRODUTOS:FFFFFF")}));
    Tecla(VK_F11, 0);
    Tecla(VK_F11, 0);
    EXPECT_EQ(NaTela(), Maria);
}

// A program added to the catalogue after the group was created has no row
// for it; the group still gets it like any other.
TEST_F(CadPermissoes, AGroupIsGivenAProgramItHadNoRowFor) {
    NovoUsuario(7, QStringLiteral("VENDAS"), QStringLiteral("G"));
    Executar(QStringLiteral("insert into cadprog (acodprograma, adescprograma) values ('ESTOQUE', 'Estoque')"));
    ASSERT_EQ(Gravados(7).filter(QStringLiteral("ESTOQUE")), QStringList{});
    Abrir(7);
    EXPECT_EQ(Controle<QLabel>("lblOrigem")->text(),
              QString::fromUtf8("Permissões do grupo: valem para todos os usuários que fazem parte dele."));
    Controle<TztEdit>("edtPesquisa")->SetText(QStringLiteral("estoque"));
    ASSERT_EQ(NaTela(), QStringList{QStringLiteral("ESTOQUE:FFFFFF")});
    Clicar("spdChkHoriz");
    Ok();
    EXPECT_EQ(Gravados(7).filter(QStringLiteral("ESTOQUE")), QStringList{QStringLiteral("ESTOQUE:TTTTTT")});
    EXPECT_EQ(Gravados(7).filter(QStringLiteral(":T")).size(), 1) << "only the changed row is written";
}

// A user whose rights all come from a group had an empty grid and no word.
TEST_F(CadPermissoes, AUsersRightsSayWhichGroupsAlsoGiveThem) {
    NovoUsuario(7, QStringLiteral("VENDAS"), QStringLiteral("G"));
    NovoUsuario(10, QStringLiteral("PEDRO"));
    Executar(QStringLiteral("delete from tabperm where acodusuario = 10"));
    Executar(QStringLiteral("insert into usuarios_grupos (grupo_id, usuario_id) values (7, 10)"));
    Abrir(10);
    EXPECT_EQ(Controle<QLabel>("lblOrigem")->text(),
              QString::fromUtf8("Permissões próprias do usuário. Ele também tem as permissões do grupo VENDAS, que se "
                                "alteram no próprio grupo."));
    EXPECT_EQ(NaTela().size(), 4);
    Abrir(5);
    EXPECT_EQ(Controle<QLabel>("lblOrigem")->text(),
              QString::fromUtf8("Permissões próprias do usuário; ele não faz parte de nenhum grupo."));
}

TEST_F(CadPermissoes, TheSearchIgnoresAccentsAndCase) {
    Abrir(5);
    for (const char* texto : {"usuario", "USUÁRIOS", "permissoes"}) {
        SCOPED_TRACE(texto);
        Controle<TztEdit>("edtPesquisa")->SetText(QString::fromUtf8(texto));
        EXPECT_EQ(NaTela(), QStringList{QStringLiteral("PERMISSOES:FFFFFF")});
    }
}

TEST_F(CadPermissoes, TheWholeDescriptionShows) {
    const QString longa = QString::fromUtf8("Relatório de contas a receber por vendedor, com os títulos em atraso e as "
                                            "comissões");
    Executar(QStringLiteral("insert into cadprog (acodprograma, adescprograma) values ('REL_CR', :d)"),
             {{QStringLiteral("d"), longa}});
    Abrir(5);
    auto* grade = Controle<TDBGrid>("grdPermissoes");
    EXPECT_GT(grade->Columns()[1].Width(), grade->fontMetrics().horizontalAdvance(longa));
}

// The right is tested again when Ok writes.
TEST_F(CadPermissoes, OkTestsTheUsersRightAgain) {
    Abrir(5);
    Clicar("spdChkAll");
    Logar(9);
    Ok();
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Acesso negado"));
    EXPECT_EQ(Editor->ModalResult(), mrNone);
    EXPECT_EQ(Gravados(5), Maria);
}

TEST_F(CadPermissoes, OkWithoutTheUserOnlyWarns) {
    Abrir(77);
    Ok();
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Não há usuario a atualizar"));
    EXPECT_EQ(Editor->ModalResult(), mrNone);
}

TEST_F(CadPermissoes, Picture) {
    if (qgetenv("QD_FOTOS").isEmpty()) GTEST_SKIP() << "QD_FOTOS not set";
    Abrir(5);
    Editor->SetCampoSelecionado(QStringLiteral("LACESSAR"));
    Editor->show();
    FotografarWidget(*Editor, QStringLiteral("fmCadPermissoes"));
}

}  // namespace
