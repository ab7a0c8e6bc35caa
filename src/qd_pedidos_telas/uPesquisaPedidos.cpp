#include "uPesquisaPedidos.h"

#include <dmPedidos.h>

#include <CustomEdit.h>
#include <DataSetModel.h>
#include <SysUtils.h>

#include <QStringList>

QString CondicaoStatusPedido(const QString& Coluna, int StatusSet, bool ComY) {
    if (StatusSet == -1 || StatusSet == 95) return QString();
    const struct {
        int Bit;
        char Letra;
    } letras[] = {{ssCancelado, 'C'}, {ssAberto, 'A'}, {ssPendente, 'P'}, {ssAgPgtoServicos, 'Y'}, {ssBaixado, 'B'}};
    QStringList lista;
    for (const auto& l : letras)
        if ((StatusSet & l.Bit) && (ComY || l.Letra != 'Y')) lista << QStringLiteral("'%1'").arg(QLatin1Char(l.Letra));
    return lista.isEmpty() ? QString() : Coluna + QStringLiteral(" in (") + lista.join(u',') + u')';
}

void ColorirStatusPedido(const QString& Status, TCellStyle& Estilo) {
    if (Status == u'C') {
        Estilo.Foreground = Qt::white;
        Estilo.Background = QColor(0xFF, 0x80, 0x80);  // $008080FF
    } else if (Status == u'B') {
        Estilo.Foreground = Qt::red;
    } else if (Status == u'P') {
        Estilo.Foreground = QColor(0, 128, 0);
    }
}

QString CaseDescricaoStatus(const QString& Coluna) {
    QString sql = QStringLiteral("case ") + Coluna;
    for (char letra = 'A'; letra <= 'Z'; ++letra) {
        const QString descricao = TBasePedidos::DescricaoStatus(QString(QLatin1Char(letra)));
        if (!descricao.isEmpty()) sql += QStringLiteral(" when '%1' then '%2'").arg(QLatin1Char(letra)).arg(descricao);
    }
    return sql + QStringLiteral(" end descricao_status");
}

void AjustarTextoPesquisa(TztCustomEdit& Edit, TTextoPesquisa Tipo, int Tamanho) {
    Edit.SetAcceptChars(QString());
    Edit.SetMaxLength(Tamanho);
    switch (Tipo) {
        case TTextoPesquisa::Numero:
            Edit.SetEditStyle(esGeneral);
            Edit.SetOptions(foNumeric);
            break;
        case TTextoPesquisa::Data:
            Edit.SetEditStyle(esDateTime);
            Edit.SetOptions(foNumeric | foChar);
            Edit.SetAcceptChars(QStringLiteral("/"));
            break;
        case TTextoPesquisa::Livre:
            Edit.SetEditStyle(esGeneral);
            Edit.SetOptions(foAlpha | foNumeric | foChar);
            break;
    }
}

std::pair<QVariant, QVariant> LimitesDoDia(const QString& Texto, int Milissegundos) {
    const TDateTime dia = StrToDate(Texto);
    return {QVariant::fromValue(dia), QVariant::fromValue(dia + double(EncodeTime(23, 59, 59, Milissegundos)))};
}
