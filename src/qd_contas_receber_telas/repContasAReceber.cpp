#include "repContasAReceber.h"

#include <DB.h>
#include <QRCtrls.h>
#include <SysUtils.h>
#include <uQD_Proc.h>

TqrContasAReceber::TqrContasAReceber() : TqrContasAReceber(true, QStringLiteral("NOME")) {
    SetTitulo(QStringLiteral("CONTAS A RECEBER"));
}

TqrContasAReceber::TqrContasAReceber(bool ComCliente, const QString& CampoNome) : FCampoNome(CampoNome) {
    MontarColunas(ComCliente);
}

QString TqrContasAReceber::Selecao() {
    return QStringLiteral("SELECT CR.*, C.ANome nome, C.ACODCLIENTE\r\nFROM ContasReceber CR \r\n"
                          "  INNER JOIN Cliente C ON (Cliente_ID = C.ACodCliente)\r\n"
                          "  LEFT JOIN NOTAS N on (cr.venda_id = n.id)\r\n");
}

void TqrContasAReceber::MontarColunas(bool ComCliente) {
    const auto baixado = [this] { return Texto("STATUS") == QLatin1String("B"); };
    const auto data = [this](const char* Campo) {
        const TField& f = qryDados.FieldByName(QLatin1String(Campo));
        return f.IsNull() ? QString() : FormatDateTime(QStringLiteral("dd/mm/yyyy"), f.AsDateTime());
    };
    const auto traco = [](std::function<Currency()> V) { return [V] { return ValorOuTraco(V(), V()); }; };
    const auto campo = [this](const char* Nome) { return [this, Nome] { return Valor(Nome); }; };
    const auto aberto = [this] { return Calculados().EmAberto; };
    const auto juros = [this] { return Calculados().Juros; };
    const auto multa = [this] { return Calculados().Multa; };
    QList<TColuna> colunas{
        {"No. Documento", 0, 80, [this] { return Texto("DOCUMENTO") + u'/' + Texto("DESDOBRAMENTO"); }, {}}};
    if (ComCliente)
        colunas << TColuna{"Cliente", 82, 166,
                           [this] {
                               return Format(QStringLiteral("%.5d"),
                                             {qryDados.FieldByName(QStringLiteral("ACODCLIENTE")).AsInteger()}) +
                                      u'-' + qryDados.FieldByName(FCampoNome).AsString();
                           },
                           {}};
    else
        colunas << TColuna{"Emissão", 82, 60, [data] { return data("DATA_EMISSAO"); }, {}};
    colunas << TColuna{"Vencto", 250, 60, [data, baixado] { return data(baixado() ? "DATA_PGTO" : "DATA_VENCTO"); },
                       {}}
            << TColuna{"Status", 312, 56, [this] { return NomeSituacaoTitulo(Texto("STATUS")); }, {}}
            << TColuna{"Situação", 370, 70, [this] { return NomeSituacaoCheque(Texto("SITUACAO")); }, {}}
            << TColuna{"Vr Recebido", 442, 70, traco(campo("VALOR_PAGO")), campo("VALOR_PAGO")}
            << TColuna{"Vr em Aberto", 514, 70, traco(aberto), aberto}
            << TColuna{"Vr Nominal", 586, 70, [this] { return Dinheiro(Valor("VALOR_NOMINAL")); },
                       campo("VALOR_NOMINAL")}
            << TColuna{"Juros", 658, 56, traco(juros), juros}
            << TColuna{"Multa", 716, 56, traco(multa), multa}
            << TColuna{"Desconto", 774, 56, traco(campo("DESCONTO")), campo("DESCONTO")}
            << TColuna{"Cheque", 840, 52, [this] { return Texto("CHEQUE_NO"); }, {}}
            << TColuna{"Vr à Receber", 894, 70, traco(aberto), aberto}
            << TColuna{"Atr", 980, 30, [this] { return QString::number(Calculados().DiasAtraso); }, {}};
    CriarColunas(colunas, 370, QStringLiteral("Totais:"));
    // The header is printed with the page's first row current.
    Titulos[2]->OnPrint = [baixado](TQRCustomLabel&, QString& V) {
        V = baixado() ? QStringLiteral("Pgto") : QStringLiteral("Vencto");
    };
}

void TqrContasAReceber::MontarConsulta(const QVariant& DataIni, const QVariant& DataFin,
                                       const TCriteriosTitulos& Filtro, const QString& Ordem) {
    qrlPeriodo->Caption = TextoPeriodo(DataIni, DataFin);
    qryDados.Close();
    QString sql = Selecao() + QStringLiteral("WHERE ") +
                  Filtro.Onde(Filtro.Condicoes.isEmpty() ? QString() : QStringLiteral("cr.status = 'A'"));
    const QString ordem = OrdemDosAliases(Ordem, {QStringLiteral("cr"), QStringLiteral("c"), QStringLiteral("n")});
    if (!ordem.isEmpty()) sql += QStringLiteral("\r\nORDER BY ") + ordem;
    qryDados.SQL().SetText(sql);
    Filtro.Atribuir(qryDados);
}

void TqrContasAReceber::Executar(const QVariant& DataIni, const QVariant& DataFin, const TCriteriosTitulos& Filtro,
                                 const QString& Ordem) {
    TqrContasAReceber rel;
    rel.MontarConsulta(DataIni, DataFin, Filtro, Ordem);
    Visualizar(rel);
}
