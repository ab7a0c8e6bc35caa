#include "uFaturaComissoesRelatorio.h"

#include <DateUtils.h>
#include <IBQuery.h>
#include <Math.h>
#include <QRCtrls.h>
#include <SysUtils.h>
#include <dmConfigEmpresa.h>
#include <dmEmpresas.h>
#include <repGenHeader.h>

#include <memory>
#include <algorithm>

namespace uFaturaComissoesRelatorio_impl {

const char* const Meses[] = {"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                             "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};

QString NomeMes(int Mes) { return QString::fromUtf8(Meses[(Mes + 11) % 12]); }

// The statement's query and what it printed, kept with the report.
struct TDemonstrativo {
    TIBQuery Consulta;
    QString Rotulos[3];
    ::Currency Valores[4];
    ::Currency Total;
};

}  // namespace uFaturaComissoesRelatorio_impl

using namespace uFaturaComissoesRelatorio_impl;

QString TextoPeriodoFatura(const QVariant& DtIni, const QVariant& DtFin) {
    return Format(QStringLiteral("%s a %s"),
                  {TextoDataCurta(DtIni), DtFin.isNull() ? QStringLiteral("...") : TextoDataCurta(DtFin)});
}

QString SiglaTipoPedidoFatura(const QString& Tipo) {
    const QString t = Tipo.trimmed();
    if (t == QLatin1String("V")) return QStringLiteral("DAV");
    if (t == QLatin1String("P")) return QStringLiteral("PV");
    if (t == QLatin1String("S")) return QStringLiteral("DAV-OS");
    if (t == QLatin1String("O")) return QStringLiteral("DAV-ORC");
    return Tipo;
}

void CabecalhoFatura(TQRBand& Banda, TDataSet& Dados, bool Completo) {
    Banda.Enabled = true;
    Banda.Height = Completo ? 64 : 34;
    const auto linha = [&Banda](const char* Rotulo, qreal Top, std::function<QString()> Texto) {
        Banda.AddLabel(QString::fromUtf8(Rotulo), 0, Top, 80)->Font = FonteRelatorio(10, true);
        TQRLabel* v = Banda.AddLabel(QString(), 84, Top, 600);
        v->Font = FonteRelatorio(10);
        v->OnPrint = [Texto](TQRCustomLabel&, QString& V) { V = Texto(); };
    };
    TDataSet* d = &Dados;
    const auto campo = [d](const char* Nome) -> TField& { return d->FieldByName(QLatin1String(Nome)); };
    linha("Vendedor :", 0, [campo] {
        return FormatFloat(QStringLiteral("000"), campo("cod_vend").AsFloat()) + QStringLiteral(" - ") +
               campo("nome_vend").AsString();
    });
    linha("Fatura Nº:", 16, [campo] { return campo("numero_fatura").AsString(); });
    if (!Completo) return;
    linha("Período  :", 32, [campo] { return TextoPeriodoFatura(campo("dt_ini").Value(), campo("dt_fin").Value()); });
    linha("Status   :", 48, [campo] {
        return campo("status").AsString() == QLatin1String("A") ? QStringLiteral("Aberta") : QStringLiteral("Fechada");
    });
}

void AdicionarDemonstrativoParcelas(TqrGenHeader& Relatorio, TQRBand& Sumario, bool DiaSeguinte) {
    auto d = std::make_shared<TDemonstrativo>();
    Relatorio.UsarTransacaoRO(d->Consulta);
    const QString fim = QStringLiteral("dateadd(3 month to cast(extract(year from current_date) || '-' || "
                                       "extract(month from current_date) || '-1 23:59:59' as timestamp))") +
                        (DiaSeguinte ? QString() : QStringLiteral(" -1"));
    const QString juncoes = QStringLiteral(
        "from comissoes_fatura f\n"
        "inner join comissoes_lanc l on (f.id = l.comissoes_fatura_id)\n"
        "inner join contasreceber cr on (l.contas_receber_id = cr.id)\n"
        "where f.vendedor_id = :vendedor_id and f.acodempresa = :acodempresa and substring(f.numero from 5 for 6) = "
        "'000000'");
    d->Consulta.SQL().SetText(
        QStringLiteral("select 1 ordem, extract(year from cr.data_vencto) ano, extract(month from cr.data_vencto) "
                       "mes, sum(l.valor) valor\n") +
        juncoes + QStringLiteral(" and cr.data_vencto between current_date and ") + fim +
        QStringLiteral("\ngroup by 1, 2, 3\nunion\nselect 2 ordem, NULL, NULL mes, sum(l.valor)\n") + juncoes +
        QStringLiteral(" and cr.data_vencto > ") + fim + QStringLiteral("\ngroup by 1, 2, 3\norder by 1"));

    TQRBand* banda = Sumario.ChildBand();
    banda->Height = 56;
    banda->AddLabel(QString::fromUtf8("Demonstrativo das comissões parceladas"), 0, 0, 400)->Font =
        FonteRelatorio(10, true);
    const QString simbolo = DiaSeguinte ? QStringLiteral("R$") : FormatSettings.CurrencyString;
    const auto moeda = [simbolo](::Currency Valor) {
        return Format(QStringLiteral("%s %.2f"), {simbolo, Valor.ToDouble()});
    };
    for (int i = 0; i < 5; ++i) {
        TQRLabel* rotulo = banda->AddLabel(QString(), i * 150, 18, 140);
        rotulo->Font = FonteRelatorio(9, true);
        TQRLabel* valor = banda->AddLabel(QString(), i * 150, 34, 140);
        valor->Font = FonteRelatorio(9);
        rotulo->OnPrint = [d, i](TQRCustomLabel&, QString& V) {
            V = i < 3 ? d->Rotulos[i] : i == 3 ? QStringLiteral("Demais Meses") : QStringLiteral("Total Parcelado");
        };
        valor->OnPrint = [d, i, moeda](TQRCustomLabel&, QString& V) { V = moeda(i < 4 ? d->Valores[i] : d->Total); };
    }
    banda->BeforePrint = [d, &Relatorio](TQRBand&, bool& Imprimir) {
        Imprimir = Config && Config->GetCodCliente() == 40;
        if (!Imprimir) return;
        Word ano, mes, dia;
        DecodeDate(Date(), ano, mes, dia);
        for (int i = 0; i < 3; ++i) d->Rotulos[i] = NomeMes(mes + i);
        std::fill(std::begin(d->Valores), std::end(d->Valores), ::Currency());
        d->Total = ::Currency();
        Relatorio.qryDados.First();
        d->Consulta.Close();
        d->Consulta.ParamByName(QStringLiteral("vendedor_id"))
            .SetAsInteger(Relatorio.qryDados.FieldByName(QStringLiteral("vendedor_id")).AsInteger());
        d->Consulta.ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
        d->Consulta.Open();
        int coluna = 0;
        for (; !d->Consulta.Eof(); d->Consulta.Next()) {
            const ::Currency valor = d->Consulta.FieldByName(QStringLiteral("valor")).AsCurrency();
            d->Total += valor;
            if (d->Consulta.FieldByName(QStringLiteral("ordem")).AsInteger() == 2) {
                d->Valores[3] = valor;
            } else if (coluna < 3) {
                d->Rotulos[coluna] = NomeMes(d->Consulta.FieldByName(QStringLiteral("mes")).AsInteger());
                d->Valores[coluna++] = valor;
            }
        }
    };
}
