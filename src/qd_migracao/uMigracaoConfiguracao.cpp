// The system configuration; CFOP operations and note types; the fiscal
// printers' Z reductions.
#include "uDatabaseMigration.h"
#include "uMigracaoComum.h"

#include <DateUtils.h>
#include <IBSQL.h>
#include <SysUtils.h>
#include <System.h>
#include <dmConnection.h>
#include <dmEmpresas.h>
#include <uEmpresaAtual.h>

#include <QHash>
#include <QVariant>

#include <initializer_list>
#include <utility>
#include <vector>

using namespace Migracao;

namespace MigracaoConfiguracao_impl {

// Where a column of the settings row takes its value from.
enum class TFonte {
    Copiada,    // the older row's column of the same name
    ComPadrao,  // that column, or Valor where it is null
    Texto,      // a long text cut by the source query (column Memo): trimmed, null when blank
    Fixa,       // Valor, whatever the older row holds
    Nula,       // null, whatever the older row holds
    UFEmpresa,  // the state of the row's company (of the company in use when unknown)
};

struct TColuna {
    QString Nome;
    TFonte Fonte;
    QVariant Valor;
    QString Memo;
};

// The settings row as the copy writes it, every column of the older row:
// what the shop set is kept even where nothing here reads it yet (the
// company's identification as the row held it, the MDF-e, the
// fiscal-printer robot, ...).
const std::vector<TColuna>& ColunasParametros() {
    static const std::vector<TColuna> colunas = [] {
        std::vector<TColuna> c;
        const auto grupo = [&c](TFonte Fonte, const QVariant& Valor, std::initializer_list<const char*> Nomes) {
            for (const char* n : Nomes) c.push_back({QLatin1String(n), Fonte, Valor, {}});
        };
        const QString T = QStringLiteral("T"), F = QStringLiteral("F");
        // clang-format off
        grupo(TFonte::ComPadrao, QStringLiteral("1"), {"acodempresa"});
        // The NF-e mail account arrives as the older row stored it, its
        // password included: the settings keep and read it as typed.
        grupo(TFonte::Copiada, {},
              {"arazaosocial", "aendereco", "abairro", "acidade", "auf", "acep", "afone", "afax", "acgc", "acgf",
               "asite", "aemail", "acupomcomplem", "apgtocartao", "tipoproduto_outros", "cod_situacao_inicial",
               "alinhacom1", "alinhacom2", "alinhacom3", "alinhacom4", "alinhacom5", "alinhacom6", "alinhacom7",
               "alinhacom8", "alinhacomv1", "alinhacomv2", "alinhacomv3", "alinhacomv4", "alinhacomv5", "serie_selo",
               "asituacao1", "asituacao2", "asituacao3", "asituacao4", "asituacao5", "lbaixaauto", "atiposdoc",
               "tn_outras", "cod_cliente", "produto_coringa", "obs_default_duplicata", "obs_os_cliente",
               "pasta_schemas", "pasta_xml_ws", "email_nfe", "smtpserver_nfe", "senhaemail_nfe", "usuarioemail_nfe",
               "frase_conting", "dh_cont", "tp_nf_incluir_ipi_bicms"});

        grupo(TFonte::ComPadrao, T,
              {"ltab_enter", "controlar_credito", "reservar_pedido_no_salvar", "auditar_alt_precos_produto",
               "recalcdescaomudarformapgto_ped", "verificarpoliticadeprecos", "usarsenhaparavendedor",
               "recalcdescunitnodescsubtotal", "considerardesctotalnotaent", "gravar_xml_ws", "emite_nfe",
               "registrar_comissoes", "considerarfatorredfrete", "imprimir_email_nos_relatorios",
               "mostrarcolcodprodutoeminotas", "usarcstcadproduto", "requer_autenticacao_nfe", "ativar_ctrl_estq_prd"});
        grupo(TFonte::ComPadrao, F,
              {"lmudarprecounit", "lcalcautoprecos", "lreferenciaoucodigo", "lvendersemestoque",
               "limprimircomandaauto", "lusarcodbarras", "updated", "lgeracrped", "alt_prc_pmenos",
               "ldigito_verificador", "gerar_comiss_sob_classe_prod", "imprimirpedidocomsenha",
               "permite_cheques_zero", "classe_subclasse_auto", "lfazer_bck_aosair", "imprimevalecredito",
               "limprimeprecoetiqueta", "usarcontacredito", "controlarcreditoporfatura", "substituidotributario",
               "exporta_fortes", "ativar_licit", "gerar_cr_adm_cartao", "incluir_servicos_emi_nf",
               "imp_dados_cli_comanda", "tem_opcao_faturas_por_servicos", "con_recebimentos_convenio",
               "exigir_cpf_cnpj_no_cf", "exibir_bx_estoq_produto", "limprimircheque",
               "checa_conta_cliente_ped", "imp_comprov_movestoq", "integrasyspdv", "reservar_os_no_salvar"});
        grupo(TFonte::ComPadrao, QStringLiteral("P"), {"metodo_lei_transp"});
        grupo(TFonte::ComPadrao, QStringLiteral(""), {"aidf"});
        grupo(TFonte::ComPadrao, QStringLiteral("5102"), {"cfovenda_dentroestado"});
        grupo(TFonte::ComPadrao, QStringLiteral("6102"), {"cfovenda_foraestado"});
        grupo(TFonte::ComPadrao, QStringLiteral("CE"), {"uf"});
        grupo(TFonte::ComPadrao, QStringLiteral("900"), {"num_serie_conting"});
        grupo(TFonte::ComPadrao, 0,
              {"npercmulta", "njurosmora", "naliqiss", "npis", "ncofins", "nirpj", "ncontrsocial", "nperdas",
               "ncustofixo", "ndesconto", "ncomisspzo", "ncomissvst", "ncomissao_matriz", "seq_vale_credito", "serie_nfe", "forma_danfe",
               "modo_emissao_nfe", "aliq_cred_sn", "fat_12_meses", "lim_isencao_sn", "modelo_orcamento",
               "metodo_calc_vr_icms"});
        grupo(TFonte::ComPadrao, 1, {"ndiasbxauto"});
        grupo(TFonte::ComPadrao, 2, {"ambiente"});
        grupo(TFonte::ComPadrao, 7, {"slinhasavancar"});
        grupo(TFonte::ComPadrao, 10, {"nmaiordescunit", "nmaiordescglobal", "dias_atraso_contas"});
        grupo(TFonte::ComPadrao, 14, {"qtdedigcodproduto"});
        grupo(TFonte::ComPadrao, 20, {"nummaxtentativasws"});
        grupo(TFonte::ComPadrao, 25, {"smtpserverport_nfe"});
        grupo(TFonte::ComPadrao, 1000, {"intervaloentreconsultasws"});
        grupo(TFonte::ComPadrao, 200, {"limite_min_cpf_cnpj_no_cf"});

        for (const char* n : {"obs_default_nf_saida", "cobranca_1", "cobranca_2", "cobranca_3", "cobranca_4",
                              "obsgarantia_os", "obs_obrigatorias_nota"})
            c.push_back({QLatin1String(n), TFonte::Texto, {}, QLatin1String(n) + QStringLiteral("_memo")});
        c.push_back({QStringLiteral("cond_pgto_default_orcamento"), TFonte::Texto, {},
                     QStringLiteral("cond_pgto_default_memo")});

        grupo(TFonte::Fixa, T,
              {"permite_fz_pre_vendas", "permite_fz_dav", "dav_por_inf", "recompor_gt", "pode_cad_prod_sem_ncm",
               "mostrar_obs_cliente_pedido", "colocar_refer_inf_ad_prod", "exigir_fci", "bloq_estoq_marc_prc",
               "agrupar_itens_rom_sep", "permite_excluir_item_ped", "perm_manut_estoq", "enviar_xml_nfe_por_email",
               "usar_fp_cliente", "tem_faturamento_no_quindora", "proibir_venda_prod_desat",
               "imp_saldo_credito_comp_credito", "mascarar_cpf_cnpj_comp_credito", "usar_mva_uf",
               "validar_vr_nfe_igual_ped", "perm_fechar_cx_com_cfe_pend"});
        grupo(TFonte::Fixa, F,
              {"tef_habilitado", "dav_por_ecf", "permite_cad_ref_repet", "alt_pr_cpr_calc_pr_vda",
               "travar_vdr_cliente", "usa_tabela_precos", "preco_av_auto", "compat_precos",
               "bloquearcontaautondiasatraso", "imp_caract_prod_dav", "inc_ipi_base_icms", "dest_imp_nf_vinc",
               "exibir_precos_ab", "exibir_precos_atacado", "perm_transf_estoq_setores", "tem_emissao_boleto",
               "controla_lote", "gravar_xml_cfe", "imprimir_raz_scl_nos_relatorios", "imprimir_cnpj_nos_relatorios",
               "tem_cotacao_on_line", "converter_red_preco_desc_ped", "exigir_corretor_pedido",
               "exigir_vendedor_cx_stand_alone", "requer_autenticacao_boleto", "requer_autenticacao_geral",
               "permite_emissao_romaneio", "desconto_por_pecas", "imprimir_comprovante_entrega",
               "emitir_nfe_dev_venda_auto", "perm_adiant_rec_titulos", "usar_fatura_comissoes", "inf_end_entg_cupom",
               "tem_integracao_orvanti", "obrigar_mecanico_item_os", "dig_compl_zeros_cod_prod_cad",
               "aprovar_solicit_compra_auto", "usa_servidor_fotos_compart", "enviar_solic_cmp_auto_cotacao",
               "perm_lan_nf_sem_ped_comp", "produtos_alterado", "estoque_alterado", "pedidos_alterado",
               "itemspedido_alterado", "notas_alterada", "notas_items_alterada", "notas_pgto_alterado",
               "ecf_rz_alterado", "ecf_rz_det_alterado", "ecf_alterado", "tem_emissao_mdfe", "pgto_comissao_liquidez",
               "emi_cf_dir_se_todos_it_estf", "robo_emi_cf_cx_ativo", "emi_cf_auto_se_disp",
               "inc_forn_auto_cotacao"});
        grupo(TFonte::Fixa, QStringLiteral("S"), {"comportamento_itens_ped"});
        grupo(TFonte::Fixa, QStringLiteral("3"), {"tipo_ordem_rom_sep"});
        grupo(TFonte::Fixa, QStringLiteral("A"), {"metodo_arred"});
        grupo(TFonte::Fixa, QStringLiteral("1"), {"cod_ident_servidor_fotos"});
        grupo(TFonte::Fixa, QStringLiteral("5405"), {"cfop_venda_cons_st"});
        grupo(TFonte::Fixa, QString::fromUtf8("Pr. Usuário 1"), {"titulo_preco_prod_usuario_1"});
        grupo(TFonte::Fixa, QString::fromUtf8("Pr. Usuário 2"), {"titulo_preco_prod_usuario_2"});
        // The homologation page of the default state (CE), the address the
        // settings screen offers for that state.
        grupo(TFonte::Fixa, QStringLiteral("http://nfceh.sefaz.ce.gov.br/pages/ShowNFCe.html"), {"nfce_ws_cons_hom"});
        grupo(TFonte::Fixa, 0,
              {"modelo_pedido", "modelo_romaneio", "modelo_romaneio_separacao", "tipocriptografia_nfe",
               "modelo_ordem_servico", "tipocriptografia_boleto", "tipocriptografia_geral", "modelo_pre_venda",
               "tabela_preco_cupom", "modelo_service_orcamento", "modelo_service_os", "tema_sistema",
               "modelo_orcamento_email", "modelo_service_orcamento_email", "modelo_pedido_email",
               "modelo_service_os_email", "modelo_pre_venda_email", "layout_etiqueta", "invent_base_calc_preco",
               "tipo_alerta_falta_estoque", "tipo_inc_forn_auto_cotacao", "modelo_carne", "modo_emissao_mdfe",
               "modelo_romaneio_separacao_os", "desc_max_recbto_titulos", "modelo_tela_solicitacao_compra"});
        grupo(TFonte::Fixa, 1,
              {"versao_layout_mfe_cfe", "nfce_serie", "nfce_id_token", "inc_dv_prod", "forma_damdfe", "layout_mdfe",
               "serie_mdfe"});
        grupo(TFonte::Fixa, 2, {"nfce_ambiente", "ambiente_mdfe"});
        grupo(TFonte::Fixa, 3, {"tipo_frete_padrao", "dias_vencimento_dae_st"});
        grupo(TFonte::Fixa, 5, {"layout_nfe", "prazo_validade_orc", "qtde_pecas_para_desconto", "dias_validade_cotacao"});
        grupo(TFonte::Fixa, 25, {"smtpserverport_boleto", "smtpserverport_geral"});
        grupo(TFonte::Fixa, 365, {"dias_toleran_preco_prod_desat"});
        grupo(TFonte::Fixa, 900, {"num_serie_conting_mdfe"});
        grupo(TFonte::Fixa, -1, {"cb_interno_tam_cod", "cb_interno_ini_cod"});

        // Links to rows the target numbers its own way, and accounts and keys
        // the shop must enter again: the boleto and general mail accounts,
        // the NFC-e token, the quotation site's and order service's logins.
        grupo(TFonte::Nula, {},
              {"bx_conta_id", "ult_atlz_estoq_id", "categoria_id_vendas", "nome_amigavel_email_nfe", "tabela_ibpt_id",
               "agente_cobranca_emissao_boleto", "codigo_ativacao_mfe", "cnpj_software_house", "assinatura_ac",
               "nfce_csc", "nfce_ws_cons_prod", "chave_acesso_validador", "cond_gerais_ped_compra",
               "endereco_cotacao_web", "usuario_cotacao_web", "senha_cotacao_web", "fornecedor_padrao_dae_st",
               "nfce_ws_cons_qrcode_chave", "pasta_xml_ws_nfce", "contato_software_house", "email_software_house",
               "fone_software_house", "id_csrt_software_house", "hash_csrt_software_house",
               "nome_amigavel_email_boleto", "email_boleto", "smtpserver_boleto", "senhaemail_boleto",
               "usuarioemail_boleto", "nome_amigavel_email_geral", "email_geral", "smtpserver_geral",
               "senhaemail_geral", "usuarioemail_geral", "dias_limite_venda_prod_desat", "id_categoria_comissoes",
               "tn_dev_venda", "end_point_orvanti", "api_key_orvanti", "vendedor_online_id", "setor_id_cd",
               "frase_conting_mdfe", "dh_cont_mdfe", "cod_cta_ctb_estoq", "pasta_xml_ws_mdfe", "mdfe_ws_cons_qrcode",
               "tn_simples_emissao_cx", "cliente_id_trelvix", "servico_coringa", "produto_terceiros_coringa",
               "end_point_servidor_fotos", "user_name_servidor_fotos", "password_servidor_fotos"});
        // clang-format on

        c.push_back({QStringLiteral("nfce_uf_sefaz"), TFonte::UFEmpresa, {}, {}});
        return c;
    }();
    return colunas;
}

QStringList InstrucaoParametros() {
    QStringList nomes, parametros;
    for (const TColuna& c : ColunasParametros()) {
        nomes << c.Nome;
        parametros << u':' + c.Nome;
    }
    return {QStringLiteral("update or insert into tabparam"), u'(' + nomes.join(QStringLiteral(", ")) + u')',
            QStringLiteral("values"), u'(' + parametros.join(QStringLiteral(", ")) + u')',
            QStringLiteral("matching (acodempresa)")};
}

QVariant Valor(const TColuna& C, const TIBSQL& Linha, const QString& UF) {
    switch (C.Fonte) {
        case TFonte::Copiada:
            return Linha.FieldByName(C.Nome).Value();
        case TFonte::ComPadrao:
            return ValorOuPadrao(Linha.FieldByName(C.Nome), C.Valor);
        case TFonte::Texto: {
            const QString texto = Linha.FieldByName(C.Memo).AsString();
            return texto.trimmed().isEmpty() ? QVariant() : QVariant(texto);
        }
        case TFonte::Fixa:
            return C.Valor;
        case TFonte::Nula:
            return {};
        case TFonte::UFEmpresa:
            return UF;
    }
    return {};
}

// A one-table step whose listed target parameters take a value of their
// own, whatever the source row holds.
TPassoTabela Passo(const char* Controle, const QString& Texto, const QString& Progresso, const QString& Origem,
                   const QStringList& Destino, std::vector<std::pair<QString, QVariant>> Fixos) {
    TPassoTabela p;
    p.Controle = QLatin1String(Controle);
    p.Texto = Texto;
    p.Progresso = Progresso;
    p.Origem = {Origem};
    p.Destino = Destino;
    if (!Fixos.empty())
        p.Mapear = [Fixos = std::move(Fixos)](const TIBSQL&, TParams& D) {
            for (const auto& [nome, valor] : Fixos) D.ParamByName(nome).SetValue(valor);
        };
    return p;
}

}  // namespace MigracaoConfiguracao_impl

void TDatabaseMigrator::RegistrarPassosConfiguracao() {
    Ligar("ImportarParametros", [this] { ImportarParametros(); });
    Ligar("ImportarECFRZ", [this] { ImportarECFRZ(); });
    Ligar("ImportarOperacoes", [this] { ImportarOperacoes(); });
    Ligar("ImportarTiposNota", [this] { ImportarTiposNota(); });
    Ligar("ImportarTiposNotaCFOPs", [this] { ImportarTiposNotaCFOPs(); });
}

void TDatabaseMigrator::ImportarParametros() {
    using namespace MigracaoConfiguracao_impl;
    const QString texto = QString::fromUtf8("Importando as configurações do sistema...");
    // Its progress text carries no row numbers, and each row is written
    // through the rules of ColunasParametros: the rows are walked here.
    ExecutarPasso(QStringLiteral("TABPARAM"), [&](IConnectionSession& Origem, IConnectionSession& Destino) {
        Mensagem(texto);
        // The NFC-e of a company goes to the tax authority of its own state:
        // each row takes the state the companies step copied for its company;
        // the company in use, and one the target keeps no state for, the
        // state of the company in use.
        const QString uf = UFEmpresaAtual();
        const QString atual = CodigoEmpresaAtual().trimmed();
        QHash<QString, QString> ufs;
        {
            auto q = Comando(Destino, {QStringLiteral("select acodemp, auf from cademp")});
            for (q->ExecQuery(); !q->Eof(); q->Next()) {
                const QString estado = q->Fields()[1].AsString().trimmed();
                if (!estado.isEmpty()) ufs.insert(q->Fields()[0].AsString().trimmed(), estado);
            }
        }
        // The program checks its version against the settings row of the
        // company in use: a company the source brings in gets the stamp the
        // target's rows carry, or the program would refuse to open with it.
        auto versao = Comando(Destino, {QStringLiteral("select first 1 ver_major, ver_minor, ver_build, ver_esquema "
                                                       "from tabparam where ver_major is not null"),
                                        QStringLiteral("order by case when acodempresa = :acodempresa then 0 else 1 "
                                                       "end, acodempresa")});
        versao->ParamByName(QStringLiteral("acodempresa")).SetValue(CodigoEmpresaAtual());
        versao->ExecQuery();
        std::unique_ptr<TIBSQL> carimbo;
        if (!versao->Eof()) {
            carimbo = Comando(Destino, {QStringLiteral("update tabparam set ver_major = :ver_major, "
                                                       "ver_minor = :ver_minor, ver_build = :ver_build, "
                                                       "ver_esquema = :ver_esquema"),
                                        QStringLiteral("where acodempresa = :acodempresa and ver_major is null")});
            for (int i = 0; i < versao->FieldCount(); ++i)
                carimbo->ParamByName(versao->Fields()[i].Name()).SetValue(versao->Fields()[i].Value());
        }
        versao->Close();

        auto alvo = Comando(Destino, InstrucaoParametros());
        alvo->Prepare();
        auto fonte = Comando(
            Origem,
            {QStringLiteral(
                "select t.*,  trim(substring(t.obs_default_nf_saida from 1 for 5000)) obs_default_nf_saida_memo,  "
                "trim(substring(t.cobranca_1 from 1 for 5000)) cobranca_1_memo,  trim(substring(t.cobranca_2 from 1 "
                "for 5000)) cobranca_2_memo,  trim(substring(t.cobranca_3 from 1 for 5000)) cobranca_3_memo,  "
                "trim(substring(t.cobranca_4 from 1 for 5000)) cobranca_4_memo,  trim(substring(t.obsgarantia_os "
                "from 1 for 5000)) obsgarantia_os_memo,  trim(substring(t.cond_pgto_default_orcamento from 1 for "
                "5000)) cond_pgto_default_memo,  trim(substring(t.obs_obrigatorias_nota from 1 for 5000)) "
                "obs_obrigatorias_nota_memo  from tabparam t")});
        fonte->ExecQuery();
        InicioPasso = ToQDateTime(Now());
        const size_t relatorio = size_t(&RelatorioDe(QStringLiteral("TABPARAM")) - Relatorio.data());
        int linha = 0;
        for (; !fonte->Eof(); fonte->Next()) {
            ++linha;
            ++Relatorio[relatorio].Lidas;
            const QString codigo =
                ValorOuPadrao(fonte->FieldByName(QStringLiteral("acodempresa")), QStringLiteral("1")).toString().trimmed();
            const QString ufLinha = codigo == atual ? uf : ufs.value(codigo, uf);
            for (const TColuna& c : ColunasParametros())
                alvo->ParamByName(c.Nome).SetValue(Valor(c, *fonte, ufLinha));
            const QVariant empresa = alvo->ParamByName(QStringLiteral("acodempresa")).Value();
            FLinhaRecusada =
                QStringLiteral("registro %1 (acodempresa=%2)").arg(linha).arg(empresa.toString().trimmed());
            try {
                alvo->ExecQuery();
                if (carimbo) {
                    carimbo->ParamByName(QStringLiteral("acodempresa")).SetValue(empresa);
                    carimbo->ExecQuery();
                }
            } catch (const Exception& e) {
                Relatorio[relatorio].Recusadas << FLinhaRecusada + QStringLiteral(": ") + e.Message();
                throw;
            }
            ++Relatorio[relatorio].Gravadas;
            FLinhaRecusada.clear();
            TempoPasso = InicioPasso.msecsTo(ToQDateTime(Now()));
            Mensagem(texto);
            if (CancelamentoSolicitado) Abort();
        }
        Contagens[ctParametros] = linha;
    });
}

void TDatabaseMigrator::ImportarECFRZ() {
    using namespace MigracaoConfiguracao_impl;
    // A fiscal record the shop must keep: every column, its digest
    // unchanged; the first and last COO of the day are left to be read again.
    TPassoTabela p = Passo(
        "ECF_RZ", QStringLiteral("Importando ECF RZ's..."), {}, QStringLiteral("select * from ecf_rz order by id"),
        Upsert(QStringLiteral("update or insert into ecf_rz"),
               {QStringLiteral("(id, ecf_id, num_usuario, cont_reducao_z, cont_reinicio_op, cont_ordem_op, dt_mov,"),
                QStringLiteral(" dt_rz, incide_issqn, vr_venda_bruta_dia, vr_gt, vr_sangrias, vr_suprimentos,"),
                QStringLiteral(" vr_cancelamentos_icms, vr_descontos_icms, vr_acrescimos_icms, vr_isentas_icms,"),
                QStringLiteral(" vr_nao_incidencia_icms, vr_subst_trib_icms, cont_cupons_fiscais,"),
                QStringLiteral(" cont_geral_relat_ger, cont_fita_det, cont_espec_rel_ger, cont_comp_deb_cred,"),
                QStringLiteral(" cont_comp_deb_cred_canc, cont_comp_deb_cred_nao_emit, md5, cont_ordem_op_ini,"),
                QStringLiteral(" cont_ordem_op_fin)")},
               QStringLiteral("matching (id)")),
        {{QStringLiteral("cont_ordem_op_ini"), QVariant()}, {QStringLiteral("cont_ordem_op_fin"), QVariant()}});
    // The whole table copies once started: a cancel is seen by the next step.
    p.TestaCancelamento = false;
    CopiarTabela(p);
}

void TDatabaseMigrator::ImportarOperacoes() {
    using namespace MigracaoConfiguracao_impl;
    CopiarTabela(
        Passo("OPERACOES", QStringLiteral("Importando os CFOPS..."), QStringLiteral("Importando os CFOPs..."),
              QStringLiteral("select * from operacoes order by acodnatope"),
              {QStringLiteral("update or insert into operacoes (acodnatope, adescnatope, nicmsvenda, "
                              "aplicacao, calc_icms_inter)  values (:acodnatope, :adescnatope, :nicmsvenda, "
                              ":aplicacao, :calc_icms_inter) matching (acodnatope)")},
              {{QStringLiteral("aplicacao"), QVariant()}, {QStringLiteral("calc_icms_inter"), QStringLiteral("F")}}));
}

void TDatabaseMigrator::ImportarTiposNota() {
    using namespace MigracaoConfiguracao_impl;
    // A note type is known by its kind and description: one the target has
    // already takes the older number instead of gaining a twin.
    CopiarTabela(Passo(
        "TIPOS_NOTA", QStringLiteral("Importando os Tipos de Notas..."), {},
        QStringLiteral("select * from tipos_nota order by id"),
        {QStringLiteral("update or insert into tipos_nota  (id, atipo, adescricao, lbaixa_estoque, latlz_precocompra, "
                        "limprime_nobs, latlz_frete, latlz_icms, latlz_ipi,   serie_default_nfe, cst_pis, cst_cofins, "
                        "cst_ipi, emitir_dev_proprio_nome) values  (:id, :atipo, :adescricao, :lbaixa_estoque, "
                        ":latlz_precocompra, :limprime_nobs, :latlz_frete, :latlz_icms, :latlz_ipi,   "
                        ":serie_default_nfe, :cst_pis, :cst_cofins, :cst_ipi, :emitir_dev_proprio_nome) "
                        "matching (atipo, adescricao)")},
        {{QStringLiteral("serie_default_nfe"), QVariant()},
         {QStringLiteral("cst_pis"), QVariant()},
         {QStringLiteral("cst_cofins"), QVariant()},
         {QStringLiteral("cst_ipi"), QVariant()},
         {QStringLiteral("emitir_dev_proprio_nome"), QStringLiteral("F")}}));
}

void TDatabaseMigrator::ImportarTiposNotaCFOPs() {
    using namespace MigracaoConfiguracao_impl;
    CopiarTabela(Passo("TIPOS_NOTA_CFOPS", QStringLiteral("Importando os Tipos de Notas..."),
                       QStringLiteral("Importando os Tipos de Notas/CFOPs..."),
                       QStringLiteral("select * from tipos_nota_cfops"),
                       {QStringLiteral("update or insert into tipos_nota_cfops  (tipo_id, cfop) values  (:tipo_id, "
                                       ":cfop) matching (tipo_id, cfop)")},
                       {}));
}
