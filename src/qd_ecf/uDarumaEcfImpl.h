// Unit uDarumaEcfImpl: the fiscal-printer driver for Daruma printers, over
// the vendor's "DarumaFramework.dll". Here it is a shared object bound at run
// time: "libDarumaFramework.so" in the program's folder, or else where the
// loader searches. The library is bound once for the process: the first
// driver object binds it, the last one destroyed frees it. The library keeps
// its own settings; the driver changes a few through regAlterarValor_Daruma.
#pragma once

#include <uECF.h>

#include <QString>

class TDarumaEcf : public TCustomECF {
public:
    // Binds the library (CarregarDLL); a binding that fails raises, leaves
    // nothing bound and the count as it was.
    TDarumaEcf();
    ~TDarumaEcf() override;

    static const TClasseEcf& ClasseDaruma();
    const TClasseEcf& Classe() const override { return ClasseDaruma(); }
    // How many driver objects hold the library now (0: not bound).
    static int CargasDLL();

    // Judges the return code of a command through the status of the last
    // command: true when the user asks to send it again (with
    // TentarNovamenteEmErro); EECFError or a silent abort otherwise.
    bool TratarRetorno(const QString& Acao, int Retorno);
    // Raises the error of the last command, if any; never asks.
    void VerificarErro(int Retorno);
    // Moves Origem from the library's report folder to the program's folder
    // as Destino; the new path.
    QString MoverArquivoRelatorio(const QString& Origem, const QString& Destino);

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
    void DoEstornarComprovanteVinculado(const QString& FormaPgto, const QString& Valor, const QString& COOCupom,
                                        const QString& COOComprovante, const QString& CPF, const QString& Nome,
                                        const QString& Endereco) override;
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
    void EnviarItem(const QString& Codigo, const QString& Descricao, const QString& Aliquota, double Quantidade,
                    const QString& Unidade, Currency ValorUnitario, Byte TipoDesconto, Currency Desconto);
    // rRetornarInformacao_ECF_Daruma(Indice) into a buffer of Tamanho
    // characters, sent repeated.
    QString Informacao(const char* Indice, const QString& Acao, int Tamanho);
    // The same, sent once and checked by VerificarErro.
    QString InformacaoVerificada(const char* Indice, int Tamanho, char Preenchimento);
    // The library's folder for its report files, without a trailing delimiter.
    QString PastaRelatorios();
    void AlterarLMFCompleta(bool Completa);
};

// The library's answer to rRetornarDadosReducaoZ_ECF_Daruma read into the
// record; Informacao21 the answer of index "21" (final, then initial COO). A
// counter that is no number raises EConvertError naming its field.
IDadosUltimaRZPtr LerDadosUltimaRZDaruma(const QString& Resposta, const QString& Informacao21);

// Enters the driver's class in the registry, as the program's start-up does.
void RegistrarDarumaEcf();
