#include "uDevolucaoVenda.h"

#include "uDevolucoesSql.h"
#include "uPesquisaDocVenda.h"
#include "uTributosDevolucao.h"
#include "uValidacaoDevolucaoVenda.h"

#include <DateUtils.h>
#include <IB.h>
#include <IBSQL.h>
#include <SysUtils.h>
#include <Variants.h>
#include <uVarConst.h>
#include <uXmlGuardado.h>
#include <dmConfig.h>
#include <uQD_Proc.h>
#include <dmContas.h>
#include <dmDocumentosFiscais.h>
#include <dmEmpresas.h>
#include <dmRMA.h>
#include <dmSequencias.h>
#include <dmSolicitacoesCompras.h>
#include <dmUsuarios.h>
#include <uComissoes.h>
#include <uAppCoreCampos.h>
#include <uAppCoreLogger.h>
#include <uAppCoreValidadores.h>
#include <uCreditos.h>
#include <uEstoque.h>
#include <uLoteEstoque.h>
#include <uMotorFiscalNota.h>
#include <uRegrasFiscais.h>

#include <QCryptographicHash>
#include <QHash>
#include <QLocale>

#include <array>
#include <cmath>

using uAppCore::EValidationError;
using uAppCore::ERecNotFoundError;
using uDevolucoesSql::Comando;

namespace {

constexpr double Tolerancia = 0.0005;
// The quantities the operator types are checked as the shop counts them:
// a thousandth either way is no difference.
constexpr double ToleranciaQtde = 0.001;

QString Digitos(const QString& Texto) {
    QString d;
    for (QChar c : Texto)
        if (c.isDigit()) d += c;
    return d;
}

QString Decimal(double Valor) { return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(Valor, 'f', 2); }

// A stored CPF/CNPJ may carry punctuation, in either column; compared as
// digits against :doc.
QString MesmoDocumento() {
    static const QString Digitos = QStringLiteral("replace(replace(replace(coalesce(%1, ''), '.', ''), '-', ''), '/', '')");
    return QStringLiteral("(%1 = :doc or %2 = :doc)").arg(Digitos.arg(QStringLiteral("acgc")), Digitos.arg(QStringLiteral("acpf")));
}

QString EntregaPendente(int Caixa) {
    return QStringLiteral("Não é possível realizar uma devolução enquanto houver pendência de entrega.\r\nPor favor, "
                          "dirija-se ao caixa nº %1 e solicite o cancelamento da entrega")
        .arg(Caixa, 3, 10, QLatin1Char('0'));
}

QVariant NuloSeZero(int Valor) { return Valor ? QVariant(Valor) : QVariant(); }

// The engine words its refusals in English and names constraints the
// operator cannot act on; the message he reads says what failed (Onde, as
// the caller words it around this text) and what to do, the log keeps the
// engine's text for whoever looks into it.
QString RecusaDoBanco(const EIBError& Erro, const QString& Onde) {
    if (auto log = GetLogger()) log->Error(QStringLiteral("Devolução de venda, %1: %2").arg(Onde, Erro.Message()));
    if (Erro.IsLockConflict()) return QStringLiteral("outra estação está alterando os mesmos registros. Tente novamente");
    return QStringLiteral("o banco de dados recusou a gravação. Os detalhes técnicos estão no log do sistema");
}

// The part Qtde of Sold takes of Valor, or what the earlier returns left of it
// when Qtde ends the line.
Currency Parte(Currency Valor, Currency JaDevolvido, double Qtde, double Vendida, bool Encerra, TRegraDinheiro Regra) {
    if (Encerra) return Valor - JaDevolvido;
    if (Vendida <= Tolerancia) return Currency();
    return ParteDoPercentual(Valor, 100, Qtde, Vendida, Regra);
}

void Parametro(TIBSQL& q, const QString& Nome, const QVariant& Valor) { q.ParamByName(Nome).SetValue(Valor); }

// The money values of a line's taxes, in the order of the columns base_icms,
// icms, base_pis, pis, base_cofins, cofins.
std::array<Currency*, 6> ValoresTributos(TTributosLinha& T) {
    return {&T.BaseIcms, &T.Icms, &T.BasePis, &T.Pis, &T.BaseCofins, &T.Cofins};
}
std::array<Currency, 6> ValoresTributos(const TTributosLinha& T) {
    return {T.BaseIcms, T.Icms, T.BasePis, T.Pis, T.BaseCofins, T.Cofins};
}

}  // namespace

EGravacaoDevolucao::EGravacaoDevolucao(const QString& Etapa, const QString& Mensagem)
    : EValidationError(QStringLiteral("Não foi possível gravar a devolução (etapa \"%1\"): %2").arg(Etapa, Mensagem)),
      FEtapa(Etapa) {}

bool TCfopsMotivo::Substituicao(const QString& Cst, const QString& ListaSubst) {
    const QString situacao = Cst.trimmed().mid(1, 2);
    return situacao.size() == 2 && ListaSubst.split(u',').contains(situacao);
}

QString TCfopsMotivo::DaLinha(bool Interestadual, const QString& Cst, const QString& ListaSubst) const {
    const bool subst = Substituicao(Cst, ListaSubst);
    return Interestadual ? (subst ? ForaSubst : ForaTrib) : (subst ? DentroSubst : DentroTrib);
}

namespace uDevolucaoVenda {

bool PermiteRomaneio(TDBContext Ctx, const QString& Empresa) {
    auto q = Comando(Ctx, QStringLiteral("select permite_emissao_romaneio from tabparam where acodempresa = :e"));
    Parametro(*q, QStringLiteral("e"), Empresa);
    q->ExecQuery();
    return !q->Eof() && q->Fields()[0].AsString().trimmed() == QLatin1String("T");
}

void ConferirFiltro(const TFiltroDocVenda& Filtro) {
    // A packing slip has no access key: its number names it.
    if (Filtro.BuscaPorChave()) {
        if (Filtro.Chave.size() != 44)
            throw EValidationError(QStringLiteral("A chave de acesso deve conter 44 caracteres. Verifique e tente novamente"));
        return;
    }
    if (Filtro.Numero <= 0)
        throw EValidationError(QStringLiteral("O número do documento não foi informado. Verifique e tente novamente"));
    if (Filtro.Modelo == TModeloDocVenda::Pedido) return;
    if (Filtro.Serie.trimmed().isEmpty())
        throw EValidationError(Filtro.Modelo == TModeloDocVenda::CFe
                                   ? QStringLiteral("O número de série do MF-e não foi informado. Verifique e tente novamente")
                                   : QStringLiteral("O número de série do documento não foi informado. Verifique e tente novamente"));
}

namespace {

// The sale document the operator asked for: by its access key, or by its
// model's number and series (the packing slip's also by its cash desk).
QString CondicaoDaBusca(const TFiltroDocVenda& Filtro) {
    if (Filtro.BuscaPorChave()) return QStringLiteral("n.chave_acesso = :chave");
    switch (Filtro.Modelo) {
    case TModeloDocVenda::CFe:
        return QStringLiteral("n.modelo = '59' and n.documento = :numero and n.numero_serie_ecf = :serie");
    case TModeloDocVenda::NFCe:
        return QStringLiteral("n.modelo = '65' and n.documento = :numero and n.serie = :serie");
    case TModeloDocVenda::NFe:
        return QStringLiteral("n.modelo = '55' and n.documento = :numero and n.serie = :serie");
    case TModeloDocVenda::Pedido:
        return QStringLiteral("p.numero = :numero and p.acodempresa = :empresa");
    case TModeloDocVenda::Romaneio:
        return QStringLiteral("n.modelo = '00' and n.documento = :numero and n.serie = :serie and "
                              "n.sestacao = :caixa");
    }
    return {};
}

// The sale's header as the look-up reads it, with what decides whether it
// may be returned at all.
struct TCabecalhoDocVenda {
    TDocVenda Doc;
    QString Finalidade, Romaneio;
    QByteArray Xml;
};

TCabecalhoDocVenda LerCabecalhoDocVenda(TDBContext Ctx, const QString& Empresa, const TFiltroDocVenda& Filtro) {
    const bool porChave = Filtro.BuscaPorChave();
    // An order billed more than once (a note cancelled and issued again)
    // answers with the note in force.
    auto q = Comando(Ctx, QStringLiteral(
        "select n.id, n.documento, n.modelo, case when n.modelo = '59' then n.numero_serie_ecf else n.serie end serie, "
        "n.chave_acesso, n.astatus, n.dvenda, n.acodcliente, n.acgc, n.valor_contabil, ") +
        XmlGuardado::Colunas(QStringLiteral("n.")) + QStringLiteral(", "
        "case p.tipo when 'P' then 'PV' when 'V' then 'DAV' when 'R' then 'OS' end desc_tipo_ped, p.numero num_ped, "
        "n.fin_cupom, rom.documento documento_vinc, coalesce(n.acodvendedor, 0) vendedor, v.anome nome_vendedor, "
        "coalesce(n.acodcorretor, 0) corretor, vc.anome nome_corretor "
        "from notas n left join pedidos p on (n.pedido_id = p.id) "
        "left join notas rom on (n.cupom_id = rom.id and rom.modelo = '00' and rom.fin_cupom = '1') "
        "left join vendedores v on (v.acodvendedor = n.acodvendedor) "
        "left join vendedores vc on (vc.acodvendedor = n.acodcorretor) "
        "where n.acodempresa = :empresa and n.tipo = 'S' and %1 "
        "order by case when n.astatus = 'C' then 1 else 0 end, n.id desc").arg(CondicaoDaBusca(Filtro)));
    Parametro(*q, QStringLiteral("empresa"), Empresa);
    if (porChave)
        Parametro(*q, QStringLiteral("chave"), Filtro.Chave);
    else {
        Parametro(*q, QStringLiteral("numero"), Filtro.Numero);
        if (Filtro.Modelo != TModeloDocVenda::Pedido) Parametro(*q, QStringLiteral("serie"), Filtro.Serie.trimmed());
        if (Filtro.Modelo == TModeloDocVenda::Romaneio) Parametro(*q, QStringLiteral("caixa"), Filtro.Caixa);
    }
    q->ExecQuery();
    if (q->Eof()) throw ERecNotFoundError(QStringLiteral("Documento de venda não encontrado"));
    TCabecalhoDocVenda c;
    TDocVenda& d = c.Doc;
    d.NotaId = q->FieldByName(QStringLiteral("id")).AsInteger();
    d.Documento = q->FieldByName(QStringLiteral("documento")).AsString();
    d.Modelo = q->FieldByName(QStringLiteral("modelo")).AsString().trimmed();
    d.Serie = q->FieldByName(QStringLiteral("serie")).AsString().trimmed();
    d.Chave = q->FieldByName(QStringLiteral("chave_acesso")).AsString().trimmed();
    d.Status = q->FieldByName(QStringLiteral("astatus")).AsString().trimmed();
    d.DVenda = q->FieldByName(QStringLiteral("dvenda")).AsDateTime();
    d.ClienteId = q->FieldByName(QStringLiteral("acodcliente")).AsInteger();
    d.CpfCnpj = Digitos(q->FieldByName(QStringLiteral("acgc")).AsString());
    d.Valor = q->FieldByName(QStringLiteral("valor_contabil")).AsCurrency();
    d.TipoPed = q->FieldByName(QStringLiteral("desc_tipo_ped")).AsString().trimmed();
    d.NumPed = q->FieldByName(QStringLiteral("num_ped")).AsInteger();
    d.Vendedor = q->FieldByName(QStringLiteral("vendedor")).AsInteger();
    d.NomeVendedor = q->FieldByName(QStringLiteral("nome_vendedor")).AsString().trimmed();
    d.Corretor = q->FieldByName(QStringLiteral("corretor")).AsInteger();
    d.NomeCorretor = q->FieldByName(QStringLiteral("nome_corretor")).AsString().trimmed();
    c.Finalidade = q->FieldByName(QStringLiteral("fin_cupom")).AsString().trimmed();
    c.Romaneio = q->FieldByName(QStringLiteral("documento_vinc")).AsString().trimmed();
    c.Xml = XmlGuardado::Ler(q->FieldByName(QStringLiteral("nfe_xml")).Value(),
                             q->FieldByName(QStringLiteral("nfe_xml_z")).Value(),
                             q->FieldByName(QStringLiteral("nfe_xml_cert")).Value(), d.Documento)
                .toUtf8();
    q->Close();
    return c;
}

// A packing slip's fiscal document, a cancelled one or one in another
// customer's name is not returned here.
void ConferirDevolvivel(const TCabecalhoDocVenda& C, const QString& CpfCnpj) {
    // A fiscal document issued for a packing slip, or to adjust one, goes
    // back through the packing slip's return in the billing menu.
    if (C.Finalidade == QLatin1String("2"))
        throw EValidationError(QStringLiteral("Erro: Documento vinculado ao Romaneio Nº: %1. Use a opção de devolução de "
                                              "venda no menu faturamento")
                                   .arg(C.Romaneio));
    if (C.Finalidade == QLatin1String("3"))
        throw EValidationError(QStringLiteral("Erro: Documento de ajuste fiscal. Use a opção de devolução de venda no "
                                              "menu faturamento"));

    if (C.Doc.Status == QLatin1String("C"))
        throw EValidationError(QStringLiteral("O documento %1 está cancelado e não pode ser devolvido").arg(C.Doc.Documento));
    const QString cliente = Digitos(CpfCnpj);
    if (!C.Doc.CpfCnpj.isEmpty() && C.Doc.CpfCnpj != cliente)
        throw EValidationError(QStringLiteral("O documento foi emitido para outro CPF/CNPJ (%1)").arg(C.Doc.CpfCnpj));
}

// A delivery still on its way refuses the return; one that came back is
// known to the save.
void LerEntregas(TDBContext Ctx, TDocVenda& d) {
    auto ent = Comando(Ctx, QStringLiteral("select status, coalesce(caixa_id, 0) from entregas where nota_id = :nota"));
    Parametro(*ent, QStringLiteral("nota"), d.NotaId);
    for (ent->ExecQuery(); !ent->Eof(); ent->Next()) {
        const QString status = ent->Fields()[0].AsString().trimmed();
        if (status == QLatin1String("A") || status == QLatin1String("E"))
            throw EValidationError(EntregaPendente(ent->Fields()[1].AsInteger()));
        if (status == QLatin1String("D")) d.EntregaDevolvida = true;
    }
    ent->Close();
}

// The sale's lines, each with what earlier returns already carried back.
void LerItens(TDBContext Ctx, const QString& Empresa, TDocVenda& d) {
    auto it = Comando(Ctx, QStringLiteral(
        "select ni.id, ni.nota_id, ni.item_id, ni.acodproduto, coalesce(ni.descr_servico, p.adescricao) descricao, "
        "coalesce(ni.aunidade, p.aunidade) aunidade, p.areferencia, p.acodbarras, ni.astatus, ni.cfop, ni.cst, "
        // The return's note classifies the goods as the product is classified
        // now; many sale lines never kept their NCM.
        "coalesce(nullif(trim(p.class_fiscal), ''), ni.cod_ncm) cod_ncm, ni.npercicms, "
        "ni.nqtde, coalesce(ni.qtde_dev, 0) qtde_dev, ni.npreco, ni.nsubtotal, coalesce(ni.nvalordesc, 0) nvalordesc, "
        "coalesce(ni.vr_frete, 0) vr_frete, coalesce(ni.nvr_comissao_vend, 0) com_vend, "
        "coalesce(ni.nvr_comissao_corr, 0) com_corr, "
        "(select coalesce(sum(di.nsubtotal + di.nvalordesc - di.vr_frete), 0) "
        "   from devolucoes_items di inner join devolucoes d on (d.id = di.devolucao_id) "
        "  where di.nota_item_id = ni.id and d.status <> 'C') bruto_dev, "
        "(select coalesce(sum(di.nvalordesc), 0) from devolucoes_items di inner join devolucoes d on "
        "   (d.id = di.devolucao_id) where di.nota_item_id = ni.id and d.status <> 'C') desc_dev, "
        "(select coalesce(sum(di.vr_frete), 0) from devolucoes_items di inner join devolucoes d on "
        "   (d.id = di.devolucao_id) where di.nota_item_id = ni.id and d.status <> 'C') frete_dev, "
        "ni.cst_pis, ni.cst_cofins, coalesce(ni.perc_pis, 0) perc_pis, coalesce(ni.perc_cofins, 0) perc_cofins, "
        "coalesce(ni.vr_base_icms, 0) base_icms, coalesce(ni.vr_icms, 0) icms, coalesce(ni.vr_base_pis, 0) base_pis, "
        "coalesce(ni.vr_pis, 0) pis, coalesce(ni.vr_base_cofins, 0) base_cofins, coalesce(ni.vr_cofins, 0) cofins, "
        "coalesce(t.base_icms, 0) base_icms_dev, coalesce(t.icms, 0) icms_dev, coalesce(t.base_pis, 0) base_pis_dev, "
        "coalesce(t.pis, 0) pis_dev, coalesce(t.base_cofins, 0) base_cofins_dev, coalesce(t.cofins, 0) cofins_dev "
        "from notas_items ni left join produtos p on (p.acodproduto = ni.acodproduto and p.acodempresa = :empresa) "
        // The taxes already carried back by the notes of earlier returns.
        "left join (select r.item_ref_id, sum(r.vr_base_icms) base_icms, sum(r.vr_icms) icms, "
        "   sum(r.vr_base_pis) base_pis, sum(r.vr_pis) pis, sum(r.vr_base_cofins) base_cofins, sum(r.vr_cofins) cofins "
        "   from notas_items r inner join notas rn on (rn.id = r.nota_id) "
        "   where rn.fin_nfe = '4' and rn.tipo = 'E' and rn.astatus <> 'C' and rn.acodempresa = :empresa "
        "   group by r.item_ref_id) t on (t.item_ref_id = ni.id) "
        "where ni.nota_id = :nota order by ni.item_id, ni.id"));
    Parametro(*it, QStringLiteral("empresa"), Empresa);
    Parametro(*it, QStringLiteral("nota"), d.NotaId);
    for (it->ExecQuery(); !it->Eof(); it->Next()) {
        TItemDocVenda i;
        auto campo = [&](const char* n) -> const TParam& { return it->FieldByName(QLatin1String(n)); };
        i.Id = campo("id").AsInteger();
        i.NotaId = campo("nota_id").AsInteger();
        i.ItemId = campo("item_id").AsInteger();
        i.Produto = campo("acodproduto").AsString().trimmed();
        i.Descricao = campo("descricao").AsString().trimmed();
        i.Unidade = campo("aunidade").AsString().trimmed();
        i.Status = campo("astatus").AsString().trimmed();
        i.Referencia = campo("areferencia").AsString().trimmed();
        i.CodBarras = campo("acodbarras").AsString().trimmed();
        i.Cfop = campo("cfop").AsString().trimmed();
        i.Cst = campo("cst").AsString().trimmed();
        i.Ncm = campo("cod_ncm").AsString().trimmed();
        i.PercIcms = campo("npercicms").AsFloat();
        i.QtdeVendida = campo("nqtde").AsFloat();
        i.QtdeDevolvida = campo("qtde_dev").AsFloat();
        i.Preco = campo("npreco").AsCurrency();
        i.Bruto = campo("nsubtotal").AsCurrency();
        i.Desconto = campo("nvalordesc").AsCurrency();
        i.Frete = campo("vr_frete").AsCurrency();
        i.BrutoDevolvido = campo("bruto_dev").AsCurrency();
        i.DescontoDevolvido = campo("desc_dev").AsCurrency();
        i.FreteDevolvido = campo("frete_dev").AsCurrency();
        i.ComissaoVend = campo("com_vend").AsCurrency();
        i.ComissaoCorr = campo("com_corr").AsCurrency();
        i.Tributos.CstPis = campo("cst_pis").AsString().trimmed();
        i.Tributos.CstCofins = campo("cst_cofins").AsString().trimmed();
        i.Tributos.PercPis = campo("perc_pis").AsFloat();
        i.Tributos.PercCofins = campo("perc_cofins").AsFloat();
        const char* const valores[] = {"base_icms", "icms", "base_pis", "pis", "base_cofins", "cofins"};
        for (int v = 0; v < 6; ++v) {
            *ValoresTributos(i.Tributos)[v] = campo(valores[v]).AsCurrency();
            *ValoresTributos(i.TributosDevolvidos)[v] =
                it->FieldByName(QLatin1String(valores[v]) + QStringLiteral("_dev")).AsCurrency();
        }
        d.Itens << i;
    }
}

void LerPagamentos(TDBContext Ctx, TDocVenda& d) {
    // Change (80) is no payment; the store-credit form (97) and cash (00) go
    // back as money.
    auto pg = Comando(Ctx, QStringLiteral(
        "select np.pgto_id, np.valor, fp.e_ressarcivel, fp.descricao, coalesce(np.nsu, np.nsu_vfpe), np.num_aut, "
        "p.nome, p.serial from notas_pgtos np left join formas_pgto fp on (np.pgto_id = fp.codigo) left join pos p on "
        "(np.pos_id = p.id) where np.nota_id = :nota and np.pgto_id not in ('80', '82') order by np.pgto_id, np.id"));
    Parametro(*pg, QStringLiteral("nota"), d.NotaId);
    for (pg->ExecQuery(); !pg->Eof(); pg->Next()) {
        TPagamentoDocVenda p;
        p.Forma = pg->Fields()[0].AsString().trimmed();
        p.Valor = pg->Fields()[1].AsCurrency();
        p.Ressarcivel = pg->Fields()[2].AsString().trimmed() == QLatin1String("T") || p.Forma == QLatin1String("00") ||
                        p.Forma == QLatin1String("97");
        p.Descricao = pg->Fields()[3].AsString().trimmed();
        p.Nsu = pg->Fields()[4].AsString().trimmed();
        p.Autorizacao = pg->Fields()[5].AsString().trimmed();
        p.Pos = pg->Fields()[6].AsString().trimmed();
        p.SerialPos = pg->Fields()[7].AsString().trimmed();
        (p.Ressarcivel ? d.PagRessarcivel : d.PagNaoRessarcivel) += p.Valor;
        d.Pagamentos << p;
    }
}

}  // namespace

TDocVenda PesquisarDocumento(TDBContext Ctx, const QString& Empresa, const TFiltroDocVenda& Filtro,
                             const QString& CpfCnpj) {
    ConferirFiltro(Filtro);
    TCabecalhoDocVenda c = LerCabecalhoDocVenda(Ctx, Empresa, Filtro);
    ConferirDevolvivel(c, CpfCnpj);
    TDocVenda& d = c.Doc;
    LerEntregas(Ctx, d);
    LerItens(Ctx, Empresa, d);
    if (d.Itens.isEmpty()) throw ERecNotFoundError(QStringLiteral("Não foi possível carregar os itens do cupom"));
    // Found by its key, a CF-e is one whatever model the operator chose.
    if (d.Modelo == QLatin1String("59")) uPesquisaDocVenda::AplicarDescontoSubtotalCFe(d, c.Xml);

    LerPagamentos(Ctx, d);
    return d;
}

QString DescricaoDocumento(const TDocVenda& Doc) {
    const QString modelo = Doc.Modelo == QLatin1String("59")   ? QStringLiteral("CF-e")
                           : Doc.Modelo == QLatin1String("65") ? QStringLiteral("NFC-e")
                           : Doc.Modelo == QLatin1String("55") ? QStringLiteral("NF-e")
                           : Doc.Modelo == QLatin1String("00") ? QStringLiteral("Rom")
                                                               : Doc.Modelo;
    const qlonglong numero = Doc.Documento.trimmed().toLongLong();
    return QStringLiteral("%1 %2/%3")
        .arg(modelo, numero > 0 ? QString::number(numero) : Doc.Documento.trimmed(), Doc.Serie.trimmed());
}

TLinhaDevolucao CalcularLinha(const TItemDocVenda& Item, double Qtde, const TDocVenda& Doc, TRegraDinheiro Regra) {
    if (Qtde > Item.Disponivel() + ToleranciaQtde)
        throw EValidationError(
            QStringLiteral("Quantidade informada inválida: Deve ser menor ou igual a quantidade disponível (%1).")
                .arg(Decimal(Item.Disponivel())));
    if (Qtde <= ToleranciaQtde) throw EValidationError(QStringLiteral("Quantidade deve ser maior do que 0(zero)"));
    if (Item.Status == QLatin1String("C"))
        throw EValidationError(QStringLiteral("Não é possível adicionar um item cancelado"));
    TLinhaDevolucao l;
    l.NotaId = Item.NotaId;
    l.NotaItemId = Item.Id;
    l.Documento = DescricaoDocumento(Doc);
    l.Vendedor = Doc.Vendedor;
    l.NomeVendedor = Doc.NomeVendedor;
    l.Corretor = Doc.Corretor;
    l.NomeCorretor = Doc.NomeCorretor;
    l.DataVenda = Doc.DVenda;
    l.Chave = Doc.Chave;
    l.Produto = Item.Produto;
    l.Descricao = Item.Descricao;
    l.Unidade = Item.Unidade;
    l.Cfop = Item.Cfop;
    l.Cst = Item.Cst;
    l.Ncm = Item.Ncm;
    l.PercIcms = Item.PercIcms;
    l.Qtde = Qtde;
    l.QtdeVendida = Item.QtdeVendida;
    l.QtdeDevolvida = Item.QtdeDevolvida;
    l.Preco = Item.Preco;
    const bool encerra = std::fabs(Qtde - Item.Disponivel()) <= Tolerancia;
    l.Bruto = Parte(Item.Bruto, Item.BrutoDevolvido, Qtde, Item.QtdeVendida, encerra, Regra);
    l.Desconto = Parte(Item.Desconto, Item.DescontoDevolvido, Qtde, Item.QtdeVendida, encerra, Regra);
    l.Frete = Parte(Item.Frete, Item.FreteDevolvido, Qtde, Item.QtdeVendida, encerra, Regra);
    l.Total = l.Bruto - l.Desconto + l.Frete;
    const bool inteira = std::fabs(Qtde - Item.QtdeVendida) <= Tolerancia;
    // The commission of a part is kept to the Currency's four places: what
    // the sellers give back is summed over many lines before it is paid.
    const auto comissao = [&](Currency Valor) {
        if (inteira || Item.QtdeVendida <= Tolerancia) return inteira ? Valor : Currency();
        return ParteDoPercentual(Valor, 100, Qtde, Item.QtdeVendida, Regra, 4);
    };
    l.ComissaoVend = comissao(Item.ComissaoVend);
    l.ComissaoCorr = comissao(Item.ComissaoCorr);
    l.Tributos = Item.Tributos;
    for (int v = 0; v < 6; ++v)
        *ValoresTributos(l.Tributos)[v] = Parte(ValoresTributos(Item.Tributos)[v],
                                                ValoresTributos(Item.TributosDevolvidos)[v], Qtde, Item.QtdeVendida,
                                                encerra, Regra);
    l.PagRessarcivel = Doc.PagRessarcivel;
    l.PagNaoRessarcivel = Doc.PagNaoRessarcivel;
    const Currency pagos = Doc.PagRessarcivel + Doc.PagNaoRessarcivel;
    if (pagos > Currency()) {
        l.Ressarcivel = Proporcao(l.Total, Doc.PagRessarcivel, pagos, TRegraDinheiro::Truncar);
        l.NaoRessarcivel = l.Total - l.Ressarcivel;
    } else {
        l.NaoRessarcivel = l.Total;
    }
    return l;
}

void RepartirCredito(QList<TLinhaDevolucao>& Itens) {
    QList<int> vendas;
    for (const TLinhaDevolucao& l : Itens)
        if (!vendas.contains(l.NotaId)) vendas << l.NotaId;
    for (int venda : vendas) {
        QList<int> linhas;
        Currency soma;
        for (int i = 0; i < Itens.size(); ++i)
            if (Itens[i].NotaId == venda) {
                linhas << i;
                soma += Itens[i].Total;
            }
        const TLinhaDevolucao& primeira = Itens[linhas.first()];
        const Currency pagos = primeira.PagRessarcivel + primeira.PagNaoRessarcivel;
        // No payment on record (a note typed without them): the value still
        // comes back, as store credit only, since nothing shows it was paid
        // in a form that goes back as money.
        if (pagos <= Currency()) {
            for (int i : linhas) {
                Itens[i].Ressarcivel = Currency();
                Itens[i].NaoRessarcivel = Itens[i].Total;
            }
            continue;
        }
        const Currency ressarcivel = Proporcao(soma, primeira.PagRessarcivel, pagos, TRegraDinheiro::Truncar);
        Currency dado;
        for (int i : linhas) {
            TLinhaDevolucao& l = Itens[i];
            l.Ressarcivel = i == linhas.last() ? ressarcivel - dado
                                               : Proporcao(l.Total, primeira.PagRessarcivel, pagos, TRegraDinheiro::Truncar);
            // Never more than the line: many lines of a sale each cut below
            // their share could leave a small last line more than its value.
            if (l.Ressarcivel > l.Total) l.Ressarcivel = l.Total;
            dado += l.Ressarcivel;
            l.NaoRessarcivel = l.Total - l.Ressarcivel;
        }
    }
}

namespace {

const char* const SqlMotivos =
    "select id, codigo, descricao, coalesce(setor_id, 0), gera_credito, emite_nfe, exige_rma, cfop_dentro_trib, "
    "cfop_fora_trib, estorna_comissao, cancela_solicit_compra, cfop_dentro_subst, cfop_fora_subst, "
    "(select t.emitir_dev_proprio_nome from tipos_nota t where t.id = motivos_devolucoes.tipo_nota_id), "
    "coalesce(tipo_nota_id, 0), (select t.adescricao from tipos_nota t where t.id = motivos_devolucoes.tipo_nota_id), "
    "(select s.nome from setores_emp s where s.id = motivos_devolucoes.setor_id and (s.acodempresa = :empresa or "
    "s.acodempresa is null)) "
    "from motivos_devolucoes where (acodempresa = :empresa or acodempresa is null) ";

TMotivoDevolucaoVenda LerMotivo(const TIBSQL* q) {
    TMotivoDevolucaoVenda m;
    m.Id = q->Fields()[0].AsInteger();
    m.Codigo = q->Fields()[1].AsString().trimmed();
    m.Descricao = q->Fields()[2].AsString().trimmed();
    m.SetorId = q->Fields()[3].AsInteger();
    m.GeraCredito = q->Fields()[4].AsString().trimmed() == QLatin1String("T");
    m.EmiteNFe = q->Fields()[5].AsString().trimmed() == QLatin1String("T");
    m.ExigeRMA = q->Fields()[6].AsString().trimmed() == QLatin1String("T");
    m.Cfops.DentroTrib = q->Fields()[7].AsString().trimmed();
    m.Cfops.ForaTrib = q->Fields()[8].AsString().trimmed();
    m.Cfops.DentroSubst = q->Fields()[11].AsString().trimmed();
    m.Cfops.ForaSubst = q->Fields()[12].AsString().trimmed();
    m.EstornaComissao = q->Fields()[9].AsString().trimmed() == QLatin1String("T");
    m.CancelaSolicitCompra = q->Fields()[10].AsString().trimmed() == QLatin1String("T");
    m.ProprioNome = q->Fields()[13].AsString().trimmed() != QLatin1String("F");
    m.TipoNotaId = q->Fields()[14].AsInteger();
    m.DescricaoTipoNota = q->Fields()[15].AsString().trimmed();
    m.NomeSetor = q->Fields()[16].AsString().trimmed();
    return m;
}

}  // namespace

bool Interestadual(const QString& UfCliente, const QString& UfEmpresa) {
    const QString uf = UfCliente.trimmed();
    return !uf.isEmpty() && uf != UfEmpresa.trimmed();
}

TMotivoDevolucaoVenda CarregarMotivo(TDBContext Ctx, const QString& Empresa, int MotivoId) {
    auto q = Comando(Ctx, QLatin1String(SqlMotivos) + QStringLiteral("and id = :id"));
    Parametro(*q, QStringLiteral("id"), MotivoId);
    Parametro(*q, QStringLiteral("empresa"), Empresa);
    q->ExecQuery();
    if (q->Eof()) throw ERecNotFoundError(QStringLiteral("Informe o motivo da devolução e tente novamente"));
    return LerMotivo(q.get());
}

QList<TMotivoDevolucaoVenda> Motivos(TDBContext Ctx, const QString& Empresa) {
    auto q = Comando(Ctx, QLatin1String(SqlMotivos) + QStringLiteral("order by codigo"));
    Parametro(*q, QStringLiteral("empresa"), Empresa);
    QList<TMotivoDevolucaoVenda> r;
    for (q->ExecQuery(); !q->Eof(); q->Next()) r << LerMotivo(q.get());
    return r;
}

QString DicaDoMotivo(const TMotivoDevolucaoVenda& M) {
    const auto sim = [](bool Valor) { return Valor ? QStringLiteral("Sim") : QStringLiteral("Não"); };
    QStringList linhas{QStringLiteral("Descrição do Motivo da Devolução"), QString(),
                       QStringLiteral("Configurações do Motivo de Devolução"),
                       QStringLiteral("Emite NF-e: %1").arg(sim(M.EmiteNFe)),
                       QStringLiteral("Gera Crédito: %1").arg(sim(M.GeraCredito)),
                       QStringLiteral("Estorna Comissão: %1").arg(sim(M.EstornaComissao)),
                       QStringLiteral("Cancela Solicitação de Compra: %1").arg(sim(M.CancelaSolicitCompra)),
                       QStringLiteral("Exige RMA: %1").arg(sim(M.ExigeRMA))};
    if (!M.NomeSetor.isEmpty())
        linhas << QStringLiteral("Setor: %1 - %2").arg(M.SetorId, 2, 10, QLatin1Char('0')).arg(M.NomeSetor);
    if (M.TipoNotaId > 0)
        linhas << QStringLiteral("Tipo de Nota: %1 - %2").arg(M.TipoNotaId, 2, 10, QLatin1Char('0')).arg(M.DescricaoTipoNota);
    return linhas.join(QStringLiteral("\r\n"));
}

const TMotivoDevolucaoVenda* MotivoDoCodigo(const QList<TMotivoDevolucaoVenda>& Motivos, const QString& Codigo) {
    const QString c = Codigo.trimmed();
    if (c.isEmpty()) return nullptr;
    bool numero = false;
    const int n = c.toInt(&numero);
    for (const TMotivoDevolucaoVenda& m : Motivos)
        if (m.Codigo == c) return &m;
    // "2" is the reason "02": the code is typed as a number.
    if (numero)
        for (const TMotivoDevolucaoVenda& m : Motivos) {
            bool ok = false;
            if (m.Codigo.toInt(&ok) == n && ok) return &m;
        }
    return nullptr;
}

QStringList AvisosDoMotivo(const TMotivoDevolucaoVenda& M) {
    const QString atencao = QStringLiteral("Atenção! O motivo de devolução informado está configurado p/ %1. Confirma?");
    QStringList a;
    if (!M.EstornaComissao && !M.GeraCredito)
        a << atencao.arg(QStringLiteral("NÃO ESTORNAR a comissão do vendedor e NÃO GERAR CRÉDITO p/ o cliente"));
    else if (!M.GeraCredito)
        a << atencao.arg(QStringLiteral("NÃO GERAR CRÉDITO p/ o cliente"));
    else if (!M.EstornaComissao)
        a << atencao.arg(QStringLiteral("NÃO ESTORNAR a comissão do vendedor"));
    if (!M.CancelaSolicitCompra)
        a << atencao.arg(QStringLiteral("NÃO CANCELAR as solicitações de compras abertas vinculadas aos itens"));
    return a;
}

QString FoneCliente(TDBContext Ctx, int ClienteId) {
    if (ClienteId <= 0) return {};
    auto q = Comando(Ctx, QStringLiteral("select afone from cliente where acodcliente = :c"));
    Parametro(*q, QStringLiteral("c"), ClienteId);
    q->ExecQuery();
    return q->Eof() ? QString() : q->Fields()[0].AsString().trimmed();
}

std::pair<int, QString> ClientePorCpfCnpj(TDBContext Ctx, const QString& CpfCnpj) {
    const QString doc = Digitos(CpfCnpj);
    if (doc.isEmpty()) return {0, {}};
    auto q = Comando(Ctx, QStringLiteral("select first 1 acodcliente, anome from cliente where coalesce(linativo, 'F') "
                                         "<> 'T' and %1 order by acodcliente").arg(MesmoDocumento()));
    Parametro(*q, QStringLiteral("doc"), doc);
    q->ExecQuery();
    if (q->Eof()) return {0, {}};
    return {q->Fields()[0].AsInteger(), q->Fields()[1].AsString().trimmed()};
}

TRegraDinheiro RegraArredondamento(TDBContext Ctx, const QString& Empresa) {
    auto q = Comando(Ctx, QStringLiteral("select metodo_arred from tabparam where acodempresa = :e"));
    Parametro(*q, QStringLiteral("e"), Empresa);
    q->ExecQuery();
    const bool truncar = !q->Eof() && q->Fields()[0].AsString().trimmed() == QLatin1String("T");
    return truncar ? TRegraDinheiro::Truncar : TRegraDinheiro::ABNT;
}

TModeloDocVenda TRmaDevolucao::Modelo() const {
    const QString modelo = ChaveVenda.mid(20, 2);
    if (modelo == QLatin1String("65")) return TModeloDocVenda::NFCe;
    if (modelo == QLatin1String("55")) return TModeloDocVenda::NFe;
    return TModeloDocVenda::CFe;
}

TRmaDevolucao ConferirRMA(TDBContext Ctx, const QString& Empresa, qint64 Numero, int ClienteId, int MotivoId) {
    auto q = Comando(Ctx, QStringLiteral(
        "select r.id, r.cliente_id, r.chave_acesso_venda, r.acodproduto, coalesce(r.nota_venda_id, 0), r.status, "
        "r.finalidade from rma r where r.numero = :numero and r.acodempresa = :empresa"));
    Parametro(*q, QStringLiteral("numero"), Numero);
    Parametro(*q, QStringLiteral("empresa"), Empresa);
    q->ExecQuery();
    if (q->Eof()) throw ERecNotFoundError(QStringLiteral("RMA não cadastrado"));
    if (ClienteId <= 0) throw EValidationError(QStringLiteral("Informe um cliente válido e tente novamente"));
    const TMotivoDevolucaoVenda motivo = CarregarMotivo(Ctx, Empresa, MotivoId);
    if (motivo.GeraCredito && q->Fields()[6].AsString().trimmed() == QLatin1String("1"))
        throw ERecNotFoundError(QStringLiteral("O motivo da devolução está configurado para GERAR CRÉDITO, entretanto o "
                                               "RMA tem como finalidade, enviar para conserto. Verifique e tente novamente"));
    if (q->Fields()[1].AsInteger() != ClienteId)
        throw EValidationError(QStringLiteral("O cliente informado não corresponde ao cliente informado no RMA."));
    if (q->Fields()[5].AsString().trimmed() != QLatin1String("1"))
        throw EValidationError(
            QStringLiteral("Não é possível informar um RMA que não esteja aguardando entrada de mercadoria"));
    TRmaDevolucao r;
    r.Id = q->Fields()[0].AsInteger();
    r.ChaveVenda = q->Fields()[2].AsString().trimmed();
    r.Produto = q->Fields()[3].AsString().trimmed();
    r.NotaVendaId = q->Fields()[4].AsInteger();
    return r;
}

void Validar(const TDevolucaoVenda& Dev, const TMotivoDevolucaoVenda& Motivo, const QString& ProdutoRma) {
    const QString doc = Digitos(Dev.CpfCnpj);
    if (doc.isEmpty()) throw EValidationError(QStringLiteral("Informe um CPF ou CNPJ válido e tente novamente"));
    if (doc.size() == 11 && !TCPF::EhValido(doc, true))
        throw EValidationError(QStringLiteral("O CPF informado é inválido"));
    if (doc.size() != 11 && !TCNPJ::EhValido(doc, true))
        throw EValidationError(QStringLiteral("O CNPJ informado é inválido"));
    if (Dev.ClienteId <= 0) throw EValidationError(QStringLiteral("Cliente não cadastrado"));
    if (Motivo.Id <= 0) throw ERecNotFoundError(QStringLiteral("Informe o motivo da devolução e tente novamente"));
    if (Dev.Itens.isEmpty())
        throw EValidationError(QStringLiteral("Não é possível gravar uma devolução sem itens"));
    if (Motivo.ExigeRMA && Dev.RmaId.isNull())
        throw EValidationError(QStringLiteral("O motivo da devolução exige um RMA vinculado.\r\nVerifique e tente novamente"));
    // One sale line on several return lines counts once against what the
    // sale has left.
    QHash<int, double> porLinha;
    for (const TLinhaDevolucao& l : Dev.Itens) {
        const QString produto = QStringLiteral("\r\nProduto: %1-%2").arg(l.Produto, l.Descricao);
        const double total = porLinha[l.NotaItemId] += l.Qtde;
        if (total > l.QtdeVendida - l.QtdeDevolvida + ToleranciaQtde)
            throw EValidationError(QStringLiteral("Informe uma quantidade válida e tente novamente") + produto);
        if (l.Qtde <= ToleranciaQtde)
            throw EValidationError(QStringLiteral("Quantidade não pode ser 0(zero). Verifique e tente novamente") + produto);
        if (!Dev.RmaId.isNull() && l.Produto != ProdutoRma)
            throw EValidationError(QStringLiteral("Este item difere do item informado no RMA.\r\nVerifique e tente novamente") +
                                   produto);
    }
    if (!Dev.RmaId.isNull() && !Motivo.EmiteNFe)
        throw EValidationError(QStringLiteral("O motivo da devolução esta configurado para não emitir NF-e. Portanto, "
                                              "o RMA não pode ser informado"));
    if (!Dev.RmaId.isNull() && Dev.Itens.size() > 1)
        throw EValidationError(QStringLiteral("Não é possível adicionar mais de 1(um) item quando houver um RMA vinculado"));
}

QString ProdutoDoRMA(TDBContext Ctx, const QString& Empresa, const QVariant& RmaId) {
    if (RmaId.isNull()) return {};
    auto q = Comando(Ctx, QStringLiteral("select acodproduto from rma where id = :id and acodempresa = :empresa"));
    Parametro(*q, QStringLiteral("id"), RmaId);
    Parametro(*q, QStringLiteral("empresa"), Empresa);
    q->ExecQuery();
    return q->Eof() ? QString() : q->Fields()[0].AsString().trimmed();
}

}  // namespace uDevolucaoVenda

// ---- Saving ----------------------------------------------------------------

namespace {

// The header's digest: a fixed prefix and the saved values, so a row changed
// outside the program no longer matches.
QString Digest(int Id, int Numero, int ClienteId, TDateTime Emissao, const QString& Status, Currency Valor,
               int MotivoId) {
    const QString texto = QStringLiteral("QDDEV") + QString::number(Id) + QString::number(Numero) +
                          QString::number(ClienteId) + FormatDateTime(QStringLiteral("yyyymmddhhnnss"), Emissao) + Status +
                          QString::number(Valor.Units()) + QString::number(MotivoId) + QStringLiteral("TFF");
    return QString::fromLatin1(QCryptographicHash::hash(texto.toUtf8(), QCryptographicHash::Md5).toHex());
}

// What the save needs of each sale a return line comes from.
struct TVendaOrigem {
    int Vendedor = 0, Corretor = 0;
    QString Modelo, Documento, Serie, Estacao, TipoPed;
    qint64 NumPed = 0;
    Currency Valor;
};

struct TEstadoGravacao {
    TEstadoGravacao(IConnectionSessionPtr S, const TDevolucaoVenda& D) : Sessao(std::move(S)), Ctx(Sessao->Contexto()), Dev(D) {}
    IConnectionSessionPtr Sessao;
    TDBContext Ctx;
    const TDevolucaoVenda& Dev;
    QHash<int, TVendaOrigem> Vendas;
    bool EntregaDevolvida = false;  // the sale's delivery came back: no credit
    TMotivoDevolucaoVenda Motivo;
    QString Empresa;
    int Usuario = 0;
    TDateTime Agora;
    int Id = 0, Numero = 0, NotaId = 0;
    int Setor = 0;  // where the goods went back in
    Currency Valor, Ressarcivel, NaoRessarcivel;
    // Each line's taxes on the return NF-e, computed before anything is
    // written: the tax engine reads the registry in a transaction of its
    // own, which must not meet this one's writes.
    QList<TLinhaTributosDevolucao> LinhasTributos;
    QList<TTributosDevolucao> Tributos;
};

int Gerador(TDBContext Ctx, const char* Nome) {
    auto g = Comando(Ctx, QStringLiteral("select gen_id(%1, 1) from rdb$database").arg(QLatin1String(Nome)));
    g->ExecQuery();
    return g->Fields()[0].AsInteger();
}

void GravarCabecalho(TEstadoGravacao& E) {
    E.Id = Gerador(E.Ctx, "gen_devolucoes_id");
    E.Numero = TSequencias(*E.Ctx.Database, *E.Ctx.Transaction)
                   .ProximoValorSequencia(QStringLiteral("devolucoes"), E.Empresa, 1);
    auto c = Comando(E.Ctx, QStringLiteral(
        "insert into devolucoes (id, acodempresa, numero, dh_emissao, cliente_id, motivo_id, status, valor, rma_id, "
        "estoque_baixado, comissao_estornada, credito_gerado, md5, observacoes, attachment_id) values (:id, :empresa, "
        ":numero, :dh, :cliente, :motivo, 'A', :valor, :rma, 'T', 'F', 'F', :md5, :obs, :sessao)"));
    Parametro(*c, QStringLiteral("id"), E.Id);
    Parametro(*c, QStringLiteral("empresa"), E.Empresa);
    Parametro(*c, QStringLiteral("numero"), E.Numero);
    c->ParamByName(QStringLiteral("dh")).SetAsDateTime(E.Agora);
    Parametro(*c, QStringLiteral("cliente"), E.Dev.ClienteId);
    Parametro(*c, QStringLiteral("motivo"), E.Motivo.Id);
    c->ParamByName(QStringLiteral("valor")).SetAsCurrency(E.Valor);
    Parametro(*c, QStringLiteral("rma"), E.Dev.RmaId);
    Parametro(*c, QStringLiteral("md5"), Digest(E.Id, E.Numero, E.Dev.ClienteId, E.Agora, QStringLiteral("A"), E.Valor,
                                                E.Motivo.Id));
    Parametro(*c, QStringLiteral("obs"), E.Dev.Observacoes.isEmpty() ? QVariant() : QVariant(E.Dev.Observacoes));
    // The voucher names the operator of the session that saved the return.
    const int sessao = TCreditos::ObterSessao ? TCreditos::ObterSessao() : 0;
    Parametro(*c, QStringLiteral("sessao"), sessao > 0 ? QVariant(sessao) : QVariant());
    c->ExecQuery();
}

void CarregarVendas(TEstadoGravacao& E);

void GravarItens(TEstadoGravacao& E) {
    CarregarVendas(E);
    auto c = Comando(E.Ctx, QStringLiteral(
        "insert into devolucoes_items (id, devolucao_id, nota_id, nota_item_id, item_id, acodproduto, nqtde, npreco, "
        "npercdesc, nvalordesc, vr_frete, nsubtotal, aunidade, vr_comissao_vend, vr_comissao_corr, observacoes) "
        "values (gen_id(gen_devolucoes_items_id, 1), :dev, :nota, :nota_item, :item, :produto, :qtde, :preco, "
        ":percdesc, :desc, :frete, :subtotal, :un, :cvend, :ccorr, :obs)"));
    // The sold quantity bounds the increment here, in the saving transaction:
    // a return another station committed after this one loaded the sale
    // counts, and so does the same line twice in this return.
    auto q = Comando(E.Ctx, QStringLiteral(
        "update notas_items set qtde_dev = coalesce(qtde_dev, 0) + :qtde where id = :id "
        "and coalesce(qtde_dev, 0) + :qtde <= nqtde + 0.0005"));
    int item = 0;
    for (const TLinhaDevolucao& l : E.Dev.Itens) {
        Parametro(*q, QStringLiteral("qtde"), l.Qtde);
        Parametro(*q, QStringLiteral("id"), l.NotaItemId);
        q->ExecQuery();
        if (q->RowsAffected() != 1)
            throw EValidationError(
                QStringLiteral("A quantidade vendida do item #%1 já foi devolvida; carregue o documento novamente")
                    .arg(l.NotaItemId, 3, 10, QLatin1Char('0')));
        Parametro(*c, QStringLiteral("dev"), E.Id);
        Parametro(*c, QStringLiteral("nota"), l.NotaId);
        Parametro(*c, QStringLiteral("nota_item"), l.NotaItemId);
        Parametro(*c, QStringLiteral("item"), ++item);
        Parametro(*c, QStringLiteral("produto"), l.Produto);
        Parametro(*c, QStringLiteral("qtde"), l.Qtde);
        c->ParamByName(QStringLiteral("preco")).SetAsCurrency(l.Preco);
        const double perc = l.Bruto > Currency() ? Razao(l.Desconto, l.Bruto) * 100 : 0;
        Parametro(*c, QStringLiteral("percdesc"), perc);
        c->ParamByName(QStringLiteral("desc")).SetAsCurrency(l.Desconto);
        c->ParamByName(QStringLiteral("frete")).SetAsCurrency(l.Frete);
        c->ParamByName(QStringLiteral("subtotal")).SetAsCurrency(l.Total);
        Parametro(*c, QStringLiteral("un"), l.Unidade);
        c->ParamByName(QStringLiteral("cvend")).SetAsCurrency(l.ComissaoVend);
        c->ParamByName(QStringLiteral("ccorr")).SetAsCurrency(l.ComissaoCorr);
        Parametro(*c, QStringLiteral("obs"), l.Observacoes.isEmpty() ? QVariant() : QVariant(l.Observacoes));
        c->ExecQuery();
    }
}

QString NumeroDevolucao(const TEstadoGravacao& E) { return QStringLiteral("%1").arg(E.Numero, 6, 10, QLatin1Char('0')); }

QString NomeModelo(const QString& Modelo) {
    if (Modelo == QLatin1String("59")) return QStringLiteral("CF-e");
    if (Modelo == QLatin1String("65")) return QStringLiteral("NFC-e");
    if (Modelo == QLatin1String("55")) return QStringLiteral("NF-e");
    if (Modelo == QLatin1String("00")) return QStringLiteral("Rom");
    return Modelo;
}

// The sales the lines come from, read once in the saving transaction.
void CarregarVendas(TEstadoGravacao& E) {
    auto q = Comando(E.Ctx, QStringLiteral(
        "select coalesce(n.acodvendedor, 0), coalesce(n.acodcorretor, 0), n.modelo, n.documento, "
        "case when n.modelo = '59' then n.numero_serie_ecf else n.serie end, n.sestacao, "
        "case p.tipo when 'P' then 'PV' when 'V' then 'DAV' when 'R' then 'OS' end, coalesce(p.numero, 0), "
        "n.valor_contabil from notas n left join pedidos p on (n.pedido_id = p.id) "
        "where n.id = :id and n.acodempresa = :empresa"));
    for (const TLinhaDevolucao& l : E.Dev.Itens) {
        if (E.Vendas.contains(l.NotaId)) continue;
        Parametro(*q, QStringLiteral("id"), l.NotaId);
        Parametro(*q, QStringLiteral("empresa"), E.Empresa);
        q->ExecQuery();
        if (q->Eof()) throw ERecNotFoundError(QStringLiteral("Documento de venda %1 não encontrado").arg(l.NotaId));
        TVendaOrigem v;
        v.Vendedor = q->Fields()[0].AsInteger();
        v.Corretor = q->Fields()[1].AsInteger();
        v.Modelo = q->Fields()[2].AsString().trimmed();
        v.Documento = q->Fields()[3].AsString().trimmed();
        v.Serie = q->Fields()[4].AsString().trimmed();
        v.Estacao = q->Fields()[5].AsString().trimmed();
        v.TipoPed = q->Fields()[6].AsString().trimmed();
        v.NumPed = q->Fields()[7].AsLargeInt();
        v.Valor = q->Fields()[8].AsCurrency();
        q->Close();
        E.Vendas.insert(l.NotaId, v);
    }
}

QString HistoricoEstoque(const TEstadoGravacao& E, const TLinhaDevolucao& L) {
    const TVendaOrigem& v = E.Vendas[L.NotaId];
    const QString estacao = QStringLiteral("%1").arg(v.Estacao.toInt(), 3, 10, QLatin1Char('0'));
    const QString venda = QStringLiteral("Vda: (%1-%2-%3, PDV: %4)").arg(NomeModelo(v.Modelo), v.Documento, v.Serie, estacao);
    if (v.NumPed > 0)
        return QStringLiteral("DEV. No.: %1, Ped.: %2%3, %4")
            .arg(NumeroDevolucao(E), v.TipoPed, QStringLiteral("%1").arg(v.NumPed, 10, 10, QLatin1Char('0')), venda);
    return QStringLiteral("DEV. No.: %1, %2").arg(NumeroDevolucao(E), venda);
}

// Checked here, in the saving transaction, and not only on the screen: a
// delivery still under way refuses the return; one that came back asks for
// the whole sale with every title cancelled, and is cancelled with it.
void CancelarEntrega(TEstadoGravacao& E) {
    auto q = Comando(E.Ctx, QStringLiteral("select status, coalesce(caixa_id, 0) from entregas where nota_id = :nota"));
    QList<int> devolvidas;
    for (auto v = E.Vendas.cbegin(); v != E.Vendas.cend(); ++v) {
        Parametro(*q, QStringLiteral("nota"), v.key());
        for (q->ExecQuery(); !q->Eof(); q->Next()) {
            const QString status = q->Fields()[0].AsString().trimmed();
            if (status == QLatin1String("A") || status == QLatin1String("E"))
                throw EValidationError(EntregaPendente(q->Fields()[1].AsInteger()));
            if (status == QLatin1String("D") && !devolvidas.contains(v.key())) devolvidas << v.key();
        }
        q->Close();
    }
    if (devolvidas.isEmpty()) return;
    if (E.Vendas.size() > 1)
        throw EValidationError(QStringLiteral("Não é possível realizar devolução de cupom com entrega pendente, quando há "
                                              "itens de diferentes cupons"));
    const int venda = devolvidas.first();
    if (E.Valor != E.Vendas[venda].Valor)
        throw EValidationError(QStringLiteral("Para cupom com entrega pendente, a devolução deve ser total"));
    auto t = Comando(E.Ctx, QStringLiteral("select count(*) from contasreceber where venda_id = :venda and status <> 'C' "
                                           "and acodempresa = :empresa"));
    Parametro(*t, QStringLiteral("venda"), venda);
    Parametro(*t, QStringLiteral("empresa"), E.Empresa);
    t->ExecQuery();
    if (t->Fields()[0].AsInteger() > 0)
        throw ERecNotFoundError(QStringLiteral("Não foi possível concluir operação. Existem títulos em aberto para este cupom."));
    auto c = Comando(E.Ctx, QStringLiteral("update entregas set status = 'C' where status = 'D' and nota_id = :nota"));
    Parametro(*c, QStringLiteral("nota"), venda);
    c->ExecQuery();
    E.EntregaDevolvida = true;
}

// The seller's and the broker's commission of each line go back: as a
// launch of their commission invoice when the company keeps invoices, else
// taken out of their credit account.
void EstornarComissoes(TEstadoGravacao& E) {
    if (!E.Motivo.EstornaComissao) return;
    auto cfg = Comando(E.Ctx, QStringLiteral("select coalesce(usar_fatura_comissoes, 'F') from tabparam where acodempresa = :e"));
    Parametro(*cfg, QStringLiteral("e"), E.Empresa);
    cfg->ExecQuery();
    const bool fatura = !cfg->Eof() && cfg->Fields()[0].AsString().trimmed() == QLatin1String("T");
    cfg->Close();
    for (const TLinhaDevolucao& l : E.Dev.Itens) {
        const TVendaOrigem& v = E.Vendas[l.NotaId];
        const struct {
            int Codigo;
            Currency Valor;
            bool Corretor;
        } partes[] = {{v.Vendedor, l.ComissaoVend, false}, {v.Corretor, l.ComissaoCorr, true}};
        for (const auto& p : partes) {
            if (p.Codigo <= 0 || p.Valor <= Currency()) continue;
            if (fatura) {
                const Currency taxa = l.Total > Currency()
                                         ? Proporcao(Currency(100), p.Valor, l.Total, TRegraDinheiro::ABNT, 4)
                                         : Currency();
                TFaturaComissoes::CreateAberta(E.Sessao, p.Codigo, E.Empresa)
                    ->LancarDevolucao(QStringLiteral("No.: %1").arg(NumeroDevolucao(E)), l.NotaId, E.Agora, l.Total, taxa,
                                      p.Valor, QVariant(), E.Usuario,
                                      QStringLiteral("Produto: %1-%2, Qtde: %3")
                                          .arg(l.Produto, l.Descricao, QString::number(l.Qtde, 'f', 2)));
                continue;
            }
            TContas contas(nullptr, E.Ctx);
            contas.Direito = QStringLiteral("LAN_DEV_VENDA");
            contas.FindByKey(uValidacaoDevolucaoVenda::ContaComissao(E.Ctx, p.Codigo, p.Corretor));
            contas.Debitar(QStringLiteral("DEV No.: %1, ITEM: %2-%3, QTD: %4")
                               .arg(NumeroDevolucao(E), l.Produto, l.Descricao,
                                    QLocale(QLocale::Portuguese, QLocale::Brazil).toString(l.Qtde, 'f', 2))
                               .left(80),
                           E.Usuario, p.Valor, E.Agora, QVariant(), QVariant());
        }
    }
}

// The goods came back, so nothing of them needs buying: the open purchase
// requests of each product are cancelled with the return.
void CancelarSolicitacoesCompra(TEstadoGravacao& E) {
    if (!E.Motivo.CancelaSolicitCompra) return;
    QStringList produtos;
    for (const TLinhaDevolucao& l : E.Dev.Itens)
        if (!produtos.contains(l.Produto)) produtos << l.Produto;
    for (const QString& p : produtos)
        TSolicitacoesCompras::CancelarSolicitacoesDoProduto(
            E.Empresa, p, QStringLiteral("Devolução de Venda No.: %1").arg(NumeroDevolucao(E)), E.Ctx);
}

// The RMA's goods arrived with the return's note: it waits for the maker.
void AvancarRMA(TEstadoGravacao& E) {
    if (E.Dev.RmaId.isNull() || !E.NotaId) return;
    TRMA::RegistrarNotaEntrada(true, E.Dev.RmaId.toInt(), E.Ctx, E.Usuario, E.NotaId);
}

void EntrarEstoque(TEstadoGravacao& E) {
    // The movement names the return's note, whose rows follow.
    if (E.Motivo.EmiteNFe && !E.NotaId) E.NotaId = Gerador(E.Ctx, "notas_idgen");
    IEstoquePtr estoque = TEstoqueFactory::CriarEstrategia(E.Ctx.Database, E.Ctx.Transaction, true, true, false);
    int setor = E.Dev.RmaId.isNull() ? E.Motivo.SetorId : 9;
    if (setor <= 0) setor = estoque->GetSetorPadrao();
    // Where packing slips are issued, goods that come back without a note
    // keep to the sectors apart from the fiscal stock (1000 above).
    if (!E.Motivo.EmiteNFe && uDevolucaoVenda::PermiteRomaneio(E.Ctx, E.Empresa)) setor += 1000;
    E.Setor = setor;
    TLoteEstoque lote;
    for (const TLinhaDevolucao& l : E.Dev.Itens)
        lote.Adicionar(l.Produto, E.Empresa, setor, [&E, &estoque, &l, setor] {
            auto ativo = Comando(
                E.Ctx, QStringLiteral(
                           "select coalesce(linativo, 'F') from produtos where acodproduto = :p and acodempresa = :e"));
            Parametro(*ativo, QStringLiteral("p"), l.Produto);
            Parametro(*ativo, QStringLiteral("e"), E.Empresa);
            ativo->ExecQuery();
            if (ativo->Eof()) throw EValidationError(QStringLiteral("Produto \"%1\" não cadastrado").arg(l.Produto));
            if (ativo->Fields()[0].AsString().trimmed() == QLatin1String("T"))
                throw EValidationError(
                    QStringLiteral("Atenção! O produto \"%1\" está inativo. Não é possível dar entrada "
                                   "em um produto enquanto estiver nesta condição")
                        .arg(l.Produto));
            const QString historico = HistoricoEstoque(E, l).left(80);
            estoque->MovimentarEstoque(l.Produto, E.Empresa, E.Agora, l.Qtde, setor, false, E.Dev.ClienteId,
                                       NuloSeZero(E.NotaId), {}, E.Id, historico, E.Usuario, false, 0);
        });
    lote.Aplicar();
}

void LancarCredito(TEstadoGravacao& E) {
    if (!E.Motivo.GeraCredito || E.EntregaDevolvida) return;
    const Currency total = E.Ressarcivel + E.NaoRessarcivel;
    if (total <= Currency()) return;
    TCreditos(E.Ctx).LancarCredito(Digitos(E.Dev.CpfCnpj), QStringLiteral("00"), total, E.Ressarcivel, E.Agora,
                                   E.Usuario, E.Id, {}, {});
    auto c = Comando(E.Ctx, QStringLiteral("update devolucoes set credito_gerado = 'T' where id = :id"));
    Parametro(*c, QStringLiteral("id"), E.Id);
    c->ExecQuery();
}

// The return's note is inbound, so its sender is a supplier: the one with
// the customer's CPF/CNPJ. None is made here: a supplier made of a customer
// in the middle of a save would carry a registry nobody reviewed into the
// books, so the operator registers it first.
int FornecedorDoCliente(TEstadoGravacao& E) {
    const QString doc = Digitos(E.Dev.CpfCnpj);
    // The company's own: the note's writer reads the counterpart from the
    // company's registry.
    auto q = Comando(E.Ctx, QStringLiteral("select first 1 acodfornecedor from fornecedor where acodempresa = :empresa "
                                           "and %1 order by acodfornecedor").arg(MesmoDocumento()));
    Parametro(*q, QStringLiteral("empresa"), E.Empresa);
    Parametro(*q, QStringLiteral("doc"), doc);
    q->ExecQuery();
    if (doc.isEmpty() || q->Eof())
        throw EValidationError(QStringLiteral("Fornecedor correspondente ao cliente não localizado. CPF/CNPJ: %1\r\n"
                                              "Verifique e tente novamente").arg(doc));
    return q->Fields()[0].AsInteger();
}

// The indicator of the state registration: "9" is the non-taxpayer.
bool ConsumidorFinal(const QString& IndIE) { return IndIE.trimmed() == QLatin1String("9"); }

// The reason's note type, as the return's note is typed by it.
struct TTipoNotaDevolucao {
    int Id = 0, Serie = 0;
    QString Descricao, CstPis, CstCofins, CstIpi, CstIbsCbs, ClassTribIbsCbs;
    bool ProprioNome = false;
};

// The note type's checks of an inbound return, in the order the operator
// corrects the registry.
TTipoNotaDevolucao TipoNotaDevolucao(TEstadoGravacao& E) {
    auto q = Comando(E.Ctx, QStringLiteral(
        "select m.tipo_nota_id, t.id, coalesce(t.serie_default_nfe, 0), t.adescricao, t.cst_pis, t.cst_cofins, "
        "t.cst_ipi, t.emitir_dev_proprio_nome, t.cst_ibs_cbs, t.class_trib_ibs_cbs from motivos_devolucoes m left join tipos_nota t on "
        "(t.id = m.tipo_nota_id) where m.id = :motivo"));
    Parametro(*q, QStringLiteral("motivo"), E.Motivo.Id);
    q->ExecQuery();
    if (q->Eof() || q->Fields()[1].IsNull())
        throw EValidationError(QStringLiteral("Tipo de nota de devolução não localizado (Cód.: %1).\r\nVerifique o "
                                              "cadastro de motivos de devolução e tente novamente")
                                   .arg(q->Eof() ? 0 : q->Fields()[0].AsInteger()));
    TTipoNotaDevolucao t;
    t.Id = q->Fields()[1].AsInteger();
    t.Serie = q->Fields()[2].AsInteger();
    t.Descricao = q->Fields()[3].AsString().trimmed();
    t.CstPis = q->Fields()[4].AsString().trimmed();
    t.CstCofins = q->Fields()[5].AsString().trimmed();
    t.CstIpi = q->Fields()[6].AsString().trimmed();
    // Unset is the company's own name, as the registry's default reads.
    t.ProprioNome = q->Fields()[7].AsString().trimmed() != QLatin1String("F");
    t.CstIbsCbs = q->Fields()[8].AsString().trimmed();
    t.ClassTribIbsCbs = q->Fields()[9].AsString().trimmed();
    const QString configure = QStringLiteral(" \r\nConfigure no cadastro de tipos de nota e tente novamente");
    const QStringList saida = QStringLiteral("01,02,03,04,05,06,07,08,09,49").split(u',');
    if (t.Serie < 1 || t.Serie > 999)
        throw EValidationError(QStringLiteral("O Número de série da NF-e não foi informado corretamente.") + configure);
    if (!TCST_PIS_COFINS::Valido(t.CstPis, true))
        throw EValidationError(QStringLiteral("A CST do Pis de devolução é inválida.") + configure);
    if (saida.contains(t.CstPis))
        throw EValidationError(QStringLiteral("O código CST do PIS de devolução é inválida.") + configure);
    if (!TCST_PIS_COFINS::Valido(t.CstCofins, true))
        throw EValidationError(QStringLiteral("A CST do Cofins de devolução é inválida.") + configure);
    if (saida.contains(t.CstCofins))
        throw EValidationError(QStringLiteral("O código CST do Cofins de devolução é inválido.") + configure);
    if (!TCST_IPI::Valido(t.CstIpi, true))
        throw EValidationError(QStringLiteral("A CST do IPI de devolução é inválido.") + configure);
    if (!QStringLiteral("01,02,03,04,05,49").split(u',').contains(t.CstIpi))
        throw EValidationError(QStringLiteral("O código CST do IPI de devolução é inválido.") + configure);
    return t;
}

// An entry note's CFOPs are those its note type allows.
void ConferirCfopTipoNota(TEstadoGravacao& E, const TTipoNotaDevolucao& Tipo, const QString& Cfop) {
    auto q = Comando(E.Ctx, QStringLiteral(
        "select count(*) from tipos_nota_cfops where tipo_id = :tipo and replace(cfop, '.', '') = :cfop"));
    Parametro(*q, QStringLiteral("tipo"), Tipo.Id);
    Parametro(*q, QStringLiteral("cfop"), QString(Cfop).remove(u'.'));
    q->ExecQuery();
    if (q->Fields()[0].AsInteger() == 0)
        throw EValidationError(QStringLiteral("CFOP (%1) incompatível com o tipo de Nota %2").arg(Cfop, Tipo.Descricao));
}

// The taxes of the return NF-e's lines, as the tax engine computes an entry
// from each sold line's rates and the returned value.
void PrepararTributos(TEstadoGravacao& E) {
    if (!E.Motivo.EmiteNFe) return;
    TTipoNotaDevolucao tipoNota = TipoNotaDevolucao(E);
    tipoNota.ProprioNome = E.Dev.ProprioNome.value_or(tipoNota.ProprioNome);
    auto emp = Comando(E.Ctx, QStringLiteral(
        "select c.auf, p.ambiente, c.crt from cademp c left join tabparam p on (p.acodempresa = c.acodemp) "
        "where c.acodemp = :e"));
    Parametro(*emp, QStringLiteral("e"), E.Empresa);
    emp->ExecQuery();
    const QString ufEmpresa = emp->Eof() ? QString() : emp->Fields()[0].AsString().trimmed();
    const int ambiente = emp->Eof() || emp->Fields()[1].AsInteger() != 1 ? 2 : 1;
    const QString crt = emp->Eof() ? QString() : emp->Fields()[2].AsString().trimmed();
    auto cli = Comando(E.Ctx, QStringLiteral("select auf from cliente where acodcliente = :c"));
    Parametro(*cli, QStringLiteral("c"), E.Dev.ClienteId);
    cli->ExecQuery();
    const QString ufCliente = cli->Eof() ? QString() : cli->Fields()[0].AsString().trimmed();
    const bool interestadual = uDevolucaoVenda::Interestadual(ufCliente, ufEmpresa);
    const QString cfop = interestadual ? E.Motivo.Cfops.ForaTrib : E.Motivo.Cfops.DentroTrib;
    // The note carries the IBS/CBS groups exactly when a sale of the same
    // issuer and date does (the rule the emission reads): a note type
    // without its codes would reach SEFAZ without them, so it is refused
    // here, before anything is written.
    const bool reforma = RegrasFiscais::LevaGrupoIBSCBS(crt, YearOf(E.Agora), ambiente == 1);
    if (reforma) {
        const QString tipo = QStringLiteral("%1 - %2").arg(tipoNota.Id, 2, 10, QLatin1Char('0')).arg(tipoNota.Descricao);
        const QString preencha = QStringLiteral(". Por favor, preencha o CST IBS/CBS e o cClassTrib no cadastro de "
                                                "tipos de nota, aba Reforma Tributária");
        if (tipoNota.CstIbsCbs.isEmpty())
            throw EValidationError(QStringLiteral("O CST IBS/CBS não foi informado no tipo de nota %1").arg(tipo) + preencha);
        if (tipoNota.ClassTribIbsCbs.isEmpty())
            throw EValidationError(QStringLiteral("O cClassTrib IBS/CBS não foi informado no tipo de nota %1").arg(tipo) +
                                   preencha);
    }
    TParametrosFiscais parametros = TParametrosFiscais::DaEmpresaAtual();
    parametros.CodEmpresa = E.Empresa;
    parametros.UFEmpresa = ufEmpresa;
    TNotaTributosDevolucao notaTributos;
    notaTributos.UfParticipante = tipoNota.ProprioNome ? ufEmpresa : ufCliente;
    notaTributos.Cfop = cfop;
    notaTributos.ConsumidorFinal = !tipoNota.ProprioNome;
    // The sold line's rates, which the engine applies to the returned value.
    auto origem = Comando(E.Ctx, QStringLiteral(
        "select coalesce(nfator_red, 1), coalesce(mva, 0), coalesce(perc_icms_st, 0), coalesce(npercipi, 0), "
        "coalesce(perc_ipi_devolucao, 0), coalesce(perc_fcp, 0), coalesce(perc_fcp_st, 0) from notas_items "
        "where id = :id"));

    for (const TLinhaDevolucao& l : E.Dev.Itens) {
        const TTributosLinha& t = l.Tributos;
        Parametro(*origem, QStringLiteral("id"), l.NotaItemId);
        origem->ExecQuery();
        if (origem->Eof())
            throw EValidationError(QStringLiteral("Item da nota de origem não localizado: Id: %1").arg(l.NotaItemId));
        // SEFAZ's schema refuses a line without NCM; the operator is told
        // which product to complete before the note is made.
        if (l.Ncm.trimmed().isEmpty())
            throw EValidationError(QStringLiteral("O produto %1 - %2 está sem NCM no cadastro de produtos. Informe o NCM "
                                                  "do produto e tente novamente").arg(l.Produto, l.Descricao));
        TLinhaTributosDevolucao lt;
        lt.Cfop = E.Motivo.Cfops.DaLinha(interestadual, l.Cst, uDevolucaoVenda::ListaSubstNota);
        lt.Cst = l.Cst.isEmpty() ? QStringLiteral("090") : l.Cst;
        lt.CstIpi = tipoNota.CstIpi;
        lt.CstPis = tipoNota.CstPis;
        lt.CstCofins = tipoNota.CstCofins;
        // As a sale's lines take the note type's codes, whether the note
        // carries the group or not.
        lt.CstIbsCbs = tipoNota.CstIbsCbs;
        lt.ClassTribIbsCbs = tipoNota.ClassTribIbsCbs;
        lt.Qtde = l.Qtde;
        lt.PercIcms = l.PercIcms;
        lt.FatorRed = origem->Fields()[0].AsFloat();
        lt.Mva = origem->Fields()[1].AsFloat();
        lt.PercIcmsST = origem->Fields()[2].AsFloat();
        lt.PercIpi = origem->Fields()[3].AsFloat();
        lt.PercIpiDevolucao = origem->Fields()[4].AsFloat();
        lt.PercFcp = origem->Fields()[5].AsFloat();
        lt.PercFcpST = origem->Fields()[6].AsFloat();
        lt.PercPis = t.PercPis;
        lt.PercCofins = t.PercCofins;
        lt.Preco = l.Preco;
        lt.Liquido = l.Bruto - l.Desconto;
        lt.Frete = l.Frete;
        lt.Icms = t.Icms;
        lt.Pis = t.Pis;
        lt.Cofins = t.Cofins;
        origem->Close();
        E.Tributos << uTributosDevolucao::Calcular(parametros, notaTributos, lt);
        E.LinhasTributos << lt;
    }
}

// A Simples Nacional issuer has no CSOSN for a sale line taxed with tax
// substitution (10, 70): its return goes back as "outros" (CSOSN 900),
// which carries the ICMS and substitution the engine gave the line.
QString CstDaNota(const QString& Cst, bool Simples) {
    const QString situacao = Cst.mid(1, 2);
    if (!Simples || (situacao != QLatin1String("10") && situacao != QLatin1String("70"))) return Cst;
    return Cst.left(1) + QStringLiteral("90");
}

// The sold line's columns the return's line carries as they are.
constexpr const char* ColunasCopiadas[] = {
    "nprecocompra", "nprecocusto",    "npercfrete",       "npercseguro",        "npercdespesas",
    "nperciss",     "tributacao",     "num_fci",          "nperccustoadic",     "nperccustoadicfrete",
    "cod_anp",      "desc_anp",       "uf_consumo",       "perc_st",            "perc_fcp_st_ret",
    "perc_base_red_efet", "perc_icms_efet", "perc_icms_uf_dest", "perc_icms_inter", "perc_fcp_uf_dest"};
// Its amounts the return's line carries in proportion to the quantity, to
// the four places the columns keep.
constexpr const char* ColunasProporcionais[] = {
    "vr_seguro",        "vr_despesas",         "vr_base_iss",         "vr_iss",           "vr_base_outras_icms",
    "vr_base_isentas_icms", "vr_base_nao_trib_icms", "vr_frete_ct",   "vr_tot_imp",       "vr_custo_adic",
    "vr_custo_adic_frete", "vr_base_ii",       "vr_desp_adu",         "vr_ii",            "vr_iof",
    "vr_imp_fed",       "vr_imp_est",          "vr_imp_mun",          "vr_base_efet",     "vr_icms_efet",
    "vr_base_fcp_st_ret", "vr_fcp_st_ret",     "vr_icms_substituto",  "vr_base_icms_uf_dest", "vr_icms_uf_dest",
    "vr_base_fcp_uf_dest", "vr_fcp_uf_dest"};

// The rest of the return line Item of the note: what the sold line says of
// its insurance, expenses, book bases, origin (FCI), fuel (ANP) and the
// like. The discount percentage is the one the returned discount gives; the
// line's share of the note's discount is left to the note's spreading.
void CompletarLinha(TEstadoGravacao& E, const TLinhaDevolucao& L, int Item) {
    QStringList campos;
    for (const char* c : ColunasProporcionais) campos << QStringLiteral("s.%1").arg(QLatin1String(c));
    auto origem = Comando(E.Ctx, QStringLiteral("select s.nqtde, %1 from notas_items s where s.id = :id")
                                     .arg(campos.join(QStringLiteral(", "))));
    Parametro(*origem, QStringLiteral("id"), L.NotaItemId);
    origem->ExecQuery();
    if (origem->Eof())
        throw EValidationError(QStringLiteral("Item da nota de origem não localizado: Id: %1").arg(L.NotaItemId));
    const double vendida = origem->Fields()[0].AsFloat();
    QStringList atribuicoes{QStringLiteral("npercdesc = :percdesc"), QStringLiteral("nvr_comissao_vend = :comissao")};
    for (const char* c : ColunasCopiadas)
        atribuicoes << QStringLiteral("%1 = (select s.%1 from notas_items s where s.id = :ref)").arg(QLatin1String(c));
    for (const char* c : ColunasProporcionais) atribuicoes << QStringLiteral("%1 = :%1").arg(QLatin1String(c));
    auto u = Comando(E.Ctx, QStringLiteral("update notas_items set %1 where nota_id = :nota and item_id = :item")
                                .arg(atribuicoes.join(QStringLiteral(", "))));
    const double perc = L.Bruto > Currency() ? Razao(L.Desconto, L.Bruto) * 100 : 0;
    Parametro(*u, QStringLiteral("percdesc"), perc);
    u->ParamByName(QStringLiteral("comissao")).SetAsCurrency(L.ComissaoVend);
    Parametro(*u, QStringLiteral("ref"), L.NotaItemId);
    for (std::size_t i = 0; i < std::size(ColunasProporcionais); ++i) {
        const auto& campo = origem->Fields()[int(i) + 1];
        const QString nome = QLatin1String(ColunasProporcionais[i]);
        if (campo.IsNull() || vendida <= 0)
            Parametro(*u, nome, QVariant());
        else
            u->ParamByName(nome).SetAsCurrency(
                ParteDoPercentual(campo.AsCurrency(), 100, L.Qtde, vendida, TRegraDinheiro::ABNT, 4));
    }
    origem->Close();
    Parametro(*u, QStringLiteral("nota"), E.NotaId);
    Parametro(*u, QStringLiteral("item"), Item);
    u->ExecQuery();
}

// The note's header after its lines: no discount and no freight of its own,
// the note's (zero) discount spread over the lines, then the sums of the
// lines in their header columns (goods, line discounts, freight, ICMS bases
// of each kind, insurance, expenses, taxes) and the accounting value they add
// up to.
//
// The note's zero freight is not spread (TDocumentosFiscais::RatearFrete):
// that would take each line's share of the sale's freight away and rebuild
// its ICMS base as its net value. The customer is refunded the freight the
// sale charged, and the ICMS the sale paid on it, on a reduced base or with
// the IPI in the base, is what the return may take back: a line sold for
// 100,00 with 10,00 of freight at 18 % paid 19,80 and the spread note would
// take back 18,00 for an entry of 100,00 against 110,00 refunded; a line of
// 100,00 on half its base paid 9,00 and the rebuilt base would take 18,00.
// So each line keeps its part of what the sale charged.
void SumarizarNota(TEstadoGravacao& E) {
    auto c = Comando(E.Ctx, QStringLiteral("update notas set nvalordesc = 0, valor_frete = 0, tipofatura = '1', "
                                           "can_cancel = 'T', destacar_trib_ibpt = 'F', totalizado = 'T' "
                                           "where id = :id"));
    Parametro(*c, QStringLiteral("id"), E.NotaId);
    c->ExecQuery();
    TDocumentosFiscais nota(nullptr, E.Ctx);
    if (!nota.FindByKey(E.NotaId))
        throw ERecNotFoundError(QStringLiteral("Nota fiscal de devolução %1 não encontrada").arg(E.NotaId));
    nota.RatearDesconto();
    nota.SumarizarDocumento();
}

// What the return's note is written from: its type, the company's and the
// customer's rows, and what they decide of the header.
struct TPartesNota {
    TTipoNotaDevolucao TipoNota;
    std::unique_ptr<TIBSQL> Empresa, Cliente;
    QString UfEmpresa, Cfop;
    int Ambiente = 2;
    bool Simples = false, Interestadual = false;
    int Fornecedor = 0;
};

// The company's row: its state, its environment (production only when the
// settings say 1) and its regime.
void LerEmpresaNota(TEstadoGravacao& E, TPartesNota& P) {
    P.Empresa = Comando(E.Ctx, QStringLiteral(
        "select c.auf, c.acgc, c.arazaosocial, c.aendereco, c.nnumero, c.abairro, c.acidade, c.acep, c.afone, "
        "c.cod_municipio, c.acgf, p.ambiente, c.crt from cademp c left join tabparam p on (p.acodempresa = c.acodemp) "
        "where c.acodemp = :e"));
    Parametro(*P.Empresa, QStringLiteral("e"), E.Empresa);
    P.Empresa->ExecQuery();
    const TIBSQL& emp = *P.Empresa;
    P.UfEmpresa = emp.Eof() ? QString() : emp.Fields()[0].AsString().trimmed();
    P.Ambiente = emp.Eof() || emp.Fields()[11].AsInteger() != 1 ? 2 : 1;
    P.Simples = !emp.Eof() && emp.Fields()[12].AsString().trimmed() == QLatin1String("1");
}

// The customer's row, and from its state the header's CFOP and each line's.
void LerClienteNota(TEstadoGravacao& E, TPartesNota& P) {
    P.Cliente = Comando(E.Ctx, QStringLiteral(
        "select anome, aendereco, nnumero, abairro, acidade, auf, acep, afone, cod_municipio, acgf, ind_ie "
        "from cliente where acodcliente = :c"));
    Parametro(*P.Cliente, QStringLiteral("c"), E.Dev.ClienteId);
    P.Cliente->ExecQuery();
    if (P.Cliente->Eof()) throw ERecNotFoundError(QStringLiteral("Cliente %1 não cadastrado").arg(E.Dev.ClienteId));
    // The header never takes a substitution CFOP; each line takes the one
    // of its own ICMS situation, as the validation checked it.
    P.Interestadual = uDevolucaoVenda::Interestadual(P.Cliente->Fields()[5].AsString(), P.UfEmpresa);
    P.Cfop = P.Interestadual ? E.Motivo.Cfops.ForaTrib : E.Motivo.Cfops.DentroTrib;
}

// In the company's own name the company is the note's counterpart: its
// supplier record (the one with its CNPJ), its name and address.
int FornecedorDaNota(TEstadoGravacao& E, const TPartesNota& P) {
    if (P.TipoNota.ProprioNome) {
        const QString cnpj = Digitos(P.Empresa->Eof() ? QString() : P.Empresa->Fields()[1].AsString());
        auto f = Comando(E.Ctx, QStringLiteral("select first 1 acodfornecedor from fornecedor where %1 order by "
                                               "acodfornecedor").arg(MesmoDocumento()));
        Parametro(*f, QStringLiteral("doc"), cnpj);
        f->ExecQuery();
        if (cnpj.isEmpty() || f->Eof())
            throw EValidationError(QStringLiteral("Fornecedor correspondente ao cadastro da empresa não localizado. "
                                                  "CPF/CNPJ: %1\r\nVerifique e tente novamente").arg(cnpj));
        return f->Fields()[0].AsInteger();
    } else {
        return FornecedorDoCliente(E);
    }
}

// The note's header, in the company's own name or in the customer's.
void GravarCabecalhoNota(TEstadoGravacao& E, const TPartesNota& P, int Documento) {
    auto n = Comando(E.Ctx, QStringLiteral(
        "insert into notas (id, acodempresa, especie, tipo, modelo, serie, documento, dvenda, dentsaid, cfop, fin_nfe, "
        "ind_pres, ind_final, frete, acodcliente, acodfornecedor, anomecliente, aendereco, nnumero, abairro, acidade, auf, acep, afone, "
        "cod_municipio, acgc, acgf, astatus, valor_contabil, aobservacao, volumes, npeso_bruto, npeso_liq, tipo_nota_id, "
        "setor_id, ambiente, acodusuario, emitida, is_venda, sestacao) "
        "values (:id, :empresa, 'N', 'E', '55', :serie, :doc, :dh, :dh, :cfop, '4', '0', :final, '9', :cliente, :fornecedor, :nome, "
        ":end, :num, :bairro, :cidade, :uf, :cep, :fone, :mun, :cgc, :cgf, 'V', :valor, :obs, 0, 0, 0, :tipo, :setor, "
        ":ambiente, :usuario, 'T', 'F', :estacao)"));
    Parametro(*n, QStringLiteral("id"), E.NotaId);
    Parametro(*n, QStringLiteral("empresa"), E.Empresa);
    Parametro(*n, QStringLiteral("serie"), QStringLiteral("%1").arg(P.TipoNota.Serie, 3, 10, QLatin1Char('0')));
    Parametro(*n, QStringLiteral("doc"), Documento);
    n->ParamByName(QStringLiteral("dh")).SetAsDateTime(E.Agora);
    Parametro(*n, QStringLiteral("cfop"), P.Cfop);
    Parametro(*n, QStringLiteral("cliente"), E.Dev.ClienteId);
    Parametro(*n, QStringLiteral("fornecedor"), P.Fornecedor);
    const char* const colunas[] = {"nome", "end", "num", "bairro", "cidade", "uf", "cep", "fone", "mun"};
    if (P.TipoNota.ProprioNome) {
        const int daEmpresa[] = {2, 3, 4, 5, 6, 0, 7, 8, 9};
        for (int i = 0; i < 9; ++i) Parametro(*n, QLatin1String(colunas[i]), P.Empresa->Fields()[daEmpresa[i]].Value());
        Parametro(*n, QStringLiteral("cgc"), Digitos(P.Empresa->Fields()[1].AsString()));
        Parametro(*n, QStringLiteral("cgf"), P.Empresa->Fields()[10].Value());
        Parametro(*n, QStringLiteral("final"), QStringLiteral("F"));
    } else {
        for (int i = 0; i < 9; ++i) Parametro(*n, QLatin1String(colunas[i]), P.Cliente->Fields()[i].Value());
        if (P.Cliente->Fields()[5].AsString().trimmed().isEmpty()) Parametro(*n, QStringLiteral("uf"), P.UfEmpresa);
        Parametro(*n, QStringLiteral("cgc"), Digitos(E.Dev.CpfCnpj));
        // A customer without a state registration ("9") is a final consumer
        // and has none to carry; any other is a taxpayer with its own.
        const bool final = ConsumidorFinal(P.Cliente->Fields()[10].AsString());
        Parametro(*n, QStringLiteral("cgf"), final ? QVariant() : P.Cliente->Fields()[9].Value());
        Parametro(*n, QStringLiteral("final"), final ? QStringLiteral("T") : QStringLiteral("F"));
    }
    n->ParamByName(QStringLiteral("valor")).SetAsCurrency(E.Valor);
    QString obs = QStringLiteral("Referente a Devolução No.: %1").arg(E.Numero, 6, 10, QLatin1Char('0'));
    if (!E.Dev.Observacoes.trimmed().isEmpty()) obs += QStringLiteral("\r\n") + E.Dev.Observacoes;
    Parametro(*n, QStringLiteral("obs"), obs);
    Parametro(*n, QStringLiteral("tipo"), P.TipoNota.Id);
    Parametro(*n, QStringLiteral("setor"), E.Setor > 0 ? QVariant(E.Setor) : QVariant());
    Parametro(*n, QStringLiteral("ambiente"), P.Ambiente);
    Parametro(*n, QStringLiteral("usuario"), E.Usuario);
    // The station that made the note, as every note of the program says; a
    // batch run without a station's settings leaves it empty.
    Parametro(*n, QStringLiteral("estacao"), ArquivoConfig.isEmpty() ? QVariant() : QVariant(GetLocalConfig().GetIdEstacao()));
    n->ExecQuery();
}

// One line of the note for each line of the return, with the taxes of its
// share of the sale.
void GravarItensNota(TEstadoGravacao& E, const TPartesNota& P) {
    auto it = Comando(E.Ctx, QStringLiteral(
        "insert into notas_items (id, nota_id, item_id, acodempresa, acodproduto, descr_servico, aunidade, astatus, "
        "cfop, cst, cod_ncm, nqtde, npreco, nsubtotal, nvalordesc, vr_frete, nvalorliquido, vr_liq, npercicms, "
        "nfator_red, vr_base_icms, vr_icms, cst_pis, cst_cofins, perc_pis, vr_base_pis, vr_pis, perc_cofins, "
        "vr_base_cofins, vr_cofins, cst_ipi, npercipi, vr_base_ipi, nvaloripi, vr_ipi, perc_ipi_devolucao, "
        "vr_ipi_devolucao, mva, perc_icms_st, vr_base_icms_st, vr_icms_st, perc_fcp, vr_base_fcp, vr_fcp, "
        "perc_fcp_st, vr_base_fcp_st, vr_fcp_st, cst_ibs_cbs, class_trib_ibs_cbs, vr_base_ibs_cbs, perc_ibs_uf, "
        "vr_ibs_uf, perc_ibs_mun, vr_ibs_mun, perc_cbs, vr_cbs, item_ref_id, nunid_trans) values (gen_id(notas_items_idgen, 1), "
        ":nota, :item, :empresa, :produto, :descr, :un, 'E', :cfop, :cst, :ncm, :qtde, :preco, :bruto, :desc, :frete, "
        ":liq, :liq, :picms, :fator, :bicms, :vicms, :cstpis, :cstcofins, :ppis, :bpis, :vpis, :pcofins, :bcofins, "
        ":vcofins, :cstipi, :pipi, :bipi, :vipi, :vipi, :pipidev, :vipidev, :mva, :pst, :bst, :vst, :pfcp, :bfcp, "
        ":vfcp, :pfcpst, :bfcpst, :vfcpst, :cstibs, :classibs, :bibs, :pibsuf, :vibsuf, :pibsmun, :vibsmun, :pcbs, "
        ":vcbs, :ref, coalesce(nullif((select r.nunid_trans from notas_items r where r.id = :ref), 0), 1))"));
    int item = 0;
    for (const TLinhaDevolucao& l : E.Dev.Itens) {
        const QString cfopLinha = E.Motivo.Cfops.DaLinha(P.Interestadual, l.Cst, uDevolucaoVenda::ListaSubstNota);
        const TTributosLinha& t = l.Tributos;
        const TLinhaTributosDevolucao& lt = E.LinhasTributos[item];
        const TTributosDevolucao& tr = E.Tributos[item];
        Parametro(*it, QStringLiteral("nota"), E.NotaId);
        Parametro(*it, QStringLiteral("item"), ++item);
        Parametro(*it, QStringLiteral("empresa"), E.Empresa);
        Parametro(*it, QStringLiteral("produto"), l.Produto);
        Parametro(*it, QStringLiteral("descr"), l.Descricao);
        Parametro(*it, QStringLiteral("un"), l.Unidade.isEmpty() ? QStringLiteral("UN") : l.Unidade);
        Parametro(*it, QStringLiteral("cfop"), cfopLinha);
        Parametro(*it, QStringLiteral("cst"), CstDaNota(lt.Cst, P.Simples));
        Parametro(*it, QStringLiteral("ncm"), l.Ncm);
        Parametro(*it, QStringLiteral("qtde"), l.Qtde);
        it->ParamByName(QStringLiteral("preco")).SetAsCurrency(l.Preco);
        it->ParamByName(QStringLiteral("bruto")).SetAsCurrency(l.Bruto);
        it->ParamByName(QStringLiteral("desc")).SetAsCurrency(l.Desconto);
        it->ParamByName(QStringLiteral("frete")).SetAsCurrency(l.Frete);
        it->ParamByName(QStringLiteral("liq")).SetAsCurrency(l.Bruto - l.Desconto);
        Parametro(*it, QStringLiteral("picms"), l.PercIcms);
        Parametro(*it, QStringLiteral("fator"), lt.FatorRed);
        it->ParamByName(QStringLiteral("bicms")).SetAsCurrency(t.BaseIcms);
        it->ParamByName(QStringLiteral("vicms")).SetAsCurrency(t.Icms);
        Parametro(*it, QStringLiteral("cstpis"), P.TipoNota.CstPis);
        Parametro(*it, QStringLiteral("cstcofins"), P.TipoNota.CstCofins);
        Parametro(*it, QStringLiteral("ppis"), t.PercPis);
        it->ParamByName(QStringLiteral("bpis")).SetAsCurrency(t.BasePis);
        it->ParamByName(QStringLiteral("vpis")).SetAsCurrency(t.Pis);
        Parametro(*it, QStringLiteral("pcofins"), t.PercCofins);
        it->ParamByName(QStringLiteral("bcofins")).SetAsCurrency(t.BaseCofins);
        it->ParamByName(QStringLiteral("vcofins")).SetAsCurrency(t.Cofins);
        Parametro(*it, QStringLiteral("cstipi"), P.TipoNota.CstIpi);
        Parametro(*it, QStringLiteral("pipi"), lt.PercIpi);
        it->ParamByName(QStringLiteral("bipi")).SetAsCurrency(tr.BaseIpi);
        it->ParamByName(QStringLiteral("vipi")).SetAsCurrency(tr.Ipi);
        Parametro(*it, QStringLiteral("pipidev"), lt.PercIpiDevolucao);
        it->ParamByName(QStringLiteral("vipidev")).SetAsCurrency(tr.IpiDevolucao);
        Parametro(*it, QStringLiteral("mva"), tr.Mva);
        Parametro(*it, QStringLiteral("pst"), lt.PercIcmsST);
        it->ParamByName(QStringLiteral("bst")).SetAsCurrency(tr.BaseIcmsST);
        it->ParamByName(QStringLiteral("vst")).SetAsCurrency(tr.IcmsST);
        Parametro(*it, QStringLiteral("pfcp"), lt.PercFcp);
        it->ParamByName(QStringLiteral("bfcp")).SetAsCurrency(tr.BaseFcp);
        it->ParamByName(QStringLiteral("vfcp")).SetAsCurrency(tr.Fcp);
        Parametro(*it, QStringLiteral("pfcpst"), lt.PercFcpST);
        it->ParamByName(QStringLiteral("bfcpst")).SetAsCurrency(tr.BaseFcpST);
        it->ParamByName(QStringLiteral("vfcpst")).SetAsCurrency(tr.FcpST);
        const bool ibs = lt.CstIbsCbs == QLatin1String("000");
        Parametro(*it, QStringLiteral("cstibs"), lt.CstIbsCbs.isEmpty() ? QVariant() : QVariant(lt.CstIbsCbs));
        Parametro(*it, QStringLiteral("classibs"),
                  lt.ClassTribIbsCbs.isEmpty() ? QVariant() : QVariant(lt.ClassTribIbsCbs));
        const auto seIbs = [&](const char* Nome, Currency Valor) {
            if (ibs)
                it->ParamByName(QLatin1String(Nome)).SetAsCurrency(Valor);
            else
                Parametro(*it, QLatin1String(Nome), QVariant());
        };
        seIbs("bibs", tr.BaseIbsCbs);
        seIbs("vibsuf", tr.IbsUf);
        seIbs("vibsmun", tr.IbsMun);
        seIbs("vcbs", tr.Cbs);
        Parametro(*it, QStringLiteral("pibsuf"), ibs ? QVariant(tr.PercIbsUf) : QVariant());
        Parametro(*it, QStringLiteral("pibsmun"), ibs ? QVariant(tr.PercIbsMun) : QVariant());
        Parametro(*it, QStringLiteral("pcbs"), ibs ? QVariant(tr.PercCbs) : QVariant());
        Parametro(*it, QStringLiteral("ref"), l.NotaItemId);
        it->ExecQuery();
        CompletarLinha(E, l, item);
    }
}

// The sale documents the note refers to.
void GravarReferenciasNota(TEstadoGravacao& E) {
    auto ref = Comando(E.Ctx, QStringLiteral(
        "insert into notas_ref (nota_id, ref_id, tipo, chave_acesso, nota_id_ref, modelo, serie, documento) "
        "select :nota, :ref, 'NFE', n.chave_acesso, n.id, n.modelo, "
        "case when n.modelo = '59' then null else n.serie end, n.documento from notas n where n.id = :venda"));
    // One reference each time the lines pass to another sale, in their
    // order: A, A, B references A and B; A, B, A references all three.
    // A sale is known by its access key; one without a key, by its row.
    int referencias = 0;
    QString anterior;
    for (const TLinhaDevolucao& l : E.Dev.Itens) {
        const QString venda = l.Chave.trimmed().isEmpty() ? QStringLiteral("#%1").arg(l.NotaId) : l.Chave.trimmed();
        if (venda == anterior) continue;
        anterior = venda;
        Parametro(*ref, QStringLiteral("nota"), E.NotaId);
        Parametro(*ref, QStringLiteral("ref"), ++referencias);
        Parametro(*ref, QStringLiteral("venda"), l.NotaId);
        ref->ExecQuery();
    }
}

// The inbound note of the return (finalidade 4), referencing each sale
// document its lines come from; stored pending ("V"), sent after the commit.
// It is typed, numbered, placed and sent as the reason's note type and the
// company's settings say, so it reaches the stock card like any entry.
void GravarNota(TEstadoGravacao& E) {
    if (!E.Motivo.EmiteNFe) return;
    TPartesNota P;
    P.TipoNota = TipoNotaDevolucao(E);
    P.TipoNota.ProprioNome = E.Dev.ProprioNome.value_or(P.TipoNota.ProprioNome);
    LerEmpresaNota(E, P);
    LerClienteNota(E, P);
    ConferirCfopTipoNota(E, P.TipoNota, P.Cfop);
    for (const TLinhaDevolucao& l : E.Dev.Itens)
        ConferirCfopTipoNota(E, P.TipoNota, E.Motivo.Cfops.DaLinha(P.Interestadual, l.Cst, uDevolucaoVenda::ListaSubstNota));
    P.Fornecedor = FornecedorDaNota(E, P);
    if (!E.NotaId) E.NotaId = Gerador(E.Ctx, "notas_idgen");
    const int documento = TSequencias(*E.Ctx.Database, *E.Ctx.Transaction)
                              .ProximoNumeroPorModeloAmbiente(QStringLiteral("55"), P.TipoNota.Serie, P.Ambiente, 1);
    GravarCabecalhoNota(E, P, documento);
    GravarItensNota(E, P);
    GravarReferenciasNota(E);
    SumarizarNota(E);
    auto d = Comando(E.Ctx, QStringLiteral("update devolucoes set nota_id = :nota where id = :id"));
    Parametro(*d, QStringLiteral("nota"), E.NotaId);
    Parametro(*d, QStringLiteral("id"), E.Id);
    d->ExecQuery();
}

}  // namespace

TGravacaoDevolucaoVenda::TGravacaoDevolucaoVenda(IConnectionSessionPtr Sessao) : FSessao(std::move(Sessao)) {
    if (!FSessao) FSessao = Connection->NovaSessao();
}

QStringList TGravacaoDevolucaoVenda::Etapas() {
    return {QStringLiteral("devolução"), QStringLiteral("itens"),     QStringLiteral("entrega"),
            QStringLiteral("estoque"),   QStringLiteral("comissão"),  QStringLiteral("solicitações de compra"),
            QStringLiteral("crédito"),   QStringLiteral("nota fiscal"), QStringLiteral("RMA")};
}

TResultadoDevolucao TGravacaoDevolucaoVenda::Gravar(const TDevolucaoVenda& Dev) {
    // The menu tests the option too, but a second screen or a batch saving a
    // return would give credit and stock unchecked.
    ExigirDireitoNomeado(QStringLiteral("LAN_DEV_VENDA"), &TPermissoes::PodeAcessar);
    const QString empresa = Dev.Empresa.isEmpty() ? CodigoEmpresaAtual() : Dev.Empresa;
    FSessao->StartTransactionComParametros(
        QStringLiteral("read_committed\nno_rec_version\nwait\nno_auto_undo"));
    TEstadoGravacao e{FSessao, Dev};
    e.Empresa = empresa;
    e.Usuario = uDevolucoesSql::Usuario(Dev.UsuarioId);
    e.Agora = Now();
    QString etapa = QStringLiteral("validação");
    try {
        e.Motivo = uDevolucaoVenda::CarregarMotivo(e.Ctx, empresa, Dev.MotivoId);
        e.Motivo.EmiteNFe = Dev.EmiteNFe.value_or(e.Motivo.EmiteNFe);
        uDevolucaoVenda::Validar(Dev, e.Motivo, uDevolucaoVenda::ProdutoDoRMA(e.Ctx, empresa, Dev.RmaId));
        uValidacaoDevolucaoVenda::Validar(e.Ctx, empresa, Dev, e.Motivo);
        QList<TLinhaDevolucao> itens = Dev.Itens;
        uDevolucaoVenda::RepartirCredito(itens);
        for (const TLinhaDevolucao& l : itens) {
            e.Valor += l.Total;
            e.Ressarcivel += l.Ressarcivel;
            e.NaoRessarcivel += l.NaoRessarcivel;
        }
        // Part of the note's step, whose refusals it names.
        try {
            PrepararTributos(e);
        } catch (const EGravacaoDevolucao&) {
            throw;
        } catch (const Exception& x) {
            throw EGravacaoDevolucao(QStringLiteral("nota fiscal"), x.Message());
        } catch (const std::exception& x) {
            throw EGravacaoDevolucao(QStringLiteral("nota fiscal"), QString::fromLocal8Bit(x.what()));
        }
    } catch (...) {
        FSessao->Rollback();
        throw;
    }
    using TPasso = void (*)(TEstadoGravacao&);
    const TPasso passos[] = {GravarCabecalho,  GravarItens,   CancelarEntrega, EntrarEstoque, EstornarComissoes,
                             CancelarSolicitacoesCompra, LancarCredito, GravarNota, AvancarRMA};
    const QStringList nomes = Etapas();
    try {
        for (int i = 0; i < nomes.size(); ++i) {
            etapa = nomes[i];
            if (AoIniciarEtapa) AoIniciarEtapa(etapa);
            passos[i](e);
        }
        etapa = QStringLiteral("conclusão");
        FSessao->Commit();
    } catch (const ESecurityError&) {
        // A right a step needs (the credit's) is refused as the option's own
        // message, as the return's right is.
        FSessao->Rollback();
        throw;
    } catch (const EIBError& x) {
        FSessao->Rollback();
        throw EGravacaoDevolucao(etapa, RecusaDoBanco(x, QStringLiteral("etapa \"%1\"").arg(etapa)));
    } catch (const Exception& x) {
        FSessao->Rollback();
        throw EGravacaoDevolucao(etapa, x.Message());
    } catch (const std::exception& x) {
        FSessao->Rollback();
        throw EGravacaoDevolucao(etapa, QString::fromLocal8Bit(x.what()));
    }

    TResultadoDevolucao r;
    r.Id = e.Id;
    r.Numero = e.Numero;
    r.NotaId = e.NotaId;
    if (!e.NotaId) return r;
    r.NFePendente = true;
    if (!EnviarNFe) {
        r.MotivoPendencia = QStringLiteral("NF-e não enviada");
        return r;
    }
    try {
        EnviarNFe(e.NotaId);
    } catch (const Exception& x) {
        r.MotivoPendencia = x.Message();
        return r;
    } catch (const std::exception& x) {
        r.MotivoPendencia = QString::fromLocal8Bit(x.what());
        return r;
    }
    // SEFAZ authorised the note, which its emission recorded: the note is no
    // longer pending whatever follows. The return's own status is one update;
    // refused, it is rolled back (no transaction left open on the session)
    // and the operator told that the return stays open with its note.
    r.NFePendente = false;
    QString erro;
    try {
        FSessao->StartTransaction();
        auto c = Comando(FSessao->Contexto(), QStringLiteral("update devolucoes set status = 'B' where id = :id"));
        Parametro(*c, QStringLiteral("id"), e.Id);
        c->ExecQuery();
        FSessao->Commit();
    } catch (const EIBError& x) {
        erro = RecusaDoBanco(x, QStringLiteral("situação da devolução"));
    } catch (const Exception& x) {
        erro = x.Message();
    } catch (const std::exception& x) {
        erro = QString::fromLocal8Bit(x.what());
    }
    if (!erro.isEmpty()) {
        if (FSessao->GetTransaction().InTransaction()) FSessao->Rollback();
        r.Aviso = QStringLiteral("A NF-e de devolução foi autorizada, mas não foi possível marcar a devolução como "
                                 "baixada: %1").arg(erro);
    }
    return r;
}
