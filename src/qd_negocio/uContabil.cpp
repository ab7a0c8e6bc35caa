#include "uContabil.h"

#include <IBSQL.h>
#include <dmConsulta.h>
#include <dmEmpresas.h>
#include <dmUsuarios.h>

TLancamentoContabil::TLancamentoContabil(int ContaDebitoID, int ContaCreditoID, Currency Valor,
                                         const QString& TipoOperacaoCartao, bool LancadoPorBaixaTitulo)
    : FContaCreditoID(ContaCreditoID),
      FContaDebitoID(ContaDebitoID),
      FValor(Valor),
      FTipoOperacaoCartao(TipoOperacaoCartao),
      FLancadoPorBaixaTitulo(LancadoPorBaixaTitulo) {}

TTransacaoContabil::TTransacaoContabil(TDBContext Ctx, const QString& Descricao, const QVariant& NotaID,
                                       const QVariant& PedidoID, TDateTime DtOcorrencia, const QString& Status)
    : FCtx(Ctx),
      FDescricao(Descricao),
      FNotaID(NotaID),
      FPedidoID(PedidoID),
      FDtOcorrencia(DtOcorrencia),
      FStatus(Status.trimmed()),
      FEmpresa(CodigoEmpresaAtual().toInt()) {}

TTransacaoContabil TTransacaoContabil::CreateParaExclusao(TDBContext Ctx, int RowID) {
    TTransacaoContabil t(Ctx, QString(), QVariant(), QVariant(), TDateTime());
    t.FRowID = RowID;
    return t;
}

void TTransacaoContabil::AdicionarLancamento(int ContaDebitoID, int ContaCreditoID, Currency Valor,
                                             const QString& TipoOperacaoCartao, bool LancadoPorBaixaTitulo) {
    FLancamentos.append(
        TLancamentoContabil(ContaDebitoID, ContaCreditoID, Valor, TipoOperacaoCartao, LancadoPorBaixaTitulo));
}

int TTransacaoContabil::GravarTransacao() {
    if (FLancamentos.isEmpty()) return 0;
    TIBSQL t;
    t.SetDatabase(FCtx.Database);
    t.SetTransaction(FCtx.Transaction);
    t.SQL().SetText(
        QStringLiteral("insert into contas_contabeis_trans\n"
                       "(descricao, dt_ocorrencia, usuario_id, nota_id, pedido_id, empresa_id)\n"
                       "values\n"
                       "(:descricao, :dt_ocorrencia, :usuario_id, :nota_id, :pedido_id, :empresa_id) returning row_id"));
    t.ParamByName(QStringLiteral("descricao")).SetAsString(FDescricao);
    t.ParamByName(QStringLiteral("dt_ocorrencia")).SetAsDateTime(FDtOcorrencia);
    t.ParamByName(QStringLiteral("usuario_id")).SetValue(UsuarioLogado ? UsuarioLogado->GetCodigo() : QVariant());
    t.ParamByName(QStringLiteral("nota_id")).SetValue(FNotaID);
    t.ParamByName(QStringLiteral("pedido_id")).SetValue(FPedidoID);
    t.ParamByName(QStringLiteral("empresa_id")).SetAsInteger(FEmpresa);
    t.ExecQuery();
    const int id = t.Fields()[0].AsInteger();

    // The entry's company and date feed the ledger's balance of a day.
    IConsultaPtr l = ::NovaConsultaNoContexto(FCtx);
    l->GetSQL().SetText(
        QStringLiteral("insert into contas_contabeis_lanc\n"
                       "(transacao_id, conta_deb_id, conta_cred_id, valor,\n"
                       "tipo_operacao_cartao, lancado_por_baixa_titulo, status, codempresa, data)\n"
                       "values\n"
                       "(:transacao_id, :conta_deb_id, :conta_cred_id, :valor,\n"
                       ":tipo_operacao_cartao, :lancado_por_baixa_titulo, :status, :codempresa, :data)"));
    const QVariant status = FStatus == u"M" || FStatus == u"C" ? QVariant(FStatus) : QVariant();
    for (const TLancamentoContabil& e : FLancamentos) {
        l->ParamByName(QStringLiteral("transacao_id")).SetAsInteger(id);
        l->ParamByName(QStringLiteral("conta_deb_id")).SetAsInteger(e.GetContaDebito());
        l->ParamByName(QStringLiteral("conta_cred_id")).SetAsInteger(e.GetContaCredito());
        l->ParamByName(QStringLiteral("valor")).SetAsCurrency(e.GetValor());
        const QString cartao = e.GetTipoOperacaoCartao();
        l->ParamByName(QStringLiteral("tipo_operacao_cartao"))
            .SetValue(cartao.trimmed().isEmpty() ? QVariant() : QVariant(cartao));
        l->ParamByName(QStringLiteral("lancado_por_baixa_titulo"))
            .SetAsString(e.GetLancadoPorBaixaTitulo() ? QStringLiteral("T") : QStringLiteral("F"));
        l->ParamByName(QStringLiteral("status")).SetValue(status);
        l->ParamByName(QStringLiteral("codempresa")).SetAsInteger(FEmpresa);
        l->ParamByName(QStringLiteral("data")).SetAsDate(FDtOcorrencia);
        l->Execute();
    }

    if (FStatus == u"C" && (!FPedidoID.isNull() || !FNotaID.isNull())) {
        const bool porPedido = !FPedidoID.isNull();
        IConsultaPtr d = ::NovaConsultaNoContexto(FCtx);
        d->GetSQL().SetText(QStringLiteral("select row_id trans_id from contas_contabeis_trans ") +
                            (porPedido ? QStringLiteral("where pedido_id = :chave") : QStringLiteral("where nota_id = :chave")));
        d->ParamByName(QStringLiteral("chave")).SetValue(porPedido ? FPedidoID : FNotaID);
        d->Open();
        IConsultaPtr u = ::NovaConsultaNoContexto(FCtx);
        u->GetSQL().SetText(QStringLiteral("update contas_contabeis_lanc set status = 'C' where transacao_id = :transacao_id"));
        for (d->First(); !d->Eof(); d->Next()) {
            u->ParamByName(QStringLiteral("transacao_id")).SetAsInteger(d->FieldByName(QStringLiteral("trans_id")).AsInteger());
            u->Execute();
        }
    }
    FRowID = id;
    return id;
}

void TTransacaoContabil::Excluir() {
    if (FRowID <= 0) return;
    IConsultaPtr q = ::NovaConsultaNoContexto(FCtx);
    q->GetSQL().SetText(QStringLiteral("delete from contas_contabeis_lanc where transacao_id = :transacao_id"));
    q->ParamByName(QStringLiteral("transacao_id")).SetAsInteger(FRowID);
    q->Execute();
    q->GetSQL().SetText(QStringLiteral("delete from contas_contabeis_trans where row_id = :row_id"));
    q->ParamByName(QStringLiteral("row_id")).SetAsInteger(FRowID);
    q->Execute();
}
