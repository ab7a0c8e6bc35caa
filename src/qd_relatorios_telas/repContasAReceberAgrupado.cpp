#include "repContasAReceberAgrupado.h"

#include <DB.h>
#include <QRCtrls.h>
#include <SysUtils.h>
#include <dmRelatorios.h>
#include <uEmpresaAtual.h>
#include <uUtilidadesImpressao.h>

TqrContasAReceberAgrupado::TqrContasAReceberAgrupado(bool PorVendedor)
    : TqrContasAReceber(PorVendedor, PorVendedor ? QStringLiteral("ANOME") : QStringLiteral("NOME")),
      FPorVendedor(PorVendedor) {
    UsarTransacaoRO(qryDados);
    const QFont negrito = FonteRelatorio(8, true);
    const QString campoGrupo = PorVendedor ? QStringLiteral("COD_VENDEDOR") : QStringLiteral("ACODCLIENTE");
    TQRBand* rodape = AddBand(rbGroupFooter, 16, QStringLiteral("qrbSubTotal"));
    TQRGroup* g = AddGroup(
        QStringLiteral("qrgGrupo"), [this, campoGrupo] { return qryDados.FieldByName(campoGrupo).Value(); }, rodape);
    g->Header->Height = 16;
    TQRLabel* titulo = g->Header->AddLabel(QString(), 0, 2, 600);
    titulo->Font = negrito;
    titulo->OnPrint = [this, campoGrupo](TQRCustomLabel&, QString& V) {
        const TField& codigo = qryDados.FieldByName(campoGrupo);
        const QString nome = Texto(FPorVendedor ? "VENDEDOR" : "NOME");
        V = (FPorVendedor ? QStringLiteral("Vendedor: ") : QString()) +
            (codigo.IsNull() ? QString() : Format(QStringLiteral("%.5d"), {codigo.AsInteger()}) + u'-' + nome);
    };
    rodape->AddLabel(QStringLiteral("Sub Total:"), 370, 2, 70)->Font = negrito;
    const struct {
        qreal Left;
        Currency (*Valor)(const TSubTotal&);
    } somas[] = {{442, [](const TSubTotal& S) { return S.Pago; }},
                 {586, [](const TSubTotal& S) { return S.Nominal; }},
                 {658, [](const TSubTotal& S) { return S.Juros; }},
                 {716, [](const TSubTotal& S) { return S.Multa; }},
                 {774, [](const TSubTotal& S) { return S.Desconto; }},
                 {894, [](const TSubTotal& S) { return S.Ajustado(); }}};
    for (const auto& s : somas) {
        TQRExpr* e = rodape->AddExpr(TQRExpression([this, f = s.Valor] { return QVariant(Dinheiro(f(FGrupo))); }),
                                     s.Left - 20, 2, 90);
        e->Font = negrito;
        e->Alignment = Qt::AlignRight;
    }
    rodape->AfterPrint = [this](TQRBand&, bool) { FGrupo = {}; };
}

void TqrContasAReceberAgrupado::SomarLinha() {
    for (TSubTotal* s : {&FGrupo, &FGeral}) {
        s->Pago += Valor("VALOR_PAGO");
        s->Desconto += Valor("DESCONTO");
        s->Multa += Valor("MULTA");
        s->Juros += Valor("JUROS");
        s->Nominal += Valor("VALOR_NOMINAL");
    }
}

void TqrContasAReceberAgrupado::Preparar(const TPedidoRelatorio& Pedido) {
    SetTitulo(Pedido.Titulo);
    qrlPeriodo->Caption = Pedido.Parametros.value(QStringLiteral("Periodo")).toString();
    qryDados.Close();
    QString sql = FPorVendedor
                      ? QStringLiteral("SELECT CR.*, C.ANome, C.ACODCLIENTE, v.acodvendedor cod_vendedor, v.anome vendedor\r\n"
                                       "FROM ContasReceber CR INNER JOIN Cliente C ON (Cliente_ID = C.ACodCliente) left "
                                       "join vendedores v on (c.vendedor_id = v.acodvendedor)\r\n")
                      : Selecao();
    sql += QStringLiteral("WHERE CR.ACODEMPRESA = :empresa");
    const QString filtro = Pedido.Parametros.value(QStringLiteral("Filtro")).toString();
    if (!filtro.isEmpty()) sql += QStringLiteral(" AND (") + filtro + u')';
    const QString ordem = Pedido.Parametros.value(QStringLiteral("Ordem")).toString();
    if (!ordem.isEmpty()) sql += QStringLiteral("\r\nORDER BY ") + ordem;
    qryDados.SQL().SetText(sql);
    qryDados.ParamByName(QStringLiteral("empresa")).SetAsString(DadosEmpresaAtual().Codigo);
    for (const QVariant& par : Pedido.Parametros.value(QStringLiteral("ParametrosFiltro")).toList()) {
        const QVariantList p = par.toList();
        qryDados.ParamByName(p.value(0).toString()).SetValue(p.value(1));
    }
}

void TqrContasAReceberAgrupado::qrGenericoBeforePrint(bool& PrintReport) {
    FGrupo = FGeral = {};
    TqrContasAReceber::qrGenericoBeforePrint(PrintReport);
}

// Under the totals of the columns, the nominal and what the titles add up
// to over the whole report, where each customer's subtotal shows them.
TqrContasAReceberPorCliente::TqrContasAReceberPorCliente() : TqrContasAReceberAgrupado(false) {
    qrbSummary->Height += 16;
    const struct {
        qreal Left;
        Currency (*Valor)(const TSubTotal&);
    } somas[] = {{586, [](const TSubTotal& S) { return S.Nominal; }},
                 {894, [](const TSubTotal& S) { return S.Ajustado(); }}};
    for (const auto& s : somas) {
        TQRExpr* e = qrbSummary->AddExpr(
            TQRExpression([this, f = s.Valor] { return QVariant(Dinheiro(f(FGeral))); }), s.Left - 20, 19, 90);
        e->Font = FonteRelatorio(8, true);
        e->Alignment = Qt::AlignRight;
    }
}

void TqrContasAReceberPorCliente::Visualizar(const TPedidoRelatorio& Pedido) {
    TqrContasAReceberPorCliente rel;
    rel.Preparar(Pedido);
    ExibirRelatorio(rel);
}

void TqrContasAReceberPorVendedor::Visualizar(const TPedidoRelatorio& Pedido) {
    TqrContasAReceberPorVendedor rel;
    rel.Preparar(Pedido);
    ExibirRelatorio(rel);
}
