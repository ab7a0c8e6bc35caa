#include "uListagensEstoque.h"

#include <DateUtils.h>
#include <IBQuery.h>
#include <Math.h>
#include <QRCtrls.h>
#include <QuickRpt.h>
#include <SysUtils.h>
#include <Variants.h>
#include <repGenHeader.h>
#include <uAppCoreValores.h>

#include <QRegularExpression>

namespace uListagensEstoque {

TQRLabel* Coluna(TQRBand& Cabecalho, qreal Topo, TQRBand& Detalhe, const TColuna& C, std::function<QString()> Valor,
                 qreal Fonte) {
    TQRLabel* titulo = Cabecalho.AddLabel(QString::fromUtf8(C.Titulo), C.Left, Topo, C.Width);
    titulo->Font = FonteRelatorio(Fonte, true);
    titulo->Alignment = C.Alinhamento;
    TQRLabel* texto = Detalhe.AddLabel(QString(), C.Left, 1, C.Width);
    texto->Font = FonteRelatorio(Fonte);
    texto->Alignment = C.Alinhamento;
    texto->OnPrint = [Valor = std::move(Valor)](TQRCustomLabel&, QString& V) { V = Valor(); };
    return texto;
}

std::function<QString()> TextoDe(TDataSet& Dados, const char* Campo) {
    return [&Dados, Campo] { return Dados.FieldByName(QLatin1String(Campo)).AsString().trimmed(); };
}

QString TracoSeZero(const QString& Texto) {
    static const QRegularExpression zero(QStringLiteral("^-?0([,.]0*)?$"));
    return zero.match(Texto.trimmed()).hasMatch() ? QStringLiteral("-") : Texto;
}

QString Quantidade(double Valor) { return TracoSeZero(FormatFloat(QStringLiteral("0.###"), Valor)); }

void VincularDias(TIBQuery& Consulta, const IPeriodo& Periodo, const QString& Ini, const QString& Fin) {
    TIBQuery& q = Consulta;
    const auto vincular = [&q](const QString& Nome, const QVariant& Data, TDateTime (*Dia)(TDateTime)) {
        TParam& p = q.ParamByName(Nome);
        if (VarIsClear(Data))
            p.Clear();
        else
            p.SetAsDateTime(Dia(VarToDateTime(Data)));
    };
    vincular(Ini, Periodo.GetDataInicial(), &StartOfTheDay);
    vincular(Fin, Periodo.GetDataFinal(), &EndOfTheDay);
}

}  // namespace uListagensEstoque
