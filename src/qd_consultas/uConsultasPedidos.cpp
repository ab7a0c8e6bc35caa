#include "uConsultasPedidos.h"

#include <uCompras.h>
#include <uConsultasCompras.h>

#include <DBClient.h>
#include <Provider.h>
#include <dmConnection.h>
#include <dmConsulta.h>
#include <ztIBQuery.h>

#include <QStringList>

namespace uConsultasPedidos {

using uCompras::Tx;

void PrepararResultado(TztIBQuery& Query, TDataSetProvider& Provider, TClientDataSet& Dados) {
    Query.setObjectName(QStringLiteral("qryDados"));
    if (Connection) {
        Query.SetDatabase(&Connection->GetDatabase());
        Query.SetTransaction(&Connection->GetTransaction());
    }
    Query.Ordem = QStringLiteral("p.numero");
    Provider.setObjectName(QStringLiteral("dspDados"));
    Provider.SetOptions(poIncFieldProps);
    Dados.setObjectName(QStringLiteral("cdsDados"));
    Dados.SetProvider(&Provider);
    Dados.SetPacketRecords(100);
    Dados.SetReadOnly(true);
}

QString Caso(const char* Coluna, std::initializer_list<TTexto> Textos, const char* Nome, const char* Senao) {
    QString s = QStringLiteral("case %1 ").arg(QLatin1String(Coluna));
    for (const TTexto& t : Textos)
        s += QStringLiteral("when '%1' then '%2' ").arg(QLatin1String(t.Codigo), Tx(t.Texto));
    if (Senao) s += QStringLiteral("else '%1' ").arg(Tx(Senao));
    return s + QStringLiteral("end ") + QLatin1String(Nome);
}

QString CondicaoFaturado(TParams& Parametros, int Escolha, const QString& Coluna, const QString& Parametro) {
    QString condicao;
    if (Escolha == fatSim)
        condicao = QStringLiteral("%1 = :%2").arg(Coluna, Parametro);
    else if (Escolha == fatNao)
        condicao = QStringLiteral("coalesce(%1, '') <> :%2").arg(Coluna, Parametro);
    else
        return {};
    Parametros.CreateParam(ftString, Parametro).SetAsString(QStringLiteral("T"));
    return condicao;
}

QString CondicaoValores(TParams& Parametros, const QVariant& Lista, const QString& Coluna, const QString& Prefixo) {
    if (Lista.isNull() || !Lista.isValid()) return {};
    QStringList codigos = Lista.toStringList();
    const bool vazio = codigos.removeAll(QString()) > 0;
    if (codigos.isEmpty()) return vazio ? Coluna + QStringLiteral(" is null") : QStringLiteral("1 = 0");
    const QString lista = ::CondicaoEmLista(Parametros, Coluna, Prefixo, codigos);
    return vazio ? QStringLiteral("(%1 or %2 is null)").arg(lista, Coluna) : lista;
}

QString DocumentoFormatado(const QString& Numero) {
    if (Numero.size() == 11)
        return QStringLiteral("%1.%2.%3-%4").arg(Numero.left(3), Numero.mid(3, 3), Numero.mid(6, 3), Numero.mid(9));
    if (Numero.size() == 14)
        return QStringLiteral("%1.%2.%3/%4-%5")
            .arg(Numero.left(2), Numero.mid(2, 3), Numero.mid(5, 3), Numero.mid(8, 4), Numero.mid(12));
    return {};
}

QString NomeDoCodigo(const char* Sql, const char* Coluna, int Codigo) {
    if (Codigo <= 0) return {};
    IConsultaPtr q = uCompras::Consulta(TDBContext(), QLatin1String(Sql), {{"codigo", Codigo}});
    q->Open();
    return q->IsEmpty() ? Tx("(NÃO CADASTRADO)") : q->FieldByName(QLatin1String(Coluna)).AsString();
}

}  // namespace uConsultasPedidos
