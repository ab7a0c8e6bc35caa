#include "repContasAReceberAgrupado.h"

#include <DB.h>
#include <QRCtrls.h>
#include <SysUtils.h>
#include <dmRelatorios.h>
#include <uEmpresaAtual.h>
#include <uQD_Proc.h>
#include <uUtilidadesImpressao.h>

TqrContasAReceberAgrupado::TqrContasAReceberAgrupado(bool PorVendedor) : FPorVendedor(PorVendedor) {
    UsarTransacaoRO(qryDados);
    const QFont negrito = FonteRelatorio(8, true);
    const auto grupo = [this](Currency TSubTotal::*Campo, const char* Nome) {
        return [this, Campo, Nome] {
            const Currency v = Valor(Nome);
            FGrupo.*Campo = FGrupo.*Campo + v;
            return v;
        };
    };
    const auto dinheiro = [this](std::function<Currency()> V) { return [V] { return Dinheiro(V()); }; };
    const auto traco = [](std::function<Currency()> V) { return [V] { return ValorOuTraco(V(), V()); }; };
    const auto aberto = [this] { return Calculados().EmAberto; };
    QList<TColuna> colunas{
        {"No. Documento", 0, 80, [this] { return Texto("DOCUMENTO") + u'/' + Texto("DESDOBRAMENTO"); }, {}}};
    if (PorVendedor)
        colunas << TColuna{"Cliente", 82, 170,
                           [this] { return Format(QStringLiteral("%.5d"), {qryDados.FieldByName(QStringLiteral("ACODCLIENTE")).AsInteger()}) + u'-' + Texto("ANOME"); },
                           {}};
    else
        colunas << TColuna{"Emissão", 82, 60,
                           [this] { return FormatDateTime(QStringLiteral("dd/mm/yy"), qryDados.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime()); },
                           {}};
    colunas << TColuna{"Vencto", 254, 56,
                       [this] {
                           const bool baixado = Texto("STATUS") == QLatin1String("B");
                           return FormatDateTime(QStringLiteral("dd/mm/yy"),
                                                 qryDados.FieldByName(baixado ? QStringLiteral("DATA_PGTO")
                                                                              : QStringLiteral("DATA_VENCTO"))
                                                     .AsDateTime());
                       },
                       {}}
            << TColuna{"Status", 312, 56, [this] { return NomeSituacaoTitulo(Texto("STATUS")); }, {}}
            << TColuna{"Situação", 370, 70, [this] { return NomeSituacaoCheque(Texto("SITUACAO")); }, {}}
            << TColuna{"Vr Recebido", 442, 70, traco([this] { return Valor("VALOR_PAGO"); }),
                       grupo(&TSubTotal::Pago, "VALOR_PAGO")}
            << TColuna{"Vr em Aberto", 514, 70, traco(aberto), aberto}
            << TColuna{"Vr Nominal", 586, 70, dinheiro([this] { return Valor("VALOR_NOMINAL"); }),
                       grupo(&TSubTotal::Nominal, "VALOR_NOMINAL")}
            << TColuna{"Juros", 658, 56, traco([this] { return Calculados().Juros; }), [this] {
                           FGrupo.Juros = FGrupo.Juros + Calculados().Juros;
                           return Calculados().Juros;
                       }}
            << TColuna{"Multa", 716, 56, traco([this] { return Calculados().Multa; }), [this] {
                           FGrupo.Multa = FGrupo.Multa + Calculados().Multa;
                           return Calculados().Multa;
                       }}
            << TColuna{"Desconto", 774, 56, traco([this] { return Valor("DESCONTO"); }),
                       grupo(&TSubTotal::Desconto, "DESCONTO")}
            << TColuna{"Cheque", 840, 52, [this] { return Texto("CHEQUE_NO"); }, {}}
            << TColuna{"Vr à Receber", 894, 70, traco(aberto), aberto}
            << TColuna{"Atr", 980, 30, [this] { return QString::number(Calculados().DiasAtraso); }, {}};
    CriarColunas(colunas, 370);

    TQRBand* rodape = AddBand(rbGroupFooter, 16, QStringLiteral("qrbSubTotal"));
    TQRGroup* g = AddGroup(QStringLiteral("qrgGrupo"),
                           [this] {
                               return qryDados.FieldByName(FPorVendedor ? QStringLiteral("COD_VENDEDOR")
                                                                        : QStringLiteral("ACODCLIENTE"))
                                   .Value();
                           },
                           rodape);
    g->Header->Height = 16;
    TQRLabel* titulo = g->Header->AddLabel(QString(), 0, 2, 600);
    titulo->Font = negrito;
    titulo->OnPrint = [this](TQRCustomLabel&, QString& V) {
        const TField& codigo =
            qryDados.FieldByName(FPorVendedor ? QStringLiteral("COD_VENDEDOR") : QStringLiteral("ACODCLIENTE"));
        const QString nome = Texto(FPorVendedor ? "VENDEDOR" : "ANOME");
        V = (FPorVendedor ? QStringLiteral("Vendedor: ") : QString()) +
            (codigo.IsNull() ? QString() : Format(QStringLiteral("%.5d"), {codigo.AsInteger()}) + u'-' + nome);
    };
    rodape->AddLabel(QStringLiteral("Sub Total:"), 370, 2, 70)->Font = negrito;
    const struct {
        qreal Left;
        std::function<Currency(const TSubTotal&)> Valor;
    } somas[] = {{442, [](const TSubTotal& S) { return S.Pago; }},
                 {586, [](const TSubTotal& S) { return S.Nominal; }},
                 {658, [](const TSubTotal& S) { return S.Juros; }},
                 {716, [](const TSubTotal& S) { return S.Multa; }},
                 {774, [](const TSubTotal& S) { return S.Desconto; }},
                 {894, [](const TSubTotal& S) { return S.Nominal + S.Juros + S.Multa - S.Desconto; }}};
    for (const auto& s : somas) {
        TQRExpr* e = rodape->AddExpr(TQRExpression([this, f = s.Valor] { return QVariant(Dinheiro(f(FGrupo))); }),
                                     s.Left - 20, 2, 90);
        e->Font = negrito;
        e->Alignment = Qt::AlignRight;
    }
    rodape->AfterPrint = [this](TQRBand&, bool) { FGrupo = {}; };
}

void TqrContasAReceberAgrupado::Preparar(const TPedidoRelatorio& Pedido) {
    SetTitulo(Pedido.Titulo);
    qrlPeriodo->Caption = Pedido.Parametros.value(QStringLiteral("Periodo")).toString();
    qryDados.Close();
    QString sql = FPorVendedor
                      ? QStringLiteral("SELECT CR.*, C.ANome, C.ACODCLIENTE, v.acodvendedor cod_vendedor, v.anome vendedor\r\n"
                                       "FROM ContasReceber CR INNER JOIN Cliente C ON (Cliente_ID = C.ACodCliente) left "
                                       "join vendedores v on (c.vendedor_id = v.acodvendedor)\r\n")
                      : QStringLiteral("SELECT CR.*, C.ANome nome, C.ANOME, C.ACODCLIENTE\r\nFROM ContasReceber CR \r\n"
                                       "  INNER JOIN Cliente C ON (Cliente_ID = C.ACodCliente)\r\n"
                                       "  LEFT JOIN NOTAS N on (cr.venda_id = n.id)\r\n");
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
    FGrupo = {};
    TqrTitulos::qrGenericoBeforePrint(PrintReport);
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
