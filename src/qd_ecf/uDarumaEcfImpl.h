// Unit uDarumaEcfImpl: the fiscal-printer driver for Daruma printers, over
// the vendor's "DarumaFramework.dll". Here it is a shared object bound at run
// time: "libDarumaFramework.so" in the program's folder, or else where the
// loader searches. The library is bound once for the process: the first
// driver object binds it, the last one destroyed frees it. The library keeps
// its own settings; the driver changes a few through regAlterarValor_Daruma.
#pragma once

#include "uEcfComum.h"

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
    QD_OPERACOES_ECF
    void DoEstornarComprovanteVinculado(const QString& FormaPgto, const QString& Valor, const QString& COOCupom,
                                        const QString& COOComprovante, const QString& CPF, const QString& Nome,
                                        const QString& Endereco) override;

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
