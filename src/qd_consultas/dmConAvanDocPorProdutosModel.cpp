#include "dmConAvanDocPorProdutosModel.h"

#include "uConsultasPedidos.h"

#include <SysUtils.h>
#include <uCompras.h>
#include <Variants.h>
#include <uAppCore.h>
#include <uConsultasCompras.h>
#include <uVarConst.h>

#include <vector>

namespace dmConAvanDocPorProdutosModel_impl {

using Model = TConAvanDocPorPodutosModel;

struct TColunaSql {
    QString Expressao;
    const char* Nome;
    bool Soma;  // an aggregate over the lines the row gathers
};

QString AspasDoc(const QString& T) { return QString(T).replace(u'\'', QStringLiteral("''")); }

// "case <Coluna> when '<código>' then '<texto>' … end" of a code book.
template <class Livro, class Rotulo>
QString CasoLivroDoc(const char* Coluna, Rotulo Texto) {
    QString s = QStringLiteral("case %1").arg(QLatin1String(Coluna));
    for (int i = 0; i < Livro::Count(); ++i)
        s += QStringLiteral(" when '%1' then '%2'").arg(Livro::Codigo(i), AspasDoc(Texto(i)));
    return s + QStringLiteral(" end");
}

// The same value on every gathered line shows as it is; different ones as
// the ratio of the sums (a price, a rate).
QString RazaoDoc(const char* Coluna, const char* Numerador, const char* Denominador, double Fator) {
    return QStringLiteral("case when min(ni.%1) = max(ni.%1) then max(ni.%1) when sum(ni.%3) <> 0 then "
                          "sum(ni.%2) * %4 / sum(ni.%3) else max(ni.%1) end")
        .arg(QLatin1String(Coluna), QLatin1String(Numerador), QLatin1String(Denominador), QString::number(Fator));
}

std::vector<TColunaSql> ColunasDoc(Model::TDirecao Direcao) {
    const bool saida = Direcao == Model::dpSaida;
    const auto g = [](const QString& E, const char* N) { return TColunaSql{E, N, false}; };
    const auto s = [](const QString& E, const char* N) { return TColunaSql{E, N, true}; };
    std::vector<TColunaSql> c{
        g(QStringLiteral("ni.acodproduto"), "cod_prod"),
        g(QStringLiteral("prd.areferencia"), "referencia_prod"),
        g(QStringLiteral("prd.acodbarras"), "cod_barras_prod"),
        s(QStringLiteral("max(trim(replace(cast(substring(ni.descr_servico from 1 for 5000) as varchar(5000)), "
                         "ASCII_CHAR(13)||ASCII_CHAR(10), ' ')))"),
          "descr_prod"),
        g(QStringLiteral("ni.cst"), "cst_prod"),
        g(QStringLiteral("prd.alocalizacao"), "alocalizacao"),
        g(QStringLiteral("prd.nestoquemin"), "estoque_min_prod"),
        g(QStringLiteral("prd.nestoqatual"), "estoque_atual_prod"),
        g(QStringLiteral("prd.nestoquemax"), "estoque_max_prod"),
        g(QStringLiteral("prd.linativo"), "inativo_prod"),
        g(QStringLiteral("prd.dultimavenda"), "data_ult_venda_prod"),
        g(QStringLiteral("case when prd.linativo = 'T' then 'Sim' else 'Não' end"), "descr_inativo_prod"),
        g(QStringLiteral("prd.nprecocusto"), "vr_custo_unit_prod"),
    };
    if (saida)
        c.push_back(s(QStringLiteral("case when sum(ni.nqtde * prd.nprecocusto) > 0 then "
                                     "(sum(ni.nvalorliquido) / sum(ni.nqtde * prd.nprecocusto)) * 100 - 100 else 100 end"),
                      "perc_lucro_prod"));
    const std::vector<TColunaSql> produto{
        s(QStringLiteral("sum(prd.nprecocusto * ni.nqtde)"), "vr_custo_prod"),
        g(QStringLiteral("prd.class_fiscal"), "ncm_prod"),
        g(QStringLiteral("prd.marca_id"), "cod_marca_prod"),
        g(QStringLiteral("mc.descricao"), "descr_marca_prod"),
        g(QStringLiteral("prd.cest"), "cod_cest_prod"),
        g(QStringLiteral("prd.num_fci"), "num_fci_prod"),
        g(QStringLiteral("prd.aclasse"), "cod_classe_prod"),
        g(QStringLiteral("cl.adescricao"), "descr_classe_prod"),
        g(QStringLiteral("prd.asubclasse"), "cod_subclasse_prod"),
        g(QStringLiteral("scl.adescricao"), "descr_sub_classe_prod"),
        s(QStringLiteral("sum(ni.nqtde)"), "qtde_prod"),
        g(QStringLiteral("ni.aunidade"), "unidade_prod"),
        g(QStringLiteral("forn.acodfornecedor"), "cod_forn_prod"),
        g(QStringLiteral("forn.arazaosocial"), "nome_forn_prod"),
        g(QStringLiteral("fabr.acodfornecedor"), "cod_fabr_prod"),
        g(QStringLiteral("fabr.arazaosocial"), "nome_fabr_prod"),
        s(RazaoDoc("npreco", "nsubtotal", "nqtde", 1), "pr_unit_prod"),
        s(RazaoDoc("npercdesc", "nvalordesc", "nsubtotal", 100), "perc_desc_prod"),
        s(QStringLiteral("sum(ni.nvalordesc)"), "vr_desc_prod"),
        s(RazaoDoc("npercipi", "vr_ipi", "nsubtotal", 100), "perc_ipi_prod"),
        g(QStringLiteral("ni.cst_pis"), "cst_pis_prod"),
        s(QStringLiteral("sum(ni.vr_ipi)"), "vr_ipi_prod"),
        g(QStringLiteral("ni.cst_cofins"), "cst_cofins_prod"),
        s(QStringLiteral("sum(ni.nsubtotal)"), "vr_bruto_prod"),
        s(QStringLiteral("sum(ni.nvalorliquido)"), "vr_liq_prod"),
        g(QStringLiteral("ni.cfop"), "cod_cfop_prod"),
        g(QStringLiteral("cfop.adescnatope"), "descr_cfop_prod"),
        s(QStringLiteral("sum(ni.vr_base_icms)"), "vr_base_icms_prod"),
        s(QStringLiteral("sum(ni.vr_icms)"), "vr_icms_prod"),
        s(QStringLiteral("sum(ni.vr_frete)"), "vr_fret_prod"),
        s(QStringLiteral("sum(ni.vr_seguro)"), "vr_seguro_prod"),
        s(QStringLiteral("sum(ni.vr_despesas)"), "vr_despesas_prod"),
        s(QStringLiteral("sum(ni.vr_pis)"), "vr_pis_prod"),
        s(QStringLiteral("sum(ni.vr_cofins)"), "vr_cofins_prod"),
        g(QStringLiteral("n.id"), "nota_id"),
        g(QStringLiteral("n.documento"), "documento"),
        g(QStringLiteral("n.serie"), "serie"),
        g(QStringLiteral("n.especie"), "especie"),
        g(QStringLiteral("n.modelo"), "modelo"),
    };
    c.insert(c.end(), produto.begin(), produto.end());
    if (saida) {
        c.push_back(g(QStringLiteral("part.acodcliente"), "cod_cliente"));
        c.push_back(g(QStringLiteral("part.anome"), "nome_cliente"));
    } else {
        c.push_back(g(QStringLiteral("part.acodfornecedor"), "cod_participante"));
        c.push_back(g(QStringLiteral("part.arazaosocial"), "nome_participante"));
    }
    const std::vector<TColunaSql> documento{
        g(QStringLiteral("n.valor_contabil"), "valor_contabil"),
        g(QStringLiteral("n.astatus"), "astatus"),
        g(QStringLiteral("n.dvenda"), "dvenda"),
        g(QStringLiteral("n.dentsaid"), "dentsaid"),
        g(QStringLiteral("n.chave_acesso"), "chave_acesso"),
        g(QStringLiteral("p.numero"), "num_ped"),
        g(QStringLiteral("n.cfop"), "cod_cfop_doc"),
        g(QStringLiteral("cfop_doc.adescnatope"), "descr_cfop_doc"),
        g(QStringLiteral("n.acgc"), "acgc"),
        g(QStringLiteral("n.numero_serie_ecf"), "numero_serie_ecf"),
        g(QStringLiteral("(coalesce(n.nvalordesc, 0) + coalesce(n.ntotdescit, 0))"), "valor_desconto"),
    };
    c.insert(c.end(), documento.begin(), documento.end());
    if (saida) c.push_back(g(QStringLiteral("lpad(n.sestacao, 3, '0') || ' - ' || e.nome_desc"), "estacao"));
    c.push_back(g(QStringLiteral("p.tipo"), "tipo_ped"));
    c.push_back(g(saida ? QStringLiteral("case p.tipo when 'P' then 'PV' when 'V' then 'DAV' when 'R' then 'OS' "
                                         "when 'T' then 'DAT' end")
                        : QStringLiteral("case p.tipo when 'C' then 'CPR' when 'V' then 'DAV' when 'R' then 'OS' "
                                         "when 'T' then 'DAT' end"),
                  "desc_tipo_ped"));
    c.push_back(g(QStringLiteral("n.ag_marc_preco"), "ag_marc_preco"));
    c.push_back(g(QStringLiteral("case n.ag_marc_preco when 'T' then 'Sim' else 'Não' end"), "desc_ag_marc_preco"));
    c.push_back(g(QStringLiteral("n.auf"), "auf"));
    c.push_back(g(QStringLiteral("n.acidade"), "acidade"));
    c.push_back(g(QStringLiteral("n.tipo"), "tipo"));
    c.push_back(g(CasoLivroDoc<TModelosDocFiscal>("n.modelo",
                                               [](int i) {
                                                   return TModelosDocFiscal::Codigo(i) + QStringLiteral(". ") +
                                                          TModelosDocFiscal::Descricao(i);
                                               }),
                  "desc_modelo"));
    c.push_back(g(CasoLivroDoc<TTiposDocFiscal>("tn.atipo", [](int i) { return TTiposDocFiscal::Descricao(i); }),
                  "desc_tipo"));
    c.push_back(g(CasoLivroDoc<TStatusDocFiscal>("n.astatus", [](int i) { return TStatusDocFiscal::Descricao(i); }),
                  "desc_status"));
    if (saida) {
        c.push_back(g(QStringLiteral("case n.fin_nfe when '1' then 'Normal' when '2' then 'Complementar' "
                                     "when '3' then 'De ajuste' when '4' then 'Devolução de mercadoria' end"),
                      "finalidade"));
        c.push_back(g(QStringLiteral("case n.fin_cupom when '1' then 'Normal' when '2' then 'Complementar' "
                                     "when '3' then 'De ajuste' end"),
                      "finalidade_cupom"));
        c.push_back(g(QStringLiteral("case n.ind_pres when '0' then 'Não se aplica' when '1' then 'Operação presencial' "
                                     "when '2' then 'Operação não presencial, pela Internet' "
                                     "when '3' then 'Operação não presencial, Teleatendimento' "
                                     "when '4' then 'Operação com entrega em domicílio' "
                                     "when '5' then 'Operação presencial, fora do estabelecimento' "
                                     "when '9' then 'Operação não presencial, outros' else 'Não informado' end"),
                      "descr_ind_pres"));
        c.push_back(g(QStringLiteral("n.numero_serie_ecf"), "num_serie_mfe"));
        c.push_back(g(QStringLiteral("n.acodvendedor"), "cod_vendedor"));
        c.push_back(g(QStringLiteral("vend.anome"), "nome_vendedor"));
        c.push_back(g(QStringLiteral("n.acodcorretor"), "cod_corretor"));
        c.push_back(g(QStringLiteral("cor.anome"), "nome_corretor"));
    }
    return c;
}

QString TabelasDoc(Model::TDirecao Direcao) {
    const bool saida = Direcao == Model::dpSaida;
    QString t = QStringLiteral(
        "notas n "
        "inner join tipos_nota tn on (n.tipo_nota_id = tn.id) "
        "inner join notas_items ni on (n.id = ni.nota_id) "
        // A CFOP missing from the table of operations only leaves its description
        // empty: the line and its values still count.
        "left join operacoes cfop on (ni.cfop = cfop.acodnatope) "
        "left join operacoes cfop_doc on (n.cfop = cfop_doc.acodnatope) ");
    if (saida)
        t += QStringLiteral(
            "left join vendedores vend on (n.acodvendedor = vend.acodvendedor) "
            "left join vendedores cor on (n.acodcorretor = cor.acodvendedor) ");
    t += QStringLiteral(
        "left join produtos prd on (ni.acodproduto = prd.acodproduto and prd.acodempresa = n.acodempresa) "
        "left join classes cl on (prd.aclasse = cl.acodclasse) "
        "left join subclasses scl on (prd.asubclasse = scl.acodsubclasse) "
        "left join marcas mc on (prd.marca_id = mc.id) "
        "left join fornecedor forn on (prd.icodforn = forn.acodfornecedor) "
        "left join fornecedor fabr on (prd.fabricante_id = fabr.acodfornecedor) "
        "left join pedidos p on (n.pedido_id = p.id) ");
    t += saida ? QStringLiteral(
                     "left join estacoes e on (n.sestacao = e.id) "
                     "left join cliente part on (n.acodcliente = part.acodcliente)")
               : QStringLiteral("left join fornecedor part on (n.acodfornecedor = part.acodfornecedor)");
    return t;
}

// The state table's regions, in its order.
const struct {
    const char* UF;
    int Regiao;
} RegioesUF[] = {{"AC", Model::rgNorte},       {"AL", Model::rgNordeste},     {"AP", Model::rgNorte},
                 {"AM", Model::rgNorte},       {"BA", Model::rgNordeste},     {"CE", Model::rgNordeste},
                 {"DF", Model::rgCentroOeste}, {"ES", Model::rgSudeste},      {"GO", Model::rgCentroOeste},
                 {"MA", Model::rgNordeste},    {"MT", Model::rgCentroOeste},  {"MS", Model::rgCentroOeste},
                 {"MG", Model::rgSudeste},     {"PA", Model::rgNorte},        {"PB", Model::rgNordeste},
                 {"PR", Model::rgSul},         {"PE", Model::rgNordeste},     {"PI", Model::rgNordeste},
                 {"RJ", Model::rgSudeste},     {"RN", Model::rgNordeste},     {"RS", Model::rgSul},
                 {"RO", Model::rgNorte},       {"RR", Model::rgNorte},        {"SC", Model::rgSul},
                 {"SP", Model::rgSudeste},     {"SE", Model::rgNordeste},     {"TO", Model::rgNorte}};

const char* const ColunasProduto[] = {"prd.acodproduto", "prd.adescricao", "prd.acodbarras", "prd.areferencia",
                                      "prd.class_fiscal"};
const char* const ColunasNumero[] = {"n.documento", "n.num_lote", "n.chave_acesso", "n.num_protocolo", "n.num_recibo",
                                     "n.num_protocolo_canc"};
const char* const OrdensDoc[] = {"n.dvenda, n.id", "n.dentsaid, n.id", "n.documento, n.id"};

}  // namespace dmConAvanDocPorProdutosModel_impl

using namespace dmConAvanDocPorProdutosModel_impl;

QStringList TConAvanDocPorPodutosModel::TiposNota(TDirecao Direcao) {
    if (Direcao == dpEntrada)
        return {QStringLiteral("Compra"), QStringLiteral("Transferência de entrada"), QStringLiteral("Outras entradas")};
    return {QStringLiteral("Venda"), QStringLiteral("Transferência de saídas"), QStringLiteral("Outras saídas")};
}

QStringList TConAvanDocPorPodutosModel::CodigosTipoNota(TDirecao Direcao) {
    if (Direcao == dpEntrada) return {QStringLiteral("02"), QStringLiteral("06"), QStringLiteral("07")};
    return {QStringLiteral("01"), QStringLiteral("05"), QStringLiteral("08")};
}

QStringList TConAvanDocPorPodutosModel::Modelos() {
    return {QStringLiteral("00. Romaneio"),
            QStringLiteral("01. Nota Fiscal Modelo 1/1A"),
            QStringLiteral("02. Nota Fiscal ao Consumidor Série D"),
            QStringLiteral("55. Nota Fiscal Eletrônica"),
            QStringLiteral("59. Cupom Fiscal Eletrônico"),
            QStringLiteral("65. Nota Fiscal Eletrônica ao Consumidor")};
}

QStringList TConAvanDocPorPodutosModel::CodigosModelo() {
    return {QStringLiteral("00"), QStringLiteral("01"), QStringLiteral("02"),
            QStringLiteral("55"), QStringLiteral("59"), QStringLiteral("65")};
}

QStringList TConAvanDocPorPodutosModel::UFsDaRegiao(int Regiao) {
    QStringList ufs;
    for (const auto& r : RegioesUF)
        if (r.Regiao == Regiao) ufs << QLatin1String(r.UF);
    return ufs;
}

TConAvanDocPorPodutosModel::TConAvanDocPorPodutosModel(TDirecao Direcao, QObject* Owner)
    : QObject(Owner), FDirecao(Direcao) {
    setObjectName(Direcao == dpSaida ? QStringLiteral("ConAvanDocSaidaPorPodutosModel")
                                     : QStringLiteral("ConAvanDocEntradaPorPodutosModel"));
    uConsultasPedidos::PrepararResultado(qryDados, dspDados, cdsDados);
    QStringList campos, grupos;
    int n = 0;
    for (const TColunaSql& c : ColunasDoc(Direcao)) {
        ++n;
        campos << c.Expressao + u' ' + QLatin1String(c.Nome);
        if (!c.Soma) grupos << QString::number(n);
    }
    qryDados.Campos = campos.join(QStringLiteral(", "));
    qryDados.Tabelas = TabelasDoc(Direcao);
    qryDados.Agrupamento = grupos.join(QStringLiteral(", "));
    cdsDados.AfterOpen = [this](TDataSet& D) { cdsDadosAfterOpen(D); };
}

TConAvanDocPorPodutosModel::~TConAvanDocPorPodutosModel() {
    cdsDados.AfterOpen = nullptr;
    cdsDados.Close();
}

void TConAvanDocPorPodutosModel::LimparFiltros() {
    Periodo.reset();
    TipoData = FDirecao == dpSaida ? tdEmissao : tdEntradaSaida;
    Status.clear();
    ModelosDoc.clear();
    CampoProduto = cpDescricao;
    Produto = TipoPedido = Numero = CFOP = Serie = NumSerieMFe = Estacao = Cidade = QVariant();
    Classe = Subclasse = Marca = Fabricante = Participante = NumPedido = 0;
    Vendedores.clear();
    Corretores.clear();
    TipoNumero = tnDocumento;
    TipoNota = -1;
    TipoNotaDiferente = EstacaoDiferente = false;
    UFs.clear();
    Ordem = orEmissao;
}

void TConAvanDocPorPodutosModel::MontarCondicoes() {
    qryDados.Condicoes.Clear();
    TParams& p = cdsDados.Params();
    p.Clear();
    const auto condicao = [&](const QString& Texto) { qryDados.Condicoes.Add(Texto); };
    const auto texto = [&](const QString& Nome, const QString& Valor) {
        p.CreateParam(ftString, Nome).SetAsString(Valor);
        return u':' + Nome;
    };
    const auto inteiro = [&](const QString& Nome, qint64 Valor) {
        p.CreateParam(ftLargeint, Nome).SetValue(Valor);
        return u':' + Nome;
    };
    const auto lista = [&](const QString& Coluna, const QString& Prefixo, const QVariantList& Valores) {
        QStringList nomes;
        for (const QVariant& v : Valores) {
            const QString nome = Prefixo + QString::number(nomes.size());
            nomes << (v.typeId() == QMetaType::QString ? texto(nome, v.toString()) : inteiro(nome, v.toLongLong()));
        }
        condicao(QStringLiteral("%1 in (%2)").arg(Coluna, nomes.join(QStringLiteral(", "))));
    };
    const auto textos = [](const QStringList& L) {
        QVariantList v;
        for (const QString& s : L) v << s;
        return v;
    };
    // A "like" parameter takes its column's size: a text as long as the column plus its wildcard would not fit.
    const auto comoTexto = [](const QString& Parametro) {
        return QStringLiteral("cast(%1 as varchar(200))").arg(Parametro);
    };
    const auto comoPrefixo = [](QString T) {
        if (!T.contains(u'%')) T += u'%';
        return T;
    };
    const bool saida = FDirecao == dpSaida;

    // The documents of the company at work only.
    condicao(QStringLiteral("n.acodempresa = ") + texto(QStringLiteral("empresa"), uCompras::CodigoEmpresa()));
    condicao(QStringLiteral("n.tipo = ") + texto(QStringLiteral("direcao"), saida ? QStringLiteral("S") : QStringLiteral("E")));
    if (!Periodo) throw uAppCore::EValidationError(QStringLiteral("Informe um período válido e tente novamente"));
    condicao(CondicaoPeriodo(p, *Periodo, TipoData == tdEmissao ? QStringLiteral("n.dvenda") : QStringLiteral("n.dentsaid"),
                             QStringLiteral("periodo")));
    if (!Status.isEmpty()) lista(QStringLiteral("n.astatus"), QStringLiteral("status"), textos(Status));
    if (!ModelosDoc.isEmpty()) lista(QStringLiteral("n.modelo"), QStringLiteral("modelo"), textos(ModelosDoc));
    if (!Produto.isNull())
        condicao(QLatin1String(ColunasProduto[qBound(0, CampoProduto, 4)]) + QStringLiteral(" like ") +
                 comoTexto(texto(QStringLiteral("produto"), comoPrefixo(Produto.toString()))));
    const struct {
        int Codigo;
        const char* Coluna;
        const char* Nome;
    } codigos[] = {{Classe, "prd.aclasse", "classe"},
                   {Subclasse, "prd.asubclasse", "subclasse"},
                   {Marca, "prd.marca_id", "marca"},
                   {Fabricante, "prd.fabricante_id", "fabricante"},
                   {Participante, saida ? "part.acodcliente" : "part.acodfornecedor", "participante"}};
    for (const auto& c : codigos)
        if (c.Codigo > 0) condicao(QLatin1String(c.Coluna) + QStringLiteral(" = ") + inteiro(QLatin1String(c.Nome), c.Codigo));
    if (saida && !Vendedores.isEmpty()) lista(QStringLiteral("n.acodvendedor"), QStringLiteral("vendedor"), Vendedores);
    if (saida && !Corretores.isEmpty()) lista(QStringLiteral("n.acodcorretor"), QStringLiteral("corretor"), Corretores);
    if (NumPedido > 0) {
        condicao(QStringLiteral("p.tipo = ") +
                 texto(QStringLiteral("tipo_pedido"), saida ? TipoPedido.toString() : QStringLiteral("C")));
        condicao(QStringLiteral("p.numero = ") + inteiro(QStringLiteral("num_pedido"), NumPedido));
    }
    if (!Numero.isNull()) {
        const qint64 numero = Numero.toLongLong();
        if (TipoNumero == tnDocumento) {
            // The number is stored as a number: nine or six digits typed are the same document.
            condicao(QStringLiteral("n.documento = ") + inteiro(QStringLiteral("numero"), numero));
        } else {
            condicao(QLatin1String(ColunasNumero[qBound(1, TipoNumero, 5)]) + QStringLiteral(" = ") +
                     texto(QStringLiteral("numero"), TipoNumero == tnChaveAcesso ? Numero.toString()
                                                                                 : QString::number(numero)));
        }
    }
    if (!CFOP.isNull()) condicao(QStringLiteral("ni.cfop = ") + texto(QStringLiteral("cfop"), CFOP.toString()));
    if (!Serie.isNull()) condicao(QStringLiteral("n.serie = ") + texto(QStringLiteral("serie"), Serie.toString()));
    if (!NumSerieMFe.isNull())
        condicao(QStringLiteral("n.numero_serie_ecf like ") +
                 comoTexto(texto(QStringLiteral("num_serie_mfe"), NumSerieMFe.toString() + u'%')));
    const QStringList tipos = CodigosTipoNota(FDirecao);
    if (TipoNota >= 0) {
        if (TipoNota >= tipos.size()) throw uAppCore::EValidationError(QStringLiteral("Tipo de documento não implementado"));
        condicao((TipoNotaDiferente ? QStringLiteral("tn.atipo <> ") : QStringLiteral("tn.atipo = ")) +
                 texto(QStringLiteral("tipo_nota"), tipos[TipoNota]));
    } else {
        lista(QStringLiteral("tn.atipo"), QStringLiteral("tipo_nota"), textos(tipos));
    }
    if (saida && !Estacao.isNull())
        condicao((EstacaoDiferente ? QStringLiteral("n.sestacao <> ") : QStringLiteral("n.sestacao = ")) +
                 inteiro(QStringLiteral("estacao"), Estacao.toLongLong()));
    if (!UFs.isEmpty()) lista(QStringLiteral("n.auf"), QStringLiteral("uf"), textos(UFs));
    if (!Cidade.isNull())
        condicao(QStringLiteral("coalesce(trim((cast(n.acidade as varchar(72) character set ISO8859_1) collate PT_BR)), "
                                "'') like ") +
                 comoTexto(texto(QStringLiteral("cidade"), Cidade.toString() + u'%')));
    // The old screens showed "Ordem" and ignored it; it orders the rows now.
    qryDados.Ordem = QLatin1String(OrdensDoc[qBound(0, Ordem, 2)]);
}

bool TConAvanDocPorPodutosModel::Pesquisar() {
    MontarCondicoes();
    qryDados.MontarSQL();
    cdsDados.Close();
    cdsDados.Open();
    return !cdsDados.IsEmpty();
}

void TConAvanDocPorPodutosModel::cdsDadosAfterOpen(TDataSet& D) {
    const bool saida = FDirecao == dpSaida;
    const char* const percentual = saida ? "0.00" : "0.###";
    FormatarCampos(D, {{"num_ped", "00000000000"},
                       {"cod_marca_prod", "000000"},
                       {"cod_forn_prod", "000000"},
                       {"cod_classe_prod", "000000"},
                       {"cod_subclasse_prod", "000000"},
                       {"cod_fabr_prod", "000000"},
                       {"pr_unit_prod", ",0.00"},
                       {"vr_desc_prod", ",0.00"},
                       {"vr_ipi_prod", ",0.00"},
                       {"vr_bruto_prod", ",0.00"},
                       {"vr_liq_prod", ",0.00"},
                       {"vr_fret_prod", ",0.00"},
                       {"vr_seguro_prod", ",0.00"},
                       {"vr_pis_prod", ",0.00"},
                       {"vr_despesas_prod", ",0.00"},
                       {"vr_cofins_prod", ",0.00"},
                       {"vr_custo_unit_prod", ",0.00"},
                       {"vr_custo_prod", ",0.00"},
                       {"valor_contabil", ",0.00"},
                       {"valor_desconto", ",0.00"},
                       {"dvenda", "dd/mm/yyyy hh:nn:ss"},
                       {"dentsaid", "dd/mm/yyyy hh:nn:ss"}});
    for (const char* c : {"perc_desc_prod", "perc_ipi_prod"})
        if (TField* f = D.FindField(QLatin1String(c))) f->SetDisplayFormat(QLatin1String(percentual));
    if (saida) {
        FormatarCampos(D, {{"cod_cliente", "000000"},
                           {"cod_corretor", "00000"},
                           {"cod_vendedor", "00000"},
                           {"perc_lucro_prod", "0.00"}});
    } else {
        FormatarCampos(D, {{"cod_participante", "000000"}});
    }
    if (TField* f = D.FindField(QStringLiteral("acgc")))
        f->OnGetText = [](TField& Campo, QString& Texto, bool) {
            const QString n = Campo.AsString().trimmed();
            // An empty or odd number shows through the CNPJ mask, blanks for the digits.
            Texto = n.size() == 11 || n.size() == 14 ? uConsultasPedidos::DocumentoFormatado(n)
                                                     : QStringLiteral("  .   .   /    -  ");
        };
}
