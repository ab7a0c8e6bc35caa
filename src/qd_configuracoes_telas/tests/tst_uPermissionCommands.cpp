#include <DBClient.h>
#include <uPermissionCommands.h>

#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Rights rows in memory, as the rights editor's client dataset holds them:
// a program code, its lower-case description and the six flags as one
// "TFTFFT" text per row (access, insert, change, delete, query, print).
class PermissionCommands : public testing::Test {
protected:
    PermissionCommands() {
        Dados.FieldDefs().Add(QStringLiteral("ACODPROGRAMA"), ftString, 30);
        Dados.FieldDefs().Add(QStringLiteral("ADESCPROGRAMA_MINUSCULO"), ftString, 100);
        for (const char* campo : TChangePermissionsCommand::CamposDireitos())
            Dados.FieldDefs().Add(QLatin1String(campo), ftString, 1);
        Dados.CreateDataSet();
        Linha("ABRIRCAIXA", "abrir o caixa", "TFTFFT");
        Linha("CLIENTES", "cadastro de clientes", "FFFFFF");
        Linha("PEDIDOS", "pedidos de venda", "TTTTTT");
        Linha("PRODUTOS", "cadastro de produtos", "FTFTFF");
        Dados.First();
    }
    void Linha(const char* Codigo, const char* Descricao, const char* Flags) {
        Dados.Append();
        Dados.FieldByName(QStringLiteral("ACODPROGRAMA")).SetAsString(QLatin1String(Codigo));
        Dados.FieldByName(QStringLiteral("ADESCPROGRAMA_MINUSCULO")).SetAsString(QLatin1String(Descricao));
        const auto& campos = TChangePermissionsCommand::CamposDireitos();
        for (size_t i = 0; i < campos.size(); ++i)
            Dados.FieldByName(QLatin1String(campos[i])).SetAsString(QString(QLatin1Char(Flags[i])));
        Dados.Post();
    }
    void IrPara(const char* Codigo) { ASSERT_TRUE(Dados.Locate(QStringLiteral("ACODPROGRAMA"), QLatin1String(Codigo))); }
    QString Atual() const { return Dados.FieldByName(QStringLiteral("ACODPROGRAMA")).AsString(); }
    // Every row, filtered out or not, as "CODE:FLAGS".
    QStringList Linhas() {
        const bool filtrado = Dados.Filtered();
        const QString atual = Atual();
        Dados.SetFiltered(false);
        QStringList linhas;
        for (Dados.First(); !Dados.Eof(); Dados.Next()) {
            QString flags;
            for (const char* campo : TChangePermissionsCommand::CamposDireitos())
                flags += Dados.FieldByName(QLatin1String(campo)).AsString();
            linhas << Atual() + u':' + flags;
        }
        Dados.SetFiltered(filtrado);
        Dados.Locate(QStringLiteral("ACODPROGRAMA"), atual);
        return linhas;
    }
    const QStringList Originais{QStringLiteral("ABRIRCAIXA:TFTFFT"), QStringLiteral("CLIENTES:FFFFFF"),
                                QStringLiteral("PEDIDOS:TTTTTT"), QStringLiteral("PRODUTOS:FTFTFF")};
    TClientDataSet Dados;
};

QStringList Todas(const QStringList& Linhas, const char* Flags) {
    QStringList r;
    for (const QString& l : Linhas) r << l.section(u':', 0, 0) + u':' + QLatin1String(Flags);
    return r;
}

struct TCasoTodos {
    const char* Nome;
    std::function<std::unique_ptr<TChangePermissionsCommand>(TDataSet&)> Criar;
    const char* Flags;
};
const TCasoTodos CasosTodos[] = {
    {"grant", [](TDataSet& d) { return std::make_unique<TGrantAllToAllCommand>(d); }, "TTTTTT"},
    {"revoke", [](TDataSet& d) { return std::make_unique<TRevokeAllToAllCommand>(d); }, "FFFFFF"},
};

TEST_F(PermissionCommands, AllToAllUndoRestoresEachRowsOwnMixAndRedoSetsThemAgain) {
    for (const TCasoTodos& c : CasosTodos) {
        SCOPED_TRACE(c.Nome);
        IrPara("PEDIDOS");
        auto comando = c.Criar(Dados);
        comando->Executar();
        EXPECT_EQ(Linhas(), Todas(Originais, c.Flags));
        EXPECT_EQ(Atual(), "PEDIDOS") << "the cursor comes back to the row it was on";
        EXPECT_FALSE(Dados.ControlsDisabled());

        comando->Executar();  // runs once only
        IrPara("CLIENTES");
        comando->Desfazer();
        EXPECT_EQ(Linhas(), Originais);
        EXPECT_EQ(Atual(), "CLIENTES");

        comando->Refazer();
        EXPECT_EQ(Linhas(), Todas(Originais, c.Flags));
        comando->Desfazer();
        EXPECT_EQ(Linhas(), Originais) << "a second undo still has every row's saved flags";
        EXPECT_EQ(Dados.State(), dsBrowse);
    }
}

TEST_F(PermissionCommands, UndoOrRedoBeforeExecutingDoesNothing) {
    TGrantAllToAllCommand todos(Dados);
    TGrantRowCommand linha(Dados);
    todos.Desfazer();
    todos.Refazer();
    linha.Desfazer();
    linha.Refazer();
    EXPECT_EQ(Linhas(), Originais);
}

TEST_F(PermissionCommands, RowCommandsWorkOnTheirOwnRowWhereverTheCursorIs) {
    struct {
        const char* Nome;
        bool Conceder;
        const char* Feito;
    } const casos[] = {{"grant", true, "ABRIRCAIXA:TTTTTT"}, {"revoke", false, "ABRIRCAIXA:FFFFFF"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        IrPara("ABRIRCAIXA");
        std::unique_ptr<TSetRowCommand> comando;
        if (c.Conceder)
            comando = std::make_unique<TGrantRowCommand>(Dados);
        else
            comando = std::make_unique<TRevokeRowCommand>(Dados);
        comando->Executar();
        QStringList esperado = Originais;
        esperado[0] = QLatin1String(c.Feito);
        EXPECT_EQ(Linhas(), esperado);

        IrPara("PRODUTOS");
        comando->Desfazer();
        EXPECT_EQ(Linhas(), Originais);
        IrPara("CLIENTES");
        comando->Refazer();
        EXPECT_EQ(Linhas(), esperado) << "redone on its own row, not the current one";
        comando->Desfazer();
        EXPECT_EQ(Linhas(), Originais) << "the flags saved at the first run are kept";
    }
}

TEST_F(PermissionCommands, ColumnUndoWritesTheOppositeOnEveryRow) {
    // Undoing a column command does not give back what the rows held.
    struct {
        const char* Nome;
        bool Conceder;
        const char* Feito;
        const char* Desfeito;
    } const casos[] = {
        {"grant", true, "T", "F"},
        {"revoke", false, "F", "T"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        IrPara("CLIENTES");
        std::unique_ptr<TSetColumnCommand> comando;
        if (c.Conceder)
            comando = std::make_unique<TGrantPrivilegeToAllCommand>(Dados, QStringLiteral("LGRAVAR"));
        else
            comando = std::make_unique<TRevokePrivilegeToAllCommand>(Dados, QStringLiteral("LGRAVAR"));
        const auto comColuna = [](const QStringList& Linhas, const char* Valor) {
            QStringList r;
            for (QString l : Linhas) r << l.replace(l.indexOf(u':') + 3, 1, QLatin1String(Valor));
            return r;
        };
        comando->Executar();
        EXPECT_EQ(Linhas(), comColuna(Originais, c.Feito));
        EXPECT_EQ(Atual(), "CLIENTES");
        comando->Desfazer();
        EXPECT_EQ(Linhas(), comColuna(Originais, c.Desfeito));
        comando->Refazer();
        EXPECT_EQ(Linhas(), comColuna(Originais, c.Feito));
        EXPECT_EQ(Dados.State(), dsBrowse) << "the last row's edit is posted";
        // Back to the starting rows for the next case.
        Dados.EmptyDataSet();
        Linha("ABRIRCAIXA", "abrir o caixa", "TFTFFT");
        Linha("CLIENTES", "cadastro de clientes", "FFFFFF");
        Linha("PEDIDOS", "pedidos de venda", "TTTTTT");
        Linha("PRODUTOS", "cadastro de produtos", "FTFTFF");
    }
}

TEST_F(PermissionCommands, BulkCommandsTouchOnlyTheRowsTheFilterShows) {
    Dados.OnFilterRecord = [](TDataSet& D, bool& Aceitar) {
        Aceitar = D.FieldByName(QStringLiteral("ADESCPROGRAMA_MINUSCULO")).AsString().contains(u"cadastro");
    };
    Dados.SetFiltered(true);
    TGrantAllToAllCommand todos(Dados);
    todos.Executar();
    EXPECT_EQ(Linhas(), (QStringList{QStringLiteral("ABRIRCAIXA:TFTFFT"), QStringLiteral("CLIENTES:TTTTTT"),
                                     QStringLiteral("PEDIDOS:TTTTTT"), QStringLiteral("PRODUTOS:TTTTTT")}));
    TRevokePrivilegeToAllCommand coluna(Dados, QStringLiteral("LACESSAR"));
    coluna.Executar();
    EXPECT_EQ(Linhas(), (QStringList{QStringLiteral("ABRIRCAIXA:TFTFFT"), QStringLiteral("CLIENTES:FTTTTT"),
                                     QStringLiteral("PEDIDOS:TTTTTT"), QStringLiteral("PRODUTOS:FTTTTT")}));
}

TEST_F(PermissionCommands, AFailingColumnGivesBackTheCursorAndTheControls) {
    IrPara("PEDIDOS");
    TGrantPrivilegeToAllCommand comando(Dados, QStringLiteral("LNAOEXISTE"));
    EXPECT_ANY_THROW(comando.Executar());
    EXPECT_FALSE(Dados.ControlsDisabled());
    Dados.Cancel();
    EXPECT_EQ(Atual(), "PEDIDOS");
    EXPECT_EQ(Linhas(), Originais);
}

}  // namespace
