#include "dmConAvanProdutosSemSaidaModel.h"

#include <uCompras.h>
#include <uConsultasCompras.h>

#include <DateUtils.h>
#include <SysUtils.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmConnection.h>
#include <uAppCore.h>

#include <QScopeGuard>

namespace dmConAvanProdutosSemSaidaModel_impl {

// The products whose last sale and last counted order line are older than
// the limit. Every row inserted keeps the order line's own date.
const char* const Candidatos =
    "merge into tbl_tmp_prod_sem_saida d "
    "using ( "
    "  select p.acodproduto, p.dultimacompra, p.dultimavenda, max(cast(ip.datainclusao as date)) dt_ult_pedido "
    "  from itemspedido ip "
    "    inner join pedidos pd on (ip.pedido_id = pd.id) "
    "    inner join produtos p on (ip.produto_id = p.acodproduto and p.acodempresa = pd.acodempresa) "
    "  where pd.acodempresa = :empresa and pd.tipo in ('V', 'P', 'S') and pd.status <> 'C' and ip.status <> 'C' "
    "    and pd.dataemissao < :data and p.dultimavenda < :data and p.nestoqatual > 0 "
    "    and p.tipoproduto in ('1','7','8','A') "
    "  group by 1, 2, 3 "
    "  having max(cast(ip.datainclusao as date)) < :data "
    ") s on (d.acodproduto = s.acodproduto) "
    "when matched then update set dt_ult_venda = s.dultimavenda, dt_ult_compra = s.dultimacompra, "
    "  dt_ult_pedido = s.dt_ult_pedido "
    "when not matched then insert (acodproduto, dt_ult_venda, dt_ult_compra, dt_ult_pedido) "
    "  values (s.acodproduto, s.dultimavenda, s.dultimacompra, s.dt_ult_pedido)";

const char* const Resultado =
    "select p.acodempresa, p.acodproduto, p.adescricao, p.acodbarras, p.areferencia, p.aunidade, "
    "pe.nestoqatual qtde_disp, "
    "iif(pe.nestoqatual > 0, coalesce(nullif(p.nprecocontabil, 0), p.nprecocusto), 0) pr_custo, "
    "iif(pe.nestoqatual > 0, coalesce(nullif(p.nprecocontabil, 0), p.nprecocusto) * pe.nestoqatual, 0) vr_total, "
    "p.npontoressup, p.nestoquemin, p.nestoquemax, p.alocalizacao, "
    "ss.dt_ult_compra, datediff(day, ss.dt_ult_compra, cast(:hoje as date)) dias_ult_compra, "
    "ss.dt_ult_venda, datediff(day, ss.dt_ult_venda, cast(:hoje as date)) dias_ult_venda, "
    "ss.dt_ult_pedido, datediff(day, ss.dt_ult_pedido, cast(:hoje as date)) dias_ult_pedido, "
    "cl.adescricao as desc_grupo, sc.adescricao as desc_subgrupo, "
    "coalesce(nullif(trim(m.descricao), ''), p.marca) desc_marca, fb.arazaosocial as nome_fabr, "
    "iif(p.lbalanco = 'T', 'Sim', '') desc_balanco, iif(p.linativo = 'T', 'Sim', '') desc_inativo "
    "from tbl_tmp_prod_sem_saida ss "
    "  inner join produtos p on (ss.acodproduto = p.acodproduto and p.acodempresa = :empresa) "
    "  inner join produtos_estoque pe on (p.acodproduto = pe.acodproduto and pe.acodempresa = p.acodempresa and "
    "pe.setor_id = :setor_id) "
    "  left join classes cl on (p.aclasse = cl.acodclasse) "
    "  left join subclasses sc on (p.asubclasse = sc.acodsubclasse) "
    "  left join marcas m on (p.marca_id = m.id) "
    "  left join fornecedor fb on (p.fabricante_id = fb.acodfornecedor) "
    "where p.tipoproduto in ('1','7','8','A') and ss.dt_ult_venda < :data and ss.dt_ult_pedido < :data";

}  // namespace dmConAvanProdutosSemSaidaModel_impl

using namespace dmConAvanProdutosSemSaidaModel_impl;

TConAvanProdutosSemSaidaModel::TConAvanProdutosSemSaidaModel(QObject* Owner) : QObject(Owner) {
    setObjectName(QStringLiteral("ConAvanProdutosSemSaidaModel"));
    if (Connection) {
        FSessao = TConnectionSession::CreateComParametros(*Connection, QStringLiteral("read_committed\nrec_version\nnowait"));
        qryDados.SetDatabase(&FSessao->GetDatabase());
        qryDados.SetTransaction(&FSessao->GetTransaction());
    }
    qryDados.setObjectName(QStringLiteral("qryDados"));
    // Only the minimum stock is written, found by the product's key.
    dspDados.setObjectName(QStringLiteral("dspDados"));
    dspDados.SetOptions(poIncFieldProps);
    dspDados.SetUpdateMode(upWhereKeyOnly);
    dspDados.SetUpdateTableName(QStringLiteral("PRODUTOS"));
    dspDados.OnUpdateData = [](QObject*, TDeltaDataSet& Delta) {
        TFields& campos = Delta.Fields();
        for (int i = 0; i < campos.Count(); ++i) campos[i].SetProviderFlags({});
        Delta.FieldByName(QStringLiteral("acodproduto")).SetProviderFlags(pfInUpdate | pfInWhere | pfInKey);
        Delta.FieldByName(QStringLiteral("acodempresa")).SetProviderFlags(pfInWhere | pfInKey);
        Delta.FieldByName(QStringLiteral("nestoquemin")).SetProviderFlags(pfInUpdate | pfInWhere);
    };
    cdsDados.setObjectName(QStringLiteral("cdsDados"));
    cdsDados.SetProvider(&dspDados);
    cdsDados.SetPacketRecords(-1);
    cdsDados.AfterOpen = [this](TDataSet& D) { cdsDadosAfterOpen(D); };
}

TConAvanProdutosSemSaidaModel::~TConAvanProdutosSemSaidaModel() {
    cdsDados.AfterOpen = nullptr;
    cdsDados.Close();
}

TDateTime TConAvanProdutosSemSaidaModel::DataLimite(TDateTime Hoje, int Dias) { return IncDay(DateOf(Hoje), -Dias); }

// The work rows last as long as the transaction: the result is fetched whole
// before the commit. An error of the candidates keeps the last result.
void TConAvanProdutosSemSaidaModel::Pesquisar(TDateTime Hoje) {
    if (Dias < 0) throw uAppCore::EValidationError(QStringLiteral("Informe a quantidade de dias e tente novamente"));
    const TDateTime limite = DataLimite(Hoje, Dias);
    const QString empresa = uCompras::CodigoEmpresa();
    FSessao->StartTransaction();
    const auto fim = qScopeGuard([this] { FSessao->Commit(); });
    uCompras::Executar(FSessao->Contexto(), QLatin1String(Candidatos),
                       {{"data", QVariant::fromValue(limite)}, {"empresa", empresa}});
    cdsDados.Close();
    QString sql = QLatin1String(Resultado);
    if (!CondicaoProdutos.trimmed().isEmpty()) sql += QStringLiteral(" and ") + CondicaoProdutos;
    if (ApenasCompradosAposUltSaida) sql += QStringLiteral(" and ss.dt_ult_venda < ss.dt_ult_compra");
    qryDados.SQL().SetText(sql);
    TParams& p = cdsDados.Params();
    p.Clear();
    p.CreateParam(ftString, QStringLiteral("empresa")).SetAsString(empresa);
    p.CreateParam(ftInteger, QStringLiteral("setor_id"))
        .SetAsInteger(Config && Config->GetPermiteEmissaoRomaneio() ? 1001 : 1);
    p.CreateParam(ftDate, QStringLiteral("data")).SetAsDateTime(limite);
    // The days elapsed count to the station's day, the same the limit counts from.
    p.CreateParam(ftDate, QStringLiteral("hoje")).SetAsDateTime(DateOf(Hoje));
    cdsDados.Open();
}

void TConAvanProdutosSemSaidaModel::cdsDadosAfterOpen(TDataSet& D) {
    FormatarCampos(D, {{"pr_custo", ",0.00"}, {"vr_total", ",0.00"}, {"dt_ult_compra", "dd/mm/yyyy"},
                       {"dt_ult_venda", "dd/mm/yyyy"}, {"dt_ult_pedido", "dd/mm/yyyy"}});
    TFields& campos = D.Fields();
    for (int i = 0; i < campos.Count(); ++i)
        campos[i].SetReadOnly(campos[i].FieldName().compare(QStringLiteral("nestoquemin"), Qt::CaseInsensitive) != 0);
}

bool TConAvanProdutosSemSaidaModel::TemAlteracoes() const {
    return cdsDados.Active() && const_cast<TClientDataSet&>(cdsDados).ChangeCount() > 0;
}

void TConAvanProdutosSemSaidaModel::ZerarEstoqueMinimo() {
    if (!cdsDados.Active() || cdsDados.IsEmpty()) return;
    cdsDados.Edit();
    cdsDados.FieldByName(QStringLiteral("nestoquemin")).SetAsFloat(0);
    CopiarValorParaTodos(QStringLiteral("nestoquemin"));
}

void TConAvanProdutosSemSaidaModel::CopiarValorParaTodos(const QString& Campo) {
    if (!cdsDados.Active() || cdsDados.IsEmpty()) return;
    if (cdsDados.State() == dsEdit) cdsDados.Post();
    const double valor = cdsDados.FieldByName(Campo).AsFloat();
    const TBookmark marca = cdsDados.GetBookmark();
    cdsDados.DisableControls();
    const auto fim = qScopeGuard([this, marca] {
        if (cdsDados.BookmarkValid(marca)) cdsDados.GotoBookmark(marca);
        cdsDados.EnableControls();
    });
    for (cdsDados.First(); !cdsDados.Eof(); cdsDados.Next()) {
        cdsDados.Edit();
        cdsDados.FieldByName(Campo).SetAsFloat(valor);
        cdsDados.Post();
    }
}

void TConAvanProdutosSemSaidaModel::DesfazerTudo() {
    if (cdsDados.Active()) cdsDados.CancelUpdates();
}

void TConAvanProdutosSemSaidaModel::Salvar() {
    if (cdsDados.State() == dsEdit) cdsDados.Post();
    if (!TemAlteracoes()) return;
    FSessao->StartTransaction();
    try {
        uCompras::AplicarAlteracoes(cdsDados, dspDados);
        FSessao->Commit();
    } catch (...) {
        FSessao->Rollback();
        throw;
    }
}
