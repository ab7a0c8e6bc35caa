#include "dmReferenciaPesqModel.h"

#include <DateUtils.h>
#include <SysUtils.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmProdutos.h>
#include <uAberturasProdutos.h>
#include <dmEmpresas.h>
#include <uVarConst.h>

#include <QJsonObject>
#include <QStringList>

namespace dmReferenciaPesqModel_impl {

// "('E','T','P')" of the code books, as the statements list them.
QString Lista(const QStringList& Codigos) { return QStringLiteral("('") + Codigos.join(QStringLiteral("','")) + QStringLiteral("')"); }

const char* const SqlPesqProd =
    "select p.acodproduto, p.adescricao, p.areferencia, p.alocalizacao, p.dultimacompra, e.nestoqatual, "
    "e.nestoqreserv, p.nestoquemin, p.nestoquemax, p.acodempresa, p.aobservacao, p.aobs_complementar, "
    "cast(p.nprecovenda as numeric(18,4)) nprecovenda, "
    "cast(p.nprecovenda * (1 + nipi_venda/100) as numeric(15,2)) npreco_vp_ipi, "
    "cast(p.nprecocompra as numeric(18,4)) nprecocompra, cast(p.nprecocusto as numeric(18,4)) nprecocusto, "
    "p.npeso_liq, p.npeso_bruto, p.nqtdepend, p.nestoqbloq, coalesce(m.descricao, p.marca) marca, "
    "cast(case when p.nprecocompra_nf > 0 then p.nprecocompra_nf else p.nprecocompra end as numeric(18,4)) "
    "nprecocompra_nf, p.cod_fabr, fn.arazaosocial fornecedor, fb.arazaosocial fabricante, cl.adescricao desc_classe, "
    "p.nipi_venda, cast(p.dult_atlz_preco as date) dult_atlz_preco, coalesce(pp.quant, 0) qtde_ag_chegada\n"
    "from produtos p\n"
    " left join marcas m on(p.marca_id = m.id) \n"
    " left join produtos_estoque e on(p.acodproduto = e.acodproduto and e.acodempresa = p.acodempresa and "
    "e.setor_id = 1) \n"
    " left join fornecedor fn on (p.icodforn = fn.acodfornecedor) \n"
    " left join fornecedor fb on (p.fabricante_id = fb.acodfornecedor) \n"
    " left join classes cl on (p.aclasse = cl.acodclasse) \n"
    " left join tbl_tmp_proj_itens_ped_compra pp on (p.acodproduto = pp.acodproduto and p.acodempresa = "
    "pp.acodempresa)\n";

// One expression per conversion unit of a purchase line's value.
QString PorUnidade(const char* Coluna) {
    return QStringLiteral(" cast(i.%1 / i.nqtde * coalesce(nullif(i.nunid_trans, 0), 1) as double precision) %1,")
        .arg(QLatin1String(Coluna));
}

QString SqlHistCompras(int Linhas, bool Personalizacao33) {
    QStringList s{QStringLiteral("/* Historico de Compras */"),
                  QStringLiteral("select first %1 ").arg(Linhas),
                  QStringLiteral(" i.id, tn.atipo, i.nqtde, coalesce(nullif(i.nunid_trans, 0), 1) nunid_trans, "
                                 "i.npercdesc, (i.nqtde * coalesce(nullif(i.nunid_trans, 0), 1)) qtde_conv, "
                                 "p.aunidade, "),
                  QStringLiteral(" i.cst, i.cfop,")};
    for (const char* c : {"nvaloripi", "vr_icms", "vr_icms_st", "vr_frete", "vr_frete_ct", "vr_seguro", "vr_despesas",
                          "vr_custo_adic", "vr_custo_adic_frete"})
        s << PorUnidade(c);
    s << QStringLiteral(" (i.npreco * (1 - i.npercdesc * 0.01)) npreco,")
      << QStringLiteral(" (i.nvalorliquido / (i.nqtde * coalesce(nullif(i.nunid_trans, 0), 1))) valor_conv, ")
      << QStringLiteral(" (i.nvalorliquido + iif(substring(i.cst from 1 for 1) <> '1', i.nvaloripi, 0.0) + i.vr_frete + "
                        "i.vr_frete_ct) / (i.nqtde * coalesce(nullif(i.nunid_trans, 0), 1)) vr_unit_ipi_frt, ")
      // The unit cost: net unit price plus the line's charges per unit, the
      // ICMS added back for CST 1x0/1x10/1x20 and taken out for the others
      // with those endings, per conversion unit.
      << QStringLiteral(" ((i.npreco * (1 - i.npercdesc * 0.01)) + (iif(substring(i.cst from 1 for 1) <> '1', "
                        "i.nvaloripi, 0.0) + i.vr_frete + i.vr_frete_ct + i.vr_icms_st + i.vr_seguro + i.vr_despesas + "
                        "i.vr_custo_adic + i.vr_custo_adic_frete + iif(substring(i.cst from 1 for 1) = '1' and "
                        "substring(i.cst from 2 for 2) in ('00','10','20'), i.vr_icms, 0.0) - "
                        "iif(substring(i.cst from 1 for 1) <> '1' and substring(i.cst from 2 for 2) in "
                        "('00','10','20'), i.vr_icms, 0.0)) / i.nqtde) / coalesce(nullif(i.nunid_trans, 0), 1) "
                        "nprecocusto, ")
      << QStringLiteral(" n.dentsaid, n.documento, f.acgc, case when substring(f.acgc from 1 for 8) = "
                        "substring(e.acgc from 1 for 8) ")
      << QStringLiteral(" then f.arazaosocial ||' - '|| f.acidade else f.arazaosocial end arazaosocial, f.auf ")
      << QStringLiteral("from") << QStringLiteral("  notas_items i ")
      << QStringLiteral("  inner join notas n on (i.nota_id = n.id) ")
      << QStringLiteral("  inner join tipos_nota tn on (n.tipo_nota_id = tn.id) ")
      << QStringLiteral("  inner join fornecedor f on (n.acodfornecedor = f.acodfornecedor) ")
      << QStringLiteral("  inner join produtos p on (i.acodproduto = p.acodproduto and p.acodempresa = n.acodempresa) ")
      << QStringLiteral("  inner join cademp e on (f.acodempresa = e.acodemp) ")
      << QStringLiteral("where p.areferencia = :areferencia and n.acodempresa = :acodempresa and n.astatus not in "
                        "('C','D') and i.astatus <> 'C' and n.fin_nfe not in ('2','3')");
    if (Personalizacao33)
        s << QStringLiteral("  and n.tipo = 'E' and tn.atipo <> '") + TTiposDocFiscal::SimplesEmissao() + QStringLiteral("'");
    else
        s << QStringLiteral("  and tn.atipo in ('") + TTiposDocFiscal::Compra() + QStringLiteral("','") +
                 TTiposDocFiscal::TransferenciaEntrada() + QStringLiteral("') ");
    s << QStringLiteral("order by n.dentsaid desc");
    return s.join(QStringLiteral("\r\n"));
}

QString SqlHistVendas(int Linhas, bool Personalizacao33) {
    QStringList s{QStringLiteral("/* Historico de Vendas */"),
                  QStringLiteral("select first %1 tn.atipo, i.nqtde, i.npreco, n.dvenda, n.documento, c.acgc, ")
                      .arg(Linhas),
                  QStringLiteral("  case n.modelo")};
    for (int i = 0; i < TModelosDocFiscal::Count(); ++i)
        s << QStringLiteral("   when '%1' then '%2'").arg(TModelosDocFiscal::Codigo(i), TModelosDocFiscal::Sigla(i));
    s << QStringLiteral("  end desc_modelo,")
      << QStringLiteral("  case when substring(c.acgc from 1 for 8) = substring(e.acgc from 1 for 8) then c.anome ||' - "
                        "'|| c.acidade else coalesce(c.anome, n.anomecliente) end anome, c.auf, ")
      << QStringLiteral("  (case pe.tipo when 'V' then 'DAV' when 'P' then 'PV' when 'S' then 'DAV' end || "
                        "right('0000000000' || pe.numero, 10)) num_ped,")
      << QStringLiteral("  i.npercipi") << QStringLiteral("from notas_items i ")
      << QStringLiteral("  inner join notas n on (i.nota_id = n.id) ")
      << QStringLiteral("  inner join tipos_nota tn on (n.tipo_nota_id = tn.id) ")
      << QStringLiteral("  inner join produtos p on (i.acodproduto = p.acodproduto and p.acodempresa = n.acodempresa)")
      << QStringLiteral("  inner join cademp e on (n.acodempresa = e.acodemp)")
      << QStringLiteral("  left join pedidos pe on (pe.id = n.pedido_id)")
      << QStringLiteral("  left join cliente c on (n.acodcliente = c.acodcliente)")
      << QStringLiteral("where p.areferencia = :areferencia and n.acodempresa = :acodempresa and n.astatus not in "
                        "('C','D') and i.astatus <> 'C' and n.fin_nfe not in ('2','3')");
    if (Personalizacao33)
        s << QStringLiteral("  and n.tipo = 'S' and tn.atipo <> '") + TTiposDocFiscal::SimplesEmissao() + QStringLiteral("'");
    else
        s << QStringLiteral("  and tn.atipo in ('") + TTiposDocFiscal::Venda() + QStringLiteral("','") +
                 TTiposDocFiscal::TransferenciaSaida() + QStringLiteral("')");
    s << QStringLiteral("order by n.dvenda desc");
    return s.join(QStringLiteral("\r\n"));
}

QString SqlMovimentacao() {
    const QString status = QStringLiteral("    and n.astatus in ") +
                           Lista({TStatusDocFiscal::Regular(), TStatusDocFiscal::RegularExtemporaneo(),
                                  TStatusDocFiscal::Pendente()});
    const QString tipos = QStringLiteral("    and tn.atipo not in ") +
                          Lista({TTiposDocFiscal::SimplesEmissao(), TTiposDocFiscal::SimplesLancamento()});
    auto ramo = [&](const char* Data, const char* Quantidades, const char* Tipo) {
        return QStringList{QStringLiteral("  select extract(year from %1) ano, extract(month from %1) mes, %2")
                               .arg(QLatin1String(Data), QLatin1String(Quantidades)),
                           QStringLiteral("  from notas n"),
                           QStringLiteral("    inner join notas_items ni on (n.id = ni.nota_id)"),
                           QStringLiteral("    inner join tipos_nota tn on (n.tipo_nota_id = tn.id)"),
                           QStringLiteral("  where"),
                           QStringLiteral("    n.%1 >= :dt_ini").arg(QLatin1String(Data)),
                           status,
                           QStringLiteral("    and n.tipo = '%1'").arg(QLatin1String(Tipo)),
                           tipos,
                           QStringLiteral("    and n.fin_nfe not in ('2','3')"),
                           QStringLiteral("    and ni.acodproduto = :acodproduto"),
                           QStringLiteral("    and ni.acodempresa = :acodempresa"),
                           QStringLiteral("  group by 1, 2")};
    };
    QStringList s{QStringLiteral("select ano, mes, right('00' || cast(mes as varchar(2)), 2) || '/' || cast(ano as "
                                 "varchar(4)) mes_ano, sum(qtd_ent) qtd_ent, sum(qtd_sai) qtd_sai"),
                  QStringLiteral("from (")};
    s << ramo("dvenda", "0 qtd_ent, sum(ni.nqtde) qtd_sai", "S") << QStringLiteral("  union all")
      << ramo("dentsaid", "sum(ni.nqtde) qtd_ent, 0", "E") << QStringLiteral(")") << QStringLiteral("group by 1, 2, 3")
      << QStringLiteral("order by 1 desc, 2 desc");
    return s.join(QStringLiteral("\r\n"));
}

void Formatar(TDataSet& D, std::initializer_list<const char*> Campos, const char* Formato) {
    for (const char* c : Campos)
        if (TField* f = D.FindField(QLatin1String(c))) f->SetDisplayFormat(QLatin1String(Formato));
}

void Rotular(TDataSet& D, const char* Campo, const char* Rotulo, int Largura = 0) {
    if (TField* f = D.FindField(QLatin1String(Campo))) {
        f->SetDisplayLabel(QString::fromUtf8(Rotulo));
        if (Largura > 0) f->SetDisplayWidth(Largura);
    }
}

const char* const Meses[] = {"3", "4", "6", "12"};

}  // namespace dmReferenciaPesqModel_impl

using namespace dmReferenciaPesqModel_impl;

TReferenciaPesqModel::TReferenciaPesqModel(QObject* Owner)
    : QObject(Owner), qryPesqProd(this), qryResumoEstoq(this), cdsSemelhantes(this), cdsMedias(this) {
    for (TIBQuery* q : {&qryPesqProd, &qryResumoEstoq}) {
        q->SetDatabase(&Connection->Database1);
        q->SetTransaction(&Connection->IBTransaction1);
    }
    FSessao = Connection->NovaSessao(QStringLiteral("read_committed\r\nrec_version\r\nnowait"));
    for (IConsultaPtr* c : {&FHistCompras, &FHistVendas, &FMovimentacao, &FReferencias, &FPrincipaisFornecedores})
        *c = FSessao->NovaConsulta();
    CriarSemelhantes();
    CriarMedias();
    // The similar products follow the product row shown; closing empties them.
    qryPesqProd.AfterScroll = [this](TDataSet&) { CarregarSemelhantes(); };
    qryPesqProd.AfterOpen = [this](TDataSet& D) {
        Formatar(D, {"NPRECOVENDA", "NPRECO_VP_IPI", "NPRECOCOMPRA", "NPRECOCOMPRA_NF", "NPRECOCUSTO"}, "#,##0.00");
        Formatar(D, {"NPESO_LIQ"}, "#,##0.000");
        // The controls showed the row when it opened, before these formats.
        D.DisableControls();
        D.EnableControls();
        CarregarSemelhantes();
    };
    qryPesqProd.AfterClose = [this](TDataSet&) {
        cdsSemelhantes.EmptyDataSet();
        cdsSemelhantes.MergeChangeLog();
    };
}

TReferenciaPesqModel::~TReferenciaPesqModel() {
    // Tasks still running report to nobody.
    ++FGeracao;
    qryPesqProd.AfterClose = nullptr;
    qryPesqProd.AfterScroll = nullptr;
}

void TReferenciaPesqModel::CriarSemelhantes() {
    const struct {
        const char* Nome;
        TFieldType Tipo;
        int Tamanho;
    } campos[] = {{"pai", ftString, 14},         {"filho", ftString, 14},          {"areferencia", ftString, 100},
                  {"adescricao", ftString, 45},  {"nprecovenda", ftBCD, 4},        {"nipi_venda", ftFloat, 0},
                  {"vr_ipi", ftBCD, 4},          {"nprecovenda_ipi", ftBCD, 4},    {"media", ftFloat, 0},
                  {"nestoqatual", ftFloat, 0},   {"unidade", ftString, 6},         {"fabricante", ftString, 45},
                  {"marca", ftString, 30},       {"qtde_solicitada", ftFloat, 0},  {"qtde_ag_chegada", ftFloat, 0},
                  {"acodbarras", ftString, 14},  {"e_tabela", ftString, 1}};
    for (const auto& c : campos) cdsSemelhantes.FieldDefs().Add(QLatin1String(c.Nome), c.Tipo, c.Tamanho);
    cdsSemelhantes.CreateDataSet();
    cdsSemelhantes.AddIndex(QStringLiteral("IdxEstoqDesc"), QStringLiteral("nestoqatual"), ixDescending);
    cdsSemelhantes.SetIndexName(QStringLiteral("IdxEstoqDesc"));
}

void TReferenciaPesqModel::CriarMedias() {
    cdsMedias.FieldDefs().Add(QStringLiteral("periodo"), ftString, 2);
    cdsMedias.FieldDefs().Add(QStringLiteral("desc_periodo"), ftString, 15);
    for (const char* n : {"compras_total", "compras_media", "vendas_total", "vendas_media"})
        cdsMedias.FieldDefs().Add(QLatin1String(n), ftFloat);
    cdsMedias.CreateDataSet();
    cdsMedias.FieldByName(QStringLiteral("periodo")).SetVisible(false);
    Rotular(cdsMedias, "desc_periodo", "Período");
    Rotular(cdsMedias, "compras_total", "Compras Total");
    Rotular(cdsMedias, "compras_media", "Compras Média");
    Rotular(cdsMedias, "vendas_total", "Vendas Total");
    Rotular(cdsMedias, "vendas_media", "Vendas Média");
    Formatar(cdsMedias, {"compras_total", "compras_media", "vendas_total", "vendas_media"}, "0.#");
    for (const char* m : Meses) {
        cdsMedias.Append();
        cdsMedias.FieldByName(QStringLiteral("periodo")).SetAsString(QLatin1String(m));
        cdsMedias.FieldByName(QStringLiteral("desc_periodo")).SetAsString(QStringLiteral("%1 ult. meses").arg(QLatin1String(m)));
        for (const char* n : {"compras_total", "compras_media", "vendas_total", "vendas_media"})
            cdsMedias.FieldByName(QLatin1String(n)).SetAsFloat(0);
        cdsMedias.Post();
    }
    cdsMedias.MergeChangeLog();
    cdsMedias.First();
}

void TReferenciaPesqModel::CarregarSemelhantes() {
    if (!qryPesqProd.Active() || qryPesqProd.IsEmpty()) return;
    TProdutos produtos(nullptr, false, 0);
    produtos.CarregarSemelhantes(cdsSemelhantes, qryPesqProd.FieldByName(QStringLiteral("ACODPRODUTO")).AsString(),
                                 nullptr, nullptr, CodigoEmpresaAtual());
}

void TReferenciaPesqModel::NaSessao(const std::function<void()>& Passos) {
    FSessao->StartTransaction();
    try {
        Passos();
    } catch (...) {
        FSessao->Commit();
        throw;
    }
    FSessao->Commit();
}

bool TReferenciaPesqModel::LocalizarProduto(const QString& Valor, bool PorCodigo) {
    ++FGeracao;
    qryPesqProd.Close();
    qryPesqProd.SQL().SetText(QString::fromLatin1(SqlPesqProd) +
                              (PorCodigo ? QStringLiteral("where p.acodproduto = :value")
                                         : QStringLiteral("where p.areferencia = :value")) +
                              QStringLiteral(" and p.acodempresa = :acodempresa"));
    qryPesqProd.ParamByName(QStringLiteral("value")).SetAsString(Valor);
    qryPesqProd.ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    qryPesqProd.Open();
    const bool achou = !qryPesqProd.IsEmpty();
    const QString codigo = qryPesqProd.FieldByName(QStringLiteral("ACODPRODUTO")).AsString();
    AbrirResumoEstoque(codigo);
    NaSessao([&] {
        AbrirMovimentacao(codigo);
        AbrirFornecedores(codigo);
    });
    ZerarMedias();
    if (achou) IniciarMedias(codigo);
    return achou;
}

void TReferenciaPesqModel::AbrirResumoEstoque(const QString& CodProduto) {
    qryResumoEstoq.Close();
    qryResumoEstoq.SQL().SetText(QStringLiteral(
        "select s.nome, e.nestoqatual, e.nestoqreserv, e.nestoqbloq\r\nfrom produtos_estoque e inner join setores_emp "
        "s on (e.setor_id = s.id)\r\nwhere (e.acodproduto = :acodproduto) and (e.acodempresa = :acodempresa) and "
        "(e.setor_id in (1, 1001) or (e.nestoqatual <> 0) or (e.nestoqreserv <> 0) or (e.nestoqbloq <> 0))\r\norder "
        "by 2 desc, 3 desc, 4 desc"));
    qryResumoEstoq.ParamByName(QStringLiteral("acodproduto")).SetAsString(CodProduto);
    qryResumoEstoq.ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    qryResumoEstoq.Open();
}

void TReferenciaPesqModel::AbrirMovimentacao(const QString& CodProduto) {
    FMovimentacao->Close();
    FMovimentacao->GetSQL().SetText(SqlMovimentacao());
    FMovimentacao->ParamByName(QStringLiteral("dt_ini")).SetAsDateTime(IncMonth(StartOfTheMonth(Date()), -12));
    FMovimentacao->ParamByName(QStringLiteral("acodproduto")).SetAsString(CodProduto);
    FMovimentacao->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    FMovimentacao->Open();
}

void TReferenciaPesqModel::AbrirFornecedores(const QString& CodProduto) {
    FPrincipaisFornecedores->Close();
    FPrincipaisFornecedores->GetSQL().SetText(
        QStringLiteral("select fn.acodfornecedor codigo, fn.arazaosocial nome\r\nfrom fornecedor fn \r\n  inner join "
                       "produtos_fornecedores pf on (fn.acodfornecedor = pf.acodfornecedor) \r\nwhere pf.acodproduto "
                       "= :acodproduto and pf.acodempresa = :acodempresa \r\norder by fn.arazaosocial"));
    FPrincipaisFornecedores->ParamByName(QStringLiteral("acodproduto")).SetAsString(CodProduto);
    FPrincipaisFornecedores->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    FPrincipaisFornecedores->Open();
    TDataSet& d = PrincipaisFornecedores();
    Rotular(d, "CODIGO", "Cód", 5);
    Formatar(d, {"CODIGO"}, "00000");
    Rotular(d, "NOME", "Nome", 26);
}

void TReferenciaPesqModel::IniciarMedias(const QString& CodProduto) {
    if (!TAberturasProdutos::NovaTarefaMediaVendas || !TAberturasProdutos::NovaTarefaMediaCompras) return;
    const QString empresa = CodigoEmpresaAtual();
    const int geracao = FGeracao;
    auto daBusca = [this, geracao](void (TReferenciaPesqModel::*Carregar)(TCustomTask&)) {
        return [this, geracao, Carregar](TCustomTask& Tarefa) {
            if (geracao == FGeracao) (this->*Carregar)(Tarefa);
        };
    };
    std::unique_ptr<TCustomTask> vendas(TAberturasProdutos::NovaTarefaMediaVendas(empresa, CodProduto));
    std::unique_ptr<TCustomTask> compras(TAberturasProdutos::NovaTarefaMediaCompras(empresa, CodProduto));
    vendas->SetOnDone(this, daBusca(&TReferenciaPesqModel::CarregarMediasVendas));
    compras->SetOnDone(this, daBusca(&TReferenciaPesqModel::CarregarMediasCompras));
    // Not a runner of the model's own: waiting for it in the destructor
    // pumped the event loop inside the window's destruction, delivering
    // events to widgets half destroyed.
    TBackgroundTaskRunner* runner = GetBackgroundTaskRunner();
    runner->Run(vendas.get(), true);
    vendas.release();
    runner->Run(compras.get(), true);
    compras.release();
}

void TReferenciaPesqModel::GravarMedias(TCustomTask& Tarefa, const char* Grupo) {
    const QJsonObject json = Tarefa.ResultJson();
    const QString total = QStringLiteral("%1_total").arg(QLatin1String(Grupo));
    const QString media = QStringLiteral("%1_media").arg(QLatin1String(Grupo));
    for (const char* m : Meses) {
        if (!cdsMedias.Locate(QStringLiteral("periodo"), QLatin1String(m))) continue;
        cdsMedias.Edit();
        cdsMedias.FieldByName(total).SetAsFloat(json.value(QStringLiteral("qtd_%1_meses").arg(QLatin1String(m))).toDouble());
        cdsMedias.FieldByName(media).SetAsFloat(
            json.value(QStringLiteral("qtd_media_%1_meses").arg(QLatin1String(m))).toDouble());
        cdsMedias.Post();
    }
}

void TReferenciaPesqModel::CarregarMediasCompras(TCustomTask& Sender) { GravarMedias(Sender, "compras"); }

void TReferenciaPesqModel::CarregarMediasVendas(TCustomTask& Sender) { GravarMedias(Sender, "vendas"); }

void TReferenciaPesqModel::ZerarMedias() {
    for (cdsMedias.First(); !cdsMedias.Eof(); cdsMedias.Next()) {
        cdsMedias.Edit();
        for (const char* n : {"compras_total", "compras_media", "vendas_total", "vendas_media"})
            cdsMedias.FieldByName(QLatin1String(n)).SetAsFloat(0);
        cdsMedias.Post();
    }
    cdsMedias.First();
}

int TReferenciaPesqModel::ContarReferencias(const QString& Prefixo) {
    int linhas = 0;
    NaSessao([&] {
        FReferencias->Close();
        FReferencias->GetSQL().SetText(QStringLiteral(
            "select p.areferencia, p.acodproduto, p.adescricao, p.alocalizacao, p.nestoqatual, coalesce(m.descricao, "
            "p.marca) marca, fb.arazaosocial fabricante\r\nfrom produtos p\r\n left join marcas m on (p.marca_id = "
            "m.id)\r\n left join fornecedor fb on (p.fabricante_id = fb.acodfornecedor)\r\nwhere p.areferencia like "
            ":areferencia\r\norder by 1"));
        FReferencias->ParamByName(QStringLiteral("areferencia")).SetAsString(Prefixo + QStringLiteral("%"));
        FReferencias->Open();
        TDataSet& d = Referencias();
        Rotular(d, "ACODPRODUTO", "Código");
        Rotular(d, "AREFERENCIA", "Referência", 20);
        Rotular(d, "ADESCRICAO", "Descrição");
        Rotular(d, "ALOCALIZACAO", "Localização");
        Rotular(d, "NESTOQATUAL", "Estoq. Disp.");
        Formatar(d, {"NESTOQATUAL"}, "0.###");
        Rotular(d, "MARCA", "Marca", 30);
        Rotular(d, "FABRICANTE", "Fabricante", 30);
        linhas = d.RecordCount();
    });
    return linhas;
}

bool TReferenciaPesqModel::CarregarHistorico(const QString& Referencia) {
    const bool personalizacao33 = Config && Config->GetCodCliente() == 33;
    bool ambos = false;
    NaSessao([&] {
        FHistCompras->Close();
        FHistCompras->GetSQL().SetText(SqlHistCompras(
            GetLocalConfig().LerInteger(QStringLiteral("performance.max_reg_hist_compras"), 12), personalizacao33));
        FHistCompras->ParamByName(QStringLiteral("areferencia")).SetAsString(Referencia);
        FHistCompras->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
        FHistCompras->Open();
        TDataSet& c = HistCompras();
        if (TField* id = c.FindField(QStringLiteral("ID"))) id->SetVisible(false);
        Formatar(c, {"VALOR_CONV", "NPRECO", "VR_UNIT_IPI_FRT", "NPRECOCUSTO", "NVALORIPI", "VR_ICMS", "VR_ICMS_ST",
                     "VR_FRETE", "VR_FRETE_CT", "VR_SEGURO", "VR_DESPESAS", "VR_CUSTO_ADIC", "VR_CUSTO_ADIC_FRETE"},
                 "#,##0.00");
        const char* rotulos[][2] = {{"CST", "CST"},
                                    {"CFOP", "CFOP"},
                                    {"NVALORIPI", "Vr IPI"},
                                    {"VR_ICMS", "Vr ICMS"},
                                    {"VR_ICMS_ST", "Vr ICMS ST"},
                                    {"VR_FRETE", "Vr Frete"},
                                    {"VR_FRETE_CT", "Vr Frete CT"},
                                    {"VR_SEGURO", "Vr Seguro"},
                                    {"VR_DESPESAS", "Vr Despesas"},
                                    {"VR_CUSTO_ADIC", "Vr Cst Ad"},
                                    {"VR_CUSTO_ADIC_FRETE", "Vr Cst Ad Frt"}};
        for (const auto& r : rotulos) Rotular(c, r[0], r[1]);

        FHistVendas->Close();
        FHistVendas->GetSQL().SetText(SqlHistVendas(
            GetLocalConfig().LerInteger(QStringLiteral("performance.max_reg_hist_vendas"), 12), personalizacao33));
        FHistVendas->ParamByName(QStringLiteral("areferencia")).SetAsString(Referencia);
        FHistVendas->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
        FHistVendas->Open();
        Formatar(HistVendas(), {"NPRECO"}, "#,##0.00");
        ambos = !FHistVendas->IsEmpty() && !FHistCompras->IsEmpty();
    });
    return ambos;
}

bool TReferenciaPesqModel::TemSemelhantes() { return !cdsSemelhantes.Eof(); }

void TReferenciaPesqModel::Limpar() {
    ++FGeracao;
    qryPesqProd.Close();
    qryResumoEstoq.Close();
    FMovimentacao->Close();
    ZerarMedias();
}
