#include "uQdReportServerClient.h"

#include <uHttpRemoto.h>

#include <uAppCoreLogger.h>

#include <SysUtils.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryFile>

#include <initializer_list>

IReportServerFactoryPtr ReportServerFactory;

namespace uQdReportServerClient_impl {

// "name=value&…" with every value percent-encoded: a value typed by a user
// must not add parameters or change the path.
QByteArray Consulta(std::initializer_list<std::pair<const char*, QString>> Pares) {
    QByteArray q;
    for (const auto& [nome, valor] : Pares) {
        if (!q.isEmpty()) q += '&';
        q += QByteArray(nome) + '=' + CodificarUrl(valor);
    }
    return q;
}

}  // namespace uQdReportServerClient_impl

TQdReportServerClient::TQdReportServerClient(const IConfigurationPtr& Configuration)
    : FConfig(std::make_shared<TConfiguration>()) {
    if (Configuration) FConfig->Merge(*Configuration);
    FEndpoint = FConfig->GetString(QStringLiteral("server.endpoint"));
    GetLogger()->Debug(QStringLiteral("Client criado com sucesso"));
}

QString TQdReportServerClient::Baixar(const QByteArray& Url) {
    QTemporaryFile reserva(QDir::temp().filePath(QStringLiteral("qdrXXXXXX.pdf")));
    reserva.setAutoRemove(false);
    if (!reserva.open()) throw EInOutError(QStringLiteral("Não foi possível criar o arquivo temporário do relatório"));
    const QString nome = reserva.fileName();
    reserva.close();
    TPedidoRemoto pedido;
    AplicarConfiguracaoWebserver(pedido, *FConfig);
    pedido.Url = Url;
    pedido.ArquivoDestino = nome;
    try {
        const TRespostaRemota r = ExecutarHttp(pedido);
        if (!r.Sucesso())
            throw EInOutError(QStringLiteral("HTTP/1.1 %1 %2").arg(r.Status).arg(QString::fromUtf8(r.TextoStatus)));
    } catch (...) {
        QFile::remove(nome);  // a half-written PDF would open as a broken document
        throw;
    }
    return nome;
}

QString TQdReportServerClient::BaixarPedidoCompra(const IBundle& Parametros) {
    using namespace uQdReportServerClient_impl;
    const auto p = [&](const char* Chave) { return Parametros.GetString(QLatin1String(Chave)); };
    return Baixar(FEndpoint.toUtf8() + "/compras/pedido?" + Consulta({{"lj", p("lj")}, {"id", p("id")}, {"num", p("num")}}));
}

QString TQdReportServerClient::BaixarListagemCompras(const IBundle& Parametros) {
    using namespace uQdReportServerClient_impl;
    const auto p = [&](const char* Chave) { return Parametros.GetString(QLatin1String(Chave)); };
    const QString hoje = DateToStr(Date());
    const auto data = [&](const char* Chave) {
        return Parametros.Contains(QLatin1String(Chave)) ? p(Chave) : hoje;
    };
    return Baixar(FEndpoint.toUtf8() + "/compras/listagem?" +
                  Consulta({{"lj", p("lj")},
                            {"dt_ini", data("dt_ini")},
                            {"dt_fin", data("dt_fin")},
                            {"cod_forn", p("cod_forn")},
                            {"status", p("status")}}));
}
