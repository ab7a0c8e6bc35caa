// Banrisul (041): the 8-digit own number with its two check digits (modulo
// 10, then modulo 11 that may move the first), the free field built on the
// same pair, the printed fields and the code tables of both formats
// (KitBancoBanrisulOcorrencias.cpp); the CNAB 400 records are in
// KitBancoBanrisulCnab400.cpp, the CNAB 240 ones in KitBancoBanrisulCnab240.cpp.
// LayoutVersaoArquivo up to 102 is the classic layout, 103 on the new one.
#pragma once

#include "KitBancoClass.h"

class TKitBanrisul : public TKitBancoClass {
public:
    explicit TKitBanrisul(TKitBanco* AOwner);

    // The two check digits of a digit string, as two characters.
    static QString CalcularDuploDigito(const QString& Valor);
    static int DigitoModulo10(const QString& Valor);
    // The second digit; a remainder of 1 moves Digito1 on and is tried again.
    static int DigitoModulo11(const QString& Valor, int& Digito1);

    // The branch's check digit is optional at this bank.
    void ValidarDigitoAgencia() override {}
    QString TipoOcorrenciaToDescricao(TKitTipoOcorrencia TipoOcorrencia) override;
    TKitTipoOcorrencia CodigoOcorrenciaToTipo(int CodOcorrencia) override;
    QString TipoOcorrenciaToCodigo(TKitTipoOcorrencia TipoOcorrencia) override;
    using TKitBancoClass::CodigoMotivoToDescricao;
    QString CodigoMotivoToDescricao(TKitTipoOcorrencia TipoOcorrencia, const QString& CodMotivo) override;
    TKitTipoOcorrencia CodigoOcorrenciaToTipoRemessa(int CodOcorrencia) override;
    QString TipoOcorrenciaToCodigoRemessa(TKitTipoOcorrencia TipoOcorrencia) override;
    QString MontarCampoLivre(TKitTitulo& Titulo) override;
    // The own number to 8 digits, ".", its two check digits.
    QString MontarCampoNossoNumero(TKitTitulo& Titulo) override;
    QString MontarCampoCodigoCedente(TKitTitulo& Titulo) override;
    // The assignor code the free field can hold: up to 7 digits, 9 with its
    // two check digits, or (new layout) the 13 of branch, code and digits.
    void ConferirTitulo(TKitTitulo& Titulo) override;

    void GerarRegistroHeader400(int NumeroRemessa, QStringList& Linhas) override;
    void GerarRegistroTransacao400(TKitTitulo& Titulo, QStringList& Linhas) override;
    void GerarRegistroTrailler400(QStringList& Linhas) override;
    void LerRetorno400(const QStringList& Linhas) override;

    // One batch: P and Q for every title, R with a fine, Y-04 with a PIX key
    // and (new layout) Y-52 with an invoice.
    QString GerarRegistroHeader240(int NumeroRemessa) override;
    QString GerarRegistroTransacao240(TKitTitulo& Titulo) override;
    QString GerarRegistroTrailler240(const QStringList& Linhas) override;
    void LerRetorno240(const QStringList& Linhas) override;

    bool LayoutNovo() const { return LayoutVersaoArquivo >= 103; }
    // The CNAB 400 and 240 movement codes of a remittance's occurrence.
    static QString CodigoMovimento400(TKitTipoOcorrencia Tipo);
    static QString CodigoMovimento240(TKitTipoOcorrencia Tipo);

private:
    bool Cnab240() const;
    // The 7 digits of the assignor code the free field takes.
    QString CodigoCedenteCampoLivre() const;
    // The branch's first 4 characters followed by the code's digits.
    QString AgenciaCodigoCedente() const;
};

// Makes cobBanrisul available to the bank selector.
void RegistrarKitBancoBanrisul();
