// Initial stock corrections: one product by each kind of change, the
// company's row only, nothing half done; a "*.qd" file through the strategy,
// its sector taken from the INV line, all products or none.
#include "../../qd_produtos_regras/tests/BancoProdutos.h"

#include <QdTesting.h>
#include <SysUtils.h>
#include <uAlteracaoSaldoInicial.h>
#include <uEstoque.h>
#include <uQuindoraFileImporter.h>

#include <gtest/gtest.h>

namespace tst_uAlteracaoSaldoInicial_impl {

// Prepares products with initial stock in several sectors and two companies, applies corrections
// to them and reads back the initial movement and the sector's stock. Single corrections go
// straight through AplicarAlteracaoSaldoInicial; the derived fixture writes a file and runs it
// through TQuindoraFileImporter with a strategy it keeps, so that counts and rejections can be
// read afterwards. Expected results are "quantity:cost" texts with a decimal comma, and they start
// from a cost of 2 on the movements prepared here.
class TSaldoInicialTest : public TBancoProdutos {
protected:
    TSaldoInicialTest() {
        for (const char* p : {"0001", "0002", "0003"}) NovoProduto(QString::fromLatin1(p), {}, {1, 2});
        // The same product code in a second company, to show that a correction for company 1 does
        // not reach it.
        NovoProduto(QStringLiteral("0001"), {{QStringLiteral("acodempresa"), QStringLiteral("2")}}, {1});
        // Sectors 1 and 2 of product 0001 get different quantities, 4 and 7, so a change in the
        // wrong sector would show. Product 0002 gets no initial stock and 0003 gets it in sector 1
        // alone; the refusals depend on those gaps.
        Inicializar(QStringLiteral("0001"), QStringLiteral("1"), 1, 4);
        Inicializar(QStringLiteral("0001"), QStringLiteral("1"), 2, 7);
        Inicializar(QStringLiteral("0003"), QStringLiteral("1"), 1, 1);
        Inicializar(QStringLiteral("0001"), QStringLiteral("2"), 1, 4);
        // Must follow the initialisations, since it updates the movements they created. It gives
        // them one known cost.
        Executar(QStringLiteral("update movestoq set preco_custo = 2 where atipomov = 'I'"));
    }
    void Inicializar(const QString& Produto, const QString& Empresa, int Setor, double Quant) {
        IEstoquePtr e = TEstoqueFactory::CriarEstrategia(&Sessao->GetDatabase(), &Sessao->GetTransaction(), true,
                                                         true, false);
        e->_InicializeEstoque(Produto, Empresa, Quant, EncodeDate(2026, 1, 5), Setor, 1);
        // Commits but keeps the transaction open, so the next call can go on using it.
        Sessao->CommitRetaining();
    }
    // "quantity:cost" of the initial movement, committed.
    QString Inicial(const QString& Produto, int Setor, const QString& Empresa = QStringLiteral("1")) {
        return Linhas(QStringLiteral("select nqtdemov, preco_custo from "
                                     "movestoq where atipomov = 'I' and acodproduto = :p and setor_id = :s and "
                                     "acodempresa = :e"),
                      {{QStringLiteral("p"), Produto}, {QStringLiteral("s"), Setor}, {QStringLiteral("e"), Empresa}});
    }
    // Reads the sector's current stock, for company 1 only; Inicial reads the movement, and a
    // quantity correction has to move both.
    QString EstoqueSetor(const QString& Produto, int Setor) {
        return Valor(QStringLiteral("select nestoqatual from produtos_estoque where "
                                    "acodempresa = '1' and acodproduto = :p and setor_id = :s"),
                     {{QStringLiteral("p"), Produto}, {QStringLiteral("s"), Setor}});
    }
};

TEST_F(TSaldoInicialTest, EachKindOfChangeTouchesWhatItNames) {
    // Values that a kind does not name are filled in to show that they are ignored: the cost
    // change carries a quantity of 9 and the stock stays 4, and the quantity change carries a cost
    // of 0 and the cost stays 2. For the counted kind, 10 counted against a stock of 4 is a
    // difference of 6, so the initial 4 becomes 10.
    struct TCaso {
        TTipoAlteracaoSaldo Tipo;
        double Saldo;
        double Custo;
        const char* Inicial;
        const char* Estoque;
    } casos[] = {
        {tasPrecoCusto, 9, 5.5, "4:5,5", "4"},
        {tasQuantidade, 6, 0, "6:2", "6"},
        {tasCustoEQuantidade, 3, 1.25, "3:1,25", "3"},
        // Counted today: the initial quantity moves so that today's stock is it.
        {tasQtdeContada, 10, 0, "10:2", "10"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(int(c.Tipo));
        // Puts the movement and, below, the sector's stock back to 4 at a cost of 2, so that no
        // case builds on the one before. Both are needed, as the counted kind works from today's
        // stock.
        Executar(QStringLiteral("update movestoq set nqtdemov = 4, preco_custo = 2 where atipomov = 'I' and "
                                "acodempresa = '1' and acodproduto = '0001' and setor_id = 1"));
        Executar(QStringLiteral("update produtos_estoque set nestoqatual = 4 where acodempresa = '1' and "
                                "acodproduto = '0001' and setor_id = 1"));
        AplicarAlteracaoSaldoInicial({QStringLiteral("0001"), 1, c.Tipo, c.Saldo, Currency(c.Custo)});
        EXPECT_EQ(Inicial(QStringLiteral("0001"), 1), QString::fromLatin1(c.Inicial));
        EXPECT_EQ(EstoqueSetor(QStringLiteral("0001"), 1), QString::fromLatin1(c.Estoque));
        // The other sector and the other company's namesake stay as they were.
        EXPECT_EQ(Inicial(QStringLiteral("0001"), 2), QStringLiteral("7:2"));
        EXPECT_EQ(Inicial(QStringLiteral("0001"), 1, QStringLiteral("2")), QStringLiteral("4:2"));
    }
}

TEST_F(TSaldoInicialTest, ARefusedChangeLeavesNothing) {
    // A cost of zero (within a tenth of a cent) is refused; a quantity change
    // does not look at it.
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>(
        [&] { AplicarAlteracaoSaldoInicial({QStringLiteral("0001"), 1, tasPrecoCusto, 0, Currency(0.0005)}); },
        QStringLiteral("O preço de custo não pode ser 0(zero). Informe um valor válido e tente novamente")));
    AplicarAlteracaoSaldoInicial({QStringLiteral("0001"), 1, tasQuantidade, 5, Currency(0)});
    // The quantity moved from 4 to 5 and the cost of 2 was not replaced by the 0 that came with
    // the change.
    EXPECT_EQ(Inicial(QStringLiteral("0001"), 1), QStringLiteral("5:2"));
    // A sector never initialised: the quantity is refused and the cost of the
    // same change is not kept either.
    EXPECT_TRUE(QdTeste::Lanca<EOperacaoInvalida>(
        [&] { AplicarAlteracaoSaldoInicial({QStringLiteral("0003"), 2, tasCustoEQuantidade, 5, Currency(9)}); },
        QStringLiteral("O estoque do produto \"0003\" ainda não foi inicializado")));
    // The one initial row that 0003 has, in sector 1, is untouched by the change refused for
    // sector 2.
    EXPECT_EQ(Inicial(QStringLiteral("0003"), 1), QStringLiteral("1:2"));
    // Product 0009 was never created, and that raises a different exception from a product whose
    // stock is not initialised.
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::ERecNotFoundError>(
        [&] { AplicarAlteracaoSaldoInicial({QStringLiteral("0009"), 1, tasQuantidade, 5, Currency(0)}); },
        QStringLiteral("Produto não encontrado")));
}

TEST_F(TSaldoInicialTest, TheSectorShowsOneInitialRowOrNone) {
    // Linhas is the number of initial rows found, and the other fields are checked here where it
    // is 1. The date is the one passed by Inicializar.
    const TSaldoInicialSetor um = LerSaldoInicialSetor(QStringLiteral("0001"), 2);
    EXPECT_EQ(um.Linhas, 1);
    EXPECT_DOUBLE_EQ(um.Quantidade, 7);
    EXPECT_EQ(um.PrecoCusto, Currency(2));
    EXPECT_EQ(um.Data, EncodeDate(2026, 1, 5));
    // Product 0002 exists but was never initialised: the answer is zero rows, not an exception.
    EXPECT_EQ(LerSaldoInicialSetor(QStringLiteral("0002"), 1).Linhas, 0);
    // Two initial rows in one sector: ambiguous, the dialog offers no change.
    Executar(QStringLiteral("insert into movestoq (id, acodproduto, acodempresa, setor_id, atipomov, nqtdemov, "
                            "dimplantacao) select gen_id(gen_movestoq_id, 1), acodproduto, acodempresa, setor_id, "
                            "atipomov, nqtdemov, dimplantacao from movestoq where atipomov = 'I' and "
                            "acodempresa = '1' and acodproduto = '0001' and setor_id = 2"));
    EXPECT_EQ(LerSaldoInicialSetor(QStringLiteral("0001"), 2).Linhas, 2);
}

// ---- A "*.qd" file -----------------------------------------------------------------------

class TSaldoInicialArquivoTest : public TSaldoInicialTest {
protected:
    // An INV line of Setor followed by an IIV line per (product, quantity).
    bool Importar(int Setor, const QList<std::pair<const char*, const char*>>& Itens) {
        // The sector is the last field of the INV line. Quantities come as text and are written
        // unchanged, which lets a test send one that is not a number.
        QByteArray texto = "CAB|1\r\nINV|SALDO INICIAL|20260105||" + QByteArray::number(Setor) + "\r\n";
        for (const auto& [produto, quant] : Itens)
            texto += QByteArray("IIV|") + produto + '|' + quant + "|1.00|1.00|1.00|1.00\r\n";
        // The closing line counts the lines of the file, itself included: one item gives CAB, INV,
        // IIV and TRA, so 1 + 3 = 4.
        texto += "TRA|" + QByteArray::number(Itens.size() + 3) + "\r\n";
        const QString arquivo = Pasta.Arquivo(QStringLiteral("saldos.qd"));
        QdTeste::GravarArquivo(arquivo, texto);
        // The importer is new on each call but the strategy is shared, so callbacks set once serve
        // several runs and the outcome can be read after the importer is gone.
        TQuindoraFileImporter importador(Estrategia);
        return importador.Execute(arquivo, false);
    }
    std::shared_ptr<TAlteracaoSaldoIniImportStrategy> Estrategia =
        std::make_shared<TAlteracaoSaldoIniImportStrategy>();
};

TEST_F(TSaldoInicialArquivoTest, TheFileChangesTheSectorItsLineNames) {
    // The file writes 12.5 with a point; the result is read back as "12,5". Sector 2 had 7, and
    // sector 1 must keep its 4.
    ASSERT_TRUE(Importar(2, {{"0001", "12.5"}}));
    EXPECT_EQ(Inicial(QStringLiteral("0001"), 2), QStringLiteral("12,5:2"));
    EXPECT_EQ(Inicial(QStringLiteral("0001"), 1), QStringLiteral("4:2"));
    EXPECT_EQ(Estrategia->Alterados(), 1);
}

TEST_F(TSaldoInicialArquivoTest, OneProductRejectedTakesTheWholeFileBack) {
    // Product 0002 was never initialised, and it sits between two products that could be changed:
    // the run must undo the one before it and keep nothing of the one after.
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>(
        [&] { Importar(1, {{"0001", "8"}, {"0002", "5"}, {"0003", "6"}}); },
        QStringLiteral("Arquivo com erros. Verifique o arquivo de log para mais detalhes")));
    // The run's exception carries a general message; the reason for the product is found in this
    // list.
    EXPECT_EQ(Estrategia->Rejeitados(),
              QStringList{QStringLiteral("Produto \"0002\" rejeitado: O estoque do produto \"0002\" ainda não foi "
                                         "inicializado")});
    EXPECT_EQ(Inicial(QStringLiteral("0001"), 1), QStringLiteral("4:2"));
    EXPECT_EQ(Inicial(QStringLiteral("0003"), 1), QStringLiteral("1:2"));
    EXPECT_EQ(EstoqueSetor(QStringLiteral("0001"), 1), QStringLiteral("4"));
}

TEST_F(TSaldoInicialArquivoTest, AStopIsAskedAndOnlyAYesUndoesTheRun) {
    QStringList mostrados;
    bool pedirParada = false;
    bool resposta = false;
    int perguntas = 0;
    Estrategia->OnProgresso = [&](const QString& Texto, bool& Cancelar) {
        mostrados << Texto;
        // Asks to stop at the first product shown and not at the second, so a run raises one
        // question at most.
        Cancelar = pedirParada && mostrados.size() == 1;
    };
    Estrategia->ConfirmarCancelamento = [&] {
        ++perguntas;
        return resposta;
    };
    pedirParada = true;
    resposta = false;  // No: the run goes on
    ASSERT_TRUE(Importar(1, {{"0001", "8"}, {"0003", "6"}}));
    EXPECT_EQ(perguntas, 1);
    // After the No, the run carried on to the second product without asking again.
    EXPECT_EQ(mostrados, (QStringList{QStringLiteral("Importando produto \"0001\""),
                                      QStringLiteral("Importando produto \"0003\"")}));
    EXPECT_EQ(Inicial(QStringLiteral("0003"), 1), QStringLiteral("6:2"));
    // Emptied so that the size is 1 again at the first product of the next run, which makes that
    // run ask to stop too.
    mostrados.clear();
    resposta = true;  // Yes: silently undone
    // A cancelled run also returns true, so Cancelado is what tells it from a completed one.
    ASSERT_TRUE(Importar(1, {{"0001", "9"}, {"0003", "9"}}));
    EXPECT_TRUE(Estrategia->Cancelado());
    // 8 is what the first run committed; the 9 of the cancelled run is gone, and the undo did not
    // reach back to the initial 4.
    EXPECT_EQ(Inicial(QStringLiteral("0001"), 1), QStringLiteral("8:2"));
    EXPECT_EQ(Inicial(QStringLiteral("0003"), 1), QStringLiteral("6:2"));
}

TEST_F(TSaldoInicialArquivoTest, AFileWithFormatErrorsWritesItsErrAndTouchesNothing) {
    // "oito" is not a number. A format error makes the import return false, whereas a rejected
    // product raises an exception.
    EXPECT_FALSE(Importar(1, {{"0001", "oito"}}));
    // The error file stands beside the imported one, with the same name and the extension changed.
    EXPECT_TRUE(QFile::exists(Pasta.Arquivo(QStringLiteral("saldos.err"))));
    EXPECT_EQ(Inicial(QStringLiteral("0001"), 1), QStringLiteral("4:2"));
}

}  // namespace tst_uAlteracaoSaldoInicial_impl
