#include "repListagemFeriados.h"

#include "repListagemEstacoes.h"

#include <DateUtils.h>
#include <Variants.h>

#include <memory>

TqrListagemFeriados::TqrListagemFeriados() {
    SetTitulo(QStringLiteral("LISTAGEM DE FERIADOS NO PERÍODO"));
    qryDados.SQL().SetText(
        QStringLiteral("select * from feriados where data between :dtini and :dtfim order by data"));
    const struct {
        const char* Titulo;
        const char* Campo;
        qreal Left, Width;
    } colunas[] = {{"Data", "DATA", 0, 90}, {"Feriado", "ADESCRICAO", 96, 480}};
    for (const auto& c : colunas) {
        qrbColumnHeader->AddLabel(QString::fromUtf8(c.Titulo), c.Left, 2, c.Width)->Font = FonteRelatorio(11, true);
        qrbDetail->AddDBText(qryDados, QString::fromLatin1(c.Campo), c.Left, 1, c.Width)->Font = FonteRelatorio(11);
    }
}

void TqrListagemFeriados::DefinirPeriodo(const IPeriodo& Periodo) {
    DataInicial = Periodo.GetDataInicial();
    DataFinal = Periodo.GetDataFinal();
    // An open end binds Null, and the listing has no rows: the dialog always
    // hands over both dates.
    const auto vincular = [this](const char* Nome, const QVariant& Data, TDateTime (*Dia)(TDateTime)) {
        TParam& p = qryDados.ParamByName(QString::fromLatin1(Nome));
        if (VarIsClear(Data))
            p.Clear();
        else
            p.SetAsDateTime(Dia(VarToDateTime(Data)));
    };
    vincular("dtini", DataInicial, &StartOfTheDay);
    vincular("dtfim", DataFinal, &EndOfTheDay);
}

void TqrListagemFeriados::Executar(IPeriodoPtr Periodo, const QVariant&) {
    auto rel = std::make_unique<TqrListagemFeriados>();
    if (Periodo) rel->DefinirPeriodo(*Periodo);
    VisualizarListagem(*rel);
}
