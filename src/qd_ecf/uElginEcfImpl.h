// Unit uElginEcfImpl: the fiscal-printer driver for Elgin printers, over the
// vendor's "Elgin.dll". Here it is a shared object bound at run time:
// "libElgin.so" in the program's folder, or else where the loader searches.
// The library is bound once for the process: the first driver object binds
// it, the last one destroyed frees it. The library reads its port from
// "elgin.ini" in the program's folder, which DoConfigurarPorta writes.
// TEF mode blocks the keyboard and the mouse of the program's own windows
// (the vendor's program blocked the whole desktop's).
#pragma once

#include "uEcfComum.h"

#include <uECF.h>

#include <QString>

#include <array>

using TElginErrRec = uEcfComum::TErroEcfRec;
// Codes 1 to 218, row N with code N.
const std::array<TElginErrRec, 218>& ErrosElgin();

class TElginEcf : public TCustomECF {
public:
    // Binds the library (CarregarDLL); a binding that fails raises, leaves
    // nothing bound and the count as it was.
    TElginEcf();
    ~TElginEcf() override;

    static const TClasseEcf& ClasseElgin();
    const TClasseEcf& Classe() const override { return ClasseElgin(); }
    // How many driver objects hold the library now (0: not bound).
    static int CargasDLL();

    // The program's folder and "elgin.ini"; EFOpenError "Arquivo %s não
    // encontrado" when the file is missing.
    static QString GetArquivoIni();
    // Judges a command by the library's error report, its return code and
    // the printer's status: true when the user asks to send it again (with
    // TentarNovamenteEmErro); EECFError or a silent abort otherwise.
    bool TratarRetorno(const QString& Acao, int Retorno);
    // VerificarCodigoRetorno, then VerificarStatus; never asks.
    void VerificarRetorno(int Retorno);
    // EECFError (Codigo 0) for the library's error return codes; any other
    // code, 1 and -1 among them, passes.
    void VerificarCodigoRetorno(int Retorno);
    // Reads the printer's status into ACK, ST1, ST2 (and ST3 when the
    // extended answer is on) and raises for a refusal or an error bit.
    void VerificarStatus();
    void VerificarST1(int ST1);
    void VerificarST2(int ST2);
    void VerificarST3(int ST3);

    int ACK() const { return FACK; }
    int ST1() const { return FST1; }
    int ST2() const { return FST2; }
    int ST3() const { return FST3; }
    bool RetornoEstendido() const { return FRetornoEstendido; }

protected:
    QD_OPERACOES_ECF

private:
    void CarregarDLL();
    void DescarregarDLL();
    // Sends Chamada (which builds its arguments afresh each time) until
    // TratarRetorno stops asking for it again.
    template <class TChamada>
    void Repetido(const QString& Acao, TChamada Chamada);
    // In TEF mode a single call, never sent twice; otherwise the call loop.
    template <class TChamada>
    void UmaVezEmTEF(const QString& Acao, TChamada Chamada);
    void EnviarItem(const QString& Codigo, const QString& Descricao, const QString& Aliquota, double Quantidade,
                    Currency ValorUnitario, Byte TipoDesconto, Currency Desconto, bool TresCasasDecimais);
    // A question with one text buffer of Tamanho characters, sent repeated.
    QString Pergunta(int Ponto, const QString& Acao, int Tamanho, char Preenchimento = ' ');
    // The same, its answer a counter rewritten with Digitos digits.
    QString Contador(int Ponto, const QString& Acao, int Tamanho, const QString& Campo, int Digitos);
    void MarcaModeloTipo(const QString& Acao, QString& Marca, QString& Tipo);
    // The date buffer and the time buffer of a two-buffer question.
    void DataHora(int Ponto, const QString& Acao, int Tamanho, QString& Data, QString& Hora);
    QString CampoParcial(int Campo);
    // Elgin_GeraRFDBinario over Inicio and Fim (Tipo 1 dates, 2 COOs) into
    // Arquivo, the program's folder and Padrao when it is blank.
    void GerarRFD(QString& Arquivo, const char* Padrao, const QString& Inicio, const QString& Fim, int Tipo);
    void Espelho(QString& Arquivo, const char* Tipo, const QString& Inicio, const QString& Fim, const char* Usuario,
                 const QString& AcaoDownload, const QString& AcaoEspelho);

    int FACK = 0;
    int FST1 = 0;
    int FST2 = 0;
    int FST3 = 0;
    bool FRetornoEstendido = false;
};

// Enters the driver's class in the registry, as the program's start-up does.
void RegistrarElginEcf();
