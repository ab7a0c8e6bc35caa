#include "uRelatoriosTelas.h"

#include <DateUtils.h>
#include <QRCtrls.h>
#include <repGenHeader.h>

#include <QDateTime>

void uRelatoriosTelas::Vincular(TDataSet& Query, TStrings& Sql, TParams& Params,
                                const uRelatoriosDevolucoes::TConsulta& C) {
    Query.Close();
    Sql.SetText(C.Sql);
    for (auto it = C.Parametros.cbegin(); it != C.Parametros.cend(); ++it) {
        TParam& p = Params.ParamByName(it.key());
        if (it.value().typeId() == QMetaType::QDateTime)
            p.SetAsDateTime(FromQDateTime(it.value().toDateTime()));
        else if (it.value().typeId() == QMetaType::Int)
            p.SetAsInteger(it.value().toInt());
        else
            p.SetAsString(it.value().toString());
    }
}

void uRelatoriosTelas::Coluna(TQRBand* Cabecalho, TQRBand& Banda, const QString& Titulo, qreal Left, qreal Width,
                              std::function<QString()> Valor, Qt::Alignment Alinhamento, bool Negrito) {
    if (Cabecalho) {
        TQRLabel* t = Cabecalho->AddLabel(Titulo, Left, 2, Width);
        t->Font = FonteRelatorio(10, true);
        t->Alignment = Alinhamento;
    }
    TQRLabel* l = Banda.AddLabel(QString(), Left, 1, Width);
    l->Font = FonteRelatorio(10, Negrito);
    l->Alignment = Alinhamento;
    l->OnPrint = [Valor = std::move(Valor)](TQRCustomLabel&, QString& V) { V = Valor(); };
}
