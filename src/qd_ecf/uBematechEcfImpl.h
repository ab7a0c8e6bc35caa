// Unit uBematechEcfImpl: the fiscal-printer driver for Bematech printers,
// over the vendor's "bemafi32.dll", "sign_bema.dll" and "bemamfd2.dll". Here
// they are shared objects bound at run time: the settings file
// "bemafi32.ini" in the program's folder names each in section
// [Bibliotecas] (keys bemafi32, sign_bema, bemamfd2; a relative path is
// taken from the program's folder, and a missing key means
// "lib<key>.so" there). The libraries are bound once for the process: the
// first driver object binds them, the last one destroyed frees them.
#pragma once

#include "uEcfComum.h"

#include <uECF.h>

#include <QString>

#include <array>

// A row of the printer's extended-error table.
using TBematechErrRec = uEcfComum::TErroEcfRec;
// Codes 1 to 218, row N with code N.
const std::array<TBematechErrRec, 218>& ErrosBematech();

class TBematechEcf : public TCustomECF {
public:
    // Binds the libraries (CarregarBiblioteca); a binding that fails raises
    // and leaves nothing bound, so the next driver object binds again.
    TBematechEcf();
    ~TBematechEcf() override;

    static const TClasseEcf& ClasseBematech();
    const TClasseEcf& Classe() const override { return ClasseBematech(); }
    // How many driver objects hold the libraries now (0: none bound).
    static int CargasBiblioteca();

    // The program's folder and "bemafi32.ini"; EFOpenError "Arquivo %s não
    // encontrado" when the file is missing.
    static void CaminhoIni(QString& Caminho);
    // EECFError (Codigo 0) for the library's error return codes; any other
    // code, 1 included, passes.
    void VerificarRetorno(int Codigo);
    // Reads the printer's answer to the last command and raises its error.
    void VerificarImpressora();
    void VerificarComando(int Codigo);
    // VerificarComando; with TentarNovamenteEmErro an EECFError becomes the
    // question "Erro ECF": true when the user asks to send the command again,
    // a silent abort when not.
    bool ExecutarComando(const QString& Acao, int Codigo);
    // The signing keys of the MFD files; genkkey's result (0: failure).
    int ObterChavesAssinatura(QString& Chave1, QString& Chave2);

    int UltimoACK() const { return FUltimoACK; }
    int UltimoST1() const { return FUltimoST1; }
    int UltimoST2() const { return FUltimoST2; }
    int UltimoST3() const { return FUltimoST3; }
    bool RetornoEstendido() const { return FRetornoEstendido; }

protected:
    QD_OPERACOES_ECF
    void DoEstornarComprovanteVinculado(const QString& FormaPgto, const QString& Valor, const QString& COOCupom,
                                        const QString& COOComprovante, const QString& CPF, const QString& Nome,
                                        const QString& Endereco) override;

private:
    void CarregarBiblioteca();
    void DescarregarBiblioteca();
    // Sends Chamada (which builds its arguments afresh each time) until
    // ExecutarComando stops asking for it again.
    template <class TChamada>
    void Repetido(const QString& Acao, TChamada Chamada);
    void EnviarItem(const QString& Codigo, const QString& Descricao, const QString& Aliquota, double Quantidade,
                    Currency ValorUnitario, Byte TipoDesconto, Currency Desconto, bool TresCasasDecimais);
    // The three answers of Bematech_FI_DataHoraGravacaoUsuarioSWBasicoMFAdicional
    // or of Bematech_FI_MarcaModeloTipoImpressoraMFD.
    void SoftwareBasico(const QString& Acao, QString& DataUsuario, QString& DataSoftware, QString& MFAdicional);
    void MarcaModeloTipo(const QString& Acao, QString& Marca, QString& Modelo, QString& Tipo);
    // A question with one text buffer of Tamanho characters, sent repeated.
    QString Pergunta(int Ponto, const QString& Acao, int Tamanho, char Preenchimento = ' ');
    // The keys, the default file and the user for the MFD operations.
    void PrepararMFD(QString& Arquivo, const char* Padrao, QString& Chave1, QString& Chave2);

    int FUltimoACK = 0;
    int FUltimoST1 = 0;
    int FUltimoST2 = 0;
    int FUltimoST3 = 0;
    bool FRetornoEstendido = false;
};

// The printer's answers read into their records. A field that is no number
// raises EConvertError "Resposta da ECF inválida em <campo>: "<texto>"".
// Resposta is the answer of Bematech_FI_DadosUltimaReducaoMFD; COOInicial and
// COOFinal those of Bematech_FI_InicioFimCOOsMFD (0 when not numbers);
// PosicoesIss that of Bematech_FI_VerificaIndiceAliquotasIss. The date
// "000000" stands for today.
IDadosUltimaRZPtr LerDadosUltimaRZBematech(const QString& Resposta, const QString& COOInicial, const QString& COOFinal,
                                           const QString& PosicoesIss);
// The answer of Bematech_FI_VerificaFormasPagamentoMFD.
IMeiosPgtoPtr LerMeiosPgtoBematech(const QString& Resposta);

// Enters the driver's class in the registry, as the program's start-up does.
void RegistrarBematechEcf();
