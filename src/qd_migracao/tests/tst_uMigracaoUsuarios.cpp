// Sellers, users and their rights, stations, fiscal printers; accountants,
// accounts, payment terms and payment profiles, copied from an older
// installation.
#include <uDatabaseMigration.h>

#include "FixtureMigracao.h"
#include <DateUtils.h>
#include <SysUtils.h>
#include <dmUsuarios.h>
#include <ztFunc.h>

#include <QDate>

#include <gtest/gtest.h>

#include <functional>

namespace tst_uMigracaoUsuarios_impl {

using namespace Migracao;

class MigracaoUsuariosTest : public TFixtureMigracao {
protected:
    MigracaoUsuariosTest() {
        // A seller or user of this state is written without one.
        DefinirEmpresa("1", QStringLiteral("SP"));
        TCustomUsuarios::DefinirIteracoesHash(1000);
    }
    ~MigracaoUsuariosTest() override { TCustomUsuarios::DefinirIteracoesHash(0); }

    // The program's clock, which tests may hold still.
    static QString Hoje() { return ToQDate(Date()).toString(Qt::ISODate); }
};

// One step each: source rows, the target rows field by field, the count of
// the summary and the name recorded.
TEST_F(MigracaoUsuariosTest, CadaPassoCopiaCampoACampo) {
    const struct {
        const char* Controle;
        std::function<void(TDatabaseMigrator&)> Passo;
        QStringList Origem;   // rows the source gets
        QStringList Destino;  // rows the target already has
        const char* Consulta;
        QString Esperado;
        std::vector<std::pair<TContagem, int>> Contagens;
    } casos[] = {
        {"VENDEDORES",
         [](TDatabaseMigrator& M) { M.ImportarVendedores(); },
         {QString::fromUtf8("insert into vendedores (acodvendedor, anome, auf, acodempresa, observacoes, inativo, asenha, "
                            "conta_id, whatsapp, acodfornecedor, sexo, freq_pgto_fatura) values (21, 'JOSÉ D''ÁVILA', "
                            "'SP', null, '   ', null, 'D1G3ST0', 5, '19999', 7, 'F', 'I')"),
          QString::fromUtf8("insert into vendedores (acodvendedor, anome, auf, acodempresa, observacoes, inativo, sexo) "
                            "values (22, 'CONCEIÇÃO', 'MG', '2', '  Atende o atacado  ', 'T', null)"),
          QStringLiteral("insert into vendedores (acodvendedor, anome, auf) values (23, 'SEM UF', null)")},
         // Already in the target: rewritten whole, registration date included.
         {QStringLiteral("insert into vendedores (acodvendedor, anome, sexo, dcadastro) values (21, 'VELHO', 'F', "
                         "'2001-01-01')")},
         "select acodvendedor, anome, auf, acodempresa, observacoes, inativo, asenha, conta_id, whatsapp, "
         "acodfornecedor, sexo, freq_pgto_fatura, cast(dcadastro as varchar(10)) from vendedores order by acodvendedor",
         QString::fromUtf8("21|JOSÉ D'ÁVILA|<null>|1 |<null>|F|D1G3ST0|<null>|<null>|<null>|M|M|%1\n"
                           "22|CONCEIÇÃO|MG|2 |Atende o atacado|T|<null>|<null>|<null>|<null>|M|M|%1\n"
                           "23|SEM UF|<null>|1 |<null>|F|<null>|<null>|<null>|<null>|M|M|%1")
             .arg(Hoje()),
         {{ctVendedores, 3}}},
        {"ESTACOES",
         [](TDatabaseMigrator& M) { M.ImportarEstacoes(); },
         {QString::fromUtf8("insert into estacoes (id, acodempresa, nome_desc, observacoes, setor_id, tipo_ecf, "
                            "ult_cupom_nf, estagio_abert_cx, vr_suprim_cx, estagio_fecham_cx, rz_id, "
                            "conta_id_abertura_cx) values (21, '1', 'CAIXA 1', 'Balcão d''entrada', 7, null, null, "
                            "null, null, 2, 9, 3)"),
          QStringLiteral("insert into estacoes (id, acodempresa, nome_desc, setor_id, tipo_ecf, ult_cupom_nf, "
                         "estagio_abert_cx, vr_suprim_cx, estagio_fecham_cx) values (22, '2', 'CAIXA 2', null, 2, "
                         "1520, 1, 150.5, 1)")},
         {},
         "select id, acodempresa, nome_desc, observacoes, setor_id, tipo_ecf, ult_cupom_nf, estagio_abert_cx, "
         "cast(vr_suprim_cx as varchar(20)), estagio_fecham_cx, rz_id, conta_id_abertura_cx from estacoes order by id",
         QString::fromUtf8("21|1 |CAIXA 1|Balcão d'entrada|1|0|0|0|0.00|0|<null>|<null>\n"
                           "22|2 |CAIXA 2|<null>|1|2|1520|1|150.50|0|<null>|<null>"),
         {{ctEstacoes, 2}}},
        {"ECF",
         [](TDatabaseMigrator& M) { M.ImportarECFs(); },
         {QStringLiteral("insert into ecf (id, num_serie, num_seq, marca, modelo, tipo, mf_adicional, tipo_ecf, "
                         "versao_sb, cod_nac_id_ecf) values (21, 'BE0910', 1, 'BEMATECH', 'MP-4000', null, 1, 2, "
                         "'01.01', 31402)"),
          QStringLiteral("insert into ecf (id, num_serie, marca, tipo) values (22, 'EL0302', 'ELGIN', 'ECF-IF')")},
         {},
         "select id, num_serie, num_seq, marca, modelo, tipo from ecf order by id",
         QStringLiteral("21|BE0910|1|BEMATECH|MP-4000|1\n"
                        "22|EL0302|<null>|ELGIN|<null>|ECF-IF"),
         {{ctECFs, 2}}},
        {"CONTABILISTA",
         [](TDatabaseMigrator& M) { M.ImportarContabilistas(); },
         {QString::fromUtf8("insert into contabilista (row_id, codigo, nome, uf, observacoes) values (1, 1, "
                            "'ESCRITÓRIO D''ÁVILA', '  ', 'Atende às segundas')"),
          QStringLiteral("insert into contabilista (row_id, codigo, nome, uf) values (2, 2, 'SEM UF', null)"),
          QStringLiteral("insert into contabilista (row_id, codigo, nome, uf) values (3, 3, 'MEIA UF', 'R ')")},
         {},
         "select row_id, codigo, nome, uf, observacoes from contabilista order by row_id",
         QString::fromUtf8("1|1|ESCRITÓRIO D'ÁVILA|<null>|Atende às segundas\n"
                           "2|2|SEM UF|<null>|<null>\n"
                           "3|3|MEIA UF|R |<null>"),
         {{ctContabilistas, 3}}},
        {"PRAZOS",
         [](TDatabaseMigrator& M) { M.ImportarPrazos(); },
         {QString::fromUtf8("insert into prazos (acodprazo, adescricao, sprazo1, sprazo2, vr_min, perc_desc) values "
                            "(1, 'À VISTA D''OBRA', 0, null, null, null)"),
          QStringLiteral("insert into prazos (acodprazo, adescricao, sprazo1, sprazo2, sprazo3, vr_min, perc_desc) "
                         "values (2, '30/60/90', 30, 60, 90, 150.25, 5)")},
         {},
         "select acodprazo, adescricao, sprazo1, sprazo2, sprazo3, cast(vr_min as varchar(20)) from prazos "
         "order by acodprazo",
         QString::fromUtf8("1|À VISTA D'OBRA|0|<null>|<null>|0.00\n"
                           "2|30/60/90|30|60|90|150.25"),
         {{ctPrazos, 2}}},
        {"PERFIS_PGTO",
         [](TDatabaseMigrator& M) { M.ImportarPerfisPgto(); },
         {QString::fromUtf8("insert into perfis_pgto (id, codigo, descricao) values (5, 5, 'BALCÃO')"),
          QStringLiteral("insert into perfis_pgto (id, codigo, descricao) values (6, 6, null)"),
          QStringLiteral("insert into perfis_pgto_items (id, perfil_id, forma_pgto_id, prazo_id) values (1, 6, 3, 2)"),
          QStringLiteral("insert into perfis_pgto_items (id, perfil_id, forma_pgto_id, prazo_id) values (2, 5, 1, "
                         "null)"),
          QStringLiteral("insert into perfis_pgto_items (id, perfil_id, forma_pgto_id, prazo_id) values (3, 6, 1, 1)")},
         {},
         "select p.id, p.codigo, p.descricao, i.id, i.forma_pgto_id, i.prazo_id from perfis_pgto p "
         "left join perfis_pgto_items i on i.perfil_id = p.id order by p.id, i.id",
         QString::fromUtf8("5|5|BALCÃO|2|1|<null>\n"
                           "6|6|<null>|1|3|2\n"
                           "6|6|<null>|3|1|1"),
         {{ctPerfisPgto, 2}, {ctItensPerfisPgto, 3}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Controle);
        for (const QString& sql : c.Origem) NaOrigem(sql);
        for (const QString& sql : c.Destino) Executar(sql);
        FMigrador->ZerarContadores();
        c.Passo(*FMigrador);
        EXPECT_EQ(Linhas(Consultar(QString::fromUtf8(c.Consulta))), c.Esperado);
        for (const auto& [contagem, n] : c.Contagens) EXPECT_EQ(FMigrador->Contagens[size_t(contagem)], n);
        EXPECT_EQ(Controle().last(), QLatin1String(c.Controle));
    }
}

// Users come with their own rights only: the trigger that would give each a
// row per program is off meanwhile, and on again afterwards. The older
// program's scrambled password arrives hashed and still opens.
TEST_F(MigracaoUsuariosTest, UsuariosComSeusDireitosESenhaGuardadaComoHash) {
    Executar(QStringLiteral("update or insert into cadprog (acodprograma) values ('CADCLIENTES') matching (acodprograma)"));
    NaOrigem(QString::fromUtf8("insert into usuarios (acodusuario, anomeusuario, auf, asenha, inativo, tipo, "
                               "cod_vendedor, acodempresa, observacoes) values (21, 'JOSÉ D''ÁVILA', 'SP', :s, null, "
                               "'G', 5, '1', 'Caixa da manhã')"),
             {{QStringLiteral("s"), Embaralhar(QStringLiteral("aPr1u"))}});
    NaOrigem(QStringLiteral("insert into usuarios (acodusuario, anomeusuario, auf, asenha, inativo, acodempresa) "
                            "values (22, 'SEM SENHA', 'RJ', null, 'T', '2')"));
    NaOrigem(QStringLiteral("delete from tabperm"));
    // The programs left out are the listed ones, by their whole code.
    const char* const direitos[][2] = {{"21", "CADCLIENTES"}, {"21", "CAD_ECF"}, {"21", "CAD"},
                                       {"21", "cad_ecf"},     {"21", ""},        {"22", "VENDAS"},
                                       {"22", "RELSINTVENDAS"}};
    for (const auto& d : direitos)
        NaOrigem(QStringLiteral("insert into tabperm (acodusuario, acodprograma, lacessar, lincluir) "
                                "values (:u, :p, 'T', 'F')"),
                 {{QStringLiteral("u"), QLatin1String(d[0]).toInt()}, {QStringLiteral("p"), QLatin1String(d[1])}});

    FMigrador->ImportarUsuarios();

    EXPECT_EQ(Linhas(Consultar(QStringLiteral("select acodusuario, anomeusuario, auf, inativo, tipo, cod_vendedor, "
                                              "acodempresa, observacoes from usuarios order by acodusuario"))),
              QString::fromUtf8("21|JOSÉ D'ÁVILA|<null>|F|U|<null>|1 |Caixa da manhã\n"
                                "22|SEM SENHA|RJ|T|U|<null>|2 |<null>"));
    EXPECT_EQ(Linhas(Consultar(QStringLiteral("select acodusuario, acodprograma, lacessar, lincluir from tabperm "
                                              "order by acodusuario, acodprograma"))),
              QStringLiteral("21||T|F\n21|CAD|T|F\n21|CADCLIENTES|T|F\n21|cad_ecf|T|F\n22|VENDAS|T|F"));
    EXPECT_EQ(Consultar(QStringLiteral("select rdb$trigger_inactive from rdb$triggers "
                                       "where rdb$trigger_name = 'USUARIOS_PERMIS'"))[0][0].toInt(),
              0);
    EXPECT_EQ(FMigrador->Contagens[ctUsuarios], 2);
    EXPECT_EQ(FMigrador->Contagens[ctPermissoes], 7) << "skipped rights count as read";
    EXPECT_EQ(Mensagens.last(), QString::fromUtf8("Atualizando as permissões dos usuários...: 7/7"));
    EXPECT_EQ(Controle(), QStringList{QStringLiteral("USUARIOS")});

    const QString guardada = Consultar(QStringLiteral("select asenha from usuarios where acodusuario = 21"))[0][0].toString();
    EXPECT_TRUE(guardada.startsWith(QLatin1String("pbkdf2$"))) << guardada.toStdString();
    EXPECT_TRUE(Consultar(QStringLiteral("select asenha from usuarios where acodusuario = 22"))[0][0].isNull());
    TUsuarios& usuario = Logar(21);
    EXPECT_FALSE(usuario.ConferirSenha(QStringLiteral("errada")));
    EXPECT_TRUE(usuario.ConferirSenha(QStringLiteral("aPr1u")));
}

// A step stopped halfway leaves nothing of its own behind, is not recorded,
// and tells which table and key; the users' trigger is on again.
TEST_F(MigracaoUsuariosTest, FalhaOuCancelamentoDesfazOPassoInteiro) {
    NaOrigem(QStringLiteral("insert into usuarios (acodusuario, anomeusuario) values (21, 'A')"));
    NaOrigem(QStringLiteral("delete from tabperm"));
    NaOrigem(QStringLiteral("insert into tabperm (acodusuario, acodprograma) values (21, 'CADCLIENTES')"));
    NaOrigem(QStringLiteral("insert into tabperm (acodusuario, acodprograma) values (21, 'CADPRODUTOS')"));
    // An item whose profile the source lost: our table refuses it.
    NaOrigem(QStringLiteral("alter table perfis_pgto_items drop constraint FK_PERFIS_PGTO_ITEMS_PERFIL"));
    NaOrigem(QStringLiteral("insert into perfis_pgto (id, codigo, descricao) values (1, 1, 'A')"));
    NaOrigem(QStringLiteral("insert into perfis_pgto_items (id, perfil_id) values (1, 1)"));
    NaOrigem(QStringLiteral("insert into perfis_pgto_items (id, perfil_id) values (2, 99)"));

    const auto usuarios = [](TDatabaseMigrator& M) { M.ImportarUsuarios(); };
    const char* const usuariosEDireitos =
        "select (select count(*) from usuarios) + (select count(*) from tabperm) from rdb$database";
    const struct {
        const char* Caso;
        std::function<void()> Preparar;
        std::function<void(TDatabaseMigrator&)> Passo;
        int CancelarEm;      // -1: no cancel
        const char* Motivo;  // empty: the silent abort
        const char* Consulta;
    } casos[] = {
        {"usuarios cancelado nos direitos", [] {}, usuarios, 4, "", usuariosEDireitos},
        {"direito que o destino recusa",
         [this] {
             Executar(QStringLiteral("alter table tabperm add constraint CK_TABPERM_TESTE check (lacessar <> 'X')"));
             NaOrigem(QStringLiteral("insert into tabperm (acodusuario, acodprograma, lacessar) "
                                     "values (22, 'CADVENDAS', 'X')"));
         },
         usuarios, -1, "Migração de USUARIOS interrompida no registro 3 (acodusuario=22, acodprograma=CADVENDAS)",
         usuariosEDireitos},
        {"item sem perfil", [] {}, [](TDatabaseMigrator& M) { M.ImportarPerfisPgto(); }, -1,
         "Migração de PERFIS_PGTO interrompida no registro 2 (id=2)",
         "select (select count(*) from perfis_pgto) + (select count(*) from perfis_pgto_items) from rdb$database"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        c.Preparar();
        Mensagens.clear();
        CancelarEm = c.CancelarEm;
        FMigrador->CancelamentoSolicitado = false;
        try {
            c.Passo(*FMigrador);
            ADD_FAILURE() << "no error";
        } catch (const EAbort&) {
            EXPECT_EQ(*c.Motivo, '\0');
        } catch (const Exception& e) {
            EXPECT_TRUE(e.Message().startsWith(QString::fromUtf8(c.Motivo))) << e.Message().toStdString();
        }
        EXPECT_EQ(Consultar(QString::fromLatin1(c.Consulta))[0][0].toInt(), 0);
        EXPECT_TRUE(Controle().isEmpty());
    }
    EXPECT_EQ(Consultar(QStringLiteral("select rdb$trigger_inactive from rdb$triggers "
                                       "where rdb$trigger_name = 'USUARIOS_PERMIS'"))[0][0].toInt(),
              0);
}

// Accounts arrive without a balance, in their groups whatever the order of
// the ids, and the automatic write-off account follows the source's when it
// has one.
TEST_F(MigracaoUsuariosTest, ContasSemSaldoNosGruposEContaDeBaixa) {
    NaOrigem(QString::fromUtf8("insert into contas (id, nome, tipo, saldo, saldoinicial, conta_main) "
                               "values (30, 'CAIXAS E BANCOS', 'G', 0, 0, 'T')"));
    NaOrigem(QString::fromUtf8("insert into contas (id, nome, tipo, saldo, saldoinicial, grupo_id, acodempresa) "
                               "values (10, 'CAIXA D''ÁGUA', 'D', 1523.40, 200, 30, '1')"));
    NaOrigem(QStringLiteral("insert into contas (id, nome, tipo, saldo, saldoinicial, grupo_id, acodempresa) "
                            "values (20, 'BANCO', 'D', -80.15, 0, 30, '2')"));
    const char* const contas = "select id, nome, tipo, cast(saldo as varchar(20)), cast(saldoinicial as varchar(20)), "
                               "grupo_id, acodempresa from contas order by id";
    const struct {
        const char* Caso;
        QVariant BaixaOrigem;
        int BaixaDestino;
        bool Mensagem;
    } casos[] = {
        {"com conta de baixa", 20, 20, true},
        {"sem conta de baixa", QVariant(), 7, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Executar(QStringLiteral("delete from contas"));
        Executar(QStringLiteral("update tabparam set bx_conta_id = 7"));
        NaOrigem(QStringLiteral("update tabparam set bx_conta_id = :c"), {{QStringLiteral("c"), c.BaixaOrigem}});
        NaOrigem(QStringLiteral("delete from migration"));
        Mensagens.clear();
        FMigrador->ImportarContas();
        EXPECT_EQ(Linhas(Consultar(QString::fromLatin1(contas))),
                  QString::fromUtf8("10|CAIXA D'ÁGUA|D|0.00|200.00|30|1 \n"
                                    "20|BANCO|D|0.00|0.00|30|2 \n"
                                    "30|CAIXAS E BANCOS|G|0.00|0.00|<null>|<null>"));
        EXPECT_EQ(Consultar(QStringLiteral("select bx_conta_id from tabparam"))[0][0].toInt(), c.BaixaDestino);
        EXPECT_EQ(Mensagens.contains(QString::fromUtf8("Importando contas conta de baixa automática configurada...")),
                  c.Mensagem);
        EXPECT_TRUE(Mensagens.contains(QStringLiteral("Atualizando os grupos: 2/2")));
        EXPECT_EQ(Controle(), QStringList{QStringLiteral("CONTAS")});
    }
}

// Each company keeps its own accounts: the write-off account of a company's
// settings comes from that company's row of the source, never from another's.
TEST_F(MigracaoUsuariosTest, ContaDeBaixaDeCadaEmpresaVemDaSuaLinha) {
    NaOrigem(QStringLiteral("insert into contas (id, nome, tipo, acodempresa) values (10, 'CAIXA 1', 'D', '1')"));
    NaOrigem(QStringLiteral("insert into contas (id, nome, tipo, acodempresa) values (20, 'CAIXA 2', 'D', '2')"));
    NaOrigem(QStringLiteral("insert into tabparam (acodempresa) values ('2')"));
    Executar(QStringLiteral("insert into tabparam (acodempresa) values ('2')"));
    const struct {
        const char* Caso;
        QVariant Origem1, Origem2;  // the source's write-off account of companies 1 and 2
        QString Esperado;           // the target's settings rows afterwards
    } casos[] = {
        {"cada empresa com a sua", 10, 20, QStringLiteral("1 |10\n2 |20")},
        {"só a segunda tem", QVariant(), 20, QStringLiteral("1 |7\n2 |20")},
        {"só a primeira tem", 10, QVariant(), QStringLiteral("1 |10\n2 |7")},
        {"nenhuma tem", QVariant(), QVariant(), QStringLiteral("1 |7\n2 |7")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Executar(QStringLiteral("update tabparam set bx_conta_id = 7"));
        NaOrigem(QStringLiteral("update tabparam set bx_conta_id = :c where acodempresa = '1'"),
                 {{QStringLiteral("c"), c.Origem1}});
        NaOrigem(QStringLiteral("update tabparam set bx_conta_id = :c where acodempresa = '2'"),
                 {{QStringLiteral("c"), c.Origem2}});
        NaOrigem(QStringLiteral("delete from migration"));
        FMigrador->ImportarContas();
        EXPECT_EQ(Linhas(Consultar(QStringLiteral("select acodempresa, bx_conta_id from tabparam "
                                                  "where acodempresa in ('1', '2') order by acodempresa"))),
                  c.Esperado);
        EXPECT_EQ(Controle(), QStringList{QStringLiteral("CONTAS")});
    }
}

// A profile item names the payment method the source's item named: the
// target numbers the methods it receives its own way and keeps its own for a
// code it had, so the item's id follows the method's code.
TEST_F(MigracaoUsuariosTest, ItemDoPerfilApontaParaAFormaDeMesmoCodigo) {
    for (const char* sql : {"insert into formas_pgto (id, codigo, descricao) values (1, '01', 'DINHEIRO')",
                            "insert into formas_pgto (id, codigo, descricao) values (2, '02', 'CHEQUE')"})
        Executar(QLatin1String(sql));
    for (const char* sql : {"insert into formas_pgto (id, codigo, descricao) values (1, '01', 'DINHEIRO')",
                            "insert into formas_pgto (id, codigo, descricao) values (2, '03', 'PIX')",
                            "insert into formas_pgto (id, codigo, descricao) values (3, '02', 'CHEQUE')",
                            "insert into perfis_pgto (id, codigo, descricao) values (5, 5, 'BALCAO')",
                            "insert into perfis_pgto_items (id, perfil_id, forma_pgto_id) values (1, 5, 1)",
                            "insert into perfis_pgto_items (id, perfil_id, forma_pgto_id) values (2, 5, 2)",
                            "insert into perfis_pgto_items (id, perfil_id, forma_pgto_id) values (3, 5, 3)",
                            "insert into perfis_pgto_items (id, perfil_id, forma_pgto_id) values (4, 5, null)",
                            "insert into perfis_pgto_items (id, perfil_id, forma_pgto_id) values (5, 5, 99)"})
        NaOrigem(QLatin1String(sql));
    FMigrador->ImportarFormasPgto();
    FMigrador->ImportarPerfisPgto();
    // Each item against the source's method of the same item.
    EXPECT_EQ(Linhas(Consultar(QStringLiteral("select i.id, f.codigo, f.descricao from perfis_pgto_items i "
                                              "left join formas_pgto f on f.id = i.forma_pgto_id order by i.id"))),
              QStringLiteral("1|01|DINHEIRO\n2|03|PIX\n3|02|CHEQUE\n4|<null>|<null>\n5|<null>|<null>"));
    EXPECT_EQ(Consultar(QStringLiteral("select forma_pgto_id from perfis_pgto_items where id = 5"))[0][0].toInt(), 99);
    EXPECT_EQ(Controle(), (QStringList{QStringLiteral("FORMAS_PGTO"), QStringLiteral("PERFIS_PGTO")}));
}

}  // namespace tst_uMigracaoUsuarios_impl
