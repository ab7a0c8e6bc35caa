// Suppliers, customers and the workshop's registries copied from an older
// installation: field by field against what the source holds, the states
// the rules decide, the links restored after the rows, and what a refused
// row or a cancel leaves behind.
#include <uDatabaseMigration.h>

#include <DateUtils.h>
#include <SysUtils.h>
#include <System.h>
#include "FixtureMigracao.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <functional>

namespace tst_uMigracaoPessoas_impl {

using namespace Migracao;

class MigracaoPessoasTest : public TFixtureMigracao {
protected:
    // The company's state in lower case: suppliers upper-case it, customers
    // and mechanics write it as it is.
    MigracaoPessoasTest() { DefinirEmpresa("1", QStringLiteral("mg")); }

    void NaOrigem(std::initializer_list<const char*> Sqls) {
        for (const char* s : Sqls) TFixtureMigracao::NaOrigem(QString::fromUtf8(s));
    }
    void NoDestino(std::initializer_list<const char*> Sqls) {
        for (const char* s : Sqls) Executar(QString::fromUtf8(s));
    }
    QString Destino(const char* Sql) { return Linhas(Consultar(QString::fromUtf8(Sql))); }
    QString Origem(const char* Sql) { return Linhas(DaOrigem(QString::fromUtf8(Sql))); }
    bool TriggerAtiva() {
        return Consultar(QStringLiteral("select rdb$trigger_inactive from rdb$triggers "
                                        "where rdb$trigger_name = 'CLIENTE_AU0'"))[0][0]
                   .toInt() == 0;
    }
};

TEST_F(MigracaoPessoasTest, FornecedoresComConstantesPadroesERepresentantes) {
    NaOrigem(
        {"insert into fornecedor (acodfornecedor, arazaosocial, afantasia, atipo, atipocadastro, acgc, acgf, "
         "aendereco, nnumero, auf, acep, afone, aemail, acontato, prz_entrg, acodempresa, representante_id, "
         "ncomissao_varejo, ncomissao_atacado, observacoes, whatsapp, crt, linativo, cod_pais, "
         "dias_atualizacao_precos, dcadastro) values (1, 'FERRAGENS D''ÁVILA LTDA', 'D''ÁVILA', 'J', 'F', "
         "'44555666000177', '123456789110', 'RUA DA CONCEIÇÃO', 310, 'SP', '01014000', '1133445566', "
         "'vendas@davila.com.br', 'MÁRCIA', 10, '1', 3, 2.5, 1.25, '  Entrega só às terças.  ', "
         "'11999990000', '1', 'T', '0000', 7, '2001-02-03 10:00:00')",
         "insert into fornecedor (acodfornecedor, arazaosocial, observacoes) values (2, 'JOÃO D''OLIVEIRA', '   ')",
         "insert into fornecedor (acodfornecedor, arazaosocial, atipo, atipocadastro, acpf, auf, acodempresa, "
         "cliente_id) values (3, 'ANTÔNIO REPRESENTAÇÕES', 'F', 'R', '11144477735', 'MG', '2', 7)",
         "insert into fornecedores_classes (id, fornecedor_id, classe_id, subclasse_id) values (1, 1, 4, null)",
         "insert into fornecedores_classes (id, fornecedor_id, classe_id, subclasse_id) values (2, 1, 4, 9)"});
    FMigrador->ImportarFornecedores();

    EXPECT_EQ(Destino("select acodfornecedor, arazaosocial, afantasia, aendereco, nnumero, trim(auf), atipo, "
                      "atipocadastro, acgc, acgf, acpf, acep, afone, aemail, acontato, prz_entrg, trim(acodempresa), "
                      "representante_id, ncomissao_varejo, ncomissao_atacado, cast(observacoes as varchar(100)), "
                      "cliente_id, crt, cod_pais, ind_ie, whatsapp, doc_estrangeiro, usuario_cotacao, "
                      "dias_atualizacao_precos, linativo from fornecedor order by acodfornecedor"),
              QString::fromUtf8(
                  "1|FERRAGENS D'ÁVILA LTDA|D'ÁVILA|RUA DA CONCEIÇÃO|310|SP|J|F|44555666000177|123456789110||01014000|"
                  "1133445566|vendas@davila.com.br|MÁRCIA|10|1|3|2.5|1.25|Entrega só às terças.|<null>|3|1058|1|"
                  "<null>|<null>|<null>|0|F\n"
                  "2|JOÃO D'OLIVEIRA|<null>|<null>|0|MG|J|F||||||||1|1|<null>|0|0|<null>|<null>|3|1058|1|<null>|"
                  "<null>|<null>|0|F\n"
                  "3|ANTÔNIO REPRESENTAÇÕES|<null>|<null>|0|MG|F|R|||11144477735|||||1|2|<null>|0|0|<null>|<null>|"
                  "3|1058|1|<null>|<null>|<null>|0|F"));
    EXPECT_EQ(Destino("select distinct cast(dcadastro as varchar(24)) from fornecedor"),
              ToQDateTime(Now()).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz0")))
        << "registered at the migration, whatever the source said";
    EXPECT_EQ(Destino("select id, fornecedor_id, classe_id, subclasse_id from fornecedores_classes order by id"),
              Origem("select id, fornecedor_id, classe_id, subclasse_id from fornecedores_classes order by id"));
    EXPECT_EQ(Mensagens, (QStringList{QStringLiteral("Importando fornecedores..."),
                                      QStringLiteral("Importando fornecedores... (atualizando representantes): 1/1"),
                                      QStringLiteral("Importando fornecedores_classes...: 1/2"),
                                      QStringLiteral("Importando fornecedores_classes...: 2/2")}));
    EXPECT_EQ(FMigrador->Contagens[ctFornecedores], 3);
    EXPECT_EQ(Controle(), QStringList{QStringLiteral("FORNECEDOR")});
}

// Two customers compared whole, a person by her CPF and a firm by its CNPJ,
// with an agreement holder of a later code and a row without the columns
// of the digest.
TEST_F(MigracaoPessoasTest, ClientesComCpfECnpjCampoACampo) {
    NaOrigem(
        {"insert into cliente (acodcliente, anome, aapelido, acpf, arg, aendereco, nnumero, abairro, acidade, "
         "auf, acep, cod_municipio, afone, acelular, aemail, dnascimento, dcadastro, nlimitecredito, "
         "tipo_cadastro, parent_id, observacoes, whatsapp, grupo_id, bairro_id) values (1, "
         "'MARIA DA CONCEIÇÃO D''ABREU', 'DONA MARIA', '39053344705', '283976541', 'RUA SÃO BENTO', 45, "
         "'JARDIM SANTA GENEBRA', 'CAMPINAS', 'S.P.', '13084000', '3509502', '1932221100', '19988776655', "
         "'maria@exemplo.com.br', '1961-03-19', '2009-05-04', 1500, 'N', 3, ' Cliente desde 2009. ', "
         "'19988776655', 4, 12)",
         "insert into cliente (acodcliente, anome, aapelido, atipo, acgc, acgf, aendereco, nnumero, abairro, "
         "acidade, auf, acep, aendereco2, acidade2, auf2, cod_pais2, aemail, email_nfe, dcadastro, "
         "nvalorultcompra, ddataultimacompra, nlimitecredito, nsaldo, acodempresa, tipo_cadastro, linativo, "
         "dia_pgto, bloqueado, crt, sexo, perc_acrescimo, qtde_dias_ger_cr_adm, tipo_parcelamento) values (2, "
         "'PANIFICADORA SÃO JOSÉ D''OESTE LTDA', 'PADARIA SÃO JOSÉ', 'J', '66777888000199', '244555666119', "
         "'AVENIDA DOS ESPORTES', 1200, 'CENTRO', 'VALINHOS', 'SP', '13270000', 'RUA DO DEPÓSITO, 12', "
         "'VALINHOS', 'sp', '1058', 'compras@padaria.com.br', 'nfe@padaria.com.br', '2012-08-01', 350.75, "
         "'2024-11-30', 8000, 120.5, '2', 'N', 'T', 10, 'T', '1', 'M', 2.5, 15, 'P')",
         "insert into cliente (acodcliente, anome, atipo, acgc, auf, acodempresa, tipo_cadastro) values (3, "
         "'CONVÊNIO DOS SERVIDORES', 'J', '77888999000100', 'SP', '1', 'C')",
         "insert into cliente (acodcliente, aapelido) values (4, 'SEM NOME')",
         "insert into fornecedor (acodfornecedor, arazaosocial, cliente_id) values (5, 'PADARIA SÃO JOSÉ', 2)"});
    // What the suppliers step leaves: the supplier without its customer.
    NoDestino({"insert into fornecedor (acodfornecedor, arazaosocial) values (5, 'PADARIA SÃO JOSÉ')"});
    FMigrador->ImportarClientes();

    // Read and written unchanged, nulls included.
    const char* const iguais =
        "select acodcliente, anome, aapelido, aendereco, acidade, abairro, acep, afone, aendereco2, "
        "acidade2, acep2, aemail, acontato, acgc, acgf, acpf, arg, cast(ddataultimacompra as varchar(10)), "
        "cast(dcadastro as varchar(10)), acelular, anomemae, cast(dnascimento as varchar(10)), vendedor_id, "
        "acodempresa, tipo_cadastro, email_nfe, cod_municipio, cod_municipio2, "
        "aponto_referencia from cliente order by acodcliente";
    const QString copiados = Destino(iguais);
    EXPECT_EQ(copiados, Origem(iguais));
    EXPECT_TRUE(
        copiados.startsWith(QString::fromUtf8("1|MARIA DA CONCEIÇÃO D'ABREU|DONA MARIA|RUA SÃO BENTO|CAMPINAS|")))
        << copiados.toStdString();
    EXPECT_TRUE(copiados.contains(QString::fromUtf8("2|PANIFICADORA SÃO JOSÉ D'OESTE LTDA|PADARIA SÃO JOSÉ|")));

    EXPECT_EQ(Destino("select acodcliente, auf, auf2, atipo, nvalorultcompra, nlimitecredito, nsaldo, nnumero2, "
                      "cast(observacoes as varchar(100)), linativo, lorgao_pub, parent_id, dia_pgto, cod_pais, "
                      "cod_pais2, md5, bloqueado, crt, grupo_id, ind_ie, whatsapp, sexo, contribuinte_ipi, "
                      "perc_acrescimo, qtde_dias_ger_cr_adm, antecip_cr_auto_adm, tipo_parcelamento "
                      "from cliente order by acodcliente"),
              QString::fromUtf8(
                  "1|SP|mg|F|0|1500|0|0|Cliente desde 2009.|F|F|3|5|1058|1058|E676CA710C8EE12D56FD1FDAEFF5026F|F|3|"
                  "<null>|1|<null>|<null>|F|0|30|F|S\n"
                  "2|SP|mg|J|350.75|8000|120.5|0|<null>|T|F|<null>|10|1058|1058|6B9247F65118F277310E2B98978B7630|F|3|"
                  "<null>|1|<null>|<null>|F|0|30|F|S\n"
                  "3|SP|mg|J|0|0|0|0|<null>|F|F|<null>|5|1058|1058|C5B0B65E7CAA9744D3F2630E2ABC651C|F|3|<null>|1|"
                  "<null>|<null>|F|0|30|F|S\n"
                  "4|mg|mg|F|0|0|0|0|<null>|F|F|<null>|5|1058|1058|C7815F9ED317D827AEF0DADA224B1589|F|3|<null>|1|"
                  "<null>|<null>|F|0|30|F|S"));
    EXPECT_EQ(Destino("select cliente_id from fornecedor where acodfornecedor = 5"), QStringLiteral("2"));
    EXPECT_EQ(Mensagens, (QStringList{QStringLiteral("Importando clientes...: desativando as triggers..."),
                                      QString::fromUtf8("Importando clientes... (atualizando convênios): 1/1"),
                                      QStringLiteral("Importando clientes... (ligando ao fornecedor): 1/1"),
                                      QStringLiteral("Importando clientes...: reativando as triggers...")}));
    EXPECT_EQ(FMigrador->Contagens[ctClientes], 4);
    EXPECT_EQ(Controle(), QStringList{QStringLiteral("CLIENTE")});
}

// One source value per row, through each rule: suppliers trim and look the
// text up; customers and mechanics keep the letters and want two of them.
TEST_F(MigracaoPessoasTest, EstadosDecididosPorCadaRegra) {
    const struct {
        const char* Origem;  // nullptr: Null
        const char* Fornecedor;
        const char* ClienteOuMecanico;
    } casos[] = {
        {"SP", "SP", "SP"}, {" BA ", "BA", "BA"}, {" sp ", "MG", "mg"},  {"S.P.", "MG", "SP"}, {"-RJ-", "MG", "RJ"},
        {"S", "S", "mg"},   {"RJS", "MG", "mg"},  {"Minas", "MG", "mg"}, {"", "MG", "mg"},     {nullptr, "MG", "mg"},
    };
    const int n = int(std::size(casos));
    for (int i = 0; i < n; ++i) {
        const QVariant uf = casos[i].Origem ? QVariant(QString::fromUtf8(casos[i].Origem)) : QVariant();
        // auf2 takes the next case's value: each column is decided by itself.
        const QVariant uf2 =
            casos[(i + 1) % n].Origem ? QVariant(QString::fromUtf8(casos[(i + 1) % n].Origem)) : QVariant();
        const fb::ParamValues p = {
            {QStringLiteral("c"), i + 1}, {QStringLiteral("uf"), uf}, {QStringLiteral("uf2"), uf2}};
        TFixtureMigracao::NaOrigem(
            QStringLiteral("insert into fornecedor (acodfornecedor, arazaosocial, auf) values (:c, 'F', :uf)"), p);
        TFixtureMigracao::NaOrigem(
            QStringLiteral("insert into cliente (acodcliente, anome, auf, auf2) values (:c, 'C', :uf, :uf2)"), p);
        TFixtureMigracao::NaOrigem(QStringLiteral("insert into mecanicos (acodmecanico, anome, aapelido, acodempresa, "
                                                  "auf) values (:c, 'M', 'M', '1', :uf)"),
                                   p);
    }
    FMigrador->ImportarFornecedores();
    FMigrador->ImportarClientes();
    FMigrador->ImportarMecanicos();
    const QList<fb::Row> fornecedores =
        Consultar(QStringLiteral("select trim(auf) from fornecedor order by acodfornecedor"));
    const QList<fb::Row> clientes =
        Consultar(QStringLiteral("select trim(auf), trim(auf2) from cliente order by acodcliente"));
    const QList<fb::Row> mecanicos = Consultar(QStringLiteral("select trim(auf) from mecanicos order by acodmecanico"));
    ASSERT_EQ(fornecedores.size(), n);
    for (int i = 0; i < n; ++i) {
        SCOPED_TRACE(casos[i].Origem ? casos[i].Origem : "<null>");
        EXPECT_EQ(fornecedores[i][0].toString(), QLatin1String(casos[i].Fornecedor));
        EXPECT_EQ(clientes[i][0].toString(), QLatin1String(casos[i].ClienteOuMecanico));
        EXPECT_EQ(clientes[(i + n - 1) % n][1].toString(), QLatin1String(casos[i].ClienteOuMecanico)) << "auf2";
        EXPECT_EQ(mecanicos[i][0].toString(), QLatin1String(casos[i].ClienteOuMecanico));
    }
}

// An observation longer than any cut: our columns hold it all, so it
// arrives whole, its end included, trimmed of the blanks around it.
TEST_F(MigracaoPessoasTest, ObservacoesLongasChegamInteiras) {
    const QString longa = QString::fromUtf8(" Cliente desde 1998; ") + QString(6000, u'x') + QStringLiteral(" FIM  ");
    const fb::ParamValues p = {{QStringLiteral("o"), longa}};
    const struct {
        const char* Tabela;
        const char* Insercao;
        std::function<void()> Executar;
        const char* Chave;
    } casos[] = {
        {"fornecedor", "insert into fornecedor (acodfornecedor, arazaosocial, auf, observacoes) values (1, 'F', 'SP', :o)",
         [this] { FMigrador->ImportarFornecedores(); }, "acodfornecedor"},
        {"cliente", "insert into cliente (acodcliente, anome, auf, observacoes) values (1, 'C', 'SP', :o)",
         [this] { FMigrador->ImportarClientes(); }, "acodcliente"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Tabela);
        TFixtureMigracao::NaOrigem(QString::fromUtf8(c.Insercao), p);
        c.Executar();
        const QList<fb::Row> r = Consultar(
            QStringLiteral("select observacoes from %1 where %2 = 1").arg(QLatin1String(c.Tabela), QLatin1String(c.Chave)));
        ASSERT_EQ(r.size(), 1);
        EXPECT_EQ(r[0][0].toString(), longa.trimmed());
    }
}

TEST_F(MigracaoPessoasTest, FornecedoresFalamACadaDezComATaxa) {
    for (int i = 1; i <= 25; ++i)
        TFixtureMigracao::NaOrigem(
            QStringLiteral("insert into fornecedor (acodfornecedor, arazaosocial, auf) values (:c, 'F', 'SP')"),
            {{QStringLiteral("c"), i}});
    FMigrador->ImportarFornecedores();
    ASSERT_EQ(Mensagens.size(), 3) << Mensagens.join(u'\n').toStdString();
    const QRegularExpression taxa(
        QStringLiteral("^Importando fornecedores\\.\\.\\.: (10|20)/25 \\([0-9.]+,[0-9]{2} Registros/s\\)$"));
    EXPECT_TRUE(taxa.match(Mensagens[1]).hasMatch()) << Mensagens[1].toStdString();
    EXPECT_TRUE(Mensagens[2].startsWith(QStringLiteral("Importando fornecedores...: 20/25 (")));
    EXPECT_EQ(FMigrador->Contagens[ctFornecedores], 25);
}

// A target with the customers' after-update trigger (here one that refuses
// every update): off while the rows go in, on again after them, also when
// the step is cancelled.
TEST_F(MigracaoPessoasTest, TriggerDosClientesDesligadaDuranteOPassoEReligadaSempre) {
    NoDestino({"create exception ex_cliente_au0 'cliente alterado'",
               "create trigger cliente_au0 for cliente active after update position 0 as "
               "begin exception ex_cliente_au0; end"});
    NaOrigem({"insert into cliente (acodcliente, anome, parent_id) values (1, 'JOSÉ D''ÁVILA', 2)",
              "insert into cliente (acodcliente, anome) values (2, 'CONVÊNIO')"});

    CancelarEm = 2;  // in the parent pass, after its row
    EXPECT_THROW(FMigrador->ImportarClientes(), EAbort);
    EXPECT_EQ(Mensagens.mid(2), (QStringList{QStringLiteral("Importando clientes...: reativando as triggers..."),
                                             QString::fromUtf8("Operação cancelada pelo usuário")}));
    EXPECT_TRUE(TriggerAtiva());
    EXPECT_EQ(Destino("select count(*) from cliente"), QStringLiteral("0"));
    EXPECT_TRUE(Controle().isEmpty());
    EXPECT_EQ(FMigrador->Contagens[ctClientes], 0);

    CancelarEm = -1;
    FMigrador->CancelamentoSolicitado = false;
    FMigrador->ImportarClientes();
    EXPECT_EQ(Destino("select acodcliente, parent_id from cliente order by 1"), QStringLiteral("1|2\n2|<null>"));
    EXPECT_TRUE(TriggerAtiva());
    EXPECT_ANY_THROW(Executar(QStringLiteral("update cliente set anome = 'X'"))) << "the trigger works again";
}

// The workshop's four registries, each step as a row: source rows, a
// target row that is updated in place, the target read back and the
// progress sent (no opening text).
TEST_F(MigracaoPessoasTest, OficinaCadastrosCampoACampo) {
    const struct {
        const char* Passo;
        std::function<void()> Executar;
        std::initializer_list<const char*> Origem;
        std::initializer_list<const char*> DestinoAntes;
        const char* Consulta;
        const char* Esperado;
        const char* Progresso;
    } casos[] = {
        {"MECANICOS",
         [this] { FMigrador->ImportarMecanicos(); },
         {"insert into mecanicos (acodmecanico, anome, aapelido, auf, acodempresa, inativo, ncomissao, acpf, "
          "observacoes) values (1, 'SEBASTIÃO D''AMATO', 'TIÃO', '-SP-', '1', null, null, '71428793860', '   ')",
          "insert into mecanicos (acodmecanico, anome, aapelido, auf, acodempresa, inativo, ncomissao, atipo, "
          "observacoes) values (2, 'JOSÉ LUÍS', 'ZÉ', 'sp', '2', 'T', 5, null, ' ' || lpad('', 5000, 'x') || 'y')"},
         {"insert into mecanicos (acodmecanico, anome, aapelido, acodempresa, ncomissao) values (2, 'ANTIGO', "
          "'ANTIGO', '1', 9)"},
         "select acodmecanico, anome, aapelido, trim(auf), atipo, trim(acodempresa), inativo, ncomissao, acpf, "
         "char_length(observacoes), position('y' in observacoes) from mecanicos order by 1",
         "1|SEBASTIÃO D'AMATO|TIÃO|SP|M|1|F|0|71428793860|<null>|<null>\n"
         "2|JOSÉ LUÍS|ZÉ|mg|<null>|2|T|5|<null>|5001|5001",
         "Importando mecanicos..."},
        {"VEICULOS_TIPOS",
         [this] { FMigrador->ImportarTiposVeiculos(); },
         {"insert into veiculos_tipos (id, adescricao) values (1, 'AUTOMÓVEL')",
          "insert into veiculos_tipos (id, adescricao, fabricante_id, observacoes) values (2, 'CAMINHÃO', 3, "
          "'Até 8 t')"},
         {"insert into veiculos_tipos (id, adescricao, observacoes) values (2, 'ANTIGO', 'ANTIGA')"},
         "select id, adescricao, fabricante_id, observacoes from veiculos_tipos order by id",
         "1|AUTOMÓVEL|<null>|<null>\n2|CAMINHÃO|3|Até 8 t",
         "Importando tipos de veiculos..."},
        {"VEICULOS",
         [this] { FMigrador->ImportarVeiculos(); },
         {"insert into veiculos (id, placa, tipo_id, modelo, ano, cliente_id, cor, descr_veiculo, tipo_combustivel, "
          "observacoes) values (1, 'BRA2E19', 1, 'GOL 1.0', '2015', 1, 'PRATA', 'GOL DA DONA MARIA', 'F', "
          "'Revisão em março')",
          "insert into veiculos (id, placa, tipo_id, modelo, ano, cliente_id, cor, peso_suportado, num_chassi) "
          "values (2, 'CAM4B21', 1, 'ACCELO', '2011', 2, 'BRANCO', 8000, '9BM958074BB123456')"},
         {"insert into veiculos (id, placa, modelo, cor) values (2, 'CAM4B21', 'ANTIGO', 'AZUL')"},
         "select id, placa, tipo_id, modelo, ano, cliente_id, descr_veiculo, num_chassi, tipo_combustivel, "
         "peso_suportado, cor, observacoes from veiculos order by id",
         "1|BRA2E19|1|GOL 1.0|2015|1|GOL DA DONA MARIA|<null>|F|0|<null>|Revisão em março\n"
         "2|CAM4B21|1|ACCELO|2011|2|<null>|9BM958074BB123456|<null>|8000|<null>|<null>",
         "Importando veiculos..."},
        {"SITUACOES",
         [this] { FMigrador->ImportarSituacoes(); },
         {"insert into situacoes (id, descricao) values (1, 'AGUARDANDO PEÇAS')",
          "insert into situacoes (id, descricao) values (2, 'EM SERVIÇO')"},
         {"insert into situacoes (id, descricao) values (1, 'ANTIGA')"},
         "select id, descricao from situacoes order by id",
         "1|AGUARDANDO PEÇAS\n2|EM SERVIÇO",
         "Importando situacoes..."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Passo);
        for (const char* s : c.Origem) TFixtureMigracao::NaOrigem(QString::fromUtf8(s));
        for (const char* s : c.DestinoAntes) Executar(QString::fromUtf8(s));
        Mensagens.clear();
        c.Executar();
        EXPECT_EQ(Destino(c.Consulta), QString::fromUtf8(c.Esperado));
        EXPECT_EQ(Mensagens, (QStringList{QStringLiteral("%1: 1/2").arg(QLatin1String(c.Progresso)),
                                          QStringLiteral("%1: 2/2").arg(QLatin1String(c.Progresso))}));
        EXPECT_TRUE(Controle().contains(QLatin1String(c.Passo)));
    }
    EXPECT_EQ(Controle(), (QStringList{QStringLiteral("MECANICOS"), QStringLiteral("VEICULOS_TIPOS"),
                                       QStringLiteral("VEICULOS"), QStringLiteral("SITUACOES")}));
    for (int i = 0; i < ctQuantasContagens; ++i) EXPECT_EQ(FMigrador->Contagens[size_t(i)], 0) << "no summary line";
}

// A vehicle whose plate another vehicle of the target holds is refused: the
// step names its table and key and leaves nothing. Cancelled later, the
// vehicles step leaves the steps before it recorded and no vehicle.
TEST_F(MigracaoPessoasTest, VeiculoRecusadoOuCancelamentoNaoDeixaVeiculos) {
    NaOrigem({"insert into mecanicos (acodmecanico, anome, aapelido, acodempresa) values (1, 'TIÃO', 'TIÃO', '1')",
              "insert into veiculos_tipos (id, adescricao) values (1, 'AUTOMÓVEL')",
              "insert into veiculos (id, placa, tipo_id) values (1, 'CAM4B21', 1)",
              "insert into veiculos (id, placa, tipo_id) values (2, 'BRA2E19', 1)"});
    NoDestino({"insert into veiculos_tipos (id, adescricao) values (1, 'AUTOMÓVEL')",
               "insert into veiculos (id, placa, modelo) values (9, 'BRA2E19', 'DO DESTINO')"});
    try {
        FMigrador->ImportarVeiculos();
        ADD_FAILURE() << "the plate in use went through";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Migração de VEICULOS interrompida no registro 2 (id=2)")))
            << e.Message().toStdString();
    }
    EXPECT_EQ(Destino("select id, placa, modelo from veiculos"), QStringLiteral("9|BRA2E19|DO DESTINO"));
    EXPECT_TRUE(Controle().isEmpty());
    EXPECT_FALSE(Mensagens.contains(QString::fromUtf8("Operação cancelada pelo usuário"))) << "a failure, not a cancel";

    Executar(QStringLiteral("delete from veiculos"));
    FMigrador->ImportarMecanicos();
    FMigrador->ImportarTiposVeiculos();
    Mensagens.clear();
    CancelarEm = 1;
    EXPECT_THROW(FMigrador->ImportarVeiculos(), EAbort);
    EXPECT_EQ(Mensagens, (QStringList{QStringLiteral("Importando veiculos...: 1/2"),
                                      QString::fromUtf8("Operação cancelada pelo usuário")}));
    EXPECT_EQ(Destino("select count(*) from veiculos"), QStringLiteral("0"));
    EXPECT_EQ(Destino("select count(*) from mecanicos"), QStringLiteral("1"));
    EXPECT_EQ(Controle(), (QStringList{QStringLiteral("MECANICOS"), QStringLiteral("VEICULOS_TIPOS")}));
}

// The older shop's sample: its people and workshop arrive whole, states
// decided, links restored, with the company of Campinas (SP) in use.
class MigracaoPessoasAmostraTest : public TFixtureMigracao {
protected:
    MigracaoPessoasAmostraTest() : TFixtureMigracao("QD_AMOSTRA_MIGRACAO_DB") {
        DefinirEmpresa("1", QStringLiteral("SP"));
    }
};

TEST_F(MigracaoPessoasAmostraTest, PessoasEOficinaDaLojaChegamInteiras) {
    FMigrador->ImportarFornecedores();
    FMigrador->ImportarClientes();
    FMigrador->ImportarMecanicos();
    FMigrador->ImportarTiposVeiculos();
    FMigrador->ImportarVeiculos();
    FMigrador->ImportarSituacoes();
    const auto destino = [this](const char* Sql) { return Linhas(Consultar(QString::fromUtf8(Sql))); };
    // Other sample files hold people of their own from code 100 on.
    EXPECT_EQ(destino("select acodfornecedor, arazaosocial, trim(auf), trim(acodempresa), representante_id, "
                      "cliente_id from fornecedor where acodfornecedor < 100 order by 1"),
              QString::fromUtf8("1|FERRAGENS D'ÁVILA DISTRIBUIÇÃO LTDA|SP|1|3|<null>\n"
                                "2|JOÃO BATISTA D'OLIVEIRA|SP|1|<null>|<null>\n"
                                "3|ANTÔNIO REPRESENTAÇÕES|MG|2|<null>|2"));
    EXPECT_EQ(
        destino("select acodcliente, anome, acpf, acgc, trim(auf), trim(auf2), trim(acodempresa), parent_id, "
                "cast(observacoes as varchar(60)) from cliente where acodcliente < 100 order by 1"),
        QString::fromUtf8("1|MARIA DA CONCEIÇÃO D'ABREU|39053344705|<null>|SP|SP|1|3|Cliente desde a inauguração.\n"
                          "2|PANIFICADORA SÃO JOSÉ D'OESTE LTDA|<null>|66777888000199|SP|SP|2|<null>|<null>\n"
                          "3|CONVÊNIO DOS SERVIDORES MUNICIPAIS|<null>|77888999000100|SP|SP|1|<null>|<null>"));
    EXPECT_EQ(destino("select acodmecanico, anome, trim(auf), inativo, ncomissao from mecanicos order by 1"),
              QString::fromUtf8("1|SEBASTIÃO D'AMATO|SP|F|5\n2|JOSÉ LUÍS|SP|F|0"));
    EXPECT_EQ(destino("select v.placa, t.adescricao, v.cliente_id, v.cor from veiculos v "
                      "join veiculos_tipos t on t.id = v.tipo_id order by v.id"),
              QString::fromUtf8("BRA2E19|AUTOMÓVEL|1|<null>\nCAM4B21|CAMINHÃO|2|<null>"));
    EXPECT_EQ(destino("select descricao from situacoes order by id"),
              QString::fromUtf8("AGUARDANDO PEÇAS\nEM SERVIÇO\nPRONTO P/ RETIRADA"));
    EXPECT_EQ(Controle(),
              (QStringList{QStringLiteral("FORNECEDOR"), QStringLiteral("CLIENTE"), QStringLiteral("MECANICOS"),
                           QStringLiteral("VEICULOS_TIPOS"), QStringLiteral("VEICULOS"), QStringLiteral("SITUACOES")}));
}

}  // namespace tst_uMigracaoPessoas_impl
