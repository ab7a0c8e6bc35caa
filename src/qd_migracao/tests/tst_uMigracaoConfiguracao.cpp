// The migration of the settings rows, the CFOP operations, the note types
// with their CFOPs and the fiscal printers' Z reductions.
#include <uDatabaseMigration.h>

#include <SysUtils.h>
#include <System.h>
#include "FixtureMigracao.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace tst_uMigracaoConfiguracao_impl {

using namespace Migracao;

class MigracaoConfiguracaoTest : public TFixtureMigracao {
protected:
    explicit MigracaoConfiguracaoTest(const char* Modelo = "QD_ORIGEM_MIGRACAO_DB") : TFixtureMigracao(Modelo) {
        DefinirEmpresa("1", QStringLiteral("MG"));
    }

    // A step as the driver runs it: through the entry its unit registered.
    void Rodar(const char* Operacao) {
        for (TDatabaseMigrator::TPasso& p : FMigrador->Passos)
            if (qstrcmp(p.Operacao, Operacao) == 0) {
                ASSERT_TRUE(bool(p.Executar)) << Operacao << " not registered";
                p.Executar();
                return;
            }
        FAIL() << Operacao << " not in the run";
    }
    void NaOrigem(const char* Sql) { TFixtureMigracao::NaOrigem(QString::fromUtf8(Sql)); }
    void NoDestino(const char* Sql) { Executar(QString::fromUtf8(Sql)); }
    QString Texto(const char* Sql) { return Linhas(Consultar(QString::fromUtf8(Sql))); }

    static constexpr const char* Operacoes =
        "select acodnatope, adescnatope, nicmsvenda, aplicacao, calc_icms_inter from operacoes order by acodnatope";
    static constexpr const char* TiposNota =
        "select id, atipo, adescricao, lbaixa_estoque, latlz_precocompra, limprime_nobs, latlz_frete, latlz_icms, "
        "latlz_ipi, serie_default_nfe, cst_pis, cst_cofins, cst_ipi, emitir_dev_proprio_nome from tipos_nota "
        "order by id";
    static constexpr const char* ColunasRZ =
        "id, ecf_id, cont_reducao_z, cont_reinicio_op, cont_ordem_op, dt_mov, dt_rz, vr_venda_bruta_dia, vr_gt, "
        "vr_cancelamentos_icms, vr_descontos_icms, vr_isentas_icms, vr_nao_incidencia_icms, vr_subst_trib_icms";
};

// Each table step: the older rows and what the target held before, against
// the target's rows afterwards, the progress texts and the control name.
TEST_F(MigracaoConfiguracaoTest, CadaPassoCopiaSuasLinhasCampoACampo) {
    const struct {
        const char* Operacao;
        const char* Controle;
        std::vector<const char*> Origem, DestinoAntes;
        const char* Consulta;
        const char* Esperado;  // rows of Consulta; empty: those of EsperadoDaOrigem
        const char* EsperadoDaOrigem;
        QStringList Progresso;  // the opening text, then the last message
    } casos[] = {
        // An operation the target has is rewritten, its application and
        // interstate flag reset.
        {"ImportarOperacoes",
         "OPERACOES",
         {"insert into operacoes (acodnatope, adescnatope, nicmsvenda, aplicacao, calc_icms_inter) values "
          "('5.101', 'Venda de produção do estabelecimento', 18, 'Indústria', 'T')",
          "insert into operacoes (acodnatope, adescnatope) values ('6.101', 'Venda p/ fora d''Oeste')"},
         {"insert into operacoes (acodnatope, adescnatope, nicmsvenda, aplicacao, calc_icms_inter) values "
          "('5.101', 'ANTIGA', 12, 'usada', 'T')"},
         Operacoes,
         "5.101|Venda de produção do estabelecimento|18|<null>|F\n"
         "6.101|Venda p/ fora d'Oeste|<null>|<null>|F",
         nullptr,
         {QStringLiteral("Importando os CFOPS..."), QStringLiteral("Importando os CFOPs...: 2/2")}},
        // A type known by kind and description takes the older number; the
        // series and the CSTs are not carried.
        {"ImportarTiposNota",
         "TIPOS_NOTA",
         {"insert into tipos_nota (id, atipo, adescricao, lbaixa_estoque, latlz_precocompra, limprime_nobs, "
          "latlz_frete, latlz_icms, latlz_ipi, serie_default_nfe, cst_pis, cst_cofins, cst_ipi, "
          "emitir_dev_proprio_nome) values (5001, '01', 'VENDA DE MERCADORIAS', 'T', 'F', 'T', 'F', 'T', 'F', 1, "
          "'01', '01', '50', 'T')",
          "insert into tipos_nota (id, atipo, adescricao, lbaixa_estoque, latlz_precocompra, limprime_nobs, "
          "latlz_frete, latlz_icms, latlz_ipi) values (5002, '03', 'DEVOLUÇÃO D''ÁGUA', null, 'T', 'F', 'T', 'F', "
          "'T')"},
         {"insert into tipos_nota (id, atipo, adescricao, lbaixa_estoque) values (77, '01', 'VENDA DE MERCADORIAS', "
          "'F')"},
         TiposNota,
         "5001|01|VENDA DE MERCADORIAS|T|F|T|F|T|F|<null>|<null>|<null>|<null>|F\n"
         "5002|03|DEVOLUÇÃO D'ÁGUA|<null>|T|F|T|F|T|<null>|<null>|<null>|<null>|F",
         nullptr,
         {QStringLiteral("Importando os Tipos de Notas..."), QStringLiteral("Importando os Tipos de Notas...: 2/2")}},
        // A pair the target has already stays as it is beside the new ones.
        {"ImportarTiposNotaCFOPs",
         "TIPOS_NOTA_CFOPS",
         {"insert into tipos_nota_cfops (tipo_id, cfop) values (5001, '5101')",
          "insert into tipos_nota_cfops (tipo_id, cfop) values (5001, '6101')",
          "insert into tipos_nota_cfops (tipo_id, cfop) values (5002, '1202')"},
         {"insert into tipos_nota_cfops (tipo_id, cfop) values (5001, '5101')"},
         "select tipo_id, cfop from tipos_nota_cfops order by tipo_id, cfop",
         "5001|5101\n5001|6101\n5002|1202",
         nullptr,
         {QStringLiteral("Importando os Tipos de Notas..."),
          QStringLiteral("Importando os Tipos de Notas/CFOPs...: 3/3")}},
        // A reduction the target has is overwritten; every one arrives
        // without the first and last COO of its day.
        {"ImportarECFRZ",
         "ECF_RZ",
         {"insert into ecf_rz (id, ecf_id, num_usuario, cont_reducao_z, cont_reinicio_op, cont_ordem_op, dt_mov, "
          "dt_rz, incide_issqn, vr_venda_bruta_dia, vr_gt, vr_sangrias, vr_suprimentos, vr_cancelamentos_icms, "
          "vr_descontos_icms, vr_acrescimos_icms, vr_isentas_icms, vr_nao_incidencia_icms, vr_subst_trib_icms, "
          "cont_cupons_fiscais, cont_geral_relat_ger, cont_fita_det, cont_espec_rel_ger, cont_comp_deb_cred, "
          "cont_comp_deb_cred_canc, cont_comp_deb_cred_nao_emit, md5, cont_ordem_op_ini, cont_ordem_op_fin) values "
          "(7, 50, 1, 312, 2, 4871, '2019-03-04', '2019-03-04 22:15:30', 'F', 3456.7800, 987654.3210, 150, 200, "
          "12.5, 3.25, 0.75, 100, 0, 420.1, 96, 3, 0, 1, 4, 0, 0, 'a3f1c2d4e5b60718293a4b5c6d7e8f90', 4775, "
          "4871)",
          "insert into ecf_rz (id, ecf_id, cont_reducao_z, dt_mov) values (8, 50, 313, '2019-03-05')"},
         {"insert into ecf_rz (id, ecf_id, cont_reducao_z, vr_gt, cont_ordem_op_ini, cont_ordem_op_fin) values "
          "(7, 1, 1, 1.5, 10, 20)"},
         "select id, ecf_id, cont_reducao_z, cont_reinicio_op, cont_ordem_op, dt_mov, dt_rz, vr_venda_bruta_dia, "
         "vr_gt, vr_cancelamentos_icms, vr_descontos_icms, vr_isentas_icms, vr_nao_incidencia_icms, "
         "vr_subst_trib_icms, cont_ordem_op_ini, cont_ordem_op_fin from ecf_rz order by id",
         "",
         "select id, ecf_id, cont_reducao_z, cont_reinicio_op, cont_ordem_op, dt_mov, dt_rz, vr_venda_bruta_dia, "
         "vr_gt, vr_cancelamentos_icms, vr_descontos_icms, vr_isentas_icms, vr_nao_incidencia_icms, "
         "vr_subst_trib_icms, cast(null as integer), cast(null as integer) from ecf_rz order by id",
         {QStringLiteral("Importando ECF RZ's..."), QStringLiteral("Importando ECF RZ's...: 2/2")}},
    };
    QStringList controle;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Operacao);
        for (const char* s : c.Origem) NaOrigem(s);
        for (const char* s : c.DestinoAntes) NoDestino(s);
        Mensagens.clear();
        Rodar(c.Operacao);
        const QString esperado =
            *c.Esperado ? QString::fromUtf8(c.Esperado) : Linhas(DaOrigem(QString::fromUtf8(c.EsperadoDaOrigem)));
        EXPECT_EQ(Texto(c.Consulta), esperado);
        ASSERT_FALSE(Mensagens.isEmpty());
        EXPECT_EQ((QStringList{Mensagens.first(), Mensagens.last()}), c.Progresso);
        controle << QLatin1String(c.Controle);
        EXPECT_EQ(Controle(), controle);
    }
    for (int n : FMigrador->Contagens) EXPECT_EQ(n, 0) << "these steps fill no summary line";
}

// Every group of the settings row: copied, defaulted when null, trimmed
// long texts, fixed values, cleared values and the state of the company in
// use; a company the target lacks arrives with the target's version stamp.
TEST_F(MigracaoConfiguracaoTest, ParametrosSeguemCadaRegraDaLinhaDeConfiguracao) {
    const QString urlHomologacao = QStringLiteral("http://nfceh.sefaz.ce.gov.br/pages/ShowNFCe.html");
    const struct {
        const char* Coluna;
        QVariant Origem;  // invalid: null
        QString Esperado;
    } casos[] = {
        {"alinhacom1", QString::fromUtf8("Ferragens São João d'Oeste"),
         QString::fromUtf8("Ferragens São João d'Oeste")},
        {"email_nfe", QVariant(), QStringLiteral("<null>")},
        {"senhaemail_nfe", QStringLiteral("s3nh@ Fr4c4"), QStringLiteral("s3nh@ Fr4c4")},
        {"ltab_enter", QVariant(), QStringLiteral("T")},
        {"lmudarprecounit", QStringLiteral("T"), QStringLiteral("T")},
        {"lvendersemestoque", QVariant(), QStringLiteral("F")},
        {"uf", QVariant(), QStringLiteral("CE")},
        {"num_serie_conting", QVariant(), QStringLiteral("900")},
        {"slinhasavancar", QVariant(), QStringLiteral("7")},
        {"aidf", QVariant(), QString()},
        {"metodo_lei_transp", QVariant(), QStringLiteral("P")},
        {"npercmulta", QVariant(), QStringLiteral("0")},
        {"nmaiordescunit", 5.5, QStringLiteral("5.5")},
        {"intervaloentreconsultasws", QVariant(), QStringLiteral("1000")},
        {"cobranca_1", QStringLiteral("   "), QStringLiteral("<null>")},
        {"obs_default_nf_saida", QString::fromUtf8("  Obs. d'entrega  "), QString::fromUtf8("Obs. d'entrega")},
        {"cond_pgto_default_orcamento", QStringLiteral(" 30/60 dias"), QStringLiteral("30/60 dias")},
        {"permite_fz_dav", QStringLiteral("F"), QStringLiteral("T")},
        {"tef_habilitado", QStringLiteral("T"), QStringLiteral("F")},
        {"titulo_preco_prod_usuario_1", QString::fromUtf8("Preço 1"), QString::fromUtf8("Pr. Usuário 1")},
        {"tipo_ordem_rom_sep", 1, QStringLiteral("3")},
        {"dias_toleran_preco_prod_desat", 10, QStringLiteral("365")},
        {"nfce_ws_cons_hom", QStringLiteral("http://antigo"), urlHomologacao},
        {"senhaemail_geral", QStringLiteral("segredo"), QStringLiteral("<null>")},
        {"api_key_orvanti", QStringLiteral("chave"), QStringLiteral("<null>")},
        {"nfce_csc", QStringLiteral("CSC123"), QStringLiteral("<null>")},
        {"nfce_uf_sefaz", QStringLiteral("SP"), QStringLiteral("MG")},
        // Read by the system settings report.
        {"exibir_bx_estoq_produto", QStringLiteral("T"), QStringLiteral("T")},
        {"limite_min_cpf_cnpj_no_cf", QVariant(), QStringLiteral("200")},
    };
    // The fixed settings overwrite what the target's row held.
    NoDestino("update tabparam set permite_fz_dav = 'F', tef_habilitado = 'T' where acodempresa = '1'");
    NaOrigem("insert into tabparam (acodempresa) values ('2')");
    for (const auto& c : casos)
        TFixtureMigracao::NaOrigem(
            QStringLiteral("update tabparam set %1 = :v where acodempresa = '2'").arg(QLatin1String(c.Coluna)),
            {{QStringLiteral("v"), c.Origem}});
    Rodar("ImportarParametros");
    for (const auto& c : casos)
        EXPECT_EQ(Linhas(Consultar(
                      QStringLiteral("select %1 from tabparam where acodempresa = '2'").arg(QLatin1String(c.Coluna)))),
                  c.Esperado)
            << c.Coluna;
    // Both older rows, company 1 updated in place, company 2 added.
    EXPECT_EQ(Texto("select trim(acodempresa), permite_fz_dav, tef_habilitado, nfce_uf_sefaz from tabparam "
                    "order by acodempresa"),
              QStringLiteral("1|T|F|MG\n2|T|F|MG"));
    EXPECT_EQ(FMigrador->Contagens[ctParametros], 2);
    EXPECT_EQ(Mensagens, QStringList(3, QString::fromUtf8("Importando as configurações do sistema...")));
    EXPECT_EQ(Controle(), QStringList{QStringLiteral("TABPARAM")});
    EXPECT_EQ(Texto("select ver_major, ver_minor, ver_build, ver_esquema from tabparam where acodempresa = '2'"),
              Texto("select ver_major, ver_minor, ver_build, ver_esquema from tabparam where acodempresa = '1'"))
        << "the program checks its version on the row of the company in use";
    EXPECT_NE(Texto("select ver_major from tabparam where acodempresa = '2'"), QStringLiteral("<null>"));
}

// Each company's NFC-e goes to the tax authority of its own state, as the
// companies step copied it; the company in use, and a company without a
// state, take the state of the company in use.
TEST_F(MigracaoConfiguracaoTest, CadaEmpresaEmiteNFCeParaASefazDoSeuEstado) {
    NoDestino("insert into cademp (acodemp, auf) values ('2', 'SP')");
    NoDestino("insert into cademp (acodemp, auf) values ('3', null)");
    NaOrigem("insert into tabparam (acodempresa) values ('2')");
    NaOrigem("insert into tabparam (acodempresa) values ('3')");
    NaOrigem("update tabparam set nfce_uf_sefaz = 'RJ'");
    Rodar("ImportarParametros");
    EXPECT_EQ(Texto("select trim(acodempresa), nfce_uf_sefaz from tabparam order by acodempresa"),
              QStringLiteral("1|MG\n2|SP\n3|MG"));
}

// A refused row or a cancel leaves the target as it was, the step
// unrecorded, and names the step and the row's key.
TEST_F(MigracaoConfiguracaoTest, RecusaOuCancelamentoDesfazOPassoENomeiaAChave) {
    NaOrigem("insert into tabparam (acodempresa) values ('2')");
    NoDestino("insert into tabparam (acodempresa) values ('2')");
    NaOrigem("insert into tipos_nota (id, atipo, adescricao) values (5000, '05', 'TRANSFERENCIA')");
    NaOrigem("insert into tipos_nota (id, atipo, adescricao) values (5001, '01', 'VENDA')");
    NoDestino("insert into tipos_nota (id, atipo, adescricao) values (5001, '09', 'OUTRA')");
    std::unique_ptr<QdTeste::TEstacaoOcupando> ocupando;
    const struct {
        const char* Caso;
        const char* Operacao;
        std::function<void()> Preparar;
        std::vector<const char*> Erro;  // what the message says; none: the silent abort
        const char* Consulta;
    } casos[] = {
        {"tipo com o número de outro",
         "ImportarTiposNota",
         [] {},
         {"Migração de TIPOS_NOTA interrompida no registro 2 (atipo=01, adescricao=VENDA)"},
         TiposNota},
        // Another station holds company 2's settings: the target waits for nobody.
        {"configuração ocupada",
         "ImportarParametros",
         [&] {
             ocupando = std::make_unique<QdTeste::TEstacaoOcupando>(
                 Parametros(), QStringLiteral("update tabparam set alinhacom1 = 'ocupado' where acodempresa = '2'"));
         },
         {"Migração de TABPARAM interrompida no registro", "(acodempresa=2)"},
         "select * from tabparam order by acodempresa"},
        {"configuração cancelada",
         "ImportarParametros",
         [&] { CancelarEm = 2; },
         {},
         "select * from tabparam order by acodempresa"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        const QString antes = Texto(c.Consulta);
        c.Preparar();
        Mensagens.clear();
        QString mensagem;
        try {
            Rodar(c.Operacao);
            ADD_FAILURE() << "no error";
        } catch (const EAbort&) {
            EXPECT_TRUE(c.Erro.empty());
            EXPECT_EQ(Mensagens.size(), 2) << "stopped after the row the cancel came on";
        } catch (const Exception& e) {
            mensagem = e.Message();
            EXPECT_FALSE(c.Erro.empty()) << e.Message().toStdString();
            for (const char* parte : c.Erro)
                EXPECT_TRUE(e.Message().contains(QString::fromUtf8(parte))) << e.Message().toStdString();
        }
        ocupando.reset();
        if (!c.Erro.empty()) {
            // The report names the refused row, its key and the reason, and
            // counts nothing written: the step was undone.
            ASSERT_FALSE(FMigrador->Relatorio.empty());
            const TRelatorioTabela& r = FMigrador->Relatorio.back();
            EXPECT_EQ(r.Gravadas, 0);
            ASSERT_EQ(r.Recusadas.size(), 1);
            const QString linha = r.Recusadas[0].section(QStringLiteral(": "), 0, 0);
            const QString motivo = r.Recusadas[0].section(QStringLiteral(": "), 1);
            EXPECT_TRUE(linha.startsWith(QStringLiteral("registro ")) && linha.contains(u'=')) << linha.toStdString();
            EXPECT_TRUE(mensagem.contains(linha + QStringLiteral(": ") + motivo)) << mensagem.toStdString();
            EXPECT_FALSE(motivo.trimmed().isEmpty());
            FMigrador->Relatorio.clear();
        }
        EXPECT_EQ(Texto(c.Consulta), antes);
        EXPECT_TRUE(Controle().isEmpty());
        CancelarEm = -1;
        FMigrador->CancelamentoSolicitado = false;
    }
}

// The reductions copy whole once started: a cancel asked for meanwhile is
// left for the next step that looks at it.
TEST_F(MigracaoConfiguracaoTest, ReducoesZNaoParamNoCancelamento) {
    NaOrigem("insert into ecf_rz (id, ecf_id, cont_reducao_z) values (1, 50, 10)");
    NaOrigem("insert into ecf_rz (id, ecf_id, cont_reducao_z) values (2, 50, 11)");
    CancelarEm = 2;
    Rodar("ImportarECFRZ");
    EXPECT_EQ(Texto("select id, cont_reducao_z from ecf_rz order by id"), QStringLiteral("1|10\n2|11"));
    EXPECT_EQ(Controle(), QStringList{QStringLiteral("ECF_RZ")});
    EXPECT_TRUE(FMigrador->CancelamentoSolicitado);
}

class AmostraConfiguracaoTest : public MigracaoConfiguracaoTest {
protected:
    AmostraConfiguracaoTest() : MigracaoConfiguracaoTest("QD_AMOSTRA_MIGRACAO_DB") {}
};

// The older shop's sample goes across whole: its reductions field by field.
TEST_F(AmostraConfiguracaoTest, AmostraChegaInteira) {
    for (const char* op :
         {"ImportarParametros", "ImportarECFRZ", "ImportarOperacoes", "ImportarTiposNota", "ImportarTiposNotaCFOPs"})
        Rodar(op);
    const QString rz = QStringLiteral("select %1 from ecf_rz order by id").arg(QLatin1String(ColunasRZ));
    EXPECT_EQ(Linhas(Consultar(rz)), Linhas(DaOrigem(rz)));
    for (const char* conta : {"select count(*) from operacoes", "select count(*) from tipos_nota",
                              "select count(*) from tipos_nota_cfops", "select count(*) from ecf_rz"})
        EXPECT_EQ(Texto(conta), Linhas(DaOrigem(QLatin1String(conta)))) << conta;
    EXPECT_EQ(Texto("select trim(acodempresa), alinhacom1, ltab_enter, uf, cobranca_1 from tabparam "
                    "order by acodempresa"),
              QString::fromUtf8("1|Ferragens São João - obrigado pela preferência!|T|SP|<null>\n"
                                "2|Filial Valinhos d'Oeste|T|CE|Pagável em qualquer banco até o vencimento."));
}

}  // namespace tst_uMigracaoConfiguracao_impl
