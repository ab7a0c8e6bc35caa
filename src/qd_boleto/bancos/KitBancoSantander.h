// Banco Santander (033; 353 and 008 are its older codes): the 12-digit own
// number with a modulo-11 digit, the free field "9" + assignor code + own
// number and digit + IOF "0" + modality, the printed fields and the code
// tables of both formats (KitBancoSantanderOcorrencias.cpp); the CNAB 400
// records are in KitBancoSantanderCnab400.cpp, the CNAB 240 ones in
// KitBancoSantanderCnab240.cpp.
#pragma once

#include "KitBancoClass.h"

class TKitBancoSantander : public TKitBancoClass {
public:
    explicit TKitBancoSantander(TKitBanco* AOwner);

    // CNAB 400: the own number's last seven digits; CNAB 240: all twelve.
    QString MontarDoctoNossoNumero(TKitTitulo& Titulo) override;
    QString MontarCampoLivre(TKitTitulo& Titulo) override;
    // CNAB 240 refuses a species outside its table.
    QString EspecieDocToCodigo(const TKitTitulo& Titulo) override;
    QString TipoSacadoToCodigo(const TKitTitulo& Titulo) override;
    // CNAB 240: protest code, two digits of days and the write-off code;
    // CNAB 400: the protest days. Both normalise Instrucao1 and Instrucao2.
    QString InstrucaoProtesto400(const TKitTitulo& Titulo) override;
    QString CaracTituloToCodigo(const TKitTitulo& Titulo) override;
    QString TipoDiasProtestoToCodigo(const TKitTitulo& Titulo) override;
    QString ExtrairNossoNumeroRetorno(const QString& Linha) override;
    int PosicaoNossoNumeroRetorno() override;
    QString TipoOcorrenciaToDescricao(TKitTipoOcorrencia TipoOcorrencia) override;
    TKitTipoOcorrencia CodigoOcorrenciaToTipo(int CodOcorrencia) override;
    QString TipoOcorrenciaToCodigo(TKitTipoOcorrencia TipoOcorrencia) override;
    using TKitBancoClass::CodigoMotivoToDescricao;
    QString CodigoMotivoToDescricao(TKitTipoOcorrencia TipoOcorrencia, int CodMotivo) override;
    TKitTipoOcorrencia CodigoOcorrenciaToTipoRemessa(int CodOcorrencia) override;
    QString TipoOcorrenciaToCodigoRemessa(TKitTipoOcorrencia TipoOcorrencia) override;
    // The own number, a blank and its digit (no digit under the web
    // service's version "V1"); wallets 4, 5 and 6 become 102, 101 and 201.
    QString MontarCampoNossoNumero(TKitTitulo& Titulo) override;
    QString MontarCampoCodigoCedente(TKitTitulo& Titulo) override;
    // The wallet goes into the free field only as the modality, so any
    // wallet the bank names is taken; the modality must fit its 3 digits.
    void ConferirTitulo(TKitTitulo& Titulo) override;

    void GerarRegistroHeader400(int NumeroRemessa, QStringList& Linhas) override;
    // Records 1, 8 (with a PIX key), 2 (always) and a second 2 for lines 4 to 6.
    void GerarRegistroTransacao400(TKitTitulo& Titulo, QStringList& Linhas) override;
    void GerarRegistroTrailler400(QStringList& Linhas) override;
    void LerRetorno400(const QStringList& Linhas) override;

    // One batch: P for every title; Q, R (with a fine), Y-03 (with a PIX
    // key) and S for an entry.
    QString GerarRegistroHeader240(int NumeroRemessa) override;
    QString GerarRegistroTransacao240(TKitTitulo& Titulo) override;
    QString GerarRegistroTrailler240(const QStringList& Linhas) override;
    void LerRetorno240(const QStringList& Linhas) override;

    QString CodigoFormaCadastramento(const TKitTitulo& Titulo) const;
    QString CodigoTipoDocumento(const TKitTitulo& Titulo) const;
    // The one-character wallet of the CNAB 400 detail.
    QString CodigoCarteira(const TKitTitulo& Titulo) const;
    static QString EspecieDocRetorno(int Codigo);

private:
    bool Cnab240() const;
    // The own number and its digit as the barcode and the 240 segment P hold them.
    QString NossoNumeroComDigito(TKitTitulo& Titulo);
    void DefinirOcorrenciaRetorno240(const QString& Linha, TKitTitulo& Titulo);
    // The assignor as a return names it, once the file is accepted.
    struct TCedenteRetorno {
        QString Nome, CodigoCedente, CNPJCPF, Agencia, AgenciaDigito, Conta, ContaDigito;
        bool PessoaFisica;
    };
    void PreencherCedenteRetorno(const TCedenteRetorno& Dados);
    static QString CodigoChavePix(TKitPIXTipoChave Tipo);
};

// Makes cobSantander available to the bank selector.
void RegistrarKitBancoSantander();
