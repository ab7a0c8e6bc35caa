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
    void DoAbrirPortaSerial(const QString& Porta) override;
    void DoFecharPortaSerial() override;
    void DoAbrirCupom(IConsumidorEcf& Consumidor, QString& COO) override;
    void DoVenderItem(const QString& Codigo, const QString& Descricao, Byte Tributacao, int PosicaoAliquota,
                      double Quantidade, const QString& Unidade, Currency ValorUnitario, Byte TipoDesconto,
                      Currency Desconto, bool TresCasasDecimais) override;
    void DoVenderItemPorAliquota(const QString& Codigo, const QString& Descricao, Byte Tributacao,
                                 const QString& Aliquota, double Quantidade, const QString& Unidade,
                                 Currency ValorUnitario, Byte TipoDesconto, Currency Desconto,
                                 bool TresCasasDecimais) override;
    void DoCancelarItem(int Item) override;
    void DoCancelarCupom() override;
    void DoAcrescimoDescontoItem(int Item, Byte Tipo, Currency Valor) override;
    void DoEfetuarPagamento(const QString& FormaPgto, const QString& DescricaoAdicional, Currency Valor) override;
    void DoTotalizarCupom(Byte Tipo, Currency Valor) override;
    void DoFecharCupom(const QString& Mensagem) override;
    void DoEstornarFormaPagamento(const QString& FormaOrigem, const QString& FormaDestino, Currency Valor) override;
    void DoLeituraX(bool ViaSerial) override;
    void DoReducaoZ() override;
    void DoReducaoZAjustandoRelogio(TDateTime DataHora) override;
    void DoLeituraMFPorData(bool Completa, bool ViaSerial, TDateTime DataInicial, TDateTime DataFinal) override;
    void DoLeituraMFPorReducao(const QString& ReducaoInicial, const QString& ReducaoFinal, bool Completa,
                               bool ViaSerial) override;
    void DoSangria(const QString& Observacao, Currency Valor) override;
    void DoSuprimento(const QString& FormaPgto, Currency Valor) override;
    void DoAbrirRelatorioGerencial(int Indice) override;
    void DoImprimirRelatorioGerencial(const QString& Texto) override;
    void DoFecharRelatorioGerencial() override;
    void DoAbrirComprovanteVinculado(const QString& FormaPgto, int Parcelas, double Valor, const QString& COO) override;
    void DoImprimirComprovanteVinculado(const QString& Texto) override;
    void DoFecharComprovanteVinculado() override;
    void DoSegundaViaComprovanteVinculado() override;
    void DoAbrirRecebimentoNaoFiscal(const QString& CPF, const QString& Nome, const QString& Endereco) override;
    void DoEfetuarRecebimentoNaoFiscal(int IndiceTotalizador, Currency Valor) override;
    void DoIniciarFechamentoRecebimento(Byte Tipo, Currency Valor) override;
    void DoEfetuarPagamentoRecebimento(const QString& FormaPgto, const QString& Parcelas, Currency Valor,
                                       const QString& Descricao) override;
    void DoFecharRecebimentoNaoFiscal(const QString& Mensagem) override;
    void DoCancelarRecebimentoNaoFiscal(const QString& CPF, const QString& Nome, const QString& Endereco) override;
    TDateTime DoGetDataMudancaSoftwareBasico() override;
    TDateTime DoGetDataSoftwareBasico() override;
    void DoGetMFAdicional(QString& Texto) override;
    void DoGetMarca(QString& Texto) override;
    void DoGetModelo(QString& Texto) override;
    void DoGetTipo(QString& Texto) override;
    void DoGetCOO(QString& COO) override;
    void DoGetNumeroSerieECF(QString& Texto) override;
    void DoGetNumeroSerieMFD(QString& Texto) override;
    void DoGetNumeroECF(QString& Texto) override;
    void DoGetNumeroLoja(QString& Texto) override;
    void DoGetVersaoFirmware(QString& Texto) override;
    void DoGetNumeroUsuario(QString& Texto) override;
    void DoGetCodigoNacionalECF(QString& Codigo) override;
    void DoGetCCF(QVariant& CCF) override;
    void DoGetCDC(QVariant& CDC) override;
    void DoGetCRG(QVariant& CRG) override;
    void DoGetCNF(QVariant& CNF) override;
    void DoGetCRZ(QString& CRZ) override;
    void DoGetCRO(QString& CRO) override;
    Currency DoGetGrandeTotal() override;
    bool DoGetRZPendente() override;
    TDateTime DoGetDataHora() override;
    TDateTime DoGetDataMovimento() override;
    bool DoGetLigada() override;
    Word DoGetStatus() override;
    Word DoGetFlagsFiscais() override;
    IDadosUltimaRZPtr DoGetDadosUltimaRZ() override;
    TDateTime DoGetDataHoraUltimaRZ() override;
    Currency DoGetVendaBruta() override;
    Currency DoGetTotalSangrias() override;
    Currency DoGetTotalSuprimentos() override;
    Currency DoGetSubTotal() override;
    void DoDownloadSB(const QString& Arquivo) override;
    void DoGetVersaoSB(QString& Versao) override;
    IMeiosPgtoPtr DoGetMeiosPgto() override;
    void DoGetCOOInicialFinal(QString& COOInicial, QString& COOFinal) override;
    void DoGetAliquotas(TDoubleArray& Aliquotas) override;
    Byte DoGetDocumentoAberto() override;
    bool DoGetDocumentoCancelavel() override;
    void DoAbrirGaveta() override;
    bool DoGetGavetaAberta() override;
    bool DoGetPossuiGuilhotina() override;
    void DoAcionarGuilhotina() override;
    void DoProgramarFormasPgto(const TFormasPgtoEcfArray& Formas) override;
    void DoProgramarLinhasEntreCupons(int Linhas) override;
    void DoAberturaDoDia(const QString& FormaPgto, Currency Valor) override;
    void DoEntrarModoTEF() override;
    void DoSairModoTEF() override;
    void DoGerarEspelhoMFDPorData(QString& Arquivo, const QString& Usuario, TDateTime DataInicial,
                                  TDateTime DataFinal) override;
    void DoGerarEspelhoMFDPorCOO(QString& Arquivo, const QString& COOInicial, const QString& COOFinal,
                                 const QString& Usuario) override;
    void DoGerarArquivoMFDPorData(QString& Arquivo, const QString& Usuario, TDateTime DataInicial, TDateTime DataFinal,
                                  Byte TipoGeracao, Byte UnicoArquivo) override;
    void DoGerarArquivoMFDPorCOO(QString& Arquivo, const QString& COOInicial, const QString& COOFinal,
                                 const QString& Usuario, Byte TipoGeracao) override;
    void DoDownloadMF(const QString& Arquivo) override;
    bool DoGerarIdentificacaoPAFECF(const TIdentificacaoPAFECF& Valores) override;
    void DoGetArquivoRelatorio(Byte Tipo, QString& Arquivo) override;
    void DoConfigurarPorta(const QString& Porta, const QString& BaudRate) override;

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
