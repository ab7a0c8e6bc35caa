#include "repContasAPagar.h"

#include <QRCtrls.h>
#include <uQD_Proc.h>

QString ConsultaRelatorioPagar(const TCriteriosTitulos& Criterios, const QString& Ordem, const QString& OrdemFixa) {
    QString sql = QStringLiteral(
        "SELECT CP.*, F.ARazaoSocial, F.ACODFORNECEDOR\r\n"
        "FROM ContasPagar CP INNER JOIN Fornecedor F ON (CP.Fornecedor_ID = F.ACodFornecedor)\r\n"
        "left join notas n on (cp.nota_id = n.id)\r\n"
        "left join categoria ct on (cp.categoria_id = ct.acodcategoria)\r\n"
        "left join contas cnt on (cp.conta_id = cnt.id)\r\n"
        "WHERE ");
    sql += Criterios.Onde();
    const QString ordem = OrdemDosAliases(Ordem, {QStringLiteral("cp"), QStringLiteral("f"), QStringLiteral("n"),
                                                  QStringLiteral("ct"), QStringLiteral("cnt")});
    QStringList termos;
    if (!OrdemFixa.isEmpty()) termos << OrdemFixa;
    if (!ordem.isEmpty()) termos << ordem;
    if (!termos.isEmpty()) sql += QStringLiteral("\r\nORDER BY ") + termos.join(QStringLiteral(", "));
    return sql;
}

TqrContasAPagar::TqrContasAPagar() {
    SetTitulo(QStringLiteral("CONTAS A PAGAR"));
    CriarComponentes();
}

Currency TqrContasAPagar::APagar() {
    return Valor("VALOR_NOMINAL") + Valor("JUROS") + Valor("MULTA") - Valor("DESCONTO");
}

void TqrContasAPagar::CriarComponentes() {
    auto data = [this](const char* Campo) {
        return [this, Campo] {
            const TField& f = qryDados.FieldByName(QLatin1String(Campo));
            return f.IsNull() ? QString() : FormatDateTime(QStringLiteral("dd/mm/yyyy"), f.AsDateTime());
        };
    };
    auto aberto = [this] { return Calculados().EmAberto; };
    CriarColunas(
        {
            {"DOCUMENTO", 0, 88, [this] { return Texto("DOCUMENTO") + u'/' + Texto("DESDOBRAMENTO"); }, {}},
            {"FORNECEDOR", 90, 160, [this] { return Texto("ACODFORNECEDOR") + u'-' + Texto("ARAZAOSOCIAL"); }, {}},
            {"CHEQUE", 252, 56, [this] { return Texto("CHEQUE_NO"); }, {}},
            {"EMISSÃO", 310, 58, data("DATA_EMISSAO"), {}},
            {"VENCTO", 370, 58, data("DATA_VENCTO"), {}},
            {"STATUS", 430, 56, [this] { return NomeSituacaoTitulo(Texto("STATUS")); }, {}},
            {"SITUACAO", 488, 70, [this] { return NomeSituacaoCheque(Texto("SITUACAO").trimmed()); }, {}},
            {"VALOR NOMINAL", 560, 72, [this] { return Dinheiro(Valor("VALOR_NOMINAL")); },
             [this] { return Valor("VALOR_NOMINAL"); }},
            {"JRS", 634, 48, [this] { return ValorOuTraco(Valor("JUROS"), Calculados().Juros); },
             [this] { return Valor("JUROS"); }},
            {"MLT", 684, 48, [this] { return ValorOuTraco(Valor("MULTA"), Calculados().Multa); },
             [this] { return Valor("MULTA"); }},
            {"DSC.", 734, 48, [this] { return ValorOuTraco(Valor("DESCONTO"), Valor("DESCONTO")); },
             [this] { return Valor("DESCONTO"); }},
            {"VALOR A PAGAR", 784, 72, [this, aberto] { return ValorOuTraco(APagar(), aberto()); },
             [this] { return APagar(); }},
            {"VALOR PAGO", 858, 66, [this] { return ValorOuTraco(Valor("VALOR_PAGO"), Valor("VALOR_PAGO")); },
             [this] { return Valor("VALOR_PAGO"); }},
            {"VALOR EM ABERTO", 926, 76,
             [this, aberto] { return ValorOuTraco(APagar() - Valor("VALOR_PAGO"), aberto()); },
             [this] { return APagar() - Valor("VALOR_PAGO"); }},
        },
        500);
}

void TqrContasAPagar::MontarConsulta(const QVariant& Inicio, const QVariant& Fim, const TCriteriosTitulos& Criterios,
                                     const QString& Ordem, bool TotalNominal) {
    qrlPeriodo->Caption = TextoPeriodo(Inicio, Fim);
    qryDados.Close();
    qryDados.SQL().SetText(ConsultaRelatorioPagar(Criterios, Ordem));
    Criterios.Atribuir(qryDados);
    // The sum of face values means something only over open and settled titles together.
    Somas[7]->Enabled = TotalNominal;
}

void TqrContasAPagar::Imprimir(const QVariant& Inicio, const QVariant& Fim, const TCriteriosTitulos& Criterios,
                               const QString& Ordem, bool TotalNominal) {
    auto rel = std::make_unique<TqrContasAPagar>();
    rel->MontarConsulta(Inicio, Fim, Criterios, Ordem, TotalNominal);
    Visualizar(*rel);
}
