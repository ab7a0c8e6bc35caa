// The steps of payment methods, states, units, companies, tax rates and
// product groupings, from an older installation's rows to ours.
#include <uDatabaseMigration.h>

#include <IBDatabase.h>
#include <SysUtils.h>
#include <dmEmpresas.h>
#include "FixtureMigracao.h"

#include <QScopeGuard>

#include <gtest/gtest.h>

#include <functional>

namespace tst_uMigracaoBasicos_impl {

using namespace Migracao;
using M = TDatabaseMigrator;

class MigracaoBasicosTest : public TFixtureMigracao {
protected:
    void Origem(std::initializer_list<const char*> Sqls) {
        for (const char* s : Sqls) NaOrigem(QString::fromUtf8(s));
    }
    void Destino(std::initializer_list<const char*> Sqls) {
        for (const char* s : Sqls) Executar(QString::fromUtf8(s));
    }
    // The source as 6.110 and later have it: the columns of companies and
    // payment methods that 6.109 lacked.
    void OrigemRecente() {
        Origem(
            {"alter table cademp add im varchar(20), add anome_contato varchar(60), add aendereco_contato "
             "varchar(60), add nnumero_end_contato integer, add acompl_end_contato varchar(60), add "
             "abairro_contato varchar(60), add acidade_contato varchar(60), add afone_contato varchar(20), add "
             "auf_contato char(2), add acep_contato varchar(8), add perfil_sped char(1)",
             "alter table formas_pgto add permite_tef char(1), add adm_cartao_id integer",
             "update tabparam set ver_minor = 110"});
        FMigrador->VersaoOrigem = 6110;
        // "select *" prepared before the change would still give the old columns.
        FOrigem->GetDatabase().Attachment().ClearStatementCache();
    }
    QString Destino(const char* Sql) { return Linhas(Consultar(QString::fromUtf8(Sql))); }
};

// Each step: source rows (accents, an apostrophe, nulls, two companies) and
// what the target already holds, against the target rows field by field,
// the count of the summary and the control name recorded.
TEST_F(MigracaoBasicosTest, CadaPassoCopiaSuaTabelaCampoACampo) {
    const struct {
        const char* Passo;
        void (M::*Executar)();
        std::function<void()> Preparar;
        std::initializer_list<const char*> Origem, Destino;
        const char* Consulta;
        const char* Esperado;
        TContagem Contagem;
        int Quantos;
        const char* Controle;
    } casos[] = {
        {"empresas de 6.109",
         &M::ImportarEmpresas,
         {},
         {"insert into cademp (acodemp, arazaosocial, anomefantasia, auf, crt, nnumero, acgc, sigla) values ('1', "
          "'FERRAGENS D''ÁGUA SÃO JOÃO', 'D''ÁGUA', null, null, null, '11222333000181', 'ORIGEM')",
          "insert into cademp (acodemp, arazaosocial, auf, crt, nnumero, equiparada_industria, "
          "incl_prg_concessao_cred, cod_receita_sped) values ('2', 'FILIAL', 'MG', '1', 480, 'T', 'T', '123')"},
         {"insert into cademp (acodemp, arazaosocial, sigla, auf, im, anome_contato, perfil_sped) values ('1', "
          "'ANTIGA', 'NOSSA', 'RJ', '999', 'FULANO', 'B')"},
         "select acodemp, arazaosocial, anomefantasia, sigla, auf, crt, nnumero, acgc, im, anome_contato, "
         "acep_contato, perfil_sped, equiparada_industria, incl_prg_concessao_cred, cod_receita_sped from cademp "
         "order by acodemp",
         "1 |FERRAGENS D'ÁGUA SÃO JOÃO|D'ÁGUA|NOSSA|  |3|0|11222333000181|<null>|<null>|<null>|A|F|F|<null>\n"
         "2 |FILIAL|<null>|<null>|MG|1|480|<null>|<null>|<null>|<null>|A|F|F|<null>",
         ctEmpresas,
         2,
         "CADEMP"},
        {"empresas de 6.110",
         &M::ImportarEmpresas,
         [this] { OrigemRecente(); },
         {"delete from cademp",
          "insert into cademp (acodemp, arazaosocial, im, anome_contato, nnumero_end_contato, auf_contato, "
          "acep_contato, perfil_sped) values ('1', 'MATRIZ', '123', 'JOSÉ D''ÁVILA', 12, 'SP', '13015001', null)",
          "insert into cademp (acodemp, arazaosocial, perfil_sped) values ('2', 'FILIAL', 'B')"},
         {},
         "select acodemp, im, anome_contato, nnumero_end_contato, auf_contato, acep_contato, perfil_sped, "
         "cod_receita_sped from cademp order by acodemp",
         "1 |123|JOSÉ D'ÁVILA|12|SP|13015001|A|<null>\n"
         "2 |<null>|<null>|<null>|<null>|<null>|B|<null>",
         ctEmpresas,
         2,
         "CADEMP"},
        {"alíquotas",
         &M::ImportarAliquotas,
         {},
         {"insert into aliquotas (aliquota, percentual, acodempresa) values ('01', 17.5, '2')",
          "insert into aliquotas (aliquota, percentual, acodempresa) values ('02', null, null)"},
         {"insert into aliquotas (aliquota, percentual) values ('01', 12)"},
         "select aliquota, percentual from aliquotas order by aliquota",
         "01|17.5\n02|0",
         ctAliquotas,
         2,
         "ALIQUOTAS"},
        {"classes",
         &M::ImportarClasses,
         {},
         {"insert into classes (acodclasse, adescricao, acodempresa, ncomissao_vend, ndesconto_max, "
          "ndesconto_max_ap, lpermite_desconto, ncomissao_corretor, ncomissao_gerente) values (1, 'FERRAMENTAS "
          "D''ÁGUA', null, null, 5, null, 1, 3, 4)",
          "insert into classes (acodclasse, adescricao, acodempresa, ncomissao_vend, ndesconto_max, "
          "ndesconto_max_ap, ncomissao_corretor, ncomissao_gerente) values (2, 'ELÉTRICA', '2', 2.5, 0, 7, 1, 1)"},
         {},
         "select acodclasse, adescricao, acodempresa, ncomissao_vend, ndesconto_max, ndesconto_max_ap, "
         "ncomissao_corretor, ncomissao_gerente from classes order by acodclasse",
         "1|FERRAMENTAS D'ÁGUA|1 |0|5|0|0|0\n2|ELÉTRICA|2 |2.5|0|7|0|0",
         ctClasses,
         2,
         "CLASSES"},
        {"subclasses",
         &M::ImportarSubclasses,
         {},
         {"insert into subclasses (acodsubclasse, adescricao, acodempresa) values (10, 'PARAFUSOS D''AÇO', null)",
          "insert into subclasses (acodsubclasse, adescricao, acodempresa) values (11, 'TOMADAS', '2')"},
         {"insert into subclasses (acodsubclasse, adescricao, acodempresa) values (10, 'VELHA', '2')"},
         "select acodsubclasse, adescricao, acodempresa from subclasses order by acodsubclasse",
         "10|PARAFUSOS D'AÇO|1 \n11|TOMADAS|2 ",
         ctSubclasses,
         2,
         "SUBCLASSES"},
        {"categorias",
         &M::ImportarCategorias,
         {},
         {"insert into categoria (acodcategoria, adescricao, tipo, acodempresa) values (1, 'VENDAS À VISTA', 'R', "
          "null)",
          "insert into categoria (acodcategoria, adescricao, tipo, acodempresa) values (2, 'ALUGUEL D''ÁREA', null, "
          "'2')"},
         {},
         "select acodcategoria, adescricao, tipo, acodempresa from categoria order by acodcategoria",
         "1|VENDAS À VISTA|R|1 \n2|ALUGUEL D'ÁREA|<null>|2 ",
         ctCategorias,
         2,
         "CATEGORIAS"},
        {"UFs",
         &M::ImportarUFs,
         {},
         {"insert into regioes (auf, anomeuf, nicmsvenda, nicmscompra, acoduf, destacaimpostoprafora, mva, "
          "nicmsvenda_nc, nicmsvenda_imp, nicmsvenda_imp_nc, nicmslocal, ie_st, calc_difal_por_dentro) values "
          "('SP', 'SÃO PAULO D''OESTE', 18, 12, '35', 'T', 40.5, 7, 4, 4.5, 18, '123456', 'T')",
          "insert into regioes (auf, anomeuf, acoduf) values ('CE', 'CEARÁ', '23')"},
         {"insert into regioes (auf, anomeuf, calc_difal_por_dentro) values ('SP', 'ERRADO', 'F')",
          "insert into regioes (auf, anomeuf) values ('ZZ', 'SÓ NO DESTINO')"},
         "select auf, anomeuf, nicmsvenda, nicmscompra, acoduf, destacaimpostoprafora, mva, nicmsvenda_nc, "
         "nicmsvenda_imp, nicmsvenda_imp_nc, nicmslocal, ie_st, calc_difal_por_dentro from regioes order by auf",
         "CE|CEARÁ|<null>|<null>|23|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>\n"
         "SP|SÃO PAULO D'OESTE|18|12|35|T|40.5|7|4|4.5|18|123456|F\n"
         "ZZ|SÓ NO DESTINO|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>",
         ctRegioes,
         2,
         "REGIOES"},
        {"nenhuma unidade nos produtos",
         &M::ImportarUnidadesMedida,
         {},
         {"insert into produtos (acodempresa, acodproduto) values ('1', '9')"},
         {},
         "select unidade from unidades_medida",
         "",
         ctNenhuma,
         0,
         "UNIDADES_MEDIDA"},
        {"unidades das primeira e segunda unidades dos produtos",
         &M::ImportarUnidadesMedida,
         {},
         {"insert into produtos (acodempresa, acodproduto, aunidade, aunidade2) values ('1', '1', ' UN', 'UN ')",
          "insert into produtos (acodempresa, acodproduto, aunidade, aunidade2) values ('2', '1', 'KG', null)",
          "insert into produtos (acodempresa, acodproduto, aunidade, aunidade2) values ('1', '2', null, 'CX')"},
         {"insert into unidades_medida (id, unidade, descricao, venda_fracionada) values (1, 'KG', 'QUILOGRAMA', 'T')",
          "set generator gen_unidades_medida_id to 1"},
         "select id, unidade, descricao, venda_fracionada from unidades_medida order by id",
         "1|KG|QUILOGRAMA|T\n2|CX|CX|F\n3|UN|UN|F",
         ctNenhuma,
         0,
         "UNIDADES_MEDIDA"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Passo);
        if (c.Preparar) c.Preparar();
        for (const char* s : c.Origem) NaOrigem(QString::fromUtf8(s));
        for (const char* s : c.Destino) Executar(QString::fromUtf8(s));
        Mensagens.clear();
        (FMigrador.get()->*c.Executar)();
        EXPECT_EQ(Destino(c.Consulta), QString::fromUtf8(c.Esperado));
        if (c.Contagem != ctNenhuma) {
            EXPECT_EQ(FMigrador->Contagens[size_t(c.Contagem)], c.Quantos);
        }
        EXPECT_EQ(Controle(), QStringList{QLatin1String(c.Controle)});
        // A second call finds the name recorded and writes nothing.
        Mensagens.clear();
        (FMigrador.get()->*c.Executar)();
        EXPECT_TRUE(Mensagens.isEmpty());
        NaOrigem(QStringLiteral("delete from migration"));
    }
}

TEST_F(MigracaoBasicosTest, UnidadesFalamDoPassoEDeCadaLinha) {
    Origem({"insert into produtos (acodempresa, acodproduto, aunidade, aunidade2) values ('1', '1', 'UN', 'PC')"});
    FMigrador->ImportarUnidadesMedida();
    EXPECT_EQ(Mensagens, (QStringList{QStringLiteral("Importando unidades de medida..."),
                                      QStringLiteral("Importando unidades...: 1/2"),
                                      QStringLiteral("Importando unidades...: 2/2")}));
}

// The target's own methods (by code) stay as they are; the others are
// copied in the order of their id, renamed when the target has a method
// whose description contains theirs. Then the per-cashier rows the target
// has take the source's printer code and an empty drawer.
TEST_F(MigracaoBasicosTest, FormasDePagamentoPulamOsCodigosDoDestino) {
    const struct {
        const char* Versao;
        bool Recente;
        const char* Esperado;
    } casos[] = {
        {"6.109", false,
         "1|DINHEIRO|T|<null>|<null>|01\n2|CHEQUE PRE|<null>|<null>|<null>|<null>\n"
         "X|CHEQUE_imp|F|F|<null>|02\n3|PIX|T|F|<null>|17\nCH||F|F|<null>|<null>"},
        {"6.110", true,
         "1|DINHEIRO|T|<null>|<null>|01\n2|CHEQUE PRE|<null>|<null>|<null>|<null>\n"
         "X|CHEQUE_imp|F|T|7|02\n3|PIX|T|F|<null>|17\nCH||F|<null>|<null>|<null>"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Versao);
        if (c.Recente) OrigemRecente();
        Destino(
            {"insert into formas_pgto (id, codigo, descricao, is_cash, permite_tef, acodnfce) values (1, '1', "
             "'DINHEIRO', 'T', null, '01')",
             "insert into formas_pgto (id, codigo, descricao) values (2, '2', 'CHEQUE PRE')",
             "insert into formpgto (caixa_id, pagamento, acodecf, descricao, valor_em_cx) values (1, '01', "
             "'01', 'DINHEIRO', 150.25)",
             "insert into formpgto (caixa_id, pagamento, acodecf, descricao, valor_em_cx) values (2, '01', "
             "'02', 'DINHEIRO', 80)"});
        // The NFC-e payment type comes along with each imported method.
        Origem(
            {"insert into formas_pgto (id, codigo, descricao, is_cash, acodnfce) values (1, '1', 'DINHEIRO VELHO', "
             "'F', '99')",
             "insert into formas_pgto (id, codigo, descricao, is_cash, acodnfce) values (2, '2', 'BOLETO', 'F', "
             "'15')",
             "insert into formas_pgto (id, codigo, descricao, is_cash, acodnfce) values (5, '3', 'PIX', 'T', '17')",
             "insert into formas_pgto (id, codigo, descricao, is_cash, acodnfce) values (3, 'X', 'CHEQUE', 'F', "
             "'02')",
             "insert into formas_pgto (id, codigo, descricao, is_cash) values (9, 'CH', null, 'F')",
             "insert into formpgto (caixa_id, pagamento, acodecf, acodempresa, vinculado, acumulado) values (1, "
             "'01', '07', '1', 'T', 99.9)",
             "insert into formpgto (caixa_id, pagamento, acodecf) values (3, '01', '08')"});
        if (c.Recente)
            Origem({"update formas_pgto set permite_tef = 'T', adm_cartao_id = 7 where codigo = 'X'",
                    "update formas_pgto set permite_tef = 'F' where codigo = '3'"});
        FMigrador->ImportarFormasPgto();
        EXPECT_EQ(Destino("select codigo, descricao, is_cash, permite_tef, adm_cartao_id, acodnfce from formas_pgto "
                          "order by id"),
                  QString::fromUtf8(c.Esperado));
        EXPECT_EQ(
            Destino("select caixa_id, pagamento, acodecf, descricao, cast(valor_em_cx as varchar(20)) from formpgto "
                    "order by caixa_id"),
            QStringLiteral("1|01|07|DINHEIRO|0.00\n2|01|02|DINHEIRO|80.00"));
        EXPECT_EQ(FMigrador->Contagens[ctFormasPgto], 3);
        EXPECT_EQ(Mensagens, (QStringList{QStringLiteral("Importando formas de pgto..."),
                                          QStringLiteral("Importando formas de pgto...: 1/3"),
                                          QStringLiteral("Importando formas de pgto...: 2/3"),
                                          QStringLiteral("Importando formas de pgto...: 3/3"),
                                          QString::fromUtf8("Atualizando o cód na ECF...: 1/2"),
                                          QString::fromUtf8("Atualizando o cód na ECF...: 2/2")}));
        EXPECT_EQ(Controle(), QStringList{QStringLiteral("FORMAS_PGTO")});
        Mensagens.clear();
        NaOrigem(QStringLiteral("delete from migration"));
        NaOrigem(QStringLiteral("delete from formas_pgto"));
        NaOrigem(QStringLiteral("delete from formpgto"));
        Executar(QStringLiteral("delete from formas_pgto"));
        Executar(QStringLiteral("delete from formpgto"));
    }
}

// A row the target refuses undoes the whole step, the second pass of the
// payment methods the first as well, and names the table and the key.
TEST_F(MigracaoBasicosTest, LinhaRecusadaDesfazOPassoENomeiaAChave) {
    const struct {
        const char* Caso;
        void (M::*Executar)();
        std::initializer_list<const char*> Origem;
        const char* Consulta;
        const char* Mensagem;
    } casos[] = {
        {"classe longa demais",
         &M::ImportarClasses,
         {"alter table classes alter adescricao type varchar(60)",
          "insert into classes (acodclasse, adescricao) values (1, 'BOA')",
          "insert into classes (acodclasse, adescricao) values (2, 'UMA DESCRIÇÃO QUE NÃO CABE NA NOSSA COLUNA')"},
         "select acodclasse from classes",
         "Migração de CLASSES interrompida no registro 2 (acodclasse=2)"},
        {"descrição que não cabe com _imp",
         &M::ImportarFormasPgto,
         {"insert into formas_pgto (id, codigo, descricao) values (1, '7', 'BOA')",
          "insert into formas_pgto (id, codigo, descricao) values (2, '8', 'CARTAO DE CREDITO PARCELADO EM 12 VEZES')"},
         "select codigo from formas_pgto where codigo <> '1'",
         "Migração de FORMAS_PGTO interrompida no registro 2 (codigo=8)"},
        {"código da ECF recusado",
         &M::ImportarFormasPgto,
         {"insert into formas_pgto (id, codigo, descricao) values (1, '7', 'BOA')",
          "alter table formpgto alter acodecf type char(5)",
          "insert into formpgto (caixa_id, pagamento, acodecf) values (1, '01', '12345')"},
         "select codigo from formas_pgto where codigo <> '1'",
         "Migração de FORMAS_PGTO interrompida no registro 1 (caixa_id=1, pagamento=01)"},
        {"unidade longa demais",
         &M::ImportarUnidadesMedida,
         {"alter table produtos alter aunidade type varchar(10)",
          "insert into produtos (acodempresa, acodproduto, aunidade) values ('1', '1', 'UNIDADES')"},
         "select unidade from unidades_medida",
         "Migração de UNIDADES_MEDIDA interrompida no registro 1 (unidade=UNIDADES)"},
    };
    Executar(
        QStringLiteral("insert into formas_pgto (id, codigo, descricao) values (1, '1', 'CARTAO DE CREDITO "
                       "PARCELADO EM 12 VEZES')"));
    Executar(QStringLiteral("insert into formpgto (caixa_id, pagamento, acodecf) values (1, '01', '01')"));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        NaOrigem(QStringLiteral("delete from formpgto"));
        NaOrigem(QStringLiteral("delete from formas_pgto"));
        for (const char* s : c.Origem) NaOrigem(QString::fromUtf8(s));
        try {
            (FMigrador.get()->*c.Executar)();
            ADD_FAILURE() << "no error";
        } catch (const Exception& e) {
            EXPECT_TRUE(e.Message().startsWith(QString::fromUtf8(c.Mensagem))) << e.Message().toStdString();
        }
        EXPECT_EQ(Destino(c.Consulta), QString());
        EXPECT_EQ(Destino("select acodecf from formpgto"), QStringLiteral("01"));
        EXPECT_TRUE(Controle().isEmpty());
    }
}

// The payment methods and the states stop at the next row once a cancel
// is asked; the groupings run to their end and are recorded.
TEST_F(MigracaoBasicosTest, CancelamentoParaUFsMasNaoAgrupamentos) {
    Origem({"insert into regioes (auf, anomeuf) values ('AC', 'ACRE')",
            "insert into regioes (auf, anomeuf) values ('AL', 'ALAGOAS')",
            "insert into regioes (auf, anomeuf) values ('AM', 'AMAZONAS')",
            "insert into categoria (acodcategoria, adescricao) values (1, 'A')",
            "insert into categoria (acodcategoria, adescricao) values (2, 'B')",
            "insert into categoria (acodcategoria, adescricao) values (3, 'C')"});
    const struct {
        const char* Passo;
        void (M::*Executar)();
        const char* Consulta;
        const char* Esperado;
        const char* Controle;  // empty: cancelled
    } casos[] = {
        {"UFs", &M::ImportarUFs, "select count(*) from regioes", "0", ""},
        {"categorias", &M::ImportarCategorias, "select count(*) from categoria", "3", "CATEGORIAS"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Passo);
        Mensagens.clear();
        CancelarEm = 2;  // at the first row
        FMigrador->CancelamentoSolicitado = false;
        if (*c.Controle) {
            EXPECT_NO_THROW((FMigrador.get()->*c.Executar)());
            EXPECT_EQ(Controle(), QStringList{QLatin1String(c.Controle)});
        } else {
            EXPECT_THROW((FMigrador.get()->*c.Executar)(), EAbort);
            EXPECT_TRUE(Controle().isEmpty());
        }
        EXPECT_EQ(Destino(c.Consulta), QLatin1String(c.Esperado));
    }
}

// The later steps read the company in use from the program's companies
// object: the step leaves it showing the copied row.
TEST_F(MigracaoBasicosTest, EmpresasAtualizamAEmpresaEmUso) {
    Executar(QStringLiteral("insert into cademp (acodemp, arazaosocial, auf) values ('1', 'ANTIGA', 'RJ')"));
    NaOrigem(QStringLiteral("insert into cademp (acodemp, arazaosocial, auf) values ('1', 'NOVA', 'SP')"));
    TEmpresas empresas;
    ASSERT_TRUE(empresas.FindByKey(QStringLiteral("1")));
    ASSERT_EQ(empresas.GetUF(), QStringLiteral("RJ"));
    TEmpresas* anterior = EmpresaAtual;
    EmpresaAtual = &empresas;
    const auto restaurar = qScopeGuard([&] { EmpresaAtual = anterior; });
    FMigrador->ImportarEmpresas();
    EXPECT_EQ(empresas.GetUF(), QStringLiteral("SP"));
    EXPECT_EQ(empresas.GetNome(), QStringLiteral("NOVA"));
}

// The older shop's sample goes through every step of this unit.
class AmostraBasicosTest : public TFixtureMigracao {
protected:
    AmostraBasicosTest() : TFixtureMigracao("QD_AMOSTRA_MIGRACAO_DB") {}
};

TEST_F(AmostraBasicosTest, AmostraPassaPorTodosOsPassos) {
    for (void (M::*passo)() :
         {&M::ImportarEmpresas, &M::ImportarAliquotas, &M::ImportarFormasPgto, &M::ImportarClasses,
          &M::ImportarSubclasses, &M::ImportarCategorias, &M::ImportarUFs, &M::ImportarUnidadesMedida})
        (FMigrador.get()->*passo)();
    EXPECT_EQ(Controle(),
              (QStringList{QStringLiteral("CADEMP"), QStringLiteral("ALIQUOTAS"), QStringLiteral("FORMAS_PGTO"),
                           QStringLiteral("CLASSES"), QStringLiteral("SUBCLASSES"), QStringLiteral("CATEGORIAS"),
                           QStringLiteral("REGIOES"), QStringLiteral("UNIDADES_MEDIDA")}));
    for (const auto& [contagem, tabela] : {std::pair{ctEmpresas, "cademp"},
                                           {ctAliquotas, "aliquotas"},
                                           {ctFormasPgto, "formas_pgto"},
                                           {ctClasses, "classes"},
                                           {ctSubclasses, "subclasses"},
                                           {ctCategorias, "categoria"},
                                           {ctRegioes, "regioes"}}) {
        SCOPED_TRACE(tabela);
        EXPECT_GT(FMigrador->Contagens[size_t(contagem)], 0);
        EXPECT_EQ(Consultar(QStringLiteral("select count(*) from %1").arg(QLatin1String(tabela)))[0][0].toInt(),
                  FMigrador->Contagens[size_t(contagem)]);
    }
    EXPECT_EQ(Linhas(Consultar(QStringLiteral("select acgc, crt, perfil_sped from cademp order by acodemp"))),
              QStringLiteral("11222333000181|1|A\n11222333000262|1|A"));
}

}  // namespace tst_uMigracaoBasicos_impl
