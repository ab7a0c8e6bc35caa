#include "uHistoricoTitulo.h"

#include <DB.h>
#include <dmContasReceber.h>

#include <QJsonObject>

TValoresHistorico ValoresHistoricoTitulo(const TDataSet& Linha, TVisaoHistorico Visao) {
    const auto dinheiro = [&](const char* c) { return Linha.FieldByName(QLatin1String(c)).AsCurrency(); };
    const QString status = Linha.FieldByName(QStringLiteral("status")).AsString();
    const Currency pago = dinheiro("valor_pago");
    TValoresHistorico v;
    if (status == u"A") {
        int dias = 0;
        const auto data = [&](const char* c) {
            const TField& f = Linha.FieldByName(QLatin1String(c));
            return f.IsNull() ? 0.0 : f.AsDateTime().Value();
        };
        const QJsonObject dados{{QStringLiteral("status"), status},
                                {QStringLiteral("data_pgto"), data("data_pgto")},
                                {QStringLiteral("data_vencto"), data("data_vencto")},
                                {QStringLiteral("data_vencto_real"), data("data_vencto_real")},
                                {QStringLiteral("valor_nominal"), dinheiro("valor_nominal").ToDouble()},
                                {QStringLiteral("vr_abatimento"), dinheiro("vr_abatimento").ToDouble()},
                                {QStringLiteral("juros"), dinheiro("juros").ToDouble()},
                                {QStringLiteral("multa"), dinheiro("multa").ToDouble()},
                                {QStringLiteral("desconto"), dinheiro("desconto").ToDouble()},
                                {QStringLiteral("valor_pago"), pago.ToDouble()}};
        TContasReceber::CalcularJurosMulta(&dados, dias, v.Juros, v.Multa, v.Receber);
        if (Visao == TVisaoHistorico::Relatorio) v.Recebido = pago;
    } else if (status == u"B") {
        v.Juros = dinheiro("juros");
        v.Multa = dinheiro("multa");
        v.Receber = dinheiro("valor_nominal") + v.Juros + v.Multa - dinheiro("desconto") - dinheiro("vr_abatimento");
        v.Recebido = pago;
    } else if (Visao == TVisaoHistorico::Texto) {
        v.Juros = dinheiro("juros");
        v.Multa = dinheiro("multa");
    } else {
        v.Recebido = pago;
    }
    v.Aberto = v.Receber - pago;
    return v;
}
