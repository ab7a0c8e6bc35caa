#include "dmManItensInventario.h"

#include <Math.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConsulta.h>
#include <uAppCore.h>
#include <uAppCoreLogger.h>
#include <uEventos.h>
#include <ztDBUtils.h>

#include <QScopeGuard>

#include <cmath>

namespace dmManItensInventario_impl {

// Each value twice: the "_old" copy is what was loaded and is never edited
// (a cast, so the provider never takes it for the column it came from).
const char* const SelecaoItens = R"(select p.id as produto_id, i.id as inventario_item_id, i.inventario_id,
       i.quant, cast(i.quant as numeric(15,4)) as quant_old,
       i.preco_venda, cast(i.preco_venda as double precision) as preco_venda_old,
       i.preco_compra, cast(i.preco_compra as double precision) as preco_compra_old,
       i.preco_custo, cast(i.preco_custo as double precision) as preco_custo_old,
       i.preco_contabil, cast(i.preco_contabil as double precision) as preco_contabil_old,
       i.acodproduto, p.adescricao, p.areferencia,
       case when trim(coalesce(p.marca, '')) <> '' then p.marca else m.descricao end as marca,
       p.aunidade, p.nestoqatual, p.alegendaaliquota, p.nicmsvenda,
       c.adescricao as classe, s.adescricao as subclasse, f.arazaosocial as fornecedor,
       fb.arazaosocial as fabricante, p.aobservacao
  from inventarios_items i
  join produtos p on p.acodempresa = i.acodempresa and p.acodproduto = i.acodproduto
  left join classes c on c.acodclasse = p.aclasse
  left join subclasses s on s.acodsubclasse = p.asubclasse
  left join marcas m on m.id = p.marca_id
  left join fornecedor f on f.acodfornecedor = p.icodforn
  left join fornecedor fb on fb.acodfornecedor = p.fabricante_id
 where i.inventario_id = :inventario_id)";

// The edited values in the order the save compares them, with their audit
// texts and display formats.
const struct {
    const char* Campo;
    const char* Texto;
    const char* Formato;
} Valores[] = {
    {"PRECO_VENDA", "Preço de venda", "###,##0.0000"},
    {"PRECO_COMPRA", "Preço de compra", "##0.####"},
    {"PRECO_CUSTO", "Preço de custo", "###,##0.00"},
    {"PRECO_CONTABIL", "Preço contábil", "###,##0.00"},
    {"QUANT", "Quantidade", ""},
};

QString Antigo(const char* Campo) { return QString::fromLatin1(Campo) + QStringLiteral("_OLD"); }

// Gives back what nobody saved. A failure is logged, never raised: the
// destructor may not raise, and after a failed save the error to report is
// the save's own.
void Desfazer(IConnectionSession& Sessao) noexcept {
    try {
        if (Sessao.GetTransaction().InTransaction()) Sessao.Rollback();
    } catch (const Exception& E) {
        try {
            if (auto log = GetLogger()) log->Error(QStringLiteral("Rollback of the inventory items failed: ") + E.Message());
        } catch (...) {
        }
    } catch (...) {
    }
}

}  // namespace dmManItensInventario_impl

using namespace dmManItensInventario_impl;

TManItensInventario::TManItensInventario(QObject* Owner) : QObject(Owner), FSessao(Connection->NovaSessao()) {
    qryResultado.setObjectName(QStringLiteral("qryResultado"));
    qryResultado.SetDatabase(&FSessao->GetDatabase());
    qryResultado.SetTransaction(&FSessao->GetTransaction());
    qryResultado.SQL().SetText(QString::fromLatin1(SelecaoItens) +
                               QStringLiteral("\n   and (p.acodproduto is null)\n order by i.id"));
    dspResultado.SetUpdateTableName(QStringLiteral("INVENTARIOS_ITEMS"));
    dspResultado.SetUpdateMode(upWhereKeyOnly);
    dspResultado.AfterUpdateRecord = [this](QObject*, TDataSet&, TDeltaDataSet& Delta, TUpdateKind Kind) {
        if (Kind == ukModify) dspResultadoAfterUpdateRecord(Delta);
    };
    cdsResultado.setObjectName(QStringLiteral("cdsResultado"));
    cdsResultado.SetProvider(&dspResultado);
    cdsResultado.AfterOpen = [](TDataSet& D) {
        for (const auto& f : D.Fields()) {
            f->SetReadOnly(!CampoEditavel(f->FieldName()));
            f->SetRequired(false);
        }
        for (const auto& v : Valores) {
            D.FieldByName(QLatin1String(v.Campo)).SetDisplayFormat(QLatin1String(v.Formato));
            D.FieldByName(Antigo(v.Campo)).SetDisplayFormat(QLatin1String(v.Formato));
        }
    };
    // The first failing row stops the save; its message goes up to the caller.
    cdsResultado.OnReconcileError = [](TClientDataSet&, EReconcileError&, TUpdateKind, TReconcileAction& Acao) {
        Acao = raAbort;
    };
    FEventos = std::make_unique<TSysEventLogger>(FSessao->GetDatabase(), FSessao->GetTransaction());
    IniciarTransacao();
    qryResultado.ParamByName(QStringLiteral("inventario_id")).SetAsInteger(0);
    cdsResultado.Open();
}

TManItensInventario::~TManItensInventario() {
    cdsResultado.AfterOpen = nullptr;
    cdsResultado.Close();
    dspResultado.AfterUpdateRecord = nullptr;
    FEventos.reset();
    // Whatever nobody saved goes.
    Desfazer(*FSessao);
}

void TManItensInventario::IniciarTransacao() {
    if (!FSessao->GetTransaction().InTransaction()) FSessao->StartTransaction();
}

bool TManItensInventario::CarregarInventario(int Id) {
    IniciarTransacao();
    IConsultaPtr q = FSessao->NovaConsulta();
    q->GetSQL().SetText(QStringLiteral("select * from inventarios where id = :id"));
    q->ParamByName(QStringLiteral("id")).SetAsInteger(Id);
    q->Open();
    if (q->IsEmpty()) {
        FId = 0;
        FDescricao.clear();
        FData = TDateTime();
        return false;
    }
    FId = Id;
    FDescricao = q->FieldByName(QStringLiteral("DESCRICAO")).AsString();
    FData = q->FieldByName(QStringLiteral("DATA")).AsDateTime();
    return true;
}

void TManItensInventario::Pesquisar(const QString& Condicao) {
    if (!Carregado())
        throw uAppCore::EValidationError(QStringLiteral("Informe um inventário válido e tente novamente"));
    IniciarTransacao();
    cdsResultado.Close();
    qryResultado.Close();
    QString sql = QString::fromLatin1(SelecaoItens);
    // The frame's text is rendered by the criteria from code-given columns and quoted values.
    if (!Condicao.trimmed().isEmpty()) sql += QStringLiteral("\n   and (") + Condicao + u')';
    qryResultado.SQL().SetText(sql + QStringLiteral("\n order by i.id"));
    qryResultado.ParamByName(QStringLiteral("inventario_id")).SetAsInteger(FId);
    cdsResultado.Open();
    FCondicao = Condicao;
}

bool TManItensInventario::AlteracoesPendentes() const {
    return cdsResultado.Active() && (cdsResultado.ChangeCount() > 0 || EmEdicao(cdsResultado));
}

bool TManItensInventario::CampoEditavel(const QString& Campo) {
    for (const auto& v : Valores)
        if (Campo.compare(QLatin1String(v.Campo), Qt::CaseInsensitive) == 0) return true;
    return false;
}

void TManItensInventario::CopiarValorParaTodos(const QString& Campo) {
    if (!CampoEditavel(Campo) || !cdsResultado.Active() || cdsResultado.IsEmpty()) return;
    if (EmEdicao(cdsResultado)) cdsResultado.Post();
    const QVariant valor = cdsResultado.FieldByName(Campo).Value();
    const TBookmark marca = cdsResultado.GetBookmark();
    cdsResultado.DisableControls();
    const auto restaurar = qScopeGuard([&] {
        cdsResultado.GotoBookmark(marca);
        cdsResultado.EnableControls();
    });
    for (cdsResultado.First(); !cdsResultado.Eof(); cdsResultado.Next()) {
        TField& f = cdsResultado.FieldByName(Campo);
        if (f.Value() == valor) continue;
        cdsResultado.Edit();
        f.SetValue(valor);
        cdsResultado.Post();
    }
}

void TManItensInventario::Salvar() {
    if (EmEdicao(cdsResultado)) cdsResultado.Post();
    IniciarTransacao();
    try {
        if (cdsResultado.ApplyUpdates(0) != 0) {
            if (std::exception_ptr erro = dspResultado.FirstApplyError()) std::rethrow_exception(erro);
            throw EDatabaseError(QStringLiteral("Erro aplicando alterações"));
        }
        FSessao->Commit();
        // Read again, so the "_old" copies are what is now stored.
        IniciarTransacao();
        if (Carregado()) Pesquisar(FCondicao);
    } catch (...) {
        // The rollback puts every applied row back in the change log.
        Desfazer(*FSessao);
        throw;
    }
}

QString TManItensInventario::TextoAuditoria(int Valor, int Inventario, const QString& Descricao, bool Mais,
                                            const QString& Produto, ::Currency De, ::Currency Para) {
    return Format(QString::fromUtf8(Valores[Valor].Texto) +
                      QStringLiteral(" do item do inventário %.6d-%s alterado p/ %s: Produto: %s    De: %.2m -  "
                                     "Para: %.2m"),
                  {Inventario, Descricao, Mais ? QStringLiteral("mais") : QStringLiteral("menos"), Produto, De, Para});
}

void TManItensInventario::dspResultadoAfterUpdateRecord(TDeltaDataSet& DeltaDS) {
    const QString produto = DeltaDS.FieldByName(QStringLiteral("ACODPRODUTO")).AsString().trimmed() + u'-' +
                            DeltaDS.FieldByName(QStringLiteral("ADESCRICAO")).AsString().trimmed();
    for (int i = 0; i < int(std::size(Valores)); ++i) {
        const QVariant novo = DeltaDS.FieldByName(QLatin1String(Valores[i].Campo)).NewValue();
        if (VarIsEmpty(novo)) continue;  // not given
        const double de = DeltaDS.FieldByName(Antigo(Valores[i].Campo)).AsFloat();
        const double para = VarIsNull(novo) ? 0.0 : VarToFloat(novo);
        if (std::abs(para - de) <= 0.0001) continue;
        FEventos->RegistrarEventoDoUsuario(
            4, TextoAuditoria(i, FId, FDescricao, para - de > 0.001, produto, ::Currency(de), ::Currency(para)));
    }
}

QList<TManItensInventario::TTotal> TManItensInventario::CalcularTotais() {
    if (!Carregado())
        throw uAppCore::EValidationError(QStringLiteral("Informe um inventário válido e tente novamente"));
    if (AlteracoesPendentes())
        throw uAppCore::EValidationError(QStringLiteral("Salve as alterações pendentes e tente novamente"));
    IniciarTransacao();
    IConsultaPtr q = FSessao->NovaConsulta();
    // A missing price counts as no price.
    q->GetSQL().SetText(QStringLiteral(R"(select
  sum(case when coalesce(i.preco_venda, 0) = 0 then 1 else 0 end),
  sum(case when coalesce(i.preco_compra, 0) = 0 then 1 else 0 end),
  sum(case when coalesce(i.preco_custo, 0) = 0 then 1 else 0 end),
  sum(case when coalesce(i.preco_contabil, 0) = 0 then 1 else 0 end),
  count(*),
  sum(case when coalesce(i.quant, 0) = 0 then 1 else 0 end),
  sum(i.quant * i.preco_venda),
  sum(i.quant * i.preco_compra),
  sum(i.quant * i.preco_custo),
  sum(i.quant * i.preco_contabil),
  sum(case when p.tipoproduto = '1' then i.quant * i.preco_custo else 0 end),
  sum(case when p.tipoproduto = '4' then i.quant * i.preco_custo else 0 end),
  sum(case when p.tipoproduto = '5' then i.quant * i.preco_custo else 0 end),
  sum(case when p.tipoproduto in ('1', '4', '5') then 0 else i.quant * i.preco_custo end)
  from inventarios_items i
  join produtos p on p.acodempresa = i.acodempresa and p.acodproduto = i.acodproduto
 where i.inventario_id = :inventario_id)"));
    q->ParamByName(QStringLiteral("inventario_id")).SetAsInteger(FId);
    q->Open();
    static const char* const Textos[] = {"Qtde. itens sem preço de venda",
                                         "Qtde. itens sem preço de compra",
                                         "Qtde. itens sem preço de custo",
                                         "Qtde. itens sem preço de contábil",
                                         "Qtde. itens total",
                                         "Qtde. itens sem quantidade",
                                         "Vr. total (preço de venda)",
                                         "Vr. total (preço de compra)",
                                         "Vr. total (preço de custo)",
                                         "Vr. total (preço de contábil)",
                                         "Vr. Custo (Mercadorias)",
                                         "Vr. Custo (Uso e Consumo)",
                                         "Vr. Custo (Imobilizado)",
                                         "Vr. Custo (Outros)"};
    QList<TTotal> totais;
    for (int i = 0; i < 14; ++i) {
        TField& f = q->Fields()[i];
        // The sums of quantity times unit value become amounts here, once.
        const QString valor =
            i < 6 ? IntToStr(f.AsInteger()) : FormatCurr(QStringLiteral("###,###,##0.00"), f.AsCurrency());
        totais.append({QString::fromUtf8(Textos[i]), valor});
    }
    return totais;
}
