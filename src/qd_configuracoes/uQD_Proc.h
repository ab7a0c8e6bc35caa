// Procedures shared by the screens of every subsystem: the loader of the
// station settings file and where it says the databases are, preset periods,
// the names of cheque, title and priority codes and of title document types,
// the system audit entries, and number texts.
#pragma once

#include <System.h>
#include <ztFunc.h>

#include <QString>

// Set once by CarregarConfiguracaoLocal.
extern QString ArquivoConfig;  // full path of qd_config.ini
extern QString CaminhoBanco;   // path of the database on its server
// Server name and ":", or empty for the embedded engine on a local path, so
// ServidorBanco + CaminhoBanco is always the database name to open.
extern QString ServidorBanco;
extern QString CaminhoBancoCEP;
extern QString ServidorBancoCEP;

// PastaDoPrograma and DefinirPastaDoPrograma are ztFunc's.

// Fills the strings above from section "Data Location", writing back the keys
// that are missing. Raises Exception when the file does not exist; otherwise
// returns true.
bool CarregarConfiguracaoLocal();
// The database the station file Arquivo names, as ServidorBanco + CaminhoBanco
// would be after loading it, or empty when it names none. Only reads.
QString BancoDoArquivoConfig(const QString& Arquivo);
// The database server the station file Arquivo names, empty for the embedded
// engine. Only reads.
QString ServidorDoArquivoConfig(const QString& Arquivo);

// ---- Preset periods, code names, audit entries and number texts -------------

class TIBTransaction;
class TStrings;

// Tipo 0 to 9 sets both dates from today (a month's end is its last day at
// 23:59:59.999) and returns true; any other Tipo returns false and leaves them.
bool PeriodoPredefinido(int Tipo, TDateTime& Inicio, TDateTime& Fim);

// Codes are one character, compared with case. Cheque codes "3" to "7" are
// the company's own status names 1 to 5 (empty without company settings).
QString NomeSituacaoCheque(const QString& Codigo);  // empty for an unknown code
// Both clear Lista and add the 13 statuses in one order, so that position i
// of the names and of the codes describes one status.
void ListarNomesSituacaoCheque(TStrings& Lista);
void ListarCodigosSituacaoCheque(TStrings& Lista);
QString NomeSituacaoTitulo(const QString& Codigo);  // empty for an unknown code
QString NomeTipoDocumento(const QString& Codigo);   // "*ERRO*" for an unknown code
QString NomePrioridade(const QString& Codigo);      // "*ERRO*" for an unknown code

// One row of log_sys for the logged-on user at this station: Tipo as two
// digits, the first 200 characters of Observacao, committed at once in a
// transaction of its own (rolled back on error). TransacaoPropria false once
// left it to the connection's default transaction, which now only reads: it
// is written the same way, and an entry that must live or die with the
// caller's work goes through GravarLogSistemaNaTransacao. Errors, and a
// missing logged-on user, reach the caller.
void GravarLogSistema(const QString& Observacao, Byte Tipo, bool TransacaoPropria, const QString& ArqXml = QString());
// The same row in the caller's transaction, which must be active (else
// EIBClientError "Transaction is not active"); nothing started, committed or
// rolled back here.
void GravarLogSistemaNaTransacao(const QString& Observacao, Byte Tipo, TIBTransaction& Transacao,
                                 const QString& ArqXml = QString());

// Keeps the digits and the decimal separator and rounds to Casas decimals:
// "R$ 1.234,567" gives 1234.57 and "-5,00" gives 5 (the sign is dropped);
// blank gives 0. A text with no digit raises EConvertError.
double TextoParaValor(const QString& Texto, int Casas);
// S without leading and trailing blanks and control characters is not empty.
bool TemConteudo(const QString& S);

// ---- Raw printing of a text file
// Sends the file's bytes unchanged, as one document, to Impressora (matched
// without regard to case in the printer list), or to the station's report
// printer when Impressora is empty, or to the default printer when that is
// empty too. An unknown printer raises EPrinter "Impressora p/ relatórios não
// definida ou inválida" before any document starts; a file that can't be
// read raises EFOpenError or EInOutError and no job is sent. The print head
// is at line 0 afterwards.
void ImprimirArquivoTexto(const QString& Arquivo, const QString& Impressora);
