#include "uRelatoriosTelas.h"

#include <DateUtils.h>
#include <Math.h>
#include <QRCtrls.h>
#include <SysUtils.h>
#include <uUtilidadesImpressao.h>
#include <repCustomListagemPeriodo.h>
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

void uRelatoriosTelas::DefinirPeriodo(TqrCustomListagemPeriodo& Relatorio, TDateTime Inicio, TDateTime Fim,
                                      const uRelatoriosDevolucoes::TConsulta& C) {
    Relatorio.DataInicial = QVariant::fromValue(Inicio);
    Relatorio.DataFinal = QVariant::fromValue(Fim);
    Vincular(Relatorio.qryDados, Relatorio.qryDados.SQL(), Relatorio.qryDados.Params(), C);
}

QString uRelatoriosTelas::Dinheiro(::Currency Valor) { return FormatCurr(QStringLiteral("###,###,##0.00"), Valor); }

void uRelatoriosTelas::Titulos(TQRBand& Banda, qreal Top, std::initializer_list<TTitulo> Lista, int Tamanho) {
    for (const TTitulo& t : Lista) {
        TQRLabel* l = Banda.AddLabel(QString::fromUtf8(t.Texto), t.Left, Top, t.Width);
        l->Font = FonteRelatorio(Tamanho, true);
        if (t.Direita) l->Alignment = Qt::AlignRight;
    }
}

QString uRelatoriosTelas::Cliente(TDataSet& Query) {
    return QStringLiteral("%1-%2")
        .arg(Query.FieldByName(QStringLiteral("COD_CLIENTE")).AsInteger(), 6, 10, QLatin1Char('0'))
        .arg(Query.FieldByName(QStringLiteral("NOME_CLIENTE")).AsString());
}

QString uRelatoriosTelas::Motivo(TDataSet& Query) {
    return QStringLiteral("%1-%2").arg(Query.FieldByName(QStringLiteral("COD_MOTIVO")).AsString().trimmed(),
                                       Query.FieldByName(QStringLiteral("DESCR_MOTIVO")).AsString());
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

void uRelatoriosTelas::Total(TQRBand& Banda, qreal LeftRotulo, qreal LeftValor, qreal LarguraValor,
                             const QString& Rotulo, std::function<QString()> Valor) {
    Coluna(nullptr, Banda, QString(), LeftRotulo, LeftValor - LeftRotulo - 5, [Rotulo] { return Rotulo; },
           Qt::AlignRight, true);
    Coluna(nullptr, Banda, QString(), LeftValor, LarguraValor, std::move(Valor), Qt::AlignRight, true);
}

QStringList uRelatoriosTelas::FiltrosClienteMotivo(TDataSet& Query, int Cliente, const QString& Motivo) {
    QStringList f;
    if (!Query.Active() || Query.IsEmpty()) return f;
    if (Cliente > 0)
        f << QStringLiteral("Cliente: %1-%2").arg(Cliente, 6, 10, QLatin1Char('0'))
                 .arg(Query.FieldByName(QStringLiteral("NOME_CLIENTE")).AsString());
    if (!Motivo.isEmpty())
        f << QStringLiteral("Motivo: %1-%2").arg(Motivo, Query.FieldByName(QStringLiteral("DESCR_MOTIVO")).AsString());
    return f;
}

QString uRelatoriosTelas::TextoFiltros(const QStringList& Filtros, const QString& Ordenacao) {
    return (Filtros.isEmpty() ? QString() : QStringLiteral("Filtros: ") + Filtros.join(QStringLiteral(", ")) +
                                                QStringLiteral(" - ")) +
           QString::fromUtf8("Ordenação: ") + Ordenacao;
}
