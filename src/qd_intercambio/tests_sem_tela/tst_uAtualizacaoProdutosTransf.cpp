// A store's products brought from the head store's transfer database: what
// each kind of update writes, an existing product keeping what the transfer
// does not carry, suppliers only on request and never changed; the login
// comes from the station's settings.
#include "../../qd_produtos_regras/tests/BancoProdutos.h"

#include <IBDatabase.h>
#include <QdFixtureBanco.h>
#include <QdTesting.h>
#include <dmConfig.h>
#include <fbapi.h>
#include <uAtualizacaoProdutosTransf.h>

#include <gtest/gtest.h>

namespace tst_uAtualizacaoProdutosTransf_impl {

class TAtualizacaoTransfTest : public TBancoProdutos {
protected:
    TAtualizacaoTransfTest() {
        QdTeste::CopiarModelo(ArquivoTransf);
        GetLocalConfig().GravarString(QStringLiteral("Transferencia.Usuario"), Parametros().user);
        // The head store's rows: one product the store has, one it lacks, a supplier each way.
        fb::ConnectParams p = Parametros();
        p.database = ArquivoTransf;
        Transf = fb::Attachment::Open(p);
        auto transf = [&](const QString& Sql) {
            auto t = Transf->Start();
            Transf->Prepare(*t, Sql)->Execute(*t, {});
            t->Commit();
        };
        transf(QStringLiteral("insert into produtos_transf (acodproduto, adescricao, areferencia, aunidade, "
                              "nprecovenda, acodbarras, aobservacao, icodforn, fabricante_id, lpesavel, "
                              "acodempresa) values ('0001', 'ARROZ NOVO', 'REF1', 'KG', 12.5, '7890000000001', "
                              "'NOTA', 7, 7, 'T', '1')"));
        transf(QStringLiteral("insert into produtos_transf (acodproduto, adescricao, areferencia, aunidade, "
                              "nprecovenda, acodbarras, acodempresa) values ('0002', 'FEIJAO', 'REF2', 'UN', 8, "
                              "'7890000000002', '1')"));
        transf(QStringLiteral("insert into fornecedor_transf (acodfornecedor, arazaosocial, acgc, acodempresa) "
                              "values (7, 'FORNECEDOR NOVO', '11222333000181', '1')"));
        transf(QStringLiteral("insert into fornecedor_transf (acodfornecedor, arazaosocial, acodempresa) "
                              "values (8, 'NOME DA MATRIZ', '1')"));
        NovoFornecedor(8, QStringLiteral("NOME DA LOJA"));
        NovoProduto(QStringLiteral("0001"), {{QStringLiteral("adescricao"), QStringLiteral("ARROZ")},
                                             {QStringLiteral("alocalizacao"), QStringLiteral("CORREDOR 3")},
                                             {QStringLiteral("acodbarras"), QStringLiteral("111")}});
    }
    ~TAtualizacaoTransfTest() override { Transf.reset(); }

    // One run from the transfer file into the fixture's database.
    QStringList Atualizar(TTipoAtualizacaoTransf Tipo, bool Fabricas) {
        TIBDatabase origem, destino;
        TIBTransaction tOrigem, tDestino;
        origem.SetDefaultTransaction(&tOrigem);
        tOrigem.SetDefaultDatabase(&origem);
        destino.SetDefaultTransaction(&tDestino);
        tDestino.SetDefaultDatabase(&destino);
        ConfigurarBancoTransferencia(origem, ArquivoTransf);
        ConfigurarBancoTransferencia(destino, CaminhoBanco());
        origem.Open();
        destino.Open();
        TAtualizacaoProdutosTransf a(origem, tOrigem, destino, tDestino);
        a.Tipo = Tipo;
        a.AtualizaFabricas = Fabricas;
        a.Executar();
        EXPECT_EQ(a.Atualizados, 1);
        EXPECT_EQ(a.Inseridos, 1);
        if (tDestino.InTransaction()) tDestino.Commit();
        if (tOrigem.InTransaction()) tOrigem.Rollback();
        return a.Erros;
    }
    QString Produtos() {
        return Linhas(QStringLiteral("select acodproduto, adescricao, acodbarras, coalesce(alocalizacao, '-'), "
                                     "coalesce(aobservacao, '-'), coalesce(icodforn, 0), npreco_a, "
                                     "iif(id is null, 'sem id', 'com id') from produtos where acodempresa = '1' "
                                     "order by acodproduto"));
    }

    QString ArquivoTransf = Pasta.Arquivo(QStringLiteral("TRANSFERENCIA.GDB"));
    std::unique_ptr<fb::Attachment> Transf;
};

TEST_F(TAtualizacaoTransfTest, EachKindBringsItsColumns) {
    struct TCaso {
        TTipoAtualizacaoTransf Tipo;
        bool Fabricas;
        const char* Produtos;
        const char* Fornecedores;
    } casos[] = {
        // "Básica": the code as barcode; the existing product keeps its location.
        {tatBasica, false,
         "0001:ARROZ NOVO:0001:CORREDOR 3:-:0:12,5:com id;0002:FEIJAO:0002:-:-:0:8:com id", "8:NOME DA LOJA"},
        // "Média" (as "Completa"): the transferred barcode and notes; with the
        // suppliers, the missing one inserted and the product linked to it.
        {tatMedia, true,
         "0001:ARROZ NOVO:7890000000001:CORREDOR 3:NOTA:7:12,5:com id;0002:FEIJAO:7890000000002:-:-:0:8:com id",
         "7:FORNECEDOR NOVO;8:NOME DA LOJA"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(int(c.Tipo));
        Executar(QStringLiteral("delete from produtos where acodproduto = '0002'"));
        EXPECT_EQ(Atualizar(c.Tipo, c.Fabricas), QStringList());
        EXPECT_EQ(Produtos(), QString::fromLatin1(c.Produtos));
        EXPECT_EQ(Linhas(QStringLiteral("select acodfornecedor, arazaosocial from fornecedor where acodfornecedor in "
                                        "(7, 8) order by 1")),
                  QString::fromLatin1(c.Fornecedores));
    }
}

TEST_F(TAtualizacaoTransfTest, TheLoginComesFromTheStationNeverFromTheProgram) {
    TIBDatabase banco;
    GetLocalConfig().GravarString(QStringLiteral("Transferencia.Usuario"), QStringLiteral("LOJA"));
    GetLocalConfig().GravarString(QStringLiteral("Transferencia.Senha"), QStringLiteral("segredo da estacao"));
    ConfigurarBancoTransferencia(banco, QStringLiteral("servidor:/dados/TRANSFERENCIA.GDB"));
    EXPECT_EQ(banco.DatabaseName(), QStringLiteral("servidor:/dados/TRANSFERENCIA.GDB"));
    EXPECT_EQ(banco.Params().ToStringList(),
              (QStringList{QStringLiteral("user_name=LOJA"), QStringLiteral("password=segredo da estacao")}));
    // No password in the settings: none is sent (the engine's own trust decides).
    GetLocalConfig().GravarString(QStringLiteral("Transferencia.Senha"), QString());
    ConfigurarBancoTransferencia(banco, ArquivoTransf);
    EXPECT_EQ(banco.Params().ToStringList(), QStringList{QStringLiteral("user_name=LOJA")});
}

}  // namespace tst_uAtualizacaoProdutosTransf_impl
