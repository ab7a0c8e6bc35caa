// The analysis of an older installation's database before it is copied: its
// company against ours, repeated access keys, the repairs it makes in the
// source, and the stock a stock import would change.
#include <uDatabaseMigration.h>

#include "FixtureMigracao.h"
#include <SysUtils.h>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace tst_uMigracaoAnalise_impl {

const char* const SemEmpresa = "Cadastre uma empresa válida no banco de origem e tente novamente";
const char* const UfErrada =
    "A UF do cadastro da empresa no banco de origem não foi informada corretamente. Verifique e tente novamente";
const char* const OutraEmpresa =
    "O cadastro da empresa no banco de destino não corresponde ao da empresa de Origem. Verifique e tente novamente";

class AnaliseTest : public TFixtureMigracao {
public:
    void EmpresaOrigem(const char* Codigo, const char* Cgc, const char* Uf) {
        NaOrigem(QStringLiteral("insert into cademp (acodemp, acgc, auf) values (:c, :g, :u)"),
                 {{QStringLiteral("c"), QString::fromLatin1(Codigo)},
                  {QStringLiteral("g"), Cgc ? QVariant(QString::fromLatin1(Cgc)) : QVariant()},
                  {QStringLiteral("u"), Uf ? QVariant(QString::fromLatin1(Uf)) : QVariant()}});
    }
    void EmpresaDestino(const char* Codigo, const char* Cgc) {
        Executar(QStringLiteral("insert into cademp (acodemp, acgc, auf) values (:c, :g, 'SP')"),
                 {{QStringLiteral("c"), QString::fromLatin1(Codigo)}, {QStringLiteral("g"), QString::fromLatin1(Cgc)}});
    }
    static QStringList Textos(const std::vector<const char*>& T) {
        QStringList l;
        for (const char* t : T) l << QString::fromUtf8(t);
        return l;
    }
};

// The company the user works in, on both sides; all three checks run.
TEST_F(AnaliseTest, EmpresaDaOrigemPrecisaSerADoDestino) {
    const struct {
        const char* Caso;
        std::function<void(AnaliseTest&)> Preparar;
        std::vector<const char*> Esperados;
    } casos[] = {
        {"mesma empresa", [](AnaliseTest& T) { T.EmpresaOrigem("1", "11222333000181", "SP"); }, {}},
        {"outra empresa da origem com UF errada não conta",
         [](AnaliseTest& T) {
             T.EmpresaOrigem("1", "11222333000181", "SP");
             T.EmpresaOrigem("2", "11222333000262", "XX");
         },
         {}},
        {"origem sem empresa", [](AnaliseTest&) {}, {SemEmpresa, UfErrada, OutraEmpresa}},
        {"UF em minúsculas", [](AnaliseTest& T) { T.EmpresaOrigem("1", "11222333000181", "sp"); }, {UfErrada}},
        {"UF de uma letra", [](AnaliseTest& T) { T.EmpresaOrigem("1", "11222333000181", "S"); }, {UfErrada}},
        {"UF vazia", [](AnaliseTest& T) { T.EmpresaOrigem("1", "11222333000181", nullptr); }, {UfErrada}},
        {"outro CNPJ", [](AnaliseTest& T) { T.EmpresaOrigem("1", "11222333000262", "SP"); }, {OutraEmpresa}},
        {"só a empresa 2 na origem",
         [](AnaliseTest& T) { T.EmpresaOrigem("2", "11222333000181", "SP"); },
         {SemEmpresa, UfErrada, OutraEmpresa}},
    };
    EmpresaDestino("1", "11222333000181");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        NaOrigem(QStringLiteral("delete from cademp"));
        c.Preparar(*this);
        Erros.clear();
        Mensagens.clear();
        const QStringList esperados = Textos(c.Esperados);
        EXPECT_EQ(FMigrador->AnalisarEmpresa(), esperados.isEmpty());
        EXPECT_EQ(Erros, esperados);
        EXPECT_EQ(Mensagens, QStringList{QStringLiteral("Analisando o cadastro da empresa...")});
    }
}

// Documents on: repeated keys refuse the source, dangling classes and banks
// are repaired in it (and stay repaired); documents off: none of it runs.
TEST_F(AnaliseTest, ChavesRepetidasRecusamEReferenciasSoltasSaoCorrigidasNaOrigem) {
    EmpresaOrigem("1", "11222333000181", "SP");
    EmpresaDestino("1", "11222333000181");
    const QString chave = QStringLiteral("35200111222333000181550010000051201000051207");
    NaOrigem(QStringLiteral("insert into notas (id, acodempresa, chave_acesso) values (1, '1', :k)"),
             {{QStringLiteral("k"), chave}});
    NaOrigem(QStringLiteral("insert into notas (id, acodempresa, chave_acesso) values (2, '2', :k)"),
             {{QStringLiteral("k"), chave}});
    NaOrigem(QStringLiteral("insert into notas (id, acodempresa, chave_acesso) values (3, '1', null)"));
    NaOrigem(QStringLiteral("insert into notas (id, acodempresa, chave_acesso) values (4, '1', null)"));
    NaOrigem(QStringLiteral("insert into classes (acodclasse, adescricao) values (5, 'FERRAGENS')"));
    NaOrigem(QStringLiteral("insert into subclasses (acodsubclasse, adescricao) values (8, 'PREGOS')"));
    NaOrigem(QString::fromUtf8("insert into produtos (acodempresa, acodproduto, adescricao, aclasse, asubclasse) values "
                               "('1', '900210', 'PREGO 17X27 D''ÁGUA', 5, 9)"));
    NaOrigem(QStringLiteral("insert into produtos (acodempresa, acodproduto, adescricao, aclasse, asubclasse) values "
                            "('2', '900211', 'PARAFUSO', 7, 8)"));
    Executar(QStringLiteral("insert into bancos (acodbanco, adescricao) values ('341', 'ITAU')"));
    NaOrigem(QStringLiteral("insert into contasreceber (id, acodempresa, banco) values (1, '1', '341')"));
    NaOrigem(QStringLiteral("insert into contasreceber (id, acodempresa, banco) values (2, '2', '999')"));
    NaOrigem(QStringLiteral("insert into contaspagar (id, acodempresa, banco) values (1, '1', '237')"));
    const QString produtos = QStringLiteral("select acodproduto, aclasse, asubclasse from produtos order by 1");
    const QString bancos = QStringLiteral("select 'R', id, banco from contasreceber union all "
                                          "select 'P', id, banco from contaspagar order by 1, 2");

    FMigrador->SetImportarDocumentosFiscais(false);
    EXPECT_TRUE(FMigrador->AnalisarBancoOrigem());
    EXPECT_TRUE(Erros.isEmpty()) << Erros.join(u'\n').toStdString();

    FMigrador->SetImportarDocumentosFiscais(true);
    EXPECT_FALSE(FMigrador->AnalisarBancoOrigem());
    EXPECT_EQ(Erros, QStringList{QString::fromUtf8("Existem 2 notas fiscais de entrada com mesma chave de acesso: %1. "
                                                   "Favor corrija no banco de dados de origem e tente novamente")
                                     .arg(chave)});
    EXPECT_EQ(Linhas(DaOrigem(produtos)), QStringLiteral("900210|5|9\n900211|7|8")) << "the chain stopped first";

    NaOrigem(QStringLiteral("update notas set chave_acesso = null where id = 2"));
    Erros.clear();
    EXPECT_TRUE(FMigrador->AnalisarBancoOrigem());
    EXPECT_EQ(Erros, Textos({"Informação: Correção automática... Exclusão de classe não cadastrada ligada ao produto "
                             "executada com sucesso (Classe: 7)",
                             "Informação: Correção automática... Exclusão de sub-classe não cadastrada ligada ao "
                             "produto executada com sucesso (Classe: 9)",
                             "Informação: Correção automática... Exclusão de banco não cadastrada ligada ao contas a "
                             "receber executada com sucesso (Banco: 999)",
                             "Informação: Correção automática... Exclusão de banco não cadastrada ligada ao contas a "
                             "pagar executada com sucesso (Banco: 237)"}));
    EXPECT_EQ(Linhas(DaOrigem(produtos)), QStringLiteral("900210|5|<null>\n900211|<null>|8"));
    EXPECT_EQ(Linhas(DaOrigem(bancos)), QStringLiteral("P|1|001\nR|1|341\nR|2|001"));
    EXPECT_TRUE(Controle().isEmpty()) << "the analysis records nothing";
}

// The stock questions' lists: every company of the source, quantities as
// Brazilians write them.
TEST_F(AnaliseTest, EstoqueNegativoEReservadoListamOsProdutos) {
    EXPECT_FALSE(FMigrador->HaEstoqueNegativo());
    EXPECT_FALSE(FMigrador->HaEstoqueReservado());
    EXPECT_TRUE(Erros.isEmpty());
    NaOrigem(QString::fromUtf8("insert into produtos (acodempresa, acodproduto, adescricao, nestoqatual, nestoqreserv) "
                               "values ('1', '900201', 'CHAVE D''ÁGUA', -3, 1)"));
    NaOrigem(QStringLiteral("insert into produtos (acodempresa, acodproduto, adescricao, nestoqatual, nestoqreserv) "
                            "values ('2', '900202', 'ARRUELA', 2.5, 0.75)"));
    NaOrigem(QStringLiteral("insert into produtos (acodempresa, acodproduto, adescricao, nestoqatual, nestoqreserv) "
                            "values ('2', '900203', 'TRENA', -1, 1)"));
    Mensagens.clear();
    EXPECT_TRUE(FMigrador->HaEstoqueNegativo());
    EXPECT_EQ(Erros, QStringList{QString::fromUtf8("Erro: Qtde inválida: -3 Produto: 900201-CHAVE D'ÁGUA ")});
    Erros.clear();
    EXPECT_TRUE(FMigrador->HaEstoqueReservado());
    EXPECT_EQ(Erros, (QStringList{QString::fromUtf8("Erro: Produto com estoque reservado: Qtde Atual: -3 Qtde Reservado: "
                                                    "1 Produto: 900201-CHAVE D'ÁGUA "),
                                  QString::fromUtf8("Erro: Produto com estoque reservado: Qtde Atual: 2,5 Qtde Reservado: "
                                                    "0,75 Produto: 900202-ARRUELA "),
                                  QString::fromUtf8("Erro: Produto com estoque reservado: Qtde Atual: -1 Qtde Reservado: "
                                                    "1 Produto: 900203-TRENA ")}));
    EXPECT_EQ(Mensagens, (QStringList{QStringLiteral("Analisando o estoque..."), QStringLiteral("Analisando o estoque...")}));
}


// A sector below zero under a product whose total is not: the import will
// zero that sector, so it is listed by its own quantity; a product whose
// total is listed already is not listed again for its sectors.
TEST_F(AnaliseTest, SetorNegativoSobTotalPositivoTambemSeLista) {
    const char* const comandos[] = {
        "insert into produtos (acodempresa, acodproduto, adescricao, nestoqatual, nestoqreserv) "
        "values ('2', '900204', 'SERROTE D''AÇO', 2, 0)",
        "insert into produtos_estoque (acodempresa, acodproduto, setor_id, nestoqatual, nestoqreserv) "
        "values ('2', '900204', 1, -3, 0)",
        "insert into produtos_estoque (acodempresa, acodproduto, setor_id, nestoqatual, nestoqreserv) "
        "values ('2', '900204', 2, 5, 0)",
        "insert into produtos (acodempresa, acodproduto, adescricao, nestoqatual, nestoqreserv) "
        "values ('1', '900201', 'CHAVE', -3, 1)",
        "insert into produtos_estoque (acodempresa, acodproduto, setor_id, nestoqatual, nestoqreserv) "
        "values ('1', '900201', 1, -3, 1)",
    };
    for (const char* c : comandos) NaOrigem(QString::fromUtf8(c));
    EXPECT_TRUE(FMigrador->HaEstoqueNegativo());
    EXPECT_EQ(Erros, (QStringList{QString::fromUtf8("Erro: Qtde inválida: -3 Produto: 900201-CHAVE "),
                                  QString::fromUtf8("Erro: Qtde inválida: -3 Produto: 900204-SERROTE D'AÇO ")}));
}

// At the start of a run, the source's rows per table and, by reason, the rows the
// steps will leave behind; nothing written.
TEST_F(AnaliseTest, ListaAOrigemEOQueFicaParaTras) {
    EmpresaOrigem("1", "11222333000181", "SP");
    const char* const comandos[] = {
        "insert into cliente (acodcliente, anome) values (1, 'ANA D''ÁVILA')",
        "insert into cliente (acodcliente, anome) values (2, 'JOÃO')",
        "insert into produtos (id, acodempresa, acodproduto, adescricao) values (1, '1', '000001', 'PRODUTO')",
        "insert into notas (id, dvenda, acodempresa) values (1, '1999-12-31', '1')",
        "insert into notas (id, dvenda, acodempresa) values (2, '2021-03-04', '1')",
        "insert into notas_items (id, nota_id, item_id, acodproduto, acodempresa) values (1, 2, 1, '000001', '1')",
        "insert into notas_items (id, nota_id, item_id, acodproduto, acodempresa) values (2, 2, 2, '999999', '1')",
        "insert into pedidos (id, dataemissao, acodempresa) values (1, '2019-12-31', '1')",
        "insert into pedidos (id, dataemissao, acodempresa) values (2, '2020-01-01', '1')",
        "insert into contasreceber (id, status, valor_nominal, acodempresa) values (1, 'A', 10, '1')",
        "insert into contasreceber (id, status, valor_nominal, acodempresa) values (2, 'P', 10, '1')",
    };
    for (const char* c : comandos) NaOrigem(QString::fromUtf8(c));
    FMigrador->SetImportarDocumentosFiscais(true);
    FMigrador->SetImportarContasReceber(true);
    FMigrador->SetDataInicialPedidos(QDate(2020, 1, 1));
    const QString antes = Linhas(DaOrigem(QStringLiteral("select count(*) from migration")));
    FMigrador->ListarOrigem();
    for (const char* esperado : {"Origem: CADEMP = 1 registro(s)", "Origem: CLIENTE = 2 registro(s)",
                                 "Origem: NOTAS = 2 registro(s)", "Origem: NOTAS_ITEMS = 2 registro(s)",
                                 "Origem: CONTASRECEBER = 2 registro(s)",
                                 "Não serão migradas: 1 nota(s) emitidas antes de 01/01/2000 ou sem data.",
                                 "Não serão migrados: 1 item(ns) de notas cujo produto não está cadastrado na empresa "
                                 "da nota.",
                                 "Não serão migrados: 1 pedido(s) emitidos antes de 01/01/2020 (a data inicial dos "
                                 "pedidos) ou sem data.",
                                 "Não serão migradas: 1 conta(s) a receber já quitadas ou canceladas (só os títulos "
                                 "em aberto são migrados)."})
        EXPECT_TRUE(Erros.contains(QString::fromUtf8(esperado))) << esperado;
    EXPECT_FALSE(Erros.contains(QStringLiteral("Origem: FORNECEDOR = 0 registro(s)"))) << "an empty table is not listed";

    // Documents and receivables off: only the counts.
    Erros.clear();
    FMigrador->SetImportarDocumentosFiscais(false);
    FMigrador->SetImportarContasReceber(false);
    FMigrador->ListarOrigem();
    for (const QString& e : Erros) EXPECT_TRUE(e.startsWith(QStringLiteral("Origem: "))) << e.toStdString();
    EXPECT_EQ(Linhas(DaOrigem(QStringLiteral("select count(*) from migration"))), antes);
}

}  // namespace tst_uMigracaoAnalise_impl
