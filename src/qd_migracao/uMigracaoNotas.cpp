// Fiscal notes with their lines, payments, cheques and authorised XML, and
// their links to orders and receipts.
//
// Keys are carried as the source has them, so every reference between the
// copied tables holds. Each step commits once: a failure leaves nothing of
// it, and the next run copies the whole window again over the same keys.
#include "uDatabaseMigration.h"
#include "uMigracaoComum.h"

#include <DateUtils.h>
#include <IBSQL.h>
#include <SysUtils.h>
#include <System.h>
#include <fbapi.h>

#include <QSet>

using namespace Migracao;

namespace Migracao_notas_impl {

// The notes window: notes of 2000 onwards, with their lines, payments and
// cheques. A fixed date, so it stands in the statements themselves.
const char* const Janela = "date '2000-01-01'";

// Triggers of notas the copies must not fire (numbering checks, sales
// charts). Only those the target has are switched.
const QStringList TriggersNotas{QStringLiteral("notas_chk_num_repetido_ins"), QStringLiteral("atlz_graf_ins"),
                                QStringLiteral("notas_chk_num_repetido_upd"), QStringLiteral("atlz_graf_upd"),
                                QStringLiteral("notas_aid0")};
// The links leave notas_aid0 alone.
const QStringList TriggersLigacoes = TriggersNotas.mid(0, 4);

// Switches the triggers of Nomes that the target has, in a session of their
// own committed at once (a trigger's state holds for later statements).
void AlternarTriggers(TDatabaseMigrator& M, bool Ativas, const QStringList& Nomes, const QString& Texto) {
    if (!Texto.isEmpty()) M.Mensagem(Texto);
    IConnectionSessionPtr s = M.ConexaoDestino.NovaSessao();
    s->StartTransactionComParametros(ParametrosTransacao);
    NaSessao(*s, [&] {
        auto q = Comando(*s, {QStringLiteral("select trim(rdb$trigger_name) from rdb$triggers "
                                             "where rdb$relation_name = 'NOTAS'")});
        QSet<QString> existentes;
        for (q->ExecQuery(); !q->Eof(); q->Next()) existentes << q->Fields()[0].Value().toString().toUpper();
        for (const QString& t : Nomes)
            if (existentes.contains(t.toUpper()))
                Rodar(*s, {QStringLiteral("alter trigger ") + t +
                           (Ativas ? QStringLiteral(" active") : QStringLiteral(" inactive"))});
    });
}

// One column of a copy record: written from the source parameter of its name
// (Valor null) or as the SQL literal Valor.
struct TColuna {
    const char* Nome;
    const char* Valor;
};

// "update or insert into T (...) values (...) matching (Chave)".
QStringList Upsert(const char* Tabela, std::initializer_list<TColuna> Colunas, const char* Chave) {
    QStringList nomes, valores;
    for (const TColuna& c : Colunas) {
        nomes << QLatin1String(c.Nome);
        valores << (c.Valor ? QLatin1String(c.Valor) : QLatin1Char(':') + QLatin1String(c.Nome));
    }
    return {QStringLiteral("update or insert into ") + QLatin1String(Tabela),
            u'(' + nomes.join(QStringLiteral(", ")) + u')', QStringLiteral("values"),
            u'(' + valores.join(QStringLiteral(", ")) + u')',
            QStringLiteral("matching (") + QLatin1String(Chave) + u')'};
}

// The note header. The electronic document travels whole (signed XML,
// authorisation, protocol, batch, receipt, cancellation request and answer):
// the issuer must keep it for the legal period and the older database may be
// the only copy. Columns our notas lacks (cf_totalizado, vr_icms_uf_orig,
// perc_icms_orig, perc_icms_dest, perc_fcp, perc_fcp_uf_dest) are left out.
QStringList DestinoNotas() {
    return Upsert(
        "notas",
        {{"id", nullptr},
         {"sestacao", nullptr},
         {"tipo", nullptr},
         {"especie", nullptr},
         {"documento", nullptr},
         {"dvenda", nullptr},
         {"ntotal", nullptr},
         {"nvalordesc", nullptr},
         {"ntotdescit", nullptr},
         {"aobservacao", nullptr},
         {"acodcliente", nullptr},
         {"acodfornecedor", nullptr},
         {"anomecliente", nullptr},
         {"acodvendedor", nullptr},
         {"acodusuario", nullptr},
         {"astatus", nullptr},
         {"nvalorcomissao", nullptr},
         {"can_cancel", nullptr},
         {"cfop", nullptr},
         {"dentsaid", nullptr},
         {"frete", nullptr},
         {"tipofatura", nullptr},
         {"aidf", nullptr},
         {"modelo", nullptr},
         {"serie", nullptr},
         {"sub_serie", nullptr},
         {"valor_frete", nullptr},
         {"outras_despesas", nullptr},
         {"valor_contabil", nullptr},
         {"icms_retido", nullptr},
         {"base_icms_normal", nullptr},
         {"vr_icms_normal", nullptr},
         {"base_isentas", nullptr},
         {"base_outras", nullptr},
         {"base_antecipado", nullptr},
         {"icms_antecipado", nullptr},
         {"base_calc_2", nullptr},
         {"base_calc_3", nullptr},
         {"vr_icms_2", nullptr},
         {"vr_icms_3", nullptr},
         {"vr_icms_subst", nullptr},
         {"base_icms_subst", nullptr},
         {"base_ipi", nullptr},
         {"valor_ipi", nullptr},
         {"vr_isentas_ipi", nullptr},
         {"vr_outras_ipi", nullptr},
         {"valor_seguro", nullptr},
         {"acodempresa", nullptr},
         {"is_venda", nullptr},
         {"transportador_id", nullptr},
         {"selo", "null"},
         {"base_reducao", nullptr},
         {"base_iss", nullptr},
         {"vr_iss", nullptr},
         {"volumes", nullptr},
         {"volumes_esp", nullptr},
         {"npeso_bruto", nullptr},
         {"npeso_liq", nullptr},
         {"pedido_id", "null"},
         {"tipo_nota_id", nullptr},
         {"setor_id", nullptr},
         {"limpresso", nullptr},
         {"acodcorretor", nullptr},
         {"nvrdescsuframa", nullptr},
         {"aendereco", nullptr},
         {"abairro", nullptr},
         {"acidade", nullptr},
         {"auf", nullptr},
         {"acep", nullptr},
         {"afone", nullptr},
         {"acgc", nullptr},
         {"acgf", nullptr},
         {"data_atual", nullptr},
         {"valor_agregado", nullptr},
         {"cfop_adicional", nullptr},
         {"form_ini", "null"},
         {"form_fin", "null"},
         {"aobs_adicional", nullptr},
         {"numero_serie_ecf", "null"},
         {"is_nf_servico", "'F'"},
         {"nnumero", "0"},
         {"chave_acesso", nullptr},
         {"nfe_xml", nullptr},
         {"datahora_canc", nullptr},
         {"num_protocolo_canc", nullptr},
         {"justificativa_canc", nullptr},
         {"num_recibo", nullptr},
         {"num_lote", nullptr},
         {"num_ecf", "null"},
         {"cupom_id", "null"},
         {"num_protocolo", nullptr},
         {"canc_xml", nullptr},
         {"aut_xml", nullptr},
         {"xml_aux", nullptr},
         {"ped_canc_xml", nullptr},
         {"chave_acesso_nferef", "null"},
         {"guid", nullptr},
         {"npercicmsfrete", nullptr},
         {"cod_municipio", nullptr},
         {"selo_fin", "0"},
         {"tipopreconfentrada", nullptr},
         {"fin_nfe", nullptr},
         {"emitida", nullptr},
         {"ambiente", nullptr},
         {"nvalorcomissao_corretor", nullptr},
         {"vr_servicos", nullptr},
         {"md5", "null"},
         {"rz_id", "null"},
         {"obs_fisco", "null"},
         {"ccf", "null"},
         {"gnf", "null"},
         {"grg", "null"},
         {"cdc", "null"},
         {"base_nao_trib_icms", nullptr},
         {"lromaneio_impresso", nullptr},
         {"vr_base_pis", "0"},
         {"vr_base_cofins", "0"},
         {"vr_pis", "0"},
         {"vr_cofins", "0"},
         {"totalizado", "'T'"},
         {"vr_tot_imp", "0"},
         {"uf_embarque", "null"},
         {"local_embarque", "null"},
         {"ind_pres", nullptr},
         {"end_entrega_id", "null"},
         {"vr_custo_adic", "0"},
         {"vr_custo_adic_frete", "0"},
         {"vr_ii", "0"},
         {"vr_tot_imp_fed", "0"},
         {"vr_tot_imp_est", "0"},
         {"vr_tot_imp_mun", "0"},
         {"destacar_trib_ibpt", "'T'"},
         {"local_despacho", "null"},
         {"ag_marc_preco", "'F'"},
         {"vr_icms_uf_dest", "0"},
         {"vr_fcp", "0"},
         {"num_nf_manual", "null"},
         {"chave_acesso_canc", nullptr},
         {"numero_sessao", "null"},
         {"placa", "null"},
         {"uf_placa", "null"},
         {"estagio_operacao_vda_cx", "9"},
         {"vr_base_fcp", "0"},
         {"vr_base_fcp_st", "0"},
         {"vr_base_fcp_st_ret", "0"},
         {"vr_fcp_st", "0"},
         {"vr_fcp_st_ret", "0"},
         {"vr_ipi_devolucao", "0"},
         {"calcula_difal_retorno", "'F'"},
         {"ind_final", "'F'"},
         {"crt", "null"},
         {"vr_base_fcp_uf_dest", "0"},
         {"vr_fcp_uf_dest", "0"},
         {"vr_base_icms_uf_dest", "0"},
         {"acodentregador", "null"},
         {"ind_intermed", "null"},
         {"acodintermed", "null"},
         {"fin_cupom", "1"},
         {"vr_ret_pis", "0"},
         {"vr_ret_cofins", "0"},
         {"vr_ret_csll", "0"},
         {"vr_bc_irrf", "0"},
         {"vr_irrf", "0"}},
        "id");
}

// The note line. Our notas_items lacks nat_receita_pis, nat_receita_cofins
// and vr_icms_st_comp; its own id comes from its generator. The line's net
// value goes too: the entries' views and reports and the returns read it.
QStringList DestinoItens() {
    return Upsert("notas_items",
                  {{"nota_id", nullptr},
                   {"item_id", nullptr},
                   {"acodproduto", nullptr},
                   {"nqtde", nullptr},
                   {"npreco", nullptr},
                   {"npercdesc", nullptr},
                   {"nvalordesc", nullptr},
                   {"nsubtotal", nullptr},
                   {"astatus", nullptr},
                   {"npercicms", nullptr},
                   {"npercipi", nullptr},
                   {"nfator_red", nullptr},
                   {"tributacao", nullptr},
                   {"acodempresa", nullptr},
                   {"descr_servico", nullptr},
                   {"nvr_comissao_vend", nullptr},
                   {"nprecocompra", nullptr},
                   {"nprecocusto", nullptr},
                   {"qtde_dev", nullptr},
                   {"nvaloripi", nullptr},
                   {"cfop", nullptr},
                   {"cst", nullptr},
                   {"vr_base_icms", nullptr},
                   {"vr_icms", nullptr},
                   {"nperciss", nullptr},
                   {"vr_frete", nullptr},
                   {"npercfrete", nullptr},
                   {"vr_seguro", nullptr},
                   {"npercseguro", nullptr},
                   {"vr_despesas", nullptr},
                   {"npercdespesas", nullptr},
                   {"vr_base_icms_st", nullptr},
                   {"vr_icms_st", nullptr},
                   {"mva", nullptr},
                   {"cst_ipi", nullptr},
                   {"vr_base_ipi", nullptr},
                   {"vr_ipi", nullptr},
                   {"md5", "NULL"},
                   {"aunidade", nullptr},
                   {"cst_pis", nullptr},
                   {"cst_cofins", nullptr},
                   {"vr_base_outras_icms", nullptr},
                   {"vr_base_isentas_icms", nullptr},
                   {"vr_base_nao_trib_icms", nullptr},
                   {"vr_base_pis", nullptr},
                   {"vr_base_cofins", nullptr},
                   {"vr_base_iss", nullptr},
                   {"perc_pis", nullptr},
                   {"perc_cofins", nullptr},
                   {"vr_pis", nullptr},
                   {"vr_cofins", nullptr},
                   {"vr_liq", nullptr},
                   {"nvalorliquido", nullptr},
                   {"acodproduto_anterior", "NULL"},
                   {"vr_frete_ct", "0"},
                   {"vr_tot_imp", "0"},
                   {"cod_ncm", nullptr},
                   {"nunid_trans", nullptr},
                   {"num_fci", "0"},
                   {"nvr_comissao_corr", "0"},
                   {"vr_iss", "0"},
                   {"cst_a_nf", nullptr},
                   {"cst_b_nf", nullptr},
                   {"nprecocontabil", "0"},
                   {"vr_custo_adic", "0"},
                   {"nperccustoadic", "0"},
                   {"vr_custo_adic_frete", "0"},
                   {"nperccustoadicfrete", "0"},
                   {"vr_base_ii", "0"},
                   {"vr_desp_adu", "0"},
                   {"vr_ii", "0"},
                   {"vr_iof", "0"},
                   {"vr_imp_fed", "0"},
                   {"vr_imp_est", "0"},
                   {"vr_imp_mun", "0"},
                   {"cod_anp", "0"},
                   {"uf_consumo", "NULL"},
                   {"lote", "NULL"},
                   {"data_fabricacao", "NULL"},
                   {"data_vencimento", "NULL"},
                   {"vr_rateio_desc", "0"},
                   {"num_ped_cpr", "NULL"},
                   {"num_it_ped_cpr", "NULL"},
                   {"vr_base_fcp", "0"},
                   {"vr_fcp", "0"},
                   {"perc_fcp", "0"},
                   {"vr_base_fcp_st", "0"},
                   {"vr_fcp_st", "0"},
                   {"perc_st", "0"},
                   {"perc_fcp_st_ret", "0"},
                   {"vr_base_fcp_st_ret", "0"},
                   {"vr_fcp_st_ret", "0"},
                   {"perc_fcp_st", "0"},
                   {"perc_icms_st", "0"},
                   {"desc_anp", "null"},
                   {"perc_base_red_efet", "0"},
                   {"vr_base_efet", "0"},
                   {"perc_icms_efet", "0"},
                   {"vr_icms_efet", "0"},
                   {"mecanico_id", "null"},
                   {"vr_ipi_devolucao", "0"},
                   {"perc_ipi_devolucao", "0"},
                   {"vr_icms_substituto", "0"},
                   {"vr_base_icms_st_ret", "0"},
                   {"vr_icms_st_ret", "0"},
                   {"vr_base_icms_uf_dest", "0"},
                   {"perc_icms_uf_dest", "0"},
                   {"perc_icms_inter", "0"},
                   {"vr_icms_uf_dest", "0"},
                   {"vr_base_fcp_uf_dest", "0"},
                   {"perc_fcp_uf_dest", "0"},
                   {"vr_fcp_uf_dest", "0"},
                   {"item_ref_id", "null"}},
                  "nota_id, item_id");
}

// The lines as the source gives them: taken as they are, tax codes with an
// empty code as null, every other amount or rate with null as 0; the product's
// description of the line's company beside them.
QStringList OrigemItens() {
    const char* const comoEstao[] = {"nota_id", "item_id",  "acodproduto", "nqtde",   "nsubtotal",
                                     "astatus", "nfator_red", "tributacao", "acodempresa", "descr_servico",
                                     "cfop",    "aunidade", "cod_ncm",     "nunid_trans"};
    const char* const codigos[] = {"cst", "cst_ipi", "cst_pis", "cst_cofins", "cst_a_nf", "cst_b_nf"};
    const char* const colunas[] = {
        "nota_id",          "item_id",         "acodproduto",         "nqtde",          "npreco",
        "npercdesc",        "nvalordesc",      "nsubtotal",           "astatus",        "npercicms",
        "npercipi",         "nfator_red",      "tributacao",          "acodempresa",    "descr_servico",
        "nvr_comissao_vend", "nprecocompra",   "nprecocusto",         "qtde_dev",       "nvaloripi",
        "cfop",             "cst",             "vr_base_icms",        "vr_icms",        "nperciss",
        "vr_frete",         "npercfrete",      "vr_seguro",           "npercseguro",    "vr_despesas",
        "npercdespesas",    "vr_base_icms_st", "vr_icms_st",          "mva",            "cst_ipi",
        "vr_base_ipi",      "vr_ipi",          "aunidade",            "cst_pis",        "cst_cofins",
        "vr_base_outras_icms", "vr_base_isentas_icms", "vr_base_nao_trib_icms", "vr_base_pis", "vr_base_cofins",
        "vr_base_iss",      "perc_pis",        "perc_cofins",         "vr_pis",         "vr_cofins",
        "vr_liq",           "cod_ncm",         "nunid_trans",         "cst_a_nf",       "cst_b_nf",
        "nvalorliquido"};
    const auto em = [](const char* Nome, const auto& Lista) {
        for (const char* n : Lista)
            if (qstrcmp(n, Nome) == 0) return true;
        return false;
    };
    QStringList lista;
    for (const char* c : colunas) {
        const QString n = QLatin1String(c);
        if (em(c, comoEstao))
            lista << QStringLiteral("i.") + n;
        else if (em(c, codigos))
            lista << QStringLiteral("case i.%1 when '' then null else i.%1 end %1").arg(n);
        else if (n == u"mva")
            lista << QStringLiteral("coalesce(mva, 0) mva");
        else
            lista << QStringLiteral("coalesce(i.%1, 0) %1").arg(n);
    }
    return {QStringLiteral("select ") + lista.join(QStringLiteral(", ")) + QStringLiteral(", p.adescricao"),
            QStringLiteral("from notas_items i"),
            QStringLiteral("inner join notas n on (i.nota_id = n.id)"),
            QStringLiteral("inner join produtos p on (i.acodproduto = p.acodproduto and p.acodempresa = n.acodempresa)"),
            QStringLiteral("where n.dvenda >= %1").arg(QLatin1String(Janela)),
            QStringLiteral("order by i.nota_id, i.item_id")};
}

// The position of Nome among Lista's names (a source row's columns or a
// statement's parameters), looked up once before the rows.
int Posicao(const TParams& Lista, const char* Nome) {
    for (int i = 0; i < Lista.Count(); ++i)
        if (Lista[i].Name().compare(QLatin1String(Nome), Qt::CaseInsensitive) == 0) return i;
    throw EInvalidOperation(QString::fromUtf8("A coluna %1 não existe na origem.").arg(QLatin1String(Nome)));
}

// A database null; a value of the engine's null arrives unassigned.
QVariant ZeroSeNulo(const QVariant& V) { return Nulo(V) ? QVariant(0) : V; }
// Empty text becomes a database null (an unassigned value, which binds as one).
QVariant NuloSeVazio(const QString& T) { return T.isEmpty() ? QVariant() : QVariant(T); }

// The PIS and COFINS situation codes a line may carry.
bool CstPisCofinsValido(const QString& Codigo) {
    static const QSet<QString> validos = [] {
        QSet<QString> s;
        for (const QString& c : QStringLiteral("01,02,03,04,05,06,07,08,09,49,50,51,52,53,54,55,56,60,61,62,63,64,65,"
                                               "66,67,70,71,72,73,74,75,98,99")
                                    .split(u','))
            s << c;
        return s;
    }();
    return Codigo.size() == 2 && validos.contains(Codigo);
}

QString SemBrancosAFinal(const QString& T) {
    qsizetype n = T.size();
    while (n > 0 && T[n - 1] == u' ') --n;
    return T.left(n);
}

// The declared width of a source result column, from the statement's
// description (characters: the source speaks a one-byte character set).
int Largura(IConnectionSession& Origem, const QStringList& Sql, const char* Coluna) {
    TIBDatabase& banco = Origem.GetDatabase();
    auto stmt = banco.Attachment().Prepare(Origem.GetTransaction().Handle(), Sql.join(u'\n'));
    for (const fb::ColumnInfo& c : stmt->Columns())
        if (c.Name.compare(QLatin1String(Coluna), Qt::CaseInsensitive) == 0) return c.Size;
    return 0;
}

}  // namespace Migracao_notas_impl

using namespace Migracao_notas_impl;

void TDatabaseMigrator::ImportarNotas() {
    ExecutarPasso(QStringLiteral("NOTAS"), [&](IConnectionSession& Origem, IConnectionSession& Destino) {
        const auto religar = [this] {
            AlternarTriggers(*this, true, TriggersNotas, QStringLiteral("Importando notas...: reativando as triggers..."));
        };
        AlternarTriggers(*this, false, TriggersNotas, QStringLiteral("Importando as notas...: desativando as triggers..."));
        int notaId = 0;  // of the row being copied, for the error text
        try {
            Mensagem(QStringLiteral("Importando as Notas..."));
            TPassada p;
            p.Progresso = QStringLiteral("Importando Notas...");
            p.Intervalo = 1000;
            // The observations whole: our columns hold any length, and a
            // cut would drop the end of what the note said without a word.
            p.Origem = {QStringLiteral("select n.*, trim(n.aobservacao) aobservacao_memo,"),
                        QStringLiteral("trim(n.aobs_adicional) aobs_adicional_memo"),
                        QStringLiteral("from"), QStringLiteral("notas n"),
                        QStringLiteral("where n.dvenda >= %1 order by n.id").arg(QLatin1String(Janela))};
            p.Destino = DestinoNotas();
            struct {
                int Id = -1, Obs, ObsMemo, ObsAdic, ObsAdicMemo;
                std::vector<int> Zeros;  // parameters that take 0 for a null
            } pos;
            p.Mapear = [&notaId, pos](const TIBSQL& Linha, TParams& D) mutable {
                const TParams& f = Linha.Fields();
                if (pos.Id < 0) {
                    pos.Id = Posicao(f, "id");
                    pos.ObsMemo = Posicao(f, "aobservacao_memo");
                    pos.ObsAdicMemo = Posicao(f, "aobs_adicional_memo");
                    pos.Obs = Posicao(D, "aobservacao");
                    pos.ObsAdic = Posicao(D, "aobs_adicional");
                    for (const char* z : {"npercicmsfrete", "nvalorcomissao_corretor", "vr_servicos", "base_nao_trib_icms"})
                        pos.Zeros.push_back(Posicao(D, z));
                }
                notaId = f[pos.Id].Value().toInt();
                D[pos.Obs].SetValue(NuloSeVazio(f[pos.ObsMemo].Value().toString()));
                D[pos.ObsAdic].SetValue(NuloSeVazio(f[pos.ObsAdicMemo].Value().toString()));
                for (int z : pos.Zeros) D[z].SetValue(ZeroSeNulo(D[z].Value()));
            };
            Contagens[size_t(ctNotas)] = CopiarLinhas(Origem, Destino, p);
        } catch (Exception& e) {
            // The copy's own error is the one to report, not a second one
            // from switching back.
            try {
                religar();
            } catch (...) {
            }
            // A cancel is no error of a note.
            if (!dynamic_cast<EAbort*>(&e))
                Mensagem(QStringLiteral("Erro...: %1, Nota Id: %2").arg(e.Message()).arg(notaId));
            throw;
        }
        religar();
    });
}

void TDatabaseMigrator::ImportarNotasItens() {
    TPassoTabela p;
    p.Controle = QStringLiteral("NOTAS_ITEMS");
    p.Texto = QStringLiteral("Importando os Itens das Notas...");
    p.Progresso = QStringLiteral("Importando Notas Itens...");
    p.Intervalo = 10000;
    p.Contagem = ctItensNotas;
    p.Origem = OrigemItens();
    p.Destino = DestinoItens();
    // The IPI code goes only from a source whose column is two characters
    // wide; another width gives none on any line. Read before the rows.
    int larguraCstIpi = -1;
    struct {
        int Descr = -1, Produto, CstIpi, CstPis, CstCofins;
    } pos;
    p.Mapear = [&larguraCstIpi, pos](const TIBSQL& Linha, TParams& D) mutable {
        const TParams& f = Linha.Fields();
        if (pos.Descr < 0) {
            pos.Descr = Posicao(D, "descr_servico");
            pos.Produto = Posicao(f, "adescricao");
            pos.CstIpi = Posicao(D, "cst_ipi");
            pos.CstPis = Posicao(D, "cst_pis");
            pos.CstCofins = Posicao(D, "cst_cofins");
        }
        if (D[pos.Descr].Value().toString().trimmed().isEmpty()) D[pos.Descr].SetValue(f[pos.Produto].Value());
        const QVariant ipi = D[pos.CstIpi].Value();
        D[pos.CstIpi].SetValue(larguraCstIpi != 2 ? QVariant() : Nulo(ipi) ? QVariant(QStringLiteral("99")) : ipi);
        for (int c : {pos.CstPis, pos.CstCofins}) {
            const QString codigo = SemBrancosAFinal(D[c].Value().toString());
            D[c].SetValue(CstPisCofinsValido(codigo) ? QVariant(codigo) : QVariant());
        }
    };
    // The width is read on the step's own source session, once it exists.
    ExecutarPasso(p.Controle, [&](IConnectionSession& Origem, IConnectionSession& Destino) {
        Mensagem(p.Texto);
        larguraCstIpi = Largura(Origem, p.Origem, "cst_ipi");
        Contagens[size_t(ctItensNotas)] = CopiarLinhas(Origem, Destino, p);
    });
}

void TDatabaseMigrator::ImportarNotasPgtos() {
    TPassoTabela p;
    p.Controle = QStringLiteral("NOTAS_PGTOS");
    p.Texto = QStringLiteral("Importando os Pagamentos das Notas...");
    p.Intervalo = 10000;
    p.Contagem = ctPagamentosNotas;
    p.Origem = {QStringLiteral("select np.* from notas_pgtos np inner join notas n on (np.nota_id = n.id) "
                               "where n.dvenda >= %1 order by np.nota_id, np.pgto_id")
                    .arg(QLatin1String(Janela))};
    // A fresh id on every write, also when the note's method is matched.
    // The card's authorisation goes with the amount: a return refunds it.
    const QStringList cartao = ColunasPagamentoEletronico();
    p.Destino = {QStringLiteral("update or insert into notas_pgtos"),
                 QStringLiteral("(id, nota_id, pgto_id, valor, ") + cartao.join(QStringLiteral(", ")) + u')',
                 QStringLiteral("values"),
                 QStringLiteral("(gen_id(notas_pgtos_idgen,1), :nota_id, :pgto_id, :valor, :") +
                     cartao.join(QStringLiteral(", :")) + u')',
                 QStringLiteral("matching (nota_id, pgto_id)")};
    int pgto = -1;
    p.Mapear = [pgto](const TIBSQL&, TParams& D) mutable {
        if (pgto < 0) pgto = Posicao(D, "pgto_id");
        // Method 11 of the older installation is our 06.
        const QVariant v = D[pgto].Value();
        D[pgto].SetValue(Nulo(v) ? QVariant()
                                 : v.toString().trimmed() == u"11" ? QVariant(QStringLiteral("06"))
                                                                   : QVariant(v.toString()));
    };
    CopiarTabela(p);
}

void TDatabaseMigrator::ImportarNotasCheques() {
    TPassoTabela p;
    p.Controle = QStringLiteral("NOTAS_CHEQUES");
    p.Texto = QStringLiteral("Importando os Cheques das Notas...");
    p.Contagem = ctChequesNotas;
    p.Origem = {QStringLiteral("select nc.* from notas_cheques nc inner join notas n on (nc.nota_id = n.id) "
                               "where n.dvenda >= %1 order by nc.id")
                    .arg(QLatin1String(Janela))};
    p.Destino = {
        QStringLiteral("update or insert into notas_cheques"),
        QStringLiteral("(id, nota_id, dias, documento, desdobramento, dataemissao, datavencimento, valornominal)"),
        QStringLiteral("values"),
        QStringLiteral("(:id, :nota_id, :dias, :documento, :desdobramento, :dataemissao, :datavencimento, "
                       ":valornominal)"),
        QStringLiteral("matching (id, nota_id)")};
    CopiarTabela(p);
}

void TDatabaseMigrator::LigarNotas(const QString& Controle, const QString& Abertura, bool AberturaAntesDasTriggers,
                                   const QString& Progresso, const QStringList& Origem, const QDate& Desde,
                                   const QString& Coluna, TContagem Contagem) {
    ExecutarPasso(Controle, [&](IConnectionSession& O, IConnectionSession& D) {
        if (AberturaAntesDasTriggers) Mensagem(Abertura);
        AlternarTriggers(*this, false, TriggersLigacoes, QString());
        if (!AberturaAntesDasTriggers) Mensagem(Abertura);
        // The triggers come back also when the links fail: the program must
        // not go on without its numbering checks until a later run completes.
        try {
            auto fonte = Comando(O, Origem);
            fonte->Params()[0].SetValue(Desde);
            std::vector<std::pair<QVariant, QVariant>> linhas;
            for (fonte->ExecQuery(); !fonte->Eof(); fonte->Next())
                linhas.emplace_back(fonte->Fields()[0].Value(), fonte->Fields()[1].Value());
            auto alvo = Comando(D, {QStringLiteral("update notas set %1 = :%1 where id = :id").arg(Coluna)});
            alvo->Prepare();
            TParam& valor = alvo->ParamByName(Coluna);
            TParam& id = alvo->ParamByName(QStringLiteral("id"));
            InicioPasso = ToQDateTime(Now());
            const int total = int(linhas.size());
            for (int i = 0; i < total; ++i) {
                id.SetValue(linhas[size_t(i)].first);
                valor.SetValue(linhas[size_t(i)].second);
                try {
                    alvo->ExecQuery();
                } catch (const Exception&) {
                    FLinhaRecusada = QStringLiteral("registro %1 (id=%2)").arg(i + 1).arg(id.Value().toString());
                    throw;
                }
                TempoPasso = InicioPasso.msecsTo(ToQDateTime(Now()));
                Mensagem(QStringLiteral("%1: %2/%3").arg(Progresso).arg(i + 1).arg(total));
                if (CancelamentoSolicitado) Abort();
            }
            if (Contagem != ctNenhuma) Contagens[size_t(Contagem)] = total;
        } catch (...) {
            try {
                AlternarTriggers(*this, true, TriggersLigacoes, QString());
            } catch (...) {
            }
            throw;
        }
        AlternarTriggers(*this, true, TriggersLigacoes, QString());
    });
}

void TDatabaseMigrator::LigarPedidosNotas() {
    LigarNotas(QStringLiteral("LIGAR_PEDIDOS_NOTAS"), QStringLiteral("Ligando os pedidos as notas..."), true,
               QStringLiteral("Ligando os Pedidos as Notas..."),
               {QStringLiteral("select n.id, n.pedido_id from notas n inner join pedidos p on (n.pedido_id = p.id) "
                               "where n.pedido_id <> 0 and p.dataemissao >= :dataemissao order by n.id")},
               GetDataInicialPedidos(), QStringLiteral("pedido_id"), ctNotasLigadasPedidos);
}

void TDatabaseMigrator::LigarCuponsNotas() {
    LigarNotas(QStringLiteral("LIGAR_CUPONS_NOTAS"), QStringLiteral("Ligando os cupons as notas..."), false,
               QStringLiteral("Ligando os Cupons as Notas..."),
               {QStringLiteral("select id, cupom_id from notas where cupom_id is not null and dvenda >= :dvenda "
                               "order by id")},
               QDate(2000, 1, 1), QStringLiteral("cupom_id"), ctNenhuma);
}

void TDatabaseMigrator::RegistrarPassosNotas() {
    Ligar("ImportarNotas", [this] { ImportarNotas(); });
    Ligar("ImportarNotasItens", [this] { ImportarNotasItens(); });
    Ligar("ImportarNotasPgtos", [this] { ImportarNotasPgtos(); });
    Ligar("ImportarNotasCheques", [this] { ImportarNotasCheques(); });
    Ligar("LigarPedidosNotas", [this] { LigarPedidosNotas(); });
    Ligar("LigarCuponsNotas", [this] { LigarCuponsNotas(); });
}
