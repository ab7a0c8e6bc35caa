// The migration of the settings rows, the CFOP operations, the note types
// with their CFOPs and the fiscal printers' Z reductions.
#include <uDatabaseMigration.h>

#include <SysUtils.h>
#include <System.h>
#include "FixtureMigracao.h"

#include <QHash>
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

    // Every column of an older row set to a value no default or fixed rule
    // gives: a text of its own name, a number of its own position, a day; a
    // long text with blanks around more than the 5000 characters kept.
    void PreencherTudo(const QString& Tabela, const QString& Onde, const QStringList& Fora) {
        QStringList sets;
        int i = 0;
        for (const fb::Row& c : DaOrigem(
                 QStringLiteral("select trim(lower(rf.rdb$field_name)), f.rdb$field_type, f.rdb$field_sub_type, "
                                "f.rdb$character_length, f.rdb$field_scale from rdb$relation_fields rf join rdb$fields f "
                                "on f.rdb$field_name = rf.rdb$field_source where rf.rdb$relation_name = '%1' "
                                "order by rf.rdb$field_position")
                     .arg(Tabela.toUpper()))) {
            const QString nome = c[0].toString();
            ++i;
            if (Fora.contains(nome)) continue;
            const int tipo = c[1].toInt(), tamanho = c[3].toInt(), escala = c[4].toInt();
            QString v;
            switch (tipo) {
                case 14:
                case 37:
                    v = tamanho == 1 ? QStringLiteral("'X'")
                                     : u'\'' + (QString::fromUtf8("Ç") + nome).left(tamanho) + u'\'';
                    break;
                case 7: case 8: case 16:
                    v = escala < 0 ? QStringLiteral("%1.1234").arg(1000 + i) : QString::number(1000 + i);
                    break;
                case 27: v = QStringLiteral("%1.5").arg(i); break;
                case 12: v = QStringLiteral("'2019-03-04'"); break;
                case 35: v = QStringLiteral("'2019-03-04 22:15:30'"); break;
                case 261:
                    v = QStringLiteral("'  %1 %2  '").arg(QString::fromUtf8("Texto d''água de ") + nome,
                                                          QString(5100, u'x'));
                    break;
                default:
                    ADD_FAILURE() << nome.toStdString() << ": type " << tipo << " not filled";
                    continue;
            }
            sets << nome + QStringLiteral(" = ") + v;
        }
        TFixtureMigracao::NaOrigem(QStringLiteral("update %1 set %2 where %3").arg(Tabela, sets.join(QStringLiteral(", ")), Onde));
    }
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

// An older settings row and Z reduction with every column set: each column
// arrives with the older value, unless the settings reset it (a fixed value,
// or null: links to rows numbered anew, accounts to enter again); long
// texts trimmed to their first 5000 characters. The report counts every row.
TEST_F(MigracaoConfiguracaoTest, CadaColunaAntigaChegaComSeuValor) {
    // Columns of this program the older version never had.
    const QStringList soNossas = {
        "aliq_base_cbs", "aliq_base_ibs_mun", "aliq_base_ibs_uf", "api_key_wms", "app_config", "categoria_id_compras",
        "chave_autenticacao", "cod_banco_padrao", "dult_atlz_med_vda", "end_point_wms", "exibirrazaosocialcomanda",
        "qtde_desconto_por_pecas", "requer_ssl_nfe", "tem_conferencia_mercadorias_wms", "tem_integracao_wms",
        "tem_separacao_mercadorias_wms", "ult_pre_venda", "usa_fotos_servidor_wms", "ver_build", "ver_esquema",
        "ver_major", "ver_minor"};
    const QStringList fora = soNossas + QStringList{QStringLiteral("acodempresa")};
    const struct {
        const char* Esperado;  // nullptr: null
        std::vector<const char*> Colunas;
    } redefinidas[] = {
        {"T",
         {"permite_fz_pre_vendas", "permite_fz_dav", "dav_por_inf", "recompor_gt", "pode_cad_prod_sem_ncm",
          "mostrar_obs_cliente_pedido", "colocar_refer_inf_ad_prod", "exigir_fci", "bloq_estoq_marc_prc",
          "agrupar_itens_rom_sep", "permite_excluir_item_ped", "perm_manut_estoq", "enviar_xml_nfe_por_email",
          "usar_mva_uf", "usar_fp_cliente", "validar_vr_nfe_igual_ped", "tem_faturamento_no_quindora",
          "proibir_venda_prod_desat", "imp_saldo_credito_comp_credito", "mascarar_cpf_cnpj_comp_credito",
          "perm_fechar_cx_com_cfe_pend"}},
        {"F",
         {"tef_habilitado", "dav_por_ecf", "produtos_alterado", "estoque_alterado", "pedidos_alterado",
          "itemspedido_alterado", "notas_alterada", "notas_items_alterada", "notas_pgto_alterado", "ecf_rz_alterado",
          "ecf_rz_det_alterado", "ecf_alterado", "permite_cad_ref_repet", "alt_pr_cpr_calc_pr_vda",
          "travar_vdr_cliente", "usa_tabela_precos", "preco_av_auto", "compat_precos", "bloquearcontaautondiasatraso",
          "imp_caract_prod_dav", "inc_ipi_base_icms", "dest_imp_nf_vinc", "exibir_precos_ab", "exibir_precos_atacado",
          "perm_transf_estoq_setores", "tem_emissao_boleto", "tem_emissao_mdfe", "controla_lote", "gravar_xml_cfe",
          "imprimir_raz_scl_nos_relatorios", "imprimir_cnpj_nos_relatorios", "tem_cotacao_on_line",
          "converter_red_preco_desc_ped", "exigir_corretor_pedido", "exigir_vendedor_cx_stand_alone",
          "requer_autenticacao_boleto", "requer_autenticacao_geral", "permite_emissao_romaneio", "desconto_por_pecas",
          "pgto_comissao_liquidez", "imprimir_comprovante_entrega", "emitir_nfe_dev_venda_auto",
          "perm_adiant_rec_titulos", "usar_fatura_comissoes", "inf_end_entg_cupom", "tem_integracao_orvanti",
          "emi_cf_dir_se_todos_it_estf", "robo_emi_cf_cx_ativo", "emi_cf_auto_se_disp", "obrigar_mecanico_item_os",
          "dig_compl_zeros_cod_prod_cad", "inc_forn_auto_cotacao", "aprovar_solicit_compra_auto",
          "usa_servidor_fotos_compart", "enviar_solic_cmp_auto_cotacao", "perm_lan_nf_sem_ped_comp"}},
        {"S", {"comportamento_itens_ped"}},
        {"3", {"tipo_ordem_rom_sep", "tipo_frete_padrao", "dias_vencimento_dae_st"}},
        {"A", {"metodo_arred"}},
        {"1",
         {"cod_ident_servidor_fotos", "forma_damdfe", "layout_mdfe", "serie_mdfe", "versao_layout_mfe_cfe",
          "nfce_serie", "nfce_id_token", "inc_dv_prod"}},
        {"5405", {"cfop_venda_cons_st"}},
        {"Pr. Usuário 1", {"titulo_preco_prod_usuario_1"}},
        {"Pr. Usuário 2", {"titulo_preco_prod_usuario_2"}},
        {"http://nfceh.sefaz.ce.gov.br/pages/ShowNFCe.html", {"nfce_ws_cons_hom"}},
        {"0",
         {"modelo_pedido", "modelo_romaneio", "modelo_romaneio_separacao", "tipocriptografia_nfe",
          "modelo_ordem_servico", "modo_emissao_mdfe", "tipocriptografia_boleto", "tipocriptografia_geral",
          "modelo_pre_venda", "modelo_romaneio_separacao_os", "desc_max_recbto_titulos", "tabela_preco_cupom",
          "modelo_service_orcamento", "modelo_service_os", "tema_sistema", "modelo_orcamento_email",
          "modelo_service_orcamento_email", "modelo_pedido_email", "modelo_service_os_email", "modelo_pre_venda_email",
          "layout_etiqueta", "invent_base_calc_preco", "tipo_alerta_falta_estoque", "tipo_inc_forn_auto_cotacao",
          "modelo_carne", "modelo_tela_solicitacao_compra"}},
        {"2", {"ambiente_mdfe", "nfce_ambiente"}},
        {"5", {"layout_nfe", "prazo_validade_orc", "qtde_pecas_para_desconto", "dias_validade_cotacao"}},
        {"25", {"smtpserverport_boleto", "smtpserverport_geral"}},
        {"365", {"dias_toleran_preco_prod_desat"}},
        {"900", {"num_serie_conting_mdfe"}},
        {"-1", {"cb_interno_tam_cod", "cb_interno_ini_cod"}},
        {"MG", {"nfce_uf_sefaz"}},
        {nullptr,
         {"bx_conta_id", "setor_id_cd", "ult_atlz_estoq_id", "categoria_id_vendas", "nome_amigavel_email_nfe",
          "tabela_ibpt_id", "agente_cobranca_emissao_boleto", "frase_conting_mdfe", "dh_cont_mdfe",
          "codigo_ativacao_mfe", "cnpj_software_house", "assinatura_ac", "nfce_csc", "nfce_ws_cons_prod",
          "chave_acesso_validador", "cod_cta_ctb_estoq", "cond_gerais_ped_compra", "endereco_cotacao_web",
          "usuario_cotacao_web", "senha_cotacao_web", "fornecedor_padrao_dae_st", "nfce_ws_cons_qrcode_chave",
          "pasta_xml_ws_mdfe", "pasta_xml_ws_nfce", "contato_software_house", "email_software_house",
          "fone_software_house", "id_csrt_software_house", "hash_csrt_software_house", "mdfe_ws_cons_qrcode",
          "nome_amigavel_email_boleto", "email_boleto", "smtpserver_boleto", "senhaemail_boleto",
          "usuarioemail_boleto", "nome_amigavel_email_geral", "email_geral", "smtpserver_geral", "senhaemail_geral",
          "usuarioemail_geral", "tn_simples_emissao_cx", "dias_limite_venda_prod_desat", "id_categoria_comissoes",
          "tn_dev_venda", "cliente_id_trelvix", "end_point_orvanti", "api_key_orvanti", "servico_coringa",
          "produto_terceiros_coringa", "vendedor_online_id", "end_point_servidor_fotos", "user_name_servidor_fotos",
          "password_servidor_fotos"}},
    };
    const QStringList textosLongos = {"obs_default_nf_saida", "cobranca_1", "cobranca_2", "cobranca_3",
                                      "cobranca_4", "obsgarantia_os", "cond_pgto_default_orcamento",
                                      "obs_obrigatorias_nota"};
    QHash<QString, QString> esperado;  // column -> its target value as text
    for (const auto& r : redefinidas)
        for (const char* c : r.Colunas)
            esperado.insert(QLatin1String(c), r.Esperado ? QString::fromUtf8(r.Esperado) : QStringLiteral("<null>"));

    NaOrigem("insert into tabparam (acodempresa) values ('2')");
    PreencherTudo(QStringLiteral("tabparam"), QStringLiteral("acodempresa = '2'"), fora);
    NaOrigem("insert into ecf_rz (id) values (7)");
    NaOrigem("insert into ecf_rz (id, cont_reducao_z) values (8, 313)");
    PreencherTudo(QStringLiteral("ecf_rz"), QStringLiteral("id = 7"), {QStringLiteral("id")});
    // A reduction the target holds is overwritten whole, its digest too.
    NoDestino("insert into ecf_rz (id, md5, cont_ordem_op_ini, cont_ordem_op_fin) values (7, 'antigo', 1, 2)");
    Rodar("ImportarParametros");
    Rodar("ImportarECFRZ");

    const auto colunas = [this](const char* Tabela, const QStringList& Fora) {
        QStringList nomes;
        for (const fb::Row& r : DaOrigem(QStringLiteral("select trim(lower(rdb$field_name)) from rdb$relation_fields "
                                                        "where rdb$relation_name = '%1' order by rdb$field_position")
                                             .arg(QString::fromLatin1(Tabela).toUpper())))
            if (!Fora.contains(r[0].toString())) nomes << r[0].toString();
        return nomes;
    };
    const QStringList parametros = colunas("TABPARAM", fora);
    EXPECT_EQ(parametros.size() + 1, 337) << "the older settings row, its key aside";
    for (const QString& c : parametros) {
        const QString alvo = Linhas(Consultar(QStringLiteral("select %1 from tabparam where acodempresa = '2'").arg(c)));
        QString origem;
        if (esperado.contains(c))
            origem = esperado.value(c);
        else if (textosLongos.contains(c))
            origem = Linhas(DaOrigem(
                QStringLiteral("select trim(substring(%1 from 1 for 5000)) from tabparam where acodempresa = '2'").arg(c)));
        else
            origem = Linhas(DaOrigem(QStringLiteral("select %1 from tabparam where acodempresa = '2'").arg(c)));
        EXPECT_EQ(alvo, origem) << c.toStdString();
        if (!esperado.contains(c))
            EXPECT_NE(alvo, QStringLiteral("<null>")) << c.toStdString() << ": the older row held a value";
    }
    const QStringList reducao = colunas("ECF_RZ", {});
    EXPECT_EQ(reducao.size(), 29);
    for (const QString& c : reducao) {
        const QString consulta = QStringLiteral("select %1 from ecf_rz order by id").arg(c);
        const bool nula = c == QLatin1String("cont_ordem_op_ini") || c == QLatin1String("cont_ordem_op_fin");
        EXPECT_EQ(Linhas(Consultar(consulta)), nula ? QStringLiteral("<null>\n<null>") : Linhas(DaOrigem(consulta)))
            << c.toStdString();
    }

    // The report: every row read was written, as the tables hold them.
    ASSERT_EQ(FMigrador->Relatorio.size(), 2u);
    for (const TRelatorioTabela& r : FMigrador->Relatorio) {
        SCOPED_TRACE(r.Tabela.toStdString());
        const QString conta = QStringLiteral("select count(*) from %1").arg(r.Tabela);
        const int naOrigem = DaOrigem(conta).first()[0].toInt();
        EXPECT_EQ(r.Lidas, naOrigem);
        EXPECT_EQ(r.Gravadas, naOrigem);
        EXPECT_TRUE(r.Recusadas.isEmpty());
    }
    EXPECT_EQ(FMigrador->LinhasPerdidas(), 0);
    EXPECT_EQ(Texto("select count(*) from tabparam where acodempresa in ('1', '2')"), QStringLiteral("2"));
    EXPECT_EQ(Texto("select count(*) from ecf_rz"), QStringLiteral("2"));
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
