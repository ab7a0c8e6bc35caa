// What the user reads when the program cannot start: the engine's English
// turned into what went wrong with which file and what to do.
#pragma once

#include <QString>

class Exception;

// The settings file is missing or unreadable; Arquivo is where it was looked for.
QString MensagemConfiguracao(const Exception& E, const QString& Arquivo);
// The database named in the settings file Config could not be opened.
// Servidor is the "server:" prefix, empty for the embedded engine (then the
// file itself is looked at to tell the cases apart).
QString MensagemAberturaBanco(const Exception& E, const QString& Servidor, const QString& Caminho,
                              const QString& Config);
// The settings name no database at all.
QString MensagemBancoNaoInformado(const QString& Config);
