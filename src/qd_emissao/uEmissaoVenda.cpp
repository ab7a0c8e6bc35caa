#include "uEmissaoVenda.h"

#include "uEmissaoSaidaOutras.h"

#include <MessageHook.h>
#include <SysUtils.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmNotas.h>

namespace EmissaoVenda {

QString SerieNFe() { return QStringLiteral("%1").arg(Config ? Config->GetSerieNFe() : 1, 3, 10, QLatin1Char('0')); }

QVariant AmbienteNFe() { return Config ? QVariant(int(Config->GetAmbiente())) : QVariant(); }

void ImprimirDANFEEnviarEmail(int NotaId) {
    TNotas::ImprimirDANFE(NotaId, !(Config && Config->GetEnviarXmlNFePorEmail()), 1, 1, QString(),
                          QStringLiteral("selecionar"));
    TNotas::EnviarEmailNFe(NotaId, [](const QString& Texto, const QString& Titulo, int Flags) {
        return MessageBox(Texto, Titulo, Flags);
    });
}

void ImprimirNotaModelo1ComAviso(int NotaId) {
    try {
        ImprimirNotaModelo1(NotaId);
    } catch (const EAbort&) {
    } catch (const Exception& e) {
        // The note stays issued; it is reprinted from the note queries.
        MessageBox(Format(QString::fromUtf8("Ocorreu um erro na impressão da NF:\r\n%s\r\nPor favor, utilize a opção "
                                            "de consulta de Notas p/ tentar imprimir a nota."),
                          {e.Message()}),
                   QStringLiteral("Erro"), MB_OK | MB_ICONERROR);
    }
}

}  // namespace EmissaoVenda
