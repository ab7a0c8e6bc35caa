/*
 * Gives storage to the console's tool hooks and the check made ahead of a call. Every hook starts
 * empty, and calling an empty std::function throws std::bad_function_call, so a caller can first
 * pass ExigirFerramenta whether the hook is set and let the user see its message instead.
 */
#include "uFerramentasConNotas.h"

#include <uAppCore.h>

std::function<void(const QString&)> TFerramentasConNotas::ConsultarStatus;
std::function<void(const QString&, const QString&)> TFerramentasConNotas::CancelarNFe;
std::function<void(const QString&)> TFerramentasConNotas::CartaCorrecao;
std::function<bool(QString&, bool&)> TFerramentasConNotas::EscolherPastaDistribuicao;
std::function<void(int, const QString&, bool)> TFerramentasConNotas::ExportarParaDistribuicao;
std::function<void(const QString&, const QString&, const QString&, const QString&)>
    TFerramentasConNotas::LancarHistorico;
std::function<void(const QString&, const QString&, const QString&, const QString&)>
    TFerramentasConNotas::ImprimirHistorico;

void TFerramentasConNotas::ExigirFerramenta(bool Definida) {
    if (!Definida) throw uAppCore::EValidationError(QStringLiteral("Disponível em uma próxima versão"));
}
