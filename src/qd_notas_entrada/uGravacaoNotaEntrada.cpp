#include "uGravacaoNotaEntrada.h"

#include <Currency.h>
#include <Dinheiro.h>
#include <IBSQL.h>
#include <Math.h>
#include <MessageHook.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmContasPagar.h>
#include <dmDocumentosFiscais.h>
#include <dmNotas_Items.h>
#include <dmPedidosCompra.h>
#include <dmProdutos.h>
#include <dmSequencias.h>
#include <dmUsuarios.h>
#include <uAppCoreCFOP.h>
#include <uAppCoreExcecoes.h>
#include <uAppCoreLogger.h>
#include <uEmissaoComum.h>
#include <uEmissaoEntrada.h>
#include <uItensNotaEntrada.h>
#include <uLoteEstoque.h>
#include <uQD_Classes.h>
#include <uQD_Proc.h>
#include <uReferenciasNota.h>
#include <uRegrasFiscais.h>

#include <QJsonArray>
#include <QScopeGuard>

#include <cmath>

namespace uGravacaoNotaEntrada_impl {

// The item columns written as the item holds them.
const char* const ColunasItem[] = {
    "acodproduto", "nqtde",        "npreco",          "npercdesc",       "nvalordesc",     "astatus",
    "npercicms",   "npercipi",     "nfator_red",      "tributacao",      "acodempresa",    "descr_servico",
    "nvaloripi",   "qtde_dev",     "cfop",            "cst",             "cst_a_nf",       "cst_b_nf",
    "vr_base_icms", "vr_icms",     "vr_frete",        "npercfrete",      "vr_seguro",      "npercseguro",
    "vr_despesas", "npercdespesas", "vr_base_icms_st", "vr_icms_st",     "mva",            "aunidade",
    "cst_pis",     "cst_cofins",   "vr_base_pis",     "vr_base_cofins",  "vr_pis",         "vr_cofins",
    "perc_pis",    "perc_cofins",  "vr_liq",          "cod_ncm",         "nunid_trans",    "vr_custo_adic",
    "nperccustoadic", "vr_custo_adic_frete", "nperccustoadicfrete", "vr_base_fcp", "vr_fcp", "perc_fcp",
    "vr_base_fcp_st", "vr_fcp_st", "perc_fcp_st", "perc_icms_st"};

QString SqlInsertItemLan() {
    return QStringLiteral(
        "insert into notas_items \r\n"
        "(id, nota_id, item_id, acodproduto, nqtde, npreco, npercdesc, nvalordesc, nsubtotal, astatus, npercicms, "
        "npercipi,\r\n"
        "nfator_red, tributacao, acodempresa, descr_servico, nvr_comissao_vend, nprecocompra,\r\n"
        "nprecocusto, nvaloripi, qtde_dev, cfop, cst, cst_a_nf, cst_b_nf, vr_base_icms, vr_icms, nperciss, \r\n"
        "vr_frete, npercfrete, vr_seguro, npercseguro, vr_despesas, npercdespesas, vr_base_icms_st, vr_icms_st, mva, "
        "aunidade, \r\n"
        "vr_base_outras_icms, vr_base_isentas_icms, vr_base_nao_trib_icms, \r\n"
        "cst_pis, cst_cofins, vr_base_pis, vr_base_cofins, vr_pis, vr_cofins, perc_pis, perc_cofins, vr_liq, md5, "
        "cod_ncm, \r\n"
        "nunid_trans, vr_custo_adic, nperccustoadic, vr_custo_adic_frete, nperccustoadicfrete, \r\n"
        "vr_base_fcp, vr_fcp, perc_fcp, vr_base_fcp_st, vr_fcp_st, perc_fcp_st, perc_icms_st)\r\n"
        "values \r\n"
        "(gen_id(notas_items_idgen, 1), :nota_id, :item_id, :acodproduto, :nqtde, :npreco, :npercdesc, :nvalordesc, :nsubtotal, :astatus, "
        ":npercicms, :npercipi,\r\n"
        ":nfator_red, :tributacao, :acodempresa, :descr_servico, :nvr_comissao_vend, :nprecocompra,\r\n"
        ":nprecocusto, :nvaloripi, :qtde_dev, :cfop, :cst, :cst_a_nf, :cst_b_nf, :vr_base_icms, :vr_icms, :nperciss, "
        "\r\n"
        ":vr_frete, :npercfrete, :vr_seguro, :npercseguro, :vr_despesas, :npercdespesas, :vr_base_icms_st, "
        ":vr_icms_st, :mva, :aunidade, \r\n"
        ":vr_base_outras_icms, :vr_base_isentas_icms, :vr_base_nao_trib_icms, \r\n"
        ":cst_pis, :cst_cofins, :vr_base_pis, :vr_base_cofins, :vr_pis, :vr_cofins, :perc_pis, :perc_cofins, :vr_liq, "
        ":md5, :cod_ncm, \r\n"
        ":nunid_trans, :vr_custo_adic, :nperccustoadic, :vr_custo_adic_frete, :nperccustoadicfrete, \r\n"
        ":vr_base_fcp, :vr_fcp, :perc_fcp, :vr_base_fcp_st, :vr_fcp_st, :perc_fcp_st, :perc_icms_st)");
}

QVariant ValorDoItem(TDataSet& D, const char* Nome) {
    TField* f = D.FindField(QLatin1String(Nome));
    return f && !f->IsNull() ? f->Value() : QVariant();
}

// The inbound header columns whose null goes to the insert as null; any
// other null number or text goes as 0 or an empty text.
const char* const ColunasNulaveis[] = {"acodfornecedor", "acodvendedor",     "can_cancel",         "is_venda",
                                      "transportador_id", "volumes",        "pedido_id",          "cfop_adicional",
                                      "form_ini",       "form_fin",         "numero_serie_ecf",   "cod_municipio",
                                      "tipopreconfentrada", "ambiente",     "chave_acesso", "rma_id"};

bool Nulavel(const QString& Coluna) {
    for (const char* c : ColunasNulaveis)
        if (Coluna.compare(QLatin1String(c), Qt::CaseInsensitive) == 0) return true;
    return false;
}

void EditarSeNecessario(TDataSet& D) {
    if (D.State() != dsEdit && D.State() != dsInsert) D.Edit();
}

// A DEBUG line of the logger.
void Log(const QString& Texto) {
    if (auto log = GetLogger()) log->Debug(Texto);
}

int CodigoUsuario() { return UsuarioLogado ? VarToInt(UsuarioLogado->GetCodigo()) : 0; }

QString NomeUsuario() { return UsuarioLogado ? UsuarioLogado->GetNome().trimmed() : QString(); }

QString Inativo(const QString& Produto) {
    return Format(QString::fromUtf8("Atenção! O produto \"%s\" está inativo. Não é possível dar entrada em um produto "
                                    "enquanto estiver nesta condição"),
                  {Produto});
}

// The item's product, found and active.
void LocalizarAtivo(TProdutos& Produtos, const QString& Produto) {
    if (!Produtos.FindByKey(Produto))
        throw uQD_Classes::EValidationError(
            Format(QString::fromUtf8("Falha ao dar entrada no estoque. Produto '%s' não encontrado"), {Produto}));
    if (Produtos.GetInativo()) throw EOperacaoInvalida(Inativo(Produto));
}

QString OuVazio(const QString& Valor) { return Valor.trimmed().isEmpty() ? QStringLiteral("Vazio") : Valor; }

// One product column taken from the note: the change asked when the product
// already holds another value (Pergunta empty: never asked), logged in a
// transaction of its own, and the product posted in the save's.
struct TAtualizacao {
    QString Atual, Novo;
    QString Pergunta, Titulo;  // the question's text and title
    QString Log;               // the system-log text with the four values
    bool PerguntarSemValor = false;  // asked even when the product holds nothing
};

bool Atualizar(TProdutos& Produtos, const TAtualizacao& A, const TPergunta& Pergunta,
               const std::function<void()>& Gravar) {
    if (A.Novo.trimmed().isEmpty() || A.Novo.trimmed() == A.Atual.trimmed()) return false;
    const QString codigo = Produtos.GetCodProduto(), descricao = Produtos.GetDescricao();
    if ((A.PerguntarSemValor || !A.Atual.trimmed().isEmpty()) &&
        Perguntar(Pergunta, Format(A.Pergunta, {codigo, descricao, OuVazio(A.Atual), A.Novo}), A.Titulo,
                  MB_YESNO | MB_ICONQUESTION) != IDYES)
        return false;
    GravarLogSistema(Format(A.Log, {codigo, descricao, OuVazio(A.Atual), A.Novo}).left(200), 4, true);
    Produtos.Edit();
    Gravar();
    Produtos.Post();
    return true;
}

const char* const PermissaoBaixaInconsistente = "BX_PED_COMP_INC";

// The order's lines with the note's quantity of each product in base units
// and its net value per base unit. A product whose quantities sum to zero
// has no unit value: it compares as 0 instead of dividing by nothing.
const char* const SqlComparacao =
    "with ni as ( \n"
    "  select n.id, n.pedido_id, ni.acodproduto, sum(ni.vr_liq) / nullif(sum(ni.nqtde * ni.nunid_trans), 0) vr_unit, "
    "sum(ni.nqtde * ni.nunid_trans) nqtde \n"
    "  from notas n inner join notas_items ni on (n.id = ni.nota_id) \n"
    "  where n.id = :nota_id\n"
    "  group by 1, 2, 3 \n"
    "), ped as ( \n"
    "  select p.id, p.acodempresa, ip.item_id, ip.produto_id acodproduto, ip.qtde, ip.quant_atend, valorunit \n"
    "  from pedidos p \n"
    "    left join itemspedido ip on (p.id = ip.pedido_id) \n"
    "  where p.id = :pedido_id\n"
    ") \n"
    "select p.acodproduto, prd.areferencia, prd.adescricao, prd.aunidade, p.qtde quant_ped, p.quant_atend "
    "quant_atend_ped, p.valorunit vr_unit_ped, coalesce(ni.nqtde, 0) quant_nf, coalesce(ni.vr_unit, 0) vr_unit_nf \n"
    "from \n"
    " ped p \n"
    " left join ni on (ni.acodproduto = p.acodproduto) \n"
    " inner join produtos prd on (p.acodproduto = prd.acodproduto and prd.acodempresa = p.acodempresa) ";

}  // namespace uGravacaoNotaEntrada_impl

using namespace uGravacaoNotaEntrada_impl;

// ---------------------------------------------------------------------------------------------------------------
// The steps every recorded note shares.
TGravacaoNotaLancada::TGravacaoNotaLancada(IConnectionSession& Sessao, TClientDataSet& Dados, TClientDataSet& Itens,
                                           TClientDataSet& Pgtos, TClientDataSet& Titulos,
                                           TClientDataSet& GerarContas, TClientDataSet& NotasRef)
    : FSessao(Sessao),
      cdsDados(Dados),
      cdsItens(Itens),
      cdsPgtos(Pgtos),
      cdsCPCR(Titulos),
      cdsGerarContas(GerarContas),
      cdsNotasRef(NotasRef) {}

TGravacaoNotaLancada::~TGravacaoNotaLancada() = default;

void TGravacaoNotaLancada::Etapa(const QString& Texto) {
    if (OnEtapa) OnEtapa(Texto);
}

int TGravacaoNotaLancada::Gravar() {
    if (!FSessao.GetTransaction().InTransaction()) FSessao.StartTransaction();
    try {
        return Executar();
    } catch (...) {
        if (FSessao.GetTransaction().InTransaction()) FSessao.Rollback();
        throw;
    }
}

int TGravacaoNotaLancada::Executar() {
    Etapa(QStringLiteral("Aguarde, processando... Gravando no Banco de Dados"));
    ExigirDireito();
    PrepararGravacao();
    if (cdsDados.State() == dsBrowse) cdsDados.Edit();
    cdsDados.FieldByName(QStringLiteral("documento")).SetValue(Numero.trimmed().toLongLong());
    cdsDados.FieldByName(QStringLiteral("serie")).SetAsString(Serie);
    cdsDados.FieldByName(QStringLiteral("modelo")).SetAsString(Modelo);
    Etapa(QStringLiteral("Aguarde, processando... Gravando a Nota Fiscal no Banco de Dados"));
    const int id = InserirNota(cdsDados);
    VerificarNCMCadastrado(cdsItens);
    Etapa(QStringLiteral("Aguarde, processando... Gravando os itens da Nota Fiscal no Banco de Dados"));
    GravarItens(cdsItens, id);
    // A recorded note keeps no payments of its own; the step is still shown.
    Etapa(QStringLiteral("Aguarde, processando... Gravando os Meios de Pgto da Nota Fiscal no Banco de Dados"));
    Etapa(QString::fromUtf8("Aguarde, processando... Gravando os Títulos a receber no Banco de Dados"));
    GerarTitulos(cdsGerarContas, id);
    Etapa(QString::fromUtf8("Aguarde, processando... Gravando os Documentos Referênciados no Banco de Dados"));
    GravarNotasRef(cdsNotasRef, id);
    Etapa(QString::fromUtf8("Aguarde, processando... Fase de Pós-processamento"));
    GravarXMLProtocolo(id);
    Etapa(QStringLiteral("Aguarde, processando... Atualizando o estoque"));
    DoBaixarEstoque(id);
    ConferirPedidoCompra(id);
    Etapa(QString::fromUtf8("Aguarde, processando... Registrando o histórico"));
    RegistrarHistorico(id);
    Etapa(QString::fromUtf8("Efetivando as mudanças no banco de dados..."));
    FSessao.Commit();
    return id;
}

void TGravacaoNotaLancada::ExigirDireito() {
    if (Direito.trimmed().isEmpty())
        throw ESecurityError(QString::fromUtf8("Acesso negado: a gravação da nota não informa a opção do menu que a "
                                               "autoriza."));
    ExigirDireitoNomeado(Direito, &TPermissoes::PodeAcessar);
}

void TGravacaoNotaLancada::PrepararGravacao() {
    ConferirTotalParcelas();
    bool usoOuAtivo = true;
    TClientDataSet itens;
    itens.CloneCursor(cdsItens, true);
    for (itens.First(); !itens.Eof() && usoOuAtivo; itens.Next()) {
        const QString cfop = itens.FieldByName(QStringLiteral("cfop")).AsString().trimmed();
        usoOuAtivo = TCFOP::EhCompra(cfop) && (TCFOP::EhUsoConsumo(cfop) || TCFOP::EhAtivoImobilizado(cfop));
    }
    if (!usoOuAtivo) return;
    if (cdsDados.State() == dsBrowse) cdsDados.Edit();
    cdsDados.FieldByName(QStringLiteral("astatus")).SetAsString(QStringLiteral("E"));
    cdsDados.Post();
}

void TGravacaoNotaLancada::ConferirTotalParcelas() {
    if (Parcelas.isEmpty()) return;
    Currency total;
    for (const TContaItemGen& p : Parcelas) total += p.Valor;
    const Currency nota = cdsDados.FieldByName(QStringLiteral("valor_contabil")).AsCurrency();
    if (std::fabs((total - nota).ToDouble()) <= 0.00001) return;
    if (Perguntar(OnPergunta,
                  Format(QString::fromUtf8("Os total das duplicatas (%s) não bate com o total da nota (%s). Continua "
                                           "assim mesmo?"),
                         {FormatCurr(QStringLiteral("###,###,##0.00"), total),
                          FormatCurr(QStringLiteral("###,###,##0.00"), nota)}),
                  QString::fromUtf8("Gravação da Nota"), MB_YESNO | MB_ICONWARNING) != IDYES)
        Abort();
}

int TGravacaoNotaLancada::InserirNota(TDataSet& Dados) {
    TIBSQL cmd;
    cmd.SetDatabase(&FSessao.GetDatabase());
    cmd.SetTransaction(&FSessao.GetTransaction());
    cmd.SQL().SetText(GetSQLInsertNota());
    PreencherParametrosNota(cmd, Dados);
    cmd.ExecQuery();
    const int id = cmd.FieldByName(QStringLiteral("id")).AsInteger();
    cmd.Close();
    return id;
}

void TGravacaoNotaLancada::GravarItens(TClientDataSet& Itens, int NotaId) {
    TIBSQL cmd;
    cmd.SetDatabase(&FSessao.GetDatabase());
    cmd.SetTransaction(&FSessao.GetTransaction());
    cmd.SQL().SetText(SqlInsertItemLan());
    cmd.Prepare();
    Itens.DisableControls();
    auto religar = qScopeGuard([&] { Itens.EnableControls(); });
    for (Itens.First(); !Itens.Eof(); Itens.Next()) {
        // The id comes from the generator as each item is written: one per
        // item, in the grid's order, without a round trip of its own.
        auto p = [&](const char* Nome) -> TParam& { return cmd.ParamByName(QLatin1String(Nome)); };
        p("nota_id").SetAsInteger(NotaId);
        p("item_id").SetValue(ValorDoItem(Itens, "item_id"));
        for (const char* c : ColunasItem) p(c).SetValue(ValorDoItem(Itens, c));
        const QVariant subtotal = ValorDoItem(Itens, "ncalcsubtotal");
        p("nsubtotal").SetValue(subtotal);
        p("nperciss").SetValue(ValorDoItem(Itens, "niss"));
        const RegrasFiscais::TBaseICMS base = RegrasFiscais::BaseICMS(
            RegrasFiscais::Situacao(Itens.FieldByName(QStringLiteral("cst")).AsString()), false);
        const QVariant liquido = ValorDoItem(Itens, "vr_liq");
        const QVariant zero = QVariant::fromValue(Currency());
        p("vr_base_outras_icms").SetValue(base == RegrasFiscais::TBaseICMS::Outras ? liquido : zero);
        p("vr_base_isentas_icms").SetValue(base == RegrasFiscais::TBaseICMS::Isenta ? liquido : zero);
        p("vr_base_nao_trib_icms").SetValue(base == RegrasFiscais::TBaseICMS::NaoTributada ? liquido : zero);
        const Currency comissao =
            AplicarPercentual(Itens.FieldByName(QStringLiteral("ncalcsubtotal")).AsCurrency(),
                              Itens.FieldByName(QStringLiteral("nperc_comiss_classe")).AsFloat(), TRegraDinheiro::Truncar);
        p("nvr_comissao_vend").SetValue(QVariant::fromValue(comissao));
        p("nprecocompra").Clear();
        p("nprecocusto").Clear();
        // The digest covers the item's own note and item numbers as written.
        const QVariant notaAntes = Itens.FieldByName(QStringLiteral("nota_id")).Value();
        Itens.Edit();
        Itens.FieldByName(QStringLiteral("nota_id")).SetAsInteger(NotaId);
        p("md5").SetAsString(TNotas_Items::CalcularHash(Itens));
        Itens.FieldByName(QStringLiteral("nota_id")).SetValue(notaAntes);
        Itens.Cancel();
        cmd.ExecQuery();
    }
}

void TGravacaoNotaLancada::VerificarNCMCadastrado(TDataSet& Itens) {
    if (ItensNota) ItensNota->VerificarNCMCadastrado(Itens);
}

void TGravacaoNotaLancada::GravarNotasRef(TClientDataSet& Referencias, int NotaId) {
    ReferenciasNota::Gravar(Referencias, NotaId, FSessao.GetDatabase(), FSessao.GetTransaction());
}

void TGravacaoNotaLancada::GravarXMLProtocolo(int NotaId) {
    if (!GuardarXML) return;
    TIBSQL cmd;
    cmd.SetDatabase(&FSessao.GetDatabase());
    cmd.SetTransaction(&FSessao.GetTransaction());
    cmd.SQL().SetText(QStringLiteral("savepoint nf_salva"));
    cmd.ExecQuery();
    cmd.SQL().SetText(QStringLiteral("update notas set\r\nnfe_xml = :nfe_xml,\r\nnum_protocolo = :num_protocolo\r\nwhere id = :id"));
    cmd.ParamByName(QStringLiteral("nfe_xml")).SetValue(ValorDoItem(cdsDados, "nfe_xml"));
    cmd.ParamByName(QStringLiteral("num_protocolo")).SetValue(ValorDoItem(cdsDados, "num_protocolo"));
    cmd.ParamByName(QStringLiteral("id")).SetAsInteger(NotaId);
    cmd.ExecQuery();
}

// By the id just written: the number, series and model are the issuer's,
// which another company's note, or another supplier's, may share.
void TGravacaoNotaLancada::RegistrarHistorico(int NotaId) {
    TDocumentosFiscais::RegistrarHistorico(NotaId, TextoHistorico,
                                           cdsDados.FieldByName(QStringLiteral("astatus")).AsString(),
                                           UsuarioLogado ? VarToInt(UsuarioLogado->GetCodigo()) : -1,
                                           &FSessao.GetTransaction());
}

// ---------------------------------------------------------------------------------------------------------------
// The inbound note.
TGravacaoNotaEntrada::TGravacaoNotaEntrada(IConnectionSession& Sessao, TClientDataSet& Dados, TClientDataSet& Itens,
                                           TClientDataSet& Pgtos, TClientDataSet& Titulos,
                                           TClientDataSet& GerarContas, TClientDataSet& NotasRef)
    : TGravacaoNotaLancada(Sessao, Dados, Itens, Pgtos, Titulos, GerarContas, NotasRef) {
    // A purchase's unless the screen names its own.
    Direito = QStringLiteral("NOTASCOMPRA");
    BloquearEstoqueMarcacaoPreco = Config && Config->GetBloqEstoqMarcPrc();
    TextoHistorico = QString::fromUtf8("NOTA FISCAL LANÇADA VIA LANÇAMENTO DE NOTAS FISCAIS DE ENTRADA");
}

TGravacaoNotaEntrada::~TGravacaoNotaEntrada() = default;

bool TGravacaoNotaEntrada::Sim(const QString& Texto, const QString& Titulo, int Flags) {
    return Perguntar(OnPergunta, Texto, Titulo, Flags) == IDYES;
}

QString TGravacaoNotaEntrada::ATipo() { return cdsDados.FieldByName(QStringLiteral("ATIPO")).AsString().trimmed(); }

QString TGravacaoNotaEntrada::GetSQLInsertNota() { return SqlInsertNota(false); }

QString TGravacaoNotaEntrada::SqlInsertNota(bool ComRMA) {
    return QStringLiteral(
        "insert into notas (id, sestacao, tipo, especie, documento, dvenda, ntotal, nvalordesc, ntotdescit, aobservacao,\r\n"
        "  acodfornecedor, anomecliente, acodvendedor, acodusuario, astatus, ag_marc_preco, nvalorcomissao,\r\n"
        "  can_cancel, cfop, dentsaid, frete, tipofatura, aidf, modelo, serie, sub_serie, valor_frete,\r\n"
        "  outras_despesas, valor_contabil, icms_retido, base_icms_normal, vr_icms_normal, base_isentas,\r\n"
        "  base_outras, base_antecipado, icms_antecipado, base_calc_2, base_calc_3, vr_icms_2, vr_icms_3,\r\n"
        "  vr_icms_subst, base_icms_subst, base_ipi, valor_ipi, vr_isentas_ipi, vr_outras_ipi, valor_seguro,\r\n"
        "  acodempresa, is_venda, transportador_id, selo, base_reducao, base_iss, vr_iss, volumes, volumes_esp,\r\n"
        "  npeso_bruto, npeso_liq, pedido_id, tipo_nota_id, setor_id, limpresso, acodcorretor, nvrdescsuframa,\r\n"
        "  aendereco, nnumero, abairro, acidade, auf, acep, afone, acgc, acgf, data_atual, valor_agregado,\r\n"
        "  cfop_adicional, form_ini, form_fin, aobs_adicional, numero_serie_ecf, is_nf_servico, num_ecf,\r\n"
        "  npercicmsfrete, selo_fin, cod_municipio, tipopreconfentrada, cupom_id, fin_nfe, emitida, ambiente, \r\n"
        "  chave_acesso, vr_custo_adic, vr_custo_adic_frete, \r\n"
        "  vr_base_fcp, vr_fcp, vr_base_fcp_st, vr_fcp_st, vr_base_fcp_st_ret, vr_fcp_st_ret,\r\n"
        "  vr_base_is, vr_is, vr_base_ibs_cbs, vr_ibs_uf, vr_ibs_mun, vr_cbs, vr_nf_tot%1)\r\n"
        "values (gen_id(notas_idgen, 1), :sestacao, :tipo, :especie, :documento, :dvenda, :ntotal, :nvalordesc, "
        ":ntotdescit, :aobservacao,\r\n"
        "  :acodfornecedor, :anomecliente, :acodvendedor, :acodusuario, :astatus, :ag_marc_preco, :nvalorcomissao,\r\n"
        "  :can_cancel, :cfop, :dentsaid, :frete, :tipofatura, :aidf, :modelo, :serie, NULL, :valor_frete,\r\n"
        "  :outras_despesas, :valor_contabil, :icms_retido, :base_icms_normal, :vr_icms_normal, :base_isentas,\r\n"
        "  :base_outras, :base_antecipado, :icms_antecipado, :base_calc_2, :base_calc_3, :vr_icms_2, :vr_icms_3,\r\n"
        "  :vr_icms_subst, :base_icms_subst, :base_ipi, :valor_ipi, :vr_isentas_ipi, :vr_outras_ipi, :valor_seguro,\r\n"
        "  :acodempresa, :is_venda, :transportador_id, :selo, :base_reducao, :base_iss, :vr_iss, :volumes, "
        ":volumes_esp,\r\n"
        "  :npeso_bruto, :npeso_liq, :pedido_id, :tipo_nota_id, :setor_id, :limpresso, :acodcorretor, "
        ":nvrdescsuframa,\r\n"
        "  :aendereco, :nnumero, :abairro, :acidade, :auf, :acep, :afone, :acgc, :acgf, :data_atual, "
        ":valor_agregado,\r\n"
        "  :cfop_adicional, :form_ini, :form_fin, :aobs_adicional, :numero_serie_ecf, :is_nf_servico, :num_ecf, \r\n"
        "  :npercicmsfrete, :selo_fin, :cod_municipio, :tipopreconfentrada, :cupom_id, :fin_nfe, :emitida, "
        ":ambiente, \r\n"
        "  :chave_acesso, :vr_custo_adic, :vr_custo_adic_frete, \r\n"
        "  :vr_base_fcp, :vr_fcp, :vr_base_fcp_st, :vr_fcp_st, :vr_base_fcp_st_ret, :vr_fcp_st_ret,\r\n"
        "  :vr_base_is, :vr_is, :vr_base_ibs_cbs, :vr_ibs_uf, :vr_ibs_mun, :vr_cbs, :vr_nf_tot%2) returning id")
        .arg(ComRMA ? QStringLiteral(", rma_id") : QString(), ComRMA ? QStringLiteral(", :rma_id") : QString());
}

void TGravacaoNotaEntrada::PreencherParametrosNota(TIBSQL& Comando, TDataSet& Dados) {
    TParams& params = Comando.Params();
    for (int k = 0; k < params.Count(); ++k) {
        TParam& p = params[k];
        const QString nome = p.Name().toLower();
        if (nome == QStringLiteral("limpresso")) {
            p.SetAsString(QStringLiteral("F"));
        } else if (nome == QStringLiteral("acodcorretor") || nome == QStringLiteral("aobs_adicional") ||
                   nome == QStringLiteral("cupom_id")) {
            p.Clear();
        } else if (nome == QStringLiteral("data_atual")) {
            p.SetAsDateTime(Now());
        } else if (nome == QStringLiteral("num_ecf")) {
            TField& f = Dados.FieldByName(nome);
            if (f.IsNull())
                p.Clear();  // an empty text is no number for the column
            else
                p.SetAsString(f.AsString());
        } else {
            TField& f = Dados.FieldByName(nome);
            if (f.IsNull() && Nulavel(nome))
                p.Clear();
            else if (f.IsNull() && (f.DataType() == ftString || f.DataType() == ftMemo || f.DataType() == ftWideString))
                p.SetAsString(QString());
            else if (f.IsNull() && f.DataType() != ftDateTime && f.DataType() != ftDate)
                p.SetAsInteger(0);
            else
                p.SetValue(f.Value());
        }
    }
}

QString TGravacaoNotaEntrada::NumeroSemTalao(IConnectionSession& Sessao) {
    TSequencias sequencias(Sessao.GetDatabase(), Sessao.GetTransaction());
    const int numero = sequencias.ProximoNumeroPorModelo(QStringLiteral("00"), 1, 1);
    return QStringLiteral("%1").arg(numero, 6, 10, QLatin1Char('0'));
}

void TGravacaoNotaEntrada::PrepararGravacao() {
    PrepararMarcacaoPrecos();
    if (NumerarNaGravacao) Numero = NumeroSemTalao(FSessao);
}

void TGravacaoNotaEntrada::PrepararMarcacaoPrecos() {
    if (!BloquearEstoqueMarcacaoPreco) return;
    EditarSeNecessario(cdsDados);
    bool usoOuAtivo = true;
    TClientDataSet itens;
    itens.CloneCursor(cdsItens, true);
    for (itens.First(); !itens.Eof() && usoOuAtivo; itens.Next()) {
        const QString cfop = itens.FieldByName(QStringLiteral("cfop")).AsString().trimmed();
        usoOuAtivo = TCFOP::EhUsoConsumo(cfop) || TCFOP::EhAtivoImobilizado(cfop);
    }
    const bool aguarda = EmissaoEntrada::AguardaMarcacaoPrecos(true, ATipo()) && !usoOuAtivo;
    cdsDados.FieldByName(QStringLiteral("ag_marc_preco")).SetAsString(aguarda ? QStringLiteral("T") : QStringLiteral("F"));
    cdsDados.Post();
}

void TGravacaoNotaEntrada::GerarTitulos(TClientDataSet&, int NotaId) {
    const int fornecedor = cdsDados.FieldByName(QStringLiteral("acodfornecedor")).AsInteger();
    const QString observacao = QStringLiteral("Duplicata referente a NF No.: ") + Numero;
    TClientDataSet titulos;
    titulos.CloneCursor(cdsCPCR, true);
    for (titulos.First(); !titulos.Eof(); titulos.Next()) {
        auto f = [&titulos](const char* Nome) -> TField& { return titulos.FieldByName(QLatin1String(Nome)); };
        TTituloPagarNovo t;
        t.TipoDoc = QStringLiteral("D");
        t.Documento = f("documento").AsString();
        t.Desdobramento = f("desdobramento").AsString().trimmed();
        t.FornecedorID = fornecedor;
        t.Banco = Banco;
        t.DataEmissao = f("data_emissao").AsDateTime();
        t.DataVencto = f("data_vencto").AsDateTime();
        t.ValorNominal = f("valor_nominal").AsCurrency();
        t.Observacao = observacao;
        t.CategoriaID = Categoria;
        t.Prioridade = QStringLiteral("1");
        t.NotaID = NotaId;
        t.LancAutom = QStringLiteral("T");
        t.ContaDebID = ContaDebito;
        t.Direito = Direito;
        TContasPagar::IncluirTituloPagar(t, true, true, FSessao.Contexto(), OnPergunta);
    }
}

bool TGravacaoNotaEntrada::Perfil6() { return Config && Config->GetCodCliente() == 6; }

TGravacaoNotaEntrada::TClasseProdutos TGravacaoNotaEntrada::GetClasseProdutos() {
    const bool padrao = Variante == TVariante::OutrasMercadorias || (Variante == TVariante::SimplesLancamento && Perfil6());
    return padrao ? &ClasseProdutos<TProdutosEx> : &ClasseProdutos<TProdutos>;
}

// Every item into stock (available or blocked until the prices are marked,
// in the note's sector or the fixed sectors of use-and-consumption goods and
// fixed assets), the purchase price and cost of the goods of purchases and
// inbound transfers updated before the item enters, and the purchase order
// served item by item.
void TGravacaoNotaEntrada::DoBaixarEstoque(int NotaId) {
    if (Variante == TVariante::SimplesLancamento && !Perfil6()) return;
    Log(Format(QStringLiteral("%s: DoBaixarEstoque()"), {Origem}));
    if (cdsItens.IsEmpty()) return;
    const QString atipo = ATipo();
    auto opcoes = std::make_shared<TBundle>();
    opcoes->SetBoolean(QStringLiteral("atlz_pelo_custo_medio"), AtualizarPeloCustoMedio);
    {
        IConsultaPtr t = ComandoNaSessao(FSessao, QStringLiteral("select latlz_frete, latlz_icms, latlz_ipi from "
                                                                  "tipos_nota where id = :id"));
        t->Params().ParamByName(QStringLiteral("id")).SetValue(cdsDados.FieldByName(QStringLiteral("TIPO_NOTA_ID")).Value());
        t->Open();
        for (const char* c : {"frete", "icms", "ipi"})
            opcoes->SetBoolean(QStringLiteral("atlz_") + QLatin1String(c),
                               !t->IsEmpty() && t->GetFieldValue(QStringLiteral("latlz_") + QLatin1String(c))
                                                        .toString() == QStringLiteral("T"));
    }
    std::unique_ptr<TProdutos> produtos = GetClasseProdutos()(FSessao.Contexto());
    const QVariant fornecedor = cdsDados.FieldByName(QStringLiteral("ACODFORNECEDOR")).Value();
    const QString historico =
        Format(QStringLiteral("NF No: %s"), {cdsDados.FieldByName(QStringLiteral("DOCUMENTO")).AsString()});
    const TDateTime data = cdsDados.FieldByName(QStringLiteral("DENTSAID")).AsDateTime();
    const int setorNota = cdsDados.FieldByName(QStringLiteral("SETOR_ID")).AsInteger();
    const int pedido = NumeroPedido;
    PostarItens(
        [&] {
            return EmissaoEntrada::DecidirEntrada(BloquearEstoqueMarcacaoPreco, atipo,
                                                  cdsItens.FieldByName(QStringLiteral("cfop")).AsString(), setorNota)
                .Setor;
        },
        [&] {
            auto item = [this](const char* Nome) -> TField& { return cdsItens.FieldByName(QLatin1String(Nome)); };
            const QString produto = item("acodproduto").AsString().trimmed();
            LocalizarAtivo(*produtos, produto);
            const EmissaoEntrada::TEntradaItem entrada =
                EmissaoEntrada::DecidirEntrada(BloquearEstoqueMarcacaoPreco, atipo, item("cfop").AsString(), setorNota);
            produtos->SetSetor(entrada.Setor);
            const double fator = item("nunid_trans").AsFloat();
            const double quantidade = item("nqtde").AsFloat() * fator;
            const QString tipoProduto = produtos->GetTipoProduto();
            if ((atipo == QStringLiteral("02") || atipo == QStringLiteral("06")) &&
                tipoProduto != QStringLiteral("2") && tipoProduto != QStringLiteral("3")) {
                // The cost update divides by the quantity and, for a transfer, by
                // the price: such an item is refused with its name, not left to a
                // quotient of nothing.
                const QString detalhe =
                    std::fabs(quantidade) <= 0.0001
                        ? QString::fromUtf8("A quantidade do produto não pode ser zero")
                        : (atipo == QStringLiteral("06") && item("npreco").AsCurrency() == Currency()
                               ? QString::fromUtf8("O valor unitário do produto não pode ser zero")
                               : QString());
                if (!detalhe.isEmpty())
                    throw uQD_Classes::EValidationError(
                        Format(QString::fromUtf8("Produto: %s (%s) - %s\r\nDetalhes: %s"),
                               {produto, item("areferencia").AsString().trimmed(),
                                item("descr_servico").AsString().trimmed(), detalhe}));
                produtos->AtualizarCustoPelaNota(cdsDados, cdsItens, opcoes.get(), FSessao.GetTransaction());
            }
            const QString unidade = item("aunidade").AsString();
            if (entrada.Bloqueada) {
                produtos->EntrarEstoqueBloqueado(NotaId, fornecedor, data, quantidade, historico);
                Log(Format(
                    QString::fromUtf8("Produto \"%s\": Entrada de %f %s. Estoque bloqueado p/ marcação de preços"),
                    {produto, quantidade, unidade}));
            } else {
                produtos->MovimentarComFornecedor(NotaId, fornecedor, data, quantidade, QVariant(), historico);
                Log(Format(QString::fromUtf8("Produto \"%s\": Entrada de %f %s. Estoque disponível"),
                           {produto, quantidade, unidade}));
            }
            BaixaItemPed(pedido, produto, quantidade);
        });
}

void TGravacaoNotaEntrada::PostarItens(const std::function<int()>& Setor, const std::function<void()>& Postar) {
    cdsItens.DisableControls();
    auto religar = qScopeGuard([this] {
        cdsItens.First();
        cdsItens.EnableControls();
    });
    // The postings go in the order every save shares; each runs on its own
    // line of the note (the cost update reads the line), as the loop did.
    TLoteEstoque lote;
    for (cdsItens.First(); !cdsItens.Eof(); cdsItens.Next()) {
        const QString codigo = cdsItens.FieldByName(QStringLiteral("acodproduto")).AsString().trimmed();
        lote.Adicionar(codigo, Setor(), [&, linha = cdsItens.RecNo()] {
            cdsItens.SetRecNo(linha);
            Postar();
        });
    }
    lote.Aplicar();
}

void TGravacaoNotaEntrada::VisitarProdutosDosItens(
    const std::function<void(TProdutos& Produto, TDataSet& Item)>& Acao) {
    TProdutos produtos(nullptr, FSessao.Contexto(), false, 0);
    TClientDataSet itens;
    itens.CloneCursor(cdsItens, true);
    for (itens.First(); !itens.Eof(); itens.Next()) {
        LocalizarAtivo(produtos, itens.FieldByName(QStringLiteral("acodproduto")).AsString().trimmed());
        Acao(produtos, itens);
    }
}

void TGravacaoNotaEntrada::AtualizarFCIGTINProdutos() {
    if (ATipo() != QStringLiteral("02")) return;
    VisitarProdutosDosItens([this](TProdutos& produtos, TDataSet& itens) {
        // The FCI and the barcode are independent: a kept FCI still lets
        // the barcode be compared.
        const QString fci = itens.FieldByName(QStringLiteral("NUM_FCI")).AsString().trimmed();
        Atualizar(produtos,
                  {produtos.GetNumFCI(), fci,
                   QString::fromUtf8("Deseja atualizar o FCI (Ficha de conteúdo de importação)?\r\nProduto: %s - "
                                     "%s\r\nDe: %s\r\nPara: %s"),
                   QStringLiteral("Atualizar FCI"),
                   QString::fromUtf8("FCI do produto %s-%s alterado de %s para %s pelo lançamento de nota de compra")},
                  OnPergunta, [&] { produtos.SetNumFCI(fci); });
        const QString gtin = itens.FieldByName(QStringLiteral("GTIN14")).AsString().trimmed();
        Atualizar(produtos,
                  {produtos.GetCodBarras(), gtin,
                   QString::fromUtf8("Deseja atualizar o GTIN14?\r\nProduto: %s - %s\r\nDe: %s\r\nPara: %s"),
                   QStringLiteral("Atualizar GTIN14"),
                   QString::fromUtf8("Cód de Barras do produto %s-%s alterado de %s para %s pelo lançamento de nota de "
                                     "compra"),
                   true},
                  OnPergunta, [&] { produtos.SetCodBarras(gtin); });
    });
}

void TGravacaoNotaEntrada::AtualizarNCMProdutos() {
    const QString atipo = ATipo();
    if (atipo != QStringLiteral("02") && atipo != QStringLiteral("06")) return;
    VisitarProdutosDosItens([this](TProdutos& produtos, TDataSet& itens) {
        const QString ncm = itens.FieldByName(QStringLiteral("COD_NCM")).AsString().trimmed();
        Atualizar(produtos,
                  {produtos.GetClassFiscal(), ncm,
                   QString::fromUtf8("Deseja atualizar o Código NCM (Código da nomeclatura do mercosul)?\r\nProduto: "
                                     "%s - %s\r\nDe: %s\r\nPara: %s"),
                   QStringLiteral("Atualizar NCM"),
                   QString::fromUtf8("NCM do produto %s-%s alterado de %s para %s pelo lançamento de nota de compra")},
                  OnPergunta, [&] { produtos.SetClassFiscal(ncm); });
    });
}

// ---------------------------------------------------------------------------------------------------------------
// The purchase order: each saved item's quantity added to the lines it
// serves, and, after the stock step, the note measured against the order to
// close it as fully or partly served (the differences shown, an
// authorisation asked for when the user lacks the right), or the company's
// rule on purchases without an order. A refusal rolls the note back.
void TGravacaoNotaEntrada::BaixaItemPed(int NumeroPedido, const QString& Produto, double Quantidade) {
    if (NumeroPedido == 0) return;
    Log(QStringLiteral("Dando baixa no pedido de compra..."));
    // Each company numbers its orders and codes its products: the note's
    // company names which order and which product.
    const QString empresa = cdsDados.FieldByName(QStringLiteral("acodempresa")).AsString().trimmed();
    IConsultaPtr p = ComandoNaSessao(FSessao, QStringLiteral("select p.id from pedidos p where p.numero = :numero and "
                                                              "p.tipo = 'C' and p.acodempresa = :acodempresa"));
    p->Params().ParamByName(QStringLiteral("numero")).SetAsInteger(NumeroPedido);
    p->Params().ParamByName(QStringLiteral("acodempresa")).SetAsString(empresa);
    p->Open();
    const QVariant pedidoId = p->IsEmpty() ? QVariant() : p->GetFieldValue(QStringLiteral("id"));
    // Found among the order's own lines, not through every line of the product.
    IConsultaPtr u = ComandoNaSessao(FSessao, QStringLiteral("/* TfrmLanNotasFiscaisEnt.BaixaItemPed() */\n"
                                                              "update itemspedido i set i.quant_atend = i.quant_atend + "
                                                              ":quant \n"
                                                              "where i.pedido_id = :pedido_id\n"
                                                              " and i.produto_id || '' = :acodproduto"));
    u->Params().ParamByName(QStringLiteral("quant")).SetAsFloat(Quantidade);
    u->Params().ParamByName(QStringLiteral("pedido_id")).SetValue(pedidoId);
    u->Params().ParamByName(QStringLiteral("acodproduto")).SetAsString(Produto);
    u->Execute();
    if (u->RowsAffected() > 0) {
        Log(QStringLiteral("Baixa no pedido de compra realizado com sucesso"));
        return;
    }
    IConsultaPtr prd = ComandoNaSessao(FSessao, QStringLiteral("select acodproduto, adescricao, areferencia from "
                                                                "produtos where acodproduto = :acodproduto and "
                                                                "acodempresa = :acodempresa"));
    prd->Params().ParamByName(QStringLiteral("acodproduto")).SetAsString(Produto);
    prd->Params().ParamByName(QStringLiteral("acodempresa")).SetAsString(empresa);
    prd->Open();
    if (prd->IsEmpty()) return;
    if (!Sim(Format(QString::fromUtf8("Aviso: Produto: %s-%s da NF-e não consta no pedido de compra informado.\r\n"
                                      "Caso continue, o status do pedido de compra não será devidamente "
                                      "atualizado.\r\nDeseja continuar mesmo assim?"),
                    {Produto, prd->GetFieldValue(QStringLiteral("adescricao")).toString().trimmed()}),
             QStringLiteral("Atualizar pedido de compra"), MB_YESNO | MB_ICONWARNING))
        throw EOperacaoInvalida(QString::fromUtf8("Operação cancelada pelo usuário"));
}

void TGravacaoNotaEntrada::ConferirPedidoCompra(int NotaId) {
    if (!Pedido || Pedido->IsEmpty())
        ConferirSemPedido();
    else
        BaixarPedidoComparado(NotaId);
    AtualizarFCIGTINProdutos();
    AtualizarNCMProdutos();
}

void TGravacaoNotaEntrada::ConferirSemPedido() {
    if (Config && Config->GetPermLanNFSemPedComp()) {
        if (!Sim(QString::fromUtf8("Atenção! O pedido de compra não foi informado. Deseja continuar mesmo assim?"),
                 QString::fromUtf8("Lançamento de NF de entrada"), MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2))
            throw uQD_Classes::EValidationError(QString::fromUtf8("Operação cancelada pelo usuário"));
        GravarLogSistemaNaTransacao(
            Format(QString::fromUtf8("Lançamento de NF-Entrada sem pedido de compra efetuado por permissão via "
                                     "configuração do sistema. Pedido de Compra No.: %s, Fornecedor: %.6d-%s por "
                                     "%.3d-%s."),
                   {Numero, cdsDados.FieldByName(QStringLiteral("acodfornecedor")).AsInteger(),
                    cdsDados.FieldByName(QStringLiteral("anomecliente")).AsString().trimmed(), CodigoUsuario(),
                    NomeUsuario()}),
            8, FSessao.GetTransaction());
        return;
    }
    if (ATipo() == QStringLiteral("02"))
        throw uQD_Classes::EValidationError(QStringLiteral("Informe o pedido de compra e tente novamente"));
}

QJsonObject TGravacaoNotaEntrada::CompararPedido(int NotaId, bool& DiferencaQuantidade) {
    DiferencaQuantidade = false;
    IConsultaPtr q = ComandoNaSessao(FSessao, QString::fromLatin1(SqlComparacao));
    q->Params().ParamByName(QStringLiteral("nota_id")).SetAsInteger(NotaId);
    q->Params().ParamByName(QStringLiteral("pedido_id")).SetAsInteger(Pedido->GetId());
    q->Open();
    QJsonArray produtos;
    for (; !q->Eof(); q->Next()) {
        auto n = [&q](const char* Nome) { return q->FieldByName(QLatin1String(Nome)).AsFloat(); };
        auto t = [&q](const char* Nome) { return q->FieldByName(QLatin1String(Nome)).AsString().trimmed(); };
        const bool quantidade = std::fabs(n("quant_ped") - n("quant_nf")) > 0.0001;
        const bool valor = std::fabs(n("vr_unit_ped") - n("vr_unit_nf")) > 0.001;
        if (!quantidade && !valor) continue;
        DiferencaQuantidade = DiferencaQuantidade || quantidade;
        produtos.append(QJsonObject{{QStringLiteral("acodproduto"), t("acodproduto")},
                                    {QStringLiteral("areferencia"), t("areferencia")},
                                    {QStringLiteral("adescricao"), t("adescricao")},
                                    {QStringLiteral("aunidade"), t("aunidade")},
                                    {QStringLiteral("quant_ped"), n("quant_ped")},
                                    {QStringLiteral("vr_unit_ped"), n("vr_unit_ped")},
                                    {QStringLiteral("quant_nf"), n("quant_nf")},
                                    {QStringLiteral("vr_unit_nf"), n("vr_unit_nf")}});
    }
    return QJsonObject{{QStringLiteral("produtos"), produtos}};
}

void TGravacaoNotaEntrada::BaixarPedidoComparado(int NotaId) {
    TPedidosCompra& pedido = *Pedido;
    const int pedidoId = pedido.GetId();
    const TDBContext ctx = FSessao.Contexto();
    bool diferencaQuantidade = false;
    const QJsonObject diferencas = CompararPedido(NotaId, diferencaQuantidade);
    if (diferencas.value(QStringLiteral("produtos")).toArray().isEmpty()) {
        TPedidosCompra::BaixarAtendidoTotalmente(pedidoId, CodigoUsuario(), ctx);
        return;
    }
    if (!OnConferirDiferencasPedido || !OnConferirDiferencasPedido(diferencas))
        throw ESecurityError(QString::fromUtf8("Baixa de pedido de compra com inconsistências cancelada pelo usuário"));
    const QString permissao = QString::fromLatin1(PermissaoBaixaInconsistente);
    QString autorizacao;
    if (!UsuarioLogado || !UsuarioLogado->Permissoes().PodeAcessar(permissao)) {
        int autorizador = 0;
        QString nome;
        if (!OnAutorizar ||
            !OnAutorizar(permissao,
                         QString::fromUtf8("Você não tem permissão para baixar pedidos de compra com "
                                           "incosistências.\r\nPara continuar, digite as credenciais "
                                           "de quem tenha."),
                         autorizador, nome))
            throw ESecurityError(QString::fromUtf8("Baixa de pedido de compra com inconsistências não autorizada"));
        autorizacao = Format(QStringLiteral("%.3d-%s"), {autorizador, nome.trimmed()});
    }
    if (diferencaQuantidade)
        TPedidosCompra::BaixarAtendidoParcialmente(pedidoId, CodigoUsuario(), ctx);
    else
        TPedidosCompra::BaixarAtendidoTotalmente(pedidoId, CodigoUsuario(), ctx);
    const QString nota = Numero;
    const int fornecedor = cdsDados.FieldByName(QStringLiteral("acodfornecedor")).AsInteger();
    const QString nomeFornecedor = cdsDados.FieldByName(QStringLiteral("anomecliente")).AsString().trimmed();
    const QString texto =
        autorizacao.isEmpty()
            ? Format(QString::fromUtf8("Usuário com permissão para baixar pedido de compra %.11d com inconsistência por "
                                       "lançamento de NF-e. No.: %s, Fornecedor: %.6d-%s por %.3d-%s."),
                     {pedido.GetNumero(), nota, fornecedor, nomeFornecedor, CodigoUsuario(), NomeUsuario()})
            : Format(QString::fromUtf8("Autorizado baixa de pedido de compra %.11d com inconsistência (%s) por "
                                       "lançamento de NF-e. No.: %s, Fornecedor: %.6d-%s por %.3d-%s."),
                     {pedido.GetNumero(), autorizacao, nota, fornecedor, nomeFornecedor, CodigoUsuario(),
                      NomeUsuario()});
    GravarLogSistemaNaTransacao(texto, 8, FSessao.GetTransaction());
}
